#pragma once

#include <QMessageBox>
#include <QString>

#include <functional>

// What a modal message box showed while a trigger ran; the box is closed with OK.
struct SeenMessageBox {
    bool seen = false;
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    Qt::TextFormat textFormat = Qt::AutoText;
    bool modal = false;
    QString shownText; // what the box's text label actually holds
};

SeenMessageBox runAndDismissMessageBox(const std::function<void()> &trigger);
