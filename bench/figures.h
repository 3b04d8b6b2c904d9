#pragma once

#include "program.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

// One figure measured for the clock and the baseline, and their ratios pair by pair.
struct Figure {
    QString name;
    QString unit;
    QList<double> program, baseline, ratios;
    QString target;
    int decimals = 3;
};

double median(QList<double> values);

void printHeader();
void printFigure(const Figure &figure);

// Measures both alternately, pairs times; measure returns one value for a subject,
// nothing when the run failed (the pair is then left out).
Figure measurePairs(const QString &name, const QString &unit, const QString &target, int pairs, const Launch &program,
                    const Launch &baseline, const std::function<std::optional<double>(const Launch &, bool isProgram)> &measure);
