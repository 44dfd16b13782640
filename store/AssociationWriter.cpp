// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Writes an association file so that nothing is lost and the file stays itself.
#include "store/AssociationWriter.h"

#include "store/FileAccess.h"
#include "store/Leftovers.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace store {

namespace {

// In place the old bytes are held to be put back on failure; an association is 441
// bytes, so a file far larger than this is some other file, and is not rewritten.
constexpr off_t largestOldFile = 64 * 1024;

// The file flags (chattr) a new file takes over from the old one. Immutable and
// append-only are not among them: a file that has them cannot be replaced anyway.
constexpr int keptFlags =
    FS_NODUMP_FL | FS_NOATIME_FL | FS_SYNC_FL | FS_NOCOW_FL | FS_COMPR_FL | FS_NOCOMP_FL;

bool writeAll(int fd, const char* data, std::size_t size, off_t offset, std::size_t& written) {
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

bool setLength(int fd, off_t length) {
    while (ftruncate(fd, length) != 0)
        if (errno != EINTR)
            return false;
    return true;
}

bool sameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Removes a name this process gave a file of its own, while it still leads to that file.
void removeOwnName(int fd, const std::string& name) {
    struct stat made, named;
    if (fstat(fd, &made) == 0 && lstat(name.c_str(), &named) == 0 && sameFile(made, named))
        unlink(name.c_str());
}

std::string procPath(int fd) {
    return "/proc/self/fd/" + std::to_string(fd);
}

// An unnamed file gets its name through /proc; where /proc is not mounted it cannot.
bool nameableLater(int fd) {
    struct stat open, throughProc;
    return fstat(fd, &open) == 0 && stat(procPath(fd).c_str(), &throughProc) == 0 &&
           sameFile(open, throughProc);
}

// A new file under a fresh hidden name, locked at once. Another save may remove a
// hidden file in the moment before it is locked; then another name is taken.
int makeHiddenFile(mode_t mode, std::string& hidden) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        hidden = HiddenName();
        const int fd =
            open(hidden.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (fd < 0 && errno == EEXIST)
            continue;
        if (fd < 0)
            return -1;
        struct stat made, named;
        if (flock(fd, LOCK_EX) == 0 && fstat(fd, &made) == 0 &&
            lstat(hidden.c_str(), &named) == 0 && sameFile(made, named))
            return fd;
        removeOwnName(fd, hidden);
        close(fd);
    }
    return -1;
}

// Gives the new file a hidden name through /proc, the moment before it takes the target's.
bool linkUnnamedFile(int fd, std::string& hidden) {
    const std::string self = procPath(fd);
    for (int attempt = 0; attempt < 100; ++attempt) {
        hidden = HiddenName();
        if (linkat(AT_FDCWD, self.c_str(), AT_FDCWD, hidden.c_str(), AT_SYMLINK_FOLLOW) == 0)
            return true;
        if (errno != EEXIST)
            break;
    }
    hidden.clear();
    return false;
}

// A new number appears only whole, and never over a file that appeared meanwhile.
bool renameWithoutReplacing(const std::string& from, const std::string& to) {
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS) // a file system that cannot rename so
        return false;
    if (link(from.c_str(), to.c_str()) != 0)
        return false;
    unlink(from.c_str()); // if it stays, it is an unlocked leftover, removed by the next save
    return true;
}

// A folder's default ACL gives every new file an ACL of its own; the old file had
// none (else the save goes in place), so neither may the new one.
bool dropInheritedAcl(int fd) {
    return fremovexattr(fd, "system.posix_acl_access") == 0 || errno == ENODATA ||
           errno == EOPNOTSUPP;
}

