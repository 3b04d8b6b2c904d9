/*
 * Measures a program against a baseline in pairs and prints the result as a table row.
 * measurePairs fills three lists in step, and printFigure reduces each to a median, with a range
 * for the two measured ones. All output goes through one shared stream, so failure notes and rows
 * appear in the order they were produced.
 */
#include "figures.h"

#include <QTextStream>

#include <algorithm>

namespace {

QTextStream out(stdout);

} // namespace

// Sorts its own copy, so the caller's list keeps its measuring order. The list must not be empty.
// An even count averages the middle two: 1, 3, 4, 10 gives 3.5.
double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    const qsizetype n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

void printHeader()
{
    out << QStringLiteral("figure").leftJustified(46) << QStringLiteral("program: median [min..max]").leftJustified(40)
        << QStringLiteral("baseline: median [min..max]").leftJustified(40) << QStringLiteral("ratio").leftJustified(8)
        << "target" << Qt::endl;
}

void printFigure(const Figure &f)
{
    // The three lists grow together, so this one test also protects the medians and the
    // dereferenced minimum and maximum below.
    if (f.ratios.isEmpty()) {
        out << f.name << ": no pair measured" << Qt::endl;
        return;
    }
    const auto summary = [&f](const QList<double> &v) {
        return QStringLiteral("%1 [%2..%3]")
            .arg(median(v), 0, 'f', f.decimals)
            .arg(*std::min_element(v.begin(), v.end()), 0, 'f', f.decimals)
            .arg(*std::max_element(v.begin(), v.end()), 0, 'f', f.decimals);
    };
    out << QStringLiteral("%1 (%2)").arg(f.name, f.unit).leftJustified(46) << summary(f.program).leftJustified(40)
        << summary(f.baseline).leftJustified(40) << QString::number(median(f.ratios), 'f', 3).leftJustified(8) << f.target
        << Qt::endl;
}

Figure measurePairs(const QString &name, const QString &unit, const QString &target, int pairs, const Launch &program,
                    const Launch &baseline, const std::function<std::optional<double>(const Launch &, bool isProgram)> &measure)
{
    Figure figure{name, unit, {}, {}, {}, target};
    for (int i = 0; i < pairs; ++i) {
        const std::optional<double> a = measure(program, true);
        const std::optional<double> b = measure(baseline, false);
        if (!a || !b) {
            out << name << ": a run failed, pair left out" << Qt::endl;
            continue;
        }
        figure.program.append(*a);
        figure.baseline.append(*b);
        // Dividing within the pair matters: 10, 20, 30 against 10, 10, 40 has a median ratio of 1,
        // while the ratio of the medians is 2.
        figure.ratios.append(*a / *b);
    }
    return figure;
}
