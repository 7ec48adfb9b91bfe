// The desktop services the window logic asks for, done with Qt: message boxes, the desktop's
// "open" action, starting programs without a shell, the screen's size, ending the process.
#pragma once

#include <QPointer>
#include <QWidget>

#include "platform/services.h"
#include "platform/std_file_system.h"
#include "window/application.h"

namespace velmora::app {

class QtDialogs : public platform::Dialogs {
public:
    // Boxes are shown over this window, or over the active one when it is gone.
    void set_parent(QWidget* parent) { parent_ = parent; }

    bool ask_ok_cancel(const std::string& text, const std::string& title, platform::MessageIcon icon) override;
    bool ask_yes_no(const std::string& text, const std::string& title) override;
    void show_message(const std::string& text, const std::string& title) override;
    int ask_choice(const std::string& text, const std::string& title, const std::vector<std::string>& buttons) override;
    bool copy_text(const std::string& text) override;

private:
    QWidget* parent() const;
    QPointer<QWidget> parent_;
};

class QtLauncher : public platform::Launcher {
public:
    // The program is looked up in PATH when it has no folder; its arguments reach it as they
    // are, through no shell. false when it cannot be started, or when the program or an
    // argument holds a NUL byte. A maximized window cannot be asked of another program here:
    // the style is a wish.
    bool start(const std::string& program, const std::vector<std::string>& arguments,
               platform::WindowStyle style) override;
    // A path, or an address with a scheme ("https://..."), handed to the desktop. false for an
    // empty target, one with a NUL byte, or when the desktop's opener cannot be started.
    bool open(const std::string& target) override;
};

// The primary screen in twips of logical pixels, as window placement reads them.
class QtScreen : public platform::Screen {
public:
    int width_twips() const override;
    int height_twips() const override;
};

// Ends the event loop; the program then returns from main without closing its windows first.
class QtProcessControl : public platform::ProcessControl {
public:
    void end_process() override;
    int end_count() const { return end_count_; }

private:
    int end_count_ = 0;
};

// Every real service, in one place for main().
struct Desktop {
    QtDialogs dialogs;
    QtLauncher launcher;
    platform::StdFileSystem files;
    QtScreen screen;
    QtProcessControl process;

    window::ApplicationServices services() { return {dialogs, launcher, files, screen, process}; }
};

}  // namespace velmora::app
