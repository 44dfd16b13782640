// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The evening's journal: every game that ends, one line each, kept through a crash.
#include "console/Journal.h"

#include "store/SaveSignals.h"
#include "store/UserFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>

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
const QString gameKey = QStringLiteral("igra");

// Local time with its offset from UTC, to the millisecond.
QString timeToTheMillisecond(const QDateTime& time) {
    return time.toOffsetFromUtc(time.offsetFromUtc()).toString(Qt::ISODateWithMs);
}

// The name of one program's game in the journal: the program's run and the game's start.
QString gameName(const QString& runId, const GameRecord& game) {
    return runId + QLatin1Char('-') + QString::number(game.start.toMSecsSinceEpoch());
}

QByteArray lineOf(const GameRecord& game, const QString& name) {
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
        {gameKey, name},
    };
    if (game.correction)
        line.insert(correctionKey, true);
    return QJsonDocument(line).toJson(QJsonDocument::Compact);
}

// A game of the evening and its name in the journal (none in journals written before
// games had names).
struct NamedGame {
    GameRecord game;
    QString name;
};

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

// The bytes of the journal from the line of the last new evening that takes no games
// along from the one before (or from the file's start), read from the end back in
// growing pieces: the evenings before it are never read.
QByteArray eveningBytes(int fd) {
    struct stat status {};
    if (::fstat(fd, &status) != 0)
        return {};
    const QByteArray eveningMark = '"' + newEveningKey.toUtf8() + '"';
    qint64 from = status.st_size; // where the bytes held begin in the file
    QByteArray bytes;
    qsizetype end = 0; // the lines of bytes before this are not looked at yet
    qint64 piece = 64 * 1024;
    for (;;) {
        // The lines wholly held, from the last one not looked at back to the first.
        for (;;) {
            const qsizetype cut = end > 0 ? bytes.lastIndexOf('\n', end - 1) : -1;
            if (cut < 0 && from > 0)
                break; // the first line held may begin further back
            const QByteArray line = bytes.mid(cut + 1, end - cut - 1);
            if (line.contains(eveningMark)) {
                const QJsonObject evening = QJsonDocument::fromJson(line).object();
                if (evening.contains(newEveningKey) && evening.value(carriedKey).toInt() <= 0)
                    return bytes.mid(cut + 1);
            }
            if (cut < 0)
                return bytes;
            end = cut;
        }
        const qint64 size = std::min(from, piece);
        QByteArray before(size, Qt::Uninitialized);
        qint64 got = 0;
        while (got < size) {
            const ssize_t n =
                ::pread(fd, before.data() + got, std::size_t(size - got), off_t(from - size + got));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                return bytes; // what could be read
            got += n;
        }
        from -= size;
        end += size;
        bytes.prepend(before);
        piece *= 2;
    }
}

} // namespace

QString Journal::DefaultPath() {
    return QFile::decodeName(store::UserDataHome().c_str()) +
           QStringLiteral("/zazezovovad/dnevnik.jsonl");
}

Journal::Journal(QString path)
    : path_(std::move(path)),
      runId_(QString::number(QRandomGenerator::system()->generate64(), 36)) {}

QString Journal::Append(const GameRecord& game) {
    kept_.push_back(lineOf(game, gameName(runId_, game)));
    if (!game.correction)
        ++gamesAppended_;
    return WriteKept();
}

QString Journal::StartNewEvening(int carriedGames) {
    QJsonObject line{{newEveningKey, timeToTheMillisecond(QDateTime::currentDateTime())}};
    if (carriedGames > 0)
        line.insert(carriedKey, carriedGames);
    kept_.push_back(QJsonDocument(line).toJson(QJsonDocument::Compact));
    return WriteKept();
}

QString Journal::WriteKept() {
    if (kept_.empty())
        return {};
    QByteArray lines;
    for (const QByteArray& line : kept_)
        lines += line + '\n';
    const QString problem = writeLines(lines);
    if (problem.isEmpty())
        kept_.clear();
    return problem;
}

