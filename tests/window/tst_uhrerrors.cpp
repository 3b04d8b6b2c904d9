#include "uhrfixture.h"

#include "clockstate.h"
#include "entry.h"
#include "messageboxwatcher.h"

#include <QApplication>
#include <QClipboard>
#include <QPushButton>

// Errors the window reports, whatever a user pastes and wherever the focus is.
class TestUhrErrors : public QObject
{
    Q_OBJECT

private slots:
    void pastedTextIsConvertedWhole_data();
    void pastedTextIsConvertedWhole();
    void errorBoxIsModalToTheWindowWhenItIsNotActive();
};

void TestUhrErrors::pastedTextIsConvertedWhole_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("pasted");

    // Both are one character past what a default entry holds: cut there, they read as numbers.
    const QString zerosThenLetters = QString(32767, u'0') + QStringLiteral("abc");
    const QString blanksThenSeven = QString(32766, u' ') + QStringLiteral("7abc");
    QTest::newRow("hours: zeros, then letters") << "EdH" << zerosThenLetters;
    QTest::newRow("hours: blanks, then 7abc") << "EdH" << blanksThenSeven;
    QTest::newRow("minutes: zeros, then letters") << "EdM" << zerosThenLetters;
    QTest::newRow("minutes: blanks, then 7abc") << "EdM" << blanksThenSeven;
    // No limit of its own: ten million characters, the last of them not a digit.
    QTest::newRow("hours: ten million characters") << "EdH" << QString(9'999'999, u'1') + u'x';
}

void TestUhrErrors::pastedTextIsConvertedWhole()
{
    QFETCH(QString, entry);
    QFETCH(QString, pasted);

    const auto uhr = showClockWindow();
    QVERIFY(uhr);
    chooseCommand(*uhr, "Beispieleeingeben1");
    for (const char *name : {"EdH", "EdM"})
        component<fw::Entry>(*uhr, name)->setText(QStringLiteral("5"));

    auto *edit = component<fw::Entry>(*uhr, entry);
    edit->clear();
    QApplication::clipboard()->setText(pasted);
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(edit->text().size(), pasted.size());
    QVERIFY(edit->text() == pasted);

    auto *button = component<QPushButton>(*uhr, "BtAufforderung");
    const SeenMessageBox box = runAndDismissMessageBox([&] { QTest::mouseClick(button, Qt::LeftButton); });
    QVERIFY(box.seen);
    QVERIFY(box.wholeText == QStringLiteral("'%1' ist kein gültiger Integerwert.").arg(pasted));
}

// The user is in another program when the error comes: the box still belongs to the clock.
void TestUhrErrors::errorBoxIsModalToTheWindowWhenItIsNotActive()
{
    const auto uhr = showClockWindow();
    QVERIFY(uhr);
    chooseCommand(*uhr, "Beispieleeingeben1");
    component<fw::Entry>(*uhr, "EdH")->setText(QStringLiteral("abc"));

    QWidget otherProgram;
    otherProgram.show();
    otherProgram.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&otherProgram));
    QVERIFY(!uhr->isActiveWindow());

    auto *button = component<QPushButton>(*uhr, "BtAufforderung");
    const SeenMessageBox box = runAndDismissMessageBox([&] { QTest::mouseClick(button, Qt::LeftButton); });
    QVERIFY(box.seen);
    QCOMPARE(box.parent.data(), uhr.get());
    QVERIFY(box.modal);
}

QTEST_MAIN(TestUhrErrors)
#include "tst_uhrerrors.moc"