// The old file's kept flags onto the new one; false where they cannot be set there.
bool copyFlags(const std::string& target, int fd) {
    const int old = open(target.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    int oldFlags = 0, newFlags = 0;
    const bool known = old >= 0 && ioctl(old, FS_IOC_GETFLAGS, &oldFlags) == 0;
    if (old >= 0)
        close(old);
    if (!known || (oldFlags & keptFlags) == 0)
        return true;
    if (ioctl(fd, FS_IOC_GETFLAGS, &newFlags) != 0)
        return false;
    const int wanted = (newFlags & ~keptFlags) | (oldFlags & keptFlags);
    return wanted == newFlags || ioctl(fd, FS_IOC_SETFLAGS, &wanted) == 0;
}

// Owner and group first, since fchown drops set-id bits; then the ACL goes, then the
// mode and flags come: all before the first byte is written.
bool takeOldIdentity(int fd, const std::string& target, const struct stat& old) {
    struct stat made;
    return fstat(fd, &made) == 0 &&
           ((made.st_uid == old.st_uid && made.st_gid == old.st_gid) ||
            fchown(fd, old.st_uid, old.st_gid) == 0) &&
           dropInheritedAcl(fd) && fchmod(fd, old.st_mode & 07777) == 0 && copyFlags(target, fd);
}

// The one choice a save makes. A new file in the target's place keeps the target's
// identity only when nothing but this name leads to the target and it carries nothing
// that a new file would lack: a regular file, not a symbolic link, with one link and
// no extended attributes (ACLs, security labels). The owner, group, mode and flags are
// given to the new file; where that is refused, or the folder takes no new files, the
// save goes in place after all.
bool newFileKeepsIdentity(const std::string& target, const struct stat& entry) {
    return S_ISREG(entry.st_mode) && entry.st_nlink == 1 &&
           llistxattr(target.c_str(), nullptr, 0) <= 0;
}

CreateResult failedWith(CreateProblem problem) {
    return {nullptr, problem};
}

// The writer made, or the reason when none was.
CreateResult madeOr(std::unique_ptr<AssociationWriter> writer, CreateProblem problem) {
    return writer ? CreateResult{std::move(writer)} : failedWith(problem);
}

void reachedForTests(SaveStep step) {
    if (saveStepHookForTests)
        saveStepHookForTests(step);
}

} // namespace

AssociationWriter::AssociationWriter(int fd, Way way, std::string target)
    : fd_(fd), way_(way), target_(std::move(target)) {}

CreateResult AssociationWriter::Create(const AnsiString& fileName) {
    if (!IsPlainName(fileName))
        return failedWith(CreateProblem::RefusedName);
    const SaveSignals during; // a file made here must not be left by a signal
    const std::string target = DiskName(fileName);
    struct stat entry, file;
    if (lstat(target.c_str(), &entry) != 0) {
        if (errno != ENOENT)
            return failedWith(CreateProblem::OpenFailed);
        return madeOr(NewFile(target, nullptr), CreateProblem::FolderRefused);
    }
    if (stat(target.c_str(), &file) != 0) {
        // A symbolic link to a file not there yet: the file is made where it leads.
        if (errno != ENOENT)
            return failedWith(CreateProblem::OpenFailed);
        std::string destination(PATH_MAX, '\0');
        const ssize_t length = readlink(target.c_str(), destination.data(), destination.size());
        if (length <= 0 || std::size_t(length) >= destination.size())
            return failedWith(CreateProblem::OpenFailed);
        destination.resize(std::size_t(length));
        return madeOr(InPlace(target, destination, O_CREAT | O_EXCL), CreateProblem::FolderRefused);
    }
    if (!S_ISREG(file.st_mode))
        return failedWith(CreateProblem::NotRegularFile);
    if (!MayWrite(file, AT_FDCWD, target.c_str()))
        return failedWith(CreateProblem::ReadOnly);
    // A new file where that keeps the file what it was, otherwise the file itself.
    if (newFileKeepsIdentity(target, entry))
        if (auto writer = NewFile(target, &file))
            return {std::move(writer)};
    return madeOr(InPlace(target, target, 0), CreateProblem::OpenFailed);
}

// A new file in the folder, locked for as long as this save lives: unnamed until it is
// whole where the file system and /proc allow, else under a hidden name from the start.
// In place of an old file it is made with no permissions at all and then given the old
// file's exact owner, group, mode and flags; a file with no old one gets the mode (and
// ACL) any new file gets.
std::unique_ptr<AssociationWriter> AssociationWriter::NewFile(const std::string& target,
                                                              const struct stat* old) {
    const mode_t mode = old ? 0 : 0666;
    std::string hidden;
    int fd = unnamedFilesRefusedForTests || OneSweep::Active()
                 ? -1
                 : open(".", O_TMPFILE | O_RDWR | O_CLOEXEC, mode);
    if (fd >= 0 && (flock(fd, LOCK_EX) != 0 || !nameableLater(fd))) {
        close(fd);
        fd = -1;
    }
    if (fd < 0)
        fd = makeHiddenFile(mode, hidden);
    if (fd < 0)
        return nullptr;
    auto writer =
        std::unique_ptr<AssociationWriter>(new AssociationWriter(fd, Way::NewFile, target));
    writer->ownName_ = hidden;
    writer->replaces_ = old != nullptr;
    reachedForTests(SaveStep::NewFileMade);
    if (old && !takeOldIdentity(fd, target, *old))
        return nullptr; // the writer removes the hidden file it made
    return writer;
}

