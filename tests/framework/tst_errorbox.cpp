#include "error.h"
#include "errorbox.h"
#include "guarded.h"
#include "messageboxwatcher.h"

#include <QTest>
#include <QTimer>

#include <stdexcept>

class TestErrorBox : public QObject
{
    Q_OBJECT

private slots:
    void applicationTitle_data();
    void applicationTitle();
    void fullStop_data();
    void fullStop();
    void showsTheMessageAsPlainText();
    void guardedHandlerKeepsWhatItDidAndTheLoopGoesOn();
    void guardedHandlerShowsStandardExceptions();
    void guardedHandlerWithoutErrorShowsNothing();
};

void TestErrorBox::applicationTitle_data()
{
    QTest::addColumn<QString>("programFile");
    QTest::addColumn<QString>("title");

    QTest::newRow("program") << "/usr/bin/pKestaluhr" << "pkestaluhr";
    QTest::newRow("first letter kept") << "/opt/Kestaler/KestalUHR" << "Kestaluhr";
    QTest::newRow("cut at the first dot") << "/x/pKestaluhr.bin.old" << "pkestaluhr";
    QTest::newRow("dot in the folder") << "/home/a.b/Uhr" << "Uhr";
    QTest::newRow("umlaut lowered") << "ÄÖÜ" << "Äöü";
    QTest::newRow("no folder") << "pKestaluhr" << "pkestaluhr";
}

void TestErrorBox::applicationTitle()
{
    QFETCH(QString, programFile);
    QTEST(fw::applicationTitle(programFile), "title");
}

void TestErrorBox::fullStop_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");

    QTest::newRow("ends in a letter") << "Fehler" << "Fehler.";
    QTest::newRow("ends in a digit") << "Fehler 7" << "Fehler 7.";
    QTest::newRow("ends in a quote (39)") << "'abc'" << "'abc'";
    QTest::newRow("ends in a full stop") << "Fehler." << "Fehler.";
    QTest::newRow("ends in an exclamation mark") << "Fehler!" << "Fehler!";
    QTest::newRow("ends in a blank") << "Fehler " << "Fehler ";
    QTest::newRow("ends in a comma (44)") << "a," << "a,";
    QTest::newRow("ends in a hyphen (45)") << "a-" << "a-";
    QTest::newRow("ends in a slash (47)") << "a/" << "a/.";
    QTest::newRow("ends in an umlaut") << "Grün" << "Grün.";
    QTest::newRow("empty") << "" << "";
}

void TestErrorBox::fullStop()
{
    QFETCH(QString, message);
    QTEST(fw::withFullStop(message), "shown");
}

void TestErrorBox::showsTheMessageAsPlainText()
{
    const SeenMessageBox box = runAndDismissMessageBox([] { fw::showErrorBox(QStringLiteral("<b>x</b>")); });
    QVERIFY(box.seen);
    QCOMPARE(box.title, fw::applicationTitle(QCoreApplication::applicationFilePath()));
    QCOMPARE(box.title, QStringLiteral("tst_errorbox"));
    QCOMPARE(box.text, QStringLiteral("<b>x</b>."));
    QCOMPARE(box.shownText, QStringLiteral("<b>x</b>."));
    QCOMPARE(box.textFormat, Qt::PlainText);
    QCOMPARE(box.icon, QMessageBox::Critical);
    QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QVERIFY(box.modal);
}

void TestErrorBox::guardedHandlerKeepsWhatItDidAndTheLoopGoesOn()
{
    int done = 0;
    bool after = false;
    const auto handler = fw::guarded([&] {
        done = 1;
        throw fw::Error(QStringLiteral("'abc' ist kein gültiger Integerwert"));
        done = 2;
    });

    const SeenMessageBox box = runAndDismissMessageBox(handler);
    QVERIFY(box.seen);
    QCOMPARE(box.text, QStringLiteral("'abc' ist kein gültiger Integerwert."));
    QCOMPARE(done, 1);

    QTimer::singleShot(0, [&] { after = true; });
    QTRY_VERIFY(after);
}

void TestErrorBox::guardedHandlerShowsStandardExceptions()
{
    const SeenMessageBox box = runAndDismissMessageBox(fw::guarded([] { throw std::runtime_error("kaputt"); }));
    QVERIFY(box.seen);
    QCOMPARE(box.text, QStringLiteral("kaputt."));
}

void TestErrorBox::guardedHandlerWithoutErrorShowsNothing()
{
    bool ran = false;
    const SeenMessageBox box = runAndDismissMessageBox(fw::guarded([&] { ran = true; }));
    QVERIFY(ran);
    QVERIFY(!box.seen);
}

QTEST_MAIN(TestErrorBox)
#include "tst_errorbox.moc"
