// The two small windows over the main one: the density and diameter prompt, the search window.
#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "app/accessibility.h"
#include "app/widgets.h"
#include "app/windows.h"
#include "reference/pipe_sizes.h"

namespace velmora::app {
namespace {

// Caption and borders of a small window.
constexpr FormFrame kDialogFrame{120, 330, nullptr, true};

QWidget* make_window(QWidget* parent) {
    auto* w = new QWidget(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    w->setAttribute(Qt::WA_DeleteOnClose, false);
    ReportAsDialog(w);
    return w;
}

// One member of a control array: its models share the array's name, the widget's name carries the
// index ("Combo2(0)"), as the design names it.
template <class Widget, class Model, std::size_t N>
void bind_element(Binder& b, std::array<Model, N>& models, std::size_t index, QWidget* parent) {
    auto* w = new Widget(parent);
    b.bind(models[index], w);
    w->setObjectName(QString::fromStdString(platform::IndexedName(models[index].name(), static_cast<int>(index))));
}

// "Pipe size...": a nominal size and a schedule of the table, the inside diameter shown as
// they change; nullopt on Cancel.
std::optional<reference::PipeSize> ask_pipe(const reference::PipeTable& pipes, QWidget* parent) {
    QDialog dialog(parent);
    dialog.setWindowTitle(QStringLiteral("Pipe size"));
    dialog.setObjectName(QStringLiteral("pipeSize"));
    auto* layout = new QFormLayout(&dialog);
    auto* size = new QComboBox(&dialog);
    size->setObjectName(QStringLiteral("pipeNps"));
    auto* schedule = new QComboBox(&dialog);
    schedule->setObjectName(QStringLiteral("pipeSchedule"));
    auto* inside = new QLabel(&dialog);
    inside->setObjectName(QStringLiteral("pipeInside"));
    for (const std::string& nps : pipes.NominalSizes()) size->addItem(QString::fromStdString(nps));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    layout->addRow(QStringLiteral("&NPS (inches):"), size);
    layout->addRow(QStringLiteral("&Schedule:"), schedule);
    layout->addRow(inside);
    layout->addRow(buttons);
    const auto chosen = [&]() -> std::optional<reference::PipeSize> {
        return pipes.Find("NPS " + size->currentText().toStdString() + " " + schedule->currentText().toStdString());
    };
    const auto show = [&] {
        const std::optional<reference::PipeSize> p = chosen();
        inside->setText(
            p ? QStringLiteral("DN %1: %2")
                    .arg(QString::fromStdString(p->dn), QString::fromStdString(reference::PipeStatement(*p)))
              : QString());
        buttons->button(QDialogButtonBox::Ok)->setEnabled(p.has_value());
    };
    const auto fill_schedules = [&] {
        const QString kept = schedule->currentText();
        schedule->clear();
        for (const std::string& s : pipes.Schedules(size->currentText().toStdString()))
            schedule->addItem(QString::fromStdString(s));
        const int again = schedule->findText(kept.isEmpty() ? QStringLiteral("40") : kept);
        if (again >= 0) schedule->setCurrentIndex(again);
        show();
    };
    QObject::connect(size, &QComboBox::currentIndexChanged, &dialog, fill_schedules);
    QObject::connect(schedule, &QComboBox::currentIndexChanged, &dialog, show);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    size->setCurrentIndex(std::max(0, size->findText(QStringLiteral("2"))));
    fill_schedules();
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return chosen();
}

}  // namespace

QWidget* BuildDensityWindow(reference::frmDensity& d, Binder& b, QWidget* parent, const std::string& data_folder,
                            std::vector<platform::Subscription>& watch) {
    QWidget* w = make_window(parent);
    b.bind(d.Label1, new ClickLabel(w));
    b.bind(d.Text1, new QLineEdit(w));
    b.bind(d.Combo1, new QComboBox(w));
    bind_element<QComboBox>(b, d.Combo2, 0, w);
    bind_element<QComboBox>(b, d.Combo2, 1, w);
    b.bind(d.Command1, new QPushButton(w));
    b.bind(d.Command2, new QPushButton(w));
    b.bind(d.Command3, new QPushButton(w));
    // The table is read when the dialog opens, not held from the start for a rare question.
    d.choose_pipe = [w, data_folder] { return ask_pipe(reference::PipeTable::Load(data_folder), w); };
    // The frame's close button is refused, as the prompt asks; Cancel hides it.
    b.on_close_request = [&d] { return !d.Form_QueryUnload(); };
    // The amount is named as the prompt asks for it: "Please specify Density and its Units:".
    const auto name_amount = [&b, &d] {
        const bool diameter = d.Label1.caption().find("Diameter") != std::string::npos;
        b.set_accessible_name(d.Text1, diameter ? QStringLiteral("Diameter") : QStringLiteral("Density"));
        b.set_accessible_name(d.Combo1, diameter ? QStringLiteral("Diameter unit") : QStringLiteral("Density unit"));
    };
    name_amount();
    watch.push_back(d.Label1.observe([name_amount](platform::Property p) {
        if (p == platform::Property::Caption) name_amount();
    }));
    b.set_accessible_name(d.Combo2[0], QStringLiteral("Material"));
    b.set_accessible_name(d.Combo2[1], QStringLiteral("Density of the material"));
    b.apply_tab_order();
    // Bound last: made as the prompt shows, the window appears with its names and order in place.
    b.bind_form(d.form, w, kDialogFrame);
    return w;
}

QWidget* BuildSearchWindow(reference::Form4& s, Binder& b, QWidget* parent) {
    QWidget* w = make_window(parent);
    bind_element<ClickLabel>(b, s.Label1, 0, w);
    b.bind(s.Text1, new QLineEdit(w));
    b.bind(s.Command2, new QPushButton(w));
    bind_element<ClickLabel>(b, s.Label1, 1, w);
    auto* matches = new QListWidget(w);
    b.bind(s.List1, matches);
    b.bind(s.Command1, new QPushButton(w));
    // The list model has no double-click; the window's own handler opens the match.
    QObject::connect(matches, &QListWidget::itemDoubleClicked, b.context(),
                     [&s](QListWidgetItem*) { s.List1_DblClick(); });
    b.bind_form(s.form, w, kDialogFrame);
    b.on_close_request = [&s] {
        s.form.unload();
        return true;
    };
    b.set_accessible_name(s.Text1, QStringLiteral("Partial name"));
    b.set_accessible_name(s.List1, QStringLiteral("Matches"));
    b.apply_tab_order();
    return w;
}

}  // namespace velmora::app
