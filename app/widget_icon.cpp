// The program's icon from the PNGs rendered at build time.
#include "app/widget_icon.h"

#include <QFile>

namespace velmora::app {

QIcon ProgramIcon() {
    QIcon icon;
    for (const int size : {16, 32, 48, 64, 128}) {
        const QString file = QStringLiteral(":/icons/velmora-%1.png").arg(size);
        if (QFile::exists(file)) icon.addFile(file, QSize(size, size));
    }
    if (icon.isNull()) icon = QIcon::fromTheme(QStringLiteral("org.velmora.Velmora"));
    return icon;
}

}  // namespace velmora::app
