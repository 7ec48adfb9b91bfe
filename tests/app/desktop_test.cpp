// The program as part of the desktop: menus, the edit menu, accessibility, tab order, the
// real services and scaling.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDesktopServices>
#include <QEventLoop>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>
#include <QUrl>

#include "app/qt_services.h"
#include "app/twips.h"
#include "reference/text_files.h"
#include "tests/app/app_test.h"

namespace velmora::test {
namespace {

// Receives what the desktop's "open" action would get.
class OpenedUrls : public QObject {
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void open(const QUrl& url) { urls.push_back(url); }
};

// Runs answer on the first modal box once it is up (it runs inside the box's own loop).
void when_a_box_shows(std::function<void(QMessageBox*)> answer) {
    // A parentless timer polls every 5 ms; it must be armed before the blocking call, because the
    // box then runs its own event loop and only this timer gets to act inside it. The timer goes
    // on polling until some QMessageBox becomes the active modal widget.
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, timer, [timer, answer] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            // Stopped before answer runs, so a box is answered only once. deleteLater frees the
            // timer after this slot returns.
            timer->stop();
            timer->deleteLater();
            answer(box);
        }
    });
    timer->start(5);
}

// Skips unnamed widgets and those Qt names itself with "qt_", such as scroll area viewports, so
// the checks below cover only the program's own widgets.
bool is_ours(const QObject* o) {
    const QString name = o->objectName();
    return !name.isEmpty() && !name.startsWith(QLatin1String("qt_"));
}

}  // namespace

void AppTest::menu_items_without_a_window_are_hidden_and_f1_opens_help() {
    QMainWindow* main = fx_->main();
    QVERIFY(!main->findChild<QAction*>("mnuSettings")->isVisible());
    QVERIFY(!main->findChild<QAction*>("mnuAC")->isVisible());
    for (const char* name : {"mnuExit", "mnuUC", "mnuCompact", "mnuCurr", "mnuUnitsList", "mnuValidUnits"})
        QVERIFY2(main->findChild<QAction*>(name)->isVisible(), name);
    QCOMPARE(main->findChild<QAction*>("mnuUC")->shortcut(), QKeySequence(Qt::Key_F1));
    QCOMPARE(main->findChild<QAction*>("mnuExit")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));
    // File offers the help once: the item with F1.
    QVERIFY(!main->findChild<QAction*>("mnuHelp")->isVisible());

    // F3's window is absent here: no process end and no dialog is recorded.
    QTest::keyClick(main, Qt::Key_F3);  // its window does not exist: nothing happens
    QCOMPARE(fx_->process.end_count, 0);
    QVERIFY(fx_->dialogs.calls.empty());

    // Help is read inside the program: no question, no editor, nothing started.
    QVERIFY(fx_->view().help_window() == nullptr);  // made on first use
    // The first F1 makes the help window; later triggers of mnuUC and helpContents show that same
    // object again.
    QTest::keyClick(main, Qt::Key_F1);
    app::HelpWindow* help = fx_->view().help_window();
    QVERIFY(help != nullptr);
    QVERIFY(help->isVisible());
    QVERIFY(fx_->dialogs.calls.empty());
    QVERIFY(fx_->launcher.opened.empty() && fx_->launcher.starts.empty());
    help->close();
    main->findChild<QAction*>("mnuUC")->trigger();
    QVERIFY(help->isVisible());
    help->close();
    main->findChild<QAction*>("helpContents")->trigger();
    QVERIFY(help->isVisible());
    QVERIFY(fx_->dialogs.calls.empty());
    QVERIFY(fx_->launcher.opened.empty() && fx_->launcher.starts.empty());
}

void AppTest::the_value_box_offers_the_standard_edit_menu() {
    QTest::keyClick(fx_->main(), Qt::Key_F2);
    auto* value = fx_->find<QLineEdit>("Text1");
    // A mouse context-menu event at local (5, 5), with its global point, opens the line edit's
    // standard menu as the active popup.
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), value->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(value, &event);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu != nullptr);
    QStringList entries;
    for (QAction* a : menu->actions()) entries.push_back(a->text());
    // Closed before the checks, so a failing check does not leave the popup open for later tests.
    menu->close();
    QVERIFY2(entries.join(QLatin1Char('|')).contains(QLatin1String("Copy")), qPrintable(entries.join('|')));
    QVERIFY(entries.join(QLatin1Char('|')).contains(QLatin1String("Paste")));
}

void AppTest::every_widget_has_an_accessible_name() {
    QTest::keyClick(fx_->main(), Qt::Key_F2);
    // The search window is opened first so that its widgets are among those counted.
    QVERIFY(OpenSearchWindow(*fx_) != nullptr);
    int checked = 0;
    for (QWidget* window :
         {static_cast<QWidget*>(fx_->main()), fx_->view().density_window(), fx_->view().search_window()}) {
        for (QWidget* w : window->findChildren<QWidget*>()) {
            if (!is_ours(w)) continue;
            ++checked;
            QVERIFY2(!w->accessibleName().isEmpty(), qPrintable(w->objectName()));
        }
    }
    // Over 50 named widgets ensures the lookups found the real windows rather than passing on an
    // empty set.
    QVERIFY(checked > 50);
}

