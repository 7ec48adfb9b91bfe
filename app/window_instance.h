// One window per user: a later start of the program hands its conversion to the window
// already running, over the session bus, or without one over a private local socket in the
// user's runtime folder.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include <QObject>
#include <QStringList>
#include <QWidget>

#include "window/application.h"
#include "window/enter_conversion.h"

class QSocketNotifier;

namespace velmora::platform {
class LocalListener;
}

namespace velmora::app {

inline constexpr const char* kWindowBusName = "org.velmora.Velmora";
inline constexpr const char* kWindowObjectPath = "/org/velmora/Velmora";
inline constexpr const char* kWindowInterface = "org.velmora.Velmora.Window";

// The socket's file in $XDG_RUNTIME_DIR (a folder only its user can enter); empty when the
// variable is not set.
std::string WindowSocketPath();

// The socket speaks one request line and one answer line, fields separated by tabs, with tab,
// line end and backslash escaped as "\t", "\n", "\\":
//   "show"                              -> "ok"   (raise the window)
//   "convert VALUE FROM TO CATEGORY"    -> "ok" or "no category"
//   "shown"                             -> "ok VALUE FROM TO CATEGORY RESULT" (the last Calculate)
class WindowInstance : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.velmora.Velmora.Window")
public:
    WindowInstance(window::Application& app, QWidget* window);
    ~WindowInstance() override;

    // Puts this window on the bus and on the local socket; false when neither could be had.
    bool claim();

public slots:
    // Enters the conversion and brings the window forward; false when the category is not
    // in the side list.
    bool Convert(const QString& value, const QString& from, const QString& to, const QString& category);
    // Brings the window forward.
    void Show();
    // The last conversion calculated: value, from, to, category and the engine's result text.
    QStringList Shown();

private:
    void serve_socket();
    QString answer(const QString& request);

    window::Application& app_;
    QWidget* window_;
    std::unique_ptr<platform::LocalListener> listener_;
    QSocketNotifier* waiting_ = nullptr;  // on listener_: a connection waits
};

// Hands the start over to the running window: with a conversion it is entered there, without
// one the window is raised. nullopt when no window answers (neither on the bus nor on the
// socket), else whether the conversion was entered.
std::optional<bool> HandOver(const std::optional<window::ConversionRequest>& request);

}  // namespace velmora::app
