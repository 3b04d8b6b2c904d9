#pragma once

#include <QtGlobal>

#include <span>

// The window's icon at the sizes window systems are given, drawn at build time
// (iconpicturewriter.cpp): the bitmaps drawn pixel by pixel, and the drawing rendered
// at the larger sizes. Square, premultiplied ARGB, one quint32 a pixel, row by row.
struct IconPicture {
    int side;
    bool drawn; // rendered from the drawing, rather than a bitmap of its own
    const quint32 *pixels;
};

extern const std::span<const IconPicture> iconPictures;
