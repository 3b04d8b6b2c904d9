/*
 * Holds icons handed out by fw::DeferredStandardIcons against those the wrapped style gives
 * directly, comparing null state, sizes and rendered pixels. Two tests build their own deferring
 * style around Fusion, one of them with its widget already deleted. The last one calls
 * fw::deferStandardIcons(), which changes the application's style for the rest of the process, and
 * looks at the arrow of a real menu bar.
 */
#include "deferredstandardicons.h"

#include <QApplication>
#include <QMenuBar>
#include <QStyleFactory>
#include <QTest>
#include <QToolButton>

// The style's standard icons, read when first shown: the same pixels and sizes as the
// style's own, whenever and at whatever size they are asked for.
class TestDeferredStandardIcons : public QObject
{
    Q_OBJECT

private slots:
    void sameAsTheStylesOwn_data();
    void sameAsTheStylesOwn();
    void widgetGoneBeforeTheIconShows();
    void menuBarsOverflowArrow();
};

namespace {

// The fixed device pixel ratio of 1.0 keeps the picture's size independent of the screen the test
// runs on.
QImage picture(const QIcon &icon, int side, QIcon::Mode mode = QIcon::Normal)
{
    return icon.pixmap(QSize(side, side), 1.0, mode).toImage();
}

} // namespace

void TestDeferredStandardIcons::sameAsTheStylesOwn_data()
{
    QTest::addColumn<QStyle::StandardPixmap>("which");
    QTest::addColumn<int>("side");

    QTest::newRow("menu bar's overflow arrow, 8") << QStyle::SP_ToolBarHorizontalExtensionButton << 8;
    QTest::newRow("menu bar's overflow arrow, 32") << QStyle::SP_ToolBarHorizontalExtensionButton << 32;
    QTest::newRow("error box's icon, 32") << QStyle::SP_MessageBoxCritical << 32;
    QTest::newRow("error box's icon, 64") << QStyle::SP_MessageBoxCritical << 64;
    QTest::newRow("dialog's OK, 16") << QStyle::SP_DialogOkButton << 16;
}

void TestDeferredStandardIcons::sameAsTheStylesOwn()
{
    QFETCH(QStyle::StandardPixmap, which);
    QFETCH(int, side);

    QStyle *own = QStyleFactory::create(QStringLiteral("Fusion"));
    // Gets a Fusion instance of its own, so the expected icon from the other one never passes
    // through the deferring style.
    const fw::DeferredStandardIcons deferring(QStyleFactory::create(QStringLiteral("Fusion")));
    QWidget widget;
    const QIcon deferred = deferring.standardIcon(which, nullptr, &widget);
    const QIcon direct = own->standardIcon(which, nullptr, &widget);
    // Null state and sizes are asked for before any pixmap, so the deferred icon must answer them
    // without having been drawn first.
    QCOMPARE(deferred.isNull(), direct.isNull());
    QCOMPARE(deferred.availableSizes(), direct.availableSizes());
    QCOMPARE(deferred.actualSize(QSize(side, side)), direct.actualSize(QSize(side, side)));
    QCOMPARE(picture(deferred, side), picture(direct, side));
    QCOMPARE(picture(deferred, side, QIcon::Disabled), picture(direct, side, QIcon::Disabled));
    delete own;
}

// The icon outlives the widget it was asked for: it is the style's icon for no widget.
void TestDeferredStandardIcons::widgetGoneBeforeTheIconShows()
{
    const fw::DeferredStandardIcons deferring(QStyleFactory::create(QStringLiteral("Fusion")));
    auto *widget = new QWidget;
    // Nothing is rendered until the widget is gone, so an icon that kept the pointer would use a
    // dead widget in picture().
    const QIcon deferred = deferring.standardIcon(QStyle::SP_MessageBoxWarning, nullptr, widget);
    delete widget;
    QCOMPARE(picture(deferred, 32), picture(deferring.baseStyle()->standardIcon(QStyle::SP_MessageBoxWarning), 32));
}

// Where the window's menu bar is too narrow for its commands, the arrow shows as the
// style draws it.
void TestDeferredStandardIcons::menuBarsOverflowArrow()
{
    // Read before deferring, because afterwards QApplication::style() is the wrapper and the
    // former style is reached through baseStyle().
    const QString styleName = QApplication::style()->name();
    fw::deferStandardIcons();
    const auto *deferring = qobject_cast<fw::DeferredStandardIcons *>(QApplication::style());
    QVERIFY(deferring);
    QCOMPARE(deferring->baseStyle()->name(), styleName);
    QMenuBar bar;
    for (const char *command : {"aktuelle Zeit", "Beispiele eingeben", "Simulation", "Programm beenden"})
        bar.addAction(QString::fromLatin1(command));
    // At 80 pixels the four commands do not fit, which makes QMenuBar show its extension button,
    // the QToolButton looked up below.
    bar.resize(80, bar.sizeHint().height());
    bar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bar));
    const auto *arrow = bar.findChild<QToolButton *>();
    QVERIFY(arrow);
    QTRY_VERIFY(arrow->isVisible());
    const QIcon expected = deferring->baseStyle()->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton, nullptr, &bar);
    // Both icons are rendered at the size the arrow itself uses, so the comparison covers what the
    // user sees.
    const int side = arrow->iconSize().width();
    QCOMPARE(picture(arrow->icon(), side), picture(expected, side));
}

QTEST_MAIN(TestDeferredStandardIcons)
#include "tst_deferredstandardicons.moc"
