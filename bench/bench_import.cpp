// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The processor time of zazezovovad-set import against a plain Python import of the same set.
// Each round imports one CSV of ROWS associations into a fresh empty folder twice, taking
// turns: with the program, and with bench/import_anchor.py doing the same safe save a
// file. The processor time (user and system, from wait4) of each; the median of the
// rounds' ratios is the figure (goal: at most 1.2 at 10,000 rows). The files written
// must be the same bytes.
// Run: bench_import [ROUNDS [ROWS]]   (default 3 rounds of 10,000 rows)

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// A set as a spreadsheet saves it in UTF-8: diacritics, a comma here and there.
void writeSet(const fs::path& csv, int rows) {
    std::ofstream out(csv, std::ios::binary);
    out << "\xEF\xBB\xBF"
           "broj,A1,A2,A3,A4,A,B1,B2,B3,B4,B,C1,C2,C3,C4,C,D1,D2,D3,D4,D,konacno\r\n";
    for (int k = 1; k <= rows; ++k) {
        out << k;
        for (int column = 1; column <= 21; ++column)
            out << (column % 5 == 0 ? ",\"\xC4\x8C"
                                      "a\xC5\xA1"
                                      "a, "
                                    : ",term ")
                << column << '-' << k % 1000 << (column % 5 == 0 ? "\"" : "");
        out << "\r\n";
    }
}

// Runs the command and gives the processor seconds it took; exits when it fails.
double cpuSeconds(const std::vector<std::string>& command) {
    std::fflush(stdout); // else the child writes what this process has not yet
    const pid_t child = fork();
    if (child == 0) {
        std::vector<char*> argv;
        for (const std::string& part : command)
            argv.push_back(const_cast<char*>(part.c_str()));
        argv.push_back(nullptr);
        if (!std::freopen("/dev/null", "w", stdout))
            _exit(126);
        execvp(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (child < 0 || wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s failed\n", command[0].c_str());
        std::exit(1);
    }
    const auto seconds = [](const timeval& t) { return double(t.tv_sec) + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

std::string contents(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace

int main(int argc, char** argv) {
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    const int rows = argc > 2 ? std::max(1, std::atoi(argv[2])) : 10000;
    const fs::path work = fs::temp_directory_path() / ("bench_import." + std::to_string(getpid()));
    fs::create_directories(work);
    const fs::path csv = work / "set.csv";
    writeSet(csv, rows);
    std::vector<double> ratios;
    for (int round = 0; round < rounds; ++round) {
        const fs::path program = work / "program", anchor = work / "anchor";
        fs::remove_all(program);
        fs::remove_all(anchor);
        fs::create_directory(program);
        fs::create_directory(anchor);
        const double ours =
            cpuSeconds({ZAZ_SET_PROGRAM, "-C", program.string(), "import", csv.string()});
        const double python =
            cpuSeconds({"python3", ZAZ_IMPORT_ANCHOR, csv.string(), anchor.string()});
        for (const int k : {1, rows / 2 + 1, rows}) {
            const std::string name = "pojmovi" + std::to_string(k) + ".txt";
            if (contents(program / name) != contents(anchor / name)) {
                std::fprintf(stderr, "%s differs from the anchor's\n", name.c_str());
                return 1;
            }
        }
        ratios.push_back(ours / python);
        std::printf("round %d: import %.3f s, python %.3f s, ratio %.2f\n", round + 1, ours, python,
                    ours / python);
    }
    fs::remove_all(work);
    std::sort(ratios.begin(), ratios.end());
    std::printf("import of %d rows, processor time against plain Python: median ratio %.2f "
                "(%.2f to %.2f; goal at most 1.20)\n",
                rows, ratios[ratios.size() / 2], ratios.front(), ratios.back());
    return 0;
}
