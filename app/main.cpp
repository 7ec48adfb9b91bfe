// velmora: the desktop program.
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include <sys/resource.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <fstream>
#include <optional>
#include <string>

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWindow>

#include "app/command_line.h"
#include "app/qt_services.h"
#include "app/rates_update_dialog.h"
#include "app/remember.h"
#include "app/view.h"
#include "app/widgets.h"
#include "app/window_instance.h"
#include "engine/version.h"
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

// Once the main window's first frame is painted and the event loop has nothing left to do,
// the memory freed while building and painting it goes back to the system: glibc keeps freed
// heap for reuse, and a window that then sits idle for hours would hold it for nothing.
//
// bench/startup.sh: with VELMORA_STARTUP_PROBE set, the program also reports the moment its
// main window is first shown on the screen (CLOCK_REALTIME, nanoseconds) and the processor
// time it took until then, on stderr, and quits. Its resident memory is read at that idle
// moment: the window mapped and idle.
class FirstFrame : public QObject {
public:
    explicit FirstFrame(bool probe) : probe_(probe) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* window = qobject_cast<QWindow*>(watched);
        if (event->type() != QEvent::Expose || window == nullptr || !window->isExposed()) return false;
        timespec now{};
        clock_gettime(CLOCK_REALTIME, &now);
        rusage used{};
        getrusage(RUSAGE_SELF, &used);
        const long long cpu_us =
            (used.ru_utime.tv_sec + used.ru_stime.tv_sec) * 1000000LL + used.ru_utime.tv_usec + used.ru_stime.tv_usec;
        const long long mapped_ns = static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
        window->removeEventFilter(this);
        // The expose is painted after this filter returns; a zero timer runs once it is done.
        QTimer::singleShot(0, [probe = probe_, mapped_ns, cpu_us] {
#ifdef __GLIBC__
            malloc_trim(0);
#endif
            if (!probe) return;
            std::string rss = "?";
            std::ifstream status("/proc/self/status");
            for (std::string line; std::getline(status, line);)
                if (line.rfind("VmRSS:", 0) == 0) rss = std::to_string(std::strtol(line.c_str() + 6, nullptr, 10));
            std::fprintf(stderr, "velmora-startup: mapped_ns=%lld rss_kib=%s cpu_us=%lld\n", mapped_ns, rss.c_str(),
                         cpu_us);
            QCoreApplication::exit(0);
        });
        return false;
    }

private:
    bool probe_;
};

}  // namespace

int main(int argc, char** argv) {
    const velmora::app::CommandLine options = velmora::app::ReadCommandLine({argv, static_cast<std::size_t>(argc)});
    if (!options.error.empty()) {
        std::fprintf(stderr, "velmora: %s\n%s", options.error.c_str(), velmora::app::kUsage);
        return 2;
    }
    if (options.help) {
        std::fputs(velmora::app::kUsage, stdout);
        return EXIT_SUCCESS;
    }
    if (options.version) {
        std::printf("velmora %s\n", velmora::kVersion);
        return EXIT_SUCCESS;
    }
    if (!display_available()) {
        std::fputs("velmora: no display found; for conversions in a terminal use velmora-cli (velmora-cli --help)\n",
                   stderr);
        return EXIT_FAILURE;
    }
    QApplication qt(argc, argv);
    QApplication::setApplicationName(QStringLiteral("velmora"));
    velmora::app::DeferStyleIcons();
    // Ties the windows to the installed desktop entry (its name and icon) on Wayland.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.velmora.Velmora"));
    // One window per user: a start while one runs hands over to it (raised, and with the
    // conversion asked for entered there); only when none answers does a window open here.
    if (const std::optional<bool> entered = velmora::app::HandOver(options.convert)) {
        if (!*entered && options.convert)
            std::fprintf(stderr, "velmora: no category \"%s\" in the side list\n", options.convert->category.c_str());
        return *entered ? EXIT_SUCCESS : EXIT_FAILURE;
    }

    velmora::app::Desktop desktop;
    const std::string program_folder = QCoreApplication::applicationDirPath().toStdString();
    velmora::window::Application app(desktop.services(), velmora::window::FindDataFolder(desktop.files, program_folder),
                                     velmora::reference::UserDataFolder().string());
    velmora::app::View view(app);
    desktop.dialogs.set_parent(view.main_window());
    velmora::app::RatesUpdater rates(app, desktop.dialogs, view.main_window());
    app.start();
    velmora::app::Remember remember(app, view, desktop.files, desktop.dialogs, velmora::reference::UserDataFolder());
    remember.restore_session();
    velmora::app::WindowInstance instance(app, view.main_window());
    instance.claim();
    if (options.convert && !velmora::window::EnterConversion(app.main(), *options.convert))
        std::fprintf(stderr, "velmora: no category \"%s\" in the side list\n", options.convert->category.c_str());
    FirstFrame first_frame(std::getenv("VELMORA_STARTUP_PROBE") != nullptr);
    view.main_window()->winId();  // the native window exists before it is shown
    view.main_window()->windowHandle()->installEventFilter(&first_frame);
    view.show();
    // The lists are read once the window is up, so a long history never delays it.
    QTimer::singleShot(0, [&remember] { remember.load_lists(); });
    return QApplication::exec();
}
