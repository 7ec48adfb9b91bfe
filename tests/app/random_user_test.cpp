// A random user on the real windows: clicks, list picks, menus, typing, shortcuts, paste with
// every kind of clipboard content, drops, resizing, moving, the layout switch, the small windows
// and message boxes answered at random. After each action the whole program is checked: every
// widget shows what its control holds, and every window can still be reached on the screen.
//
//   random_user_test [--seed N] [--actions N]     (or VELMORA_SEED, VELMORA_ACTIONS)
//
// A failure prints the seed and the action count that replay it.
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDropEvent>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include "app/binder.h"
#include "app/qt_services.h"
#include "app/twips.h"
#include "app/view.h"
#include "app/widgets.h"
#include "platform/std_file_system.h"
#include "tests/support/fake_services.h"
#include "window/application.h"

namespace velmora::test {
namespace {

using Rng = std::mt19937_64;

// Draws from the one generator, in one order, so a seed replays a run.
class Dice {
public:
    // Seeds the single 64-bit Mersenne Twister that every random choice in the run comes from. The
    // same seed, drawn from in the same order of calls, replays the same run action for action.
    explicit Dice(std::uint64_t seed) : rng_(seed) {}
    // 0 .. n-1; n > 0.
    int below(int n) { return static_cast<int>(rng_() % static_cast<std::uint64_t>(n)); }
    // below(100) yields 0..99, so chance(50) is true for 50 of the 100 values. chance(0) is never
    // true and chance(100) is always true.
    bool chance(int percent) { return below(100) < percent; }
    template <class T>
    const T& pick(const std::vector<T>& from) {
        // The index is drawn with below(size), so an empty vector would take a remainder by zero.
        // Every caller in the run either returns early on an empty list or passes a fixed
        // non-empty one.
        return from[static_cast<std::size_t>(below(static_cast<int>(from.size())))];
    }

private:
    // The one generator state behind below, chance and pick. It is shared by reference with
    // RandomDialogs and BoxAnswerer, so their draws interleave with the user's actions in a fixed
    // order.
    Rng rng_;
};

// Thrown when the program is found in a state no user should see.
struct Inconsistent : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Converts to UTF-8 std::string for log lines and failure messages.
std::string str(const QString& s) { return s.toStdString(); }

// Questions answered at random: at once, or through a real message box that the box
// answerer below clicks at random.
class RandomDialogs : public platform::Dialogs {
public:
    // Keeps a reference to the run's Dice, so answers to questions are part of the replayable draw
    // sequence.
    explicit RandomDialogs(Dice& dice) : dice_(dice) {}
    // The real Qt dialogs get the main window as parent, so a box they show opens over it.
    void set_parent(QWidget* parent) { real_.set_parent(parent); }

    // One draw decides the route. Half the time the answer is a second coin flip with no box at
    // all; otherwise a real modal box is shown and BoxAnswerer clicks it.
    bool ask_ok_cancel(const std::string& text, const std::string& title, platform::MessageIcon icon) override {
        return dice_.chance(50) ? dice_.chance(50) : real_.ask_ok_cancel(text, title, icon);
    }
    // Same two routes as ask_ok_cancel: an instant random yes or no, or a real box answered by
    // BoxAnswerer.
    bool ask_yes_no(const std::string& text, const std::string& title) override {
        return dice_.chance(50) ? dice_.chance(50) : real_.ask_yes_no(text, title);
    }
    void show_message(const std::string& text, const std::string& title) override {
        // Half the time the message is shown in a real box; otherwise it is dropped without being
        // shown.
        if (dice_.chance(50)) real_.show_message(text, title);
    }
    int ask_choice(const std::string& text, const std::string& title,
                   const std::vector<std::string>& buttons) override {
        // Half the time the question goes to a real box, which BoxAnswerer answers.
        if (dice_.chance(50)) return real_.ask_choice(text, title, buttons);
        // below(n+1) gives 0..n, so the result runs from -1 to n-1. With three buttons the answer
        // is -1, 0, 1 or 2, which also tries a value below every button index.
        return dice_.below(static_cast<int>(buttons.size()) + 1) - 1;
    }
    // Copies to the clipboard always go to the real implementation, with no draw from the dice.
    bool copy_text(const std::string& text) override { return real_.copy_text(text); }

private:
    Dice& dice_;
    // The real Qt dialogs used on the half of the calls that show a box.
    app::QtDialogs real_;
};

// The same program without a view, over the same data: what Calculate gives for given inputs.
struct Reference {
    // Builds a second, view-less program over the same shipped data. check_truth feeds it the
    // inputs on show and compares what Calculate gives there.
    Reference() {
        launcher.succeed = false;  // corrosion rates convert here
        // The reference's questions get a fixed answer from RecordingDialogs. Since it holds no
        // Dice, running the reference never consumes draws and cannot shift the replay.
        dialogs.default_answer = true;
        // Same services struct and data directory as a Session, but no View is built over it, so
        // only the model runs.
        app = std::make_unique<window::Application>(
            window::ApplicationServices{dialogs, launcher, files, screen, process}, VELMORA_SHIPPED_DATA_DIR);
        app->start();
        // If the program starts in the compact layout, the reference toggles back out of it.
        // check_truth then drives Text1, Text2, Text4 and reads Text3 of the full layout.
        if (app->main().compact_layout()) app->main().mnuCompact.click();
        // Quiet messages, so the reference does not stop on its own notices while computing.
        app->main().set_quiet_messages(true);
    }
    RecordingDialogs dialogs;
    FakeLauncher launcher;
    platform::StdFileSystem files;
    // A fake screen of fixed size, unlike the session, which uses the real one.
    FakeScreen screen{19200, 14400};
    FakeProcessControl process;
    // Built last, after every service it takes by reference.
    std::unique_ptr<window::Application> app;
};

// One start of the program over the shipped data; a quit is answered by a fresh one.
struct Session {
    // The order matters. The application is built, the view is made over it, the dialogs get the
    // main window as parent, and only then does the application start and the view show, so a box
    // raised while starting already has its parent.
    explicit Session(Dice& dice) : dialogs(dice) {
        app = std::make_unique<window::Application>(
            window::ApplicationServices{dialogs, launcher, files, screen, process}, VELMORA_SHIPPED_DATA_DIR);
        view = std::make_unique<app::View>(*app);
        dialogs.set_parent(view->main_window());
        app->start();
        view->show();
    }
    ~Session() {
        // The view goes first because it was built over *app. This is the same order the members'
        // declaration would give on destruction.
        view.reset();
        app.reset();
    }

