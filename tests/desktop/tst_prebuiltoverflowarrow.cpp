/*
 * Compares icons as images: a style fresh from QStyleFactory supplies the expected arrow, and a
 * desk::PrebuiltOverflowArrow built on a second instance of that style supplies the one under
 * test. One test asks both objects directly over a table of styles, directions and sizes. The
 * other two go through the application's style, which desk::usePrebuiltOverflowArrow() may
 * replace. That style and the layout direction are shared by the whole application, so cleanup()
 * resets both after each test function and each data row.
 */
#include "prebuiltoverflowarrow.h"

#include <QApplication>
#include <QMenuBar>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTest>
#include <QToolButton>

#include <memory>

// The menu bar's overflow arrow from the pixels drawn at build time: at every size, in
// every mode and state, at either scale and in either direction the very picture Qt's own
// style gives (a Qt that draws it otherwise fails here), and given only where the style
// in use would give Qt's picture.
class TestPrebuiltOverflowArrow : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void sameAsQtsOwn_data();
    void sameAsQtsOwn();
    void onlyWhereTheStyleGivesQtsArrow_data();
    void onlyWhereTheStyleGivesQtsArrow();
    void theMenuBarShowsIt();
};

namespace {

const auto arrowIcon = QStyle::SP_ToolBarHorizontalExtensionButton;

// A style of a desktop's own, made from Qt's Fusion, that draws an arrow of its own.
class StyleWithItsOwnArrow : public QProxyStyle
{
public:
    StyleWithItsOwnArrow()
        : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
    {
    }

    QIcon standardIcon(StandardPixmap which, const QStyleOption *option, const QWidget *widget) const override
    {
        // Everything but the arrow still comes from Fusion.
        if (which != arrowIcon)
            return QProxyStyle::standardIcon(which, option, widget);
        // A plain magenta picture at the 16x10 size the test compares, so an arrow wrongly
        // replaced shows up as a difference in pixels.
        QPixmap own(16, 10);
        own.fill(Qt::magenta);
        return QIcon(own);
    }
};

// The caller owns the result until QApplication::setStyle() takes it over. A name the factory does
// not know gives null, which the calling test turns into a skip.
QStyle *makeStyle(const QString &which)
{
    if (which == u"own arrow")
        return new StyleWithItsOwnArrow;
    // Passes Fusion's arrow through unchanged, yet is itself a QProxyStyle and not Fusion; the
    // table expects such a style to be left alone.
    if (which == u"Qt's Fusion behind a proxy")
        return new QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    return QStyleFactory::create(which);
}

// Gives a QImage because that can be compared pixel by pixel, which QPixmap cannot. The size is in
// device-independent pixels: 8x5 at scale 2.0 asks for at most 16x10 real ones.
QImage picture(const QIcon &icon, QSize size, qreal scale = 1.0, QIcon::Mode mode = QIcon::Normal,
               QIcon::State state = QIcon::Off)
{
    return icon.pixmap(size, scale, mode, state).toImage();
}

} // namespace

void TestPrebuiltOverflowArrow::cleanup()
{
    // The application deletes the style it held before, so a pointer to a style set by a test must
    // not be used after this.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
}

void TestPrebuiltOverflowArrow::sameAsQtsOwn_data()
{
    QTest::addColumn<QString>("style");
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::addColumn<bool>("fromOption"); // else from the application, as the menu bar asks
    QTest::addColumn<QSize>("size");

    for (const QString style : {"Fusion", "Windows"}) {
        for (const auto &[direction, directionName] : {std::pair(Qt::LeftToRight, "left to right"),
                                                       std::pair(Qt::RightToLeft, "right to left")}) {
            for (const bool fromOption : {true, false}) {
                // The pictures' own sizes, the button's 16 px, one between and one above them all.
                for (const QSize size : {QSize(8, 5), QSize(16, 10), QSize(32, 20), QSize(16, 16), QSize(12, 12),
                                         QSize(64, 40)}) {
                    // Makes 2 x 2 x 2 x 6 = 48 rows, named for example "Windows, right to left by
                    // the option, 16x16".
                    QTest::addRow("%s, %s%s, %dx%d", qPrintable(style), directionName,
                                  fromOption ? " by the option" : "", size.width(), size.height())
                        << style << direction << fromOption << size;
                }
            }
        }
    }
}

