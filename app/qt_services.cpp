// Desktop services through Qt.
#include "app/qt_services.h"

#include <algorithm>

#include <QApplication>
#include <QPushButton>
#include <QDesktopServices>
#include <QMessageBox>
#include <QProcess>
#include <QScreen>
#include <QUrl>

#include "app/twips.h"

namespace velmora::app {
namespace {

QString qs(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

QWidget* QtDialogs::parent() const { return parent_ ? parent_.data() : QApplication::activeWindow(); }

bool QtDialogs::ask_ok_cancel(const std::string& text, const std::string& title, platform::MessageIcon icon) {
    QMessageBox box(icon == platform::MessageIcon::Information ? QMessageBox::Information : QMessageBox::NoIcon,
                    qs(title), qs(text), QMessageBox::Ok | QMessageBox::Cancel, parent());
    box.setDefaultButton(QMessageBox::Ok);
    return box.exec() == QMessageBox::Ok;
}

bool QtDialogs::ask_yes_no(const std::string& text, const std::string& title) {
    QMessageBox box(QMessageBox::Question, qs(title), qs(text), QMessageBox::Yes | QMessageBox::No, parent());
    box.setDefaultButton(QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes;
}

void QtDialogs::show_message(const std::string& text, const std::string& title) {
    QMessageBox box(QMessageBox::NoIcon, qs(title), qs(text), QMessageBox::Ok, parent());
    box.exec();
}

int QtDialogs::ask_choice(const std::string& text, const std::string& title,
                          const std::vector<std::string>& buttons) {
    QMessageBox box(QMessageBox::Question, qs(title), qs(text), QMessageBox::NoButton, parent());
    std::vector<QAbstractButton*> added;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const auto role = i == 0 ? QMessageBox::AcceptRole
                          : i + 1 == buttons.size() ? QMessageBox::RejectRole
                                                    : QMessageBox::ActionRole;
        added.push_back(box.addButton(qs(buttons[i]), role));
    }
    if (!added.empty()) {
        box.setDefaultButton(static_cast<QPushButton*>(added.front()));
        box.setEscapeButton(added.back());
    }
    box.exec();
    const auto pressed = std::find(added.begin(), added.end(), box.clickedButton());
    return pressed == added.end() ? -1 : static_cast<int>(pressed - added.begin());
}

bool QtLauncher::start(const std::string& program, const std::vector<std::string>& arguments,
                       platform::WindowStyle) {
    if (program.empty()) return false;
    QStringList args;
    for (const std::string& a : arguments) args.push_back(qs(a));
    return QProcess::startDetached(qs(program), args);
}

bool QtLauncher::open(const std::string& target) {
    if (target.empty()) return false;
    const QString t = qs(target);
    const QUrl url = t.contains(QLatin1String("://")) ? QUrl(t) : QUrl::fromLocalFile(t);
    return QDesktopServices::openUrl(url);
}

int QtScreen::width_twips() const {
    const QScreen* s = QGuiApplication::primaryScreen();
    return s != nullptr ? to_twips(s->geometry().width()) : 0;
}

int QtScreen::height_twips() const {
    const QScreen* s = QGuiApplication::primaryScreen();
    return s != nullptr ? to_twips(s->geometry().height()) : 0;
}

void QtProcessControl::end_process() {
    ++end_count_;
    QCoreApplication::exit(0);
}

}  // namespace velmora::app
