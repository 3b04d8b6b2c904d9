#pragma once

#include <QImage>
#include <QMessageBox>
#include <QPointer>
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
    QString detailedText;
    QString wholeText; // the details when the box has them, else its text
    QPointer<QWidget> parent;
    Qt::WindowModality modality = Qt::NonModal;
    QRect available;         // the available area of the box's screen
    QRect frame;             // the box on the screen, frame included
    QRect frameWithDetails;  // the same once its details are shown; null without details
    QRect okButton;          // on the screen
    bool labelShowsAll = false; // the text label is as large as its text needs
    QImage label;            // the text label as drawn
};

// The box is closed at once, or, given closeWhen, once that holds (at the latest after
// five seconds), so that a test sees what goes on behind the open box.
SeenMessageBox runAndDismissMessageBox(const std::function<void()> &trigger,
                                       const std::function<bool()> &closeWhen = {});
