#include "controlaccessibles.h"
#include "guarded.h"
#include "integerconversion.h"
#include "messageboxwatcher.h"
#include "messagelabel.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

class TestMessageLabel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void okButtonIsLabelledByTheMessage_data();
    void okButtonIsLabelledByTheMessage();
    void otherLabelsKeepQtsInterface();
    void errorBoxOkTellsItsMessage_data();
    void errorBoxOkTellsItsMessage();
};

namespace {


QList<QAccessibleInterface *> related(QObject *object, QAccessible::Relation relation)
{
    QList<QAccessibleInterface *> objects;
    for (const auto &[other, kind] : QAccessible::queryAccessibleInterface(object)->relations(relation))
        if (kind & relation)
            objects.append(other);
    return objects;
}

} // namespace

// As the program installs it, before the first widget exists.
void TestMessageLabel::initTestCase()
{
    installControlAccessibles();
}

void TestMessageLabel::okButtonIsLabelledByTheMessage_data()
{
    QTest::addColumn<int>("buttons");
    QTest::addColumn<bool>("labelled");

    QTest::newRow("OK") << int(QMessageBox::Ok) << true;
    QTest::newRow("OK and Cancel") << int(QMessageBox::Ok | QMessageBox::Cancel) << true;
    QTest::newRow("no OK") << int(QMessageBox::Yes | QMessageBox::No) << false;
}

// The message labels the box's OK button, and nothing else; the box's other buttons,
// its details' button among them, have no label.
void TestMessageLabel::okButtonIsLabelledByTheMessage()
{
    QFETCH(int, buttons);
    QFETCH(bool, labelled);
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Titel"), QStringLiteral("'abc' ist kein gültiger Integerwert."),
                    QMessageBox::StandardButtons(buttons));
    box.setDetailedText(QStringLiteral("Einzelheiten"));
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));

    auto *message = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
    QVERIFY(message);
    QAccessibleInterface *label = QAccessible::queryAccessibleInterface(message);
    QCOMPARE(label->role(), QAccessible::StaticText);
    QCOMPARE(label->text(QAccessible::Name), box.text());

    QAbstractButton *ok = box.button(QMessageBox::Ok);
    const QList<QAccessibleInterface *> okOnly = {QAccessible::queryAccessibleInterface(ok)};
    QCOMPARE(related(message, QAccessible::Labelled), labelled ? okOnly : QList<QAccessibleInterface *>());
    for (QAbstractButton *button : box.findChildren<QAbstractButton *>()) {
        const bool isOk = button == ok;
        QCOMPARE(related(button, QAccessible::Label), isOk ? QList<QAccessibleInterface *>{label}
                                                            : QList<QAccessibleInterface *>());
    }
}

// Any other label, and a label of that name outside a message box, is Qt's own.
void TestMessageLabel::otherLabelsKeepQtsInterface()
{
    QLabel plain(QStringLiteral("Stunde"));
    QLabel named(QStringLiteral("Meldung"));
    named.setObjectName(QStringLiteral("qt_msgbox_label"));
    for (QLabel *label : {&plain, &named}) {
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(label);
        QVERIFY(!dynamic_cast<MessageLabelAccessible *>(face));
        QCOMPARE(face->text(QAccessible::Name), label->text());
    }
}

void TestMessageLabel::errorBoxOkTellsItsMessage_data()
{
    QTest::addColumn<QString>("entry");

    QTest::newRow("short") << "abc";
    QTest::newRow("shortened") << QString(100000, u'7');
}

// What a screen reader's where-am-I reads on the error box's focused OK button, its
// label, is the message as the box shows it, shortened as there; the button has no
// description to say it a second time.
void TestMessageLabel::errorBoxOkTellsItsMessage()
{
    QFETCH(QString, entry);
    QStringList labels;
    QString description;
    bool focused = false;
    const SeenMessageBox seen = runAndDismissMessageBox(fw::guarded([&] { fw::strToInt(entry); }), [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return false;
        QAbstractButton *ok = box->button(QMessageBox::Ok);
        focused = QApplication::focusWidget() == ok;
        for (QAccessibleInterface *label : related(ok, QAccessible::Label))
            labels.append(label->text(QAccessible::Name));
        description = QAccessible::queryAccessibleInterface(ok)->text(QAccessible::Description);
        return true;
    });
    QVERIFY(seen.seen);
    QVERIFY(focused);
    QCOMPARE(labels, QStringList{seen.shownText});
    QVERIFY(seen.shownText.endsWith(QStringLiteral("' ist kein gültiger Integerwert.")));
    QCOMPARE(description, QString());
}

QTEST_MAIN(TestMessageLabel)
#include "tst_messagelabel.moc"