void AppTest::tab_order_follows_the_reading_order() {
    QTest::keyClick(fx_->main(), Qt::Key_F2);
    // The option pair is one stop (the checked button); the Find label is a stop of its own.
    const QStringList normal{"Text1", "Text2",      "Text4",  "Command1", "Command5", "List2",
                             "List4", "Option1(0)", "Label4", "List1",    "Check1",   "Text3"};
    QWidget* start = fx_->find<QWidget>("Text1");
    QStringList seen;
    // Follows the focus chain from Text1 until it comes back round, capped at 100 steps in case it
    // never returns. Only visible, enabled, tab-focusable widgets of ours count as stops.
    for (QWidget* w = start->nextInFocusChain(); w != start && seen.size() < 100; w = w->nextInFocusChain()) {
        if (is_ours(w) && w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus))
            seen.push_back(w->objectName());
    }
    // The walk starts after Text1, so Text1 is put in front by hand.
    seen.prepend(start->objectName());
    QCOMPARE(seen, normal);
}

void AppTest::qt_services_reach_the_desktop() {
    app::QtLauncher launcher;
    // An existing program starts and one that is not found reports false.
    QVERIFY(launcher.start("true", {"an argument"}, platform::WindowStyle::Normal));
    QVERIFY(!launcher.start("velmora-no-such-program", {}, platform::WindowStyle::Maximized));

    OpenedUrls opened;
    // File URLs go to opened's "open" slot instead of a desktop application, and the handler is
    // removed at once so later code gets the normal handler.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &opened, "open");
    const bool handed_on = launcher.open("/data folder/units.txt");
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    QVERIFY(handed_on);
    // The path with a blank comes through as one local-file URL.
    QCOMPARE(opened.urls, QList<QUrl>{QUrl::fromLocalFile(QStringLiteral("/data folder/units.txt"))});

    const app::QtScreen screen;
    // Fifteen twips per pixel: a screen 1920 pixels wide gives 28800 twips.
    QCOMPARE(screen.width_twips(), QGuiApplication::primaryScreen()->geometry().width() * 15);
    QCOMPARE(screen.height_twips(), QGuiApplication::primaryScreen()->geometry().height() * 15);

    app::QtDialogs dialogs;
    dialogs.set_parent(fx_->main());
    QString asked;
    when_a_box_shows([&asked](QMessageBox* box) {
        asked = box->text();
        box->button(QMessageBox::Ok)->click();
    });
    // ask_ok_cancel gives true only for Ok; Cancel and No below give false.
    QVERIFY(dialogs.ask_ok_cancel("Open it?", "Velmora", platform::MessageIcon::Information));
    QCOMPARE(asked, QStringLiteral("Open it?"));
    when_a_box_shows([](QMessageBox* box) { box->button(QMessageBox::Cancel)->click(); });
    QVERIFY(!dialogs.ask_ok_cancel("Open it?", "Velmora", platform::MessageIcon::None));
    when_a_box_shows([](QMessageBox* box) { box->button(QMessageBox::No)->click(); });
    QVERIFY(!dialogs.ask_yes_no("Update?", "Velmora"));

    // Ending the process ends the event loop that runs.
    app::QtProcessControl process;
    QEventLoop loop;
    // The zero timer fires once exec is running; end_process has to stop that loop with code 0, or
    // exec would never return.
    QTimer::singleShot(0, [&process] { process.end_process(); });
    QCOMPARE(loop.exec(), 0);
    QCOMPARE(process.end_count(), 1);
}

// Run with QT_SCALE_FACTOR=2 (ctest's app_test_scaled): the same logical geometry, twice the pixels.
void AppTest::scaled_window_keeps_its_logical_geometry() {
    // Unset, the factor reads as 1 and the case is skipped.
    const double scale = qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1")).toDouble();
    if (scale == 1) QSKIP("runs with QT_SCALE_FACTOR set");
    QMainWindow* main = fx_->main();
    QCOMPARE(main->devicePixelRatioF(), scale);
    // Client sizes are logical pixels: 365 by 153 compact, 537 by 305 after F2, whatever the
    // scale.
    QCOMPARE(fx_->find<QWidget>("client")->size(), QSize(365, 153));
    const platform::Rect result = fx_->form().Text6.geometry();
    // The widget's geometry must equal the form's platform rectangle converted by to_pixels.
    QCOMPARE(fx_->find<QWidget>("Text6")->geometry(), app::to_pixels(result));
    const QImage shot = main->grab().toImage();
    // The grab is in device pixels: at scale 2, a window of 365 by 153 logical pixels gives a 730
    // by 306 image.
    QCOMPARE(shot.size(), main->size() * scale);
    QTest::keyClick(main, Qt::Key_F2);
    QCOMPARE(fx_->find<QWidget>("client")->size(), QSize(537, 305));
}

}  // namespace velmora::test

#include "desktop_test.moc"
