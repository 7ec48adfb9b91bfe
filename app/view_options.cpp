// Convert as you type, the precision of results, and the copy commands.
#include "app/view_options.h"

#include <QActionGroup>
#include <QComboBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>

#include "app/program_settings.h"
#include "app/window_commands.h"
#include "engine/result_format.h"
#include "engine/scales.h"

namespace velmora::app {
namespace {

// The digit counts offered in the Digits menu, each becoming a checkable action named "digits"
// plus the count, as "digits6"; 0 means the results as designed.
constexpr int kDigitChoices[] = {0, 4, 6, 8, 10, 15};
const char* const kLiveKey = "view/convertAsYouType";
const char* const kDigitsKey = "view/digits";
// The value is stored in pascals, the unit that ReadAtmosphere returns and gAtmosphere holds.
const char* const kAtmosphereKey = "view/atmosphere";  // Pa

// Asks for the atmosphere gauge pressures are read against; keeps it for the next runs.
void ask_atmosphere(window::Application& app, QWidget* parent) {
    window::Form2& f = app.main();
    // The current value is offered in kPa, to 6 significant digits: 101325 Pa shows as "101.325
    // kPa".
    const QString now = QString::number(app.shared().gAtmosphere / 1000, 'g', 6) + QStringLiteral(" kPa");
    bool ok = false;
    const QString text = QInputDialog::getText(parent, QStringLiteral("Atmospheric pressure"),
                                               QStringLiteral("Gauge pressures (psig, barg, kPag, kg/cm^2 g) "
                                                              "are read against:"),
                                               QLineEdit::Normal, now, &ok);
    // Cancel leaves both the shared value and the settings as they were.
    if (!ok) return;
    // When no pressure can be read, the warning below shows and nothing changes.
    const std::optional<double> pa = engine::ReadAtmosphere(f.converter(), text.toStdString());
    if (!pa) {
        QMessageBox::warning(
            parent, QStringLiteral("Atmospheric pressure"),
            QStringLiteral("\"%1\" is no pressure above 0. Write it as 95 kPa or 14.2 psi.").arg(text));
        return;
    }
    // The shared state is set first so the next calculation reads it, and then the settings so
    // that later runs start with it.
    app.shared().gAtmosphere = *pa;
    QSettings s = ProgramSettings();
    s.setValue(QLatin1String(kAtmosphereKey), *pa);
    // In converter mode, pressing Command1 recalculates at once, so the result on show follows the
    // new atmosphere.
    if (f.converter_mode()) f.Command1.press();
}

}  // namespace

ViewOptions::ViewOptions(window::Application& app, QMainWindow* win, Binder& binder, StatusLine& status)
    : app_(app), binder_(binder), status_(status), context_(std::make_unique<QObject>()) {
    window::Form2& f = app_.main();
    const QSettings stored = ProgramSettings();
    // Convert as you type is on when nothing is stored.
    const bool live = stored.value(QLatin1String(kLiveKey), true).toBool();
    int digits = stored.value(QLatin1String(kDigitsKey), 0).toInt();
    // A stored count outside the engine's range falls back to 0, and that choice is then checked
    // in the menu below.
    if (digits < engine::kMinDigits || digits > engine::kMaxDigits) digits = 0;
    f.set_digits(digits);

    QMenu* view = win->menuBar()->addMenu(QStringLiteral("&View"));
    view->setObjectName(WindowMenuName(WindowMenu::View));
    view->setAccessibleName(QStringLiteral("View"));
    // The toggled connection is made only after setChecked below, so applying the stored state
    // neither writes it back nor starts the timer.
    live_ = AddCommand(view, {QStringLiteral("Convert as you &type"), QStringLiteral("convertAsYouType"), {}, true},
                       context_.get(), nullptr);
    live_->setChecked(live);
    QObject::connect(live_, &QAction::toggled, context_.get(), [this](bool on) { set_convert_as_you_type(on); });

    QMenu* precision = view->addMenu(QStringLiteral("&Digits"));
    precision->setObjectName(QStringLiteral("digitsMenu"));
    precision->setAccessibleName(QStringLiteral("Digits"));
    // The group makes the digit actions exclusive, so checking one unchecks the others.
    auto* group = new QActionGroup(precision);
    for (const int n : kDigitChoices) {
        const QString caption =
            n == 0 ? QStringLiteral("As &designed") : QStringLiteral("%1 significant digits").arg(n);
        QAction* a = AddCommand(precision, {caption, QStringLiteral("digits%1").arg(n), {}, true}, context_.get(),
                                [this, n] { set_digits(n); });
        // A stored count in range but not among kDigitChoices, such as 12, checks no action,
        // although the model uses it.
        a->setChecked(n == digits);
        group->addAction(a);
        digit_actions_.push_back(a);
    }

    const double atmosphere = stored.value(QLatin1String(kAtmosphereKey), engine::kStandardAtmosphere).toDouble();
    // A stored value of 0 or below is ignored, and gAtmosphere keeps what it held.
    if (atmosphere > 0) app_.shared().gAtmosphere = atmosphere;
    view->addSeparator();
    AddCommand(view, {QStringLiteral("Atmospheric &pressure..."), QStringLiteral("atmosphere")}, context_.get(),
               [this, win] { ask_atmosphere(app_, win); });

    // The copy commands are added only when the window has an Edit menu.
    if (QMenu* edit = FindWindowMenu(win, WindowMenu::Edit)) {
        edit->addSeparator();
        AddCommand(edit,
                   {QStringLiteral("Copy &number"), QStringLiteral("copyNumber"),
                    QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C)},
                   context_.get(), [this] { status_.copy_number(); });
        AddCommand(edit, {QStringLiteral("Copy as &text"), QStringLiteral("copyAsText")}, context_.get(),
                   [this] { status_.copy_text(); });
    }

