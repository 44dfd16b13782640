// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// zazezovovad-set: prepares a set of associations from the command line.
#include "companion/LocaleOutput.h"
#include "companion/SetCommands.h"
#include "companion/StarterCommand.h"

#include <QCommandLineParser>
#include <QGuiApplication>

#include <cerrno>
#include <cstring>
#include <iostream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// The usage text goes to standard output for -h and to standard error after every command-line
// error.
constexpr const char* usage =
    R"(Upotreba: zazezovovad-set [-C FASCIKLA] KOMANDA [ARGUMENTI]

Radi sa datotekama asocijacija pojmovi<N>.txt tekuce fascikle (ili FASCIKLE).

Komande:
  list                        broj, konacno resenje, resenja kolona i problemi,
                              jedna asocijacija u redu
  show [--cirilica] N         21 pojam asocijacije N rasporedjen kao na tabli
  check                       problemi svih datoteka; izlazni status 0 samo bez njih
  export DAT.csv [N...]       asocijacije (sve ili navedene) u jednu CSV datoteku
  import [--replace] DAT.csv  asocijacije iz CSV datoteke; postojece zamenjuje
                              samo uz --replace
  print [--cirilica] DAT.pdf [N...]
                              odgovori za stol sudija, A4, asocijacija kao na tabli
  pocetni                     pocetni skup asocijacija u fasciklu; brojeve koji
                              vec postoje ostavlja
  -h, --help                  ova pomoc
  --version                   verzija programa

Sa --cirilica show i print daju pojmove cirilicom; datoteke ostaju latinicom.
Argument koji pocinje crticom (broj -1) ide posle --.
Izlazni status: 0 uspeh, 1 problem ili greska, 2 pogresna komandna linija.
)";

// Every command-line error ends here, whether the parser or runCommand found it: the reason, a
// blank line, then the whole usage, all on standard error.
int misuse(const std::string& why) {
    std::cerr << "zazezovovad-set: " << why << "\n\n" << usage;
    return companion::Misused;
}

// Qt's warnings (a missing runtime folder of the offscreen platform) mean nothing to
// a quiz master; its errors still show.
void qtErrorsOnly(QtMsgType type, const QMessageLogContext&, const QString& message) {
    // Debug, info and warning messages are dropped; critical and fatal ones are printed one to a
    // line.
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::cerr << message.toStdString() << '\n';
}

// The print command draws with Qt, which needs its application object; it draws on
// no screen, so the offscreen platform does unless the user chose another.
int print(char* program, const std::string& pdfName, const std::vector<std::string>& numbers,
          bool cyrillic) {
    // Setting the variable only when it is unset keeps a platform the user exported. It must be
    // set before the application object is built, because Qt picks the platform then.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The handler is installed before the application is constructed, so messages the platform
    // prints while starting are filtered too.
    qInstallMessageHandler(qtErrorsOnly);
    // Only the program's name: the command's own arguments are not Qt's options.
    int qtArgc = 1;
    // The array ends in nullptr as argv does. qtArgc and qtArgv are declared before the
    // application, so they outlive it, as Qt requires.
    char* qtArgv[] = {program, nullptr};
    QGuiApplication application(qtArgc, qtArgv);
    return companion::PrintCommand(pdfName, numbers, cyrillic);
}

// Runs the command of the positional arguments (the command, then its own).
int runCommand(char* program, const QStringList& positional, bool replace, bool cyrillic) {
    // No positional argument means no command was given.
    if (positional.isEmpty())
        return misuse("nedostaje komanda");
    const std::string command = positional.front().toStdString();
    std::vector<std::string> rest;
    for (qsizetype k = 1; k < positional.size(); ++k)
        rest.push_back(positional[k].toStdString());
    // The flags are checked before the command's arguments, so "list --replace" names the
    // misplaced flag rather than giving the general message.
    if (replace && command != "import")
        return misuse("--replace ide samo uz import");
    if (cyrillic && command != "show" && command != "print")
        return misuse("--cirilica ide samo uz show i print");
    // Each command is taken only with its exact count of arguments; "show 3 4" has two in rest and
    // falls through to the last misuse.
    if (command == "list" && rest.empty())
        return companion::ListCommand();
    if (command == "check" && rest.empty())
        return companion::CheckCommand();
    if (command == "show" && rest.size() == 1)
        return companion::ShowCommand(rest[0], cyrillic);
    if (command == "pocetni" && rest.empty())
        return companion::StarterCommand();
    if (command == "import" && rest.size() == 1)
        return companion::ImportCommand(rest[0], replace);
    // export and print take the output file first and then any numbers. For "print out.pdf 1 2",
    // file is "out.pdf" and rest becomes {"1", "2"}; an empty rest is passed on as it is.
    if ((command == "export" || command == "print") && !rest.empty()) {
        const std::string file = rest[0];
        rest.erase(rest.begin());
        return command == "export" ? companion::ExportCommand(file, rest)
                                   : print(program, file, rest, cyrillic);
    }
    // An unknown command name and a known one with the wrong arguments both end here.
    return misuse("pogresna komanda ili argumenti: " + command);
}

} // namespace

int main(int argc, char** argv) {
    const companion::LocaleOutput terminal;
    QStringList arguments;
    // argv[0] is kept because QCommandLineParser::parse takes the first element as the program's
    // name.
    for (int k = 0; k < argc; ++k)
        arguments << QString::fromLocal8Bit(argv[k]);
    QCommandLineParser parser;
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringLiteral("version"));
    const QCommandLineOption folder(QStringLiteral("C"), {}, QStringLiteral("FASCIKLA"));
    const QCommandLineOption replace(QStringLiteral("replace"));
    const QCommandLineOption cyrillic(QStringLiteral("cirilica"));
    parser.addOptions({help, version, folder, replace, cyrillic});
    // Parsing fails on an unknown option or on an option missing its value. -C is the only option
    // with a value, so an empty unknown list can only mean -C came last.
    if (!parser.parse(arguments)) {
        const QStringList unknown = parser.unknownOptionNames();
        return misuse(unknown.isEmpty() ? std::string("posle -C nedostaje fascikla")
                                        : "nepoznata opcija " + unknown.front().toStdString());
    }
    // Help is checked before version, so giving both prints only the usage; both return before -C
    // changes the folder.
    if (parser.isSet(help)) {
        std::cout << usage;
        return companion::Done;
    }
    if (parser.isSet(version)) {
        std::cout << "zazezovovad-set " << ZAZ_VERSION << '\n';
        return companion::Done;
    }
    // The directory changes before any command runs, so every command works in FASCIKLA. A bad
    // folder exits with Failed, not Misused.
    if (parser.isSet(folder)) {
        const std::string path = parser.value(folder).toStdString();
        if (chdir(path.c_str()) != 0) {
            std::cerr << "zazezovovad-set: " << path << ": " << std::strerror(errno) << '\n';
            return companion::Failed;
        }
    }
    return runCommand(argv[0], parser.positionalArguments(), parser.isSet(replace),
                      parser.isSet(cyrillic));
}
