// The running window on the session bus and on its local socket.
#include "app/window_instance.h"

#include <chrono>
#include <cstdlib>
#include <memory>

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QDir>
#include <QSocketNotifier>

#include "app/qt_text.h"
#include "platform/local_socket.h"

namespace velmora::app {
namespace {

// How long a start waits for the running window's answer before it opens its own, and how
// long the window waits for room to write its answer.
constexpr int kAnswerMs = 5000;
// The same wait in two forms: the socket call takes a duration, while the D-Bus call in HandOver
// takes plain milliseconds.
constexpr std::chrono::milliseconds kAnswerTime{kAnswerMs};

// The backslash is doubled before anything else, so a field holding a literal backslash followed
// by "t" comes back as itself rather than as a tab. Example: the field "a<TAB>b" becomes the six
// characters a\tb, which leaves the tab free to separate fields.
QString escaped(const QString& field) {
    QString out;
    for (const QChar c : field) {
        if (c == QLatin1Char('\\'))
            out += QStringLiteral("\\\\");
        else if (c == QLatin1Char('\t'))
            out += QStringLiteral("\\t");
        else if (c == QLatin1Char('\n'))
            out += QStringLiteral("\\n");
        else
            out += c;
    }
    return out;
}

// This is the inverse of escaped. The list starts with one empty field, so even an empty line
// yields one field and f[0] and first() are always safe. Each bare tab opens a new field, a
// backslash keeps the character that follows it, and a lone backslash at the very end is kept as
// it is. Example: "convert\t5\tft\tm\tLength" gives five fields.
QStringList fields(const QString& line) {
    QStringList out{QString()};
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        if (c == QLatin1Char('\t')) {
            out.push_back(QString());
        } else if (c == QLatin1Char('\\') && i + 1 < line.size()) {
            const QChar n = line[++i];
            out.back() += n == QLatin1Char('t')   ? QChar(QLatin1Char('\t'))
                          : n == QLatin1Char('n') ? QChar(QLatin1Char('\n'))
                                                  : n;
        } else {
            out.back() += c;
        }
    }
    return out;
}

QString joined(const QStringList& parts) {
    QStringList e;
    for (const QString& p : parts) e.push_back(escaped(p));
    return e.join(QLatin1Char('\t'));
}

// One request over the socket, one answer line back; nullopt when no window listens.
std::optional<QStringList> ask_socket(const QStringList& request) {
    // Without a runtime folder there is no socket to ask, which reads as no window.
    const std::string path = WindowSocketPath();
    if (path.empty()) return std::nullopt;
    // No answer within kAnswerTime counts as no window listening.
    const std::optional<std::string> line = platform::AskLocalSocket(path, joined(request).toStdString(), kAnswerTime);
    if (!line) return std::nullopt;
    return fields(QString::fromStdString(*line));
}

// A missing bus connection or interface also counts as no window on the bus.
bool bus_window_running() {
    QDBusConnection bus = QDBusConnection::sessionBus();
    return bus.isConnected() && bus.interface() != nullptr &&
           bus.interface()->isServiceRegistered(QString::fromLatin1(kWindowBusName));
}

}  // namespace

std::string WindowSocketPath() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    // An empty path switches the socket off in claim and in ask_socket alike.
    if (runtime == nullptr || *runtime == '\0') return {};
    return QDir(QString::fromLocal8Bit(runtime)).filePath(QStringLiteral("velmora-window")).toStdString();
}

WindowInstance::WindowInstance(window::Application& app, QWidget* window) : app_(app), window_(window) {}

WindowInstance::~WindowInstance() {
    // The destructor body runs before the members are destroyed, so listener_ closes its
    // descriptor only after this notifier is gone.
    delete waiting_;  // before the descriptor it watches is closed
}

// The object is registered first and the name second. If the name is already taken, the object is
// unregistered again, so nothing answers under the path. The socket side then decides the result
// on its own: once listening, claim returns true even without the bus.
bool WindowInstance::claim() {
    bool on_bus = false;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (bus.isConnected() &&
        bus.registerObject(QString::fromLatin1(kWindowObjectPath), this, QDBusConnection::ExportAllSlots)) {
        on_bus = bus.registerService(QString::fromLatin1(kWindowBusName));
        if (!on_bus) bus.unregisterObject(QString::fromLatin1(kWindowObjectPath));
    }
    const std::string path = WindowSocketPath();
    if (path.empty()) return on_bus;
    // A socket left by a window that died answers nobody: it is taken over. One that answers
    // belongs to a running window (it was asked before this one opened).
    if (ask_socket({QStringLiteral("shown")})) return on_bus;
    std::string error;
    std::optional<platform::LocalListener> listener = platform::LocalListener::Listen(path, error);
    if (!listener) return on_bus;
    listener_ = std::make_unique<platform::LocalListener>(std::move(*listener));
    waiting_ = new QSocketNotifier(listener_->fd(), QSocketNotifier::Read, this);
    connect(waiting_, &QSocketNotifier::activated, this, [this] { serve_socket(); });
    return true;
}

