// velmora-search: answers the desktop's search on the session bus, and ends when idle.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include <QClipboard>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QGuiApplication>

#include "engine/version.h"
#include "platform/std_file_system.h"
#include "searchd/search_service.h"
#include "window/application.h"

namespace {

constexpr int kIdleMs = 60 * 1000;  // the bus starts the program again on the next query

constexpr const char* kUsage =
    "Usage: velmora-search [--idle-ms MS]\n"
    "Answers the desktop's search (GNOME Shell search provider, KRunner runner) on the session\n"
    "bus as "
    "org.velmora.Velmora.SearchProvider"
    ": conversions such as \"5 ft to m\", \"150 psi\", and\n"
    "dictionary terms (\"define Reynolds number\"). The bus starts it on the first query; it ends\n"
    "after a minute without one.\n"
    "  --idle-ms MS   end after MS milliseconds without a query (also VELMORA_SEARCH_IDLE_MS)\n"
    "  --copy TEXT    put TEXT on the X clipboard and keep it there until another program\n"
    "                 takes the clipboard (what choosing an answer starts)\n"
    "  --help         show this text\n"
    "  --version      show the version\n";

bool set(const char* name) {
    const char* v = std::getenv(name);
    return v != nullptr && *v != '\0';
}

// A whole number of milliseconds, 1 or more.
int read_ms(std::string_view text) {
    if (text.empty() || text.size() > 9) return -1;
    int ms = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return -1;
        ms = ms * 10 + (c - '0');
    }
    return ms > 0 ? ms : -1;
}

// Holds the clipboard as a program of its own until another takes it; at the end Qt hands
// the text to the desktop's clipboard manager, if one runs.
int hold_clipboard(int argc, char** argv, const char* text) {
    if (!set("DISPLAY")) {
        std::fputs("velmora-search: --copy needs an X display\n", stderr);
        return EXIT_FAILURE;
    }
    QGuiApplication qt(argc, argv);
    QClipboard* clipboard = QGuiApplication::clipboard();
    QObject::connect(clipboard, &QClipboard::changed, &qt, [clipboard](QClipboard::Mode mode) {
        if (mode == QClipboard::Clipboard && !clipboard->ownsClipboard()) QCoreApplication::quit();
    });
    clipboard->setText(QString::fromUtf8(text));
    if (!clipboard->ownsClipboard()) return EXIT_FAILURE;
    return QGuiApplication::exec();
}

}  // namespace

int main(int argc, char** argv) {
    int idle_ms = kIdleMs;
    if (set("VELMORA_SEARCH_IDLE_MS")) idle_ms = read_ms(std::getenv("VELMORA_SEARCH_IDLE_MS"));
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        if (a == "--help") {
            std::fputs(kUsage, stdout);
            return EXIT_SUCCESS;
        }
        if (a == "--version") {
            std::printf("velmora-search %s\n", velmora::kVersion);
            return EXIT_SUCCESS;
        }
        if (a == "--copy" && i + 2 == argc) return hold_clipboard(argc, argv, argv[i + 1]);
        if (a == "--idle-ms" && i + 1 < argc) {
            idle_ms = read_ms(argv[++i]);
            continue;
        }
        std::fprintf(stderr, "velmora-search: unknown argument \"%s\"\n%s", argv[i], kUsage);
        return 2;
    }
    if (idle_ms < 0) {
        std::fputs("velmora-search: the idle time is a whole number of milliseconds, 1 or more\n", stderr);
        return 2;
    }

    // No display: the service answers sooner without connecting to one (--copy does).
    QCoreApplication qt(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("velmora-search"));

    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        std::fputs("velmora-search: no session bus\n", stderr);
        return EXIT_FAILURE;
    }
    velmora::searchd::RegisterDBusTypes();

    const std::string program_folder = QCoreApplication::applicationDirPath().toStdString();
    const auto data_folder = velmora::window::LocateDataFolder(velmora::platform::StdFileSystem(), program_folder);
    if (!data_folder)
        std::fputs("velmora-search: no data folder (units.txt): only dictionary terms are answered\n", stderr);
    // The rates in effect are read once: the service ends after a short idle time, so a rates
    // update reaches the next query that starts it again.
    velmora::search::Answerer answerer(velmora::search::ReadUnitCatalog(data_folder),
                                       velmora::search::TableWithRatesInEffect(data_folder.value_or("")));

    velmora::searchd::SearchService service(std::move(answerer), idle_ms);
    new velmora::searchd::ShellSearchProvider(&service);
    new velmora::searchd::Runner(&service);
    if (!bus.registerObject(QString::fromLatin1(velmora::searchd::kObjectPath), &service,
                            QDBusConnection::ExportAdaptors)) {
        std::fputs("velmora-search: cannot register the search object\n", stderr);
        return EXIT_FAILURE;
    }
    // The object is in place before the name is taken: a call the bus queued while starting
    // this program finds it.
    if (!bus.registerService(QString::fromLatin1(velmora::searchd::kBusName))) {
        std::fprintf(stderr, "velmora-search: %s is taken (another velmora-search runs)\n", velmora::searchd::kBusName);
        return EXIT_FAILURE;
    }
    return QCoreApplication::exec();
}
