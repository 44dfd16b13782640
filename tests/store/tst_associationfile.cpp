// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The association store: names, records, reading, and the safe save under every failure.
#include "AssociationBytes.h"
#include "store/AssociationReader.h"
#include "store/AssociationWriter.h"

#include <QByteArrayList>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <algorithm>
#include <csignal>
#include <dirent.h>
#include <fcntl.h>
#include <grp.h>
#include <linux/fs.h>
#include <memory>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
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

// Every extended attribute of the file (an ACL is one), names and values.
QByteArray AttributesOf(const QByteArray& path) {
    char names[4096];
    const ssize_t length = listxattr(path.constData(), names, sizeof(names));
    if (length < 0)
        return "<" + QByteArray(strerror(errno)) + ">";
    QByteArrayList attributes;
    for (const char* name = names; name < names + length; name += strlen(name) + 1) {
        char value[4096];
        const ssize_t size = getxattr(path.constData(), name, value, sizeof(value));
        attributes << QByteArray(name) + "=" + QByteArray(value, int(std::max<ssize_t>(size, 0)));
    }
    std::sort(attributes.begin(), attributes.end());
    return attributes.join(' ');
}

// The file's flags as chattr sets them; -1 where the file system has none.
int FlagsOf(const QByteArray& path) {
    const int fd = open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    int flags = -1;
    if (fd < 0 || ioctl(fd, FS_IOC_GETFLAGS, &flags) != 0)
        flags = -1;
    if (fd >= 0)
        close(fd);
    return flags;
}

bool AddFlag(const QByteArray& path, int flag) {
    const int fd = open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    int flags = 0;
    bool ok = fd >= 0 && ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    flags |= flag;
    ok = ok && ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    if (fd >= 0)
        close(fd);
    return ok && (FlagsOf(path) & flag) != 0;
}

const QByteArray OldFile = FileOf(Terms("OLD"));
const QByteArray NewFile = FileOf(Terms("NEW"));

// Makes a folder refuse new files: immutable for root, who may write anywhere, and
// without write permission for anybody else. False where the file system cannot.
bool CloseFolder(const QByteArray& folder, bool closed) {
    if (geteuid() != 0)
        return chmod(folder.constData(), closed ? 0555 : 0755) == 0;
    const int fd = open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    int flags = 0;
    bool ok = fd >= 0 && ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    flags = closed ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
    ok = ok && ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    if (fd >= 0)
        close(fd);
    return ok;
}

struct stat StatOf(const QByteArray& path, bool follow = true) {
    struct stat st {};
    if ((follow ? stat(path.constData(), &st) : lstat(path.constData(), &st)) != 0)
        st.st_ino = 0;
    return st;
}

// What a save may show of its new file while it runs: never more permissions than the
// old file has, and from the moment it has a name the old file's owner, group and
// extended attributes (so no ACL of the folder's).
struct stat savedFile {};
QByteArray savedAttributes;
QByteArrayList entriesBefore;

void CheckNewFileNeverWider(SaveStep step) {
    if (step == SaveStep::NewFileMade) {
        // The file may have no name yet; it is found among the open descriptors that
        // lead into the working folder.
        const QByteArray folder = QDir::current().canonicalPath().toLocal8Bit() + '/';
        QByteArrayList wider;
        DIR* fds = opendir("/proc/self/fd");
        QVERIFY(fds);
        while (const dirent* entry = readdir(fds)) {
            struct stat st {};
            const QByteArray path =
                QFile::encodeName(QFile::symLinkTarget(QString("/proc/self/fd/") + entry->d_name));
            if (path.startsWith(folder) && fstatat(dirfd(fds), entry->d_name, &st, 0) == 0 &&
                S_ISREG(st.st_mode) && (st.st_mode & 0777 & ~savedFile.st_mode) != 0)
                wider << path + " " + QByteArray::number(st.st_mode & 0777, 8);
        }
        closedir(fds);
        QVERIFY2(wider.isEmpty(), "old mode " + QByteArray::number(savedFile.st_mode & 0777, 8) +
                                      ", new: " + wider.join(", "));
        return;
    }
    for (const QByteArray& name : Entries()) {
        if (entriesBefore.contains(name))
            continue;
        const struct stat st = StatOf(name, false);
        QCOMPARE(st.st_mode & 07777, savedFile.st_mode & 07777);
        QCOMPARE(st.st_uid, savedFile.st_uid);
        QCOMPARE(st.st_gid, savedFile.st_gid);
        QCOMPARE(AttributesOf(name), savedAttributes);
    }
}

// Child processes: the signal the save sends to its own process at a step.
int signalAtStep = 0;
SaveStep stepToSignal = SaveStep::TermsWritten;
void SignalAtStep(SaveStep step) {
    if (step == stepToSignal)
        kill(getpid(), signalAtStep);
}

