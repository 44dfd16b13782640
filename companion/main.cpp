// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// zazezovovad-set: prepares a set of associations from the command line.
#include "companion/SetCommands.h"

#include <QGuiApplication>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <iostream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr const char* Usage =
    R"(Upotreba: zazezovovad-set [-C FASCIKLA] KOMANDA [ARGUMENTI]

Radi sa datotekama asocijacija pojmovi<N>.txt tekuce fascikle (ili FASCIKLE).

Komande:
  list                        broj, konacno resenje, resenja kolona i problemi,
                              jedna asocijacija u redu
  show N                      21 pojam asocijacije N rasporedjen kao na tabli
  check                       problemi svih datoteka; izlazni status 0 samo bez njih
  export DAT.csv [N...]       asocijacije (sve ili navedene) u jednu CSV datoteku
  import [--replace] DAT.csv  asocijacije iz CSV datoteke; postojece zamenjuje
                              samo uz --replace
  print DAT.pdf [N...]        odgovori za stol sudija, A4, asocijacija kao na tabli
  -h, --help                  ova pomoc

Izlazni status: 0 uspeh, 1 problem ili greska, 2 pogresna komandna linija.
)";

int Misuse(const std::string& why) {
    std::cerr << "zazezovovad-set: " << why << "\n\n" << Usage;
    return companion::Misused;
}

// Qt's warnings (a missing runtime folder of the offscreen platform) mean nothing to
// a quiz master; its errors still show.
void QtErrorsOnly(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::cerr << message.toStdString() << '\n';
}

// The print command draws with Qt, which needs its application object; it draws on
// no screen, so the offscreen platform does unless the user chose another.
int Print(char* program, const std::string& pdfName, const std::vector<std::string>& numbers) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(QtErrorsOnly);
    // Only the program's name: the command's own arguments are not Qt's options.
    int qtArgc = 1;
    char* qtArgv[] = {program, nullptr};
    QGuiApplication application(qtArgc, qtArgv);
    return companion::PrintCommand(pdfName, numbers);
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (!args.empty() && (args[0] == "-h" || args[0] == "--help")) {
        std::cout << Usage;
        return companion::Done;
    }
    if (args.size() >= 2 && args[0] == "-C") {
        if (chdir(args[1].c_str()) != 0) {
            std::cerr << "zazezovovad-set: " << args[1] << ": " << std::strerror(errno) << '\n';
            return companion::Failed;
        }
        args.erase(args.begin(), args.begin() + 2);
    }
    if (args.empty())
        return Misuse("nedostaje komanda");
    const std::string command = args[0];
    std::vector<std::string> rest(args.begin() + 1, args.end());
    if (command == "list" && rest.empty())
        return companion::ListCommand();
    if (command == "check" && rest.empty())
        return companion::CheckCommand();
    if (command == "show" && rest.size() == 1)
        return companion::ShowCommand(rest[0]);
    if (command == "import") {
        const auto flag = std::find(rest.begin(), rest.end(), "--replace");
        const bool replace = flag != rest.end();
        if (replace)
            rest.erase(flag);
        if (rest.size() == 1)
            return companion::ImportCommand(rest[0], replace);
    }
    if ((command == "export" || command == "print") && !rest.empty()) {
        const std::string file = rest[0];
        rest.erase(rest.begin());
        return command == "export" ? companion::ExportCommand(file, rest)
                                   : Print(argv[0], file, rest);
    }
    return Misuse("pogresna komanda ili argumenti: " + command);
}
