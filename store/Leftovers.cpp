// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The hidden names a save gives its new file, and the removal of those a killed save left.
#include "store/Leftovers.h"

#include <dirent.h>
#include <fcntl.h>
#include <random>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace store {

namespace {

constexpr std::string_view hiddenPrefix = ".zazezovovad-";
constexpr std::size_t hiddenRandomLength = 10;
constexpr std::string_view hiddenLetters = "abcdefghijklmnopqrstuvwxyz0123456789";

int sweepGuards = 0; // OneSweep guards alive
bool swept = false;  // the folder was swept since the outermost guard began

} // namespace

std::string HiddenName() {
    // Seeded once per process; each call continues the same sequence.
    static std::mt19937 random{std::random_device{}()};
    std::uniform_int_distribution<std::size_t> pick(0, hiddenLetters.size() - 1);
    std::string name(hiddenPrefix);
    for (std::size_t i = 0; i < hiddenRandomLength; ++i)
        name += hiddenLetters[pick(random)];
    return name;
}

bool IsHiddenName(std::string_view name) {
    // Length 23 (the 13-byte prefix and ten characters), then the prefix, then only letters or
    // digits after it; a capital or a dot there refuses the name.
    return name.size() == hiddenPrefix.size() + hiddenRandomLength &&
           name.substr(0, hiddenPrefix.size()) == hiddenPrefix &&
           name.find_first_not_of(hiddenLetters, hiddenPrefix.size()) == std::string_view::npos;
}

OneSweep::OneSweep() {
    // Only the outermost guard clears swept, so nested guards share its one sweep.
    if (sweepGuards++ == 0)
        swept = false;
}

OneSweep::~OneSweep() {
    --sweepGuards;
}

bool OneSweep::Active() {
    return sweepGuards > 0;
}

void RemoveLeftovers() {
    if (sweepGuards > 0 && swept)
        return;
    // With no guard alive, swept stays false, so every call reads the folder.
    swept = sweepGuards > 0;
    DIR* folder = opendir(".");
    if (!folder)
        return;
    while (const dirent* entry = readdir(folder)) {
        if (!IsHiddenName(entry->d_name))
            continue;
        // O_NOFOLLOW leaves a link of that name unopened; O_NONBLOCK keeps a FIFO from blocking
        // the open.
        const int fd = open(entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat locked, named;
        // The lock fails at once while a running save holds it; the device and inode comparison
        // makes sure the name still leads to the locked file before it is unlinked.
        if (flock(fd, LOCK_EX | LOCK_NB) == 0 && fstat(fd, &locked) == 0 &&
            lstat(entry->d_name, &named) == 0 && locked.st_dev == named.st_dev &&
            locked.st_ino == named.st_ino)
            unlink(entry->d_name);
        close(fd);
    }
    closedir(folder);
}

} // namespace store
