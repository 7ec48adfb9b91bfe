// The main window made larger by the user, its size and place kept between runs, and the
// texts of its lists whole at the designed size. Each run of this program has a settings
// folder of its own (ctest sets XDG_CONFIG_HOME).
#include <QApplication>
#include <QHelpEvent>
#include <QScreen>
#include <QSettings>
#include <QToolTip>

#include "tests/app/app_fixture.h"

namespace velmora::test {
namespace {

QSize size_of(AppFixture& fx, const char* name) { return fx.find<QWidget>(name)->size(); }

// Resizes the main window and waits until it has the size (the platform may answer later).
void resize_main(AppFixture& fx, QSize size) {
    fx.main()->resize(size);
    QTRY_COMPARE(fx.main()->size(), size.expandedTo(fx.main()->minimumSize()).boundedTo(fx.main()->maximumSize()));
}

}  // namespace

class WindowSizeTest : public QObject {
    Q_OBJECT

private slots:
    void init() { QSettings(QStringLiteral("Velmora"), QStringLiteral("velmora")).clear(); }
    void the_normal_layout_grows_its_lists_and_keeps_its_proportions();
    void the_window_never_shrinks_below_its_design_and_compact_only_widens();
    void size_and_place_are_restored_and_kept_on_the_screen();
    void a_cut_side_list_row_shows_its_text_in_a_tool_tip();
};

void WindowSizeTest::the_normal_layout_grows_its_lists_and_keeps_its_proportions() {
    AppFixture fx;
    QVERIFY(QTest::qWaitForWindowActive(fx.main()));
    QTest::keyClick(fx.main(), Qt::Key_F2);
    const QSize designed = fx.main()->size();
    QCOMPARE(fx.main()->minimumSize(), designed);
    const QSize side = size_of(fx, "List1"), from = size_of(fx, "List2"), to = size_of(fx, "List4");
    const QSize value = size_of(fx, "Text1"), from_box = size_of(fx, "Text2");

    resize_main(fx, designed + QSize(269, 150));  // half as wide again
    for (const char* list : {"List1", "List2", "List4"})
        QCOMPARE(size_of(fx, list).height(), fx.main()->size().height() - designed.height() +
                                                 (list == QByteArray("List1")   ? side
                                                  : list == QByteArray("List2") ? from
                                                                                : to)
                                                     .height());
    // Every width grows by the same factor, within a pixel of rounding.
    const double factor = static_cast<double>(designed.width() + 269) / designed.width();
    for (const auto& [name, before] : {std::pair{"List1", side}, std::pair{"List2", from}, std::pair{"List4", to},
                                       std::pair{"Text1", value}, std::pair{"Text2", from_box}})
        QVERIFY2(qAbs(size_of(fx, name).width() - before.width() * factor) <= 1.5, name);
    // The boxes keep their height; the Find label stays at the right edge.
    QCOMPARE(size_of(fx, "Text2").height(), from_box.height());
    auto* find = fx.find<QWidget>("Label4");
    QVERIFY(find->geometry().right() > fx.main()->width() - 40);

    // Back to the designed size: the designed geometry again.
    resize_main(fx, designed);
    QCOMPARE(size_of(fx, "List1"), side);
    QCOMPARE(size_of(fx, "List4"), to);
}

void WindowSizeTest::the_window_never_shrinks_below_its_design_and_compact_only_widens() {
    AppFixture fx;
    QVERIFY(QTest::qWaitForWindowActive(fx.main()));
    const QSize compact = fx.main()->size();
    QCOMPARE(fx.main()->maximumHeight(), compact.height());
    const int result_width = size_of(fx, "Text6").width();
    resize_main(fx, compact + QSize(100, 100));
    QCOMPARE(fx.main()->size(), compact + QSize(100, 0));
    QVERIFY(size_of(fx, "Text6").width() > result_width);

    QTest::keyClick(fx.main(), Qt::Key_F2);
    const QSize normal = fx.main()->minimumSize();
    QCOMPARE(fx.main()->size(), normal);
    resize_main(fx, QSize(200, 100));
    QCOMPARE(fx.main()->size(), normal);
    // Each layout comes back at the size it was given.
    resize_main(fx, normal + QSize(60, 40));
    QTest::keyClick(fx.main(), Qt::Key_F2);
    QTRY_COMPARE(fx.main()->size(), compact + QSize(100, 0));
    QTest::keyClick(fx.main(), Qt::Key_F2);
    QTRY_COMPARE(fx.main()->size(), normal + QSize(60, 40));
}

void WindowSizeTest::size_and_place_are_restored_and_kept_on_the_screen() {
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QSize normal;
    {
        AppFixture fx;
        QVERIFY(QTest::qWaitForWindowActive(fx.main()));
        QTest::keyClick(fx.main(), Qt::Key_F2);
        normal = fx.main()->size() + QSize(80, 50);
        resize_main(fx, normal);
        fx.main()->move(screen.topLeft() + QPoint(30, 40));
        QTRY_COMPARE(fx.main()->pos(), screen.topLeft() + QPoint(30, 40));
    }
    {
        AppFixture fx;
        QVERIFY(QTest::qWaitForWindowActive(fx.main()));
        QCOMPARE(fx.main()->pos(), screen.topLeft() + QPoint(30, 40));
        QCOMPARE(fx.form().form.left(), (screen.left() + 30) * 15);  // the model knows where it is
        QTest::keyClick(fx.main(), Qt::Key_F2);
        QTRY_COMPARE(fx.main()->size(), normal);
    }
    // A place on a screen that is gone: the window comes back onto this one.
    QSettings(QStringLiteral("Velmora"), QStringLiteral("velmora"))
        .setValue(QStringLiteral("window/place"), QPoint(9000, 7000));
    AppFixture fx;
    QVERIFY(QTest::qWaitForWindowActive(fx.main()));
    QVERIFY2(screen.contains(fx.main()->frameGeometry()), qPrintable(QStringLiteral("%1,%2 %3x%4 in %5x%6 at %7,%8")
                                                                         .arg(fx.main()->frameGeometry().x())
                                                                         .arg(fx.main()->frameGeometry().y())
                                                                         .arg(fx.main()->frameGeometry().width())
                                                                         .arg(fx.main()->frameGeometry().height())
                                                                         .arg(screen.width())
                                                                         .arg(screen.height())
                                                                         .arg(screen.x())
                                                                         .arg(screen.y())));
}

void WindowSizeTest::a_cut_side_list_row_shows_its_text_in_a_tool_tip() {
    AppFixture fx(true);
    QVERIFY(QTest::qWaitForWindowActive(fx.main()));
    QTest::keyClick(fx.main(), Qt::Key_F2);
    auto* side = fx.find<QListWidget>("List1");
    const auto* item = side->findItems(QStringLiteral("Flowrate (Mass or Volume)"), Qt::MatchExactly).value(0);
    QVERIFY(item != nullptr);
    side->scrollToItem(item);
    const QRect row = side->visualItemRect(item);
    QVERIFY2(side->fontMetrics().horizontalAdvance(item->text()) > row.width() - 8,
             "the row is not cut: nothing to show");
    QHelpEvent tip(QEvent::ToolTip, row.center(), side->viewport()->mapToGlobal(row.center()));
    QApplication::sendEvent(side->viewport(), &tip);
    QTRY_COMPARE(QToolTip::text(), item->text());
    QToolTip::hideText();
    // At a larger size the row fits and the list keeps its own tip.
    resize_main(fx, fx.main()->size() + QSize(300, 0));
    const QRect wide = side->visualItemRect(item);
    QVERIFY(side->fontMetrics().horizontalAdvance(item->text()) < wide.width() - 8);
}

}  // namespace velmora::test

QTEST_MAIN(velmora::test::WindowSizeTest)
#include "window_size_test.moc"
