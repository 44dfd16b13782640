#include "AssociationBytes.h"
#include "store/AssociationFile.h"

#include <QByteArrayList>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <csignal>
#include <dirent.h>
#include <memory>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace store;

namespace {

QByteArray Bytes(const std::string& text) {
    return QByteArray::fromStdString(text);
}
std::string Std(const QByteArray& bytes) {
    return bytes.toStdString();
}

// 21 terms of the same length, each of its own letter.
QByteArrayList Sized(int length) {
    QByteArrayList terms;
    for (int k = 0; k < RecordCount; ++k)
        terms << QByteArray(length, char('a' + k));
    return terms;
}

bool WriteAssociation(const QByteArray& name, const QByteArrayList& terms) {
    auto writer = AssociationWriter::Create(Std(name));
    if (!writer)
        return false;
    RecordBuffer buffer{};
    for (const QByteArray& term : terms) {
        PutTerm(buffer, Std(term));
        if (!writer->WriteRecord(buffer))
            return false;
    }
    return writer->Commit();
}

QByteArrayList ReadAll(AssociationReader& reader) {
    QByteArrayList terms;
    RecordBuffer buffer{};
    for (int k = 0; k < RecordCount; ++k) {
        reader.ReadRecord(buffer);
        terms << Bytes(TermOf(buffer));
    }
    return terms;
}

QByteArray Contents(const QByteArray& path) {
    QFile file(QFile::decodeName(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

void Put(const QByteArray& path, const QByteArray& contents) {
    QFile file(QFile::decodeName(path));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(contents), contents.size());
}

// The raw names in a folder, hidden ones included, so a left-over temporary shows.
QByteArrayList Entries(const char* folder = ".") {
    QByteArrayList names;
    if (DIR* dir = opendir(folder)) {
        while (dirent* entry = readdir(dir)) {
            const QByteArray name(entry->d_name);
            if (name != "." && name != "..")
                names << name;
        }
        closedir(dir);
    }
    std::sort(names.begin(), names.end());
    return names;
}

mode_t ModeOf(const QByteArray& path) {
    struct stat st {};
    return stat(path.constData(), &st) == 0 ? st.st_mode & 07777 : mode_t(-1);
}

const QByteArray OldFile = FileOf(Terms("OLD"));

} // namespace

class TestAssociationFile : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void fileName_data();
    void fileName();
    void refusedName_data();
    void refusedName();
    void putTerm_data();
    void putTerm();
    void termOf_data();
    void termOf();
    void kucaAsRecordFive();
    void writtenFile_data();
    void writtenFile();
    void rewriteReplacesContent();
    void fileMode_data();
    void fileMode();
    void roundTrip();
    void readFile_data();
    void readFile();
    void unusableFile_data();
    void unusableFile();
    void unfinishedWrite_data();
    void unfinishedWrite();
    void failedCommit();
    void fullDisk_data();
    void fullDisk();

private:
    std::unique_ptr<QTemporaryDir> root_;
    QString oldCwd_;
};

// Each test works in a folder "work" of its own, so ".." is a folder it owns too.
void TestAssociationFile::init() {
    root_ = std::make_unique<QTemporaryDir>();
    QVERIFY(root_->isValid());
    QVERIFY(QDir(root_->path()).mkdir("work"));
    oldCwd_ = QDir::currentPath();
    QVERIFY(QDir::setCurrent(root_->filePath("work")));
}

void TestAssociationFile::cleanup() {
    QDir::setCurrent(oldCwd_);
    root_.reset();
}

void TestAssociationFile::fileName_data() {
    QTest::addColumn<QByteArray>("number");
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QByteArray>("diskName");
    QTest::newRow("3") << QByteArray("3") << QByteArray("pojmovi3.txt")
                       << QByteArray("pojmovi3.txt");
    QTest::newRow("03") << QByteArray("03") << QByteArray("pojmovi03.txt")
                        << QByteArray("pojmovi03.txt");
    QTest::newRow("empty") << QByteArray() << QByteArray("pojmovi.txt")
                           << QByteArray("pojmovi.txt");
    QTest::newRow("six digits") << QByteArray("123456") << QByteArray("pojmovi123456.txt")
                                << QByteArray("pojmovi123456.txt");
    QTest::newRow("letters and spaces")
        << QByteArray(" a B ") << QByteArray("pojmovi a B .txt") << QByteArray("pojmovi a B .txt");
    // č is E8 in Windows-1250 and C4 8D in UTF-8.
    QTest::newRow("serbian letter")
        << QByteArray("\xE8") << QByteArray("pojmovi\xE8.txt") << QByteArray("pojmovi\xC4\x8D.txt");
}

void TestAssociationFile::fileName() {
    QFETCH(QByteArray, number);
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, diskName);
    QCOMPARE(Bytes(AssociationFileName("pojmovi", Std(number))), name);

