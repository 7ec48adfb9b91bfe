// Where the program puts its windows: whole on the screen, and the models know where they are;
// where the user moves a window, it stays.
#include <QScreen>

#include "app/twips.h"
#include "tests/app/app_fixture.h"

namespace velmora::test {

class WindowPlacementTest : public QObject {
    Q_OBJECT

private slots:
    void a_small_window_opened_over_a_main_window_at_the_screen_edge_stays_on_the_screen();
};

void WindowPlacementTest::a_small_window_opened_over_a_main_window_at_the_screen_edge_stays_on_the_screen() {
    // edge names the case in messages. where computes the main window's top-left from the screen's
    // available area and the main window's frame size.
    struct Case {
        const char* edge;
        QPoint (*where)(const QRect& area, const QSize& main);
    };
    // bottom puts the window 30 px above the area's bottom edge. right puts two thirds of its
    // width past the right edge. bottom right does both.
    const Case cases[] = {
        {"bottom", [](const QRect& a, const QSize&) { return QPoint(a.left() + 20, a.bottom() - 30); }},
        {"right", [](const QRect& a, const QSize& m) { return QPoint(a.right() - m.width() / 3, a.top() + 40); }},
        {"bottom right", [](const QRect& a, const QSize&) { return QPoint(a.right() - 40, a.bottom() - 30); }},
    };
    for (const Case& c : cases) {
        // A new fixture for each case, so every case starts from a fresh main window.
        AppFixture fx;
        QVERIFY(QTest::qWaitForWindowActive(fx.main()));
        QTest::keyClick(fx.main(), Qt::Key_F2);
        const QRect area = fx.main()->screen()->availableGeometry();
        // The user drags the main window until little more than its title bar shows.
        const QPoint dragged_to = c.where(area, fx.main()->frameGeometry().size());
        fx.main()->move(dragged_to);
        QCOMPARE(fx.main()->pos(), dragged_to);
        // The main form model follows the move: its left equals the new x converted with
        // app::to_twips.
        QCOMPARE(fx.form().form.left(), app::to_twips(dragged_to.x()));

        // The search window opens first through OpenSearchWindow, then the density prompt. The
        // prompt first needs a flow without a density.
        for (const char* opener : {"Label4", "Label1"}) {
            // The comparisons go through std::string_view, so they compare text rather than
            // pointers.
            if (opener == std::string_view("Label1")) {
                // A flow without a density: the status label offers the prompt.
                ClickRow(fx.find<QListWidget>("List1"), "Flowrate (Mass or Volume)");
                ClickRow(fx.find<QListWidget>("List4"), "Lit/s");
            }
            if (opener == std::string_view("Label4"))
                OpenSearchWindow(fx);
            else
                QTest::mouseClick(fx.find<QLabel>(opener), Qt::LeftButton);
            QWidget* small =
                opener == std::string_view("Label4") ? fx.view().search_window() : fx.view().density_window();
            QVERIFY2(small != nullptr && small->isVisible(), opener);
            const QString where =
                QStringLiteral("%1 edge, %2").arg(QString::fromUtf8(c.edge), QString::fromUtf8(opener));
            // The whole frame must lie within the available area. The message gives the frame's
            // position, its size and the area's size.
            QVERIFY2(area.contains(small->frameGeometry()), qPrintable(where + QStringLiteral(" %1,%2 %3x%4 in %5x%6")
                                                                                   .arg(small->frameGeometry().x())
                                                                                   .arg(small->frameGeometry().y())
                                                                                   .arg(small->frameGeometry().width())
                                                                                   .arg(small->frameGeometry().height())
                                                                                   .arg(area.width())
                                                                                   .arg(area.height())));
            // Each small window's model must hold the position the widget shows, after conversion
            // with app::to_pixels.
            const platform::Form& model =
                opener == std::string_view("Label4") ? fx.app().search()->form : fx.app().prompt().form;
            QCOMPARE(QPoint(app::to_pixels(model.left()), app::to_pixels(model.top())), small->pos());
            // Escape closes the small window before the next opener is tried.
            QTest::keyClick(small, Qt::Key_Escape);
        }
        // The main window stays where the user left it.
        QCOMPARE(fx.main()->pos(), dragged_to);
    }
}

}  // namespace velmora::test

QTEST_MAIN(velmora::test::WindowPlacementTest)
#include "window_placement_test.moc"
