// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The evening handed on: its games as a CSV file and as a printable PDF page.
#include "console/EveningExport.h"

#include "companion/Csv.h"
#include "console/TeamLooks.h"
#include "platform/QtBridge.h"
#include "store/WholeFileSave.h"
#include "watch/Tally.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QStringList>

#include <algorithm>
#include <array>
#include <vector>

namespace console {

using watch::TeamWord;

namespace {

// One row in UTF-8, quoted as the set's CSV is.
QByteArray csvRow(const QStringList& fields) {
    // Each field is converted to UTF-8 on its own, then CsvLine quotes and joins them into one
    // line.
    std::vector<std::string> utf8;
    for (const QString& field : fields)
        utf8.push_back(field.toStdString());
    return QByteArray::fromStdString(companion::CsvLine(utf8));
}

QString timeToTheSecond(const QDateTime& time) {
    // Converting to its own offset keeps the clock time but makes ISODate print the offset
    // explicitly, such as +01:00, with no milliseconds.
    return time.toOffsetFromUtc(time.offsetFromUtc()).toString(Qt::ISODate);
}

// A game's own row of the score.
watch::Tally tallyOf(const GameRecord& game) {
    // The tally holds this one game only, so Columns and Finals give that game's share. Each call
    // builds a new tally, so every CSV row builds it three times.
    watch::Tally tally;
    tally.Add(game);
    return tally;
}

int columnsOf(const GameRecord& game, Team team) {
    return tallyOf(game).Columns(team);
}

} // namespace

QByteArray EveningCsv(const std::vector<GameRecord>& games) {
    // The header has fifteen fields. A game row has six, then one per entry of game.columns, then
    // the winner and four counts, so the rows line up with A to D only when columns holds four
    // teams.
    QByteArray csv =
        csvRow({"igra", "broj", "konacno resenje", "pocetak", "kraj", "sekundi", "A", "B", "C", "D",
                "pobednik", "kolone " + TeamWord(Team::Blue), "kolone " + TeamWord(Team::Red),
                "pobede " + TeamWord(Team::Blue), "pobede " + TeamWord(Team::Red)});
    int index = 0;
    for (const GameRecord& game : games) {
        // Games are numbered from 1 in the order they are given.
        QStringList row{QString::number(++index),  game.number,
                        game.finalSolution,        timeToTheSecond(game.start),
                        timeToTheSecond(game.end), QString::number(game.secondsPlayed)};
        for (Team team : game.columns)
            row.append(TeamWord(team));
        row << TeamWord(game.finalWinner) << QString::number(columnsOf(game, Team::Blue))
            << QString::number(columnsOf(game, Team::Red))
            << QString::number(tallyOf(game).Finals(Team::Blue))
            << QString::number(tallyOf(game).Finals(Team::Red));
        csv += csvRow(row);
    }
    const watch::Tally totals = watch::TallyOf(games);
    // The totals row fills the same positions as the game rows: seconds under "sekundi", and the
    // counts in the last four fields. Empty strings keep the remaining fields aligned.
    csv += csvRow({"ukupno", "", "", "", "", QString::number(totals.seconds), "", "", "", "", "",
                   QString::number(totals.columns[0]), QString::number(totals.columns[1]),
                   QString::number(totals.finals[0]), QString::number(totals.finals[1])});
    return csv;
}

namespace {

// Puts the bytes in the file's place whole, or says why not and keeps the old file.
QString saveWhole(const QString& path, const QByteArray& bytes) {
    const std::string why =
        store::SaveWholeFile(QFile::encodeName(path).toStdString(),
                             std::string_view(bytes.constData(), std::size_t(bytes.size())));
    // An empty answer from SaveWholeFile means the file was written, so an empty QString is passed
    // back.
    return why.empty() ? QString()
                       : QStringLiteral("%1 se ne moze zapisati: %2")
                             .arg(path, QString::fromStdString(why));
}

} // namespace

QString SaveEveningCsv(const QString& path, const std::vector<GameRecord>& games) {
    return saveWhole(path, EveningCsv(games));
}

namespace {

// One cell of a printed table: its text, its share of the width and its background.
struct PrintedCell {
    QString text;
    int share = 1;
    QColor background = Qt::transparent;
};

// Draws the evening onto A4 pages, a row at a time, a new page when one is full.
class EveningPages {
public:
    // The painter starts on the writer here. The viewport is the drawable page in device pixels,
    // so every x, width and y below uses the writer's resolution.
    explicit EveningPages(QPdfWriter& writer) : writer_(writer), painter_(&writer) {
        const QRect page = painter_.viewport();
        width_ = page.width();
        bottom_ = page.height();
    }

    bool active() const { return painter_.isActive(); }
    // Whether a row of that size still fits on this page.
    bool fits(int points) const { return y_ + rowHeight(points) <= bottom_; }
    // Adds half a row height of space without checking the page's end; if y_ passes the bottom,
    // the next row starts a new page.
    void space(int points) { y_ += rowHeight(points) / 2; }
    void newPage() {
        writer_.newPage();
        y_ = 0;
    }