    QVERIFY(WriteAssociation(name, Terms("T")));
    QCOMPARE(Entries(), QByteArrayList{diskName});
    QCOMPARE(Contents(diskName), FileOf(Terms("T")));
    auto reader = AssociationReader::Open(Std(name));
    QVERIFY(reader);
    QCOMPARE(ReadAll(*reader), Terms("T"));
}

void TestAssociationFile::refusedName_data() {
    QTest::addColumn<QByteArray>("name");
    // Where the name would lead if it were passed on as it is.
    QTest::addColumn<QByteArray>("path");
    QTest::newRow("into a folder")
        << QByteArray("sub/pojmovi3.txt") << QByteArray("sub/pojmovi3.txt");
    QTest::newRow("out of the folder")
        << QByteArray("../pojmovi3.txt") << QByteArray("../pojmovi3.txt");
    QTest::newRow("backslash") << QByteArray("pojmovi\\3.txt") << QByteArray("pojmovi\\3.txt");
    QTest::newRow("zero byte") << QByteArray("pojmovi3.txt\0.x", 15) << QByteArray("pojmovi3.txt");
}

void TestAssociationFile::refusedName() {
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, path);
    QVERIFY(QDir().mkdir("sub"));
    Put(path, OldFile);
    const QByteArrayList here = Entries(), above = Entries(".."), below = Entries("sub");

    QVERIFY(!AssociationReader::Open(Std(name)));
    QVERIFY(!AssociationWriter::Create(Std(name)));
    QCOMPARE(Contents(path), OldFile);
    QCOMPARE(Entries(), here);
    QCOMPARE(Entries(".."), above);
    QCOMPARE(Entries("sub"), below);
}

void TestAssociationFile::putTerm_data() {
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("term");
    QTest::addColumn<QByteArray>("after");
    const QByteArray zeros(RecordSize, '\0'), exes(RecordSize, 'X');
    QTest::newRow("over zeros") << zeros << QByteArray("A1")
                                << QByteArray("A1\0                 \0", 21);
    QTest::newRow("over a record without zero")
        << exes << QByteArray("A1") << QByteArray("A1\0                 \0", 21);
    QTest::newRow("empty") << exes << QByteArray() << QByteArray("\0                   \0", 21);
    QTest::newRow("19 characters")
        << zeros << QByteArray("abcdefghijklmnopqrs") << QByteArray("abcdefghijklmnopqrs\0\0", 21);
    QTest::newRow("20 characters")
        << exes << QByteArray("abcdefghijklmnopqrst") << QByteArray("abcdefghijklmnopqrst\0", 21);
    QTest::newRow("longer, cut to 20") << exes << QByteArray("abcdefghijklmnopqrstuvw")
                                       << QByteArray("abcdefghijklmnopqrst\0", 21);
}

void TestAssociationFile::putTerm() {
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, term);
    QFETCH(QByteArray, after);
    RecordBuffer buffer;
    std::copy(before.begin(), before.end(), buffer.begin());
    PutTerm(buffer, Std(term));
    QCOMPARE(QByteArray(buffer.data(), RecordSize), after);
}

