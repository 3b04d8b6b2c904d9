#pragma once

#include "entry.h"

#include <QLineEdit>
#include <QTest>
#include <QWidget>

#include <limits>

// The form's font: the entries' 19 px. Its advances are fractions of a pixel; fully
// hinted, they are whole pixels.
inline QFont formFont(QFont::HintingPreference hinting = QFont::PreferDefaultHinting)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(19);
    font.setHintingPreference(hinting);
    return font;
}

// The form's entry beside Qt's, in one window, at the form's size, in one font.
struct EntryBesideQts {
    QWidget window;
    fw::Entry *entry = new fw::Entry(&window);
    QLineEdit *qt = new QLineEdit(&window);

    explicit EntryBesideQts(const QFont &font = QFont())
    {
        window.resize(160, 50);
        qt->setMaxLength(std::numeric_limits<int>::max());
        for (QWidget *widget : both()) {
            widget->setFont(font);
            widget->resize(41, 32);
        }
        entry->move(10, 10);
        qt->move(80, 10);
    }
    QList<QWidget *> both() const { return {entry, qt}; }
    [[nodiscard]] bool shown()
    {
        window.show();
        return QTest::qWaitForWindowActive(&window);
    }
    void setText(const QString &text)
    {
        entry->setText(text);
        qt->setText(text);
    }
};
