#pragma once

#include <QIcon>
#include <QImage>

#include <span>

// The menu bar's overflow arrow as Qt's own style gives it, drawn at build time
// (overflowarrowwriter.cpp): each picture the style's icon holds, for either direction,
// in the format Qt keeps it in, one quint32 a pixel, row by row.
struct OverflowArrowPicture {
    Qt::LayoutDirection direction;
    QIcon::Mode mode;
    QIcon::State state;
    int width;
    int height;
    QImage::Format format;
    const quint32 *pixels;
};

extern const std::span<const OverflowArrowPicture> overflowArrowPictures;
