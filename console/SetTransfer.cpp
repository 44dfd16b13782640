// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The console's buttons that bring a set in from a CSV file, take it out, and print it.
#include "console/SetTransfer.h"

#include "companion/AnswerSheet.h"
#include "companion/CsvFile.h"
#include "companion/SetChoice.h"
#include "companion/SetCsv.h"
#include "companion/SetImport.h"
#include "console/Ask.h"
#include "platform/QtBridge.h"
#include "platform/TermScript.h"

#include <QFile>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QPushButton>

namespace console {

namespace {

// Joins the written numbers with ", " for the import message, in the order the import returned
// them; no numbers give an empty text.
QString numbersText(const std::vector<AnsiString>& numbers) {
    QStringList shown;
    for (const AnsiString& number : numbers)
        shown << ToQString(number);
    return shown.join(QStringLiteral(", "));
}

// What the choice left out, one file a line after a heading; empty when nothing.
QString leftOutText(const companion::SetChoice& choice) {
    QStringList lines;
    for (const std::string& why : choice.leftOut)
        lines << QString::fromStdString(why);
    return lines.isEmpty() ? QString() : QStringLiteral("Izostavljeno:\n") + lines.join('\n');
}

} // namespace

// Lays three buttons side by side with no margins. Each asks for a path first, and an empty path
// (the user cancelled the file dialog) skips the action.
SetTransfer::SetTransfer(QWidget* parent) : QWidget(parent) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // Builds one button, gives it an object name, connects its click to the action with this
    // widget as the receiver, and adds it to the row.
    const auto button = [&](const QString& text, const QString& name, auto action) {
        auto* made = new QPushButton(text);
        made->setObjectName(name);
        connect(made, &QPushButton::clicked, this, action);
        layout->addWidget(made);
    };
    button(QStringLiteral("U&vezi CSV"), QStringLiteral("import"), [this] {
        if (const QString path = AskOpenPath(this, QStringLiteral("CSV (*.csv)")); !path.isEmpty())
            Import(path);
    });
    button(QStringLiteral("&Izvezi CSV"), QStringLiteral("export"), [this] {
        if (const QString path = AskSavePath(this, QStringLiteral("asocijacije.csv"));
            !path.isEmpty())
            Export(path);
    });
    button(QStringLiteral("&Odgovori PDF"), QStringLiteral("print"), [this] {
        if (const QString path = AskSavePath(this, QStringLiteral("odgovori.pdf")); !path.isEmpty())
            Print(path);
    });
}

// Reads the whole file as bytes, then imports it. The file name goes through QFile::encodeName so
// that the library gets the path in the system's own encoding.
void SetTransfer::Import(const QString& csvPath) {
    const companion::CsvFileBytes file =
        companion::ReadCsvFile(QFile::encodeName(csvPath).toStdString());
    // A read failure is reported with the path and the library's reason, and nothing is imported.
    if (!file.error.empty()) {
        Report(this, QStringLiteral("Datoteka %1 se ne moze procitati: %2")
                         .arg(csvPath, QString::fromStdString(file.error)));
        return;
    }
    const std::string& csv = file.bytes;
    // The first import passes false. Only if it reports existing numbers, and the user answers
    // Yes, is the same text imported again with true, and that second result replaces the first.
    // With No, the first result is the one reported.
    companion::ImportResult result = companion::ImportCsvSet(csv, false);
    if (result.existing &&
        QMessageBox::question(
            this, QStringLiteral("Voditelj"),
            QStringLiteral("Neki brojevi vec postoje, ili se od postojecih razlikuju samo "
                           "nulama s pocetka (7 i 07). Ipak upisati i zameniti postojece?")) ==
            QMessageBox::Yes)
        result = companion::ImportCsvSet(csv, true);
    // Problems win: if there are any, only they are shown. Otherwise the user is told which
    // encoding the text was read as and which numbers were written.
    QStringList problems;
    for (const companion::CsvProblem& problem : result.problems)
        problems << QString::fromStdString(companion::Describe(problem));
    if (!problems.isEmpty())
        Report(this, problems.join('\n'));
    else
        QMessageBox::information(
            this, QStringLiteral("Voditelj"),
            QStringLiteral("Citano kao %1.\nUpisano: %2")
                .arg(QString::fromUtf8(companion::EncodingName(result.encoding).data(),
                                       qsizetype(companion::EncodingName(result.encoding).size())),
                     numbersText(result.written)));
}

// The whole folder, as zazezovovad-set export does without numbers: only what an
// import takes back, the rest named.
void SetTransfer::Export(const QString& csvPath) {
    // An empty list of numbers chooses the whole folder for export. An empty set is still written
    // here, unlike Print.
    const companion::SetChoice choice = companion::ChooseSet({}, companion::SetUse::Export);
    if (const std::string why =
            companion::WriteCsvSet(QFile::encodeName(csvPath).toStdString(), choice.set);
        !why.empty()) {
        Report(this, QStringLiteral("Datoteka %1 se ne moze zapisati: %2")
                         .arg(csvPath, QString::fromStdString(why)));
        return;
    }
    // The message lists what the choice left out, or is empty when nothing was.
    Report(this, leftOutText(choice));
}

void SetTransfer::Print(const QString& pdfPath) {
    const companion::SetChoice choice = companion::ChooseSet({}, companion::SetUse::Print);
    // An empty set stops Print before any PDF is written.
    if (choice.set.empty()) {
        Report(this, QStringLiteral("Nema asocijacija za stampu."));
        return;
    }
    // The sheet is printed in Cyrillic only when the shown term script is Cyrillic.
    if (const std::string why =
            companion::PrintAnswerSheet(QFile::encodeName(pdfPath).toStdString(), choice.set,
                                        ShownTermScript() == TermScript::Cyrillic);
        !why.empty()) {
        Report(this, QStringLiteral("Datoteka %1 se ne moze zapisati: %2")
                         .arg(pdfPath, QString::fromStdString(why)));
        return;
    }
    Report(this, leftOutText(choice));
}

} // namespace console
