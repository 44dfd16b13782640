// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/AssociationFile.h"

#include "store/SaveSignals.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <dirent.h>
#include <fcntl.h>
#include <random>
#include <string_view>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/xattr.h>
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

bool WriteAll(int fd, const char* data, std::size_t size, off_t offset, std::size_t& written) {
    written = 0;
    while (written < size) {
        const ssize_t n = pwrite(fd, data + written, size - written, offset + off_t(written));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        written += static_cast<std::size_t>(n);
    }
    return true;
}

// Reads the file from its start, at most limit bytes; false when a read fails.
bool ReadFrom(int fd, std::string& bytes, std::size_t limit) {
    bytes.clear();
    char chunk[4096];
    while (bytes.size() < limit) {
        const ssize_t n =
            pread(fd, chunk, std::min(sizeof(chunk), limit - bytes.size()), off_t(bytes.size()));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        if (n == 0)
            break;
        bytes.append(chunk, static_cast<std::size_t>(n));
    }
    return true;
}

// A save's new file has no name until it is whole (O_TMPFILE). It gets a hidden name
// of this form only between being linked into the folder and being renamed over the
// target; the name is short, so it fits beside a target of any length.
constexpr std::string_view HiddenPrefix = ".zazezovovad-";
constexpr std::size_t HiddenRandomLength = 10;
constexpr std::string_view HiddenLetters = "abcdefghijklmnopqrstuvwxyz0123456789";

std::string HiddenName() {
    static std::mt19937 random{std::random_device{}()};
    std::uniform_int_distribution<std::size_t> pick(0, HiddenLetters.size() - 1);
    std::string name(HiddenPrefix);
    for (std::size_t i = 0; i < HiddenRandomLength; ++i)
        name += HiddenLetters[pick(random)];
    return name;
}

bool IsHiddenName(std::string_view name) {
    return name.size() == HiddenPrefix.size() + HiddenRandomLength &&
           name.substr(0, HiddenPrefix.size()) == HiddenPrefix &&
           name.find_first_not_of(HiddenLetters, HiddenPrefix.size()) == std::string_view::npos;
}

