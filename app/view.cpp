// The view: windows, hints and the main window's Activate.
#include "app/view.h"

#include <algorithm>
#include <functional>

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QWindow>

#include "app/about.h"
#include "app/accessibility.h"
#include "app/keyboard.h"
#include "app/term_box.h"
#include "app/twips.h"
#include "app/widget_icon.h"
#include "app/widgets.h"
#include "app/window_commands.h"
#include "app/windows.h"
#include "reference/help_text.h"
#include "reference/text_files.h"

namespace velmora::app {

namespace {

// The prompt hands the keyboard back to the control it was opened from when it closes, by
// OK, Cancel or Escape.
class FocusReturn : public QObject {
public:
    FocusReturn(QWidget* prompt, QWidget* main) : QObject(prompt), main_(main) { prompt->installEventFilter(this); }

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            QWidget* focused = QApplication::focusWidget();
            from_ = focused != nullptr && focused->window() == main_ ? focused : nullptr;
        } else if (event->type() == QEvent::Hide && main_ != nullptr && from_ != nullptr) {
            main_->activateWindow();
            if (from_->isVisible()) from_->setFocus(Qt::OtherFocusReason);
        }
        return false;
    }

private:
    QPointer<QWidget> main_;
    QPointer<QWidget> from_;
};

}  // namespace

View::View(window::Application& app) : app_(app), context_(std::make_unique<QObject>()) {
    InstallAccessibility();
    SetLayoutScale(LayoutScaleFor(QApplication::font()));
    window::Form2& f = app_.main();
    MainWindowParts parts = BuildMainWindow(f, app_.presenter(), main_binder_);
    main_.reset(parts.window);
    value_hint_ = parts.value_hint;
    compact_value_hint_ = parts.compact_value_hint;
    status_ = std::make_unique<StatusLine>(app_, parts.status_text, main_binder_);
    options_ = std::make_unique<ViewOptions>(app_, main_.get(), main_binder_, *status_);
    value_formats_ = std::make_unique<ValueFormatMenu>(app_, main_.get());
    app_.presenter().on_calculated = [this] {
        options_->calculated();
        refresh_parameter_item();
    };
    main_binder_.on_close_request = [&f] {
        f.form.unload();
        return true;
    };
    prompt_shown_ = app_.prompt().form.observe([this](platform::Property p) {
        if (p == platform::Property::Visible && app_.prompt().form.visible()) density_window();
    });

    app_.on_search_opened = [this](reference::Form4& s) { open_search(s); };
    app_.on_search_closing = [this](reference::Form4&) { close_search(); };

    watch_hint_sources();
    app_.presenter().on_tips_changed = [this] { refresh_hints(); };
    refresh_hints();

    QObject::connect(qApp, &QGuiApplication::focusWindowChanged, context_.get(),
                     [this](QWindow* now) { window_focused(now); });
    // Find anything takes the Find label's place; the search window stays one button away.
    app_.on_find_requested = [this] { open_find(); };
    app_.on_help_requested = [this] { open_help(); };
    app_.on_status_note = [this](const std::string& note) { status_->show_note(QString::fromStdString(note)); };
    add_help_menu();
    show_results_once();
    for (const platform::ListBox* list : {&f.List1, &f.List2, &f.List4})
        if (auto* view = qobject_cast<QAbstractItemView*>(main_binder_.widget(*list))) TipCutRows(view);
    memory_ = std::make_unique<MainWindowMemory>(f, main_.get(), main_binder_,
                                                 std::vector<QLabel*>{value_hint_, compact_value_hint_});
    for (platform::Subscription& s : ArrangeKeyboard(f, main_binder_)) hint_watch_.push_back(std::move(s));
    add_term_completion();
    if (QApplication::windowIcon().isNull()) QApplication::setWindowIcon(ProgramIcon());
    main_->setWindowIcon(QApplication::windowIcon());
}

QWidget* View::density_window() {
    if (density_ == nullptr) {
        density_ = BuildDensityWindow(app_.prompt(), density_binder_, main_.get(), app_.data_folder(), hint_watch_);
        new FocusReturn(density_, main_.get());
    }
    return density_;
}

