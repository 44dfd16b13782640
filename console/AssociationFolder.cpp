// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "console/AssociationFolder.h"

#include "board/Cells.h"
#include "board/GameState.h"
#include "platform/QtBridge.h"
#include "store/AssociationReader.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

namespace console {

namespace {

// Why START could not open the file, or nothing when it can.
QString problemOpening(const QFileInfo& info, const AnsiString& fileName) {
    if (!info.exists())
        return QStringLiteral("nema te datoteke");
    if (!info.isFile())
        return QStringLiteral("nije obicna datoteka");
    if (!info.isReadable())
        return QStringLiteral("nije dozvoljeno citanje");
    // The board opens the file for reading and writing, so a file that nobody may
    // write stays shut to it, whoever runs the program.
    const auto writable =
        QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    if (!(info.permissions() & writable))
        return QStringLiteral("samo za citanje: START je ne moze otvoriti");
    if (!store::AssociationReader::Open(fileName))
        return QStringLiteral("START je ne moze otvoriti");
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

} // namespace

AssociationTerms ReadAssociation(const AnsiString& fileName) {
    AssociationTerms read;
    read.fileName = ToQString(fileName);
    const QFileInfo info(ToQString(Cp1250ToUtf8(fileName)));
    read.problem = problemOpening(info, fileName);
    if (!read.problem.isEmpty())
        return read;
    const auto file = store::AssociationReader::Open(fileName);
    store::RecordBuffer buffer{};
    for (QString& term : read.terms) {
        file->ReadRecord(buffer);
        term = ToQString(store::TermOf(buffer));
    }
    return read;
}

std::vector<AssociationEntry> ListAssociations() {
    const QString prefix = ToQString(FilePrefix);
    const QString suffix = QStringLiteral(".txt");
    std::vector<AssociationEntry> entries;
    const QDir folder = QDir::current();
    const auto names =
        folder.entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QString& name : names) {
        if (!name.startsWith(prefix) || !name.endsWith(suffix) ||
            name.size() < prefix.size() + suffix.size())
            continue;
        AssociationEntry entry;
        entry.diskName = name;
        entry.number = name.mid(prefix.size(), name.size() - prefix.size() - suffix.size());
        if (FitsCp1250(entry.number))
            entry.numberText = FromQString(entry.number);
        if (!entry.numberText) {
            entry.content.fileName = name;
            entry.content.problem = QStringLiteral("ime ima znak koji se ne moze otkucati (F6)");
        } else {
            entry.content =
                ReadAssociation(store::AssociationFileName(FilePrefix, *entry.numberText));
            const qint64 size = QFileInfo(folder.filePath(name)).size();
            if (entry.content.problem.isEmpty() && size != store::FileSize)
                entry.note = QStringLiteral("%1 bajtova umesto %2").arg(size).arg(store::FileSize);
        }
        entries.push_back(std::move(entry));
    }
    std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
        const Order x = orderOf(a.number);
        const Order y = orderOf(b.number);
        if (x.integer != y.integer)
            return x.integer;
        if (x.integer && x.value != y.value)
            return x.value < y.value;
        return a.diskName < b.diskName;
    });
    return entries;
}

} // namespace console
