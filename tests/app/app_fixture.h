// The whole program over a temporary data folder, with recording dialogs and launcher, shown on
// the offscreen platform; and helpers that act on widgets as a user would.
#pragma once

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QPalette>
#include <QPlainTextEdit>
#include <QTest>

#include "app/qt_services.h"
#include "app/view.h"
#include "platform/std_file_system.h"
#include "tests/support/fake_services.h"
#include "tests/support/temp_dir.h"
#include "window/application.h"

namespace velmora::test {

#ifdef VELMORA_SHIPPED_DATA_DIR
// A file of the shipped data folder, whole (empty when it cannot be read).
inline std::string ShippedFile(const char* name) {
    std::ifstream in(std::string(VELMORA_SHIPPED_DATA_DIR) + "/" + name, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}
#endif

class AppFixture {
public:
    // With shipped_units the program reads the shipped units.txt instead of the small one.
    explicit AppFixture(bool shipped_units = false);
    ~AppFixture();

    window::Application& app() { return *app_; }
    window::Form2& form() { return app_->main(); }
    app::View& view() { return *view_; }
    QMainWindow* main() { return view_->main_window(); }

    // A widget of the main window by its design name.
    template <class T>
    T* find(const char* name) const {
        return view_->main_window()->findChild<T*>(QString::fromUtf8(name));
    }

    TempDir dir;
    RecordingDialogs dialogs;
    FakeLauncher launcher;
    platform::StdFileSystem files;
    app::QtScreen screen;
    FakeProcessControl process;

private:
    std::unique_ptr<window::Application> app_;
    std::unique_ptr<app::View> view_;
};

// A desktop's dark scheme, as dark Fusion schemes set it.
QPalette DarkPalette();

// The search window over the side list, as a user reaches it: the Find label, then the Find
// dialog's "Search the side list" button. nullptr when it did not open.
QWidget* OpenSearchWindow(AppFixture& fx);

// A click on the row showing text; false when no row does.
bool ClickRow(QListWidget* list, const QString& text);
bool DoubleClickRow(QListWidget* list, const QString& text);
// Opens the combo box's list and clicks the item showing text.
bool PickItem(QComboBox* combo, const QString& text);
// Replaces the text of a line edit by typing, as a user would (select all, then type).
void TypeInto(QLineEdit* edit, const QString& text);
// The widget's text without the leading blank results carry.
QString Trimmed(const QString& text);
// What a result box shows: its text, or the stand-in written in its place ("no result").
QString OnShow(const QPlainTextEdit* box);

}  // namespace velmora::test
