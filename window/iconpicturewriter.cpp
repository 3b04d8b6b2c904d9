// Run at build time: draws the window's icon at the sizes window systems are given,
// once, and writes the pixels as C++ arrays (iconpictures.h declares them) and the
// drawn sizes as PNG files for the icon theme. The program then shows these pixels
// without parsing its drawing or decoding its bitmaps at every start; a desktop that
// shows the installed icon at these sizes shows the very same pixels.
// Usage: iconpicturewriter DRAWING.svg OUT.cpp PNGPREFIX SIZE:FILE... (FILE "-": drawn)
#include "picturecode.h"

#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QTextStream>

#include <cstdio>

namespace {

// As the toolkit keeps a picture with transparency, so that it shows it without
// converting it.
constexpr QImage::Format pictureFormat = QImage::Format_ARGB32_Premultiplied;

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    if (argc < 5) {
        std::fprintf(stderr, "usage: %s DRAWING.svg OUT.cpp PNGPREFIX SIZE:FILE...\n", argv[0]);
        return 2;
    }
    const QIcon drawing(QString::fromLocal8Bit(argv[1]));
    QString code;
    QTextStream out(&code);
    out << "// Written by iconpicturewriter at build time from " << QFile::decodeName(argv[1]) << ".\n"
        << "#include \"iconpictures.h\"\n\nnamespace {\n\n";
    QStringList entries;
    for (int i = 4; i < argc; ++i) {
        const QString argument = QString::fromLocal8Bit(argv[i]);
        const int side = argument.section(u':', 0, 0).toInt();
        const QString bitmap = argument.section(u':', 1);
        const bool drawn = bitmap == u'-';
        const QImage picture = (drawn ? drawing.pixmap(side, side).toImage() : QImage(bitmap)).convertToFormat(pictureFormat);
        if (picture.size() != QSize(side, side)) {
            std::fprintf(stderr, "iconpicturewriter: %s is not %d pixels square\n", qPrintable(argument), side);
            return 1;
        }
        if (drawn && !picture.save(QFile::decodeName(argv[3]) + QString::number(side) + QStringLiteral(".png"))) {
            std::fprintf(stderr, "iconpicturewriter: cannot write the %d px PNG\n", side);
            return 1;
        }
        writePixelArray(out, QStringLiteral("pixels%1").arg(side), picture);
        entries.append(QStringLiteral("    {%1, %2, pixels%1},\n").arg(side).arg(drawn ? "true" : "false"));
    }
    out << "const IconPicture table[] = {\n" << entries.join(QString()) << "};\n\n} // namespace\n\n"
        << "const std::span<const IconPicture> iconPictures(table);\n";
    out.flush();
    return writeCodeFile(code, argv[2], "iconpicturewriter") ? 0 : 1;
}
