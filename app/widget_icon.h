// The program's icon, for every window.
#pragma once

#include <QIcon>

namespace velmora::app {

// The icon drawn for the program at every size compiled in; the desktop theme's icon of the
// installed program when none is.
QIcon ProgramIcon();

}  // namespace velmora::app
