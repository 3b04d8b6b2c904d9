#include "errorbox.h"

#include "bidiisolation.h"
#include "boxdetails.h"
#include "mainwindow.h"
#include "middleelision.h"
#include "screenfit.h"

#include <QApplication>
#include <QEvent>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

namespace fw {
namespace {

// How much text the box shows before it would outgrow the screen's available area.
struct TextRoom {
    int width;
    int lines;
};

TextRoom textRoom(const QRect &available, const QFontMetrics &metrics)
{
    // Up to half the screen (and 500 pixels) the box lays its text out in single
    // lines; beyond that it wraps them. The icon and the margins take about 80
    // pixels of it, 90 to be safe. Below the text come the OK button, the margins, the title bar
    // and, once opened, the details: about 250 pixels.
    const int width = std::min(available.width() / 2, 500) - 90;
    const int height = available.height() - 250;
    return {std::max(width, 40), std::max(height / metrics.lineSpacing(), 1)};
}

// How many lines the box needs for one line of the text: it wraps a line wider than
// its room at word boundaries. A word wider than the room would be broken anywhere,
// or widen the box; such a line counts as not fitting at all (-1).
int wrappedLines(const QString &line, const TextRoom &room, const QFontMetrics &metrics)
{
    if (metrics.horizontalAdvance(line) <= room.width)
        return 1;
    const QRect wrapped = metrics.boundingRect(QRect(0, 0, room.width, 0), Qt::TextWordWrap, line);
    return wrapped.width() > room.width ? -1 : wrapped.height() / metrics.lineSpacing();
}

// No font draws a character narrower than a quarter of a pixel.
constexpr qsizetype mostCharactersPerPixel = 4;

bool fitsInto(const QString &text, const TextRoom &room, const QFontMetrics &metrics)
{
    int lines = 0;
    qsizetype lineStart = 0;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] != u'\n' && text[i] != u'\r' && text[i] != QChar::LineSeparator
            && text[i] != QChar::ParagraphSeparator)
            continue;
        const QStringView line = QStringView(text).mid(lineStart, i - lineStart);
        // A line far longer than the lines left could hold does not fit without being
        // measured; laying out a megabyte takes long.
        if (line.size() > mostCharactersPerPixel * room.width * (room.lines - lines))
            return false;
        const int needed = wrappedLines(line.toString(), room, metrics);
        lines += needed;
        if (needed < 0 || lines > room.lines)
            return false;
        lineStart = i + 1;
    }
    return true;
}

// Each of the room's lines holds at most this many characters and its line end.
qsizetype mostCharactersThatFit(const TextRoom &room)
{
    return qsizetype(room.lines) * (mostCharactersPerPixel * room.width + 1);
}

// The box grows downwards when its details open; this moves it back onto the screen.
class KeptOnScreen : public QObject
{
public:
    KeptOnScreen(QWidget *box, const QRect &available)
        : QObject(box)
        , m_box(box)
        , m_available(available)
    {
        box->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Resize && m_box->isVisible()) {
            const QRect frame = m_box->frameGeometry();
            if (const QRect fitted = fittedInto(frame, m_available); fitted.topLeft() != frame.topLeft())
                m_box->move(fitted.topLeft());
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget *m_box;
    QRect m_available;
};

QWidget *boxParent()
{
    // The box belongs to the main window even when another program has the focus,
    // so that it stays modal to it and has no taskbar entry of its own.
    if (QWidget *window = mainWindow())
        return window;
    return QApplication::activeWindow();
}

} // namespace

QString applicationTitle(const QString &programFile)
{
    QString name = QFileInfo(programFile).fileName();
    if (const qsizetype dot = name.indexOf(u'.'); dot >= 0)
        name.truncate(dot);
    return name.left(1) + name.mid(1).toLower();
}

QString applicationTitle()
{
    return applicationTitle(QCoreApplication::applicationFilePath());
}

// Appended in place to a message no one else holds: a message may be megabytes long.
QString withFullStop(QString message)
{
    if (!message.isEmpty() && message.back().unicode() > u'.')
        message += u'.';
    return message;
}

QString shortenedToFit(const QString &text, const QRect &available, const QFontMetrics &metrics)
{
    const TextRoom room = textRoom(available, metrics);
    return elidedInTheMiddle(text, [&](const QString &candidate) { return fitsInto(candidate, room, metrics); },
                             mostCharactersThatFit(room));
}

void showErrorBox(QString message)
{
    QWidget *parent = boxParent();
    QMessageBox box(QMessageBox::Critical, applicationTitle(), QString(), QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);

    const QString text = withFullStop(std::move(message));
    const QLabel *label = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
    const QRect available = (parent ? parent->screen() : box.screen())->availableGeometry();
    const QString shown = shortenedToFit(text, available, label ? label->fontMetrics() : box.fontMetrics());
    box.setText(readingLeftToRight(shown));
    if (shown != text) {
        giveDetails(box, text);
        new KeptOnScreen(&box, available);
    }
    box.exec();
}

} // namespace fw
