// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Saving an export or a PDF whole: what each target becomes, and what is refused or kept.
#include "store/WholeFileSave.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <sys/stat.h>

using store::SaveWholeFile;

namespace {

// A file that can't be opened, whether missing or a folder, reads as "<missing>", so a row can
// tell "not there" apart from an empty file, which reads as an empty array.
QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Creates or truncates the file and writes all of bytes; a failed open or short write marks the
// running test failed and returns from this helper only.
void Put(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Lists the current folder (the temporary one after init) by name, leaving out . and .. but
// including hidden entries and, through QDir::System, links whose target is gone, so any stray
// entry a save leaves shows up.
QStringList Entries() {
    return QDir().entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                            QDir::Name);
}

} // namespace

class TestWholeFileSave : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> folder_;
    // Taken when the object is built, before any init changes the current folder, so cleanup can
    // always return there.
    QString before_ = QDir::currentPath();

private slots:
    // Runs before each data row; a fresh temporary folder becomes the current one, so relative
    // targets such as "set.csv" land inside it.
    void init() {
        folder_ = std::make_unique<QTemporaryDir>();
        QVERIFY(folder_->isValid());
        QVERIFY(QDir::setCurrent(folder_->path()));
    }
    // The room limit goes back to SIZE_MAX because the "full" layout lowers it. The current folder
    // is restored before the temporary folder is deleted, so the process is not left inside a
    // removed folder.
    void cleanup() {
        store::wholeFileRoomForTests = SIZE_MAX;
        QDir::setCurrent(before_);
        folder_.reset();
    }

    // What is there before, the name saved to, and what the save says and leaves.
    void save_data() {
        // Parts separated by spaces: "old:NAME" is a file holding "old", "dir:NAME" a folder,
        // "link:NAME>TARGET" a symbolic link, and "full" limits the room.
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("why");
        // "<missing>" matches the marker from Contents; "<device>" means the target is checked by
        // where its link points, not by reading it.
        QTest::addColumn<QByteArray>("after"); // the contents of what target leads to

        QTest::newRow("a new file") << ""
                                    << "set.csv"
                                    << "" << QByteArray("new");
        QTest::newRow("an old file") << "old:set.csv"
                                     << "set.csv"
                                     << "" << QByteArray("new");
        QTest::newRow("in a subfolder") << "dir:sub"
                                        << "sub/set.csv"
                                        << "" << QByteArray("new");
        // The save writes through the link: reading set.csv gives "new", and the listing stays the
        // same, so set.csv is still there as the link.
        QTest::newRow("a link to an old file") << "old:real.csv link:set.csv>real.csv"
                                               << "set.csv"
                                               << "" << QByteArray("new");
        QTest::newRow("an association file")
            << "old:pojmovi1.txt"
            << "pojmovi1.txt"
            << "to je ime datoteke asocijacije" << QByteArray("old");
        // The name is refused even when no such file exists, and nothing is created.
        QTest::newRow("a new association file")
            << ""
            << "pojmovi2.txt"
            << "to je ime datoteke asocijacije" << QByteArray("<missing>");
        QTest::newRow("a link to an association file")
            << "old:pojmovi1.txt link:set.csv>pojmovi1.txt"
            << "set.csv"
            << "to je ime datoteke asocijacije" << QByteArray("old");
        QTest::newRow("a folder") << "dir:set.csv"
                                  << "set.csv"
                                  << "nije obicna datoteka" << QByteArray("<missing>");
        QTest::newRow("a link to /dev/full") << "link:set.csv>/dev/full"
                                             << "set.csv"
                                             << "nije obicna datoteka" << QByteArray("<device>");
        // "full" sets the room to 2 bytes, fewer than the 3 of "new", so the save is refused and
        // the old contents stay.
        QTest::newRow("a full disk") << "old:set.csv full"
                                     << "set.csv"
                                     << "disk je pun" << QByteArray("old");
        QTest::newRow("a full disk, a new file") << "full"
                                                 << "set.csv"
                                                 << "disk je pun" << QByteArray("<missing>");
        // The reason here is the system's own error text for a missing folder.
        QTest::newRow("a folder not there")
            << ""
            << "nowhere/set.csv"
            << "No such file or directory" << QByteArray("<missing>");
    }
    void save() {
        QFETCH(QString, layout);
        QFETCH(QString, target);
        QFETCH(QString, why);
        QFETCH(QByteArray, after);
        // For "link:set.csv>real.csv", what is "set.csv>real.csv". The part after '>' ("real.csv")
        // is the link's target and the part before it ("set.csv") is the link's name, in the order
        // QFile::link(target, linkName) takes them.
        for (const QString& part : layout.split(' ', Qt::SkipEmptyParts)) {
            const QString what = part.section(':', 1);
            if (part.startsWith("old:"))
                Put(what, "old");
            else if (part.startsWith("dir:"))
                QVERIFY(QDir().mkdir(what));
            else if (part.startsWith("link:"))
                QVERIFY(QFile::link(what.section('>', 1), what.section('>', 0, 0)));
            else if (part == "full")
                store::wholeFileRoomForTests = 2;
        }
        // Taken after the layout is built, so only the save's own changes count.
        const QStringList before = Entries();
        // An empty string from SaveWholeFile means success; any other value is the reason,
        // compared as text.
        QCOMPARE(QString::fromStdString(SaveWholeFile(target.toStdString(), "new")), why);
        if (after == "<device>") // read, it would never end
            QCOMPARE(QFileInfo(target).symLinkTarget(), QStringLiteral("/dev/full"));
        else
            QCOMPARE(Contents(target), after);
        // A save that failed leaves the folder as it was; one that succeeded adds the target.
        QStringList expected = before;
        // Only the first path part is listed. For "sub/set.csv" that part is "sub", which is
        // already there, so nothing is added; a new "set.csv" is appended.
        if (why.isEmpty() && !expected.contains(target.section('/', 0, 0)))
            expected << target;
        expected.sort();
        QCOMPARE(Entries(), expected);
    }

    // The new file takes the old one's mode.
    void keepsTheMode() {
        Put("set.csv", "old");
        // 0640 differs from the mode a newly created file usually gets, so a matching mode means
        // it came from the old file.
        QVERIFY(chmod("set.csv", 0640) == 0);
        QCOMPARE(SaveWholeFile("set.csv", "new"), std::string());
        struct stat st {};
        QVERIFY(stat("set.csv", &st) == 0);
        // Masking with 07777 drops the file-type bits and keeps the permission, setuid, setgid and
        // sticky bits.
        QCOMPARE(st.st_mode & 07777, mode_t(0640));
    }
};

QTEST_GUILESS_MAIN(TestWholeFileSave)
#include "tst_wholefilesave.moc"