// Removes the hidden files of saves that were ended outright (SIGKILL, power loss)
// in the moment between linking and renaming. A running save holds a lock on its new
// file from its creation until it has replaced the target, so a file whose lock can
// be taken belongs to no running save; it is removed only while it is still the file
// that was locked.
void RemoveLeftovers() {
    DIR* folder = opendir(".");
    if (!folder)
        return;
    while (const dirent* entry = readdir(folder)) {
        if (!IsHiddenName(entry->d_name))
            continue;
        const int fd = open(entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat locked, named;
        if (flock(fd, LOCK_EX | LOCK_NB) == 0 && fstat(fd, &locked) == 0 &&
            lstat(entry->d_name, &named) == 0 && locked.st_dev == named.st_dev &&
            locked.st_ino == named.st_ino)
            unlink(entry->d_name);
        close(fd);
    }
    closedir(folder);
}

// The one choice a save makes. A new file in the target's place keeps the target's
// identity only when nothing but this name leads to the target and it carries nothing
// that a new file would lack: a regular file, not a symbolic link, with one link and
// no extended attributes (ACLs, security labels). The owner, group and mode are given
// to the new file; where that is refused, or the folder takes no new files, the save
// goes in place after all.
bool NewFileKeepsIdentity(const std::string& target, const struct stat& entry) {
    return S_ISREG(entry.st_mode) && entry.st_nlink == 1 &&
           llistxattr(target.c_str(), nullptr, 0) <= 0;
}

void ReachedForTests(SaveStep step) {
    if (saveStepHookForTests)
        saveStepHookForTests(step);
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
    std::string bytes;
    struct stat st;
    const bool ok = fstat(fd, &st) == 0 && MayWrite(diskName, st) &&
                    ReadFrom(fd, bytes, FileSize); // a file that cannot be read fails to open
    close(fd);
    if (!ok)
        return nullptr;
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

AssociationWriter::AssociationWriter(int fd, Way way, std::string target, std::string oldBytes)
    : fd_(fd), way_(way), target_(std::move(target)), oldBytes_(std::move(oldBytes)) {}

std::unique_ptr<AssociationWriter> AssociationWriter::Create(const AnsiString& fileName) {
    if (!IsPlainName(fileName))
        return nullptr;
    const SaveSignals during; // a file made here must not be left by a signal
    const std::string target = DiskName(fileName);
    struct stat entry, file;
    if (lstat(target.c_str(), &entry) != 0) {
        if (errno != ENOENT)
            return nullptr;
        // Where the file system has no unnamed files, the new file is made under its name.
        if (auto writer = NewFile(target, nullptr))
            return writer;
        return InPlace(target, target, O_CREAT | O_EXCL);
    }
    if (stat(target.c_str(), &file) != 0) {
        // A symbolic link to a file not there yet: the file is made where it leads.
        if (errno != ENOENT)
            return nullptr;
        std::string destination(PATH_MAX, '\0');
        const ssize_t length = readlink(target.c_str(), destination.data(), destination.size());
        if (length <= 0 || std::size_t(length) >= destination.size())
            return nullptr;
        destination.resize(std::size_t(length));
        return InPlace(target, destination, O_CREAT | O_EXCL);
    }
    if (!MayWrite(target, file))
        return nullptr;
    // A new file where that keeps the file what it was, otherwise the file itself.
    if (NewFileKeepsIdentity(target, entry))
        if (auto writer = NewFile(target, &file))
            return writer;
    return InPlace(target, target, 0);
}

// An unnamed new file in the folder, locked for as long as this save lives. It is
// created no more readable than the old file and then given its exact owner, group
// and mode; a file with no old one gets the mode any new file gets.
std::unique_ptr<AssociationWriter> AssociationWriter::NewFile(const std::string& target,
                                                              const struct stat* old) {
    const int fd = open(".", O_TMPFILE | O_RDWR | O_CLOEXEC, old ? old->st_mode & 0777 : 0666);
    if (fd < 0)
        return nullptr;
    ReachedForTests(SaveStep::NewFileMade);
    struct stat made;
    bool ok = flock(fd, LOCK_EX) == 0;
    if (ok && old) {
        ok = fstat(fd, &made) == 0 &&
             ((made.st_uid == old->st_uid && made.st_gid == old->st_gid) ||
              fchown(fd, old->st_uid, old->st_gid) == 0) &&
             fchmod(fd, old->st_mode & 07777) == 0; // after fchown, which drops set-id bits
    }
    if (!ok) {
        close(fd);
        return nullptr;
    }
    return std::unique_ptr<AssociationWriter>(new AssociationWriter(fd, Way::NewFile, target));
}

// The target itself, opened for writing through the name path (the target, or where
// its symbolic link leads); its old bytes are kept to be put back. With O_CREAT the
// file is made here, and removed again if the save does not succeed.
std::unique_ptr<AssociationWriter> AssociationWriter::InPlace(const std::string& target,
                                                              const std::string& path, int create) {
    const int fd = open(path.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC | create, 0666);
    if (fd < 0)
        return nullptr;
    struct stat st;
    std::string oldBytes;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) ||
        !ReadFrom(fd, oldBytes, static_cast<std::size_t>(st.st_size))) {
        close(fd);
        return nullptr;
    }
    auto writer = std::unique_ptr<AssociationWriter>(
        new AssociationWriter(fd, Way::InPlace, target, std::move(oldBytes)));
    if (create != 0)
        writer->createdPath_ = path;
    return writer;
}

AssociationWriter::~AssociationWriter() {
    if (fd_ >= 0)
        Abandon();
}