    void row(const std::vector<PrintedCell>& cells, int points, bool bold = false) {
        QFont font(QStringLiteral("Liberation Sans"));
        font.setStyleHint(QFont::SansSerif);
        font.setPointSize(points);
        font.setBold(bold);
        painter_.setFont(font);
        const int height = rowHeight(points);
        if (y_ + height > bottom_)
            newPage();
        int shares = 0;
        for (const PrintedCell& cell : cells)
            shares += cell.share;
        int x = 0;
        for (const PrintedCell& cell : cells) {
            // Widths are proportional to the shares. For a width of 2000 and the game table's 35
            // shares, the final-solution cell gets 2000*10/35 = 571. Integer division can leave a
            // few pixels unused at the right.
            const QRect box(x, y_, width_ * cell.share / shares, height);
            if (cell.background != Qt::transparent)
                painter_.fillRect(box.adjusted(0, height / 10, -height / 10, 0), cell.background);
            const QRect room = box.adjusted(height / 6, 0, -height / 6, 0);
            // A term too long for its cell is printed smaller, never cut.
            const int needed = painter_.fontMetrics().horizontalAdvance(cell.text);
            if (needed > room.width()) {
                QFont smaller = font;
                smaller.setPointSizeF(font.pointSizeF() * room.width() / needed);
                painter_.setFont(smaller);
            }
            painter_.drawText(room, Qt::AlignVCenter | Qt::AlignLeft, cell.text);
            painter_.setFont(font);
            x += box.width();
        }
        y_ += height;
    }

private:
    // A row is 8/5 of the point size, in device pixels. At 300 dpi, 10 points give 10*300*8/360 =
    // 66 pixels.
    int rowHeight(int points) const { return points * writer_.resolution() * 8 / (72 * 5); }

    QPdfWriter& writer_;
    QPainter painter_;
    int width_ = 0;
    int bottom_ = 0;
    int y_ = 0;
};

PrintedCell teamCell(Team team) {
    if (team == Team::None)
        return {QStringLiteral("–")};
    // A team gets its word on its print colour. The share of 1 stays unless sharedOut replaces it
    // by position.
    return {TeamWord(team), 1, TeamPrint(team)};
}

// The table of games: each column's share of the page's width, then its heading.
constexpr std::array<int, 10> gameShares = {1, 2, 10, 3, 3, 3, 3, 3, 5, 2};

std::vector<PrintedCell> sharedOut(std::vector<PrintedCell> cells) {
    // Shares are applied by position, and cells past the tenth keep their own share. The header
    // and each game row must therefore list their cells in the same order.
    for (std::size_t i = 0; i < cells.size() && i < gameShares.size(); ++i)
        cells[i].share = gameShares[i];
    return cells;
}

std::vector<PrintedCell> gamesHeader() {
    return sharedOut({{""},
                      {"broj"},
                      {"konacno resenje"},
                      {"A"},
                      {"B"},
                      {"C"},
                      {"D"},
                      {"konacno"},
                      {"vreme"},
                      {"sek."}});
}

std::vector<PrintedCell> gameRow(int index, const GameRecord& game) {
    std::vector<PrintedCell> cells{
        {QString::number(index) + '.'}, {game.number}, {ShownTermText(game.finalSolution)}};
    for (Team team : game.columns)
        cells.push_back(teamCell(team));
    cells.push_back(teamCell(game.finalWinner));
    cells.push_back({game.start.toString(QStringLiteral("HH:mm")) + QStringLiteral("–") +
                     game.end.toString(QStringLiteral("HH:mm"))});
    cells.push_back({QString::number(game.secondsPlayed)});
    return sharedOut(std::move(cells));
}

// The evening's pages into the device; why not, empty when drawn.
QString drawEvening(QIODevice& pdf, const std::vector<GameRecord>& games) {
    QPdfWriter writer(&pdf);
    writer.setPageLayout(
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(18, 18, 18, 18)));
    // The resolution must be set before EveningPages is built, because its viewport and rowHeight
    // both depend on it.
    writer.setResolution(300);
    writer.setTitle(QStringLiteral("Zazezovovad: vece"));
    writer.setCreator(QStringLiteral("Zazezovovad"));
    EveningPages pages(writer);
    if (!pages.active())
        return QStringLiteral("PDF veceri se ne moze napraviti");

    // The date comes from the first game's start, or today when there are no games.
    const QDate day = games.empty() ? QDate::currentDate() : games.front().start.date();
    pages.row({{QStringLiteral("Vece ") + day.toString(QStringLiteral("d. M. yyyy."))}}, 18, true);
    pages.row({{QStringLiteral("Odigrano igara: %1").arg(games.size())}}, 12);
    pages.space(12);

    const watch::Tally totals = watch::TallyOf(games);
    pages.row({{"", 3}, {"pobede", 2}, {"kolone", 2}, {"", 8}}, 13, true);
    // There is one row per playing team with its finals and columns. The empty cell with share 8
    // keeps the two counts narrow at the left.
    for (Team team : store::PlayingTeams) {
        pages.row({{TeamName(team), 3, TeamPrint(team)},
                   {QString::number(totals.Finals(team)), 2},
                   {QString::number(totals.Columns(team)), 2},
                   {"", 8}},
                  13);
    }
    pages.space(12);

    constexpr int gamePoints = 10;
    int index = 0;
    for (const GameRecord& game : games) {
        // Each page's table starts with its header.
        if (index == 0 || !pages.fits(gamePoints)) {
            if (index > 0)
                pages.newPage();
            pages.row(gamesHeader(), gamePoints, true);
        }
        pages.row(gameRow(++index, game), gamePoints);
    }
    return {};
}

} // namespace

QString PrintEvening(const QString& path, const std::vector<GameRecord>& games) {
    // Drawn in memory first, so that the file on disk is only ever whole.
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    // The painter and writer are destroyed when drawEvening returns, so the PDF is finished in the
    // buffer before pdf.data() is read.
    const QString why = drawEvening(pdf, games);
    return why.isEmpty() ? saveWhole(path, pdf.data()) : why;
}

} // namespace console