// Runs a save of the NEW terms in a child process; its exit status is 1 when the save
// succeeded and 0 when it failed, and whatever a signal makes of it otherwise.
int SaveInChild(const QByteArray& name, rlim_t sizeLimit, int signal) {
    const pid_t child = fork();
    if (child == 0) {
        // The signals' default actions, as the program has them: SIGXFSZ would end the
        // process, which the save must not let it do.
        for (int signal : {SIGXFSZ, SIGTERM, SIGINT, SIGHUP, SIGQUIT})
            std::signal(signal, SIG_DFL);
        const rlimit size{sizeLimit, sizeLimit}, noCore{0, 0};
        if (setrlimit(RLIMIT_FSIZE, &size) != 0 || setrlimit(RLIMIT_CORE, &noCore) != 0)
            _exit(100);
        signalAtStep = signal;
        saveStepHookForTests = signal != 0 ? SignalAtStep : nullptr;
        _exit(WriteAssociation(name, Terms("NEW")) ? 1 : 0);
    }
    int status = -1;
    if (child < 0 || waitpid(child, &status, 0) != child)
        return -1;
    return status;
}

// How the old association lies in the folder before a save.
enum class Layout {
    Plain,             // a file of its own
    OtherOwner,        // a file of another user and group, saved by root
    SecondLink,        // a file with a second hard link, "kopija.txt"
    RelativeLink,      // pojmovi5.txt -> arhiva/pravi5.txt
    AbsoluteLink,      // pojmovi5.txt -> /.../arhiva/pravi5.txt
    ClosedFolder,      // a file in a folder that takes no new files
    ExtendedAttribute, // a file with an extended attribute
    DefaultAcl,        // a file without an ACL in a folder with a default ACL
    NoDump,            // a file with the flag d (chattr +d)
    NoAtime,           // a file with the flag A (chattr +A)
};

// The moments a save of a new number is ended outright (SIGKILL) in a child process.
enum class KillPoint {
    NewFileMade,  // its file was just made
    Created,      // the writer is made, no record written
    TenRecords,   // ten records written
    TermsWritten, // all written, not yet under the target's name
};

// Saves the NEW terms as the new file pojmovi9.txt in a child process that kills itself
// at the point; the exit status.
int KilledNewNumber(KillPoint point) {
    const pid_t child = fork();
    if (child == 0) {
        if (point == KillPoint::NewFileMade || point == KillPoint::TermsWritten) {
            signalAtStep = SIGKILL;
            stepToSignal =
                point == KillPoint::NewFileMade ? SaveStep::NewFileMade : SaveStep::TermsWritten;
            saveStepHookForTests = SignalAtStep;
        }
        auto writer = AssociationWriter::Create("pojmovi9.txt");
        if (!writer)
            _exit(10);
        RecordBuffer buffer{};
        int written = 0;
        for (const QByteArray& term : Terms("NEW")) {
            if ((point == KillPoint::Created && written == 0) ||
                (point == KillPoint::TenRecords && written == 10))
                kill(getpid(), SIGKILL);
            PutTerm(buffer, Std(term));
            written += writer->WriteRecord(buffer) ? 1 : 0;
        }
        _exit(writer->Commit() ? 11 : 12);
    }
    int status = -1;
    if (child < 0 || waitpid(child, &status, 0) != child)
        return -1;
    return status;
}

// Waits for a child process, at most 60 seconds: a child that runs out of memory after
// a fork may hang instead of ending. Its exit status, or -1 when it had to be killed.
int WaitForChild(pid_t child) {
    QDeadlineTimer deadline(60'000);
    int status = 0;
    while (!deadline.hasExpired()) {
        const pid_t done = waitpid(child, &status, WNOHANG);
        if (done == child)
            return status;
        if (done < 0)
            return -1;
        QThread::msleep(20);
    }
    kill(child, SIGKILL);
    waitpid(child, &status, 0);
    return -1;
}

// The virtual memory the process has now, in bytes; 0 where /proc does not tell.
rlim_t AddressSpaceInUse() {
    QFile statm("/proc/self/statm");
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    return rlim_t(statm.readAll().split(' ').value(0).toULongLong()) * rlim_t(getpagesize());
}

} // namespace

Q_DECLARE_METATYPE(Layout)
Q_DECLARE_METATYPE(KillPoint)
Q_DECLARE_METATYPE(OpenProblem)
Q_DECLARE_METATYPE(CreateProblem)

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
    void oneWriteAFile();
    void fullDisk_data();
    void fullDisk();
    void keepsTheFile_data();
    void keepsTheFile();
    void newFile_data();
    void newFile();
    void failureAtEveryByte_data();
    void failureAtEveryByte();
    void signalDuringSave_data();
    void signalDuringSave();
    void leftoverRemovedUnlessItsSaveRuns();
    void leftoverGoesWithNextSave_data();
    void leftoverGoesWithNextSave();
    void newNumberKilled_data();
    void newNumberKilled();
    void hugeFileBehindName_data();
    void hugeFileBehindName();
    void withoutProc_data();
    void withoutProc();