    // Answers questions from the run's Dice, shared with RandomUser.
    RandomDialogs dialogs;
    FakeLauncher launcher;  // no editor, browser or help program is ever started
    platform::StdFileSystem files;
    // The real screen, so the window placement checks in check() use the display's true available
    // geometry.
    app::QtScreen screen;
    // step compares its end_count with ends_seen_ to notice that the program asked to end.
    FakeProcessControl process;
    std::unique_ptr<window::Application> app;
    // Owns the Qt windows. It is reset before app in the destructor.
    std::unique_ptr<app::View> view;
};

// What the clipboard, or a drag, may hold.
enum class Content { Nothing, NoFormat, Text, Foreign, Controls, Big, Image, Rich, HtmlOnly, Files, Count };

// Built once, on the first call, and kept for the run. The 10-character chunk is appended until
// the length reaches 10*1024*1024 = 10,485,760 characters, which takes exactly 1,048,576 chunks.
const QString& big_text() {
    static const QString text = [] {
        QString t;
        // Reserving the full size up front avoids repeated reallocation while the string grows.
        t.reserve(10 * 1024 * 1024);
        while (t.size() < 10 * 1024 * 1024) t += QStringLiteral("9.87654321");
        return t;
    }();
    return text;
}

// Returns a new QMimeData that the caller owns. paste hands it to the clipboard, which takes
// ownership, and drop holds it in a unique_ptr for the length of the drag.
QMimeData* make_content(Content c) {
    auto* data = new QMimeData;
    switch (c) {
        // Nothing, NoFormat and Count all give an object with no formats. paste clears the
        // clipboard for Nothing instead, so only NoFormat pastes an empty object.
        case Content::Nothing:
        case Content::NoFormat:
        case Content::Count: break;
        case Content::Text: data->setText(QStringLiteral("12.5")); break;
        case Content::Foreign:
            // Non-ASCII text: several Latin-1 and Greek characters plus one code point above
            // U+FFFF, which QString stores as a surrogate pair.
            data->setText(QStringLiteral("5 \u00b5m \u00b0C \u00e9t\u00e9 \u03a9 \U0001F600"));
            break;
        case Content::Controls:
            // Tab, CR LF, three other control bytes, and a NUL appended as a QChar so that it sits
            // inside the text, between the 3... part and the final 4.
            data->setText(QStringLiteral("1\t2\r\n3\x01\x1b\x7f") + QChar(0) + QStringLiteral("4"));
            break;
        case Content::Big: data->setText(big_text()); break;
        case Content::Image: {
            // A small solid image carried as image data only, with no text form, so targets that
            // take only text get nothing they can use.
            QImage image(16, 16, QImage::Format_ARGB32);
            image.fill(Qt::blue);
            data->setImageData(image);
            break;
        }
        case Content::Rich:
            // Rich content carries both HTML (with an image reference) and a plain-text form, so a
            // text target still gets "3 kg/m^3".
            data->setHtml(QStringLiteral("<p><b>3</b> kg/m^3</p><img src=\"x.png\">"));
            data->setText(QStringLiteral("3 kg/m^3"));
            break;
        // HTML with no text format at all.
        case Content::HtmlOnly: data->setHtml(QStringLiteral("<table><tr><td>1</td></tr></table>")); break;
        case Content::Files:
            // A URL list: one local path containing a space and one web URL.
            data->setUrls(
                {QUrl::fromLocalFile(QStringLiteral("/tmp/a file.txt")), QUrl(QStringLiteral("https://example.org/"))});
            break;
    }
    return data;
}

// Indexed by the enum's value, so the order must follow Content from Nothing to Files. Count has
// no name; draws stay below Count, so it is never looked up.
const char* content_name(Content c) {
    static const char* const names[] = {
        "nothing",       "no format", "text",      "non-ASCII text", "control characters",
        "10 MB of text", "an image",  "rich text", "HTML alone",     "files"};
    return names[static_cast<int>(c)];
}

// Answers any modal box at random once it is up; it runs inside the box's own event loop.
class BoxAnswerer : public QObject {
public:
    // The 1 ms timer keeps firing while a modal box runs its own event loop. That is how answer()
    // runs inside the box's exec() and lets the blocked call return.
    explicit BoxAnswerer(Dice& dice) : dice_(dice) {
        timer_.setInterval(1);
        // The timer is a member, and the connection's context is this object, so ticks stop when
        // the answerer is destroyed.
        QObject::connect(&timer_, &QTimer::timeout, this, [this] { answer(); });
        timer_.start();
    }
    // Counts ticks that found a modal widget up, for the final report. A box that stays up across
    // several ticks is counted once per tick.
    int answered = 0;

private:
    // Draws from the dice only when a modal widget is up, so idle ticks leave the draw sequence
    // alone.
    void answer() {
        QWidget* modal = QApplication::activeModalWidget();
        // Most ticks find no modal widget and return at once.
        if (modal == nullptr) return;
        ++answered;
        // Only QMessageBox gets a random key or button. Any other modal widget goes straight to
        // the close-and-reject fallback below.
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            const QList<QAbstractButton*> buttons = box->buttons();
            // Values 0 and 1 send Escape or Return; 2 and 3 click a random button of the box, so a
            // button click happens half the time.
            switch (dice_.below(4)) {
                case 0: QTest::keyClick(box, Qt::Key_Escape); break;
                case 1: QTest::keyClick(box, Qt::Key_Return); break;
                default:
                    if (!buttons.isEmpty()) buttons[dice_.below(static_cast<int>(buttons.size()))]->click();
            }
        }
        // Whatever key or button was used, the box must not stay: a test never waits on it.
        if (QApplication::activeModalWidget() == modal) modal->close();
        // If close() did not take the box down, reject() on a QDialog ends its exec() so the
        // blocked caller returns.
        if (QApplication::activeModalWidget() == modal)
            if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->reject();
    }

    // The run's Dice, shared with RandomUser and RandomDialogs.
    Dice& dice_;
    // Fires every millisecond for the whole run.
    QTimer timer_;
};

class RandomUser {
public:
    // Members are initialised in declaration order, so dice_ exists before answerer_ takes a
    // reference to it. reference_ is built here too, so the reference program starts once per run.
    RandomUser(std::uint64_t seed, long actions) : seed_(seed), actions_(actions), dice_(seed), answerer_(dice_) {}