// A calculation writes its result box several times on the way to the text it shows, and one
// action can calculate several times (Swap picks two units, then calculates): the screen and
// assistive tools get the last text once, when the action ends.
void View::show_results_once() {
    window::Form2& f = app_.main();
    main_binder_.hold_text_of(f.Text3);
    main_binder_.hold_text_of(f.Text6);
    const auto hold_during = [this](std::function<void()>& handler) {
        handler = [this, inner = std::move(handler)] {
            main_binder_.hold_texts();
            struct Release {
                Binder& b;
                ~Release() { b.release_texts(); }
            } release{main_binder_};
            if (inner) inner();
        };
    };
    for (platform::CommandButton* b : {&f.Command1, &f.Command3, &f.Command4, &f.Command5}) hold_during(b->on_click);
    for (platform::CheckBox* c : {&f.Check1, &f.Check2}) hold_during(c->on_click);
    for (platform::ListBox* l : {&f.List1, &f.List2, &f.List4}) hold_during(l->on_click);
    for (platform::ComboBox* c : {&f.Combo2, &f.Combo5, &f.Combo7, &f.Combo8}) hold_during(c->on_click);
    for (std::size_t i = 0; i < f.Option1.size(); ++i) hold_during(f.Option1[i].on_click);
}

// The term box stands where the value box is.
void View::watch_hint_sources() {
    using platform::Property;
    window::Form2& f = app_.main();
    hint_watch_.push_back(f.Text1.observe([this, &f](Property p) {
        if (p == Property::Geometry) main_binder_.refresh_geometry(f.Combo1);
    }));
}

// The term box completes as the user types; its list is measured when Dictionary mode first
// shows the box, not at start-up.
void View::add_term_completion() {
    window::Form2& f = app_.main();
    auto* term = qobject_cast<QComboBox*>(main_binder_.widget(f.Combo1));
    if (term == nullptr) return;
    AddTermCompletion(term, [&f](const QString& picked) {
        f.Combo1.set_text(picked.toStdString());
        f.Command1.press();
    });
    hint_watch_.push_back(f.Combo1.observe([term, &f, fitted = false](platform::Property p) mutable {
        if (p != platform::Property::Visible || fitted || !f.Combo1.visible()) return;
        fitted = true;
        FitTermList(term);
    }));
}

View::~View() {
    if (memory_) memory_->save();
    memory_.reset();
    app_.presenter().on_calculated = nullptr;
    app_.presenter().on_tips_changed = nullptr;
    options_.reset();
    status_.reset();
    app_.on_search_opened = nullptr;
    app_.on_search_closing = nullptr;
    app_.on_find_requested = nullptr;
    app_.on_help_requested = nullptr;
    app_.on_status_note = nullptr;
    context_.reset();
    delete find_.data();
    delete help_.data();
    delete about_.data();
    hint_watch_.clear();
    prompt_shown_.reset();
    search_binder_.unbind();
    density_binder_.unbind();
    main_binder_.unbind();
    main_.reset();
}

void View::show() {
    memory_->restore();
    main_->show();
    memory_->keep_on_screen();
    main_->raise();
    main_->activateWindow();
    FocusValueBox(app_.main(), main_binder_);
}

void View::add_help_menu() {
    // Exit ends the File menu, below what other parts add to it after the window is made.
    if (QMenu* file = FindWindowMenu(main_.get(), WindowMenu::File)) {
        QObject::connect(file, &QMenu::aboutToShow, context_.get(), [this, file] {
            auto* exit = main_->findChild<QAction*>(QStringLiteral("mnuExit"));
            if (exit == nullptr || file->actions().isEmpty() || file->actions().constLast() == exit) return;
            file->removeAction(exit);
            file->addSeparator();
            file->addAction(exit);
        });
    }
    if (QMenu* edit = FindWindowMenu(main_.get(), WindowMenu::Edit)) {
        // The parameter label's click, for the keyboard: the density or diameter prompt.
        parameter_ = AddCommand(edit,
                                {QStringLiteral("Specify additional &parameter..."), QStringLiteral("specifyParameter"),
                                 QKeySequence(Qt::CTRL | Qt::Key_P)},
                                context_.get(), [this] { app_.main().Label1.click(); });
        refresh_parameter_item();
        AddCommand(edit, {QStringLiteral("&Find..."), QStringLiteral("findAnything"), QKeySequence::Find},
                   context_.get(), [this] { open_find(); });
    }
    QMenu* help = main_->menuBar()->addMenu(QStringLiteral("&Help"));
    help->setObjectName(WindowMenuName(WindowMenu::Help));
    help->setAccessibleName(QStringLiteral("Help"));
    AddCommand(help, {QStringLiteral("&Contents"), QStringLiteral("helpContents")}, context_.get(),
               [this] { open_help(); });
    help->addSeparator();
    AddCommand(help, {QStringLiteral("&About Velmora"), QStringLiteral("helpAbout")}, context_.get(),
               [this] { open_about(); });
}

