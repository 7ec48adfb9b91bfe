// Desktop services through Qt.
#include "app/qt_services.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QUrl>

#include "app/qt_text.h"
#include "app/twips.h"

namespace velmora::app {
namespace {

// True when any byte of s is zero, wherever it sits; an empty string gives false.
bool has_nul(const std::string& s) { return s.find('\0') != std::string::npos; }

}  // namespace

// QPointer becomes null when the window given to set_parent is destroyed, so boxes then fall back
// to the active window. If no window is active either, the box has no parent.
QWidget* QtDialogs::parent() const { return parent_ ? parent_.data() : QApplication::activeWindow(); }

bool QtDialogs::ask_ok_cancel(const std::string& text, const std::string& title, platform::MessageIcon icon) {
    // Only MessageIcon::Information shows an icon; every other value shows none. Ok is the
    // default, so Enter accepts. Escape or closing the box answers Cancel, so the result is false.
    QMessageBox box(icon == platform::MessageIcon::Information ? QMessageBox::Information : QMessageBox::NoIcon,
                    qs(title), qs(text), QMessageBox::Ok | QMessageBox::Cancel, parent());
    box.setDefaultButton(QMessageBox::Ok);
    return box.exec() == QMessageBox::Ok;
}

bool QtDialogs::ask_yes_no(const std::string& text, const std::string& title) {
    QMessageBox box(QMessageBox::Question, qs(title), qs(text), QMessageBox::Yes | QMessageBox::No, parent());
    // Yes is the default button. Any other outcome, closing the box included, gives false.
    box.setDefaultButton(QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes;
}

void QtDialogs::show_message(const std::string& text, const std::string& title) {
    QMessageBox box(QMessageBox::NoIcon, qs(title), qs(text), QMessageBox::Ok, parent());
    box.exec();
}

// Returns the index in buttons of the one clicked, or -1 when none of them was. For example, with
// {"Save", "Discard", "Cancel"}, clicking Discard gives 1.
int QtDialogs::ask_choice(const std::string& text, const std::string& title, const std::vector<std::string>& buttons) {
    QMessageBox box(QMessageBox::NoIcon, qs(title), qs(text), QMessageBox::NoButton, parent());
    std::vector<QAbstractButton*> offered;
    for (const std::string& b : buttons) offered.push_back(box.addButton(qs(b), QMessageBox::ActionRole));
    // The last button also answers Escape and the close button, so those pick it instead of giving
    // -1. With an empty list no offered button can be clicked, and the result is -1.
    if (!offered.empty()) box.setEscapeButton(offered.back());
    box.exec();
    for (std::size_t i = 0; i < offered.size(); ++i)
        if (box.clickedButton() == offered[i]) return static_cast<int>(i);
    return -1;
}

// false only when Qt has no clipboard object. true does not show that another program has read the
// text.
bool QtDialogs::copy_text(const std::string& text) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (clipboard == nullptr) return false;
    clipboard->setText(qs(text));
    return true;
}

bool QtLauncher::start(const std::string& program, const std::vector<std::string>& arguments, platform::WindowStyle) {
    // A NUL would cut the text short on its way to the program: refuse rather than start
    // something other than asked.
    if (program.empty() || has_nul(program)) return false;
    QStringList args;
    for (const std::string& a : arguments) {
        if (has_nul(a)) return false;
        args.push_back(qs(a));
    }
    // The child is detached, so it keeps running after this process ends and its output is not
    // read. The WindowStyle parameter is not used.
    return QProcess::startDetached(qs(program), args);
}

bool QtLauncher::open(const std::string& target) {
    if (target.empty() || has_nul(target)) return false;
    const QString t = qs(target);
    // Any text containing "://" is taken as an address. Everything else, relative paths included,
    // becomes a file URL.
    const QUrl url = t.contains(QLatin1String("://")) ? QUrl(t) : QUrl::fromLocalFile(t);
    return QDesktopServices::openUrl(url);
}

// The whole primary screen's geometry in logical pixels, converted by to_twips; 0 when Qt reports
// no primary screen.
int QtScreen::width_twips() const {
    const QScreen* s = QGuiApplication::primaryScreen();
    return s != nullptr ? to_twips(s->geometry().width()) : 0;
}

int QtScreen::height_twips() const {
    const QScreen* s = QGuiApplication::primaryScreen();
    return s != nullptr ? to_twips(s->geometry().height()) : 0;
}

// Counts each request so end_count can report it. exit(0) only asks the event loop to return, so
// code after this call still runs.
void QtProcessControl::end_process() {
    ++end_count_;
    QCoreApplication::exit(0);
}

}  // namespace velmora::app
