// Start where I left off: the last session kept in velmora.conf and put back at the next start.
#include "app/remember.h"

#include <string>
#include <utility>
#include <vector>

#include "app/program_settings.h"
#include "app/qt_text.h"
#include "app/remember_settings.h"
#include "window/session_state.h"

namespace velmora::app {

void Remember::restore_session() {
    if (!start_where_left_off()) return;
    QSettings s = ProgramSettings();
    s.beginGroup(QLatin1String(kSessionGroup));
    std::vector<std::pair<std::string, std::string>> values;
    for (const QString& key : s.childKeys())
        values.emplace_back(key.toStdString(), s.value(key).toString().toStdString());
    s.endGroup();
    // A first start opens on a conversion that shows the program, not on "1 Units = 1 Units".
    window::RestoreSession(app_, window::SessionFromSettings(values).value_or(window::FirstSession()));
}

void Remember::save_session() {
    if (!start_where_left_off()) return;
    QSettings s = ProgramSettings();
    s.remove(QLatin1String(kSessionGroup));
    s.beginGroup(QLatin1String(kSessionGroup));
    for (const auto& [key, value] : window::SessionToSettings(window::CaptureSession(app_)))
        s.setValue(qs(key), qs(value));
    s.endGroup();
}

bool Remember::start_where_left_off() const { return restore_action_ == nullptr || restore_action_->isChecked(); }

void Remember::set_start_where_left_off(bool on) {
    if (restore_action_ != nullptr && restore_action_->isChecked() != on) restore_action_->setChecked(on);
    view_.status_line().show_note(on ? QStringLiteral("The next start opens where you leave off")
                                     : QStringLiteral("The next start shows the first conversion"));
    QSettings s = ProgramSettings();
    s.setValue(QLatin1String(kRestoreKey), on);
    // Off: the next start is the described one, so no last session is kept.
    if (!on) s.remove(QLatin1String(kSessionGroup));
}

}  // namespace velmora::app
