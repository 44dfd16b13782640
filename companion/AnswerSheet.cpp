// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The answers for the judges' table: a set printed to PDF, each association as the board.
#include "companion/AnswerSheet.h"

#include "cyrillic/Transliteration.h"
#include "store/BoardLayout.h"
#include "store/RecordNames.h"
#include "store/WholeFileSave.h"

#include <QBuffer>
#include <QFont>
#include <QFontMetricsF>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

namespace companion {

namespace {

// Sizes in millimetres on the page, within its margins.
constexpr double margin = 15;
// Room at the top of each association's area for its number; at 600 dots per inch, 11 mm is about
// 260 device pixels.
constexpr double titleHeight = 11;
// Width of a clue or column-solution cell; with the four-step inset of 20 mm, a left column
// solution spans 20 to 82 mm and a right one 98 to 160 mm of the 180 mm between A4's margins.
constexpr double cellWidthMm = 62;
// The final solution is wider and centred, from 48 to 132 mm.
constexpr double finalWidth = 84;
constexpr double stepWidthMm = 5;
// Kept free on both sides of a cell's text, so the term stays centred in the cell while the box
// name sits in the left strip.
constexpr double labelWidth = 9;
constexpr int associationsPerPage = 2;

const QString fontFamily = QStringLiteral("Liberation Sans");

// Lays out one association in an area of the page, in device pixels.
class SheetPainter {
public:
    SheetPainter(QPainter& painter, double pixelsPerMm, bool cyrillic)
        : painter_(painter), perMm_(pixelsPerMm), cyrillic_(cyrillic) {}

    void draw(const Association& association, const QRectF& area) {
        QFont title(fontFamily);
        title.setPointSizeF(15);
        title.setBold(true);
        painter_.setFont(title);
        painter_.setPen(Qt::black);
        painter_.drawText(QRectF(area.left(), area.top(), area.width(), fromMm(titleHeight)),
                          Qt::AlignLeft | Qt::AlignTop,
                          QStringLiteral("Asocijacija ") + shown(association.number));
        // The height under the title is split into the board's rows, and each cell takes 80% of
        // its row, leaving a gap; a 129.5 mm area gives a pitch of about 10.8 mm and cells about
        // 8.6 mm high.
        const double rowPitch = (area.height() - fromMm(titleHeight)) / store::BoardRows;
        for (std::size_t k = 0; k < association.terms.size(); ++k) {
            const store::BoardPlace& place = store::BoardPlaces[k];
            const double width =
                place.side == store::Side::Centre ? fromMm(finalWidth) : fromMm(cellWidthMm);
            const double inset = fromMm(stepWidthMm) * place.step;
            // Left cells step in from the left edge, right cells mirror them from the right edge,
            // and the final is centred; a clue at step 3 sits 15 mm in.
            const double left = place.side == store::Side::Left    ? area.left() + inset
                                : place.side == store::Side::Right ? area.right() - inset - width
                                                                   : area.center().x() - width / 2;
            const QRectF cell(left, area.top() + fromMm(titleHeight) + rowPitch * place.row, width,
                              rowPitch * 0.8);
            drawCell(int(k), association.terms[k], cell);
        }
    }

    void drawCutLine(double y, double left, double right) {
        painter_.setPen(QPen(Qt::gray, fromMm(0.2), Qt::DashLine));
        painter_.drawLine(QPointF(left, y), QPointF(right, y));
    }

private:
    double fromMm(double mm) const { return mm * perMm_; }

    static QString shown(const AnsiString& cp1250) {
        const Utf8String utf8 = Cp1250ToUtf8(cp1250);
        return QString::fromUtf8(reinterpret_cast<const char*>(utf8.data()),
                                 qsizetype(utf8.size()));
    }

    QString shownTerm(const AnsiString& term) const {
        const QString latin = shown(term);
        // Only terms are transliterated; the title's number and the box names stay as they are.
        return cyrillic_ ? QString::fromStdU32String(cyrillic::ToCyrillic(latin.toStdU32String()))
                         : latin;
    }