    // Runs the actions and checks, prints the report, and returns EXIT_SUCCESS or EXIT_FAILURE.
    int run();

private:
    void start() {
        // The old session is destroyed before the new one is built, and deferred deletions are
        // flushed, so objects the old view scheduled with deleteLater are gone before the new
        // windows appear.
        session_.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        session_ = std::make_unique<Session>(dice_);
        // The new session brings a fresh process control, so its end count is followed afresh.
        ends_seen_ = 0;
        // Counts program starts, the first included, for the success report.
        ++starts_;
        settle();
    }
    // Lets an action's queued work land before check(): first pending events, then objects
    // scheduled for deletion.
    void settle() {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    void step();
    void check();
    // The result on show is the result of the inputs on show, or visibly marked.
    void check_truth();
    // Keeps only the last 40 entries. Each is numbered done_+1, so the numbers match the action
    // count printed in a failure report.
    void log(std::string what) {
        if (recent_.size() == 40) recent_.pop_front();
        recent_.push_back(std::to_string(done_ + 1) + ": " + std::move(what));
    }

    // The program's own windows, and the popups of their menus and combo boxes, as shown now.
    std::vector<QWidget*> windows() const;
    // The windows from windows(), each followed by its visible descendants of nonzero size.
    std::vector<QWidget*> visible_widgets() const;
    // Where a key press from the keyboard would land right now.
    QWidget* key_target() const;
    // With text, the key event carries it, so characters with no Qt::Key of their own still
    // arrive.
    void key(int key, Qt::KeyboardModifiers mods = Qt::NoModifier, const QString& text = QString());

    // A random mouse click, sometimes doubled, on any visible widget.
    void click_somewhere();
    void click_row();
    void pick_combo_item();
    void menu_action();
    void type_text();
    void shortcut();
    void paste();
    void drop();
    void resize_or_move();
    void switch_layout();
    // In the compact layout: a value written with its units, then Enter; or its Swap.
    void compact_sequence();
    void side_window();
    void close_window();
    // Closes the main window, as a user ending the program would.
    void quit();

    std::uint64_t seed_;
    long actions_;
    // Actions finished so far, and so also the zero-based index of the one running now.
    long done_ = 0;
    int starts_ = 0;
    // The process end count already handled for the current session.
    int ends_seen_ = 0;
    Dice dice_;
    BoxAnswerer answerer_;
    std::unique_ptr<Session> session_;
    // One view-less program for the whole run. check_truth copies the session's shared values into
    // it before each comparison.
    Reference reference_;
    // Reported at the end, to show how many results were actually compared.
    long compared_ = 0;  // results checked against a Calculate of their inputs
    // The last actions, printed on failure.
    std::deque<std::string> recent_;
};

// Every visible top-level widget, tooltips and the desktop excluded. Open menus and combo popups
// are top-level, so they are included.
std::vector<QWidget*> RandomUser::windows() const {
    std::vector<QWidget*> out;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->windowType() != Qt::ToolTip && w->windowType() != Qt::Desktop) out.push_back(w);
    return out;
}

// Children are kept only if visible and at least 1x1, so below(width) and below(height) get a
// positive bound. The window itself is added without that size test.
std::vector<QWidget*> RandomUser::visible_widgets() const {
    std::vector<QWidget*> out;
    for (QWidget* window : windows()) {
        out.push_back(window);
        // findChildren searches recursively, so widgets nested at any depth are included.
        for (QWidget* w : window->findChildren<QWidget*>())
            if (w->isVisible() && w->width() > 0 && w->height() > 0) out.push_back(w);
    }
    return out;
}

// Keys go where a keyboard sends them: the focus widget, else the active window.
QWidget* RandomUser::key_target() const {
    // The focus widget first, as the keyboard would send it.
    if (QWidget* w = QApplication::focusWidget()) return w;
    if (QWidget* w = QApplication::activeWindow()) return w;
    // The main window as a last resort, so there is always a target.
    return session_->view->main_window();
}

// Without text, keyClick sends the key alone. With text, sendKeyEvent carries that text, so
// non-ASCII characters sent as Key_unknown still reach the widget.
void RandomUser::key(int k, Qt::KeyboardModifiers mods, const QString& text) {
    QWidget* target = key_target();
    if (text.isEmpty())
        QTest::keyClick(target, static_cast<Qt::Key>(k), mods);
    else
        QTest::sendKeyEvent(QTest::Click, target, static_cast<Qt::Key>(k), text, mods);
}

void RandomUser::click_somewhere() {
    const std::vector<QWidget*> all = visible_widgets();
    if (all.empty()) return;
    QWidget* w = dice_.pick(all);
    // A point inside the widget: x in 0..width-1 and y in 0..height-1.
    const QPoint at(dice_.below(w->width()), dice_.below(w->height()));
    const int kind = dice_.below(10);
    // Values 0–6 give the left button (70%), 7–8 the right (20%) and 9 the middle (10%).
    const Qt::MouseButton button = kind < 7 ? Qt::LeftButton : kind < 9 ? Qt::RightButton : Qt::MiddleButton;
    // Shift comes 10% of the time. Otherwise chance(5) is drawn, so Control comes 0.9 × 5% = 4.5%
    // of the time.
    const Qt::KeyboardModifiers mods = dice_.chance(10)  ? Qt::ShiftModifier
                                       : dice_.chance(5) ? Qt::ControlModifier
                                                         : Qt::NoModifier;
    const bool twice = dice_.chance(10);
    log((twice ? "double-click " : "click ") + str(w->objectName()) + " (" + w->metaObject()->className() + ") at " +
        std::to_string(at.x()) + "," + std::to_string(at.y()) + " button " + std::to_string(button));
    // The first click may close or delete the widget. The guard turns null then, and the double
    // click is skipped.
    QPointer<QWidget> guard(w);
    QTest::mouseClick(w, button, mods, at);
    if (twice && guard) QTest::mouseDClick(guard, button, mods, at);
}

// Clicks a row the way a mouse does, through the list's viewport.
void RandomUser::click_row() {
    std::vector<QListWidget*> lists;
    for (QWidget* w : visible_widgets())
        if (auto* list = qobject_cast<QListWidget*>(w); list && list->count() > 0) lists.push_back(list);
    if (lists.empty()) return;
    QListWidget* list = dice_.pick(lists);
    const int row = dice_.below(list->count());
    const bool twice = dice_.chance(15);
    log((twice ? "double-click row " : "click row ") + std::to_string(row) + " of " + str(list->objectName()) + " in " +
        str(list->window()->objectName()));
    // Scrolling first puts the row inside the viewport, so the centre of its visual rect is a
    // point that actually hits it.
    list->scrollToItem(list->item(row));
    const QPoint at = list->visualItemRect(list->item(row)).center();
    QPointer<QListWidget> guard(list);
    // Item views take mouse events on their viewport, and visualItemRect is already in viewport
    // coordinates.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    if (twice && guard) QTest::mouseDClick(guard->viewport(), Qt::LeftButton, {}, at);
}

// Picks through the real popup rather than by setting the index.
void RandomUser::pick_combo_item() {
    std::vector<QComboBox*> combos;
    for (QWidget* w : visible_widgets())
        if (auto* combo = qobject_cast<QComboBox*>(w); combo && combo->count() > 0 && combo->isEnabled())
            combos.push_back(combo);
    if (combos.empty()) return;
    QComboBox* combo = dice_.pick(combos);
    const int index = dice_.below(combo->count());
    log("pick item " + std::to_string(index) + " of " + str(combo->objectName()) + " in " +
        str(combo->window()->objectName()));
    // Opens the real popup, then clicks the item in its view, so the combo's own signals fire as
    // they do for a mouse.
    combo->showPopup();
    QAbstractItemView* view = combo->view();
    // Items are addressed in the combo's model column, which is the column the popup shows.
    const QModelIndex item = view->model()->index(index, combo->modelColumn());
    view->scrollTo(item);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(item).center());
    // If the click left the popup open, it is hidden half the time. Otherwise it stays up for
    // later actions, and windows() sees it.
    if (view->window()->isVisible() && dice_.chance(50)) combo->hidePopup();
}

// Collects the visible, enabled, non-separator items of each visible, enabled top-level menu.
// Submenus one level further down are not searched.
void RandomUser::menu_action() {
    QMainWindow* main = session_->view->main_window();
    std::vector<QAction*> items;
    for (QAction* top : main->menuBar()->actions()) {
        if (!top->isVisible() || !top->isEnabled() || top->menu() == nullptr) continue;
        for (QAction* a : top->menu()->actions())
            if (a->isVisible() && a->isEnabled() && !a->isSeparator()) items.push_back(a);
    }
    if (items.empty()) return;
    QAction* a = dice_.pick(items);
    log("menu " + str(a->objectName()) + " \"" + str(a->text()) + "\"");
    // Half the time the action is triggered directly, with no menu shown.
    if (dice_.chance(50)) {
        a->trigger();
        return;
    }
    // As a mouse does it: open the menu from the bar, click the item.
    QMenuBar* bar = main->menuBar();
    // Finds the top-level menu that holds the chosen item.
    for (QAction* top : bar->actions()) {
        QMenu* menu = top->menu();
        if (menu == nullptr || !menu->actions().contains(a)) continue;
        // Clicks the title in the bar to open the menu popup.
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(top).center());
        // The item is clicked only if the menu actually opened.
        if (menu->isVisible()) QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(a).center());
        // A menu still open after the click is closed, so no popup is left over.
        if (menu->isVisible()) menu->close();
        return;
    }
}

