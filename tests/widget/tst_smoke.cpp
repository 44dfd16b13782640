/*
 * Smoke test: after each fresh program start, the board's first panel must read "A1".
 */
#include "Fixture.h"

#include "board/Unit1.h"

#include <QTest>

class SmokeTests : public QObject {
    Q_OBJECT
private slots:
    void init() { FreshProgram(); }
    void boardExists() { QCOMPARE(Form1->Panel1->Caption(), AnsiString("A1")); }
};

WIDGET_TEST_MAIN(SmokeTests)
#include "tst_smoke.moc"
