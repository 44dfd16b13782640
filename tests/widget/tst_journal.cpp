// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The evening's record: each ended game in the journal, kept through a kill, the score
// restored from it, the evening as CSV and PDF, and the console's place between runs.

#include "BoardMoves.h"
#include "Fixture.h"

#include "console/ConsolePlace.h"
#include "console/EveningExport.h"
#include "console/EveningKeeper.h"
#include "console/EveningScore.h"
#include "console/Journal.h"
#include "console/RecentFolders.h"
#include "console/ScriptSetting.h"
#include "room/RoomSettings.h"
#include "sound/SoundSettings.h"
#include "store/UserFiles.h"
#include "store/WholeFileSave.h"
#include "watch/GameCourse.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>

#include <chrono>
#include <csignal>
#include <cstring>
#include <memory>
#include <sys/resource.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using console::Journal;
using watch::GameRecord;

namespace {

// A game ended at one o'clock plus the minutes, local time one hour ahead of UTC.
GameRecord gameAt(int minutes, const QString& number, const QString& finalSolution,
                  const char* columns, Team finalWinner) {
    const QTimeZone zone(3600);
    GameRecord game;
    game.number = number;
    game.finalSolution = finalSolution;
    game.start = QDateTime(QDate(2026, 12, 14), QTime(13, minutes, 0, 250), zone);
    game.secondsPlayed = 100 + minutes;
    game.end = game.start.addSecs(game.secondsPlayed);
    for (std::size_t c = 0; c < game.columns.size(); ++c)
        game.columns[c] = columns[c] == 'b'   ? Team::Blue
                          : columns[c] == 'r' ? Team::Red
                                              : Team::None;
    game.finalWinner = finalWinner;
    return game;
}

// A game in a compact notation: the columns' winners A to D ('-' for nobody), the final
// solution's winner and the seconds played, as "brb- b 12".
QString notation(const GameRecord& game) {
    const auto letter = [](Team team) {
        return team == Team::Blue ? QChar('b') : team == Team::Red ? QChar('r') : QChar('-');
    };
    QString text;
    for (Team team : game.columns)
        text += letter(team);
    return text + ' ' + letter(game.finalWinner) + ' ' + QString::number(game.secondsPlayed);
}

// The score as played, finals blue/red, columns blue/red.
QString scoreOf(const console::EveningScore& score) {
    return QStringLiteral("%1 %2 %3 %4 %5")
        .arg(score.GamesPlayed())
        .arg(score.FinalsWon(Team::Blue))
        .arg(score.FinalsWon(Team::Red))
        .arg(score.ColumnsWon(Team::Blue))
        .arg(score.ColumnsWon(Team::Red));
}

QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void appendBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::Append));
    QCOMPARE(file.write(bytes), bytes.size());
}

const char* const appendAndDie = "--append-and-die";

// The child of the kill test: appends the two games, then dies as a crash would.
[[noreturn]] void appendThenKill(const QString& path) {
    Journal journal(path);
    journal.Append(gameAt(1, "1", "Prvo", "bb--", Team::Blue));
    journal.Append(gameAt(9, "2", "Drugo", "-r--", Team::Red));
    std::raise(SIGKILL);
    std::abort();
}

const char* const openUserFile = "--open-user-file";

// The bytes this process has read so far through read() and its kin.
long long bytesReadSoFar() {
    QFile io("/proc/self/io");
    if (!io.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : io.readAll().split('\n')) {
        if (line.startsWith("rchar:"))
            return line.mid(6).trimmed().toLongLong();
    }
    return -1;
}

