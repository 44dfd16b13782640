// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the starter set's answers on one A4 page: docs/pocetni-odgovori.pdf comes from it.
#include "companion/SetFolder.h"
#include "companion/StarterSet.h"
#include "store/BoardLayout.h"

#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <iostream>

namespace {

// Terms are stored as Windows-1250 bytes; they go through UTF-8 into a QString so that QPainter
// draws the diacritics.
QString shown(const AnsiString& cp1250) {
    return QString::fromStdString(Utf8Bytes(Cp1250ToUtf8(cp1250)));
}

} // namespace

// Usage: starter_answers STARTER_FOLDER OUT.pdf
int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: starter_answers STARTER_FOLDER OUT.pdf\n";
        return 2;
    }
    // Set before the QGuiApplication is built, so the PDF is drawn without any display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    // Resolved against the starting folder now, because the working folder moves to the starter
    // folder below and a relative output path would then land there.
    const QString out = QDir::current().absoluteFilePath(QString::fromLocal8Bit(argv[2]));
    // ReadSetFile below gets only a number, so the files are found through the current folder set
    // here. No numbers, or a folder that cannot be entered, ends with status 1 before any PDF
    // writer exists.
    const std::vector<std::string> numbers = companion::StarterNumbers(argv[1]);
    if (numbers.empty() || !QDir::setCurrent(QString::fromLocal8Bit(argv[1])))
        return 1;

    QPdfWriter pdf(out);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageOrientation(QPageLayout::Landscape);
    pdf.setPageMargins(QMarginsF(12, 10, 12, 10), QPageLayout::Millimeter);
    pdf.setResolution(300);
    pdf.setTitle(QStringLiteral("Zazezovovad: pocetni skup, odgovori"));
    pdf.setCreator(QStringLiteral("Zazezovovad"));
    QPainter painter(&pdf);
    const QRectF page(QPointF(0, 0), QSizeF(pdf.width(), pdf.height()));
    // Rows share the page height equally: with 20 associations there are 22 rows, so each row is
    // page.height() / 22 device pixels at 300 dpi.
    const int rows = int(numbers.size()) + 2; // the title and the heading too
    const double pitch = page.height() / rows;
    QFont font(QStringLiteral("Liberation Sans"));
    // Both fonts scale with the row pitch, so a larger set gets smaller text instead of running
    // off the page.
    font.setPixelSize(int(pitch * 0.55));
    QFont bold = font;
    bold.setBold(true);
    bold.setPixelSize(int(pitch * 0.7));
    painter.setFont(bold);
    painter.drawText(QRectF(0, 0, page.width(), pitch), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("Zazezovovad: pocetni skup, odgovori (konacno resenje i resenja "
                                    "kolona A, B, C, D)"));
    // The number, the final solution, then the four columns' solutions.
    const double numberWidth = page.width() * 0.05;
    const double termWidth = (page.width() - numberWidth) / 5;
    // Column 0 is the narrow number column; columns 1 to 5 are equal fifths of the rest, so column
    // 5 ends exactly at the page width. Row r sits at y = pitch * (r + 1), which leaves the top
    // row for the title.
    const auto cell = [&](int row, int column) {
        const double left = column == 0 ? 0 : numberWidth + termWidth * (column - 1);
        return QRectF(left, pitch * (row + 1), column == 0 ? numberWidth : termWidth, pitch);
    };
    const QStringList heading{QStringLiteral("Br."), QStringLiteral("Konacno"),
                              QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"),
                              QStringLiteral("D")};
    painter.setFont(font);
    for (int column = 0; column < heading.size(); ++column)
        painter.drawText(cell(0, column), Qt::AlignLeft | Qt::AlignVCenter, heading[column]);
    for (std::size_t k = 0; k < numbers.size(); ++k) {
        const companion::SetFile file = companion::ReadSetFile(numbers[k]);
        // Any file that cannot be read fully stops the run with status 1 before the page is
        // finished.
        if (!file.unreadable.empty())
            return 1;
        const companion::Terms& terms = file.association.terms;
        const int row = int(k) + 1;
        // Odd data rows get a grey band at the same y that cell() gives the row, so the band lies
        // under the text drawn next.
        if (row % 2 == 1)
            painter.fillRect(QRectF(0, pitch * (row + 1), page.width(), pitch), QColor(235, 235, 235));
        painter.setFont(font);
        painter.drawText(cell(row, 0), Qt::AlignLeft | Qt::AlignVCenter, QString::fromStdString(numbers[k]));
        painter.setFont(bold);
        painter.drawText(cell(row, 1), Qt::AlignLeft | Qt::AlignVCenter, shown(terms[store::FinalRecord]));
        painter.setFont(font);
        // The four column solutions are the records that follow store::FirstSolutionRecord, taken
        // in the same A to D order as the heading.
        for (int c = 0; c < 4; ++c)
            painter.drawText(cell(row, 2 + c), Qt::AlignLeft | Qt::AlignVCenter,
                             shown(terms[std::size_t(store::FirstSolutionRecord + c)]));
    }
    // Ending the painter finishes the PDF; its result becomes the exit status.
    return painter.end() ? 0 : 1;
}
