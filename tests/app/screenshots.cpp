// Pictures of the windows for people to look at, written into the folder given as the first
// argument; "-200" is added to the names when the screen scale is 2. Not a test: nothing is
// compared. Built and run by the "screenshots" target at both scales.
#include <cstdio>
#include <fstream>
#include <sstream>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "app/find_dialog.h"
#include "tests/app/app_fixture.h"

namespace velmora::test {
namespace {

// Set once by main before any slot runs; save joins each picture's name onto this folder.
QString g_out_dir;

// Grabs the widget as it is now and writes it as a PNG. The suffix depends on the widget's own
// device pixel ratio, so at scale 2 the name "density" becomes "density-200.png" and at scale 1
// stays "density.png". If the file cannot be written, QVERIFY2 marks the running slot failed with
// the path, but it returns only from save, so the slot goes on taking its other pictures.
void save(QWidget* w, const char* name) {
    const QString suffix = w->devicePixelRatioF() > 1 ? QStringLiteral("-200") : QString();
    const QString file = QDir(g_out_dir).filePath(QString::fromUtf8(name) + suffix + QStringLiteral(".png"));
    QVERIFY2(w->grab().save(file), qPrintable(file));
}

}  // namespace

// Qt Test runs each private slot in turn, and each slot builds its own AppFixture, so no window or
// input carries over from one slot to the next.
class Screenshots : public QObject {
    Q_OBJECT

private slots:
    // The three faces of the main window, the density prompt and the search window.
    void main_window() {
        AppFixture fx;
        QVERIFY(QTest::qWaitForWindowActive(fx.main()));
        // The window first comes up in the face saved as "compact"; F2 switches it to the face
        // saved as "normal".
        save(fx.main(), "compact");

        QTest::keyClick(fx.main(), Qt::Key_F2);
        QVERIFY(ClickRow(fx.find<QListWidget>("List1"), "Length"));
        QVERIFY(ClickRow(fx.find<QListWidget>("List4"), "ft"));
        TypeInto(fx.find<QLineEdit>("Text1"), "1,5");
        QTest::mouseClick(fx.find<QPushButton>("Command1"), Qt::LeftButton);
        save(fx.main(), "normal");

        // A mass-or-volume flow into litres per second needs a density, so after the click the
        // density window exists and is saved next to the main window that asked for it.
        QVERIFY(ClickRow(fx.find<QListWidget>("List1"), "Flowrate (Mass or Volume)"));
        QVERIFY(ClickRow(fx.find<QListWidget>("List4"), "Lit/s"));
        QTest::mouseClick(fx.find<QLabel>("Label1"), Qt::LeftButton);
        save(fx.main(), "normal-density-needed");
        save(fx.view().density_window(), "density");

        // The helper's result is checked before use because every later line here dereferences it.
        QWidget* search = OpenSearchWindow(fx);
        QVERIFY(search != nullptr);
        QTest::keyClicks(search->findChild<QLineEdit*>("Text1"), "vel");
        QTest::keyClick(search->findChild<QLineEdit*>("Text1"), Qt::Key_Return);
        save(search, "search");
        QTest::keyClick(search->findChild<QLineEdit*>("Text1"), Qt::Key_Escape);

        QTest::mouseClick(fx.find<QRadioButton>("Option1(1)"), Qt::LeftButton);
        QVERIFY(ClickRow(fx.find<QListWidget>("List1"), "SI Prefixes"));
        save(fx.main(), "dictionary");
    }

