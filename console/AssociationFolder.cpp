// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The association files of the working directory, one by one, as the console lists them.
#include "console/AssociationFolder.h"

#include "board/GameState.h"
#include "companion/FolderListing.h"
#include "platform/QtBridge.h"
#include "store/AssociationReader.h"

#include <QFile>

namespace console {

namespace {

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

// The name as the system gives it, as the companion's listing rule takes it.
QByteArray bytesOf(const QString& diskName) {
    return QFile::encodeName(diskName);
}

std::string_view viewOf(const QByteArray& bytes) {
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

// Reads the file, telling its size.
AssociationTerms readTerms(const AnsiString& fileName, std::int64_t& size) {
    AssociationTerms read;
    read.fileName = ToQString(fileName);
    const store::OpenResult file = store::AssociationReader::Open(fileName);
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
    std::int64_t size = 0;
    return readTerms(fileName, size);
}

bool IsAssociationName(const QString& diskName) {
    return companion::NumberOfName(viewOf(bytesOf(diskName))).has_value();
}

QString NumberOf(const QString& diskName) {
    return QFile::decodeName(
        QByteArray::fromStdString(companion::NumberOfName(viewOf(bytesOf(diskName))).value_or("")));
}

QStringList AssociationNames() {
    QStringList names;
    for (const std::string& name : companion::ListedNames())
        names << QFile::decodeName(QByteArray::fromStdString(name));
    return names;
}

std::optional<AssociationEntry> ReadEntry(const QString& diskName) {
    if (!companion::IsListed(bytesOf(diskName).toStdString()))
        return std::nullopt;
    AssociationEntry entry;
    entry.diskName = diskName;
    entry.number = NumberOf(diskName);
    if (FitsCp1250(entry.number))
        entry.numberText = FromQString(entry.number);
    if (!entry.numberText) {
        // Nobody can choose it, but it is there: say so.
        entry.content.fileName = diskName;
        entry.content.problem = QStringLiteral("ime ima znak koji se ne moze otkucati (F6)");
        return entry;
    }
    std::int64_t size = -1;
    entry.content = readTerms(store::AssociationFileName(FilePrefix, *entry.numberText), size);
    if (entry.content.problem.isEmpty() && size != store::FileSize)
        entry.note = QStringLiteral("%1 bajtova umesto %2").arg(size).arg(store::FileSize);
    return entry;
}

bool ListedBefore(const AssociationEntry& a, const AssociationEntry& b) {
    return companion::ListedBefore(viewOf(bytesOf(a.diskName)), viewOf(bytesOf(b.diskName)));
}

} // namespace console