// One write of the whole lines at the end of the file, then to the disk. A last line
// that a crash cut short gets its end first, so that it spoils only itself. What a
// failed write left is taken back, so that the lines kept are written whole later.
QString Journal::writeLines(const QByteArray& lines) {
    const QString folder = QFileInfo(path_).absolutePath();
    const bool folderWasThere = QFileInfo::exists(folder);
    if (!QDir().mkpath(folder))
        return QStringLiteral("ne moze se napraviti fascikla ") + folder;
    const store::SaveSignals holdSignals;
    const std::string name = QFile::encodeName(path_).toStdString();
    bool created = false;
    int fd = store::OpenRegular(name, O_RDWR | O_APPEND | O_CREAT | O_EXCL);
    if (fd >= 0)
        created = true;
    else if (errno == EEXIST)
        fd = store::OpenRegular(name, O_RDWR | O_APPEND);
    if (fd < 0) {
        return errno == EINVAL ? QStringLiteral("nije obican fajl: ") + path_ : systemError(path_);
    }
    QByteArray bytes = lines;
    struct stat status {};
    char last = '\n';
    const off_t sizeBefore = ::fstat(fd, &status) == 0 ? status.st_size : -1;
    if (sizeBefore > 0 && ::pread(fd, &last, 1, sizeBefore - 1) == 1 && last != '\n')
        bytes.prepend('\n');
    qsizetype written = 0;
    while (written < bytes.size()) {
        const ssize_t n =
            ::write(fd, bytes.constData() + written, std::size_t(bytes.size() - written));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        written += n;
    }
    QString problem;
    if (written < bytes.size() || ::fsync(fd) != 0) {
        problem = systemError(path_);
        // Only when no other program appended meanwhile.
        if (sizeBefore >= 0 && ::fstat(fd, &status) == 0 &&
            status.st_size == sizeBefore + written && ::ftruncate(fd, sizeBefore) == 0)
            ::fsync(fd);
    }
    ::close(fd);
    if (created)
        syncFolder(folder);
    if (!folderWasThere)
        syncFolder(QFileInfo(folder).absolutePath());
    return problem;
}

std::vector<GameRecord> Journal::CurrentEvening() const {
    QByteArray bytes;
    if (const int fd = store::OpenRegular(QFile::encodeName(path_).toStdString(), O_RDONLY);
        fd >= 0) {
        bytes = eveningBytes(fd);
        ::close(fd);
    }
    if (!bytes.isEmpty() && !bytes.endsWith('\n'))
        bytes += '\n';
    for (const QByteArray& line : kept_)
        bytes += line + '\n';
    // A line cut short by a crash is no JSON object and is skipped; one that lacks only
    // its end is whole, and counts.
    std::vector<NamedGame> games;
    for (const QByteArray& text : bytes.split('\n')) {
        const QJsonObject line = QJsonDocument::fromJson(text).object();
        if (line.contains(newEveningKey)) {
            const auto carried = std::min<std::size_t>(
                std::size_t(std::max(0, line.value(carriedKey).toInt())), games.size());
            games.erase(games.begin(), games.end() - std::ptrdiff_t(carried));
        } else if (const auto game = gameOf(line)) {
            NamedGame named{*game, line.value(gameKey).toString()};
            // The game a correction names, the last of its start in older journals; a
            // correction whose game was lost stands for it.
            const auto corrected =
                std::find_if(games.rbegin(), games.rend(), [&named](const NamedGame& earlier) {
                    return named.name.isEmpty() || earlier.name.isEmpty()
                               ? earlier.game.start == named.game.start
                               : earlier.name == named.name;
                });
            if (game->correction && corrected != games.rend())
                *corrected = std::move(named);
            else
                games.push_back(std::move(named));
        }
    }
    std::vector<GameRecord> evening;
    evening.reserve(games.size());
    for (NamedGame& named : games)
        evening.push_back(std::move(named.game));
    return evening;
}

} // namespace console
