// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The association files of the working directory, one by one, as the console lists them.
#include "console/AssociationFolder.h"

#include "board/GameState.h"
#include "companion/FolderListing.h"
#include "platform/QtBridge.h"
#include "store/AssociationReader.h"
#include "watch/BoardReading.h"

#include <QFile>

namespace console {

namespace {

// The name as the system gives it, as the companion's listing rule takes it.
QByteArray bytesOf(const QString& diskName) {
    return QFile::encodeName(diskName);
}

std::string_view viewOf(const QByteArray& bytes) {
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

} // namespace

AssociationTerms ReadAssociation(const AnsiString& fileName) {
    return watch::ReadAssociationFile(fileName);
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
    entry.content = watch::ReadAssociationFile(
        store::AssociationFileName(FilePrefix, *entry.numberText), &size);
    if (entry.content.problem.isEmpty() && size != store::FileSize)
        entry.note = QStringLiteral("%1 bajtova umesto %2").arg(size).arg(store::FileSize);
    return entry;
}

bool ListedBefore(const AssociationEntry& a, const AssociationEntry& b) {
    return companion::ListedBefore(viewOf(bytesOf(a.diskName)), viewOf(bytesOf(b.diskName)));
}

} // namespace console