void RandomUser::type_text() {
    static const QString digits = QStringLiteral("0123456789");
    static const QString letters = QStringLiteral("abcdefghijklmnopqrstuvwxyzKMGFCmsgl");
    static const QString punctuation = QStringLiteral(" .,-+eE/^*()[]'\"!#$%&_=:;<>?|\\~`@");
    static const QString foreign = QStringLiteral("\u00b5\u00b0\u00e9\u00b2\u00b3\u00bd\u20ac\u03a9\u2014\u00df");
    // 1 to 8 keys.
    const int length = 1 + dice_.below(8);
    std::string shown;
    for (int i = 0; i < length; ++i) {
        // Values 0–3 give a digit (40%), 4–5 a letter (20%), 6–7 punctuation (20%), 8 a non-ASCII
        // character (10%) and 9 a control key (10%).
        const int kind = dice_.below(10);
        if (kind == 9) {
            // A control character, as the key that makes it.
            static const int keys[] = {Qt::Key_Backspace, Qt::Key_Tab, Qt::Key_Return, Qt::Key_Escape, Qt::Key_Delete};
            // One of the five keys above, sent with no text.
            const int k = keys[dice_.below(5)];
            key(k);
            // Logged as its Qt key code in angle brackets.
            shown += "<" + std::to_string(k) + ">";
            continue;
        }
        const QString& pool = kind < 4 ? digits : kind < 6 ? letters : kind < 8 ? punctuation : foreign;
        // The pool is never empty, so below(size) has a positive bound.
        const QChar c = pool.at(dice_.below(static_cast<int>(pool.size())));
        shown += str(QString(c));
        // For ASCII the key code is the upper-case character, which equals its Qt::Key (m goes as
        // Key_M with text "m"). Other characters go as Key_unknown with only the text.
        key(c.unicode() < 128 ? static_cast<int>(c.toUpper().unicode()) : static_cast<int>(Qt::Key_unknown),
            Qt::NoModifier, QString(c));
    }
    // Logged after typing, so the log names where the focus ended after Tab or Return.
    log("type \"" + shown + "\" into " + str(key_target()->objectName()));
}

// One key from a fixed table: navigation, editing shortcuts, function keys including F2 (the
// layout switch), Alt mnemonics and keypad Enter.
void RandomUser::shortcut() {
    struct Key {
        int key;
        Qt::KeyboardModifiers mods;
    };
    static const std::vector<Key> keys = {{Qt::Key_Return, {}},
                                          {Qt::Key_Enter, Qt::KeypadModifier},
                                          {Qt::Key_Escape, {}},
                                          {Qt::Key_Tab, {}},
                                          {Qt::Key_Backtab, Qt::ShiftModifier},
                                          {Qt::Key_F1, {}},
                                          {Qt::Key_F2, {}},
                                          {Qt::Key_F3, {}},
                                          {Qt::Key_F4, {}},
                                          {Qt::Key_C, Qt::ControlModifier},
                                          {Qt::Key_V, Qt::ControlModifier},
                                          {Qt::Key_A, Qt::ControlModifier},
                                          {Qt::Key_X, Qt::ControlModifier},
                                          {Qt::Key_Z, Qt::ControlModifier},
                                          {Qt::Key_Y, Qt::ControlModifier},
                                          {Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier},
                                          {Qt::Key_F, Qt::ControlModifier},
                                          {Qt::Key_Insert, Qt::ShiftModifier},
                                          {Qt::Key_Delete, {}},
                                          {Qt::Key_Backspace, {}},
                                          {Qt::Key_Home, {}},
                                          {Qt::Key_End, {}},
                                          {Qt::Key_Left, {}},
                                          {Qt::Key_Right, Qt::ShiftModifier},
                                          {Qt::Key_Up, {}},
                                          {Qt::Key_Down, {}},
                                          {Qt::Key_PageUp, {}},
                                          {Qt::Key_PageDown, {}},
                                          {Qt::Key_Space, {}},
                                          {Qt::Key_F, Qt::AltModifier},
                                          {Qt::Key_O, Qt::AltModifier},
                                          {Qt::Key_Down, Qt::AltModifier},
                                          {Qt::Key_F10, {}},
                                          {Qt::Key_Menu, {}}};
    // The table is fixed and non-empty.
    const Key& k = dice_.pick(keys);
    // The key and its modifiers folded into one QKeySequence, so the log shows them the way a user
    // would read them.
    log("key " + str(QKeySequence(k.key | static_cast<int>(k.mods)).toString()) + " on " +
        str(key_target()->objectName()));
    // Sent to key_target(), the same widget the log line names.
    key(k.key, k.mods);
}

// Fills the clipboard with one of the Content kinds, then pastes with a keyboard shortcut.
void RandomUser::paste() {
    // Any Content below Count, Nothing included.
    const auto c = static_cast<Content>(dice_.below(static_cast<int>(Content::Count)));
    QClipboard* clipboard = QGuiApplication::clipboard();
    // Nothing clears the clipboard. Every other kind hands a new QMimeData to the clipboard, which
    // takes ownership.
    if (c == Content::Nothing)
        clipboard->clear();
    else
        clipboard->setMimeData(make_content(c));
    // Sometimes into a box just clicked, sometimes wherever the focus is.
    if (dice_.chance(50)) {
        // Line edits and plain-text boxes that are on show now.
        std::vector<QWidget*> boxes;
        for (QWidget* w : visible_widgets())
            if (qobject_cast<QLineEdit*>(w) || qobject_cast<QPlainTextEdit*>(w)) boxes.push_back(w);
        if (!boxes.empty()) {
            QWidget* box = dice_.pick(boxes);
            // A plain-text box takes mouse events on its viewport, so the click goes there.
            QWidget* at = qobject_cast<QPlainTextEdit*>(box) ? static_cast<QPlainTextEdit*>(box)->viewport() : box;
            QTest::mouseClick(at, Qt::LeftButton, {}, at->rect().center());
        }
    }
    // Logged before the key, naming the target the paste goes to.
    log(std::string("paste ") + content_name(c) + " into " + str(key_target()->objectName()));
    // 80% Ctrl+V and 20% Shift+Insert.
    if (dice_.chance(80))
        key(Qt::Key_V, Qt::ControlModifier);
    else
        key(Qt::Key_Insert, Qt::ShiftModifier);
}

// Plays a drag directly on one widget with synthetic events (enter, move, drop). No real drag
// session is started.
void RandomUser::drop() {
    const std::vector<QWidget*> all = visible_widgets();
    if (all.empty()) return;
    QWidget* w = dice_.pick(all);
    const auto c = static_cast<Content>(dice_.below(static_cast<int>(Content::Count)));
    log(std::string("drop ") + content_name(c) + " on " + str(w->objectName()) + " (" + w->metaObject()->className() +
        ")");
    // Owned here and only borrowed by the events, so it is freed on every return path.
    const std::unique_ptr<QMimeData> data(make_content(c));
    const QPoint at(dice_.below(w->width()), dice_.below(w->height()));
    QPointer<QWidget> guard(w);
    // The drag offers both copy and move.
    QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &enter);
    // Handling the event may delete the widget. The guard stops the sequence then.
    if (!guard) return;
    // A refused drag usually ends with a leave event. In 20% of refusals the move and drop are
    // sent anyway, to see that the widget copes with a drop it never accepted.
    if (!enter.isAccepted() && dice_.chance(80)) {
        QDragLeaveEvent leave;
        QApplication::sendEvent(w, &leave);
        return;
    }
    // A move event at the same point, between enter and drop.
    QDragMoveEvent move(at, Qt::CopyAction | Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &move);
    if (!guard) return;
    // QDropEvent takes a QPointF position.
    QDropEvent dropped(QPointF(at), Qt::CopyAction | Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &dropped);
}

