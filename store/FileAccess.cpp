// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the reader and the writer both ask of an association file's name and of the file.
#include "store/FileAccess.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace store {

namespace {

// Kernels before 5.8 cannot ask about an open file; its permission bits answer then,
// as they would for a file without an ACL.
bool bitsAllowWriting(const struct stat& st) {
    if (st.st_uid == geteuid())
        return (st.st_mode & S_IWUSR) != 0;
    if (st.st_gid == getegid())
        return (st.st_mode & S_IWGRP) != 0;
    return (st.st_mode & S_IWOTH) != 0;
}

} // namespace

bool IsPlainName(const AnsiString& fileName) {
    return !fileName.empty() &&
           fileName.find_first_of(std::string_view("/\\\0", 3)) == AnsiString::npos;
}

std::string DiskName(const AnsiString& fileName) {
    return Utf8Bytes(Cp1250ToUtf8(fileName));
}

bool MayWrite(const struct stat& st, int fd, const char* name) {
    if (!S_ISREG(st.st_mode))
        return false;
    if (geteuid() == 0 && (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
        return false;
    const int flags = AT_EACCESS | (*name == '\0' ? AT_EMPTY_PATH : 0);
    if (faccessat(fd, name, W_OK, flags) == 0)
        return true;
    return *name == '\0' && (errno == EINVAL || errno == ENOSYS) &&
           (geteuid() == 0 || bitsAllowWriting(st));
}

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

} // namespace store
