// The main window: the menu bar, the compact panel and the normal panel over one client area.
#include <utility>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QStatusBar>

#include "app/accessibility.h"
#include "app/status_line.h"

#include "app/twips.h"
#include "app/widgets.h"
#include "app/window_commands.h"
#include "app/windows.h"

namespace velmora::app {
namespace {

// The part of the main window's outer height that is caption, menu bar and borders. Its width
// is all client area: the panels keep their own margins on both sides.
constexpr FormFrame kMainFrame{0, window::kFormFrameHeight, nullptr, false};

// A note of the presenter, placed by the window's resizing with the panel it stands in.
QLabel* bind_note(platform::Label& note, Binder& b, QWidget* parent, Qt::Alignment align) {
    auto* label = new FittedLabel(parent);
    b.bind(note, label);
    b.leave_geometry_to_layout(note);
    b.set_accessible_name(note, QStringLiteral("Value as read"));
    label->setAlignment(align);
    return label;
}

// Menus, in design order. Returns the File and the Edit menu.
std::pair<QMenu*, QMenu*> bind_menus(window::Form2& f, Binder& b, QMenuBar* bar) {
    QMenu* file = bar->addMenu(QString());
    file->setObjectName(WindowMenuName(WindowMenu::File));
    b.bind(f.mnuFile, file->menuAction());
    for (platform::MenuItem* item : {&f.mnuExit, &f.mnuHelp, &f.mnuUC, &f.mnuAC})
        b.bind(*item, file->addAction(QString()));
    QMenu* edit = bar->addMenu(QString());
    edit->setObjectName(WindowMenuName(WindowMenu::Edit));
    b.bind(f.mnuOptions, edit->menuAction());
    for (platform::MenuItem* item :
         {&f.mnuCompact, &f.mnuDictionary, &f.line11, &f.mnuSettings, &f.mnuCurr, &f.mnuUnitsList, &f.mnuValidUnits})
        b.bind(*item, edit->addAction(QString()));
    return {file, edit};
}

void bind_normal_panel(window::Form2& f, window::Presenter& p, Binder& b, QWidget* normal, MainWindowParts& parts) {
    // Lines first, so they stay behind.
    b.bind(f.Line1[2], new LineWidget(normal));
    b.bind(f.Line1[3], new LineWidget(normal));
    b.bind(f.Label6, new ClickLabel(normal));
    b.bind(f.Option1[0], new QRadioButton(normal));
    b.bind(f.Option1[1], new QRadioButton(normal));
    b.bind(f.Label4, new ClickLabel(normal));
    b.bind(f.List1, new QListWidget(normal));
    b.bind(f.Text1, new QLineEdit(normal));
    b.bind(f.Text2, new QLineEdit(normal));
    b.bind(f.Text4, new QLineEdit(normal));
    b.bind(f.Text3, new ResultBox(normal));
    b.bind(f.List2, new QListWidget(normal));
    b.bind(f.List4, new QListWidget(normal));
    b.bind(f.Command5, new QPushButton(normal));
    b.bind(f.Command1, new QPushButton(normal));
    b.bind(f.Check1, new QCheckBox(normal));
    b.bind(f.Label3, new ClickLabel(normal));
    auto* status = new ClickLabel(normal);
    status->keep_quantities_whole();
    b.bind(f.Label1, status);
    parts.value_hint = bind_note(p.ValueNote, b, normal, Qt::AlignLeft | Qt::AlignTop);

    // The term box lies above the client area in the design, so what the user types into it
    // would be unseen; it is shown where the value box is, which Dictionary mode hides.
    b.bind(f.Combo1, new QComboBox(normal));
    b.set_placement(
        f.Combo1, [&f] { return f.Combo1.top() < 0 ? f.Text1.geometry() : f.Combo1.geometry(); }, &f.Text1);
    b.repeat_pick_on_click(f.List2);
    b.repeat_pick_on_click(f.List4);
}

void bind_compact_panel(window::Form2& f, window::Presenter& p, Binder& b, QWidget* compact, MainWindowParts& parts) {
    b.bind(f.Line1[0], new LineWidget(compact));
    b.bind(f.Line1[1], new LineWidget(compact));
    b.bind(f.Label5, new ClickLabel(compact));
    b.bind(f.Combo2, new QComboBox(compact));
    b.bind(f.Text5, new QLineEdit(compact));
    b.bind(f.Combo7, new QComboBox(compact));
    b.bind(f.Command3, new QPushButton(compact));
    b.bind(f.Combo8, new QComboBox(compact));
    b.bind(f.Text6, new ResultBox(compact));
    b.bind(f.Command4, new QPushButton(compact));
    b.bind(f.Check2, new QCheckBox(compact));
    b.bind(f.Label2, new ClickLabel(compact));
    auto* status = new ClickLabel(compact);
    status->keep_quantities_whole();
    b.bind(f.Label7, status);
    parts.compact_value_hint = bind_note(p.CompactValueNote, b, compact, Qt::AlignRight | Qt::AlignVCenter);
    // One line: what was read and what became of the rest ("... ignored)", "(-0.0070 in)").
    static_cast<FittedLabel*>(parts.compact_value_hint)->set_cut(FittedLabel::Cut::Middle);
}

// Names for assistive tools where the caption does not say it (or there is none).
void name_for_assistive_tools(window::Form2& f, Binder& b) {
    const std::pair<const platform::Control*, const char*> names[] = {{&f.Command2, "Switch layout"},
                                                                      {&f.Combo5, "Category"},
                                                                      {&f.Combo1, "Term"},
                                                                      {&f.Picture1, "Compact layout"},
                                                                      {&f.Picture2, "Normal layout"},
                                                                      {&f.List1, "Categories or terms"},
                                                                      {&f.Text1, "Value"},
                                                                      {&f.Text2, "From unit"},
                                                                      {&f.Text4, "To unit"},
                                                                      {&f.List2, "From units"},
                                                                      {&f.List4, "To units"},
                                                                      {&f.Text3, "Result"},
                                                                      {&f.Check1, "Scientific format"},
                                                                      {&f.Label3, "Scientific format switch"},
                                                                      {&f.Label4, "Find in the list"},
                                                                      {&f.Combo2, "Category"},
                                                                      {&f.Text5, "Value"},
                                                                      {&f.Combo7, "From unit"},
                                                                      {&f.Combo8, "To unit"},
                                                                      {&f.Text6, "Result"},
                                                                      {&f.Check2, "Scientific format"},
                                                                      {&f.Label2, "Scientific format switch"},
                                                                      {&f.Command4, "Calculate"},
                                                                      {&f.Command3, "Swap units"},
                                                                      {&f.Line1[0], "Separator"},
                                                                      {&f.Line1[1], "Separator"},
                                                                      {&f.Line1[2], "Separator"},
                                                                      {&f.Line1[3], "Separator"}};
    for (const auto& [control, name] : names) b.set_accessible_name(*control, QString::fromUtf8(name));
    // The status labels read as what they say: "Error !", "Density: 0 kg/m^3".
    b.name_by_caption(f.Label1, QStringLiteral("Status"));
    b.name_by_caption(f.Label7, QStringLiteral("Status"));
}

}  // namespace

MainWindowParts BuildMainWindow(window::Form2& f, window::Presenter& p, Binder& b) {
    MainWindowParts parts;
    auto* win = new QMainWindow;
    parts.window = win;
    QMenuBar* bar = win->menuBar();
    const auto [file, edit] = bind_menus(f, b, bar);

    // The client area keeps its designed size; where the screen is smaller it scrolls.
    auto* client = new QWidget;
    client->setObjectName(QStringLiteral("client"));
    auto* scroller = new QScrollArea;
    scroller->setObjectName(QStringLiteral("clientScroller"));
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setFocusPolicy(Qt::NoFocus);
    scroller->setAccessibleName(QStringLiteral("Window area"));
    scroller->setWidgetResizable(true);
    scroller->setWidget(client);
    win->setCentralWidget(scroller);

    // Outside both panels, above the client area: never seen, by eye or by assistive tools.
    auto* switch_layout = new QPushButton(client);
    auto* category = new QComboBox(client);
    ReportAsUnseen(switch_layout);
    ReportAsUnseen(category);
    b.bind(f.Command2, switch_layout);
    b.keep_focus_away(f.Command2);
    b.bind(f.Combo5, category);
    b.keep_focus_away(f.Combo5);

    auto* compact = new PicturePanel(client);
    auto* normal = new PicturePanel(client);
    b.bind(f.Picture1, compact);
    b.bind(f.Picture2, normal);
    bind_normal_panel(f, p, b, normal, parts);
    bind_compact_panel(f, p, b, compact, parts);

    FormFrame frame = kMainFrame;
    frame.menu_bar = bar;
    // The status line, under both layouts; in place before the window takes its size.
    parts.status_text = AddStatusLine(win);
    frame.status_bar = win->statusBar();
    frame.resizable = true;
    frame.fixed_height_when = &f.mnuCompact;
    frame.scrolled_client = client;
    b.bind_form(f.form, win, frame);

    name_for_assistive_tools(f, b);
    client->setAccessibleName(QStringLiteral("Converter"));
    file->setAccessibleName(without_mnemonic(f.mnuFile.caption()));
    edit->setAccessibleName(without_mnemonic(f.mnuOptions.caption()));
    bar->setObjectName(QStringLiteral("menuBar"));
    bar->setAccessibleName(QStringLiteral("Menu bar"));
    b.apply_tab_order();
    return parts;
}

}  // namespace velmora::app