void TestAssociationFile::termOf_data() {
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<QByteArray>("term");
    QTest::newRow("term and filler")
        << QByteArray("KU\xC6\x41\0xxxxxxxxxxxxxxx\0", 21) << QByteArray("KU\xC6\x41");
    QTest::newRow("zero first") << QByteArray("\0abcdefghijklmnopqrs\0", 21) << QByteArray();
    QTest::newRow("all zeros") << QByteArray(RecordSize, '\0') << QByteArray();
    QTest::newRow("zero in byte 20")
        << QByteArray("abcdefghijklmnopqrst\0", 21) << QByteArray("abcdefghijklmnopqrst");
    QTest::newRow("no zero") << QByteArray("abcdefghijklmnopqrstu")
                             << QByteArray("abcdefghijklmnopqrst");
}

void TestAssociationFile::termOf() {
    QFETCH(QByteArray, record);
    QFETCH(QByteArray, term);
    QCOMPARE(record.size(), RecordSize);
    RecordBuffer buffer;
    std::copy(record.begin(), record.end(), buffer.begin());
    QCOMPARE(Bytes(TermOf(buffer)), term);
}

void TestAssociationFile::kucaAsRecordFive() {
    QByteArrayList terms = Terms("A");
    terms[4] = "KU\xC6\x41";
    QVERIFY(WriteAssociation("pojmovi5.txt", terms));
    const QByteArray file = Contents("pojmovi5.txt");
    QCOMPARE(file.size(), FileSize);
    QCOMPARE(file.mid(84, 21), QByteArray("\x4B\x55\xC6\x41\0               \0", 21));
    // Record 1 gets the same filler as every other record.
    QCOMPARE(file.left(21), QByteArray("A1\0                 \0", 21));
}

void TestAssociationFile::writtenFile_data() {
    QTest::addColumn<QByteArrayList>("terms");
    QTest::newRow("short terms") << Terms("A");
    QTest::newRow("19 characters") << Sized(19);
    QTest::newRow("20 characters") << Sized(20);
    QTest::newRow("empty") << Sized(0);
}

void TestAssociationFile::writtenFile() {
    QFETCH(QByteArrayList, terms);
    QVERIFY(WriteAssociation("pojmovi1.txt", terms));
    const QByteArray file = Contents("pojmovi1.txt");
    QCOMPARE(file.size(), FileSize);
    QCOMPARE(file, FileOf(terms));
    for (int k = 0; k < RecordCount; ++k)
        QCOMPARE(file[21 * k + 20], '\0');
}

void TestAssociationFile::rewriteReplacesContent() {
    Put("pojmovi1.txt", QByteArray(1000, 'Z'));
    QVERIFY(WriteAssociation("pojmovi1.txt", Terms("A")));
    QCOMPARE(Contents("pojmovi1.txt"), FileOf(Terms("A")));
    QVERIFY(WriteAssociation("pojmovi1.txt", QByteArrayList(RecordCount, "B")));
    QCOMPARE(Contents("pojmovi1.txt"), FileOf(QByteArrayList(RecordCount, "B")));
    QCOMPARE(Entries(), QByteArrayList{"pojmovi1.txt"});
}

void TestAssociationFile::fileMode_data() {
    QTest::addColumn<int>("existingMode"); // -1: no file yet
    QTest::addColumn<int>("mask");
    QTest::addColumn<int>("mode");
    QTest::newRow("new, umask 022") << -1 << 022 << 0644;
    QTest::newRow("new, umask 077") << -1 << 077 << 0600;
    QTest::newRow("existing 0640 kept") << 0640 << 022 << 0640;
    QTest::newRow("existing 0606 kept") << 0606 << 077 << 0606;
}

void TestAssociationFile::fileMode() {
    QFETCH(int, existingMode);
    QFETCH(int, mask);
    QFETCH(int, mode);
    if (existingMode >= 0) {
        Put("pojmovi1.txt", OldFile);
        QCOMPARE(chmod("pojmovi1.txt", mode_t(existingMode)), 0);
    }
    const mode_t oldMask = umask(mode_t(mask));
    const bool written = WriteAssociation("pojmovi1.txt", Terms("A"));
    umask(oldMask);
    QVERIFY(written);
    QCOMPARE(int(ModeOf("pojmovi1.txt")), mode);
}