// Only windows with an object name that are not menus, so unnamed popups are left alone.
void RandomUser::resize_or_move() {
    std::vector<QWidget*> ours;
    for (QWidget* w : windows())
        if (!w->objectName().isEmpty() && !qobject_cast<QMenu*>(w)) ours.push_back(w);
    if (ours.empty()) return;
    QWidget* w = dice_.pick(ours);
    // The available geometry of the window's own screen.
    const QRect screen = w->screen()->availableGeometry();
    if (dice_.chance(50)) {
        // Width from 40 to 1239 and height from 40 to 939.
        const QSize size(40 + dice_.below(1200), 40 + dice_.below(900));
        log("resize " + str(w->objectName()) + " to " + std::to_string(size.width()) + "x" +
            std::to_string(size.height()));
        w->resize(size);
    } else {
        // Only where a user can drag it: the title bar stays on the screen.
        const QPoint to(screen.left() - w->width() / 2 + dice_.below(screen.width()),
                        screen.top() + dice_.below(std::max(1, screen.height() - 30)));
        // x runs from left - width/2 to left - width/2 + screen width - 1. For a 600-wide window
        // on a 1920-wide screen at 0, that is -300..1619, while y stays at least 30 above the
        // screen's bottom edge.
        log("move " + str(w->objectName()) + " to " + std::to_string(to.x()) + "," + std::to_string(to.y()));
        // The move goes through Qt only; check() then compares the position with the model's.
        w->move(to);
    }
}

// Sent to the main window itself, whatever has the focus.
void RandomUser::switch_layout() {
    log("F2 on the main window");
    QTest::keyClick(session_->view->main_window(), Qt::Key_F2);
}

// Works in the compact layout, switching to it first when needed.
void RandomUser::compact_sequence() {
    QMainWindow* main = session_->view->main_window();
    // One F2 is sent. If the layout is still not compact afterwards, the action ends there.
    if (!session_->app->main().compact_layout()) {
        log("F2 on the main window, for the compact layout");
        QTest::keyClick(main, Qt::Key_F2);
        if (!session_->app->main().compact_layout()) return;
    }
    // 60% types a value and 40% clicks Swap.
    if (dice_.chance(60)) {
        // Values with one or two units, bare numbers, and forms such as "3 furlongz" and "1,5 in".
        static const std::vector<QString> values = {
            QStringLiteral("6 ft 2 in"), QStringLiteral("5 ft 3 in"),  QStringLiteral("12.5 kg"),
            QStringLiteral("1.75 m"),    QStringLiteral("2 h 30 min"), QStringLiteral("3 furlongz"),
            QStringLiteral("255"),       QStringLiteral("7"),          QStringLiteral("1,5 in")};
        const QString value = dice_.pick(values);
        // The value box is found by object name. The action ends if the box is missing, hidden or
        // disabled.
        auto* box = main->findChild<QLineEdit*>(QStringLiteral("Text5"));
        if (box == nullptr || !box->isVisible() || !box->isEnabled()) return;
        log("type \"" + str(value) + "\" into the compact value box, then Enter");
        // The focus is set as a click would set it.
        box->setFocus(Qt::MouseFocusReason);
        // Each key may close or rebuild the box, so the later keys are sent only while it still
        // exists.
        QPointer<QLineEdit> guard(box);
        // Ctrl+A selects the current text, so the typed value replaces it.
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        if (guard) QTest::keyClicks(box, value);
        if (guard) QTest::keyClick(box, Qt::Key_Return);
        return;
    }
    // The Swap button, found by object name. It is clicked only if present, shown and enabled.
    auto* swap = main->findChild<QPushButton*>(QStringLiteral("Command3"));
    if (swap == nullptr || !swap->isVisible() || !swap->isEnabled()) return;
    log("click the compact Swap");
    QTest::mouseClick(swap, Qt::LeftButton);
}

// Clicks one of three labels of the main window that open small windows. Only the ones on show now
// are used.
void RandomUser::side_window() {
    std::vector<QWidget*> openers;
    for (const char* name : {"Label4", "Label1", "Label7"}) {
        auto* label = session_->view->main_window()->findChild<QWidget*>(QString::fromUtf8(name));
        if (label != nullptr && label->isVisible()) openers.push_back(label);
    }
    if (openers.empty()) return;
    QWidget* label = dice_.pick(openers);
    log("click " + str(label->objectName()) + " to open a small window");
    QTest::mouseClick(label, Qt::LeftButton, {}, label->rect().center());
}

// Any visible, named window other than the main one.
void RandomUser::close_window() {
    std::vector<QWidget*> ours;
    for (QWidget* w : windows())
        if (w != session_->view->main_window() && !w->objectName().isEmpty()) ours.push_back(w);
    if (ours.empty()) return;
    QWidget* w = dice_.pick(ours);
    // Half the time close() plays the frame's close button; otherwise Escape is sent to the
    // window.
    const bool frame_button = dice_.chance(50);
    log("close " + str(w->objectName()) + (frame_button ? " with its frame button" : " with Escape"));
    if (frame_button)
        w->close();
    else
        QTest::keyClick(w, Qt::Key_Escape);
}

// Whether the program really ends shows up in the process end count, which step reads after
// settling.
void RandomUser::quit() {
    log("close the main window");
    session_->view->main_window()->close();
}

// Ranges of the 0..99 roll: click 22%, row 12%, combo 6%, menu 6%, typing 9%, compact 5%, shortcut
// 14%, paste 8%, drop 4%, resize or move 3%, layout 4%, small window 4%, close 2%. The last 1%
// quits one time in five (0.2%) and otherwise switches the layout.
void RandomUser::step() {
    const int roll = dice_.below(100);
    if (roll < 22)
        click_somewhere();
    else if (roll < 34)
        click_row();
    else if (roll < 40)
        pick_combo_item();
    else if (roll < 46)
        menu_action();
    else if (roll < 55)
        type_text();
    else if (roll < 60)
        compact_sequence();
    else if (roll < 74)
        shortcut();
    else if (roll < 82)
        paste();
    else if (roll < 86)
        drop();
    else if (roll < 89)
        resize_or_move();
    else if (roll < 93)
        switch_layout();
    else if (roll < 97)
        side_window();
    else if (roll < 99)
        close_window();
    else if (dice_.chance(20))
        quit();
    else
        switch_layout();
    // Settles before checking the end count, so a quit queued by the action is seen.
    settle();
    // The program asked to end: a user starts it again.
    if (session_->process.end_count > ends_seen_) {
        // A new session is started rather than failing, as a user would restart the program.
        log("the program ended; start it again");
        start();
    }
}

// Text as a widget shows it: Qt boxes want LF alone.
QString shown(const std::string& s) {
    // The model may hold CR LF line breaks, while Qt boxes hold LF alone. Converting first lets
    // the comparison match.
    QString t = QString::fromStdString(s);
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return t;
}

