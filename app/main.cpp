// velmora: the desktop program.
#include <cstdio>
#include <cstdlib>

#include <QApplication>

#include "app/qt_services.h"
#include "app/rates_update_dialog.h"
#include "app/view.h"
#include "window/application.h"

namespace {

// Without a display Qt would abort with a long message about platform plugins.
bool display_available() {
    const auto set = [](const char* name) {
        const char* v = std::getenv(name);
        return v != nullptr && *v != '\0';
    };
    return set("QT_QPA_PLATFORM") || set("DISPLAY") || set("WAYLAND_DISPLAY");
}

}  // namespace

int main(int argc, char** argv) {
    if (!display_available()) {
        std::fputs("velmora: no display found; for conversions in a terminal use velmora-cli (velmora-cli --help)\n",
                   stderr);
        return EXIT_FAILURE;
    }
    QApplication qt(argc, argv);
    QApplication::setApplicationName(QStringLiteral("velmora"));
    // Ties the windows to the installed desktop entry (its name and icon) on Wayland.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.velmora.Velmora"));

    velmora::app::Desktop desktop;
    const std::string program_folder = QCoreApplication::applicationDirPath().toStdString();
    velmora::window::Application app(desktop.services(), velmora::window::FindDataFolder(program_folder),
                                     velmora::reference::UserDataFolder().string());
    velmora::app::View view(app);
    desktop.dialogs.set_parent(view.main_window());
    velmora::app::RatesUpdater rates(app, desktop.dialogs, view.main_window());
    app.start();
    view.show();
    return QApplication::exec();
}
