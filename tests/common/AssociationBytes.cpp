// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Association files built by hand, byte for byte, for the tests.
#include "AssociationBytes.h"

#include <QFile>
#include <QTest>

namespace {
constexpr int recordCount = 21;
constexpr int termLength = 20;
} // namespace

QByteArrayList Terms(const QByteArray& stem) {
    QByteArrayList terms;
    // Numbered from 1, so stem "t" gives "t1" to "t21".
    for (int k = 1; k <= recordCount; ++k)
        terms << stem + QByteArray::number(k);
    return terms;
}

QByteArray Record(const QByteArray& term) {
    QByteArray record = term + '\0';
    // Padding fills the record to 21 bytes: the term "ab" gives "ab", a zero, 17 spaces and a
    // zero.
    if (term.size() < termLength)
        record += QByteArray(termLength - 1 - term.size(), ' ') + '\0';
    return record;
}

QByteArray FileOf(const QByteArrayList& terms) {
    QByteArray file;
    for (const QByteArray& term : terms)
        file += Record(term);
    return file;
}

void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    // A failed QVERIFY returns from the function, so no write follows.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), qint64(bytes.size()));
}
