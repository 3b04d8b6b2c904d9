/*
 * Reduces a colour to the brightness a given eye perceives and compares two such brightnesses. The
 * channels are made linear first, since the eye's matrix applies to linear light, then mixed by it
 * and weighed into one luminance. The contrast is the ratio of two luminances taken for the same
 * eye.
 */
#include "colourvision.h"

#include <algorithm>
#include <cmath>

namespace {

using Matrix = std::array<std::array<double, 3>, 3>;

// Machado et al. 2009, table 1, severity 1.0; applied to linear RGB.
Matrix simulation(Vision vision)
{
    switch (vision) {
    case Vision::Normal:
        break;
    case Vision::Protanopia:
        return {{{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}}};
    case Vision::Deuteranopia:
        return {{{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}}};
    case Vision::Tritanopia:
        return {{{1.255528, -0.076749, -0.178779}, {-0.078411, 0.930809, 0.147602}, {0.004733, 0.691367, 0.303900}}};
    }
    // The identity matrix, so normal vision takes the same path with its channels unchanged.
    return {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
}

// sRGB's transfer function undone, as WCAG 2.1 writes it.
double linear(double channel)
{
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

} // namespace

QString visionName(Vision vision)
{
    switch (vision) {
    case Vision::Normal:
        break;
    case Vision::Protanopia:
        return QStringLiteral("protanopia");
    case Vision::Deuteranopia:
        return QStringLiteral("deuteranopia");
    case Vision::Tritanopia:
        return QStringLiteral("tritanopia");
    }
    return QStringLiteral("normal vision");
}

double relativeLuminance(QColor colour, Vision vision)
{
    const std::array<double, 3> rgb{linear(colour.redF()), linear(colour.greenF()), linear(colour.blueF())};
    const Matrix m = simulation(vision);
    std::array<double, 3> seen{};
    // Negative entries can push a channel out of range: pure red under protanopia gives -0.003882
    // for blue, clamped to 0.
    for (int i = 0; i < 3; ++i)
        seen[i] = std::clamp(m[i][0] * rgb[0] + m[i][1] * rgb[1] + m[i][2] * rgb[2], 0.0, 1.0);
    return 0.2126 * seen[0] + 0.7152 * seen[1] + 0.0722 * seen[2];
}

double contrastRatio(QColor a, QColor b, Vision vision)
{
    const double la = relativeLuminance(a, vision), lb = relativeLuminance(b, vision);
    // The lighter one goes on top, so argument order does not matter; white and black give 1.05 /
    // 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}
