// The choices the desktop program remembers, in $XDG_CONFIG_HOME/Velmora/velmora.conf (else
// ~/.config/Velmora/velmora.conf).
#pragma once

#include <QSettings>

namespace velmora::app {

inline QSettings ProgramSettings() { return QSettings(QStringLiteral("Velmora"), QStringLiteral("velmora")); }

}  // namespace velmora::app