private:
    // Lays out the old association as the row says; `names` gets every name that
    // leads to the file. Returns why the machine cannot, or nothing.
    QByteArray Lay(Layout layout, const QByteArray& target, const QByteArray& contents,
                   QByteArrayList& names);
    QByteArray Work() const { return QFile::encodeName(root_->filePath("work")); }

    std::unique_ptr<QTemporaryDir> root_;
    QString oldCwd_;
    bool closedFolder_ = false;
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
    if (closedFolder_)
        CloseFolder(Work(), false);
    closedFolder_ = false;
    saveStepHookForTests = nullptr;
    unnamedFilesRefusedForTests = false;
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
    QCOMPARE(ReadAll(*reader.reader), Terms("T"));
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
    QTest::newRow("empty") << QByteArray() << QByteArray("pojmovi3.txt");
}

void TestAssociationFile::refusedName() {
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, path);
    QVERIFY(QDir().mkdir("sub"));
    Put(path, OldFile);
    const QByteArrayList here = Entries(), above = Entries(".."), below = Entries("sub");

    const OpenResult opened = AssociationReader::Open(Std(name));
    QVERIFY(!opened);
    QCOMPARE(opened.problem, OpenProblem::RefusedName);
    QCOMPARE(qint64(opened.size), qint64(-1));
    const CreateResult created = AssociationWriter::Create(Std(name));
    QVERIFY(!created);
    QCOMPARE(created.problem, CreateProblem::RefusedName);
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
    QCOMPARE(ReadAll(*reader.reader), terms);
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
    for (AssociationReader* reader : {fromDisk.reader.get(), fromMemory.get()}) {
        QCOMPARE(ReadAll(*reader), terms);
        // Past the 21st record only padding comes, never the file's tail.
        RecordBuffer buffer{};
        reader->ReadRecord(buffer);
        QCOMPARE(QByteArray(buffer.data(), RecordSize), QByteArray("                    \0", 21));
    }
    QCOMPARE(Contents("pojmovi1.txt"), file); // reading never writes
}

// How the entry pojmovi1.txt is laid out, besides a file of some mode.
enum Entry {
    NoEntry = -1,        // missing
    Folder = -2,         // a folder of that name
    ClosedMissing = -3,  // missing in a folder that takes no new files
    Fifo = -4,           // a fifo of that name
    DanglingLink = -5,   // a symbolic link to a file not there
    UnreadableLink = -6, // a symbolic link to /proc/self/mem, whose first page cannot be read
};

void TestAssociationFile::unusableFile_data() {
    QTest::addColumn<int>("mode"); // of a file of `length` bytes, or an Entry
    QTest::addColumn<int>("length");
    QTest::addColumn<OpenProblem>("problem");
    QTest::addColumn<qint64>("size");
    QTest::addColumn<CreateProblem>("created");
    const bool root = geteuid() == 0;
    QTest::newRow("writable (0600)")
        << 0600 << FileSize << OpenProblem::None << qint64(441) << CreateProblem::None;
    QTest::newRow("430 bytes") << 0600 << 430 << OpenProblem::None << qint64(430)
                               << CreateProblem::None;
    QTest::newRow("1000 bytes") << 0600 << 1000 << OpenProblem::None << qint64(1000)
                                << CreateProblem::None;
    QTest::newRow("missing") << int(NoEntry) << 0 << OpenProblem::Missing << qint64(-1)
                             << CreateProblem::None;
    QTest::newRow("symbolic link to nothing")
        << int(DanglingLink) << 0 << OpenProblem::Missing << qint64(-1) << CreateProblem::None;
    // Refused even though the tests run as root, who could write them anyway.
    QTest::newRow("read-only (0444)")
        << 0444 << FileSize << OpenProblem::ReadOnly << qint64(441) << CreateProblem::ReadOnly;
    // Root may read it, only not write it; anybody else may not even read it.
    QTest::newRow("no permission (0000)")
        << 0000 << FileSize << (root ? OpenProblem::ReadOnly : OpenProblem::NotReadable)
        << (root ? qint64(441) : qint64(-1)) << CreateProblem::ReadOnly;
    // Read by user nobody when the tests run as root.
    QTest::newRow("write only (0200)")
        << 0200 << FileSize << OpenProblem::NotReadable << qint64(-1) << CreateProblem::None;
    QTest::newRow("folder") << int(Folder) << 0 << OpenProblem::NotRegularFile << qint64(-1)
                            << CreateProblem::NotRegularFile;
    QTest::newRow("fifo") << int(Fifo) << 0 << OpenProblem::NotRegularFile << qint64(-1)
                          << CreateProblem::NotRegularFile;
    QTest::newRow("missing, folder takes no new files")
        << int(ClosedMissing) << 0 << OpenProblem::Missing << qint64(-1)
        << CreateProblem::FolderRefused;
    QTest::newRow("read fails") << int(UnreadableLink) << 0 << OpenProblem::ReadFailed << qint64(0)
                                << CreateProblem::None;
}

