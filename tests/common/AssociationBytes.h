// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Association files built by hand, byte for byte, for the tests.
#pragma once

// Association files built by hand, byte for byte, for the tests of the store, the
// editor and the board: 21 records of 21 bytes.

#include <QByteArray>
#include <QByteArrayList>
#include <QString>

// 21 terms "<stem>1" to "<stem>21".
QByteArrayList Terms(const QByteArray& stem);

// A record as the editor lays it out: the term, a zero, spaces, and a zero in byte 20.
// A term of 20 bytes or more is followed by its zero only.
QByteArray Record(const QByteArray& term);

// The records of the terms, one after the other.
QByteArray FileOf(const QByteArrayList& terms);

// Writes the bytes as the whole content of the file (a test failure when it cannot).
void WriteFile(const QString& path, const QByteArray& bytes);
