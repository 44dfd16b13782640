// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A fixed working folder for a measured program: a number of association files, nothing else.
#pragma once

#include <string>

// A fresh folder under the temporary folder holding pojmovi1.txt to pojmovi<count>.txt,
// each a whole association, and a private runtime folder that the measured programs are
// given as XDG_RUNTIME_DIR. Both go, with their files, when the folder goes.
class BenchFolder {
public:
    explicit BenchFolder(int associations);
    ~BenchFolder();
    BenchFolder(const BenchFolder&) = delete;
    BenchFolder& operator=(const BenchFolder&) = delete;

    const std::string& Path() const { return path_; }
    // Saves association `number` anew as the editor does: the whole file under a hidden
    // name first, then renamed over the old one. Each edition's terms differ.
    void Resave(int number, int edition) const;

private:
    std::string path_;
    std::string runtime_;
};
