// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The association files of the working directory, one by one, as the console lists them.
#include "console/AssociationFolder.h"

#include "board/Cells.h"
#include "board/GameState.h"
#include "platform/QtBridge.h"
#include "store/AssociationReader.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace console {

namespace {

const QString suffix = QStringLiteral(".txt");

// Why START cannot open the file, in the console's words.
QString problemText(store::OpenProblem problem) {
    switch (problem) {
    case store::OpenProblem::None:
        break;
    case store::OpenProblem::Missing:
        return QStringLiteral("nema te datoteke");
    case store::OpenProblem::NotRegularFile:
        return QStringLiteral("nije obicna datoteka");
    case store::OpenProblem::NotReadable:
        return QStringLiteral("nije dozvoljeno citanje");
    case store::OpenProblem::ReadOnly:
        // The board opens the file for reading and writing, so a file that nobody may
        // write stays shut to it, whoever runs the program.
        return QStringLiteral("samo za citanje: START je ne moze otvoriti");
    case store::OpenProblem::RefusedName:
    case store::OpenProblem::ReadFailed:
        return QStringLiteral("START je ne moze otvoriti");
    }
    return {};
}

struct Order {
    bool integer = false;
    long long value = 0;
};

Order orderOf(const QString& number) {
    static const QRegularExpression integer(QStringLiteral("^-?[0-9]+$"));
    Order order;
    if (integer.match(number).hasMatch())
        order.value = number.toLongLong(&order.integer);
    return order;
}

// Reads the file, telling whether it is there at all.
AssociationTerms read(const AnsiString& fileName, bool& missing, std::int64_t& size) {
    AssociationTerms read;
    read.fileName = ToQString(fileName);
    const store::OpenResult file = store::AssociationReader::Open(fileName);
    missing = file.problem == store::OpenProblem::Missing;
    size = file.size;
    if (!file) {
        read.problem = problemText(file.problem);
        return read;
    }
    store::RecordBuffer buffer{};
    for (QString& term : read.terms) {
        file->ReadRecord(buffer);
        term = ToQString(store::TermOf(buffer));
    }
    return read;
}

} // namespace

AssociationTerms ReadAssociation(const AnsiString& fileName) {
    bool missing = false;
    std::int64_t size = 0;
    return read(fileName, missing, size);
}

bool IsAssociationName(const QString& diskName) {
    const QString prefix = ToQString(FilePrefix);
    return diskName.size() >= prefix.size() + suffix.size() && diskName.startsWith(prefix) &&
           diskName.endsWith(suffix);
}

QString NumberOf(const QString& diskName) {
    const int prefixLength = static_cast<int>(FilePrefix.size());
    return diskName.mid(prefixLength, diskName.size() - prefixLength - suffix.size());
}

QStringList AssociationNames() {
    QStringList names = QDir::current().entryList(
        {ToQString(FilePrefix) + QStringLiteral("*") + suffix},
        QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
    names.removeIf([](const QString& name) { return !IsAssociationName(name); });
    return names;
}

std::optional<AssociationEntry> ReadEntry(const QString& diskName) {
    if (!IsAssociationName(diskName))
        return std::nullopt;
    AssociationEntry entry;
    entry.diskName = diskName;
    entry.number = NumberOf(diskName);
    if (FitsCp1250(entry.number))
        entry.numberText = FromQString(entry.number);
    if (!entry.numberText) {
        // Nobody can choose it, but it is there: say so if it is.
        if (!QFileInfo::exists(diskName))
            return std::nullopt;
        entry.content.fileName = diskName;
        entry.content.problem = QStringLiteral("ime ima znak koji se ne moze otkucati (F6)");
        return entry;
    }
    bool missing = false;
    std::int64_t size = -1;
    entry.content = read(store::AssociationFileName(FilePrefix, *entry.numberText), missing, size);
    // A symbolic link to nothing is there all the same, and listed with why.
    if (missing && !QFileInfo(diskName).isSymLink())
        return std::nullopt;
    if (entry.content.problem.isEmpty() && size != store::FileSize)
        entry.note = QStringLiteral("%1 bajtova umesto %2").arg(size).arg(store::FileSize);
    return entry;
}

bool ListedBefore(const AssociationEntry& a, const AssociationEntry& b) {
    const Order x = orderOf(a.number);
    const Order y = orderOf(b.number);
    if (x.integer != y.integer)
        return x.integer;
    if (x.integer && x.value != y.value)
        return x.value < y.value;
    return a.diskName < b.diskName;
}

} // namespace console