// The model's items as a QStringList, for a direct comparison with the widget's rows.
QStringList shown_items(const platform::ListControl& m) {
    QStringList out;
    for (const std::string& s : m.items()) out.push_back(QString::fromStdString(s));
    return out;
}

// The model counts selection offsets in UTF-8 bytes, and Qt counts UTF-16 units. Clamping keeps n
// within 0..size. For example, "µm" with bytes=2 converts the 2-byte µ and gives 1.
int chars_before(const std::string& text, int bytes) {
    const auto n = static_cast<std::size_t>(std::clamp(bytes, 0, static_cast<int>(text.size())));
    return static_cast<int>(QString::fromUtf8(text.data(), static_cast<qsizetype>(n)).size());
}

// Control characters as \xNN, so a report shows what a box holds.
std::string escaped(const std::string& s) {
    // Only the first 80 bytes, to keep report lines short.
    std::string out;
    for (const char c : s.substr(0, 80)) {
        // Bytes below 0x20 and DEL become \xNN. Bytes of multi-byte UTF-8 characters are 0x80 or
        // above, so they pass through unchanged.
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) {
            char hex[8];
            // Four characters plus the terminator fit in hex[8].
            std::snprintf(hex, sizeof hex, "\\x%02x", static_cast<unsigned char>(c));
            out += hex;
        } else {
            out += c;
        }
    }
    return out;
}

// Throws Inconsistent with the message when the condition fails. run() catches it and reports it.
void expect(bool ok, const std::string& what) {
    if (!ok) throw Inconsistent(what);
}

// Compares one bound control with its widget or menu action: visibility, enabled state, and then
// what its kind holds.
void check_binding(const app::Binder::Bound& b) {
    const platform::Control& m = *b.control;
    const std::string name = m.name();
    // A menu item is checked against its QAction, not a widget.
    if (auto* item = dynamic_cast<const platform::MenuItem*>(&m)) {
        // A bound menu item must still have its action.
        if (b.action == nullptr) throw Inconsistent(name + ": its menu action is gone");
        expect(b.action->isVisible() == item->visible(), name + ": shown and model disagree");
        // Qt disables a hidden action, so that its shortcut is dead too.
        if (item->visible()) expect(b.action->isEnabled() == item->enabled(), name + ": enabled and model disagree");
        // The check mark is compared only for checkable actions.
        expect(!b.action->isCheckable() || b.action->isChecked() == item->checked(),
               name + ": check mark and model disagree");
        // Separators have no caption to compare.
        if (!item->separator())
            expect(b.action->text() == QString::fromStdString(item->caption()), name + ": caption and model disagree");
        return;
    }
    // Every other control must still have its widget.
    QWidget* w = b.widget;
    if (w == nullptr) throw Inconsistent(name + ": its widget is gone while bound");
    // Picture boxes are left out of the visibility comparison.
    const bool picture = dynamic_cast<const platform::PictureBox*>(&m) != nullptr;
    // isHidden is the widget's own flag, so a control inside a hidden window still compares with
    // the model's visible flag.
    if (!picture) expect(w->isHidden() != m.visible(), name + ": visibility and model disagree");
    // WA_Disabled is the widget's own disabled flag and is not inherited from a disabled parent,
    // unlike isEnabled().
    expect(w->testAttribute(Qt::WA_Disabled) != m.enabled(), name + ": enabled state and model disagree");
    if (auto* t = dynamic_cast<const platform::TextBox*>(&m)) {
        // A stand-in shows in place of the text, as the placeholder.
        const QString stand_in = QString::fromStdString(t->stand_in());
        const QString model_text = stand_in.isEmpty() ? shown(t->text()) : QString();
        if (auto* edit = qobject_cast<QLineEdit*>(w)) {
            expect(edit->placeholderText() == stand_in, name + ": the placeholder is not the model's stand-in");
            expect(edit->text() == model_text, name + ": the box shows \"" + str(edit->text().left(60)) +
                                                   "\", the model holds \"" + t->text().substr(0, 60) + "\"");
            // The model's byte offsets are turned into characters to match Qt's counting.
            const int start = chars_before(t->text(), t->sel_start());
            const int end = chars_before(t->text(), t->sel_start() + t->sel_length());
            // With nothing selected, Qt's selectionStart is -1, so the cursor position stands for
            // an empty selection there.
            const int w_start = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
            const int w_end = w_start + (edit->hasSelectedText() ? edit->selectionLength() : 0);
            expect(start == w_start && end == w_end, name + ": the box selects " + std::to_string(w_start) + ".." +
                                                         std::to_string(w_end) + ", the model " +
                                                         std::to_string(start) + ".." + std::to_string(end) + " of \"" +
                                                         escaped(t->text()) + "\"");
        } else if (auto* box = qobject_cast<QPlainTextEdit*>(w)) {
            // Plain-text boxes are compared on placeholder and text only; their selection is not
            // compared.
            expect(box->placeholderText() == stand_in, name + ": the placeholder is not the model's stand-in");
            expect(box->toPlainText() == model_text, name + ": the box shows \"" + str(box->toPlainText().left(60)) +
                                                         "\", the model holds \"" + t->text().substr(0, 60) + "\"");
        }
    } else if (auto* list = dynamic_cast<const platform::ListBox*>(&m)) {
        // The rows the widget shows, compared in order with the model's items.
        auto* lw = qobject_cast<QListWidget*>(w);
        QStringList rows;
        for (int i = 0; lw && i < lw->count(); ++i) rows.push_back(lw->item(i)->text());
        expect(rows == shown_items(*list), name + ": rows and model disagree");
        // A list with nothing picked makes its first row current when it takes the focus: a frame
        // around the row, no pick, so only the selection must agree then.
        if (list->list_index() >= 0)
            expect(lw->currentRow() == list->list_index(), name + ": the list's row " +
                                                               std::to_string(lw->currentRow()) + ", the model's " +
                                                               std::to_string(list->list_index()));
        // A list index below 0 means nothing may be selected. Otherwise exactly one row is
        // selected, and it is the model's index.
        const QList<QListWidgetItem*> selected = lw->selectedItems();
        expect(list->list_index() < 0 ? selected.isEmpty()
                                      : selected.size() == 1 && lw->row(selected.first()) == list->list_index(),
               name + ": the selected row and the model disagree");
    } else if (auto* combo = dynamic_cast<const platform::ComboBox*>(&m)) {
        // The items the widget shows, compared in order with the model's.
        auto* cw = qobject_cast<QComboBox*>(w);
        QStringList items;
        for (int i = 0; cw && i < cw->count(); ++i) items.push_back(cw->itemText(i));
        expect(items == shown_items(*combo), name + ": items and model disagree");
        // The indexes must match, -1 included.
        expect(cw->currentIndex() == combo->list_index(), name + ": the combo's index " +
                                                              std::to_string(cw->currentIndex()) + ", the model's " +
                                                              std::to_string(combo->list_index()));
        // Only an editable combo has its own text to compare.
        if (combo->editable())
            expect(cw->currentText() == QString::fromStdString(combo->text()),
                   name + ": the combo shows \"" + str(cw->currentText().left(60)) + "\", the model holds \"" +
                       combo->text().substr(0, 60) + "\"");
    } else if (auto* check = dynamic_cast<const platform::CheckBox*>(&m)) {
        // Checked, Grayed and anything else map to Qt's checked, partially checked and unchecked
        // states.
        const Qt::CheckState want = check->value() == platform::CheckBox::Checked  ? Qt::Checked
                                    : check->value() == platform::CheckBox::Grayed ? Qt::PartiallyChecked
                                                                                   : Qt::Unchecked;
        expect(qobject_cast<QCheckBox*>(w)->checkState() == want, name + ": check mark and model disagree");
    } else if (auto* option = dynamic_cast<const platform::OptionButton*>(&m)) {
        // The radio button's state must equal the option's value.
        expect(qobject_cast<QRadioButton*>(w)->isChecked() == option->value(), name + ": option and model disagree");
    } else if (auto* label = dynamic_cast<const platform::Label*>(&m)) {
        // Label captions are compared exactly, with no line-break conversion.
        expect(qobject_cast<QLabel*>(w)->text() == QString::fromStdString(label->caption()),
               name + ": caption and model disagree");
    } else if (auto* button = dynamic_cast<const platform::CommandButton*>(&m)) {
        // Button captions are compared exactly.
        expect(qobject_cast<QPushButton*>(w)->text() == QString::fromStdString(button->caption()),
               name + ": caption and model disagree");
    }
}