// Opens the file as user nobody in a child process when the tests run as root; the
// problem, or -1 when the child could not become nobody.
int ProblemForOthers(const char* name) {
    if (geteuid() != 0)
        return int(AssociationReader::Open(name).problem);
    const pid_t child = fork();
    if (child == 0) {
        const uid_t nobody = 65534;
        if (setgroups(0, nullptr) != 0 || setresgid(nobody, nobody, nobody) != 0 ||
            setresuid(nobody, nobody, nobody) != 0)
            _exit(100);
        _exit(int(AssociationReader::Open(name).problem));
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) ||
        WEXITSTATUS(status) == 100)
        return -1;
    return WEXITSTATUS(status);
}

void TestAssociationFile::unusableFile() {
    QFETCH(int, mode);
    QFETCH(int, length);
    QFETCH(OpenProblem, problem);
    QFETCH(qint64, size);
    QFETCH(CreateProblem, created);
    const QByteArray contents = (OldFile + QByteArray(1000, 'Z')).left(length);
    if (mode == Folder) {
        QVERIFY(QDir().mkdir("pojmovi1.txt"));
    } else if (mode == ClosedMissing) {
        closedFolder_ = CloseFolder(".", true);
        if (!closedFolder_)
            QSKIP("this file system cannot make a folder refuse new files");
    } else if (mode == Fifo) {
        QCOMPARE(mkfifo("pojmovi1.txt", 0644), 0);
    } else if (mode == DanglingLink) {
        QCOMPARE(symlink("nema.txt", "pojmovi1.txt"), 0);
    } else if (mode == UnreadableLink) {
        if (access("/proc/self/mem", R_OK) != 0)
            QSKIP("no /proc here");
        QCOMPARE(symlink("/proc/self/mem", "pojmovi1.txt"), 0);
    } else if (mode >= 0) {
        Put("pojmovi1.txt", contents);
        QCOMPARE(chmod("pojmovi1.txt", mode_t(mode)), 0);
    }
    const QByteArrayList before = Entries();

    if (mode == 0200) {
        QCOMPARE(ProblemForOthers("pojmovi1.txt"), int(problem));
    } else {
        const OpenResult opened = AssociationReader::Open("pojmovi1.txt");
        QCOMPARE(opened.problem, problem);
        QCOMPARE(bool(opened), problem == OpenProblem::None);
        QCOMPARE(bool(opened.reader), problem == OpenProblem::None);
        QCOMPARE(qint64(opened.size), size);
        if (opened)
            QCOMPARE(ReadAll(*opened.reader)[0], Terms("OLD")[0]);
    }
    {
        const CreateResult writer = AssociationWriter::Create("pojmovi1.txt");
        QCOMPARE(writer.problem, created);
        QCOMPARE(bool(writer), created == CreateProblem::None);
    }
    QCOMPARE(Entries(), before);
    if (mode >= 0)
        QCOMPARE(Contents("pojmovi1.txt"), contents);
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
            PutTerm(buffer, std::string("A").append(std::to_string(k)));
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

// A new file takes the 21 records in one write as the last comes: until then the file
// (made under a hidden name, so that it shows) is empty.
void TestAssociationFile::oneWriteAFile() {
    unnamedFilesRefusedForTests = true;
    auto writer = AssociationWriter::Create("pojmovi1.txt");
    unnamedFilesRefusedForTests = false;
    QVERIFY(writer);
    const QByteArrayList names = Entries();
    QCOMPARE(names.size(), 1);
    RecordBuffer buffer{};
    const QByteArrayList terms = Terms("A");
    for (int k = 0; k < RecordCount; ++k) {
        QCOMPARE(QFileInfo(QFile::decodeName(names[0])).size(), 0);
        PutTerm(buffer, Std(terms[k]));
        QVERIFY(writer->WriteRecord(buffer));
    }
    QCOMPARE(Contents(names[0]), FileOf(terms));
    QVERIFY(writer->Commit());
    QCOMPARE(Contents("pojmovi1.txt"), FileOf(terms));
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
        // The default action of SIGXFSZ ends the process; the store must not let it.
        std::signal(SIGXFSZ, SIG_DFL);
        const rlimit fsize{rlim_t(limit), rlim_t(limit)};
        if (setrlimit(RLIMIT_FSIZE, &fsize) != 0)
            _exit(100);
        auto writer = AssociationWriter::Create("pojmovi1.txt");
        if (!writer)
            _exit(101);
        int failures = 0;
        RecordBuffer buffer{};
        for (int k = 1; k <= RecordCount; ++k) {
            PutTerm(buffer, std::string("A").append(std::to_string(k)));
            failures += writer->WriteRecord(buffer) ? 0 : 1;
        }
        const bool committed = writer->Commit();
        writer.writer.reset();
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

QByteArray TestAssociationFile::Lay(Layout layout, const QByteArray& target,
                                    const QByteArray& contents, QByteArrayList& names) {
    names = {target};
    QByteArray file = target;
    if (layout == Layout::RelativeLink || layout == Layout::AbsoluteLink) {
        file = "arhiva/pravi5.txt";
        const QByteArray to = layout == Layout::AbsoluteLink ? Work() + "/" + file : file;
        [&] {
            QVERIFY(QDir().mkdir("arhiva"));
            Put(file, contents);
            QCOMPARE(symlink(to.constData(), target.constData()), 0);
        }();
        names << file;
    } else {
        Put(file, contents);
    }
    if (QTest::currentTestFailed())
        return {};
    switch (layout) {
    case Layout::OtherOwner:
        if (geteuid() != 0)
            return "only root can give a file to another user";
        [&] { QCOMPARE(chown(file.constData(), 4321, 4322), 0); }();
        break;
    case Layout::SecondLink:
        [&] { QCOMPARE(link(file.constData(), "kopija.txt"), 0); }();
        names << "kopija.txt";
        break;
    case Layout::ClosedFolder:
        closedFolder_ = CloseFolder(".", true);
        if (!closedFolder_)
            return "this file system cannot make a folder refuse new files";
        break;
    case Layout::ExtendedAttribute:
        if (setxattr(file.constData(), "user.zaz", "1", 1, 0) != 0)
            return "this file system keeps no extended attributes";
        break;
    case Layout::DefaultAcl:
        if (QProcess::execute("setfacl", {"-d", "-m", "u:nobody:r", "."}) != 0)
            return "setfacl cannot give this folder a default ACL";
        break;
    case Layout::NoDump:
    case Layout::NoAtime:
        if (!AddFlag(file, layout == Layout::NoDump ? FS_NODUMP_FL : FS_NOATIME_FL))
            return "this file system keeps no file flags";
        break;
    default:
        break;
    }
    return {};
}

// Owner, group, mode, links and symbolic links are what they were, every name shows
// the new terms, and the file is the same file (in place) or a new one (replaced).
void TestAssociationFile::keepsTheFile_data() {
    QTest::addColumn<Layout>("layout");
    QTest::addColumn<QByteArray>("target");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("inPlace");
    const QByteArray name = "pojmovi5.txt";
    QTest::newRow("plain, 0640: replaced") << Layout::Plain << name << 0640 << false;
    QTest::newRow("plain, 0600: replaced") << Layout::Plain << name << 0600 << false;
    QTest::newRow("plain, set-group-id 02660: replaced") << Layout::Plain << name << 02660 << false;
    QTest::newRow("another owner and group: replaced")
        << Layout::OtherOwner << name << 0604 << false;
    QTest::newRow("255-byte name: replaced")
        << Layout::Plain << "pojmovi" + QByteArray(244, '7') + ".txt" << 0640 << false;
    QTest::newRow("second hard link: in place") << Layout::SecondLink << name << 0640 << true;
    QTest::newRow("relative symbolic link: in place")
        << Layout::RelativeLink << name << 0640 << true;
    QTest::newRow("absolute symbolic link: in place")
        << Layout::AbsoluteLink << name << 0600 << true;
    QTest::newRow("folder takes no new files: in place")
        << Layout::ClosedFolder << name << 0640 << true;
    QTest::newRow("extended attribute: in place")
        << Layout::ExtendedAttribute << name << 0640 << true;
    QTest::newRow("folder with a default ACL: replaced")
        << Layout::DefaultAcl << name << 0640 << false;
    QTest::newRow("flag d (no dump): replaced") << Layout::NoDump << name << 0640 << false;
    QTest::newRow("flag A (no access time): replaced") << Layout::NoAtime << name << 0600 << false;
}

void TestAssociationFile::keepsTheFile() {
    QFETCH(Layout, layout);
    QFETCH(QByteArray, target);
    QFETCH(int, mode);
    QFETCH(bool, inPlace);
    QVERIFY(target.size() <= 255); // a name any folder can hold
    QByteArrayList names;
    // Longer than 441 bytes, so that a file not cut after the save shows.
    const QByteArray cannot = Lay(layout, target, OldFile + "TAIL", names);
    if (!cannot.isEmpty())
        QSKIP(cannot.constData());
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(chmod(target.constData(), mode_t(mode)), 0);
    QByteArrayList links;
    for (const QByteArray& name : names)
        links << QFile::encodeName(QFile::symLinkTarget(QFile::decodeName(name)));
    const struct stat before = StatOf(target);
    const QByteArray attributes = AttributesOf(target);
    const int flags = FlagsOf(target);
    const QByteArrayList here = Entries(), archive = Entries("arhiva");

    // With no umask a new file shows whatever mode it is made with.
    savedFile = before;
    savedAttributes = attributes;
    entriesBefore = here;
    saveStepHookForTests = CheckNewFileNeverWider;
    const mode_t oldMask = umask(0);
    const bool saved = WriteAssociation(target, Terms("NEW"));
    umask(oldMask);
    saveStepHookForTests = nullptr;
    QVERIFY(saved);

    const struct stat after = StatOf(target);
    QCOMPARE(after.st_mode & 07777, before.st_mode & 07777);
    QCOMPARE(after.st_uid, before.st_uid);
    QCOMPARE(after.st_gid, before.st_gid);
    QCOMPARE(after.st_nlink, before.st_nlink);
    QCOMPARE(after.st_ino == before.st_ino, inPlace);
    QCOMPARE(AttributesOf(target), attributes);
    QCOMPARE(FlagsOf(target), flags);
    for (int i = 0; i < names.size(); ++i) {
        QCOMPARE(Contents(names[i]), NewFile);
        QCOMPARE(QFile::encodeName(QFile::symLinkTarget(QFile::decodeName(names[i]))), links[i]);
    }
    QCOMPARE(Entries(), here);
    QCOMPARE(Entries("arhiva"), archive);
}

void TestAssociationFile::newFile_data() {
    QTest::addColumn<bool>("throughLink"); // pojmovi5.txt -> arhiva/pravi5.txt, not there yet
    QTest::newRow("new name") << false;
    QTest::newRow("symbolic link to a file not there yet") << true;
}

// A new file is made as any new file is, under the name or where the link leads.
void TestAssociationFile::newFile() {
    QFETCH(bool, throughLink);
    const QByteArray file = throughLink ? "arhiva/pravi5.txt" : "pojmovi5.txt";
    if (throughLink) {
        QVERIFY(QDir().mkdir("arhiva"));
        QCOMPARE(symlink(file.constData(), "pojmovi5.txt"), 0);
    }
    const mode_t oldMask = umask(027);
    const bool saved = WriteAssociation("pojmovi5.txt", Terms("NEW"));
    umask(oldMask);
    QVERIFY(saved);
    QCOMPARE(Contents(file), NewFile);
    QCOMPARE(int(ModeOf(file)), 0640);
    QCOMPARE(Entries(), QByteArrayList{throughLink ? "arhiva" : "pojmovi5.txt"} +
                            (throughLink ? QByteArrayList{"pojmovi5.txt"} : QByteArrayList{}));
    if (throughLink)
        QCOMPARE(Entries("arhiva"), QByteArrayList{"pravi5.txt"});
}

void TestAssociationFile::failureAtEveryByte_data() {
    QTest::addColumn<bool>("inPlace");
    QTest::newRow("replaced") << false;
    QTest::newRow("in place (second hard link)") << true;
}

// A file size limit stops the save at each byte in turn: the process lives on, the
// save fails, and the old file and the folder are as they were.
void TestAssociationFile::failureAtEveryByte() {
    QFETCH(bool, inPlace);
    Put("pojmovi5.txt", OldFile);
    if (inPlace)
        QCOMPARE(link("pojmovi5.txt", "kopija.txt"), 0);
    const QByteArrayList here = Entries();
    for (int limit = 0; limit < FileSize; ++limit) {
        const int status = SaveInChild("pojmovi5.txt", rlim_t(limit), 0);
        const QByteArray at = "limit " + QByteArray::number(limit);
        QVERIFY2(WIFEXITED(status) && WEXITSTATUS(status) == 0,
                 at + ": status " + QByteArray::number(status));
        QVERIFY2(Contents("pojmovi5.txt") == OldFile, at);
        QVERIFY2(Entries() == here, at + ": " + Entries().join(' '));
    }
    QCOMPARE(SaveInChild("pojmovi5.txt", rlim_t(FileSize), 0), 1 << 8);
    QCOMPARE(Contents("pojmovi5.txt"), NewFile);
}

void TestAssociationFile::signalDuringSave_data() {
    QTest::addColumn<int>("signal");
    QTest::addColumn<bool>("inPlace");
    for (const auto& [signal, name] : {std::pair{SIGTERM, "SIGTERM"},
                                       {SIGINT, "SIGINT"},
                                       {SIGHUP, "SIGHUP"},
                                       {SIGQUIT, "SIGQUIT"}}) {
        QTest::addRow("%s, replaced", name) << signal << false;
        QTest::addRow("%s, in place", name) << signal << true;
    }
}

// A signal that arrives when the new terms are written but not yet in place waits
// until the save is whole, then ends the process as it asks, leaving nothing else.
void TestAssociationFile::signalDuringSave() {
    QFETCH(int, signal);
    QFETCH(bool, inPlace);
    Put("pojmovi5.txt", OldFile + "TAIL");
    if (inPlace)
        QCOMPARE(link("pojmovi5.txt", "kopija.txt"), 0);
    const QByteArrayList here = Entries();
    const int status = SaveInChild("pojmovi5.txt", RLIM_INFINITY, signal);
    QVERIFY2(WIFSIGNALED(status), QByteArray::number(status));
    QCOMPARE(WTERMSIG(status), signal);
    QCOMPARE(Contents("pojmovi5.txt"), NewFile);
    QCOMPARE(Entries(), here);
}

// A save ended outright (SIGKILL) between naming its new file and renaming it leaves
// that file; the next save in the folder removes it, but never the file of a save that
// is still running.
void TestAssociationFile::leftoverRemovedUnlessItsSaveRuns() {
    Put("pojmovi5.txt", OldFile);
    QCOMPARE(SaveInChild("pojmovi5.txt", RLIM_INFINITY, SIGKILL) & 0x7f, SIGKILL);
    QCOMPARE(Contents("pojmovi5.txt"), OldFile);
    const QByteArrayList left = Entries();
    QCOMPARE(left.size(), 2);
    const QByteArray leftName = left[0] == "pojmovi5.txt" ? left[1] : left[0];
    const ino_t leftFile = StatOf(leftName, false).st_ino;

    // A second save stops where its new file has a name and waits for word from here.
    int stopped[2], resume[2];
    QCOMPARE(pipe(stopped), 0);
    QCOMPARE(pipe(resume), 0);
    const pid_t child = fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        static int fds[2];
        fds[0] = stopped[1];
        fds[1] = resume[0];
        close(stopped[0]);
        close(resume[1]);
        saveStepHookForTests = [](SaveStep step) {
            char byte = 0;
            if (step == SaveStep::TermsWritten && write(fds[0], &byte, 1) == 1)
                (void)!read(fds[1], &byte, 1);
        };
        auto writer = AssociationWriter::Create("pojmovi5.txt");
        RecordBuffer buffer{};
        for (const QByteArray& term : Terms("CHILD")) {
            PutTerm(buffer, Std(term));
            writer->WriteRecord(buffer);
        }
        _exit(writer->Commit() ? 1 : 0);
    }
    close(stopped[1]);
    close(resume[0]);
    char byte = 0;
    QCOMPARE(read(stopped[0], &byte, 1), ssize_t(1));
    const QByteArrayList running = Entries();
    QCOMPARE(running.size(), 2);
    // The killed save's file is gone (its name may well come again), the running one's there.
    QCOMPARE(StatOf(leftName, false).st_ino == leftFile, false);

    QVERIFY(WriteAssociation("pojmovi5.txt", Terms("NEW")));
    QCOMPARE(Entries(), running);
    QCOMPARE(Contents("pojmovi5.txt"), NewFile);

    close(resume[1]);
    int status = 0;
    QCOMPARE(waitpid(child, &status, 0), child);
    close(stopped[0]);
    QVERIFY(WIFEXITED(status));
    QCOMPARE(WEXITSTATUS(status), 1);
    QCOMPARE(Contents("pojmovi5.txt"), FileOf(Terms("CHILD")));
    QCOMPARE(Entries(), QByteArrayList{"pojmovi5.txt"});
}

void TestAssociationFile::leftoverGoesWithNextSave_data() {
    QTest::addColumn<QByteArray>("next"); // the file the next save writes
    QTest::addColumn<bool>("secondLink"); // whether it has a second hard link, "kopija.txt"
    QTest::newRow("same number, replaced") << QByteArray("pojmovi5.txt") << false;
    QTest::newRow("same number, in place (second hard link)") << QByteArray("pojmovi5.txt") << true;
    QTest::newRow("new number, new file") << QByteArray("pojmovi6.txt") << false;
}

// Whichever way the next save goes, it removes what a killed save left.
void TestAssociationFile::leftoverGoesWithNextSave() {
    QFETCH(QByteArray, next);
    QFETCH(bool, secondLink);
    Put("pojmovi5.txt", OldFile);
    QCOMPARE(SaveInChild("pojmovi5.txt", RLIM_INFINITY, SIGKILL) & 0x7f, SIGKILL);
    QCOMPARE(Entries().size(), 2);
    if (secondLink)
        QCOMPARE(link("pojmovi5.txt", "kopija.txt"), 0);

    QVERIFY(WriteAssociation(next, Terms("NEW")));
    QByteArrayList expected{"pojmovi5.txt"};
    if (secondLink)
        expected.prepend("kopija.txt");
    if (next != "pojmovi5.txt")
        expected << next;
    QCOMPARE(Entries(), expected);
    QCOMPARE(Contents(next), NewFile);
}

void TestAssociationFile::newNumberKilled_data() {
    QTest::addColumn<bool>("unnamedFiles"); // whether the file system has O_TMPFILE
    QTest::addColumn<KillPoint>("point");
    for (const auto& [unnamed, files] :
         {std::pair{true, "unnamed files"}, {false, "no unnamed files"}}) {
        QTest::addRow("%s, killed when the file is made", files)
            << unnamed << KillPoint::NewFileMade;
        QTest::addRow("%s, killed before the first record", files) << unnamed << KillPoint::Created;
        QTest::addRow("%s, killed after ten records", files) << unnamed << KillPoint::TenRecords;
        QTest::addRow("%s, killed with all written", files) << unnamed << KillPoint::TermsWritten;
    }
}

// A save of a new number ended outright never leaves that number's file, empty or
// half-written; the next save removes whatever hidden file it left.
void TestAssociationFile::newNumberKilled() {
    QFETCH(bool, unnamedFiles);
    QFETCH(KillPoint, point);
    unnamedFilesRefusedForTests = !unnamedFiles;
    const int status = KilledNewNumber(point);
    QVERIFY2(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL, QByteArray::number(status));
    QVERIFY2(!Entries().contains("pojmovi9.txt"), Entries().join(' '));
    QVERIFY(Entries().size() <= 1); // at most one hidden file

    QVERIFY(WriteAssociation("pojmovi9.txt", Terms("NEW")));
    QCOMPARE(Entries(), QByteArrayList{"pojmovi9.txt"});
    QCOMPARE(Contents("pojmovi9.txt"), NewFile);
}

void TestAssociationFile::hugeFileBehindName_data() {
    QTest::addColumn<bool>("symbolicLink"); // else a second hard link
    QTest::addColumn<qint64>("size");
    QTest::newRow("symbolic link to 6 GiB") << true << (qint64(6) << 30);
    QTest::newRow("hard link to 6 GiB") << false << (qint64(6) << 30);
    QTest::newRow("symbolic link to 65 KiB") << true << qint64(65 * 1024);
}

// A save in place of a file far larger than an association, under an address space
// limit far smaller than it: the process lives, the save fails as a write does (the
// editor says "Greska pisanja u datoteku !!!"), and the file is as it was.
void TestAssociationFile::hugeFileBehindName() {
    QFETCH(bool, symbolicLink);
    QFETCH(qint64, size);
    Put("veliki.bin", OldFile);
    if (truncate("veliki.bin", off_t(size)) != 0)
        QSKIP("this file system has no room for the sparse file");
    QCOMPARE(symbolicLink ? symlink("veliki.bin", "pojmovi5.txt")
                          : link("veliki.bin", "pojmovi5.txt"),
             0);
    const QByteArrayList here = Entries();
    const rlim_t inUse = AddressSpaceInUse();
    if (inUse == 0)
        QSKIP("no /proc here to measure the address space");

    const pid_t child = fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        const rlimit space{inUse + (rlim_t(1) << 30), RLIM_INFINITY};
        if (setrlimit(RLIMIT_AS, &space) != 0)
            _exit(100);
        auto writer = AssociationWriter::Create("pojmovi5.txt");
        if (!writer)
            _exit(10);
        RecordBuffer buffer{};
        bool written = true;
        for (const QByteArray& term : Terms("NEW")) {
            PutTerm(buffer, Std(term));
            written = writer->WriteRecord(buffer) && written;
        }
        _exit(!written && !writer->Commit() ? 11 : 12);
    }
    const int status = WaitForChild(child);
    QVERIFY2(WIFEXITED(status), QByteArray::number(status));
    QCOMPARE(WEXITSTATUS(status), 11);
    QCOMPARE(qint64(StatOf("veliki.bin").st_size), size);
    QFile file("veliki.bin");
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.read(FileSize + 100), OldFile + QByteArray(100, '\0'));
    QCOMPARE(Entries(), here);
}

