// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The starter set that comes with the game: where it lies, and its copy into a folder.
#include "companion/StarterSet.h"

#include "companion/SetFolder.h"
#include "companion/SetImport.h"
#include "store/AssociationReader.h"
#include "store/AssociationWriter.h"
#include "store/RecordNames.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <dirent.h>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace companion {

namespace {

// The folder of the running program from the /proc/self/exe link, or empty when the link cannot be
// read.
std::string programFolder() {
    std::string path(PATH_MAX, '\0');
    const ssize_t length = readlink("/proc/self/exe", path.data(), path.size());
    // A length that fills the whole buffer may be cut off, since readlink adds no terminating
    // zero, so it is refused.
    if (length <= 0 || std::size_t(length) >= path.size())
        return {};
    path.resize(std::size_t(length));
    return path.substr(0, path.rfind('/'));
}

// The number of a name "pojmovi<digits>.txt", or empty.
std::string numberOf(const std::string& name) {
    const std::string prefix(store::AssociationPrefix), suffix = ".txt";
    // The name must be longer than prefix and suffix together, so the number has at least one
    // character: "pojmovi007.txt" gives "007".
    if (name.size() <= prefix.size() + suffix.size() || name.rfind(prefix, 0) != 0 ||
        name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
        return {};
    const std::string number =
        name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
    // Only one to fifteen digits count; any other name in the folder is skipped.
    return IsPlainNumber(number) ? number : std::string();
}

// Orders by value: leading zeros dropped, shorter digit strings first ("9" before "10"), then by
// digits; equal values fall back to the whole text, so "07" comes before "7".
bool byValue(const std::string& a, const std::string& b) {
    const auto digits = [](const std::string& n) {
        return n.substr(std::min(n.find_first_not_of('0'), n.size()));
    };
    const std::string x = digits(a), y = digits(b);
    return x.size() != y.size() ? x.size() < y.size() : x != y ? x < y : a < b;
}

// Writes the file's 21 records as they are, read as the game reads them (a file cut
// short reads with spaces for its missing bytes); why it could not, or empty.
std::string copyOne(const std::string& from, const std::string& number) {
    std::ifstream source(from + '/' + DiskNameOf(number), std::ios::binary);
    if (!source)
        return "pocetni skup se ne moze procitati";
    // Reads at most FileSize bytes, and gcount trims the string to what the file held; the reader
    // supplies the missing bytes as the game does.
    std::string bytes(store::FileSize, '\0');
    source.read(bytes.data(), store::FileSize);
    bytes.resize(std::size_t(source.gcount()));
    const auto reader = store::AssociationReader::FromBytes(std::move(bytes));
    const store::CreateResult file = store::AssociationWriter::Create(
        store::AssociationFileName(std::string(store::AssociationPrefix), number));
    if (!file)
        return WhyNotWritable(file.problem);
    store::RecordBuffer buffer{};
    bool written = true;
    // Each record goes across unchanged; after the first failed write the && skips the remaining
    // writes and the Commit.
    for (int k = 0; k < store::RecordCount; ++k) {
        reader->ReadRecord(buffer);
        written = written && file->WriteRecord(buffer);
    }
    return written && file->Commit() ? std::string() : "zapis nije uspeo";
}

} // namespace

std::string StarterFolder() {
    // A folder named for it is the only one looked at, so that a wrong name shows.
    if (const char* chosen = std::getenv("ZAZEZOVOVAD_POCETNI"); chosen && *chosen)
        return StarterNumbers(chosen).empty() ? std::string() : std::string(chosen);
    std::vector<std::string> candidates;
    if (const std::string beside = programFolder(); !beside.empty())
        candidates.push_back(beside + "/pocetni");
    candidates.push_back(ZAZ_STARTER_PATH);
    // The first candidate holding any starter file wins.
    for (const std::string& folder : candidates)
        if (!StarterNumbers(folder).empty())
            return folder;
    return {};
}

std::vector<std::string> StarterNumbers(const std::string& folder) {
    std::vector<std::string> numbers;
    // A folder that cannot be opened gives no numbers, like an empty one; the sort fixes readdir's
    // unspecified order.
    if (DIR* entries = opendir(folder.c_str())) {
        while (const dirent* entry = readdir(entries))
            if (std::string number = numberOf(entry->d_name); !number.empty())
                numbers.push_back(std::move(number));
        closedir(entries);
    }
    std::sort(numbers.begin(), numbers.end(), byValue);
    return numbers;
}

StarterCopy CopyStarterSet(const std::string& from) {
    StarterCopy copy;
    const std::vector<std::string> numbers = StarterNumbers(from);
    if (numbers.empty()) {
        // With an empty folder name, as StarterFolder gives when nothing was found, the message
        // omits " u ".
        copy.problem = "pocetni skup nije nadjen" + (from.empty() ? std::string() : " u " + from);
        return copy;
    }
    for (const std::string& number : numbers) {
        struct stat st {};
        // lstat makes any entry of that name, a dangling link included, count as taken, so it is
        // left and never written over.
        if (lstat(DiskNameOf(number).c_str(), &st) == 0) {
            copy.left.push_back(number);
            continue;
        }
        if (const std::string why = copyOne(from, number); !why.empty())
            copy.failed.push_back(DiskNameOf(number) + ": " + why);
        else
            copy.copied.push_back(number);
    }
    return copy;
}

} // namespace companion
