// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The console's About window: the version, the licence and where the files live.
#include "console/About.h"

#include "console/ConsolePlace.h"
#include "console/Journal.h"

#include <QDir>
#include <QMessageBox>

namespace console {

// QStringLiteral needs ZAZ_VERSION to expand to a string literal.
QString ProgramVersion() {
    return QStringLiteral(ZAZ_VERSION);
}

QString AboutText() {
    // The separators are made native before the path is HTML-escaped, so a folder name holding <
    // or & shows as text in the rich-text window.
    const auto line = [](const char* label, const QString& path) {
        return QStringLiteral("<tr><td>%1</td><td>%2</td></tr>")
            .arg(QString::fromUtf8(label), QDir::toNativeSeparators(path).toHtmlEscaped());
    };
    // The association folder is the working directory at the moment the text is built.
    return QStringLiteral("<h3>Zazezovovad %1</h3>"
                          "<p>Licenca: GPL-3.0-or-later (GNU General Public License, "
                          "verzija 3 ili novija)</p><table cellpadding=2>")
               .arg(ProgramVersion()) +
           line("Asocijacije:", QDir::currentPath()) + line("Dnevnik:", Journal::DefaultPath()) +
           line("Mesto konzole:", PlaceFilePath()) + QStringLiteral("</table>");
}

void ShowAbout(QWidget* parent) {
    QMessageBox about(QMessageBox::Information, QStringLiteral("Voditelj: o programu"), AboutText(),
                      QMessageBox::Close, parent);
    about.setObjectName(QStringLiteral("about"));
    // exec blocks until the window is closed.
    about.exec();
}

} // namespace console