// An unnamed new file vanishes with its descriptor; in place nothing is left to undo
// but a file this save made.
void AssociationWriter::Abandon() {
    struct stat made, named;
    if (!createdPath_.empty() && fstat(fd_, &made) == 0 &&
        lstat(createdPath_.c_str(), &named) == 0 && made.st_dev == named.st_dev &&
        made.st_ino == named.st_ino)
        unlink(createdPath_.c_str());
    close(fd_);
    fd_ = -1;
    failed_ = true;
}

bool AssociationWriter::WriteRecord(const RecordBuffer& buffer) {
    // A 22nd record would make a file the readers do not expect.
    if (failed_ || committed_ || fd_ < 0 || newBytes_.size() >= std::size_t(FileSize)) {
        failed_ = true;
        return false;
    }
    // A new file takes each record as it comes; in place they wait for Commit, so
    // that the old file is touched only by one write of all 441 bytes.
    std::size_t written = 0;
    if (way_ == Way::NewFile &&
        !WriteAll(fd_, buffer.data(), buffer.size(), off_t(newBytes_.size()), written)) {
        failed_ = true;
        return false;
    }
    newBytes_.append(buffer.data(), buffer.size());
    return true;
}

bool AssociationWriter::Commit() {
    if (committed_ || fd_ < 0)
        return false;
    if (failed_ || newBytes_.size() != std::size_t(FileSize) ||
        !(way_ == Way::NewFile ? NameNewFile() : Rewrite())) {
        Abandon();
        return false;
    }
    // The new terms are flushed already; a failed close is still reported.
    committed_ = close(fd_) == 0;
    fd_ = -1;
    failed_ = !committed_;
    return committed_;
}

// Gives the whole new file a hidden name, renames it over the target and flushes the
// folder so that the rename outlives a crash.
bool AssociationWriter::NameNewFile() {
    if (fsync(fd_) != 0)
        return false;
    const int folder = open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0)
        return false;
    RemoveLeftovers();
    const std::string self = "/proc/self/fd/" + std::to_string(fd_);
    std::string hidden;
    int linked = -1;
    for (int attempt = 0; attempt < 100 && linked != 0; ++attempt) {
        hidden = HiddenName();
        linked = linkat(AT_FDCWD, self.c_str(), AT_FDCWD, hidden.c_str(), AT_SYMLINK_FOLLOW);
        if (linked != 0 && errno != EEXIST)
            break;
    }
    bool ok = linked == 0;
    if (ok) {
        ReachedForTests(SaveStep::TermsWritten);
        if (rename(hidden.c_str(), target_.c_str()) != 0) {
            unlink(hidden.c_str());
            ok = false;
        }
    }
    ok = fsync(folder) == 0 && ok;
    return close(folder) == 0 && ok;
}

// Writes the new bytes over the old ones and only then cuts the file, so that it never
// holds less than the new terms; on any failure the old bytes and length go back.
bool AssociationWriter::Rewrite() {
    std::size_t written = 0;
    bool ok = WriteAll(fd_, newBytes_.data(), newBytes_.size(), 0, written);
    ReachedForTests(SaveStep::TermsWritten);
    ok = ok && fsync(fd_) == 0;
    const bool cut = ok && oldBytes_.size() > newBytes_.size();
    ok = ok && (!cut || (ftruncate(fd_, off_t(newBytes_.size())) == 0 && fsync(fd_) == 0));
    if (!ok) {
        // Only the bytes this save may have changed are written back, so a file size
        // limit that stopped the save does not stop the repair too.
        const std::size_t changed = cut ? oldBytes_.size() : std::min(written, oldBytes_.size());
        std::size_t restored = 0;
        // The save has failed already; the repair does what it can, whatever it returns.
        (void)!ftruncate(fd_, off_t(oldBytes_.size()));
        WriteAll(fd_, oldBytes_.data(), changed, 0, restored);
        fsync(fd_);
    }
    return ok;
}

} // namespace store
