// The main window in a dark and a light palette, contrast read from the rendered pixels; and
// at a 16 pt font (run also at 200 %), every label's text whole.
#include <algorithm>
#include <map>

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionButton>

#include "app/binder.h"
#include "app/theme.h"
#include "app/widgets.h"
#include "tests/app/app_fixture.h"

namespace velmora::test {
namespace {

// The contrast of what is drawn in area of w: the colour most of it shows against the pixel
// that stands out most from that.
double drawn_contrast(QWidget* w, const QRect& area) {
    // RGB32 stores every pixel as an opaque QRgb, so identical colours share one map key.
    const QImage image = w->grab(area).toImage().convertToFormat(QImage::Format_RGB32);
    std::map<QRgb, int> count;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) ++count[image.pixel(x, y)];
    // The most frequent colour is taken as the background. On a tie, max_element keeps the first,
    // which is the lowest QRgb in map order. For example, 900 white and 100 black pixels give
    // white behind and the black-on-white ratio as the result.
    const QColor behind(std::max_element(count.begin(), count.end(), [](const auto& a, const auto& b) {
                            return a.second < b.second;
                        })->first);
    // Starts at 1, so when no pixel stands out more, the result is 1.
    double most = 1;
    for (const auto& [pixel, n] : count) most = std::max(most, app::ContrastRatio(QColor(pixel), behind));
    return most;
}

// Where the text (or picture) of a widget is drawn.
QRect text_area(QWidget* w) {
    // For check boxes and radio buttons, the style's contents rectangle is used: the label area
    // beside the indicator. Push buttons are kept out of this branch.
    if (auto* button = qobject_cast<QAbstractButton*>(w); button != nullptr && !qobject_cast<QPushButton*>(w)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const bool radio = qobject_cast<QRadioButton*>(w) != nullptr;
        return w->style()->subElementRect(radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &option,
                                          w);
    }
    // A push button is measured on an 18 × 18 square around its centre, where its picture sits.
    if (qobject_cast<QPushButton*>(w)) return QRect(w->rect().center() - QPoint(9, 9), QSize(18, 18));
    // A scroll area such as QPlainTextEdit draws its text in the viewport, so its frame is left
    // out.
    if (auto* box = qobject_cast<QAbstractScrollArea*>(w)) return box->viewport()->geometry();
    return w->contentsRect();
}

}  // namespace

class ThemeLayoutTest : public QObject {
    Q_OBJECT

private slots:
    // Each test starts on Fusion with its standard palette. The pixels then do not depend on the
    // platform style, and the dark palette of one data row does not carry into the next.
    void init() {
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        QApplication::setPalette(QApplication::style()->standardPalette());
    }
    void each_palette_keeps_the_contrast_of_what_is_drawn_data();
    void each_palette_keeps_the_contrast_of_what_is_drawn();
    void at_a_large_font_every_text_is_whole();
};

// Two rows, so every check below runs once under each palette.
void ThemeLayoutTest::each_palette_keeps_the_contrast_of_what_is_drawn_data() {
    QTest::addColumn<bool>("dark");
    QTest::newRow("light") << false;
    QTest::newRow("dark") << true;
}

void ThemeLayoutTest::each_palette_keeps_the_contrast_of_what_is_drawn() {
    QFETCH(bool, dark);
    AppFixture fx(true);
    QVERIFY(QTest::qWaitForWindowExposed(fx.main()));
    // The palette changes while the program runs, as a desktop's theme does.
    if (dark) QApplication::setPalette(DarkPalette());
    // Lets the palette-change events be handled before anything is grabbed.
    QTest::qWait(0);

    // Compact layout first: its picture buttons.
    QVERIFY(fx.form().compact_layout());
    for (const char* icon : {"Command3", "Command4"}) {
        auto* button = fx.find<QPushButton>(icon);
        const double seen = drawn_contrast(button, text_area(button));
        // The picture buttons are held to 3:1, lower than the 4.5:1 asked of text below.
        QVERIFY2(seen >= 3.0, qPrintable(QStringLiteral("%1: %2:1").arg(QLatin1String(icon)).arg(seen)));
    }

    QTest::keyClick(fx.main(), Qt::Key_F2);
    QVERIFY(ClickRow(fx.find<QListWidget>("List1"), "Length"));
    TypeInto(fx.find<QLineEdit>("Text1"), "25");
    TypeInto(fx.find<QLineEdit>("Text2"), "m");
    TypeInto(fx.find<QLineEdit>("Text4"), "ft");
    QTest::keyClick(fx.find<QLineEdit>("Text4"), Qt::Key_Return);
    auto* result = fx.find<QPlainTextEdit>("Text3");
    // 25 m / 0.3048 m/ft = 82.0209..., shown to three decimals cut.
    QCOMPARE(Trimmed(result->toPlainText()), QStringLiteral("82.020"));
    // The exact dark red is checked only in the light palette.
    if (!dark) QCOMPARE(result->palette().color(QPalette::Text), QColor(0x80, 0, 0));  // as designed

    // Text on the picture and in the boxes: 4.5:1.
    struct Drawn {
        const char* name;
        double least;
    };
    // Each named widget is grabbed on its text area and must reach its own least ratio. A missing
    // or hidden widget fails before any grab.
    const Drawn texts[] = {{"Text3", 4.5},      {"Label6", 4.5}, {"Option1(0)", 4.5},
                           {"Option1(1)", 4.5}, {"Label3", 4.5}, {"Label4", 4.5}};
    for (const Drawn& d : texts) {
        auto* w = fx.find<QWidget>(d.name);
        QVERIFY2(w != nullptr && w->isVisible(), d.name);
        const double seen = drawn_contrast(w, text_area(w));
        QVERIFY2(seen >= d.least, qPrintable(QStringLiteral("%1: %2:1").arg(QLatin1String(d.name)).arg(seen)));
    }
    // Kept as the reference for the stale result below.
    const double current = drawn_contrast(result, text_area(result));

    // A stale result: fainter, still 3:1.
    TypeInto(fx.find<QLineEdit>("Text1"), "7");
    QVERIFY(result->property("stale").toBool());
    const double stale = drawn_contrast(result, text_area(result));
    // The stale text must lose more than one unit of ratio yet keep 3:1. For example, current 7.0
    // allows stale from 3.0 up to just below 6.0.
    QVERIFY2(stale >= 3.0 && stale < current - 1, qPrintable(QStringLiteral("%1 against %2").arg(stale).arg(current)));

    // A failure: the red status label.
    TypeInto(fx.find<QLineEdit>("Text4"), "kg");
    QTest::keyClick(fx.find<QLineEdit>("Text4"), Qt::Key_Return);
    auto* status = fx.find<QLabel>("Label1");
    QVERIFY(status->isVisible());
    QVERIFY(drawn_contrast(status, text_area(status)) >= 4.5);
    QCOMPARE(OnShow(result), QStringLiteral("no result"));
    QVERIFY(drawn_contrast(result, text_area(result)) >= 4.5);

    // A definition in Dictionary mode.
    QTest::mouseClick(fx.find<QRadioButton>("Option1(1)"), Qt::LeftButton);
    QVERIFY(ClickRow(fx.find<QListWidget>("List1"), "Cup"));
    QVERIFY(!result->toPlainText().isEmpty());
    QVERIFY(drawn_contrast(result, text_area(result)) >= 4.5);
}

