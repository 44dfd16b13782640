// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Saves a file that is not an association (an export, a PDF): the new one whole or the old one
// kept.
#include "store/WholeFileSave.h"

#include "store/RecordNames.h"
#include "store/SaveSignals.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace store {

namespace {

std::string folderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string nameOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool isAssociationName(const std::string& name) {
    return name.starts_with(AssociationPrefix) && name.ends_with(".txt");
}

std::string because(int error) {
    if (error == ENOSPC || error == EDQUOT || error == EFBIG)
        return "disk je pun";
    if (error == EACCES || error == EPERM || error == EROFS)
        return "nema dozvole za pisanje";
    return std::strerror(error);
}

// Writes everything or sets errno; the tests' room makes it fail as a full disk does.
bool writeWhole(int fd, std::string_view bytes) {
    std::size_t written = 0;
    while (written < bytes.size()) {
        std::size_t chunk = bytes.size() - written;
        if (wholeFileRoomForTests != SIZE_MAX) {
            if (written >= wholeFileRoomForTests) {
                errno = ENOSPC;
                return false;
            }
            chunk = std::min(chunk, wholeFileRoomForTests - written);
        }
        const ssize_t n = write(fd, bytes.data() + written, chunk);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n == 0)
                errno = ENOSPC;
            return false;
        }
        written += std::size_t(n);
    }
    return true;
}

std::string hiddenBeside(const std::string& folder, const std::string& name) {
    static std::mt19937 random{std::random_device{}()};
    constexpr std::string_view letters = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::uniform_int_distribution<std::size_t> pick(0, letters.size() - 1);
    std::string hidden = folder + "/." + name.substr(0, 200) + ".";
    for (int i = 0; i < 8; ++i)
        hidden += letters[pick(random)];
    return hidden;
}

// A new file in the folder: unnamed where the file system allows (nothing is left
// if the program is killed), else under a hidden name, which `hidden` then holds.
int newFileIn(const std::string& folder, const std::string& name, mode_t mode,
              std::string& hidden) {
    hidden.clear();
    const int unnamed = open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
    if (unnamed >= 0)
        return unnamed;
    for (int attempt = 0; attempt < 100; ++attempt) {
        hidden = hiddenBeside(folder, name);
        const int fd =
            open(hidden.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

// Gives an unnamed file a hidden name, the moment before it takes the target's.
bool nameUnnamed(int fd, const std::string& folder, const std::string& name, std::string& hidden) {
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    for (int attempt = 0; attempt < 100; ++attempt) {
        hidden = hiddenBeside(folder, name);
        if (linkat(AT_FDCWD, self.c_str(), AT_FDCWD, hidden.c_str(), AT_SYMLINK_FOLLOW) == 0)
            return true;
        if (errno != EEXIST)
            break;
    }
    hidden.clear();
    return false;
}

bool syncFolder(const std::string& folder) {
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool synced = fsync(fd) == 0;
    return close(fd) == 0 && synced;
}

} // namespace

std::string SaveWholeFile(const std::string& path, std::string_view bytes) {
    if (path.empty() || path.back() == '/')
        return "nije ime datoteke";
    const SaveSignals during; // a hidden file made here must not be left by a signal
    std::string target = path;
    struct stat old {};
    bool exists = stat(target.c_str(), &old) == 0;
    if (!exists && errno != ENOENT)
        return because(errno);
    struct stat entry {};
    if (lstat(target.c_str(), &entry) == 0 && S_ISLNK(entry.st_mode)) {
        // The link stays; the file it leads to is saved anew.
        char* real = realpath(path.c_str(), nullptr);
        if (!real)
            return "veza ne vodi do datoteke";
        target = real;
        std::free(real);
    }
    if (isAssociationName(nameOf(path)) || isAssociationName(nameOf(target)))
        return "to je ime datoteke asocijacije";
    if (exists && !S_ISREG(old.st_mode))
        return "nije obicna datoteka";
    const std::string folder = folderOf(target);
    const std::string name = nameOf(target);
    const mode_t mode = exists ? (old.st_mode & 07777) : 0666;
    std::string hidden;
    const int fd = newFileIn(folder, name, exists ? 0600 : mode, hidden);
    if (fd < 0)
        return because(errno);
    // The first failure's reason is the one told.
    int error = 0;
    const auto step = [&error](bool done) {
        if (!done && error == 0)
            error = errno != 0 ? errno : EIO;
        return done;
    };
    // An old file's mode exactly; a new one gets what the umask leaves of 0666.
    bool ok = step(!exists || fchmod(fd, mode) == 0) && step(writeWhole(fd, bytes)) &&
              step(fsync(fd) == 0) &&
              step(!hidden.empty() || nameUnnamed(fd, folder, name, hidden)) &&
              step(rename(hidden.c_str(), target.c_str()) == 0);
    if (ok)
        hidden.clear(); // the name is the target's now
    else if (!hidden.empty())
        unlink(hidden.c_str());
    ok = ok && step(syncFolder(folder));
    ok = step(close(fd) == 0) && ok;
    return ok ? std::string() : because(error);
}

} // namespace store
