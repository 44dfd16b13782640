// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The evening handed on: its games as a CSV file and as a printable PDF page.
#include "console/EveningExport.h"

#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QStringList>

namespace console {

namespace {

QString csvField(const QString& text) {
    if (!text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('"')) &&
        !text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r')))
        return text;
    QString quoted = text;
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QByteArray csvRow(const QStringList& fields) {
    QStringList quoted;
    for (const QString& field : fields)
        quoted.append(csvField(field));
    return quoted.join(QLatin1Char(',')).toUtf8() + "\r\n";
}

QString timeText(const QDateTime& time) {
    return time.toOffsetFromUtc(time.offsetFromUtc()).toString(Qt::ISODate);
}

int columnsOf(const GameRecord& game, Team team) {
    return int(std::count(game.columns.begin(), game.columns.end(), team));
}

struct Totals {
    int seconds = 0;
    std::array<int, 2> columns{}; // blue, red
    std::array<int, 2> finals{};
};

Totals totalsOf(const std::vector<GameRecord>& games) {
    Totals totals;
    for (const GameRecord& game : games) {
        totals.seconds += game.secondsPlayed;
        totals.columns[0] += columnsOf(game, Team::Blue);
        totals.columns[1] += columnsOf(game, Team::Red);
        totals.finals[0] += game.finalWinner == Team::Blue;
        totals.finals[1] += game.finalWinner == Team::Red;
    }
    return totals;
}

} // namespace

QByteArray EveningCsv(const std::vector<GameRecord>& games) {
    QByteArray csv =
        csvRow({"igra", "broj", "konacno resenje", "pocetak", "kraj", "sekundi", "A", "B", "C", "D",
                "pobednik", "kolone plavi", "kolone crveni", "pobede plavi", "pobede crveni"});
    int index = 0;
    for (const GameRecord& game : games) {
        QStringList row{QString::number(++index), game.number,
                        game.finalSolution,       timeText(game.start),
                        timeText(game.end),       QString::number(game.secondsPlayed)};
        for (Team team : game.columns)
            row.append(TeamWord(team));
        row << TeamWord(game.finalWinner) << QString::number(columnsOf(game, Team::Blue))
            << QString::number(columnsOf(game, Team::Red))
            << QString::number(game.finalWinner == Team::Blue)
            << QString::number(game.finalWinner == Team::Red);
        csv += csvRow(row);
    }
    const Totals totals = totalsOf(games);
    csv += csvRow({"ukupno", "", "", "", "", QString::number(totals.seconds), "", "", "", "", "",
                   QString::number(totals.columns[0]), QString::number(totals.columns[1]),
                   QString::number(totals.finals[0]), QString::number(totals.finals[1])});
    return csv;
}

QString SaveEveningCsv(const QString& path, const std::vector<GameRecord>& games) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    file.write(EveningCsv(games));
    if (!file.commit())
        return file.errorString();
    return {};
}

namespace {

// Draws the evening onto A4 pages, a line at a time, a new page when one is full.
class EveningPages {
public:
    explicit EveningPages(QPdfWriter& writer) : writer_(writer), painter_(&writer) {
        const QRect page = painter_.viewport();
        width_ = page.width();
        bottom_ = page.height();
    }

    bool active() const { return painter_.isActive(); }
    void title(const QString& text) { line({text}, 18, true); }
    void heading(const QString& text) {
        y_ += lineHeight(12) / 2;
        line({text}, 13, true);
    }
    // A line of cells, each starting at its share of the width.
    void line(const QStringList& cells, int points = 11, bool bold = false,
              const QColor& background = Qt::transparent) {
        QFont font(QStringLiteral("Liberation Sans"));
        font.setStyleHint(QFont::SansSerif);
        font.setPointSize(points);
        font.setBold(bold);
        painter_.setFont(font);
        const int height = lineHeight(points);
        if (y_ + height > bottom_) {
            writer_.newPage();
            y_ = 0;
        }
        const int cellWidth = width_ / int(std::max<qsizetype>(cells.size(), 1));
        for (int i = 0; i < cells.size(); ++i) {
            const QRect box(i * cellWidth, y_, cellWidth, height);
            if (background != Qt::transparent && i == 0)
                painter_.fillRect(box, background);
            painter_.drawText(box.adjusted(height / 8, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft,
                              cells[i]);
        }
        y_ += height;
    }

private:
    int lineHeight(int points) const { return points * writer_.resolution() * 3 / (72 * 2); }

    QPdfWriter& writer_;
    QPainter painter_;
    int width_ = 0;
    int bottom_ = 0;
    int y_ = 0;
};

QString teamName(Team team) {
    return team == Team::Blue  ? QStringLiteral("Plavi")
           : team == Team::Red ? QStringLiteral("Crveni")
                               : QStringLiteral("–");
}

} // namespace

QString PrintEvening(const QString& path, const std::vector<GameRecord>& games) {
    QPdfWriter writer(path);
    writer.setPageLayout(
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(18, 18, 18, 18)));
    writer.setResolution(300);
    writer.setTitle(QStringLiteral("Zazezovovad: vece"));
    writer.setCreator(QStringLiteral("Zazezovovad"));
    EveningPages pages(writer);
    if (!pages.active())
        return QStringLiteral("ne moze se pisati ") + path;

    const QDate day = games.empty() ? QDate::currentDate() : games.front().start.date();
    pages.title(QStringLiteral("Vece ") + day.toString(QStringLiteral("d. M. yyyy.")));
    const Totals totals = totalsOf(games);
    pages.line({QStringLiteral("Odigrano igara: %1").arg(games.size())});
    pages.heading(QStringLiteral("Rezultat"));
    pages.line({QString(), QStringLiteral("pobede"), QStringLiteral("kolone")}, 12, true);
    pages.line({QStringLiteral("Plavi"), QString::number(totals.finals[0]),
                QString::number(totals.columns[0])},
               12, false, QColor(0, 255, 255));
    pages.line({QStringLiteral("Crveni"), QString::number(totals.finals[1]),
                QString::number(totals.columns[1])},
               12, false, QColor(255, 160, 160));

    int index = 0;
    for (const GameRecord& game : games) {
        pages.heading(QStringLiteral("Igra %1: asocijacija %2").arg(++index).arg(game.number));
        pages.line({QStringLiteral("Konacno resenje: ") + game.finalSolution,
                    QStringLiteral("pobednik: ") + teamName(game.finalWinner)});
        pages.line({game.start.toString(QStringLiteral("HH:mm:ss")) + QStringLiteral(" – ") +
                        game.end.toString(QStringLiteral("HH:mm:ss")),
                    QStringLiteral("odigrano sekundi: %1").arg(game.secondsPlayed)});
        QStringList columns;
        for (std::size_t c = 0; c < game.columns.size(); ++c)
            columns.append(QString(QChar('A' + int(c))) + QStringLiteral(": ") +
                           teamName(game.columns[c]));
        pages.line(columns);
    }
    return {};
}

} // namespace console