void TestAssociationFile::roundTrip() {
    // Every Serbian letter of Windows-1250: č ć š ž đ Č Ć Š Ž Đ.
    const QByteArray letters("\xE8\xE6\x9A\x9E\xF0\xC8\xC6\x8A\x8E\xD0");
    QByteArrayList terms = Terms("x");
    terms[0] = "  lead";
    terms[1] = "trail  ";
    terms[2] = " both ";
    terms[3] = QByteArray(TermLength, ' ');
    terms[4] = letters;
    terms[5] = letters + letters;
    terms[6] = QByteArray();
    QVERIFY(WriteAssociation("pojmovi1.txt", terms));
    QVERIFY(Contents("pojmovi1.txt").contains(letters)); // stored unconverted

    auto reader = AssociationReader::Open("pojmovi1.txt");
    QVERIFY(reader);
    QCOMPARE(ReadAll(*reader), terms);
}

void TestAssociationFile::readFile_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QByteArrayList>("terms");
    const QByteArray spaces(TermLength, ' ');

    QTest::newRow("0 bytes") << QByteArray() << QByteArrayList(RecordCount, spaces);

    QByteArrayList cut = Terms("A").mid(0, 20);
    QTest::newRow("430 bytes, no zero in the rest")
        << FileOf(cut) + "0123456789" << cut + QByteArrayList{"0123456789" + spaces.left(10)};
    QTest::newRow("430 bytes, zero in the rest")
        << FileOf(cut) + QByteArray("ab\0cdefghi", 10) << cut + QByteArrayList{"ab"};

    QByteArrayList first{"KU" + spaces.left(18)};
    QTest::newRow("2 bytes") << QByteArray("KU") << first + QByteArrayList(20, spaces);

    QByteArray noZero = OldFile;
    noZero.replace(42, 21, QByteArray(21, 'X'));
    QByteArrayList noZeroTerms = Terms("OLD");
    noZeroTerms[2] = QByteArray(20, 'X');
    QTest::newRow("record without zero") << noZero << noZeroTerms;

    QTest::newRow("longer than 441 bytes")
        << OldFile + Record("TAIL") + QByteArray(100, 'Z') << Terms("OLD");
}

void TestAssociationFile::readFile() {
    QFETCH(QByteArray, file);
    QFETCH(QByteArrayList, terms);
    Put("pojmovi1.txt", file);
    auto fromDisk = AssociationReader::Open("pojmovi1.txt");
    QVERIFY(fromDisk);
    auto fromMemory = AssociationReader::FromBytes(Std(file));
    for (AssociationReader* reader : {fromDisk.get(), fromMemory.get()}) {
        QCOMPARE(ReadAll(*reader), terms);
        // Past the 21st record only padding comes, never the file's tail.
        RecordBuffer buffer{};
        reader->ReadRecord(buffer);
        QCOMPARE(QByteArray(buffer.data(), RecordSize), QByteArray("                    \0", 21));
    }
    QCOMPARE(Contents("pojmovi1.txt"), file); // reading never writes
}

void TestAssociationFile::unusableFile_data() {
    QTest::addColumn<int>("mode"); // -1: missing, -2: a folder of that name
    QTest::addColumn<bool>("opens");
    QTest::addColumn<bool>("creates");
    QTest::newRow("writable (0600)") << 0600 << true << true;
    QTest::newRow("missing") << -1 << false << true;
    // Refused even though the tests run as root, who could write them anyway.
    QTest::newRow("read-only (0444)") << 0444 << false << false;
    QTest::newRow("no permission (0000)") << 0000 << false << false;
    QTest::newRow("folder") << -2 << false << false;
}

void TestAssociationFile::unusableFile() {
    QFETCH(int, mode);
    QFETCH(bool, opens);
    QFETCH(bool, creates);
    if (mode == -2) {
        QVERIFY(QDir().mkdir("pojmovi1.txt"));
    } else if (mode >= 0) {
        Put("pojmovi1.txt", OldFile);
        QCOMPARE(chmod("pojmovi1.txt", mode_t(mode)), 0);
    }
    const QByteArrayList before = Entries();

    QCOMPARE(bool(AssociationReader::Open("pojmovi1.txt")), opens);
    {
        auto writer = AssociationWriter::Create("pojmovi1.txt");
        QCOMPARE(bool(writer), creates);
    }
    QCOMPARE(Entries(), before);
    if (mode >= 0)
        QCOMPARE(Contents("pojmovi1.txt"), OldFile);
}

