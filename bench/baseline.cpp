// The floor of what Qt costs for a window like the clock's: a main window with a
// bar of four commands, 24 plain coloured widgets in a scroll area at the lamps'
// places, and a timer that recolours one of them every 200 ms (BASELINE_INTERVAL_MS
// sets another period, BASELINE_TIMER=off none). Kept deliberately plain.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QScrollArea>
#include <QTimer>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle("Baseline");
    for (const char *command : {"aktuelle Zeit", "Beispiele eingeben", "Simulation", "Programm beenden"})
        window.menuBar()->addAction(command);
    auto *area = new QScrollArea;
    auto *client = new QWidget;
    client->setFixedSize(297, 257);
    QList<QWidget *> lamps;
    const auto lamp = [&](int x, int y, int w, int h) {
        auto *widget = new QWidget(client);
        widget->setGeometry(x, y, w, h);
        widget->setAutoFillBackground(true);
        widget->setPalette(QPalette(QColor(192, 192, 192)));
        lamps.append(widget);
    };
    lamp(136, 8, 57, 57);
    for (int top : {72, 120, 216})
        for (int left : {40, 104, 176, 240})
            lamp(left, top, 57, 41);
    for (int k = 0; k < 11; ++k)
        lamp(40 + 24 * k, 168, 17, 41);
    area->setWidget(client);
    window.setCentralWidget(area);
    window.setGeometry(192, 107, 369, 398);
    QTimer timer;
    int tick = 0;
    QObject::connect(&timer, &QTimer::timeout, [&] { // each tick changes one widget's colour
        const bool lit = tick / 24 % 2 == 0;
        lamps[tick++ % 24]->setPalette(QPalette(lit ? QColor(Qt::yellow) : QColor(192, 192, 192)));
    });
    if (qEnvironmentVariable("BASELINE_TIMER") != "off")
        timer.start(qEnvironmentVariableIsSet("BASELINE_INTERVAL_MS") ? qEnvironmentVariableIntValue("BASELINE_INTERVAL_MS") : 200);
    window.show();
    return app.exec();
}