// The child of the odd files test: reads and writes the user's file of that kind, each
// at its own path, and ends with 0; a watchdog ends it with 2 when it hangs or its
// memory grows (a read without end).
[[noreturn]] void openUserFileThenEnd(const QString& kind) {
    std::thread([] {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (std::chrono::steady_clock::now() < deadline) {
            QFile statm("/proc/self/statm");
            long pages = 0, resident = 0;
            if (statm.open(QIODevice::ReadOnly) &&
                std::sscanf(statm.readAll().constData(), "%ld %ld", &pages, &resident) == 2 &&
                resident * sysconf(_SC_PAGESIZE) > 1024L * 1024 * 1024)
                break;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        _exit(2);
    }).detach();
    if (kind == "journal") {
        Journal journal(Journal::DefaultPath());
        journal.CurrentEvening();
        journal.Append(gameAt(1, "1", "Prvo", "bb--", Team::Blue));
    } else if (kind == "console") {
        console::LoadPlace(console::PlaceFilePath());
        console::SavePlace(console::PlaceFilePath(), {"ekran", QRect(0, 0, 300, 200), {}});
    } else if (kind == "room") {
        room::SaveRoomSettings(room::LoadRoomSettings());
    } else if (kind == "sound") {
        sound::SaveSoundSettings(sound::SoundSettingsPath(),
                                 sound::LoadSoundSettings(sound::SoundSettingsPath()));
    } else if (kind == "script") {
        console::SaveCyrillic(console::ScriptSettingPath(),
                              console::LoadCyrillic(console::ScriptSettingPath()));
    } else if (kind == "folders") {
        console::LoadRecentFolders(console::RecentFoldersPath());
    }
    _exit(0);
}

// Makes every write of a file beyond this size fail, as a full disk does, until destroyed.
class DiskFullBeyond {
public:
    explicit DiskFullBeyond(rlim_t size) {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &before_);
        const rlimit full{size, before_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
    }
    ~DiskFullBeyond() { setrlimit(RLIMIT_FSIZE, &before_); }
    DiskFullBeyond(const DiskFullBeyond&) = delete;
    DiskFullBeyond& operator=(const DiskFullBeyond&) = delete;

private:
    rlimit before_{};
};

} // namespace

class JournalTests : public QObject {
    Q_OBJECT

    QString start_ = QDir::currentPath();
    std::unique_ptr<QTemporaryDir> dir_;  // the working directory
    std::unique_ptr<QTemporaryDir> home_; // the user's folders

    QString journalPath() const { return home_->filePath("data/zazezovovad/dnevnik.jsonl"); }

private slots:
    void init() {
        home_ = std::make_unique<QTemporaryDir>();
        QVERIFY(home_->isValid());
        StartInNewFolder(dir_);
    }
    void cleanup() { QDir::setCurrent(start_); }

    // Games played on the board, "/" between games, each after choosing the association
    // again; "START" starts over, "F6" breaks the game off. What the journal holds
    // afterwards, and the score restored from it, which must equal the score counted.
    void eachEndedGameInTheJournal_data() {
        QTest::addColumn<QString>("games");
        QTest::addColumn<QString>("expected");
        QTest::newRow("won by blue") << "blue:A red:B blue:final"
                                     << "brbb b 0";
        QTest::newRow("time-out") << "red:C tick timeout"
                                  << "--r- - 300";
        QTest::newRow("final after ticks") << "tick tick red:final"
                                           << "rrrr r 2";
        QTest::newRow("second final award") << "blue:final red:final"
                                            << "bbbb r 0";
        QTest::newRow("column award after the end") << "blue:final red:C"
                                                    << "bbrb b 0";
        QTest::newRow("START again starts over") << "blue:A tick START red:final"
                                                 << "rrrr r 0";
        QTest::newRow("broken off") << "blue:A F6"
                                    << "";
        QTest::newRow("three games") << "blue:A blue:final / red:B timeout / tick red:final"
                                     << "bbbb b 0 / -r-- - 300 / rrrr r 1";
    }

    void eachEndedGameInTheJournal() {
        QFETCH(QString, games);
        QFETCH(QString, expected);
        WriteFile("pojmovi1.txt", FileOf(Terms("pojam ")));
        Journal journal(journalPath());
        const console::EveningKeeper recorder(Watch(), journal);
        const QDateTime before = QDateTime::currentDateTime();
        bool first = true;
        for (const QString& game : games.split(" / ")) {
            if (!first)
                ChooseAssociation("1");
            first = false;
            start("pojmovi1.txt");
            for (const QString& move : game.split(' ')) {
                if (move == "START")
                    start("pojmovi1.txt");
                else if (move == "F6")
                    ChooseAssociation("1");
                else
                    QVERIFY2(Play(move, ClickOnBoard), qPrintable(move));
            }
        }
        // The board reset for the next game ends the count of the last one.
        ChooseAssociation("1");
        QCOMPARE(recorder.Problem(), QString());

        const std::vector<GameRecord> kept = journal.CurrentEvening();
        QStringList shown;
        for (const GameRecord& game : kept) {
            shown.append(notation(game));
            QCOMPARE(game.number, QString("1"));
            QCOMPARE(game.finalSolution, QString("pojam 21"));
            QVERIFY(before <= game.start && game.start <= game.end);
            QVERIFY(game.end <= QDateTime::currentDateTime());
        }
        QCOMPARE(shown.join(" / "), expected);
        QCOMPARE(journal.GamesAppended(), int(kept.size()));

        console::EveningScore restored;
        restored.Restore(kept);
        QCOMPARE(scoreOf(restored), scoreOf(recorder.Score()));
    }