void TestAssociationFile::unfinishedWrite_data() {
    QTest::addColumn<int>("records");
    QTest::addColumn<bool>("commit");
    QTest::addColumn<bool>("replaced");
    QTest::newRow("21 records") << 21 << true << true;
    QTest::newRow("dropped after 10 records") << 10 << false << false;
    QTest::newRow("committed after 20 records") << 20 << true << false;
    QTest::newRow("22 records") << 22 << true << false;
}

void TestAssociationFile::unfinishedWrite() {
    QFETCH(int, records);
    QFETCH(bool, commit);
    QFETCH(bool, replaced);
    Put("pojmovi1.txt", OldFile);
    {
        auto writer = AssociationWriter::Create("pojmovi1.txt");
        QVERIFY(writer);
        RecordBuffer buffer{};
        for (int k = 1; k <= records; ++k) {
            PutTerm(buffer, "A" + std::to_string(k));
            QCOMPARE(writer->WriteRecord(buffer), k <= RecordCount);
        }
        if (commit)
            QCOMPARE(writer->Commit(), replaced);
    }
    QCOMPARE(Contents("pojmovi1.txt"), replaced ? FileOf(Terms("A")) : OldFile);
    QCOMPARE(Entries(), QByteArrayList{"pojmovi1.txt"});
}

// A folder takes the target's name after Create, so the final rename fails.
void TestAssociationFile::failedCommit() {
    auto writer = AssociationWriter::Create("pojmovi1.txt");
    QVERIFY(writer);
    QVERIFY(QDir().mkpath("pojmovi1.txt/inside"));
    RecordBuffer buffer{};
    for (int k = 0; k < RecordCount; ++k)
        QVERIFY(writer->WriteRecord(buffer));
    QVERIFY(!writer->Commit());
    QCOMPARE(Entries(), QByteArrayList{"pojmovi1.txt"});
    QCOMPARE(Entries("pojmovi1.txt"), QByteArrayList{"inside"});
    QVERIFY(!writer->Commit());
}

void TestAssociationFile::fullDisk_data() {
    QTest::addColumn<int>("limit"); // largest file the process may write, in bytes
    QTest::addColumn<bool>("replaced");
    QTest::newRow("no room") << 0 << false;
    QTest::newRow("room for 100 bytes") << 100 << false;
    QTest::newRow("room for 440 bytes") << 440 << false;
    QTest::newRow("room for 441 bytes") << 441 << true;
}

// The file size limit makes writes fail like a full disk; it is set in a child
// process so this one keeps writing freely.
void TestAssociationFile::fullDisk() {
    QFETCH(int, limit);
    QFETCH(bool, replaced);
    Put("pojmovi1.txt", OldFile);

    const pid_t child = fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        signal(SIGXFSZ, SIG_IGN);
        const rlimit fsize{rlim_t(limit), rlim_t(limit)};
        if (setrlimit(RLIMIT_FSIZE, &fsize) != 0)
            _exit(100);
        auto writer = AssociationWriter::Create("pojmovi1.txt");
        if (!writer)
            _exit(101);
        int failures = 0;
        RecordBuffer buffer{};
        for (int k = 1; k <= RecordCount; ++k) {
            PutTerm(buffer, "A" + std::to_string(k));
            failures += writer->WriteRecord(buffer) ? 0 : 1;
        }
        const bool committed = writer->Commit();
        writer.reset();
        _exit((failures > 0 ? 2 : 0) | (committed ? 1 : 0));
    }
    int status = 0;
    QCOMPARE(waitpid(child, &status, 0), child);
    QVERIFY(WIFEXITED(status));
    // 1: committed; 2: a record failed.
    QCOMPARE(WEXITSTATUS(status), replaced ? 1 : 2);
    QCOMPARE(Contents("pojmovi1.txt"), replaced ? FileOf(Terms("A")) : OldFile);
    QCOMPARE(Entries(), QByteArrayList{"pojmovi1.txt"});
}

QTEST_GUILESS_MAIN(TestAssociationFile)
#include "tst_associationfile.moc"
