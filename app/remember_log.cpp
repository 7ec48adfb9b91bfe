// The CSV log of results, in the file the user chose.
#include "app/remember.h"

#include <filesystem>
#include <string>
#include <utility>

#include "app/program_settings.h"
#include "app/remember_settings.h"
#include "reference/saved_conversions.h"

namespace velmora::app {

// std::exchange keeps the old path for the "no longer logged" note. An empty path removes the
// setting instead of storing an empty value.
void Remember::set_log_path(const QString& path) {
    const QString was = std::exchange(log_path_, path);
    QSettings s = ProgramSettings();
    if (path.isEmpty())
        s.remove(QLatin1String(kLogKey));
    else
        s.setValue(QLatin1String(kLogKey), path);
    if (log_action_ != nullptr) {
        log_action_->setChecked(!path.isEmpty());
        log_action_->setToolTip(path);
    }
    if (!path.isEmpty())
        view_.status_line().show_note(QStringLiteral("Results are logged to ") + path);
    else if (!was.isEmpty())
        view_.status_line().show_note(QStringLiteral("Results are no longer logged to ") + was);
}

// The pending entry is taken and cleared even when logging is off, so it is dropped rather than
// kept. If the append fails, logging is switched off, which also removes the setting, and the user
// is told.
void Remember::flush_log() {
    if (!pending_log_) return;
    const reference::SavedConversion c = *pending_log_;
    pending_log_.reset();
    if (log_path_.isEmpty()) return;
    std::string error;
    if (!reference::AppendToLog(files_, std::filesystem::path(log_path_.toStdString()), c, error)) {
        set_log_path(QString());
        dialogs_.show_message("The log could not be written (" + error + "); logging has stopped.", "Velmora");
    }
}

}  // namespace velmora::app
