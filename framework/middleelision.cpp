#include "middleelision.h"

namespace fw {
namespace {

// The first kept characters and the last, never half of a surrogate pair. The end
// keeps three quarters: a message names the text first and says what is wrong
// with it last, and that must stay in view.
QString keep(const QString &text, qsizetype count)
{
    qsizetype head = count / 4;
    qsizetype tailStart = text.size() - (count - count / 4);
    if (head > 0 && text[head - 1].isHighSurrogate())
        --head;
    if (tailStart < text.size() && text[tailStart].isLowSurrogate())
        ++tailStart;
    return text.left(head) + u'…' + text.mid(tailStart);
}

} // namespace

QString elidedInTheMiddle(const QString &text, const std::function<bool(const QString &)> &fits, qsizetype mostThatFit)
{
    const bool bounded = mostThatFit >= 0 && text.size() > mostThatFit;
    if (!bounded && fits(text))
        return text;
    // More kept characters make a wider or taller text, so the longest one that fits
    // is found by halving; fits(keep(lo)) holds throughout, fits(keep(hi)) does not
    // (keep(hi) has hi + 1 characters).
    qsizetype lo = 0;
    qsizetype hi = bounded ? std::min(text.size(), mostThatFit) : text.size();
    while (hi - lo > 1) {
        const qsizetype mid = lo + (hi - lo) / 2;
        if (fits(keep(text, mid)))
            lo = mid;
        else
            hi = mid;
    }
    return keep(text, lo);
}

} // namespace fw