// Runs after every action. It throws Inconsistent at the first disagreement found.
void RandomUser::check() {
    app::View& view = *session_->view;
    window::Application& app = *session_->app;
    // Each bound control of every binder.
    for (const app::Binder* binder : view.binders())
        for (const app::Binder::Bound& b : binder->bound()) check_binding(b);
    // The search window exists exactly when the model has a search.
    expect((app.search() != nullptr) == (view.search_window() != nullptr), "the search window and its model disagree");
    // Runs before the window checks, so a wrong result is reported even when the windows are fine.
    check_truth();
    expect(view.main_window()->isVisible(), "the main window is not shown");
    // Each window with its form: main, density (the prompt form) and search. The search form is
    // null when there is no search.
    const auto forms = std::vector<std::pair<QWidget*, const platform::Form*>>{
        {view.main_window(), &app.main().form},
        {view.density_window(), &app.prompt().form},
        {view.search_window(), app.search() != nullptr ? &app.search()->form : nullptr}};
    for (const auto& [w, form] : forms) {
        // An absent window or form is skipped.
        if (w == nullptr || form == nullptr) continue;
        const std::string name = form->name();
        // The main window's visibility is checked above, so only the others are compared with
        // their form.
        if (w != view.main_window()) expect(w->isVisible() == form->visible(), name + ": shown and model disagree");
        if (!w->isVisible()) continue;
        // The model's position, converted from its units to pixels with to_pixels. pos() must
        // match it exactly.
        const QPoint model_pos(app::to_pixels(form->left()), app::to_pixels(form->top()));
        expect(w->pos() == model_pos, name + ": the window stands at " + std::to_string(w->x()) + "," +
                                          std::to_string(w->y()) + ", the model at " + std::to_string(model_pos.x()) +
                                          "," + std::to_string(model_pos.y()));
        // Its title bar, where a user takes hold of it, is on the screen.
        const QRect screen = w->screen()->availableGeometry();
        // frameGeometry includes the title bar and frame.
        const QRect frame = w->frameGeometry();
        // The top 20 pixels of the frame are taken as the title bar.
        const QRect title(frame.left(), frame.top(), frame.width(), 20);
        // At least 30x10 pixels of that strip must lie on the available screen for the window to
        // be reachable.
        const QRect reachable = title & screen;
        expect(reachable.width() >= 30 && reachable.height() >= 10,
               name + ": the window is off the screen at " + std::to_string(frame.x()) + "," +
                   std::to_string(frame.y()) + " " + std::to_string(frame.width()) + "x" +
                   std::to_string(frame.height()));
    }
}

// Builds an opaque QColor from the model colour's three channels.
QColor model_color(platform::Color c) {
    return QColor(static_cast<int>(platform::red_of(c)), static_cast<int>(platform::green_of(c)),
                  static_cast<int>(platform::blue_of(c)));
}

// Checks that what is drawn and the result on show agree with the model, and in converter mode
// recomputes the result in the reference program.
void RandomUser::check_truth() {
    app::View& view = *session_->view;
    window::Application& app = *session_->app;
    window::Form2& f = app.main();
    // The first binder is used to find the main form's widgets.
    const app::Binder& binder = *view.binders().front();

    // The colours drawn are the model's, dimmed where the model says so.
    for (const platform::Control* c :
         std::initializer_list<const platform::Control*>{&f.Text3, &f.Text6, &f.List2, &f.Label1, &f.Text1}) {
        // Controls with no widget are skipped.
        QWidget* w = binder.widget(*c);
        if (w == nullptr) continue;
        // The widget's "stale" property must mirror the model's dimmed flag.
        expect(w->property("stale").toBool() == c->dimmed(), c->name() + ": dimmed and model disagree");
        // Labels paint text in the WindowText role; boxes and lists use Text.
        const QColor drawn =
            w->palette().color(QPalette::Active, qobject_cast<QLabel*>(w) ? QPalette::WindowText : QPalette::Text);
        // A dimmed control's active text colour must equal the palette's disabled text colour.
        if (c->dimmed())
            expect(drawn == w->palette().color(QPalette::Disabled, QPalette::Text),
                   c->name() + ": dimmed but not drawn so");
        else if (c->fore_color())
            expect(drawn == model_color(*c->fore_color()), c->name() + ": drawn in " + str(drawn.name()) +
                                                               ", the model's colour is " +
                                                               str(model_color(*c->fore_color()).name()));
        else if (!c->fore_color())
            expect(drawn == QPalette().color(QPalette::Active,
                                             qobject_cast<QLabel*>(w) ? QPalette::WindowText : QPalette::Text),
                   c->name() + ": drawn in " + str(drawn.name()) + " where the model sets no colour");
    }
    // No caption of the other mode or layout.
    expect(f.Label2.caption() == "Sci" && f.Label3.caption() == "Sci", "a Sci label shows another caption");
    // The button's caption must fit the current mode.
    expect(f.Command1.caption() == (f.dictionary_mode() ? "&Define" : "&Calculate"),
           "Calculate's caption is the other mode's");
    // Only the converter mode gets the recomputation.
    if (!f.converter_mode()) return;

    // The category on show is the one Calculate uses.
    const window::CalculationRecord& r = f.last_calculation();
    // The comparison needs a valid last calculation that was not a dictionary lookup.
    if (!r.valid || r.dictionary) return;
    const window::Presenter& p = app.presenter();
    const bool compact = f.compact_layout();
    // The compact layout shows its result in Text6; the full one in Text3.
    const platform::TextBox& box = compact ? f.Text6 : f.Text3;
    if (box.dimmed()) return;  // marked as stale
    const window::ShownInputs in = p.shown_inputs();
    // An undimmed result must come from exactly the inputs on show.
    expect(in == p.produced_inputs(), "the result is not dimmed, yet the inputs on show are not those it came from");
    const platform::Label& label = compact ? f.Label7 : f.Label1;
    // A failed calculation is checked on how it is reported, not recomputed.
    if (!r.ok) {
        // The status label goes when the user steps into a box to mend the input; the status
        // line still names the failure.
        const std::string& line = p.StatusText.caption();
        // rfind(prefix, 0) == 0 is a starts-with test.
        const bool told = line.rfind("No ", 0) == 0 || line.rfind("Nothing copied", 0) == 0;
        expect(label.visible() || told, "a failure shown as \"" + box.text() +
                                            "\" without its status label, the status line saying \"" + line + "\"");
        // On a failure the compact box and Text3 must hold the same text.
        expect(box.text() == f.Text3.text(), "the two result boxes disagree on a failure");
        return;
    }
    // What Calculate gives for these inputs, in a program of its own.
    window::Form2& ref = reference_.app->main();
    // The session's shared values are copied in, so the reference computes from the same state.
    reference::SharedValues& shared = reference_.app->shared();
    shared = app.shared();
    // The category is picked by setting List1 to the row with the matching text, and only when
    // Combo5 differs. If no row matches, the check at 896 reports it.
    if (ref.Combo5.text() != in.category) {
        for (int i = 0; i < ref.List1.list_count(); ++i)
            if (ref.List1.item(i) == in.category) ref.List1.set_list_index(i);
    }
    // Digits and Check1 are copied so that formatting matches.
    ref.set_digits(f.digits());
    ref.Check1.set_value(f.Check1.value());
    // A from box still showing the units an earlier value carried gets back what it showed
    // before them: the reference's earlier comparisons must not decide this one's from-unit.
    ref.Text1.set_text("");
    // With Text1 and Text2 emptied, this press resets the reference before the real inputs go in.
    ref.Text2.set_text("");
    // Pressing Calculate on empty boxes clears what earlier comparisons left.
    ref.Command1.press();
    // The value, from-unit and to-unit on show are set before the second press.
    ref.Text1.set_text(in.value);
    ref.Text2.set_text(in.from);
    ref.Text4.set_text("");
    ref.Text4.set_text(in.to);  // a to-unit in place, as a pick leaves one
    ref.Command1.press();
    // Counted before the expectations, so a failed comparison counts too.
    ++compared_;
    // The category must really have been picked, or the comparison would be meaningless.
    expect(ref.Combo5.text() == in.category, "the reference could not pick \"" + in.category + "\"");
    expect(ref.Text3.text() == box.text(), "the result box shows \"" + box.text() + "\"; Calculate gives \"" +
                                               ref.Text3.text() + "\" for " + in.value + " " + in.from + " -> " +
                                               in.to + " in " + in.category);
}