void WindowInstance::serve_socket() {
    // Accepting continues until accept yields nothing, so several connections waiting at one
    // activation are all served.
    while (std::optional<platform::LocalConnection> accepted = listener_->accept()) {
        // The lambda holds a shared copy of the connection, so it lives exactly as long as its
        // notifier's connection does.
        auto connection = std::make_shared<platform::LocalConnection>(std::move(*accepted));
        auto* arrived = new QSocketNotifier(connection->fd(), QSocketNotifier::Read, this);
        connect(arrived, &QSocketNotifier::activated, arrived, [this, connection, arrived] {
            const platform::LocalConnection::Read read = connection->read();
            // A partial line waits for the next readable signal.
            if (read == platform::LocalConnection::Read::kMore) return;
            // Answered or ended, the connection is done: the notifier goes first, then the
            // connection's descriptor with the last copy of it.
            arrived->setEnabled(false);
            if (read == platform::LocalConnection::Read::kLine)
                connection->answer(answer(QString::fromStdString(connection->line())).toStdString(), kAnswerTime);
            // deleteLater destroys the notifier, and with it the lambda holding the last copy of
            // the connection.
            arrived->deleteLater();
        });
    }
}

// The request is dispatched on its first field. "convert" needs exactly five fields, and any other
// count answers "unknown request". The answer to "shown" is "ok" followed by the five escaped
// fields of Shown.
QString WindowInstance::answer(const QString& request) {
    const QStringList f = fields(request);
    if (f[0] == QLatin1String("show")) {
        Show();
        return QStringLiteral("ok");
    }
    if (f[0] == QLatin1String("convert") && f.size() == 5)
        return Convert(f[1], f[2], f[3], f[4]) ? QStringLiteral("ok") : QStringLiteral("no category");
    if (f[0] == QLatin1String("shown")) return joined(QStringList{QStringLiteral("ok")} + Shown());
    return QStringLiteral("unknown request");
}

bool WindowInstance::Convert(const QString& value, const QString& from, const QString& to, const QString& category) {
    const bool entered = window::EnterConversion(
        app_.main(), {value.toStdString(), from.toStdString(), to.toStdString(), category.toStdString()});
    // The window is raised even when the category was not found, and the result still reports
    // false.
    Show();
    return entered;
}

void WindowInstance::Show() {
    if (window_ == nullptr) return;
    // A minimized window is restored first, since raising it alone would leave it minimized.
    if (window_->isMinimized()) window_->showNormal();
    window_->raise();
    window_->activateWindow();
}

QStringList WindowInstance::Shown() {
    const window::CalculationRecord& r = app_.main().last_calculation();
    // The fields are in the order the "shown" answer lists them.
    return {qs(r.value), qs(r.from), qs(r.to), qs(r.category), qs(r.raw)};
}

// The bus is tried first. A Show reply means true, and a Convert reply means its first argument.
// An error, a timeout or a Convert reply with no arguments falls through to the socket. On the
// socket, "ok" gives true, and any other answer, such as "no category", gives false.
std::optional<bool> HandOver(const std::optional<window::ConversionRequest>& r) {
    if (bus_window_running()) {
        QDBusMessage call = QDBusMessage::createMethodCall(
            QString::fromLatin1(kWindowBusName), QString::fromLatin1(kWindowObjectPath),
            QString::fromLatin1(kWindowInterface), r ? QStringLiteral("Convert") : QStringLiteral("Show"));
        if (r) call << qs(r->value) << qs(r->from) << qs(r->to) << qs(r->category);
        const QDBusMessage reply = QDBusConnection::sessionBus().call(call, QDBus::Block, kAnswerMs);
        if (reply.type() == QDBusMessage::ReplyMessage) {
            if (!r) return true;
            if (!reply.arguments().isEmpty()) return reply.arguments().first().toBool();
        }
    }
    QStringList request;
    if (r)
        request = {QStringLiteral("convert"), qs(r->value), qs(r->from), qs(r->to), qs(r->category)};
    else
        request = {QStringLiteral("show")};
    const std::optional<QStringList> got = ask_socket(request);
    if (!got) return std::nullopt;
    // The first field always exists, because fields never returns an empty list.
    return got->first() == QLatin1String("ok");
}

}  // namespace velmora::app