void TestPrebuiltOverflowArrow::sameAsQtsOwn()
{
    QFETCH(QString, style);
    QFETCH(Qt::LayoutDirection, direction);
    QFETCH(bool, fromOption);
    QFETCH(QSize, size);

    const std::unique_ptr<QStyle> qts(QStyleFactory::create(style));
    const desk::PrebuiltOverflowArrow prebuilt(QStyleFactory::create(style));
    QStyleOption option;
    option.direction = direction;
    // With an option the application stays left to right, so in the right-to-left rows only the
    // option can turn the arrow. Without one, the application's direction decides.
    QGuiApplication::setLayoutDirection(fromOption ? Qt::LeftToRight : direction);
    const QIcon own = qts->standardIcon(arrowIcon, fromOption ? &option : nullptr);
    const QIcon given = prebuilt.standardIcon(arrowIcon, fromOption ? &option : nullptr);

    for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected}) {
        for (const QIcon::State state : {QIcon::Off, QIcon::On}) {
            const QByteArray where = QStringLiteral("mode %1, state %2").arg(mode).arg(state).toLatin1();
            QVERIFY2(given.availableSizes(mode, state) == own.availableSizes(mode, state), where);
            QVERIFY2(given.actualSize(size, mode, state) == own.actualSize(size, mode, state), where);
            for (const qreal scale : {1.0, 2.0}) {
                const QImage expected = picture(own, size, scale, mode, state);
                // Two null images compare equal, so without this check a pair of empty pictures
                // would pass.
                QVERIFY2(!expected.isNull(), where);
                QVERIFY2(picture(given, size, scale, mode, state) == expected,
                         where + QByteArray(", scale ") + QByteArray::number(scale));
            }
        }
    }
}

void TestPrebuiltOverflowArrow::onlyWhereTheStyleGivesQtsArrow_data()
{
    QTest::addColumn<QString>("style");
    QTest::addColumn<bool>("prebuilt");

    QTest::newRow("Qt's Fusion") << "Fusion" << true;
    QTest::newRow("Qt's Windows") << "Windows" << true;
    QTest::newRow("a style with its own arrow") << "own arrow" << false;
    QTest::newRow("Qt's Fusion behind another proxy (as a platform theme's)") << "Qt's Fusion behind a proxy" << false;
    QTest::newRow("a desktop's style (Adwaita)") << "Adwaita" << false;
}

void TestPrebuiltOverflowArrow::onlyWhereTheStyleGivesQtsArrow()
{
    QFETCH(QString, style);
    QFETCH(bool, prebuilt);

    QStyle *chosen = makeStyle(style);
    if (!chosen)
        QSKIP("this style is not installed");
    QApplication::setStyle(chosen);
    // Taken before the switch, so that the last check holds the arrow to the same picture whether
    // or not the style was replaced.
    const QImage before = picture(QApplication::style()->standardIcon(arrowIcon), QSize(16, 10));
    desk::usePrebuiltOverflowArrow();
    QCOMPARE(qobject_cast<desk::PrebuiltOverflowArrow *>(QApplication::style()) != nullptr, prebuilt);
    // Where the arrow is not prebuilt, the very same style object must stay in place, not just one
    // that looks alike.
    QCOMPARE(QApplication::style() == chosen, !prebuilt);
    QCOMPARE(picture(QApplication::style()->standardIcon(arrowIcon), QSize(16, 10)), before);
}

// The bar made after it holds the arrow in its "»" button, as it shows it.
void TestPrebuiltOverflowArrow::theMenuBarShowsIt()
{
    const std::unique_ptr<QStyle> qts(QStyleFactory::create(QStringLiteral("Fusion")));
    desk::usePrebuiltOverflowArrow();
    QVERIFY(qobject_cast<desk::PrebuiltOverflowArrow *>(QApplication::style()));
    QMenuBar bar;
    // The name is Qt's internal one for the button. Should a Qt version rename it, the lookup
    // gives null and the next check stops the test before the pointer is used.
    const auto *more = bar.findChild<QToolButton *>(QStringLiteral("qt_menubar_ext_button"));
    QVERIFY(more);
    const QSize size = more->iconSize();
    QCOMPARE(picture(more->icon(), size), picture(qts->standardIcon(arrowIcon, nullptr, &bar), size));
    QCOMPARE(picture(more->icon(), size, 1.0, QIcon::Active), picture(qts->standardIcon(arrowIcon), size, 1.0, QIcon::Active));
}

QTEST_MAIN(TestPrebuiltOverflowArrow)
#include "tst_prebuiltoverflowarrow.moc"
