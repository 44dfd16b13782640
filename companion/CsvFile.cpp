// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a CSV file to import: a regular file no larger than a set can be.
#include "companion/CsvFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace companion {

namespace {

std::string tooLarge() {
    return "datoteka je veca od " + std::to_string(LargestCsvFile / (1024 * 1024)) +
           " MiB, a nijedan skup asocijacija nije toliki";
}

} // namespace

CsvFileBytes ReadCsvFile(const std::string& name) {
    CsvFileBytes read;
    // Non-blocking, so that opening a fifo cannot wait for a writer.
    const int fd = open(name.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        read.error = std::strerror(errno);
        return read;
    }
    struct stat st {};
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        read.error = S_ISDIR(st.st_mode) ? "to je fascikla, a ne datoteka" : "nije obicna datoteka";
    } else if (st.st_size > LargestCsvFile) {
        read.error = tooLarge();
    } else {
        read.bytes.resize(std::size_t(st.st_size) + 1);
        std::size_t got = 0;
        while (read.error.empty()) {
            if (got == read.bytes.size())
                read.bytes.resize(std::min(read.bytes.size() * 2, std::size_t(LargestCsvFile) + 1));
            const ssize_t n = ::read(fd, read.bytes.data() + got, read.bytes.size() - got);
            if (n > 0)
                got += std::size_t(n);
            else if (n == 0)
                break;
            else if (errno != EINTR)
                read.error = std::string("greska citanja: ") + std::strerror(errno);
            if (got > std::size_t(LargestCsvFile))
                read.error = tooLarge();
        }
        read.bytes.resize(got);
    }
    close(fd);
    if (!read.error.empty())
        read.bytes.clear();
    return read;
}

} // namespace companion
