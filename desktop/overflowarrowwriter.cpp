// Run at build time: asks Qt's own style for the menu bar's overflow arrow in both
// directions, and writes every picture of its icon as a C++ array
// (overflowarrowpictures.h declares them). Qt's style reads the arrow from image files
// in its resources; the program then gives these pixels instead (prebuiltoverflowarrow.h).
// Usage: overflowarrowwriter OUT.cpp
#include "picturecode.h"

#include <QApplication>
#include <QCommonStyle>
#include <QFile>
#include <QStyleOption>

#include <cstdio>

// The pixel arrays go straight into the code while their table rows collect in entries, because
// the table must follow the arrays it points to. Exit status 2 means wrong arguments, 1 a picture
// that does not fit the table or a file that could not be written.
int main(int argc, char *argv[])
{
    // Set before the application object, which picks its platform as it is made: the build then
    // needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUT.cpp\n", argv[0]);
        return 2;
    }
    const QCommonStyle style;
    QString code;
    QTextStream out(&code);
    out << "// Written by overflowarrowwriter at build time from Qt " << qVersion() << "'s own style.\n"
        << "#include \"overflowarrowpictures.h\"\n\nnamespace {\n\n";
    QStringList entries;
    for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        QStyleOption option;
        option.direction = direction;
        // The option carries the direction to the style; without one the style would take the
        // application's for both rounds.
        const QIcon arrow = style.standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton, &option);
        for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected}) {
            for (const QIcon::State state : {QIcon::Off, QIcon::On}) {
                for (const QSize &size : arrow.availableSizes(mode, state)) {
                    const QPixmap pixmap = arrow.pixmap(size, 1.0, mode, state);
                    const QImage picture = pixmap.toImage();
                    // A row stores this size and one quint32 a pixel, so a picture of another size
                    // or depth would be read wrongly from its array. Ending here leaves the output
                    // file unwritten.
                    if (pixmap.devicePixelRatio() != 1.0 || picture.size() != size || picture.depth() != 32) {
                        std::fprintf(stderr, "overflowarrowwriter: the style's %dx%d picture is not one of 32 bits "
                                     "a pixel at its size\n", size.width(), size.height());
                        return 1;
                    }
                    // The row is appended only afterwards, so the number is the row's own index:
                    // pixels0 for the first picture, pixels1 for the next, unique across all the
                    // loops.
                    const QString name = QStringLiteral("pixels%1").arg(entries.size());
                    writePixelArray(out, name, picture);
                    // Mode and state are written as numbers cast back to their enums: Normal and
                    // Off become QIcon::Mode(0) and QIcon::State(1).
                    entries.append(QStringLiteral("    {Qt::%1, QIcon::Mode(%2), QIcon::State(%3), %4, %5, QImage::Format(%6), %7},\n")
                                       .arg(direction == Qt::LeftToRight ? "LeftToRight" : "RightToLeft")
                                       .arg(int(mode))
                                       .arg(int(state))
                                       .arg(size.width())
                                       .arg(size.height())
                                       .arg(int(picture.format()))
                                       .arg(name));
                }
            }
        }
    }
    // The table stays local to the generated file; the span is reachable from outside because the
    // included header declares it extern, where a const alone would have internal linkage.
    out << "const OverflowArrowPicture table[] = {\n" << entries.join(QString()) << "};\n\n} // namespace\n\n"
        << "const std::span<const OverflowArrowPicture> overflowArrowPictures(table);\n";
    out.flush();
    return writeCodeFile(code, argv[1], "overflowarrowwriter") ? 0 : 1;
}
