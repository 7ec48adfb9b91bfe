// Every window on a small screen: run by ctest on a 1280 x 800 screen at 200 % (640 x 400
// logical), at the default font and at 16 pt. Each window stands whole on the screen, and
// each of its buttons can be brought into view.
#include <fstream>
#include <memory>
#include <sstream>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextLayout>

#include "app/find_dialog.h"
#include "app/help_window.h"
#include "app/remember.h"
#include "tests/app/app_fixture.h"

namespace velmora::test {
namespace {

QString where(const QWidget* w) { return w->window()->objectName() + QLatin1Char('/') + w->objectName(); }

// The window lies within the screen's free area, and each shown button, scrolled to where a
// scroll area holds it, lies within the window. Controls the design keeps outside their
// panel (the layout switch, the hidden category box) are no buttons of the screen.
void check_window(QWidget* window, bool has_buttons = true) {
    QVERIFY(window != nullptr);
    QTRY_VERIFY(window->isVisible());
    const QRect room = window->screen()->availableGeometry();
    QVERIFY2(room.contains(window->frameGeometry()), qPrintable(QStringLiteral("%1: %2,%3 %4x%5")
                                                                    .arg(window->objectName())
                                                                    .arg(window->frameGeometry().x())
                                                                    .arg(window->frameGeometry().y())
                                                                    .arg(window->frameGeometry().width())
                                                                    .arg(window->frameGeometry().height())));
    int buttons = 0;
    for (QAbstractButton* b : window->findChildren<QAbstractButton*>()) {
        if (!b->isVisibleTo(window) || b->window() != window) continue;
        if (!b->parentWidget()->rect().intersects(b->geometry())) continue;
        ++buttons;
        QWidget* clip = window;
        for (QWidget* up = b->parentWidget(); up != window; up = up->parentWidget()) {
            if (auto* scroller = qobject_cast<QScrollArea*>(up)) {
                scroller->ensureWidgetVisible(b, 0, 0);
                clip = scroller->viewport();
                break;
            }
        }
        const QRect seen(clip->mapTo(window, QPoint()), clip->size());
        const QRect at(b->mapTo(window, QPoint()), b->size());
        QVERIFY2(window->rect().contains(seen) && seen.contains(at), qPrintable(where(b)));
    }
    QVERIFY2(buttons > 0 || !has_buttons, qPrintable(window->objectName()));
}

// Each column of the table is as wide as its contents and its heading; at the default font
// all of them are in view together.
void check_columns(const QWidget* window, const char* name, bool all_in_view) {
    auto* table = window->findChild<QTableWidget*>(QString::fromUtf8(name));
    QVERIFY(table != nullptr);
    const QHeaderView* header = table->horizontalHeader();
    int total = 0;
    for (int c = 0; c < header->count(); ++c) {
        const int wanted =
            std::max(static_cast<const QAbstractItemView*>(table)->sizeHintForColumn(c), header->sectionSizeHint(c));
        QVERIFY2(header->sectionSize(c) >= wanted, qPrintable(table->horizontalHeaderItem(c)->text()));
        total += wanted;
    }
    if (all_in_view) QVERIFY2(total <= table->viewport()->width(), name);
}

// A text of the window wraps to the window's width: no scroll area in it scrolls sideways, and
// every line of the text box name is within the box's visible width. wrapped counts the
// paragraphs that took more than one line.
void check_wrapped(QWidget* window, const char* name, int* wrapped) {
    *wrapped = 0;
    for (auto* area : window->findChildren<QAbstractScrollArea*>())
        if (area->isVisibleTo(window)) QVERIFY2(area->horizontalScrollBar()->maximum() == 0, qPrintable(where(area)));
    auto* text = window->findChild<QPlainTextEdit*>(QString::fromUtf8(name));
    QVERIFY2(text != nullptr && text->isVisible(), name);
    QVERIFY2(window->rect().contains(QRect(text->mapTo(window, QPoint()), text->size())), name);
    for (QTextBlock b = text->document()->begin(); b.isValid(); b = b.next()) {
        const QTextLayout* layout = b.layout();
        if (layout->lineCount() > 1) ++*wrapped;
        for (int i = 0; i < layout->lineCount(); ++i)
            QVERIFY2(layout->lineAt(i).naturalTextWidth() <= text->viewport()->width(), qPrintable(b.text()));
    }
}

}  // namespace

class ScreenFitTest : public QObject {
    Q_OBJECT

private slots:
    void every_window_fits_the_screen_data();
    void every_window_fits_the_screen();
    void help_opens_whole_over_the_main_window();
};

void ScreenFitTest::every_window_fits_the_screen_data() {
    QTest::addColumn<double>("points");
    QTest::newRow("default font") << 0.0;
    QTest::newRow("16 pt") << 16.0;
}

void ScreenFitTest::every_window_fits_the_screen() {
    QFETCH(double, points);
    const QFont usual = QApplication::font();
    struct Restore {
        QFont font;
        ~Restore() { QApplication::setFont(font); }
    } restore{usual};
    if (points > 0) {
        QFont large = usual;
        large.setPointSizeF(points);
        QApplication::setFont(large);
    }
    // The screen ctest gives: 1280 x 800 pixels at 200 %.
    QCOMPARE(QGuiApplication::primaryScreen()->geometry().size() * QGuiApplication::primaryScreen()->devicePixelRatio(),
             QSize(1280, 800));
    QTemporaryDir data;
    AppFixture fx(true);
    fx.dir.write("help.txt", ShippedFile("help.txt"));
    QVERIFY(QTest::qWaitForWindowActive(fx.main()));
    app::Remember remember(fx.app(), fx.view(), fx.files, fx.dialogs, std::filesystem::path(data.path().toStdString()));
    remember.load_lists();  // as the program does once it runs
    const auto trigger = [&fx](const char* action) {
        auto* a = fx.main()->findChild<QAction*>(QString::fromUtf8(action));
        QVERIFY2(a != nullptr, action);
        a->trigger();
    };

    check_window(fx.main());
    QTest::keyClick(fx.main(), Qt::Key_F2);
    QVERIFY(!fx.form().compact_layout());
    check_window(fx.main());
    QVERIFY(ClickRow(fx.find<QListWidget>("List1"), "Flowrate (Mass or Volume)"));
    QVERIFY(ClickRow(fx.find<QListWidget>("List4"), "m^3/s"));  // a mass flow to a volume one needs a density
    trigger("specifyParameter");
    check_window(fx.view().density_window());
    QTest::keyClick(fx.view().density_window(), Qt::Key_Escape);

    QVERIFY(ClickRow(fx.find<QListWidget>("List1"), "Length"));
    TypeInto(fx.find<QLineEdit>("Text1"), "6 ft 2 in");
    TypeInto(fx.find<QLineEdit>("Text2"), "m");
    TypeInto(fx.find<QLineEdit>("Text4"), "cm");
    QTest::keyClick(fx.find<QLineEdit>("Text4"), Qt::Key_Return);
    trigger("historyAction");
    check_window(remember.history_window());
    check_columns(remember.history_window(), "historyTable", points == 0);
    trigger("allUnitsAction");
    check_window(remember.all_units_window());
    check_columns(remember.all_units_window(), "allUnitsTable", true);
    trigger("helpContents");
    check_window(fx.view().help_window(), false);
    trigger("helpAbout");
    check_window(fx.view().about_window());
    // At 16 pt the licence's sentence alone is wider than the 640 logical pixels of the screen.
    int wrapped = 0;
    check_wrapped(fx.view().about_window(), "aboutText", &wrapped);
    if (QTest::currentTestFailed()) return;
    if (points > 0) QVERIFY(wrapped > 0);
    trigger("findAnything");
    check_window(fx.view().find_dialog());
}

// Help comes up whole on the screen, over the middle of the main window.
void ScreenFitTest::help_opens_whole_over_the_main_window() {
    AppFixture fx(true);
    fx.dir.write("help.txt", ShippedFile("help.txt"));
    QVERIFY(QTest::qWaitForWindowActive(fx.main()));
    QTest::keyClick(fx.main(), Qt::Key_F2);
    fx.main()->findChild<QAction*>("helpContents")->trigger();
    app::HelpWindow* help = fx.view().help_window();
    QVERIFY(help != nullptr && help->isVisible());
    const QRect room = help->screen()->availableGeometry();
    QVERIFY(room.contains(help->frameGeometry()));
    // Not shrunk to nothing: most of the screen where the usual size does not fit.
    QVERIFY(help->width() >= std::min(640, room.width() * 3 / 4));
    QVERIFY(help->height() >= std::min(560, room.height() * 3 / 4));
    const QPoint middle = fx.main()->frameGeometry().center();
    QVERIFY(help->frameGeometry().contains(middle));
    // Centred where the screen lets it be: no further from the main window's middle than the
    // screen's edges push it.
    const QPoint off = help->frameGeometry().center() - middle;
    const bool at_edge_x = help->frameGeometry().left() == room.left() || help->frameGeometry().right() == room.right();
    const bool at_edge_y = help->frameGeometry().top() == room.top() || help->frameGeometry().bottom() == room.bottom();
    QVERIFY2((qAbs(off.x()) <= 1 || at_edge_x) && (qAbs(off.y()) <= 1 || at_edge_y),
             qPrintable(QStringLiteral("%1,%2").arg(off.x()).arg(off.y())));
}

}  // namespace velmora::test

QTEST_MAIN(velmora::test::ScreenFitTest)
#include "screen_fit_test.moc"
