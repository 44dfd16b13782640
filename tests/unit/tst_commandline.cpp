// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The command line: --version and --help are answered, every other argument is ignored.
#include "app/CommandLine.h"

#include <QtTest>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// answered holds AnswerCommandLine's result; text holds everything it wrote to the stream.
struct Answer {
    bool answered = false;
    QString text;
};

// Builds argv as main receives it: the program name first, then the arguments, then a closing
// null. owned keeps the strings alive while argv points into them.
Answer answer(const QStringList& arguments) {
    std::vector<std::string> owned{"zazezovovad"};
    for (const QString& argument : arguments)
        owned.push_back(argument.toStdString());
    std::vector<const char*> argv;
    for (const std::string& argument : owned)
        argv.push_back(argument.c_str());
    argv.push_back(nullptr);

    char* buffer = nullptr;
    size_t size = 0;
    // open_memstream gathers the output in memory. buffer and size are valid only after fclose,
    // which is why the stream is closed before buffer is read and then freed.
    std::FILE* out = open_memstream(&buffer, &size);
    Answer result;
    result.answered = AnswerCommandLine(int(owned.size()), argv.data(), out);
    std::fclose(out);
    result.text = QString::fromUtf8(buffer, qsizetype(size));
    std::free(buffer);
    return result;
}

} // namespace

class TestCommandLine : public QObject {
    Q_OBJECT

private slots:
    void answers_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("firstLine");

        const QString version = QStringLiteral("zazezovovad %1").arg(ProgramVersion());
        const QString usage = QStringLiteral("Usage: zazezovovad [--version | --help]");
        QTest::newRow("version") << QStringList{"--version"} << version;
        QTest::newRow("help") << QStringList{"--help"} << usage;
        // The recognized options count wherever they stand, and ignored arguments before them
        // don't stop the answer; the next row shows that the first recognized one decides.
        QTest::newRow("after ignored ones") << QStringList{"-reverse", "x", "--version"} << version;
        QTest::newRow("the first of both") << QStringList{"--help", "--version"} << usage;
        // An empty firstLine means nothing is written and answered is false.
        QTest::newRow("no arguments") << QStringList{} << QString();
        QTest::newRow("Qt's own options")
            << QStringList{"-reverse", "-style", "windows"} << QString();
        QTest::newRow("near misses")
            << QStringList{"-version", "--Version", "--versions", "-h", "help"} << QString();
        QTest::newRow("an empty argument") << QStringList{""} << QString();
    }

    void answers() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, firstLine);

        const Answer result = answer(arguments);
        QCOMPARE(result.answered, !firstLine.isEmpty());
        QCOMPARE(result.text.section('\n', 0, 0), firstLine);
        // Any output must end in a newline; no output is allowed only when nothing was answered.
        QVERIFY(result.text.isEmpty() || result.text.endsWith('\n'));
    }

    void helpNamesTheVersionAndF9() {
        const Answer result = answer({"--help"});
        QVERIFY2(result.text.contains(ProgramVersion()), qPrintable(result.text));
        QVERIFY2(result.text.contains("F9"), qPrintable(result.text));
    }

    void versionIsDottedNumbers() {
        // For example "1.2" and "1.2.3" match, but "1" and "1.2-rc" do not.
        QVERIFY(QRegularExpression(R"(^\d+\.\d+(\.\d+)*$)").match(ProgramVersion()).hasMatch());
    }
};

QTEST_APPLESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