    // The cell's frame, its box name small on the left and its term centred in the rest:
    // solutions bold on grey, the final solution larger; a long term is made smaller
    // until it fits.
    void drawCell(int record, const AnsiString& term, const QRectF& cell) {
        // The final solution also counts as a solution, so it is bold too, with the darker grey
        // and the thicker frame.
        const bool final = record == store::FinalRecord;
        const bool solution = record >= store::FirstSolutionRecord;
        painter_.setPen(QPen(Qt::black, fromMm(final ? 0.5 : 0.3)));
        painter_.setBrush(final      ? QColor(215, 215, 215)
                          : solution ? QColor(235, 235, 235)
                                     : Qt::white);
        painter_.drawRoundedRect(cell, fromMm(1.5), fromMm(1.5));

        QFont label(fontFamily);
        label.setPointSizeF(7);
        painter_.setFont(label);
        painter_.setPen(Qt::darkGray);
        const QRectF labelArea(cell.left() + fromMm(1.5), cell.top(), fromMm(labelWidth),
                               cell.height());
        const std::string_view name = store::RecordNames[std::size_t(record)];
        painter_.drawText(labelArea, Qt::AlignLeft | Qt::AlignVCenter,
                          QString::fromLatin1(name.data(), qsizetype(name.size())));

        QFont font(fontFamily);
        font.setBold(solution);
        font.setPointSizeF(final ? 14 : 11.5);
        const QRectF textArea = cell.adjusted(fromMm(labelWidth), 0, -fromMm(labelWidth), 0);
        const QString text = shownTerm(term);
        // Shrinks by half a point while the text is wider than its area (44 mm in a 62 mm cell); a
        // clue starting at 11.5 pt stops at 6 pt after at most 11 steps and is drawn there even if
        // still too wide.
        while (font.pointSizeF() > 6 &&
               QFontMetricsF(font, painter_.device()).horizontalAdvance(text) > textArea.width())
            font.setPointSizeF(font.pointSizeF() - 0.5);
        painter_.setFont(font);
        painter_.setPen(Qt::black);
        painter_.drawText(textArea, Qt::AlignCenter, text);
    }

    // Held by reference, so a SheetPainter must not outlive the QPainter it was made with.
    QPainter& painter_;
    double perMm_ = 1;
    bool cyrillic_ = false;
};

} // namespace

std::string PrintAnswerSheet(const std::string& pdfName, const std::vector<Association>& set,
                             bool cyrillic) {
    // Drawn in memory first, so that the file on disk is only ever whole.
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    QPdfWriter writer(&pdf);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(margin, margin, margin, margin), QPageLayout::Millimeter);
    // Every size below follows from this resolution: 600 / 25.4 gives about 23.6 pixels per
    // millimetre.
    writer.setResolution(600);
    writer.setTitle(QStringLiteral("Zazezovovad: odgovori"));
    writer.setCreator(QStringLiteral("zazezovovad-set"));
    QPainter painter;
    // A failed begin or end returns its message before anything reaches the disk.
    if (!painter.begin(&writer))
        return "PDF se ne moze napraviti";
    painter.setRenderHint(QPainter::Antialiasing);
    SheetPainter sheet(painter, writer.resolution() / 25.4, cyrillic);
    const double width = writer.width();
    const double half = writer.height() / double(associationsPerPage);
    for (std::size_t k = 0; k < set.size(); ++k) {
        // Associations go two to a page: k = 2 has slot 0 and opens a second page, while k = 3 has
        // slot 1 and goes under the cut line in that page's lower half.
        const int slot = int(k % associationsPerPage);
        if (k > 0 && slot == 0)
            writer.newPage();
        if (slot > 0)
            sheet.drawCutLine(half * slot, 0, width);
        // A little air above and below the cut between two associations.
        const double air = writer.resolution() / 25.4 * 4;
        // Both areas are half a page minus 4 mm: the upper one ends 4 mm above the cut and the
        // lower one starts 4 mm below it.
        sheet.draw(set[k], QRectF(0, half * slot + (slot > 0 ? air : 0), width, half - air));
    }
    if (!painter.end())
        return "PDF se ne moze napraviti";
    // The in-memory PDF is handed whole to SaveWholeFile, whose message, empty on success, becomes
    // this function's result.
    return store::SaveWholeFile(
        pdfName, std::string_view(pdf.data().constData(), std::size_t(pdf.data().size())));
}

} // namespace companion
