// The desktop search service as the desktops meet it, over a session bus: the time from a
// query to its answer, and the first answer after the bus starts the service. Run by
// bench/search.sh on a bus of its own.
//   search_bus_bench [calls] [starts]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QStringList>

namespace {

using Clock = std::chrono::steady_clock;
// Both interfaces the program calls are reached under this one bus name and object path.
const QString kName = QStringLiteral("org.velmora.Velmora.SearchProvider");
const QString kPath = QStringLiteral("/org/velmora/Velmora/SearchProvider");

// The steady clock is not moved by changes to the wall clock, and the result keeps fractions of a
// millisecond.
double ms_since(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The vector is taken by copy, so the caller's order is kept. An even count averages the two
// middle values, so {1, 2, 3, 4} gives 2.5.
double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// The index p·n is truncated and clamped to the last element: for 2000 calls at 0.99 it is 1980,
// and for 10 calls it is 9.
double percentile(std::vector<double> v, double p) {
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, static_cast<std::size_t>(p * static_cast<double>(v.size())))];
}

// This is the GNOME form, in which the query arrives as a list of words.
QDBusMessage initial(const QStringList& terms) {
    QDBusMessage m = QDBusMessage::createMethodCall(kName, kPath, QStringLiteral("org.gnome.Shell.SearchProvider2"),
                                                    QStringLiteral("GetInitialResultSet"));
    m << terms;
    return m;
}

// This is the KDE form, in which the query arrives as one whole string.
QDBusMessage match(const QString& query) {
    QDBusMessage m =
        QDBusMessage::createMethodCall(kName, kPath, QStringLiteral("org.kde.krunner1"), QStringLiteral("Match"));
    m << query;
    return m;
}

// An error reply, a timeout included, is not a ReplyMessage.
bool answered(const QDBusMessage& reply) { return reply.type() == QDBusMessage::ReplyMessage; }

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication qt(argc, argv);
    // The counts default to 2000 calls and 10 starts; an argument that is not a number reads as 0
    // through atoi.
    const int calls = argc > 1 ? std::atoi(argv[1]) : 2000;
    const int starts = argc > 2 ? std::atoi(argv[2]) : 10;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        std::fputs("search_bus_bench: no session bus\n", stderr);
        // Exit code 2 means no bus, and 1 means a call went unanswered.
        return 2;
    }
    const auto running = [&] { return bus.interface()->isServiceRegistered(kName).value(); };

    // The first answer after activation: each start waits for the service's idle exit.
    std::vector<double> first;
    for (int i = 0; i < starts; ++i) {
        while (running()) std::this_thread::sleep_for(std::chrono::milliseconds(20));
        const Clock::time_point t = Clock::now();
        // The wait is up to 10 seconds, long enough to cover a start.
        const QDBusMessage reply = bus.call(initial({"5", "ft", "to", "m"}), QDBus::Block, 10000);
        first.push_back(ms_since(t));
        if (!answered(reply)) {
            std::fprintf(stderr, "search_bus_bench: no answer: %s\n", qPrintable(reply.errorMessage()));
            return 1;
        }
    }

    // Queries to a running service: the desktops send one per keystroke.
    struct Kind {
        const char* label;
        QDBusMessage message;
    };
    // Each message is built once and sent again for every call.
    const std::vector<Kind> kinds{
        {"conversion  \"5 ft to m\"       (GNOME)", initial({"5", "ft", "to", "m"})},
        {"currency    \"100 US Dollar Euro\"", initial({"100", "US", "Dollar", "Euro"})},
        {"targets     \"150 psi\"", initial({"150", "psi"})},
        {"term        \"define Reynolds number\"", initial({"define", "Reynolds", "number"})},
        {"non-query   \"firefox\"", initial({"firefox"})},
        {"conversion  \"60 mile/hr in km/hr\" (KDE)", match(QStringLiteral("60 mile/hr in km/hr"))},
    };
    std::printf("first answer after activation: median %.1f ms, max %.1f ms (%d starts)\n", median(first),
                *std::max_element(first.begin(), first.end()), starts);
    for (const Kind& k : kinds) {
        std::vector<double> times;
        // Reserving all the room up front keeps reallocation out of the timed loop.
        times.reserve(static_cast<std::size_t>(calls));
        for (int i = 0; i < calls; ++i) {
            // Each call is timed on its own, so the median and percentile describe single calls.
            const Clock::time_point t = Clock::now();
            const QDBusMessage reply = bus.call(k.message, QDBus::Block, 10000);
            times.push_back(ms_since(t));
            if (!answered(reply)) {
                std::fprintf(stderr, "search_bus_bench: no answer: %s\n", qPrintable(reply.errorMessage()));
                return 1;
            }
        }
        // The label is padded to 42 columns so the figures line up.
        std::printf("%-42s median %.3f ms, 99th percentile %.3f ms (%d calls)\n", k.label, median(times),
                    percentile(times, 0.99), calls);
    }
    return 0;
}
