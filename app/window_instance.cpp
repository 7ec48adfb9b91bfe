// The running window on the session bus.
#include "app/window_instance.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>

namespace velmora::app {
namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

WindowInstance::WindowInstance(window::Application& app, QWidget* window) : app_(app), window_(window) {}

bool WindowInstance::claim() {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) return false;
    if (!bus.registerObject(QString::fromLatin1(kWindowObjectPath), this, QDBusConnection::ExportAllSlots))
        return false;
    if (bus.registerService(QString::fromLatin1(kWindowBusName))) return true;
    bus.unregisterObject(QString::fromLatin1(kWindowObjectPath));
    return false;
}

bool WindowInstance::Convert(const QString& value, const QString& from, const QString& to, const QString& category) {
    const bool entered = window::EnterConversion(
        app_.main(), {value.toStdString(), from.toStdString(), to.toStdString(), category.toStdString()});
    if (window_ != nullptr) {
        if (window_->isMinimized()) window_->showNormal();
        window_->raise();
        window_->activateWindow();
    }
    return entered;
}

QStringList WindowInstance::Shown() {
    const window::CalculationRecord& r = app_.main().last_calculation();
    return {q(r.value), q(r.from), q(r.to), q(r.category), q(r.raw)};
}

bool WindowRunning() {
    QDBusConnection bus = QDBusConnection::sessionBus();
    return bus.isConnected() && bus.interface() != nullptr &&
           bus.interface()->isServiceRegistered(QString::fromLatin1(kWindowBusName));
}

std::optional<bool> HandOver(const window::ConversionRequest& r) {
    QDBusMessage call =
        QDBusMessage::createMethodCall(QString::fromLatin1(kWindowBusName), QString::fromLatin1(kWindowObjectPath),
                                       QString::fromLatin1(kWindowInterface), QStringLiteral("Convert"));
    call << q(r.value) << q(r.from) << q(r.to) << q(r.category);
    const QDBusReply<bool> reply = QDBusConnection::sessionBus().call(call, QDBus::Block, 5000);
    if (!reply.isValid()) return std::nullopt;
    return reply.value();
}

}  // namespace velmora::app
