// Holds a text of BYTES bytes on the X clipboard (lower-case letters, no number) until it
// is ended, as the program a user copied it from would: it answers every request for
// it, a large text in parts as the X server's request size demands. Prints "owned" once
// the clipboard is its own. bench/pastecost.cpp pastes from it.
// Usage: kestaluhr-clipboardowner BYTES
#include <QClipboard>
#include <QGuiApplication>

#include <cstdio>

int main(int argc, char **argv)
{
    QGuiApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s BYTES\n", argv[0]);
        return 2;
    }
    const qsizetype bytes = QByteArray(argv[1]).toLongLong();
    QString text(bytes, Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes; ++i)
        text[i] = QChar(char16_t(u'a' + i % 26));
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->setText(text);
    if (!clipboard->ownsClipboard()) {
        std::fprintf(stderr, "%s: the clipboard could not be taken\n", argv[0]);
        return 1;
    }
    std::printf("owned\n");
    std::fflush(stdout);
    return application.exec();
}
