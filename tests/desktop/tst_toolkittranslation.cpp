/*
 * Loads the German texts once for the whole run, then sends an entry a context menu event and
 * compares the menu's labels, in order, with the German ones. A timer reads the menu, since it
 * exists only while it is open.
 */
#include "toolkittranslation.h"

#include "entry.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTest>
#include <QTimer>

// Run under the C and an English locale (see CMakeLists.txt): the toolkit's own texts
// are German all the same.
class TestToolkitTranslation : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void entryContextMenuIsGerman();
};

void TestToolkitTranslation::initTestCase()
{
    // On a German system the labels could be German without the loader, and the test would prove
    // nothing.
    QVERIFY2(QLocale::system().language() != QLocale::German, qPrintable(QLocale::system().name()));
    desk::loadGermanToolkitTexts(*qApp);
}

// Opened as a right click opens it, read while it shows.
void TestToolkitTranslation::entryContextMenuIsGerman()
{
    fw::Entry entry;
    entry.setText(QStringLiteral("12"));
    entry.show();
    QVERIFY(QTest::qWaitForWindowExposed(&entry));

    QStringList shown;
    QTimer poll;
    poll.setInterval(10);
    connect(&poll, &QTimer::timeout, this, [&] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return;
        // Drops the shortcut and the mnemonic mark: "&Kopieren\tStrg+C" becomes "Kopieren".
        for (const QAction *action : menu->actions())
            if (!action->isSeparator())
                shown.append(action->text().section(u'\t', 0, 0).remove(u'&'));
        // Closed after one reading, or the next tick would append the labels again.
        menu->close();
    });
    // Started before the event is sent, so the menu is read even if sending returns only once it
    // closes.
    poll.start();
    QContextMenuEvent rightClick(QContextMenuEvent::Mouse, entry.rect().center(), entry.mapToGlobal(entry.rect().center()));
    QApplication::sendEvent(&entry, &rightClick);
    QTRY_VERIFY(!shown.isEmpty());

    QCOMPARE(shown, QStringList({"Rückgängig", "Wiederherstellen", "Ausschneiden", "Kopieren", "Einfügen", "Löschen",
                                 "Alles auswählen"}));
}

QTEST_MAIN(TestToolkitTranslation)
#include "tst_toolkittranslation.moc"
