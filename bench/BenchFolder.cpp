// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A fixed working folder for a measured program: a number of association files, nothing else.
#include "BenchFolder.h"

#include "store/AssociationRecord.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace {

// mkdtemp replaces the trailing XXXXXX in place and creates the folder, so the returned string
// names the real folder; it throws when no folder can be made.
std::string makeTemporaryFolder(const char* pattern) {
    std::string path = (std::filesystem::temp_directory_path() / pattern).string();
    if (!mkdtemp(path.data()))
        throw std::runtime_error("cannot make a folder like " + path);
    return path;
}

// For number 3, record 1 is "Pojam 3.1"; with edition 2 it is "Pojam 3/2.1", so every edition's
// terms differ.
void writeAssociation(const std::string& path, int number, int edition = 0) {
    std::ofstream file(path, std::ios::binary);
    store::RecordBuffer buffer{};
    const std::string stem = "Pojam " + std::to_string(number) +
                             (edition ? "/" + std::to_string(edition) : std::string()) + ".";
    for (int record = 1; record <= store::RecordCount; ++record) {
        store::PutTerm(buffer, stem + std::to_string(record));
        file.write(buffer.data(), buffer.size());
    }
    // A file that failed to open also fails here, because its failbit stays set.
    if (!file.flush())
        throw std::runtime_error("cannot write " + path);
}

} // namespace

BenchFolder::BenchFolder(int associations)
    : path_(makeTemporaryFolder("zaz-bench.XXXXXX")),
      runtime_(makeTemporaryFolder("zaz-bench-runtime.XXXXXX")) {
    for (int number = 1; number <= associations; ++number)
        writeAssociation(
            path_ + "/" + store::AssociationFileName("pojmovi", std::to_string(number)), number);
    // Qt wants a private runtime folder; without one it complains on every start.
    setenv("XDG_RUNTIME_DIR", runtime_.c_str(), 1);
}

// The rename stays within one folder, so a reader sees either the whole old file or the whole new
// one and never a half-written one.
void BenchFolder::Resave(int number, int edition) const {
    const std::string name = store::AssociationFileName("pojmovi", std::to_string(number));
    const std::string hidden = path_ + "/." + name + ".new";
    writeAssociation(hidden, number, edition);
    if (std::rename(hidden.c_str(), (path_ + "/" + name).c_str()) != 0)
        throw std::runtime_error("cannot rename " + hidden);
}

BenchFolder::~BenchFolder() {
    // The error_code overloads keep the destructor from throwing, and any failure to remove is
    // dropped.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
    std::filesystem::remove_all(runtime_, ignored);
}
