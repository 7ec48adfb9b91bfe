/*
 * Builds the whole desktop program over a temporary data folder for widget tests, and offers
 * helpers that act on widgets through mouse and key events as a user would. The fixture copies
 * units.txt and vmbg.jpg into its folder, then builds the Application with the recording and fake
 * services, builds the View over it, and starts and shows both. Row, combo and typing helpers
 * return false rather than failing when the text is not found, so the test itself decides what a
 * miss means.
 */
#include "tests/app/app_fixture.h"

#include <QLabel>
#include <QPushButton>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace velmora::test {
namespace {

// Throws naming the path when the file cannot be opened, so a missing data file stops the fixture
// at construction instead of leaving an empty copy in place.
std::string read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("missing " + path);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

}  // namespace

// The data files are written before the Application is built because it is given the folder's
// path; start() runs before the view is shown.
AppFixture::AppFixture(bool shipped_units) {
    dir.write("units.txt", read_file(shipped_units ? std::string(VELMORA_SHIPPED_DATA_DIR) + "/units.txt"
                                                   : std::string(VELMORA_TEST_DATA_DIR) + "/app/units.txt"));
    dir.write("vmbg.jpg", read_file(std::string(VELMORA_SHIPPED_DATA_DIR) + "/vmbg.jpg"));
    app_ = std::make_unique<window::Application>(window::ApplicationServices{dialogs, launcher, files, screen, process},
                                                 dir.path().string());
    view_ = std::make_unique<app::View>(*app_);
    app_->start();
    view_->show();
}

// The view was built over *app_, so it is released first.
AppFixture::~AppFixture() {
    view_.reset();
    app_.reset();
}

QPalette DarkPalette() {
    QPalette p;
    const QColor window(0x35, 0x35, 0x35), base(0x2a, 0x2a, 0x2a), text(0xf0, 0xf0, 0xf0);
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::AlternateBase, window);
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Button, window);
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::Link, QColor(0x2a, 0x82, 0xda));
    p.setColor(QPalette::Highlight, QColor(0x2a, 0x82, 0xda));
    p.setColor(QPalette::HighlightedText, Qt::black);
    // Only the three text roles get a gray for the disabled state; the others keep one colour for
    // every state.
    for (const auto role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, QColor(0x80, 0x80, 0x80));
    return p;
}

QWidget* OpenSearchWindow(AppFixture& fx) {
    // Each step returns nullptr when its widget is missing, so a test sees where the path broke.
    QTest::mouseClick(fx.find<QLabel>("Label4"), Qt::LeftButton);
    app::FindDialog* find = fx.view().find_dialog();
    if (find == nullptr) return nullptr;
    auto* side = find->findChild<QPushButton*>(QStringLiteral("findSideList"));
    if (side == nullptr) return nullptr;
    QTest::mouseClick(side, Qt::LeftButton);
    return fx.view().search_window();
}

bool ClickRow(QListWidget* list, const QString& text) {
    const auto found = list->findItems(text, Qt::MatchExactly);
    if (found.isEmpty()) return false;
    list->scrollToItem(found.first());
    // Scrolling first puts the row inside the viewport, so its rectangle's centre is a point that
    // can be clicked.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(found.first()).center());
    return true;
}

bool DoubleClickRow(QListWidget* list, const QString& text) {
    const auto found = list->findItems(text, Qt::MatchExactly);
    if (found.isEmpty()) return false;
    list->scrollToItem(found.first());
    const QPoint at = list->visualItemRect(found.first()).center();
    // The row is clicked and then double-clicked at the same point.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    return true;
}

bool PickItem(QComboBox* combo, const QString& text) {
    const int index = combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index < 0) return false;
    combo->showPopup();
    QAbstractItemView* view = combo->view();
    // The click is sent only once the popup is exposed; true is returned only if the popup has
    // closed after the click.
    if (!QTest::qWaitForWindowExposed(view->window())) return false;
    const QModelIndex item = view->model()->index(index, combo->modelColumn());
    view->scrollTo(item);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(item).center());
    return !view->window()->isVisible();
}

void TypeInto(QLineEdit* edit, const QString& text) {
    edit->setFocus(Qt::MouseFocusReason);
    // Ctrl+A selects the whole text, so the typed characters replace it.
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(edit, text);
}

QString Trimmed(const QString& text) { return text.trimmed(); }

QString OnShow(const QPlainTextEdit* box) {
    // An empty box reports its placeholder text instead.
    return box->toPlainText().isEmpty() ? box->placeholderText() : box->toPlainText();
}

}  // namespace velmora::test