    // The compact layout reading a value written with its units, its Swap in Number formats,
    // a failure's reason, and a result from old rates.
    void compact_layout() {
        AppFixture fx(true);
        QVERIFY(QTest::qWaitForWindowActive(fx.main()));
        // Ctrl+A selects what the combo's line edit already holds, so the typed text replaces the
        // previous unit instead of being appended to it. The combos must be editable, since the
        // lambda uses lineEdit() directly.
        const auto type_into_combo = [](QComboBox* combo, const QString& text) {
            combo->setFocus(Qt::MouseFocusReason);
            QTest::keyClick(combo->lineEdit(), Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(combo->lineEdit(), text);
        };
        QVERIFY(PickItem(fx.find<QComboBox>("Combo2"), "Length"));
        type_into_combo(fx.find<QComboBox>("Combo7"), "m");
        type_into_combo(fx.find<QComboBox>("Combo8"), "cm");
        TypeInto(fx.find<QLineEdit>("Text5"), "6 ft 2 in");
        QTest::keyClick(fx.find<QLineEdit>("Text5"), Qt::Key_Return);
        save(fx.main(), "compact-value-with-units");

        QVERIFY(PickItem(fx.find<QComboBox>("Combo2"), "Number formats"));
        type_into_combo(fx.find<QComboBox>("Combo7"), "Decimal");
        type_into_combo(fx.find<QComboBox>("Combo8"), "Hexadecimal");
        TypeInto(fx.find<QLineEdit>("Text5"), "255");
        QTest::keyClick(fx.find<QLineEdit>("Text5"), Qt::Key_Return);
        QTest::mouseClick(fx.find<QPushButton>("Command3"), Qt::LeftButton);
        save(fx.main(), "compact-number-format-swapped");

        QVERIFY(PickItem(fx.find<QComboBox>("Combo2"), "Viscosity"));
        type_into_combo(fx.find<QComboBox>("Combo7"), "ft");
        // "furlongz" is a unit name the program is meant not to know, which gives the failure
        // picture "compact-unknown-name".
        type_into_combo(fx.find<QComboBox>("Combo8"), "furlongz");
        TypeInto(fx.find<QLineEdit>("Text5"), "10");
        QTest::keyClick(fx.find<QLineEdit>("Text5"), Qt::Key_Return);
        save(fx.main(), "compact-unknown-name");

        QVERIFY(PickItem(fx.find<QComboBox>("Combo2"), "Currencies"));
        type_into_combo(fx.find<QComboBox>("Combo7"), "USD");
        type_into_combo(fx.find<QComboBox>("Combo8"), "EUR");
        TypeInto(fx.find<QLineEdit>("Text5"), "100");
        QTest::keyClick(fx.find<QLineEdit>("Text5"), Qt::Key_Return);
        save(fx.main(), "compact-old-rates");
    }

    // The main window made larger, Find, the term box completing, Help and About.
    void new_windows() {
        AppFixture fx(true);
        fx.dir.write("help.txt", ShippedFile("help.txt"));
        QVERIFY(QTest::qWaitForWindowActive(fx.main()));
        QTest::keyClick(fx.main(), Qt::Key_F2);
        // The resize is waited on with QTRY_VERIFY because the window system may apply it later.
        // 260 pixels more must bring the width past 700 before the picture is taken.
        fx.main()->resize(fx.main()->size() + QSize(260, 160));
        QTRY_VERIFY(fx.main()->width() > 700);
        save(fx.main(), "normal-larger");

        QTest::keyClick(fx.main(), Qt::Key_F, Qt::ControlModifier);
        app::FindDialog* find = fx.view().find_dialog();
        QVERIFY(find != nullptr);
        QTest::keyClicks(find->query(), QStringLiteral("psi"));
        save(find, "find-psi");
        QTest::keyClick(find->query(), Qt::Key_Escape);

        QTest::mouseClick(fx.find<QRadioButton>("Option1(1)"), Qt::LeftButton);
        QTest::keyClicks(fx.find<QComboBox>("Combo1"), "reyn");
        save(fx.main(), "dictionary-completion");
        // The completion popup is saved only if one is open; when typing "reyn" shows no popup,
        // this picture is skipped rather than failing.
        if (QApplication::activePopupWidget() != nullptr)
            save(QApplication::activePopupWidget(), "dictionary-completion-popup");
        fx.main()->findChild<QAction*>("helpContents")->trigger();
        save(fx.view().help_window(), "help");
        fx.main()->findChild<QAction*>("helpAbout")->trigger();
        save(fx.view().about_window(), "about");
    }

    // A dark desktop theme, then a 16 pt desktop font.
    void dark_theme_and_large_font() {
        // The Fusion style is set so the dark palette is used for drawing. The light palette is
        // kept so it can be put back once the dark fixture has been destroyed.
        QApplication::setStyle(QStringLiteral("Fusion"));
        const QPalette light = QApplication::palette();
        QApplication::setPalette(DarkPalette());
        {
            AppFixture fx(true);
            QVERIFY(QTest::qWaitForWindowActive(fx.main()));
            save(fx.main(), "dark-compact");
            QTest::keyClick(fx.main(), Qt::Key_F2);
            QVERIFY(ClickRow(fx.find<QListWidget>("List1"), "Length"));
            TypeInto(fx.find<QLineEdit>("Text1"), "25");
            QVERIFY(ClickRow(fx.find<QListWidget>("List4"), "ft"));
            save(fx.main(), "dark-normal");
            // Only the value is changed and nothing is converted, so the picture shows the main
            // window after its input has changed without a new conversion.
            TypeInto(fx.find<QLineEdit>("Text1"), "7");
            save(fx.main(), "dark-stale");
            // Asking for kilograms from a length gives the failure picture.
            TypeInto(fx.find<QLineEdit>("Text4"), "kg");
            QTest::keyClick(fx.find<QLineEdit>("Text4"), Qt::Key_Return);
            save(fx.main(), "dark-failure");
            QTest::mouseClick(fx.find<QRadioButton>("Option1(1)"), Qt::LeftButton);
            QVERIFY(ClickRow(fx.find<QListWidget>("List1"), "Cup"));
            save(fx.main(), "dark-dictionary");
        }
        QApplication::setPalette(light);
        const QFont usual = QApplication::font();
        QFont large = usual;
        large.setPointSizeF(16);
        QApplication::setFont(large);
        {
            AppFixture fx(true);
            QVERIFY(QTest::qWaitForWindowActive(fx.main()));
            save(fx.main(), "large-compact");
            QTest::keyClick(fx.main(), Qt::Key_F2);
            QVERIFY(ClickRow(fx.find<QListWidget>("List1"), "Flowrate (Mass or Volume)"));
            QVERIFY(ClickRow(fx.find<QListWidget>("List4"), "m^3/s"));
            save(fx.main(), "large-normal");
            fx.main()->findChild<QAction*>("specifyParameter")->trigger();
            save(fx.view().density_window(), "large-density");
        }
        // The usual font is restored so anything run after this slot sees the desktop's own size.
        QApplication::setFont(usual);
    }
};

}  // namespace velmora::test

// Usage: screenshots <output folder> [Qt Test options]
int main(int argc, char** argv) {
    // Without a folder no picture has anywhere to go, so the program stops with exit code 2 before
    // Qt starts.
    if (argc < 2) {
        std::fprintf(stderr, "usage: screenshots <output folder>\n");
        return 2;
    }
    velmora::test::g_out_dir = QString::fromLocal8Bit(argv[1]);
    // mkpath also creates missing parent folders. Its result is not checked; a folder that cannot
    // be made shows up as failed saves instead.
    QDir().mkpath(velmora::test::g_out_dir);
    // The folder is not an option of Qt Test: hand it the rest.
    argv[1] = argv[0];
    int qt_argc = argc - 1;
    // QApplication keeps a reference to its argc, so qt_argc is a named variable that stays alive
    // for the whole run of main.
    QApplication app(qt_argc, argv + 1);
    velmora::test::Screenshots shots;
    return QTest::qExec(&shots, qt_argc, argv + 1);
}

#include "screenshots.moc"
