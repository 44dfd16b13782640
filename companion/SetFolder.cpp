// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The association files of the working directory, read as they are on disk.
#include "companion/SetFolder.h"

#include "store/AssociationReader.h"
#include "store/RecordNames.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace companion {

namespace {

constexpr std::string_view Suffix = ".txt";

// The number part of a disk name, or nothing when the name is not an association's.
std::optional<std::string> NumberOfName(std::string_view name) {
    const std::string_view prefix = store::AssociationPrefix;
    if (name.size() < prefix.size() + Suffix.size() || !name.starts_with(prefix) ||
        !name.ends_with(Suffix))
        return std::nullopt;
    return std::string(name.substr(prefix.size(), name.size() - prefix.size() - Suffix.size()));
}

// Reads the file's length and at most the 441 bytes the game reads into the file;
// the reason when that fails, otherwise nothing.
std::string ReadBytes(SetFile& file) {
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

// Numbers of digits by value (a leading zero makes no value but a later place), then
// every other number by its text.
bool ComesBefore(const SetFile& a, const SetFile& b) {
    const std::string& x = a.shownNumber;
    const std::string& y = b.shownNumber;
    const bool xPlain = IsPlainNumber(x), yPlain = IsPlainNumber(y);
    if (xPlain != yPlain)
        return xPlain;
    if (xPlain) {
        const std::string_view xValue =
            std::string_view(x).substr(std::min(x.find_first_not_of('0'), x.size()));
        const std::string_view yValue =
            std::string_view(y).substr(std::min(y.find_first_not_of('0'), y.size()));
        if (xValue.size() != yValue.size())
            return xValue.size() < yValue.size();
        if (xValue != yValue)
            return xValue < yValue;
    }
    return x < y;
}

SetFile ReadNamed(std::string diskName, std::string shownNumber) {
    SetFile file;
    file.diskName = std::move(diskName);
    file.shownNumber = std::move(shownNumber);
    file.association.number = Utf8ToCp1250Shown(AsUtf8(file.shownNumber));
    file.unreadable = ReadBytes(file);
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
    return std::string(store::AssociationPrefix) + Utf8Bytes(Cp1250ToUtf8(number)) +
           std::string(Suffix);
}

bool IsPlainNumber(std::string_view number) {
    return !number.empty() && number.size() <= 15 &&
           number.find_first_not_of("0123456789") == std::string_view::npos;
}

SetFile ReadSetFile(const AnsiString& number) {
    return ReadNamed(DiskNameOf(number), Utf8Bytes(Cp1250ToUtf8(number)));
}

std::vector<SetFile> ReadSetFolder() {
    std::vector<SetFile> files;
    DIR* folder = opendir(".");
    if (!folder)
        return files;
    while (const dirent* entry = readdir(folder)) {
        if (const auto number = NumberOfName(entry->d_name))
            files.push_back(ReadNamed(entry->d_name, *number));
    }
    closedir(folder);
    std::sort(files.begin(), files.end(), ComesBefore);
    return files;
}

} // namespace companion