// The target itself, opened for writing through the name path (the target, or where
// its symbolic link leads); its old bytes are kept to be put back. With O_CREAT the
// file is made here, and removed again if the save does not succeed.
std::unique_ptr<AssociationWriter> AssociationWriter::InPlace(const std::string& target,
                                                              const std::string& path, int create) {
    const int fd = open(path.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC | create, 0666);
    if (fd < 0)
        return nullptr;
    auto writer =
        std::unique_ptr<AssociationWriter>(new AssociationWriter(fd, Way::InPlace, target));
    if (create != 0)
        writer->ownName_ = path;
    struct stat st;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))
        return nullptr;
    if (st.st_size > largestOldFile)
        writer->failed_ = true;
    else if (!ReadFrom(fd, writer->oldBytes_, static_cast<std::size_t>(st.st_size)))
        return nullptr;
    return writer;
}

AssociationWriter::~AssociationWriter() {
    if (fd_ >= 0)
        Abandon();
}

// An unnamed new file vanishes with its descriptor; otherwise nothing is left to undo
// but a name this save gave a file it made.
void AssociationWriter::Abandon() {
    if (!ownName_.empty())
        removeOwnName(fd_, ownName_);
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
    // The records wait until the last one has come: a new file then takes all 441
    // bytes in one write; in place they wait for Commit, so that the old file is
    // touched only by one write of them all.
    newBytes_.append(buffer.data(), buffer.size());
    std::size_t written = 0;
    if (way_ == Way::NewFile && newBytes_.size() == std::size_t(FileSize) &&
        !writeAll(fd_, newBytes_.data(), newBytes_.size(), 0, written)) {
        failed_ = true;
        return false;
    }
    return true;
}

bool AssociationWriter::Commit() {
    if (committed_ || fd_ < 0)
        return false;
    RemoveLeftovers();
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

// Gives the whole new file a hidden name (unless it has one), renames it over the target
// or, for a new number, to the target's name, and flushes the folder so that the rename
// outlives a crash.
bool AssociationWriter::NameNewFile() {
    if (fsync(fd_) != 0)
        return false;
    const int folder = open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0)
        return false;
    bool ok = !ownName_.empty() || linkUnnamedFile(fd_, ownName_);
    if (ok) {
        reachedForTests(SaveStep::TermsWritten);
        ok = replaces_ ? rename(ownName_.c_str(), target_.c_str()) == 0
                       : renameWithoutReplacing(ownName_, target_);
        if (ok)
            ownName_.clear(); // the name is the target's now
    }
    ok = fsync(folder) == 0 && ok;
    return close(folder) == 0 && ok;
}

// Writes the new bytes over the old ones and only then cuts the file, so that it never
// holds less than the new terms; on any failure the old bytes and length go back.
bool AssociationWriter::Rewrite() {
    std::size_t written = 0;
    bool ok = writeAll(fd_, newBytes_.data(), newBytes_.size(), 0, written);
    reachedForTests(SaveStep::TermsWritten);
    ok = ok && fsync(fd_) == 0;
    const bool cut = ok && oldBytes_.size() > newBytes_.size();
    ok = ok && (!cut || (setLength(fd_, off_t(newBytes_.size())) && fsync(fd_) == 0));
    if (!ok)
        PutBack(cut ? oldBytes_.size() : std::min(written, oldBytes_.size()));
    return ok;
}

// Puts back the old length and the first `changed` old bytes, those this save may have
// changed, so that a file size limit that stopped the save does not stop the repair
// too. Each step is tried whatever the one before it did; true when all succeeded.
bool AssociationWriter::PutBack(std::size_t changed) {
    // The length first: a short old file the save made longer must lose the new bytes
    // past its old end.
    const bool length = setLength(fd_, off_t(oldBytes_.size()));
    std::size_t restored = 0;
    const bool bytes = writeAll(fd_, oldBytes_.data(), changed, 0, restored);
    return fsync(fd_) == 0 && length && bytes;
}

} // namespace store