void TestAssociationFile::withoutProc_data() {
    QTest::addColumn<bool>("existing");
    QTest::newRow("existing file: replaced") << true;
    QTest::newRow("new number: new file") << false;
}

// Where /proc is not mounted (a child in a mount namespace of its own, with an empty
// file system over /proc), a save still goes the new file's way.
void TestAssociationFile::withoutProc() {
    QFETCH(bool, existing);
    if (existing) {
        Put("pojmovi5.txt", OldFile);
        QCOMPARE(chmod("pojmovi5.txt", 0604), 0);
    }
    const struct stat before = StatOf("pojmovi5.txt");
    const pid_t child = fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        if (unshare(CLONE_NEWNS) != 0 ||
            mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            mount("none", "/proc", "tmpfs", 0, nullptr) != 0)
            _exit(77);
        if (access("/proc/self/fd", F_OK) == 0)
            _exit(78);
        _exit(WriteAssociation("pojmovi5.txt", Terms("NEW")) ? 1 : 0);
    }
    int status = 0;
    QCOMPARE(waitpid(child, &status, 0), child);
    QVERIFY2(WIFEXITED(status), QByteArray::number(status));
    if (WEXITSTATUS(status) == 77)
        QSKIP("no mount namespace of its own here (needs root)");
    QCOMPARE(WEXITSTATUS(status), 1);
    QCOMPARE(Contents("pojmovi5.txt"), NewFile);
    QCOMPARE(Entries(), QByteArrayList{"pojmovi5.txt"});
    if (existing) {
        const struct stat after = StatOf("pojmovi5.txt");
        QVERIFY(after.st_ino != before.st_ino);
        QCOMPARE(after.st_mode & 07777, mode_t(0604));
    }
}

QTEST_GUILESS_MAIN(TestAssociationFile)
#include "tst_associationfile.moc"
