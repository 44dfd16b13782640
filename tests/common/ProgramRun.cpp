// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A program of ours run as a user runs it, for the tests: its status and what it printed.
#include "ProgramRun.h"

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>

// Starts from the test's whole environment, then forces LC_ALL to the setting's locale before
// applying the per-run entries, so an entry named LC_ALL overrides the locale and an entry with an
// empty value removes the variable altogether.
Run RunProgram(const QString& program, const QStringList& arguments, const RunSetting& setting) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), setting.locale);
    for (auto it = setting.environment.begin(); it != setting.environment.end(); ++it) {
        if (it.value().isEmpty())
            environment.remove(it.key());
        else
            environment.insert(it.key(), it.value());
    }
    process.setProcessEnvironment(environment);
    if (!setting.folder.isEmpty())
        process.setWorkingDirectory(setting.folder);
    process.start(program, arguments);
    // All input is written and the channel closed before waiting, so a program that reads standard
    // input to its end gets end-of-file instead of blocking until the minute runs out.
    process.write(setting.input);
    process.closeWriteChannel();
    Run run;
    // A failed start, a hang past 60000 ms or a crash all end here with status left at -1 and out
    // empty; only a normal exit reads the exit code and both streams, decoded as UTF-8.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit) {
        run.err = QStringLiteral("did not finish: ") + process.errorString();
        return run;
    }
    run.status = process.exitCode();
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

// A marker rather than empty bytes, so a missing file never compares equal to an empty one.
QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}
