// The X clipboard as another program sees it: "clipboard_tool" prints its text,
// "clipboard_tool --take TEXT" takes it over and ends once the text is there.
#include <cstdio>
#include <cstring>

#include <QClipboard>
#include <QGuiApplication>
#include <QTimer>

int main(int argc, char** argv) {
    QGuiApplication qt(argc, argv);
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (argc == 3 && std::strcmp(argv[1], "--take") == 0) {
        clipboard->setText(QString::fromUtf8(argv[2]));
        // Ownership is announced to the server; the previous owner hears of it after this.
        QTimer::singleShot(300, &qt, &QCoreApplication::quit);
        QGuiApplication::exec();
        return clipboard->ownsClipboard() ? 0 : 1;
    }
    std::printf("%s\n", clipboard->text().toUtf8().constData());
    return 0;
}
