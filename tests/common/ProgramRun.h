// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A program of ours run as a user runs it, for the tests: its status and what it printed.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

struct Run {
    int status = -1;
    QString out;
    QString err;
};

struct RunSetting {
    QString folder; // the working folder; none: the test's own
    QString locale = QStringLiteral("C.UTF-8");
    QByteArray input;                    // on standard input, then closed
    QHash<QString, QString> environment; // set beside the test's own; an empty value unsets
};

// Runs the program and waits for it, a minute at most; a program that did not end by
// itself has status -1 and says why in err.
Run RunProgram(const QString& program, const QStringList& arguments,
               const RunSetting& setting = {});

// The whole content of a file, or "<missing>".
QByteArray Contents(const QString& path);
