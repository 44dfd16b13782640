#include "store/AssociationFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace store {

namespace {

// The number part of a name is typed by the user and used as it is, so it may
// hold anything; a separator or a zero byte would reach another folder or cut
// the name short.
bool IsPlainName(const AnsiString& fileName) {
    return !fileName.empty() &&
           fileName.find_first_of(std::string_view("/\\\0", 3)) == AnsiString::npos;
}

// Names are Windows-1250 inside the program; on disk they are UTF-8 so that
// "pojmovič.txt" shows as such in a file manager.
std::string DiskName(const AnsiString& fileName) {
    return Utf8Bytes(Cp1250ToUtf8(fileName));
}

// The file must be one we could open for writing. Root may write anything, so
// for root the permission bits decide: a file marked read-only stays read-only
// for everybody, as the editor's users expect.
bool MayWrite(const std::string& diskName, const struct stat& st) {
    if (!S_ISREG(st.st_mode))
        return false;
    if (geteuid() == 0 && (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
        return false;
    return faccessat(AT_FDCWD, diskName.c_str(), W_OK, AT_EACCESS) == 0;
}

bool WriteAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t n = write(fd, data, size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

// A new file beside the target, created the way any new file is (mode 0666 less
// the umask), under a name nobody else uses.
int CreateTemporary(const std::string& diskName, std::string& temporary) {
    std::random_device seed;
    std::mt19937 random(seed());
    static constexpr char letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::uniform_int_distribution<std::size_t> pick(0, sizeof(letters) - 2);
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary = "." + diskName + ".";
        for (int i = 0; i < 6; ++i)
            temporary += letters[pick(random)];
        const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

} // namespace

AnsiString AssociationFileName(const AnsiString& prefix, const AnsiString& number) {
    return prefix + number + ".txt";
}

void PadRecord(RecordBuffer& buffer) {
    std::fill(buffer.begin(), buffer.begin() + TermLength, ' ');
    buffer[TermLength] = '\0';
}

void PutTerm(RecordBuffer& buffer, const AnsiString& term) {
    PadRecord(buffer);
    const std::size_t length = std::min(term.size(), std::size_t(TermLength));
    std::copy_n(term.begin(), length, buffer.begin());
    buffer[length] = '\0';
}

AnsiString TermOf(const RecordBuffer& buffer) {
    // A record without a zero is not one the editor writes; its text ends
    // after 20 bytes, as long as any term can be.
    const auto end = std::find(buffer.begin(), buffer.begin() + TermLength, '\0');
    return AnsiString(buffer.begin(), end);
}

std::unique_ptr<AssociationReader> AssociationReader::Open(const AnsiString& fileName) {
    if (!IsPlainName(fileName))
        return nullptr;
    const std::string diskName = DiskName(fileName);
    // Non-blocking, so that a fifo of that name cannot hang the open; it is
    // refused below as not a regular file.
    const int fd = open(diskName.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return nullptr;
    std::string bytes(FileSize, '\0');
    std::size_t size = 0;
    struct stat st;
    bool ok = fstat(fd, &st) == 0 && MayWrite(diskName, st);
    while (ok && size < bytes.size()) {
        const ssize_t n = read(fd, bytes.data() + size, bytes.size() - size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            ok = false; // a file that cannot be read fails like one that cannot be opened
        if (n <= 0)
            break;
        size += static_cast<std::size_t>(n);
    }
    close(fd);
    if (!ok)
        return nullptr;
    bytes.resize(size);
    return FromBytes(std::move(bytes));
}

std::unique_ptr<AssociationReader> AssociationReader::FromBytes(std::string bytes) {
    return std::unique_ptr<AssociationReader>(new AssociationReader(std::move(bytes)));
}

void AssociationReader::ReadRecord(RecordBuffer& buffer) {
    PadRecord(buffer);
    if (next_ >= std::size_t(FileSize))
        return;
    if (next_ < bytes_.size()) {
        const std::size_t count = std::min(std::size_t(RecordSize), bytes_.size() - next_);
        std::copy_n(bytes_.begin() + static_cast<std::ptrdiff_t>(next_), count, buffer.begin());
    }
    next_ += RecordSize;
}

AssociationWriter::AssociationWriter(int fd, std::string target, std::string temporary)
    : fd_(fd), target_(std::move(target)), temporary_(std::move(temporary)) {}

std::unique_ptr<AssociationWriter> AssociationWriter::Create(const AnsiString& fileName) {
    if (!IsPlainName(fileName))
        return nullptr;
    const std::string target = DiskName(fileName);
    struct stat st;
    const bool exists = stat(target.c_str(), &st) == 0;
    if (!exists && errno != ENOENT)
        return nullptr;
    if (exists && !MayWrite(target, st))
        return nullptr;
    std::string temporary;
    const int fd = CreateTemporary(target, temporary);
    if (fd < 0)
        return nullptr;
    // Rewriting a file keeps its permissions, as cutting it and writing it anew would.
    if (exists && fchmod(fd, st.st_mode & 07777) != 0) {
        close(fd);
        unlink(temporary.c_str());
        return nullptr;
    }
    return std::unique_ptr<AssociationWriter>(new AssociationWriter(fd, target, temporary));
}

AssociationWriter::~AssociationWriter() {
    if (fd_ >= 0)
        close(fd_);
    if (!committed_ && !temporary_.empty())
        unlink(temporary_.c_str());
}

bool AssociationWriter::WriteRecord(const RecordBuffer& buffer) {
    // A 22nd record would make a file the readers do not expect.
    if (failed_ || committed_ || written_ >= RecordCount ||
        !WriteAll(fd_, buffer.data(), buffer.size())) {
        failed_ = true;
        return false;
    }
    ++written_;
    return true;
}

bool AssociationWriter::Commit() {
    if (committed_ || temporary_.empty())
        return false;
    // A missing record, an unflushed byte or a failed close would put a short
    // file in place of a good one; the old file stays instead.
    bool ok = !failed_ && written_ == RecordCount && fsync(fd_) == 0;
    ok = close(fd_) == 0 && ok;
    fd_ = -1;
    if (!ok || rename(temporary_.c_str(), target_.c_str()) != 0) {
        failed_ = true;
        unlink(temporary_.c_str());
        temporary_.clear();
        return false;
    }
    committed_ = true;
    // The rename should outlive a crash; the new content itself is already safe.
    const int folder = open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        fsync(folder);
        close(folder);
    }
    return true;
}

} // namespace store
