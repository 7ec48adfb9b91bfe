// View > Number format and View > Inch fractions.
#include "app/value_format_menu.h"

#include <QActionGroup>
#include <QLocale>
#include <QMenu>

#include "app/program_settings.h"
#include "app/widgets.h"
#include "app/window_commands.h"

namespace velmora::app {
namespace {

const char* const kFormatKey = "view/numberFormat";
const char* const kFractionKey = "view/inchFraction";
// 0 stands for Off; every other entry is a denominator, shown as "1/n" and named
// "inchFraction<n>".
constexpr int kFractionChoices[] = {0, 8, 16, 32, 64};

// One Number format entry: the format, the word kept in the settings and in the action's object
// name, and the menu caption.
struct FormatChoice {
    ValueFormatMenu::NumberFormat format;
    const char* key;
    const char* caption;
};
constexpr FormatChoice kFormats[] = {
    {ValueFormatMenu::NumberFormat::Point, "point", "&Point (1,234.5)"},
    {ValueFormatMenu::NumberFormat::Comma, "comma", "&Comma (1.234,5)"},
    {ValueFormatMenu::NumberFormat::System, "system", "As the &system"},
};

// A format missing from kFormats falls back to the last entry, System.
const FormatChoice& choice(ValueFormatMenu::NumberFormat f) {
    for (const FormatChoice& c : kFormats)
        if (c.format == f) return c;
    return kFormats[2];
}

}  // namespace

// Compares only the locale's decimal-point character: a system that writes 1.234,5 gives true, one
// that writes 1,234.5 gives false.
bool ValueFormatMenu::SystemUsesComma() { return QLocale::system().decimalPoint() == QLatin1Char(','); }

ValueFormatMenu::ValueFormatMenu(window::Application& app, QMainWindow* win)
    : app_(app), win_(win), context_(std::make_unique<QObject>()) {
    const QSettings stored = ProgramSettings();
    const QString format_key = stored.value(QLatin1String(kFormatKey), QStringLiteral("system")).toString();
    NumberFormat format = NumberFormat::System;
    // A stored word that matches no key leaves System in force.
    for (const FormatChoice& c : kFormats)
        if (format_key == QLatin1String(c.key)) format = c.format;
    int fraction = stored.value(QLatin1String(kFractionKey), 0).toInt();

    QMenu* view = FindWindowMenu(win, WindowMenu::View);
    // With no View menu, nothing is added and the remembered choices are not applied; both action
    // lists stay empty.
    if (view == nullptr) return;
    QMenu* formats = view->addMenu(QStringLiteral("&Number format"));
    formats->setObjectName(QStringLiteral("numberFormatMenu"));
    formats->setAccessibleName(QStringLiteral("Number format"));
    // The group makes the three format actions exclusive and is parented to the submenu.
    auto* format_group = new QActionGroup(formats);
    for (const FormatChoice& c : kFormats) {
        // The object name "numberFormat_<key>" is what the checkmark loops below compare against.
        QAction* a = AddCommand(
            formats,
            {QString::fromUtf8(c.caption), QStringLiteral("numberFormat_%1").arg(QLatin1String(c.key)), {}, true},
            context_.get(), [this, f = c.format] { set_number_format(f); });
        format_group->addAction(a);
        format_actions_.push_back(a);
    }
    QMenu* fractions = view->addMenu(QStringLiteral("&Inch fractions"));
    fractions->setObjectName(QStringLiteral("inchFractionsMenu"));
    fractions->setAccessibleName(QStringLiteral("Inch fractions"));
    auto* fraction_group = new QActionGroup(fractions);
    for (const int n : kFractionChoices) {
        QAction* a = AddCommand(fractions,
                                {n == 0 ? QStringLiteral("&Off") : QStringLiteral("1/%1").arg(n),
                                 QStringLiteral("inchFraction%1").arg(n),
                                 {},
                                 true},
                                context_.get(), [this, n] { set_inch_fraction(n); });
        fraction_group->addAction(a);
        fraction_actions_.push_back(a);
    }
    // The remembered choices, without a Calculate: start-up runs its own.
    window::Form2& f = app_.main();
    // A comma is used when Comma is chosen, or when System is chosen and the locale writes one;
    // Point always gives a decimal point.
    f.set_decimal_comma(format == NumberFormat::Comma || (format == NumberFormat::System && SystemUsesComma()));
    f.set_inch_fraction(fraction);
    show_separator();
    for (QAction* a : format_actions_)
        a->setChecked(a->objectName() == QStringLiteral("numberFormat_%1").arg(QLatin1String(choice(format).key)));
    for (QAction* a : fraction_actions_)
        a->setChecked(a->objectName() == QStringLiteral("inchFraction%1").arg(f.inch_fraction_chosen()));
}

// context_ goes first because it is the context object handed to AddCommand for every action's
// handler, and those handlers capture this.
ValueFormatMenu::~ValueFormatMenu() { context_.reset(); }

// Order: apply to the form, move the checkmark, save the key, update the result boxes, then
// recalculate.
void ValueFormatMenu::set_number_format(NumberFormat format) {
    window::Form2& f = app_.main();
    f.set_decimal_comma(format == NumberFormat::Comma || (format == NumberFormat::System && SystemUsesComma()));
    const QString key = QLatin1String(choice(format).key);
    for (QAction* a : format_actions_) a->setChecked(a->objectName() == QStringLiteral("numberFormat_%1").arg(key));
    QSettings s = ProgramSettings();
    s.setValue(QLatin1String(kFormatKey), key);
    show_separator();
    recalculate();
}

void ValueFormatMenu::set_inch_fraction(int n) {
    window::Form2& f = app_.main();
    f.set_inch_fraction(n);
    for (QAction* a : fraction_actions_)
        a->setChecked(a->objectName() == QStringLiteral("inchFraction%1").arg(f.inch_fraction_chosen()));
    QSettings s = ProgramSettings();
    // The saved fraction is the one the form took, so the next start restores what was actually in
    // force.
    s.setValue(QLatin1String(kFractionKey), f.inch_fraction_chosen());
    recalculate();
}

// Only the result boxes named Text3 and Text6 are updated; a name with no matching box is skipped.
void ValueFormatMenu::show_separator() {
    for (const char* name : {"Text3", "Text6"})
        if (auto* box = win_->findChild<ResultBox*>(QString::fromLatin1(name)))
            box->set_decimal_comma(app_.main().decimal_comma_chosen());
}

void ValueFormatMenu::recalculate() {
    window::Form2& f = app_.main();
    // Only Converter mode recalculates, by pressing Command1 as the user would; in other modes the
    // change shows at the next calculation.
    if (f.converter_mode()) f.Command1.press();
}

}  // namespace velmora::app
