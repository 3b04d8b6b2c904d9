#pragma once

#include <QString>

#include <cstdint>

namespace fw {

// Accepts exactly: spaces, then either decimal with an optional sign or hexadecimal
// after "$", "x", "X", "0x" or "0X" (read as 32-bit two's complement), then nothing.
// Anything else throws fw::Error naming the whole text as typed (a right-to-left
// text set apart in its own direction).
std::int32_t strToInt(const QString &text);

// Digits only, a leading "-" for negatives, no padding.
QString intToStr(std::int32_t value);

} // namespace fw
