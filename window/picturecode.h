#pragma once

#include <QFile>
#include <QImage>
#include <QString>
#include <QTextStream>

#include <cstdio>

// For the pictures drawn at build time: a picture's pixels as a C++ array, one quint32
// a pixel, row by row, in the picture's own format.
inline void writePixelArray(QTextStream &out, const QString &name, const QImage &picture)
{
    out << "const quint32 " << name << "[] = {";
    for (int y = 0; y < picture.height(); ++y) {
        const auto *line = reinterpret_cast<const quint32 *>(picture.constScanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            const int i = y * picture.width() + x;
            out << (i % 8 ? " " : "\n    ") << "0x" << QString::number(line[x], 16) << "u,";
        }
    }
    out << "\n};\n\n";
}

// Writes the code to its file; false, with a message, if it cannot.
inline bool writeCodeFile(const QString &code, const char *path, const char *writer)
{
    QFile file(QFile::decodeName(path));
    const QByteArray bytes = code.toUtf8();
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size())
        return true;
    std::fprintf(stderr, "%s: cannot write %s\n", writer, path);
    return false;
}
