#pragma once

#include <QColor>
#include <QString>

#include <array>

// Colours as people with the three kinds of dichromacy see them, simulated as Machado,
// Oliveira and Fernandes (2009) do at severity 1, and the contrast between two colours
// as WCAG 2.1 measures it (relative luminance; 3:1 is the least it asks of the parts
// of a graphic that tell something).
enum class Vision { Normal, Protanopia, Deuteranopia, Tritanopia };
inline constexpr std::array<Vision, 4> visions{Vision::Normal, Vision::Protanopia, Vision::Deuteranopia,
                                               Vision::Tritanopia};

QString visionName(Vision vision);

// WCAG 2.1's relative luminance of the colour as that eye sees it, 0 to 1.
double relativeLuminance(QColor colour, Vision vision = Vision::Normal);

// WCAG 2.1's contrast ratio, 1 to 21, as that eye sees the two colours.
double contrastRatio(QColor a, QColor b, Vision vision = Vision::Normal);
