// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Reads an association file for a game or the editor, or says why it cannot.
#include "store/AssociationReader.h"

#include "store/FileAccess.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace store {

namespace {

OpenProblem whyNotOpened(int error) {
    switch (error) {
    case ENOENT:
    case ENOTDIR:
    case ENAMETOOLONG: // no file can have such a name
        return OpenProblem::Missing;
    case EACCES:
    case EPERM:
        return OpenProblem::NotReadable;
    case ENXIO: // a socket
    case ELOOP: // symbolic links that lead round in a circle
        return OpenProblem::NotRegularFile;
    default:
        return OpenProblem::ReadFailed;
    }
}

OpenResult problem(OpenProblem why, std::int64_t size = -1) {
    OpenResult result;
    result.problem = why;
    result.size = size;
    return result;
}

// Asks only the open file, never its name again.
OpenResult readOpenFile(int fd) {
    struct stat st;
    if (fstat(fd, &st) != 0)
        return problem(OpenProblem::ReadFailed);
    if (!S_ISREG(st.st_mode))
        return problem(OpenProblem::NotRegularFile);
    const std::int64_t size = st.st_size;
    if (!MayWrite(st, fd, ""))
        return problem(OpenProblem::ReadOnly, size);
    std::string bytes;
    if (!ReadFrom(fd, bytes, FileSize))
        return problem(OpenProblem::ReadFailed, size);
    OpenResult result;
    result.reader = AssociationReader::FromBytes(std::move(bytes));
    result.size = size;
    return result;
}

} // namespace

OpenResult AssociationReader::Open(const AnsiString& fileName) {
    if (!IsPlainName(fileName))
        return problem(OpenProblem::RefusedName);
    // Non-blocking, so that a fifo of that name cannot hang the open; it is
    // refused afterwards as not a regular file.
    const int fd = open(DiskName(fileName).c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return problem(whyNotOpened(errno));
    OpenResult result = readOpenFile(fd);
    close(fd);
    return result;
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

} // namespace store
