#include "x11driver.h"

#include <QTemporaryDir>
#include <QTest>

#include <map>

// The input row and its message line under the platform themes and styles a desktop
// may give the program: every caption and both entries' digits read whole, in the
// form's fonts and sizes, exactly as under Qt's own style. Read from the pixels: the
// extent of each text's ink against its control's background.
class TestE2EThemes : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void textsReadWhole_data();
    void textsReadWhole();

private:
    // Each text's ink extent, by the control's name, in the program run in that environment.
    void readTheRow(const QStringList &environment, std::map<QString, QSize> &ink);

    QTemporaryDir configs;
    std::map<QString, QSize> own; // under Qt's own style, with no platform theme
};

namespace {

// Where the texts stand in the client area: inside the frames of the entries and the
// button, and the labels' boxes (the message line's as wide as the window).
const std::map<QString, QRect> textPlaces{
    {QStringLiteral("EdH"), QRect(40, 272, 41, 32).adjusted(3, 3, -3, -3)},
    {QStringLiteral("EdM"), QRect(104, 272, 41, 32).adjusted(3, 3, -3, -3)},
    {QStringLiteral("BtAufforderung"), QRect(208, 272, 89, 25).adjusted(3, 3, -3, -3)},
    {QStringLiteral("LbUhr"), QRect(152, 272, 40, 24)},
    {QStringLiteral("LbAufforderung"), QRect(24, 312, 340, 20)},
};

int lightness(QColor c)
{
    return qGray(c.rgb());
}

// The extent of the pixels that stand out from the place's background (its most
// common colour) by more than half of the strongest difference in it.
QSize inkExtent(const QImage &shot, QRect place)
{
    std::map<QRgb, int> counts;
    for (int y = place.top(); y <= place.bottom(); ++y)
        for (int x = place.left(); x <= place.right(); ++x)
            ++counts[shot.pixel(x, y)];
    QRgb background = 0;
    int most = 0;
    for (const auto &[colour, count] : counts)
        if (count > most)
            background = colour, most = count;
    int strongest = 0;
    for (const auto &[colour, count] : counts)
        strongest = std::max(strongest, std::abs(qGray(colour) - qGray(background)));
    QRect ink;
    for (int y = place.top(); y <= place.bottom(); ++y)
        for (int x = place.left(); x <= place.right(); ++x)
            if (strongest > 0 && 2 * std::abs(lightness(shot.pixelColor(x, y)) - qGray(background)) > strongest)
                ink |= QRect(x, y, 1, 1);
    return ink.size();
}

} // namespace

void TestE2EThemes::initTestCase()
{
    QVERIFY(configs.isValid());
    // qt6ct with fonts and a style of its own, larger and bolder than the form's.
    QVERIFY(QDir(configs.path()).mkpath(QStringLiteral("own/qt6ct")));
    QFile settings(configs.filePath(QStringLiteral("own/qt6ct/qt6ct.conf")));
    QVERIFY(settings.open(QIODevice::WriteOnly));
    settings.write("[Appearance]\nstyle=Windows\n\n[Fonts]\n"
                   "general=\"DejaVu Serif,14,-1,5,700,1,0,0,0,0,0,0,0,0,0,1\"\n"
                   "fixed=\"DejaVu Sans Mono,14,-1,5,400,0,0,0,0,0,0,0,0,0,0,1\"\n");
    settings.close();
    QVERIFY(QDir(configs.path()).mkpath(QStringLiteral("none")));
    readTheRow({"XDG_CONFIG_HOME=" + configs.filePath(QStringLiteral("none"))}, own);
    for (const auto &[name, place] : textPlaces)
        QVERIFY2(own[name].width() > 8 && own[name].height() > 6, qPrintable(name)); // the texts show
}

void TestE2EThemes::readTheRow(const QStringList &environment, std::map<QString, QSize> &ink)
{
    Program program({}, environment);
    QVERIFY(program.start());
    program.focus();
    program.key(QStringLiteral("alt+b"));
    program.type(QStringLiteral("15"));
    program.key(QStringLiteral("Tab"));
    program.type(QStringLiteral("45"));
    const auto inkNow = [&](const QString &name) {
        return inkExtent(program.shot(), textPlaces.at(name).translated(0, program.clientTop()));
    };
    // The entry with the focus shows its cursor: each entry is read while the other has it.
    QTRY_VERIFY_WITH_TIMEOUT(inkNow(QStringLiteral("EdM")).width() > 0, 5000); // the focus left the hour entry
    for (const QString name : {"EdH", "BtAufforderung", "LbUhr", "LbAufforderung"})
        ink[name] = inkNow(name);
    program.key(QStringLiteral("shift+Tab"));
    // The focus back in the hour entry shows its cursor at once, and takes the minute entry's.
    QTRY_VERIFY_WITH_TIMEOUT(inkNow(QStringLiteral("EdH")) != ink[QStringLiteral("EdH")], 5000);
    ink[QStringLiteral("EdM")] = inkNow(QStringLiteral("EdM"));
}

void TestE2EThemes::textsReadWhole_data()
{
    QTest::addColumn<QStringList>("environment");

    const QString none = "XDG_CONFIG_HOME=" + configs.filePath(QStringLiteral("none"));
    const QString ownFonts = "XDG_CONFIG_HOME=" + configs.filePath(QStringLiteral("own"));
    QTest::newRow("qt6ct, its default settings") << QStringList{none, "QT_QPA_PLATFORMTHEME=qt6ct"};
    QTest::newRow("qt6ct, fonts and a style of its own") << QStringList{ownFonts, "QT_QPA_PLATFORMTHEME=qt6ct"};
    QTest::newRow("the GTK platform theme") << QStringList{none, "QT_QPA_PLATFORMTHEME=gtk3"};
    for (const char *style : {"Fusion", "Windows", "Adwaita", "Adwaita-HighContrast"})
        QTest::newRow(style) << QStringList{none, QStringLiteral("QT_STYLE_OVERRIDE=") + style};
}

void TestE2EThemes::textsReadWhole()
{
    QFETCH(QStringList, environment);

    std::map<QString, QSize> themed;
    readTheRow(environment, themed);
    if (QTest::currentTestFailed())
        return;
    for (const auto &[name, place] : textPlaces) {
        const QSize expected = own[name], seen = themed[name];
        // The text's edges may blend a pixel differently in another colour.
        QVERIFY2(std::abs(seen.width() - expected.width()) <= 1 && std::abs(seen.height() - expected.height()) <= 1,
                 qPrintable(QStringLiteral("%1: %2x%3, under Qt's own style %4x%5")
                                .arg(name).arg(seen.width()).arg(seen.height()).arg(expected.width()).arg(expected.height())));
    }
}

QTEST_MAIN(TestE2EThemes)
#include "tst_e2ethemes.moc"
