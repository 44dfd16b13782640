// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Where the user's own files live (the XDG folders) and how they are opened safely.
#pragma once

#include <string>

namespace store {

// The user's data folder: $XDG_DATA_HOME when it is an absolute path, else
// $HOME/.local/share. The XDG rule ignores a relative path, which would otherwise put
// the user's files into whatever folder the program was started in.
std::string UserDataHome();
// The user's configuration folder: $XDG_CONFIG_HOME when absolute, else $HOME/.config.
std::string UserConfigHome();

// Unsets each XDG base folder variable that holds a relative path, so that Qt's own
// readers of them (the desktop's trash) follow the same rule. Called at the start,
// before any thread runs.
void IgnoreRelativeXdgFolders();

// Opens the file at path as a regular file only, without ever waiting: a FIFO there would
// block the program, a device (a link to /dev/full) would never end or take nothing.
// flags are open()'s; O_NONBLOCK and O_CLOEXEC are added. Returns the descriptor, or -1
// with errno set (EINVAL for a file that is not a regular one).
int OpenRegular(const std::string& path, int flags, int mode = 0644);

// Whether what is at path may be read and written as a small settings file: nothing at
// all, or a regular file. Links are followed.
bool RegularOrAbsent(const std::string& path);

} // namespace store
