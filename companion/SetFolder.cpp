// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The association files of the working directory, read as they are on disk.
#include "companion/SetFolder.h"

#include "companion/FolderListing.h"
#include "store/AssociationReader.h"
#include "store/RecordNames.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace companion {

namespace {

// Reads the file's length and at most the 441 bytes the game reads into the file;
// the reason when that fails, otherwise nothing.
std::string readBytes(SetFile& file) {
    // Non-blocking, so that a fifo of that name cannot hang the read.
    const int fd = open(file.diskName.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return std::string("ne moze se otvoriti: ") + std::strerror(errno);
    struct stat st {};
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        close(fd);
        return "nije obicna datoteka";
    }
    file.size = st.st_size;
    std::string& bytes = file.bytes;
    bytes.assign(store::FileSize, '\0');
    std::size_t got = 0;
    int error = 0;
    while (got < bytes.size() && error == 0) {
        const ssize_t n = read(fd, bytes.data() + got, bytes.size() - got);
        if (n > 0)
            got += static_cast<std::size_t>(n);
        else if (n == 0)
            break;
        else if (errno != EINTR)
            error = errno;
    }
    close(fd);
    bytes.resize(got);
    return error == 0 ? std::string() : std::string("greska citanja: ") + std::strerror(error);
}

SetFile readNamed(std::string diskName, std::string shownNumber) {
    SetFile file;
    file.diskName = std::move(diskName);
    file.shownNumber = std::move(shownNumber);
    file.association.number = Utf8ToCp1250Shown(AsUtf8(file.shownNumber));
    file.unreadable = readBytes(file);
    if (!file.unreadable.empty())
        return file;
    auto reader = store::AssociationReader::FromBytes(file.bytes);
    store::RecordBuffer buffer{};
    for (AnsiString& term : file.association.terms) {
        reader->ReadRecord(buffer);
        term = store::TermOf(buffer);
    }
    return file;
}

} // namespace

std::string DiskNameOf(const AnsiString& number) {
    return Utf8Bytes(
        Cp1250ToUtf8(store::AssociationFileName(AnsiString(store::AssociationPrefix), number)));
}

bool IsPlainNumber(std::string_view number) {
    return !number.empty() && number.size() <= 15 &&
           number.find_first_not_of("0123456789") == std::string_view::npos;
}

SetFile ReadSetFile(const AnsiString& number) {
    return readNamed(DiskNameOf(number), Utf8Bytes(Cp1250ToUtf8(number)));
}

std::vector<SetFile> ReadSetFolder(std::string* why) {
    std::vector<std::string> names = ListedNames(why);
    std::sort(names.begin(), names.end(),
              [](const std::string& a, const std::string& b) { return ListedBefore(a, b); });
    std::vector<SetFile> files;
    for (std::string& name : names) {
        // Gone since the folder was read: no longer listed.
        if (IsListed(name))
            files.push_back(readNamed(name, *NumberOfName(name)));
    }
    return files;
}

} // namespace companion