    // Each edit restarts the single shot, so pause_over runs once, the interval after the last
    // keystroke.
    timer_.setSingleShot(true);
    timer_.setInterval(kDefaultDelayMs);
    QObject::connect(&timer_, &QTimer::timeout, context_.get(), [this] { pause_over(); });

    // What the user types into a value or unit box starts the pause again.
    const auto restart = [this] {
        if (convert_as_you_type()) timer_.start();
    };
    // textEdited fires only for what the user types, not for text set by code, so results written
    // into these boxes never restart the pause.
    for (const platform::TextBox* box : {&f.Text1, &f.Text2, &f.Text4, &f.Text5})
        if (auto* edit = qobject_cast<QLineEdit*>(binder_.widget(*box)))
            QObject::connect(edit, &QLineEdit::textEdited, context_.get(), restart);
    // Only an editable combo box has a line edit to watch.
    for (const platform::ComboBox* combo : {&f.Combo7, &f.Combo8})
        if (auto* box = qobject_cast<QComboBox*>(binder_.widget(*combo)); box != nullptr && box->lineEdit() != nullptr)
            QObject::connect(box->lineEdit(), &QLineEdit::textEdited, context_.get(), restart);
}

ViewOptions::~ViewOptions() {
    // Deleting context_ drops every connection made with it as context, so no lambda that captures
    // this runs once the members are gone.
    timer_.stop();
    context_.reset();
}

// This is false until the constructor has made the action.
bool ViewOptions::convert_as_you_type() const { return live_ != nullptr && live_->isChecked(); }

void ViewOptions::set_convert_as_you_type(bool on) {
    // The setting write and timer steps below run on that inner call and again here, both with the
    // same value.
    if (live_->isChecked() != on) live_->setChecked(on);  // comes back here through toggled
    QSettings s = ProgramSettings();
    s.setValue(QLatin1String(kLiveKey), on);
    if (!on) timer_.stop();
    // Switched on over an edited input: the result catches up after the pause.
    if (on && app_.presenter().stale()) timer_.start();
}

void ViewOptions::set_digits(int digits) {
    window::Form2& f = app_.main();
    f.set_digits(digits);
    // The checked action and the stored value follow the count the model reports after set_digits,
    // not the argument.
    for (QAction* a : digit_actions_) a->setChecked(a->objectName() == QStringLiteral("digits%1").arg(f.digits()));
    QSettings s = ProgramSettings();
    s.setValue(QLatin1String(kDigitsKey), f.digits());
    if (f.converter_mode()) f.Command1.press();
}

// A pending pause is cancelled because the result on show already matches the inputs.
void ViewOptions::calculated() { timer_.stop(); }

void ViewOptions::pause_over() {
    window::Form2& f = app_.main();
    // Nothing happens if convert as you type was switched off during the pause, or if the result
    // already matches the inputs.
    if (!convert_as_you_type() || !app_.presenter().stale()) return;
    // A message of the conversion (the Roman-numeral limit) goes to the status line only:
    // a box popping up in mid-word would take the keyboard from the user.
    f.set_quiet_messages(true);
    f.Command1.press();
    // Quiet messages stay on only for this press.
    f.set_quiet_messages(false);
}

}  // namespace velmora::app