void View::refresh_parameter_item() {
    if (parameter_ != nullptr) parameter_->setEnabled(app_.main().status_kind() != reference::PromptKind::None);
}

void View::open_find() {
    if (!find_) {
        find_ = new FindDialog(app_, main_.get());
        QObject::connect(find_, &FindDialog::side_list_search_requested, context_.get(),
                         [this] { open_side_list_search(); });
    }
    find_->start();
}

void View::open_side_list_search() {
    window::Form2& f = app_.main();
    app_.show_search();
    if (reference::Form4* s = app_.search(); s != nullptr && f.dictionary_mode())
        s->Label1[0].set_caption("Enter partial name of term");
}

void View::open_help() {
    QString topic;
    if (const QWidget* focused = QApplication::focusWidget()) {
        for (const Binder::Bound& b : main_binder_.bound())
            if (b.widget != nullptr && (b.widget == focused || b.widget->isAncestorOf(focused)))
                topic = QString::fromUtf8(std::string(reference::HelpTopicFor(
                    b.widget->objectName().toStdString(), app_.main().Combo5.text(), app_.main().dictionary_mode())));
    }
    if (!help_) {
        const std::string file = app_.data_folder() + "/" + std::string(reference::kHelpFileName);
        help_ = new HelpWindow(QString::fromStdString(file), main_.get());
    }
    help_->show_topic(topic);
}

QWidget* View::open_about() {
    if (!about_) about_ = ShowAbout(app_, main_.get());
    about_->show();
    about_->raise();
    about_->activateWindow();
    return about_;
}

// The presenter's tips, after the window's own.
void View::refresh_hints() {
    window::Form2& f = app_.main();
    const window::Presenter& p = app_.presenter();
    const QString status = QString::fromStdString(p.status_tip());
    const QString result = QString::fromStdString(p.result_tip());
    const QString value = QString::fromStdString(p.value_tip());
    main_binder_.set_extra_tool_tip(f.Label1, status);
    main_binder_.set_extra_tool_tip(f.Label7, status);
    main_binder_.set_extra_tool_tip(f.Text3, result);
    main_binder_.set_extra_tool_tip(f.Text6, result);
    main_binder_.set_extra_tool_tip(f.Text1, value);
    main_binder_.set_extra_tool_tip(f.Text5, value);
}

void View::open_search(reference::Form4& search) { search_ = BuildSearchWindow(search, search_binder_, main_.get()); }

void View::close_search() {
    // Called from the search window's own handlers: the bindings go now, the widgets once
    // control is back in the event loop.
    search_binder_.unbind();
    if (search_) {
        search_->hide();
        search_->deleteLater();
    }
    search_ = nullptr;
}

// The main window's Activate: when the user comes back to it from the prompt or the search
// window, and when it is first shown; not after a message box or another program.
void View::window_focused(QWindow* now) {
    QWindow* main = main_ ? main_->windowHandle() : nullptr;
    if (now != nullptr && now == main && (!activated_once_ || came_from_own_window_)) {
        activated_once_ = true;
        app_.main().form.activate();
    }
    // Between two windows the focus may rest on none for a moment: that keeps where it came from.
    if (now == nullptr) return;
    const auto handle = [](QWidget* w) { return w != nullptr ? w->windowHandle() : nullptr; };
    came_from_own_window_ = now == handle(density_) || now == handle(search_);
}

}  // namespace velmora::app
