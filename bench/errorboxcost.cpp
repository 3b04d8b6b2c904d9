// What the error box costs for a long message: the time until it shows, until its
// details open, until they are read to the end by keyboard and copied, and the peak
// memory each step adds (Linux's VmHWM, reset before each step), for a message of
// CHARACTERS characters of "12a" repeated, or with a blank every 51 ("blanks").
// Usage (offscreen): kestaluhr-errorboxcost CHARACTERS [word|blanks]
#include "errorbox.h"
#include "peakmemory.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>

#include <cstdio>

namespace {

// One step's time and the peak memory it added.
class Step
{
public:
    Step()
    {
        m_memory.start();
        m_clock.start();
    }
    void report(const char *what) const
    {
        std::printf("  %-32s %6lld ms  +%lld MB at peak\n", what, m_clock.elapsed(), m_memory.growth() >> 20);
    }

private:
    QElapsedTimer m_clock;
    PeakMemory m_memory;
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const qsizetype characters = argc > 1 ? QByteArray(argv[1]).toLongLong() : 1'000'000;
    const bool blanks = argc > 2 && QByteArray(argv[2]) == "blanks";
    const QString unit = blanks ? QStringLiteral("12a").repeated(16) + QStringLiteral("12 ") : QStringLiteral("12a");
    const QString entry = unit.repeated(characters / unit.size() + 1).left(characters);
    const QString message = QStringLiteral("'%1' ist kein gültiger Integerwert").arg(entry);
    std::printf("error box, %lld characters (%s): the message %lld MB as UTF-16\n", qlonglong(characters),
                blanks ? "a blank every 51" : "one word", qlonglong(message.size() * 2 >> 20));

    bool whole = false;
    auto shown = std::make_unique<Step>();
    QTimer poll;
    poll.setInterval(1);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !shown)
            return;
        shown->report("box shown");
        shown.reset();
        for (QAbstractButton *button : box->findChildren<QAbstractButton *>()) {
            if (button == box->button(QMessageBox::Ok))
                continue;
            const Step opened;
            button->click();
            QApplication::processEvents();
            opened.report("details opened");
        }
        if (auto *details = box->findChild<QPlainTextEdit *>()) {
            details->setFocus();
            const Step read;
            QTest::keyClick(details, Qt::Key_Down);
            QTest::keyClick(details, Qt::Key_PageDown);
            QTest::keyClick(details, Qt::Key_End, Qt::ControlModifier);
            QApplication::processEvents();
            read.report("Down, Page Down, Ctrl+End");
            const Step copied;
            QTest::keyClick(details, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(details, Qt::Key_C, Qt::ControlModifier);
            copied.report("Ctrl+A, Ctrl+C");
            whole = QApplication::clipboard()->text() == message + u'.';
        }
        box->button(QMessageBox::Ok)->click();
    });
    poll.start();
    fw::showErrorBox(message);
    std::printf("  the copy is the whole message: %s\n", whole ? "yes" : "no");
    return whole ? 0 : 1;
}