// Each label, button and box of the shown windows has room for its whole text.
void ThemeLayoutTest::at_a_large_font_every_text_is_whole() {
    // The font is set before the fixture is built, so every window is laid out with 16 pt text.
    QFont large = QApplication::font();
    large.setPointSizeF(16);
    QApplication::setFont(large);
    AppFixture fx(true);
    QVERIFY(QTest::qWaitForWindowExposed(fx.main()));
    const auto check = [](QWidget* window, const char* state) {
        for (QWidget* w : window->findChildren<QWidget*>()) {
            // Only widgets shown within the window and carrying an object name are measured.
            if (!w->isVisibleTo(window) || w->objectName().isEmpty()) continue;
            const QFontMetrics fm(w->font());
            const QString where = QStringLiteral("%1 in %2").arg(w->objectName(), QLatin1String(state));
            // FittedLabel is tested first, so its own text_fits decides rather than the QLabel
            // measurement.
            if (auto* fitted = qobject_cast<app::FittedLabel*>(w)) {
                QVERIFY2(fitted->text_fits(), qPrintable(where + ": " + fitted->text()));
            } else if (auto* label = qobject_cast<QLabel*>(w); label != nullptr && !label->text().isEmpty()) {
                const QRect r = label->contentsRect();
                const int flags = label->wordWrap() ? Qt::TextWordWrap : 0;
                // The width is fixed to the label's and the height to 10000, so wrapped text can
                // take all the lines it needs. The result must then fit within contentsRect both
                // ways.
                const QRect needed = fm.boundingRect(QRect(0, 0, r.width(), 10000), flags, label->text());
                QVERIFY2(needed.width() <= r.width() && needed.height() <= r.height(),
                         qPrintable(where + ": " + label->text()));
            } else if (auto* button = qobject_cast<QAbstractButton*>(w);
                       button != nullptr && !button->text().isEmpty()) {
                const QString text = app::without_mnemonic(button->text().toStdString());
                // Push buttons get their width less 4 px. Check and radio buttons get the width of
                // the style's contents rectangle from text_area.
                const int room = qobject_cast<QPushButton*>(button) ? button->width() - 4 : text_area(button).width();
                QVERIFY2(fm.horizontalAdvance(text) <= room && fm.height() <= button->height(),
                         qPrintable(where + ": " + text));
            } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
                QVERIFY2(fm.height() <= edit->contentsRect().height(), qPrintable(where));
            } else if (auto* box = qobject_cast<QPlainTextEdit*>(w)) {
                QVERIFY2(fm.height() <= box->viewport()->height(), qPrintable(where));
            } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
                // A combo box must leave 2 px beyond one line of text.
                QVERIFY2(fm.height() <= combo->contentsRect().height() - 2, qPrintable(where));
            }
        }
    };
    check(fx.main(), "the compact layout");
    QTest::keyClick(fx.main(), Qt::Key_F2);
    QVERIFY(ClickRow(fx.find<QListWidget>("List1"), "Flowrate (Mass or Volume)"));
    QVERIFY(ClickRow(fx.find<QListWidget>("List4"), "m^3/s"));  // a mass flow to a volume one needs a density
    check(fx.main(), "the normal layout");
    // Clicks the status label through the model, which opens the density prompt.
    fx.app().main().Label1.click();
    QWidget* prompt = fx.view().density_window();
    QVERIFY(prompt->isVisible());
    check(prompt, "the density prompt");
}

}  // namespace velmora::test

QTEST_MAIN(velmora::test::ThemeLayoutTest)
#include "theme_layout_test.moc"
