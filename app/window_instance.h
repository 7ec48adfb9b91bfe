// One window for the session: a later start of the program hands its conversion to the
// window already running, over the session bus.
#pragma once

#include <optional>

#include <QObject>
#include <QStringList>
#include <QWidget>

#include "window/application.h"
#include "window/enter_conversion.h"

namespace velmora::app {

inline constexpr const char* kWindowBusName = "org.velmora.Velmora";
inline constexpr const char* kWindowObjectPath = "/org/velmora/Velmora";
inline constexpr const char* kWindowInterface = "org.velmora.Velmora.Window";

class WindowInstance : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.velmora.Velmora.Window")
public:
    WindowInstance(window::Application& app, QWidget* window);

    // Puts this window on the bus; false when another holds the name or there is no bus.
    bool claim();

public slots:
    // Enters the conversion and brings the window forward; false when the category is not
    // in the side list.
    bool Convert(const QString& value, const QString& from, const QString& to, const QString& category);
    // The last conversion calculated: value, from, to, category and the engine's result text.
    QStringList Shown();

private:
    window::Application& app_;
    QWidget* window_;
};

// Whether a window holds the bus name.
bool WindowRunning();

// Hands the conversion to the running window: nullopt when none answers, else whether it
// entered it.
std::optional<bool> HandOver(const window::ConversionRequest& request);

}  // namespace velmora::app
