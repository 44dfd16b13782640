// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The commands of zazezovovad-set, each on the association files of the working directory.
#include "companion/SetCommands.h"

#include "companion/AnswerSheet.h"
#include "companion/BoardText.h"
#include "companion/Checks.h"
#include "companion/CsvFile.h"
#include "companion/SetChoice.h"
#include "companion/SetCsv.h"
#include "companion/SetFolder.h"
#include "companion/SetImport.h"
#include "companion/TerminalText.h"
#include "store/BoardLayout.h"

#include <iostream>

namespace companion {

namespace {

// Text from a file as the terminal may show it: in UTF-8, its control characters escaped.
std::string shown(const AnsiString& cp1250) {
    // Terms are stored in Windows-1250, so they are converted to UTF-8 first and then escaped, and
    // their control characters reach the terminal only in escaped form.
    return Escaped(Utf8Bytes(Cp1250ToUtf8(cp1250)));
}

// The separator goes in only once text is non-empty, so empty leading parts leave none: {"", "b"}
// joined with ", " gives "b".
std::string joined(const std::vector<std::string>& parts, const std::string& between) {
    std::string text;
    for (const std::string& part : parts)
        text += (text.empty() ? "" : between) + part;
    return text;
}

// Names on standard error each file the choice left out; true when it left out none.
bool tellLeftOut(const SetChoice& choice) {
    // Each reason is escaped, as it starts with a file name or a number as typed.
    for (const std::string& why : choice.leftOut)
        std::cerr << Escaped(why) << '\n';
    return choice.leftOut.empty();
}

std::string numbersOf(const std::vector<Association>& set) {
    std::vector<std::string> shownNumbers;
    for (const Association& association : set)
        shownNumbers.push_back(shown(association.number));
    return joined(shownNumbers, ", ");
}

// One line for a list: the problem itself when there is one, else how many and the first.
std::string summary(const std::vector<std::string>& problems) {
    // No problems give "u redu" and one gives itself; three give "3 problema: " followed by the
    // first and "; ...".
    if (problems.size() <= 1)
        return problems.empty() ? "u redu" : problems.front();
    return std::to_string(problems.size()) + " problema: " + problems.front() + "; ...";
}

// The folder's files, or nothing and a message on standard error when it cannot be read.
bool readFolder(std::vector<SetFile>& files) {
    std::string why;
    files = ReadSetFolder(&why);
    // ReadSetFolder reports failure only through why, so an empty folder with no why still counts
    // as success.
    if (why.empty())
        return true;
    std::cerr << "fascikla se ne moze procitati: " << why << '\n';
    return false;
}

} // namespace

int ListCommand() {
    std::vector<SetFile> files;
    if (!readFolder(files))
        return Failed;
    for (const SetFile& file : files) {
        const Terms& terms = file.association.terms;
        const std::vector<std::string> problems = ProblemsOf(file);
        std::vector<std::string> solutions;
        for (int k = store::FirstSolutionRecord; k < store::FinalRecord; ++k)
            solutions.push_back(shown(terms[std::size_t(k)]));
        // Each line has four tab-separated columns: the number, the final solution, the solution
        // records from FirstSolutionRecord up to FinalRecord joined by " | ", and the summary. An
        // unreadable file gets two empty columns, so its summary stays fourth.
        std::cout << Escaped(file.shownNumber) << '\t'
                  << (file.unreadable.empty()
                          ? shown(terms[store::FinalRecord]) + '\t' + joined(solutions, " | ")
                          : "\t")
                  << '\t' << summary(problems) << '\n';
    }
    return Done;
}

int ShowCommand(const std::string& number, bool cyrillic) {
    // The number arrives in UTF-8 as typed, but ReadSetFile wants it in Windows-1250, so a number
    // with no such form fails here before ReadSetFile is called.
    const auto text = Utf8ToCp1250(AsUtf8(number));
    if (!text) {
        std::cerr << "broj " << number << " nema Windows-1250 oblik\n";
        return Failed;
    }
    const SetFile file = ReadSetFile(*text);
    if (!file.unreadable.empty()) {
        std::cerr << Escaped(file.diskName) << ": " << file.unreadable << '\n';
        return Failed;
    }
    std::cout << "Asocijacija " << Escaped(number) << " (" << Escaped(file.diskName) << ")\n\n"
              << BoardText(file.association.terms, cyrillic);
    const std::vector<std::string> problems = ProblemsOf(file);
    // Problems are listed under the board but do not make show fail; only an unreadable file does.
    if (!problems.empty())
        std::cout << "\nProblemi:\n  " << joined(problems, "\n  ") << '\n';
    return Done;
}

int CheckCommand() {
    std::vector<SetFile> files;
    if (!readFolder(files))
        return Failed;
    int wrong = 0;
    for (const SetFile& file : files) {
        const std::vector<std::string> problems = ProblemsOf(file);
        // This counts files with problems, not the problems themselves: three files, one of them
        // with two problems, print "datoteka: 3, sa problemima: 1" and fail.
        wrong += problems.empty() ? 0 : 1;
        for (const std::string& problem : problems)
            std::cout << Escaped(file.diskName) << ": " << problem << '\n';
    }
    std::cout << "datoteka: " << files.size() << ", sa problemima: " << wrong << '\n';
    return wrong == 0 ? Done : Failed;
}

int ExportCommand(const std::string& csvName, const std::vector<std::string>& numbers) {
    const SetChoice choice = ChooseSet(numbers, SetUse::Export);
    const bool complete = tellLeftOut(choice);
    // With numbers named, any number left out stops the export before writing. For the whole
    // folder the rest is written, an empty set included ("nista"), and the exit still reports
    // failure.
    if (!numbers.empty() && !complete)
        return Failed;
    if (const std::string why = WriteCsvSet(csvName, choice.set); !why.empty()) {
        std::cerr << "greska pisanja u " << csvName << ": " << why << '\n';
        return Failed;
    }
    std::cout << "izvezeno u " << csvName << ": "
              << (choice.set.empty() ? "nista" : numbersOf(choice.set)) << '\n';
    return complete ? Done : Failed;
}

int ImportCommand(const std::string& csvName, bool replace) {
    const CsvFileBytes csv = ReadCsvFile(csvName);
    // A file that cannot be read stops the command before ImportCsvSet is called.
    if (!csv.error.empty()) {
        std::cerr << "ne moze se otvoriti " << csvName << ": " << csv.error << '\n';
        return Failed;
    }
    const ImportResult result = ImportCsvSet(csv.bytes, replace);
    std::cout << "citano kao " << EncodingName(result.encoding) << '\n';
    for (const CsvProblem& problem : result.problems)
        std::cerr << csvName << ": " << Escaped(Describe(problem)) << '\n';
    if (result.existing)
        std::cerr << "(--replace ipak upisuje i zamenjuje postojece datoteke)\n";
    std::vector<std::string> written;
    for (const AnsiString& number : result.written)
        written.push_back(shown(number));
    std::cout << "upisano: " << (written.empty() ? "nista" : joined(written, ", ")) << '\n';
    // Problems go to standard error, yet whatever was written is still reported; any problem makes
    // the exit Failed.
    return result.problems.empty() ? Done : Failed;
}

int PrintCommand(const std::string& pdfName, const std::vector<std::string>& numbers,
                 bool cyrillic) {
    const SetChoice choice = ChooseSet(numbers, SetUse::Print);
    const bool complete = tellLeftOut(choice);
    // Named numbers follow the same rule as export, but here an empty choice is an error rather
    // than an empty result.
    if (!numbers.empty() && !complete)
        return Failed;
    if (choice.set.empty()) {
        std::cerr << "nema asocijacija za stampu\n";
        return Failed;
    }
    if (const std::string why = PrintAnswerSheet(pdfName, choice.set, cyrillic); !why.empty()) {
        std::cerr << "greska pisanja u " << pdfName << ": " << why << '\n';
        return Failed;
    }
    std::cout << "odstampano u " << pdfName << ": " << numbersOf(choice.set) << '\n';
    return complete ? Done : Failed;
}

} // namespace companion