    // A game read back is the game appended, whatever its terms hold; the file is one
    // whole line in the user's data folder, made when missing, and nothing else is written.
    void appendedGameReadsBack() {
        qputenv("XDG_DATA_HOME", QFile::encodeName(home_->filePath("data")));
        QCOMPARE(Journal::DefaultPath(), journalPath());
        Journal journal(Journal::DefaultPath());
        QCOMPARE(journal.CurrentEvening(), std::vector<GameRecord>());
        QVERIFY(!QFile::exists(journalPath()));

        const GameRecord game = gameAt(5, "7ž", "ŠĐČĆŽ \"navodnici\", zarez\\", "br-b", Team::Red);
        QCOMPARE(journal.Append(game), QString());
        QCOMPARE(journal.CurrentEvening(), std::vector<GameRecord>{game});
        const QByteArray bytes = readAll(journalPath());
        QCOMPARE(bytes.count('\n'), 1);
        QVERIFY(bytes.endsWith('\n'));
        QVERIFY(bytes.contains("\"pocetak\":\"2026-12-14T13:05:00.250+01:00\""));
        QCOMPARE(QDir::current().entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden),
                 QStringList());

        // A journal that cannot be written says why.
        WriteFile(home_->filePath("plain file"), "x");
        Journal blocked(home_->filePath("plain file/dnevnik.jsonl"));
        QVERIFY(!blocked.Append(game).isEmpty());
        QVERIFY(!blocked.StartNewEvening().isEmpty());
        // Kept, to be written when the journal can take it.
        QCOMPARE(blocked.GamesAppended(), 1);
        QCOMPARE(blocked.KeptLines(), 2);
    }

    // What a crash in the middle of a write leaves at the end of the file is skipped,
    // and the next game starts on a line of its own. A game that lacks only its line's
    // end is whole and counts.
    void tornLastLineIgnored_data() {
        QTest::addColumn<QByteArray>("torn");
        QTest::newRow("half a line") << QByteArray("{\"broj\":\"9\",\"kon");
        QTest::newRow("no JSON") << QByteArray("\x01\xff garbage");
        QTest::newRow("half a new evening") << QByteArray("{\"novo_vece\":\"2026-12");
        QTest::newRow("a whole game but its end") << QByteArray();
    }

    void tornLastLineIgnored() {
        QFETCH(QByteArray, torn);
        const GameRecord first = gameAt(1, "1", "Prvo", "b---", Team::Blue);
        const GameRecord whole = gameAt(5, "5", "Peto", "rrrr", Team::Red);
        const GameRecord second = gameAt(9, "2", "Drugo", "-r--", Team::Red);
        std::vector<GameRecord> kept{first};
        if (torn.isEmpty()) {
            const QString other = home_->filePath("other.jsonl");
            QCOMPARE(Journal(other).Append(whole), QString());
            torn = readAll(other).chopped(1);
            kept.push_back(whole);
        }
        Journal journal(journalPath());
        QCOMPARE(journal.Append(first), QString());
        appendBytes(journalPath(), torn);
        QCOMPARE(journal.CurrentEvening(), kept);
        QCOMPARE(journal.Append(second), QString());
        kept.push_back(second);
        QCOMPARE(journal.CurrentEvening(), kept);
        QCOMPARE(readAll(journalPath()).split('\n').at(1), torn);
    }

    // A program killed right after its appends has lost none of them.
    void killedRightAfterAppending() {
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), {appendAndDie, journalPath()});
        QVERIFY(child.waitForFinished(30000));
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);
        const std::vector<GameRecord> expected{gameAt(1, "1", "Prvo", "bb--", Team::Blue),
                                               gameAt(9, "2", "Drugo", "-r--", Team::Red)};
        QCOMPARE(Journal(journalPath()).CurrentEvening(), expected);
        console::EveningScore restored;
        restored.Restore(expected);
        QCOMPARE(scoreOf(restored), QString("2 1 1 2 1"));
    }

    // Evenings one after the other in one journal: a number is a game of that number,
    // "N'" a correction of the game appended just before, "N!" a correction whose game
    // never reached the journal, "new" a new evening, "new+K" one
    // that takes the last K games along. The current evening's games, a correction shown
    // by its "'"; every game line stays in the file.
    void eveningsInOneJournal_data() {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QString>("expected");
        QTest::newRow("one evening") << "1 2 3"
                                     << "1 2 3";
        QTest::newRow("a new evening starts empty") << "1 2 new"
                                                    << "";
        QTest::newRow("games after the new evening") << "1 2 new 3"
                                                     << "3";
        QTest::newRow("the last games taken along") << "1 2 3 new+2 4"
                                                    << "2 3 4";
        QTest::newRow("more taken along than there are") << "1 new 2 new+5"
                                                         << "2";
        QTest::newRow("a correction replaces its game") << "1 2 2'"
                                                        << "1 2'";
        QTest::newRow("a correction of a correction") << "1 1' 1'"
                                                      << "1'";
        QTest::newRow("a correction standing for its lost game") << "1 2!"
                                                                 << "1 2'";
    }

    void eveningsInOneJournal() {
        QFETCH(QString, steps);
        QFETCH(QString, expected);
        Journal journal(journalPath());
        int minutes = 0;
        int games = 0;
        int lines = 0;
        for (QString step : steps.split(' ')) {
            if (step.startsWith("new")) {
                QCOMPARE(journal.StartNewEvening(step.mid(4).toInt()), QString());
                continue;
            }
            const bool lostGame = step.endsWith('!');
            const bool correction = lostGame || step.endsWith('\'');
            if (correction)
                step.chop(1);
            if (!correction || lostGame)
                ++minutes;
            games += !correction;
            GameRecord game =
                gameAt(minutes, step, "R", "b---", correction ? Team::Red : Team::Blue);
            game.correction = correction;
            QCOMPARE(journal.Append(game), QString());
            ++lines;
        }
        QStringList shown;
        for (const GameRecord& game : journal.CurrentEvening())
            shown.append(game.number + (game.finalWinner == Team::Red ? "'" : ""));
        QCOMPARE(shown.join(' '), expected);
        QCOMPARE(journal.GamesAppended(), games);
        QCOMPARE(readAll(journalPath()).count("\"broj\""), lines);
    }

    // A game the journal cannot take (a full disk) is kept, the warning staying, and
    // written once the journal takes it again: a program that reads the journal then,
    // after a crash say, finds every game, each once and whole.
    void keptUntilTheJournalTakesIt() {
        WriteFile("pojmovi1.txt", FileOf(Terms("pojam ")));
        Journal journal(journalPath());
        const console::EveningKeeper recorder(Watch(), journal);
        QCOMPARE(journal.StartNewEvening(), QString());
        {
            const DiskFullBeyond full(QFileInfo(journalPath()).size());
            for (const char* game : {"blue:final", "red:A red:final"}) {
                start("pojmovi1.txt");
                for (const QString& move : QString(game).split(' '))
                    QVERIFY2(Play(move, ClickOnBoard), qPrintable(move));
                ChooseAssociation("1");
                QVERIFY(!recorder.Problem().isEmpty());
            }
            QCOMPARE(readAll(journalPath()).count("\"broj\""), 0);
            QCOMPARE(journal.CurrentEvening().size(), std::size_t(2));
        }
        QVERIFY(!recorder.Problem().isEmpty());
        QTRY_COMPARE_WITH_TIMEOUT(recorder.Problem(), QString(), 10000);
        QStringList shown;
        for (const GameRecord& game : Journal(journalPath()).CurrentEvening())
            shown.append(notation(game));
        QCOMPARE(shown.join(" / "), QString("bbbb b 0 / rrrr r 0"));
        QCOMPARE(readAll(journalPath()).count('\n'), 3);
    }

    // Two programs on one journal: a correction names its game, so an award after the
    // end of one program's game replaces that game even when the other program's game
    // came between, or began at the same moment; a journal written before corrections
    // named their games still reads as it did.
    void correctionNamesItsGame_data() {
        QTest::addColumn<int>("otherStart"); // the other program's game's start, minutes
        QTest::addColumn<bool>("unnamed");   // the lines as older programs wrote them
        QTest::newRow("the other's game between") << 5 << false;
        QTest::newRow("both games begun at once") << 1 << false;
        QTest::newRow("a journal of unnamed games") << 5 << true;
    }

    void correctionNamesItsGame() {
        QFETCH(int, otherStart);
        QFETCH(bool, unnamed);
        Journal first(journalPath()), second(journalPath());
        const GameRecord game = gameAt(1, "1", "Prvo", "b---", Team::Blue);
        const GameRecord other = gameAt(otherStart, "2", "Drugo", "-r--", Team::Red);
        GameRecord late = game;
        late.columns[3] = Team::Red;
        late.correction = true;
        QCOMPARE(first.Append(game), QString());
        QCOMPARE(second.Append(other), QString());
        QCOMPARE(first.Append(late), QString());
        if (unnamed) {
            QByteArray older;
            for (const QByteArray& line : readAll(journalPath()).split('\n')) {
                QJsonObject object = QJsonDocument::fromJson(line).object();
                if (object.isEmpty())
                    continue;
                object.remove("igra");
                older += QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n';
            }
            QVERIFY(!older.contains("igra"));
            WriteFile(journalPath(), older);
        }
        std::vector<GameRecord> expected{late, other};
        QCOMPARE(Journal(journalPath()).CurrentEvening(), expected);
    }

    // The evening is read from the end of the file back to its own line: the evenings
    // before it are not read, however many; the evening is whole however long.
    void onlyTheCurrentEveningIsRead() {
        const QString sample = home_->filePath("sample.jsonl");
        QCOMPARE(Journal(sample).Append(gameAt(1, "1", "Prvo", "b---", Team::Blue)), QString());
        const QByteArray line = readAll(sample);
        QByteArray old;
        for (int i = 0; i < 20000; ++i)
            old += line;
        QVERIFY(QDir().mkpath(QFileInfo(journalPath()).path()));
        WriteFile(journalPath(), old);
        Journal journal(journalPath());
        QCOMPARE(journal.StartNewEvening(), QString());
        QByteArray evening;
        for (int i = 0; i < 1000; ++i) // longer than the first pieces read
            evening += line;
        appendBytes(journalPath(), evening);
        QVERIFY(QFileInfo(journalPath()).size() > 3'000'000);
        const long long before = bytesReadSoFar();
        QCOMPARE(journal.CurrentEvening().size(), std::size_t(1000));
        const long long read = bytesReadSoFar() - before;
        QVERIFY2(read < 1'000'000, qPrintable(QString::number(read)));
        QCOMPARE(journal.StartNewEvening(3), QString()); // a new evening that takes games along
        QCOMPARE(journal.CurrentEvening().size(), std::size_t(3));
    }

    // A relative XDG_DATA_HOME or XDG_CONFIG_HOME is ignored, as the XDG rule says: the
    // user's files go to the home's folders, never into the working folder; the program
    // drops such a variable at its start, so that Qt's readers (the trash) ignore it too.
    void relativeXdgFoldersIgnored() {
        qputenv("HOME", QFile::encodeName(home_->path()));
        qputenv("XDG_DATA_HOME", "data");
        qputenv("XDG_CONFIG_HOME", "./config");
        const QString data = home_->filePath(".local/share/zazezovovad/");
        const QString config = home_->filePath(".config/zazezovovad/");
        QCOMPARE(Journal::DefaultPath(), data + "dnevnik.jsonl");
        QCOMPARE(console::PlaceFilePath(), config + "konzola.ini");
        QCOMPARE(room::RoomSettingsPath(), config + "prikaz.ini");
        QCOMPARE(sound::SoundSettingsPath(), config + "zvuk.ini");
        qputenv("XDG_CACHE_HOME", "/absolute/cache");
        store::IgnoreRelativeXdgFolders();
        QVERIFY(!qEnvironmentVariableIsSet("XDG_DATA_HOME"));
        QVERIFY(!qEnvironmentVariableIsSet("XDG_CONFIG_HOME"));
        QCOMPARE(qgetenv("XDG_CACHE_HOME"), QByteArray("/absolute/cache"));
        qunsetenv("XDG_CACHE_HOME");
    }

    // A FIFO, or a link to a device that never ends, where the journal or a settings file
    // belongs neither freezes the program nor makes it read without end: it is taken as
    // no file, and nothing is written there.
    void oddFileAtAUserFile_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("file"); // below the user's home
        QTest::addColumn<bool>("fifo");    // else a link to /dev/full
        const QList<QPair<QString, QString>> files = {
            {"journal", "data/zazezovovad/dnevnik.jsonl"},
            {"console", "config/zazezovovad/konzola.ini"},
            {"room", "config/zazezovovad/prikaz.ini"},
            {"sound", "config/zazezovovad/zvuk.ini"},
            {"script", "config/zazezovovad/pismo.ini"},
            {"folders", "config/zazezovovad/fascikle.txt"}};
        for (const auto& [kind, file] : files) {
            QTest::addRow("%s, FIFO", qPrintable(kind)) << kind << file << true;
            QTest::addRow("%s, /dev/full", qPrintable(kind)) << kind << file << false;
        }
    }

    void oddFileAtAUserFile() {
        QFETCH(QString, kind);
        QFETCH(QString, file);
        QFETCH(bool, fifo);
        const QString path = home_->filePath(file);
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        const QByteArray name = QFile::encodeName(path);
        QVERIFY(fifo ? ::mkfifo(name.constData(), 0600) == 0
                     : ::symlink("/dev/full", name.constData()) == 0);
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("XDG_DATA_HOME", home_->filePath("data"));
        environment.insert("XDG_CONFIG_HOME", home_->filePath("config"));
        child.setProcessEnvironment(environment);
        child.start(QCoreApplication::applicationFilePath(), {openUserFile, kind});
        QVERIFY(child.waitForFinished(60000));
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0); // 2: hung, or read without end
        const QFileInfo after(path);
        QCOMPARE(after.isSymLink() || !after.isFile(), true);
    }

    // The score restored from the journal counts each game once, also the one the board
    // still shows as ended, whether the journal holds it or not.
    void restoredScore_data() {
        QTest::addColumn<bool>("boardShowsEnded");
        QTest::addColumn<bool>("journalHoldsIt");
        QTest::addColumn<QString>("expected"); // played, finals blue/red, columns blue/red
        QTest::newRow("the journal alone") << false << false << "2 1 0 3 2";
        QTest::newRow("the ended game among the journal's") << true << true << "3 1 1 3 6";
        QTest::newRow("the ended game not in the journal") << true << false << "3 1 1 3 6";
    }

    void restoredScore() {
        QFETCH(bool, boardShowsEnded);
        QFETCH(bool, journalHoldsIt);
        QFETCH(QString, expected);
        std::vector<GameRecord> games{gameAt(1, "1", "R", "brbb", Team::Blue),
                                      gameAt(9, "2", "R", "--r-", Team::None)};
        console::EveningScore score;
        if (boardShowsEnded) {
            watch::GameCourse course;
            watch::BoardSnapshot board;
            board.chosenFile = "pojmovi4.txt";
            board.phase = watch::Phase::Running;
            board.timeLeft = 300;
            course.Follow(board, QDateTime::currentDateTime());
            board.phase = watch::Phase::WonByFinal;
            board.timeLeft = 290;
            board.columnWinners.fill(Team::Red);
            board.finalWinner = Team::Red;
            board.cells[FinalCell].term = "KRAJ";
            const auto ended = course.Follow(board, QDateTime::currentDateTime()).ended;
            QVERIFY(ended);
            score.Count(*ended);
            QCOMPARE(notation(*ended), QString("rrrr r 10"));
            QCOMPARE(ended->number, QString("4"));
            QCOMPARE(ended->finalSolution, QString("KRAJ"));
            QVERIFY(!course.Follow(board, QDateTime::currentDateTime()).ended);
            if (journalHoldsIt)
                games.push_back(*ended);
        }
        score.Restore(games);
        QCOMPARE(scoreOf(score), expected);
    }

    // The evening as a spreadsheet reads it: quotes only where a field needs them.
    void csvOfAnEvening() {
        const std::vector<GameRecord> games{gameAt(2, "3", "Čarobnjak, \"Oz\"", "br-b", Team::Blue),
                                            gameAt(15, "12a", "Ždrebe", "rr--", Team::None)};
        const QByteArray expected =
            "igra,broj,konacno resenje,pocetak,kraj,sekundi,A,B,C,D,pobednik,kolone plavi,"
            "kolone crveni,pobede plavi,pobede crveni\r\n"
            "1,3,\"Čarobnjak, \"\"Oz\"\"\",2026-12-14T13:02:00+01:00,2026-12-14T13:03:42+01:00,"
            "102,plavi,crveni,,plavi,plavi,2,1,1,0\r\n"
            "2,12a,Ždrebe,2026-12-14T13:15:00+01:00,2026-12-14T13:16:55+01:00,115,crveni,crveni,"
            ",,,0,2,0,0\r\n"
            "ukupno,,,,,217,,,,,,2,3,1,0\r\n";
        QCOMPARE(console::EveningCsv(games), expected);
        const QString path = home_->filePath("vece.csv");
        QCOMPARE(console::SaveEveningCsv(path, games), QString());
        QCOMPARE(readAll(path), expected);
        QVERIFY(!console::SaveEveningCsv(home_->filePath("missing/vece.csv"), games).isEmpty());
    }

    // "Vece u CSV" and "Vece u PDF" on a full disk, or aimed at an association file:
    // they say why and the old file stays whole.
    void eveningFilesKeepTheOld_data() {
        QTest::addColumn<bool>("pdf");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("why");
        QTest::newRow("CSV, full disk") << false << "vece.csv"
                                        << "disk je pun";
        QTest::newRow("PDF, full disk") << true << "vece.pdf"
                                        << "disk je pun";
        QTest::newRow("CSV over an association") << false << "pojmovi1.txt"
                                                 << "to je ime datoteke asocijacije";
        QTest::newRow("PDF over an association") << true << "pojmovi1.txt"
                                                 << "to je ime datoteke asocijacije";
    }
    void eveningFilesKeepTheOld() {
        QFETCH(bool, pdf);
        QFETCH(QString, name);
        QFETCH(QString, why);
        const std::vector<GameRecord> games{gameAt(2, "3", "Oz", "br-b", Team::Blue)};
        const QString path = home_->filePath(name);
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old");
        old.close();
        store::wholeFileRoomForTests = 100;
        const QString said =
            pdf ? console::PrintEvening(path, games) : console::SaveEveningCsv(path, games);
        store::wholeFileRoomForTests = SIZE_MAX;
        QCOMPARE(said, path + " se ne moze zapisati: " + why);
        QCOMPARE(readAll(path), QByteArray("old"));
        QCOMPARE(QDir(home_->path()).entryList(QDir::Files | QDir::Hidden), QStringList{name});
    }

    // The printed evening holds every association's number and final solution on one line,
    // with its letters right, and the score, on as many A4 pages as it needs.
    void pdfHoldsEveryTerm_data() {
        QTest::addColumn<int>("games");
        QTest::addColumn<bool>("severalPages");
        QTest::newRow("two games") << 2 << false;
        QTest::newRow("ninety games") << 90 << true;
    }

    void pdfHoldsEveryTerm() {
        QFETCH(int, games);
        QFETCH(bool, severalPages);
        // The longest term, in the widest letters, still leaves room before column A.
        const QStringList finals{"Šećer", "Đurđevdan", "Čačak", "ŽŠĐČĆWMŽŠĐČĆWMŽŠĐČ"};
        std::vector<GameRecord> evening;
        for (int i = 0; i < games; ++i)
            evening.push_back(gameAt(i % 60, QString::number(500 + i),
                                     finals[i % finals.size()] + QString::number(i),
                                     i % 2 ? "rb-b" : "bbrr", i % 3 ? Team::Blue : Team::None));
        const QString path = home_->filePath("vece.pdf");
        QCOMPARE(console::PrintEvening(path, evening), QString());

        QProcess pdftotext;
        pdftotext.start("pdftotext", {"-layout", path, "-"});
        QVERIFY2(pdftotext.waitForFinished(30000), "pdftotext (poppler-utils) must be installed");
        const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput());
        QCOMPARE(text.count('\f') > 1, severalPages);
        QVERIFY(text.contains(QString("Odigrano igara: %1").arg(games)));
        const int blueFinals = games - (games + 2) / 3;
        QVERIFY2(text.contains(QRegularExpression(QString("Plavi\\s+%1\\s").arg(blueFinals))),
                 qPrintable(text.left(600)));
        const QStringList lines = text.split('\n');
        for (const GameRecord& game : evening) {
            const QRegularExpression row(".*\\s" + game.number + "\\s+" + game.finalSolution +
                                         "\\s.*");
            QVERIFY2(lines.indexOf(row) >= 0, qPrintable(game.number + " " + game.finalSolution));
        }
    }

    // The console's place, and the line between its board and its list, saved and loaded
    // again; a file missing or spoilt gives none.
    void placeRoundTrip() {
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home_->filePath("config")));
        const QString path = console::PlaceFilePath();
        QCOMPARE(path, home_->filePath("config/zazezovovad/konzola.ini"));
        QVERIFY(!console::LoadPlace(path));
        const char splitter[] = "\x00\xff line between board and list";
        const console::Place place{"HDMI-1 ž", QRect(1930, 40, 1200, 850),
                                   QByteArray(splitter, sizeof splitter - 1)};
        QCOMPARE(console::SavePlace(path, place), QString());
        const auto loaded = console::LoadPlace(path);
        QVERIFY(loaded);
        QCOMPARE(loaded->screen, place.screen);
        QCOMPARE(loaded->geometry, place.geometry);
        QCOMPARE(loaded->splitter, place.splitter);

        WriteFile(path, "[console]\nscreen=HDMI-1\ngeometry=nonsense\n");
        QVERIFY(!console::LoadPlace(path));
    }

    // A saved place goes only onto a screen that is there, and wholly onto its free area.
    void placeOnlyOnExistingScreen_data() {
        QTest::addColumn<bool>("screenThere");
        QTest::addColumn<QRect>("saved"); // from the top left of the screen's free area
        QTest::addColumn<QString>("expected");
        QTest::newRow("screen gone") << false << QRect(10, 10, 300, 200) << "none";
        QTest::newRow("inside") << true << QRect(10, 20, 300, 200) << "as saved";
        QTest::newRow("off to the left and top")
            << true << QRect(-150, -40, 300, 200) << "top left";
        QTest::newRow("off to the right and bottom")
            << true << QRect(5000, 4000, 300, 200) << "bottom right";
        QTest::newRow("larger than the screen") << true << QRect(50, 50, 10000, 10000) << "all";
    }

    void placeOnlyOnExistingScreen() {
        QFETCH(bool, screenThere);
        QFETCH(QRect, saved);
        QFETCH(QString, expected);
        const QScreen* screen = QGuiApplication::primaryScreen();
        const QRect room = screen->availableGeometry();
        saved.translate(room.topLeft());
        QRect want = expected == "all" ? room : saved;
        if (expected == "top left")
            want.moveTopLeft(room.topLeft());
        else if (expected == "bottom right")
            want.moveBottomRight(room.bottomRight());
        const console::Place place{screenThere ? screen->name() : screen->name() + " (gone)",
                                   saved};
        const auto usable = console::OnExistingScreen(place);
        QCOMPARE(bool(usable), expected != "none");
        if (usable) {
            QCOMPARE(usable->screen, screen->name());
            QCOMPARE(usable->geometry, want);
        }
    }
};

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], appendAndDie) == 0)
        appendThenKill(QString::fromLocal8Bit(argv[2]));
    if (argc == 3 && std::strcmp(argv[1], openUserFile) == 0)
        openUserFileThenEnd(QString::fromLocal8Bit(argv[2]));
    JournalTests tests;
    return RunWidgetTests(tests, argc, argv);
}

#include "tst_journal.moc"
