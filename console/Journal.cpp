// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The evening's journal: every game that ends, one line each, kept through a crash.
#include "console/Journal.h"

#include "store/SaveSignals.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace console {

using watch::TeamOfWord;
using watch::TeamWord;

namespace {

// The keys of a line, as a user reading the file sees them.
const QString numberKey = QStringLiteral("broj");
const QString finalKey = QStringLiteral("konacno");
const QString startKey = QStringLiteral("pocetak");
const QString endKey = QStringLiteral("kraj");
const QString secondsKey = QStringLiteral("sekundi");
const QString columnsKey = QStringLiteral("kolone");
const QString winnerKey = QStringLiteral("pobednik");
const QString newEveningKey = QStringLiteral("novo_vece");
const QString carriedKey = QStringLiteral("preneto");
const QString correctionKey = QStringLiteral("ispravka");

// Local time with its offset from UTC, to the millisecond.
QString timeToTheMillisecond(const QDateTime& time) {
    return time.toOffsetFromUtc(time.offsetFromUtc()).toString(Qt::ISODateWithMs);
}

QByteArray lineOf(const GameRecord& game) {
    QJsonArray columns;
    for (Team team : game.columns)
        columns.append(TeamWord(team));
    QJsonObject line{
        {numberKey, game.number},
        {finalKey, game.finalSolution},
        {startKey, timeToTheMillisecond(game.start)},
        {endKey, timeToTheMillisecond(game.end)},
        {secondsKey, game.secondsPlayed},
        {columnsKey, columns},
        {winnerKey, TeamWord(game.finalWinner)},
    };
    if (game.correction)
        line.insert(correctionKey, true);
    return QJsonDocument(line).toJson(QJsonDocument::Compact);
}

// A line of a game, or nothing when the line is not one.
std::optional<GameRecord> gameOf(const QJsonObject& line) {
    GameRecord game;
    game.number = line.value(numberKey).toString();
    game.finalSolution = line.value(finalKey).toString();
    game.start = QDateTime::fromString(line.value(startKey).toString(), Qt::ISODateWithMs);
    game.end = QDateTime::fromString(line.value(endKey).toString(), Qt::ISODateWithMs);
    game.secondsPlayed = line.value(secondsKey).toInt(-1);
    const QJsonArray columns = line.value(columnsKey).toArray();
    if (!game.start.isValid() || !game.end.isValid() || game.secondsPlayed < 0 ||
        columns.size() != int(game.columns.size()))
        return std::nullopt;
    for (std::size_t c = 0; c < game.columns.size(); ++c)
        game.columns[c] = TeamOfWord(columns[int(c)].toString());
    game.finalWinner = TeamOfWord(line.value(winnerKey).toString());
    game.correction = line.value(correctionKey).toBool();
    return game;
}

QString systemError(const QString& what) {
    return what + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(errno));
}

// A new file's name (or folder's) lasts through a crash only once the folder that holds
// it is on the disk too.
void syncFolder(const QString& folder) {
    const int fd =
        ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace

QString Journal::DefaultPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/zazezovovad/dnevnik.jsonl");
}

Journal::Journal(QString path) : path_(std::move(path)) {}

QString Journal::Append(const GameRecord& game) {
    const QString problem = appendLine(lineOf(game));
    if (problem.isEmpty() && !game.correction)
        ++gamesAppended_;
    return problem;
}

QString Journal::StartNewEvening(int carriedGames) {
    QJsonObject line{{newEveningKey, timeToTheMillisecond(QDateTime::currentDateTime())}};
    if (carriedGames > 0)
        line.insert(carriedKey, carriedGames);
    return appendLine(QJsonDocument(line).toJson(QJsonDocument::Compact));
}

// One write of the whole line at the end of the file, then to the disk. A last line
// that a crash cut short gets its end first, so that it spoils only itself.
QString Journal::appendLine(const QByteArray& json) {
    const QString folder = QFileInfo(path_).absolutePath();
    const bool folderWasThere = QFileInfo::exists(folder);
    if (!QDir().mkpath(folder))
        return QStringLiteral("ne moze se napraviti fascikla ") + folder;
    const store::SaveSignals holdSignals;
    const QByteArray name = QFile::encodeName(path_);
    bool created = false;
    int fd = ::open(name.constData(), O_RDWR | O_APPEND | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd >= 0)
        created = true;
    else if (errno == EEXIST)
        fd = ::open(name.constData(), O_RDWR | O_APPEND | O_CLOEXEC);
    if (fd < 0)
        return systemError(path_);
    QByteArray line = json + '\n';
    struct stat status {};
    char last = '\n';
    if (::fstat(fd, &status) == 0 && status.st_size > 0 &&
        ::pread(fd, &last, 1, status.st_size - 1) == 1 && last != '\n')
        line.prepend('\n');
    qsizetype written = 0;
    while (written < line.size()) {
        const ssize_t n =
            ::write(fd, line.constData() + written, std::size_t(line.size() - written));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        written += n;
    }
    QString problem;
    if (written < line.size())
        problem = systemError(path_);
    else if (::fsync(fd) != 0)
        problem = systemError(path_);
    ::close(fd);
    if (created)
        syncFolder(folder);
    if (!folderWasThere)
        syncFolder(QFileInfo(folder).absolutePath());
    return problem;
}

std::vector<GameRecord> Journal::CurrentEvening() const {
    QFile file(path_);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // A line cut short by a crash is no JSON object and is skipped; one that lacks only
    // its end is whole, and counts.
    std::vector<GameRecord> games;
    for (const QByteArray& text : file.readAll().split('\n')) {
        const QJsonObject line = QJsonDocument::fromJson(text).object();
        if (line.contains(newEveningKey)) {
            const auto carried = std::min<std::size_t>(
                std::size_t(std::max(0, line.value(carriedKey).toInt())), games.size());
            games.erase(games.begin(), games.end() - std::ptrdiff_t(carried));
        } else if (const auto game = gameOf(line)) {
            // A correction whose game was lost stands for it.
            if (game->correction && !games.empty() && games.back().start == game->start)
                games.back() = *game;
            else
                games.push_back(*game);
        }
    }
    return games;
}

} // namespace console