// Where the run is, for a crash that ends the process before the report.
std::uint64_t g_seed = 0;
// Globals, so that the signal handler, which cannot reach RandomUser, can still print the replay
// line.
long g_done = 0;

// Qt's warnings about the program: random use must leave none. The offscreen platform's own
// notes and QTest's note on a key no widget took are about the test, not the program.
std::vector<std::string> g_warnings;

// Ignores debug and info messages and drops the listed notes by prefix. Every other message is
// printed and kept; run() fails on the first one kept after an action.
void keep_warnings(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtDebugMsg || type == QtInfoMsg) return;
    for (const char* noise : {"This plugin does not support", "Keyboard event not accepted", "QStandardPaths:"})
        if (message.startsWith(QLatin1String(noise))) return;
    std::fprintf(stderr, "%s\n", qPrintable(message));
    g_warnings.push_back(message.toStdString());
}

// Prints the seed and the action count that replay the crash, restores the default handler and
// raises the signal again, so the process still ends by that signal.
extern "C" void on_fatal_signal(int signal) {
    std::fprintf(stderr, "random_user_test: signal %d at action %ld; replay with --seed %llu --actions %ld\n", signal,
                 g_done + 1, static_cast<unsigned long long>(g_seed), g_done + 1);
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

// One start and check, then one step and check per action, with the Qt warnings tested after each.
int RandomUser::run() {
    // Stored for the signal handler.
    g_seed = seed_;
    std::printf("random_user_test: seed %llu, %ld actions\n", static_cast<unsigned long long>(seed_), actions_);
    // Flushed so that the header line survives a crash.
    std::fflush(stdout);
    std::string failure;
    try {
        // The first start is checked before any action.
        start();
        check();
        for (done_ = 0; done_ < actions_; ++done_) {
            // Kept in step with done_ for a crash report.
            g_done = done_;
            step();
            check();
            // Any warning recorded during the action fails the run, and the first one is reported.
            expect(g_warnings.empty(), "Qt warned: " + (g_warnings.empty() ? std::string() : g_warnings.front()));
        }
    } catch (const std::exception& e) {
        // The failure message, taken from Inconsistent or any other std::exception.
        failure = e.what();
    }
    if (failure.empty()) {
        std::printf(
            "random_user_test: %ld actions, %d starts, %d message boxes answered, %ld results checked against "
            "Calculate: the program stayed consistent\n",
            actions_, starts_, answerer_.answered, compared_);
        // The session's widgets are destroyed while the QApplication still exists.
        session_.reset();
        return EXIT_SUCCESS;
    }
    // done_+1 is the count that includes the failing action, which is also the replay count. A
    // failure during the first start reports 1.
    std::fprintf(stderr, "random_user_test: FAILED after action %ld of %ld: %s\n", done_ + 1, actions_,
                 failure.c_str());
    std::fprintf(stderr, "last actions:\n");
    // The last 40 actions, oldest first.
    for (const std::string& a : recent_) std::fprintf(stderr, "  %s\n", a.c_str());
    std::fprintf(stderr, "replay: random_user_test --seed %llu --actions %ld\n", static_cast<unsigned long long>(seed_),
                 done_ + 1);
    // Resets the session as on success before returning.
    session_.reset();
    return EXIT_FAILURE;
}

// Parses a whole decimal number. Null, empty text or any trailing character gives nullopt.
std::optional<std::uint64_t> number(const char* text) {
    if (text == nullptr || *text == '\0') return std::nullopt;
    char* end = nullptr;
    const unsigned long long v = std::strtoull(text, &end, 10);
    // end points at the first unparsed character, so "12x" is refused.
    if (*end != '\0') return std::nullopt;
    return v;
}

}  // namespace
}  // namespace velmora::test

// Environment variables give the defaults, and the command line overrides them.
int main(int argc, char** argv) {
    using velmora::test::number;
    std::optional<std::uint64_t> seed = number(std::getenv("VELMORA_SEED"));
    std::optional<std::uint64_t> actions = number(std::getenv("VELMORA_ACTIONS"));
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // A flag counts only if a value follows it; otherwise the usage is printed.
        if ((arg == "--seed" || arg == "--actions") && i + 1 < argc) {
            const auto v = number(argv[++i]);
            if (!v) {
                std::fprintf(stderr, "random_user_test: %s wants a whole number\n", arg.c_str());
                return 2;
            }
            (arg == "--seed" ? seed : actions) = v;
        } else {
            // Any other argument ends the program with code 2.
            std::fprintf(stderr, "usage: random_user_test [--seed N] [--actions N]\n");
            return 2;
        }
    }
    // Arguments are parsed before the QApplication is created.
    QApplication qt(argc, argv);
    // The handler is installed before any widget exists, so every warning of the run is caught.
    qInstallMessageHandler(velmora::test::keep_warnings);
    // On SIGSEGV and SIGABRT the replay line is printed before the process dies.
    std::signal(SIGSEGV, velmora::test::on_fatal_signal);
    std::signal(SIGABRT, velmora::test::on_fatal_signal);
    // Defaults are seed 1 and 1000 actions.
    velmora::test::RandomUser user(seed.value_or(1), static_cast<long>(actions.value_or(1000)));
    return user.run();
}
