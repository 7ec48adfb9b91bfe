// The remembered work on the real window: Ctrl+1, Ctrl+D, Ctrl+H and Ctrl+U, the drop-down,
// and what the next start brings back, with settings and data folders of the test's own.
#include <memory>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include "app/find_dialog.h"
#include "app/remember.h"
#include "tests/app/app_fixture.h"
#include "window/conversion_memory.h"

namespace velmora::test {

class RememberTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void keys_run_recent_add_favourites_and_open_the_side_windows();
    void the_next_start_brings_back_the_work_or_the_described_start();
    void find_knows_the_commands_and_their_keys();
    void a_first_start_opens_on_a_conversion_that_shows_the_program();
    void the_history_keeps_what_the_window_showed();
    void a_damaged_file_is_set_aside_and_reported();
    void all_units_in_miscellaneous_takes_the_units_category();
    void file_ends_with_exit_on_ctrl_q();
    void a_recent_key_runs_the_entry_its_menu_shows();

private:
    void start(bool shipped_units = false) {
        fx_ = std::make_unique<AppFixture>(shipped_units);
        QVERIFY(QTest::qWaitForWindowActive(fx_->main()));
        remember_ = std::make_unique<app::Remember>(fx_->app(), fx_->view(), fx_->files, fx_->dialogs,
                                                    std::filesystem::path(data_dir_->path().toStdString()));
    }
    void stop() {
        remember_.reset();
        fx_.reset();
    }
    QAction* action(const char* name) { return fx_->main()->findChild<QAction*>(QString::fromUtf8(name)); }
    QString result() { return fx_->find<QPlainTextEdit>("Text3")->toPlainText().trimmed(); }
    void normal_layout() {
        if (fx_->form().compact_layout()) QTest::keyClick(fx_->main(), Qt::Key_F2);
    }
    void convert(const QString& value) {
        auto* box = fx_->find<QLineEdit>("Text1");
        TypeInto(box, value);
        QTest::keyClick(box, Qt::Key_Return);
    }

    QTemporaryDir settings_dir_;
    std::unique_ptr<QTemporaryDir> data_dir_;
    std::unique_ptr<AppFixture> fx_;
    std::unique_ptr<app::Remember> remember_;
};

void RememberTest::initTestCase() {
    QVERIFY(settings_dir_.isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings_dir_.path());
}

void RememberTest::init() {
    QSettings(QStringLiteral("Velmora"), QStringLiteral("velmora")).clear();
    data_dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(data_dir_->isValid());
}

void RememberTest::cleanup() {
    stop();
    data_dir_.reset();
}

void RememberTest::keys_run_recent_add_favourites_and_open_the_side_windows() {
    start();
    remember_->load_lists();
    normal_layout();
    QVERIFY(ClickRow(fx_->find<QListWidget>("List1"), "Length"));
    QVERIFY(ClickRow(fx_->find<QListWidget>("List2"), "km"));
    QVERIFY(ClickRow(fx_->find<QListWidget>("List4"), "m"));
    convert("2");
    QCOMPARE(result(), QStringLiteral("2000.000"));
    convert("7");
    QCOMPARE(result(), QStringLiteral("7000.000"));
    const auto& recent = remember_->memory().recent();
    QVERIFY(recent.size() >= 2);
    QCOMPARE(QString::fromStdString(recent[0].value), QStringLiteral("7"));
    QCOMPARE(QString::fromStdString(recent[1].value), QStringLiteral("2"));

    // Ctrl+1: the newest comes back over what was typed since, and calculates.
    TypeInto(fx_->find<QLineEdit>("Text1"), QStringLiteral("9"));
    QTest::keyClick(fx_->find<QLineEdit>("Text1"), Qt::Key_1, Qt::ControlModifier);
    QCOMPARE(fx_->find<QLineEdit>("Text1")->text(), QStringLiteral("7"));
    QCOMPARE(result(), QStringLiteral("7000.000"));
    // Ctrl+2: the second newest, which moves to the top.
    TypeInto(fx_->find<QLineEdit>("Text1"), QStringLiteral("9"));
    QTest::keyClick(fx_->find<QLineEdit>("Text1"), Qt::Key_2, Qt::ControlModifier);
    QCOMPARE(fx_->find<QLineEdit>("Text1")->text(), QStringLiteral("2"));
    QCOMPARE(result(), QStringLiteral("2000.000"));
    QCOMPARE(QString::fromStdString(remember_->memory().recent()[0].value), QStringLiteral("2"));

    // Ctrl+D keeps the units, and the Favourites menu lists them.
    QTest::keyClick(fx_->find<QLineEdit>("Text1"), Qt::Key_D, Qt::ControlModifier);
    QCOMPARE(remember_->memory().favourites().size(), std::size_t{1});
    auto* menu = fx_->main()->findChild<QMenu*>(QStringLiteral("favouritesMenu"));
    QVERIFY(menu != nullptr);
    QVERIFY(menu->actions().first()->text().contains(QStringLiteral("km -> m")));

    // Ctrl+U from inside the value box opens All units and leaves the box as it was.
    QTest::keyClick(fx_->find<QLineEdit>("Text1"), Qt::Key_U, Qt::ControlModifier);
    QCOMPARE(fx_->find<QLineEdit>("Text1")->text(), QStringLiteral("2"));
    QVERIFY(remember_->all_units_window() != nullptr && remember_->all_units_window()->isVisible());
    auto* units = remember_->all_units_window()->findChild<QTableWidget*>(QStringLiteral("allUnitsTable"));
    QCOMPARE(units->rowCount(), fx_->find<QListWidget>("List2")->count());
    // 2 km is 2000 m and 2000 / 0.3048 ft.
    QCOMPARE(units->item(1, 0)->text(), QStringLiteral("m"));
    QCOMPARE(units->item(1, 1)->text(), QStringLiteral("2000.000"));
    // A double click puts the unit into the to box.
    const QRect ft = units->visualItemRect(units->item(2, 0));
    QTest::mouseClick(units->viewport(), Qt::LeftButton, {}, ft.center());
    QTest::mouseDClick(units->viewport(), Qt::LeftButton, {}, ft.center());
    QCOMPARE(fx_->find<QLineEdit>("Text4")->text(), QStringLiteral("ft"));
    QCOMPARE(result().left(7), QStringLiteral("6561.67"));

    // Ctrl+H: the history, newest first.
    QTest::keyClick(fx_->main(), Qt::Key_H, Qt::ControlModifier);
    QVERIFY(remember_->history_window() != nullptr && remember_->history_window()->isVisible());
    auto* history = remember_->history_window()->findChild<QTableWidget*>(QStringLiteral("historyTable"));
    QCOMPARE(history->rowCount(), static_cast<int>(remember_->memory().history().size()));
    QVERIFY(history->item(0, 1)->text().startsWith(QStringLiteral("2 km")));
    QVERIFY(history->item(0, 1)->text().contains(QStringLiteral("ft")));

    // Clear history asks first: No keeps everything, Yes clears the history and the recent
    // conversions and keeps the favourites.
    auto* clear = remember_->history_window()->findChild<QPushButton*>(QStringLiteral("historyClear"));
    fx_->dialogs.script({false});
    QTest::mouseClick(clear, Qt::LeftButton);
    QVERIFY(!remember_->memory().history().empty());
    fx_->dialogs.script({true});
    QTest::mouseClick(clear, Qt::LeftButton);
    QCOMPARE(history->rowCount(), 0);
    QVERIFY(remember_->memory().recent().empty());
    QCOMPARE(remember_->memory().favourites().size(), std::size_t{1});
}

void RememberTest::the_next_start_brings_back_the_work_or_the_described_start() {
    // The start of a program that never remembered anything.
    start();
    const QString described_category = QString::fromStdString(fx_->form().Combo5.text());
    const QString described_value = fx_->find<QLineEdit>("Text5")->text();
    const bool described_compact = fx_->form().compact_layout();
    remember_->load_lists();
    normal_layout();
    QVERIFY(ClickRow(fx_->find<QListWidget>("List1"), "Length"));
    QVERIFY(ClickRow(fx_->find<QListWidget>("List2"), "ft"));
    QVERIFY(ClickRow(fx_->find<QListWidget>("List4"), "in"));
    const QString log = data_dir_->filePath(QStringLiteral("log.csv"));
    remember_->set_log_path(log);
    convert("3");
    QCOMPARE(result(), QStringLiteral("36.000"));
    QTest::keyClick(fx_->main(), Qt::Key_D, Qt::ControlModifier);
    stop();
    // One line a result, after the header: the pick of the units converted 1 ft, then 3 ft.
    QFile written(log);
    QVERIFY(written.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = written.readAll().split('\n');
    QCOMPARE(lines.size(), 4);  // the last one empty, after the final line end
    QVERIFY(lines[0].startsWith("time,category,value"));
    QVERIFY(lines[1].endsWith(",Length,1,ft,in,,,,12.000,\r"));
    QVERIFY(lines[2].endsWith(",Length,3,ft,in,,,,36.000,\r"));

    // On (the default): the layout, category, value, units and result come back, and the
    // lists with them.
    start();
    remember_->restore_session();
    remember_->load_lists();
    QVERIFY(!fx_->form().compact_layout());
    QCOMPARE(QString::fromStdString(fx_->form().Combo5.text()), QStringLiteral("Length"));
    QCOMPARE(fx_->find<QLineEdit>("Text1")->text(), QStringLiteral("3"));
    QCOMPARE(fx_->find<QLineEdit>("Text4")->text(), QStringLiteral("in"));
    QCOMPARE(result(), QStringLiteral("36.000"));
    QCOMPARE(remember_->memory().favourites().size(), std::size_t{1});
    QTest::keyClick(fx_->main(), Qt::Key_H, Qt::ControlModifier);
    QVERIFY(!remember_->memory().history().empty());
    QVERIFY(QFile::exists(data_dir_->filePath(QStringLiteral("history.tsv"))));

    // Off: the next start is the described one, and the choice is remembered.
    remember_->set_log_path(QString());
    action("startWhereLeftOff")->trigger();
    stop();
    start();
    QVERIFY(!action("startWhereLeftOff")->isChecked());
    remember_->restore_session();
    QCOMPARE(fx_->form().compact_layout(), described_compact);
    QCOMPARE(QString::fromStdString(fx_->form().Combo5.text()), described_category);
    QCOMPARE(fx_->find<QLineEdit>("Text5")->text(), described_value);
    // The favourites stay whatever the choice.
    remember_->load_lists();
    QCOMPARE(remember_->memory().favourites().size(), std::size_t{1});
}

void RememberTest::a_first_start_opens_on_a_conversion_that_shows_the_program() {
    start();
    remember_->restore_session();
    QVERIFY(fx_->form().compact_layout());
    QCOMPARE(fx_->find<QComboBox>("Combo2")->currentText(), QStringLiteral("Length"));
    QCOMPARE(fx_->find<QLineEdit>("Text5")->text(), QStringLiteral("1"));
    QCOMPARE(fx_->find<QComboBox>("Combo7")->currentText(), QStringLiteral("m"));
    QCOMPARE(fx_->find<QComboBox>("Combo8")->currentText(), QStringLiteral("ft"));
    // 1 m = 1 / 0.3048 ft = 3.280839895013123... ft.
    QCOMPARE(fx_->find<QLabel>("statusText")->text(), QStringLiteral("1 m = 3.28083989501312 ft"));
}

void RememberTest::the_history_keeps_what_the_window_showed() {
    start();
    remember_->load_lists();
    normal_layout();
    QVERIFY(ClickRow(fx_->find<QListWidget>("List1"), "Length"));
    QVERIFY(ClickRow(fx_->find<QListWidget>("List2"), "km"));
    QVERIFY(ClickRow(fx_->find<QListWidget>("List4"), "m"));
    convert("2");
    TypeInto(fx_->find<QLineEdit>("Text2"), QStringLiteral("m"));
    TypeInto(fx_->find<QLineEdit>("Text4"), QStringLiteral("ft;in"));
    convert("1.75");
    // 1.75 m = 68.8976... in = 5 ft 8.8976 in: the written result, not 68.897.
    const reference::SavedConversion newest = remember_->memory().history().back();
    QCOMPARE(QString::fromStdString(newest.value), QStringLiteral("1.75"));
    QVERIFY2(QString::fromStdString(newest.result).startsWith(QStringLiteral("5 ft 8.897")), newest.result.c_str());
    QVERIFY(QString::fromStdString(remember_->memory().recent().front().result).startsWith(QStringLiteral("5 ft")));

    // Other digits write the same conversion again: no new row, the entry takes the new form.
    TypeInto(fx_->find<QLineEdit>("Text4"), QStringLiteral("ft"));
    convert("1.75");
    const std::size_t rows = remember_->memory().history().size();
    action("digits6")->trigger();
    QCOMPARE(remember_->memory().history().size(), rows);
    // 1.75 m = 1.75 / 0.3048 ft = 5.741469816... ft.
    QCOMPARE(QString::fromStdString(remember_->memory().history().back().result).trimmed(), QStringLiteral("5.74147"));
    QCOMPARE(QString::fromStdString(remember_->memory().history().back().format), QStringLiteral("6 digits"));
    action("digits0")->trigger();
    QCOMPARE(remember_->memory().history().size(), rows);

    // Re-run twice runs the same conversion twice, whatever came in at the top.
    QTest::keyClick(fx_->main(), Qt::Key_H, Qt::ControlModifier);
    auto* table = remember_->history_window()->findChild<QTableWidget*>(QStringLiteral("historyTable"));
    auto* rerun = remember_->history_window()->findChild<QPushButton*>(QStringLiteral("historyRerun"));
    int km_row = -1;
    for (int row = 0; row < table->rowCount(); ++row)
        if (table->item(row, 1)->text().startsWith(QStringLiteral("2 km"))) km_row = row;
    QVERIFY(km_row > 0);
    table->setCurrentCell(km_row, 0);
    for (int run = 0; run < 2; ++run) {
        QTest::mouseClick(rerun, Qt::LeftButton);
        QCOMPARE(fx_->find<QLineEdit>("Text1")->text(), QStringLiteral("2"));
        QCOMPARE(fx_->find<QLineEdit>("Text2")->text(), QStringLiteral("km"));
        QCOMPARE(result(), QStringLiteral("2000.000"));
        QVERIFY(table->item(table->currentRow(), 1)->text().startsWith(QStringLiteral("2 km")));
    }

    // Copy all copies what the search shows, newest first.
    auto* search = remember_->history_window()->findChild<QLineEdit*>(QStringLiteral("historySearch"));
    search->setText(QStringLiteral("ft;in"));
    QTest::mouseClick(remember_->history_window()->findChild<QPushButton*>(QStringLiteral("historyCopyAll")),
                      Qt::LeftButton);
    const QStringList lines = QGuiApplication::clipboard()->text().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 1 + table->rowCount());
    for (const QString& line : lines.mid(1)) QVERIFY2(line.contains(QStringLiteral("ft;in")), qPrintable(line));
}

// Ctrl+N runs the conversion the Recent menu shows beside N when the key is pressed, however
// the entries moved since (a key run, a Re-run from the history), and runs lose no entry.
void RememberTest::a_recent_key_runs_the_entry_its_menu_shows() {
    start();
    remember_->load_lists();
    normal_layout();
    QVERIFY(ClickRow(fx_->find<QListWidget>("List1"), "Length"));
    QVERIFY(ClickRow(fx_->find<QListWidget>("List2"), "km"));
    QVERIFY(ClickRow(fx_->find<QListWidget>("List4"), "m"));
    convert("3");
    convert("5");
    // Two seconds on, another to-unit for the same value is a conversion of its own, not the
    // last one finished in a second step.
    QTest::qWait((window::ConversionMemory::kTypingSeconds + 1) * 1000);
    QVERIFY(ClickRow(fx_->find<QListWidget>("List4"), "ft"));
    const auto& recent = remember_->memory().recent();
    QStringList listed;
    for (const auto& c : recent) listed << QString::fromStdString(window::ConversionMemory::recent_caption(c));
    // 5 km -> ft, 5 km -> m, 3 km -> m and 1 km -> m, where the picks left the value.
    QVERIFY2(recent.size() == 4, qPrintable(listed.join(QStringLiteral(" | "))));

    auto* menu = fx_->main()->findChild<QMenu*>(QStringLiteral("recentMenu"));
    QVERIFY(menu != nullptr);
    QStringList sections;
    for (QAction* a : menu->actions())
        if (a->isSeparator()) sections << a->text();
    QCOMPARE(sections, QStringList{QStringLiteral("Newest first: Ctrl+1 runs the newest")});
    // The entries in the menu are the key's actions, newest first.
    for (int n = 1; n <= 4; ++n) {
        QAction* key = action(qPrintable(QStringLiteral("recent%1").arg(n)));
        QVERIFY(key != nullptr && menu->actions().contains(key));
        QCOMPARE(key->shortcut(), QKeySequence(Qt::CTRL | static_cast<Qt::Key>(Qt::Key_1 + n - 1)));
        QCOMPARE(
            key->text().section(QStringLiteral("  "), 1),
            QString::fromStdString(window::ConversionMemory::recent_caption(recent[static_cast<std::size_t>(n - 1)])));
    }

    // What the window shows, as the Recent menu would list it.
    const auto on_show = [this] {
        const auto c = window::CaptureConversion(fx_->app(), std::string());
        return c ? QString::fromStdString(window::ConversionMemory::recent_caption(*c)) : QString();
    };
    const auto press = [this, &on_show](int n) {
        const QString shown =
            action(qPrintable(QStringLiteral("recent%1").arg(n)))->text().section(QStringLiteral("  "), 1);
        QTest::keyClick(fx_->find<QLineEdit>("Text1"), static_cast<Qt::Key>(Qt::Key_1 + n - 1), Qt::ControlModifier);
        QCOMPARE(on_show(), shown);
        // The key's entry is the newest now, and Ctrl+1 says so.
        QCOMPARE(action("recent1")->text().section(QStringLiteral("  "), 1), shown);
    };
    // One key after another, quicker than the typing pause: each runs what its entry showed.
    for (const int n : {2, 3, 2, 1, 4, 3}) {
        press(n);
        if (QTest::currentTestFailed()) return;
        QCOMPARE(remember_->memory().recent().size(), std::size_t{4});
    }
    // A Re-run from the history moves its entry to the top: the keys follow at once.
    QTest::keyClick(fx_->main(), Qt::Key_H, Qt::ControlModifier);
    auto* table = remember_->history_window()->findChild<QTableWidget*>(QStringLiteral("historyTable"));
    auto* rerun = remember_->history_window()->findChild<QPushButton*>(QStringLiteral("historyRerun"));
    QVERIFY(table != nullptr && rerun != nullptr);
    int oldest = -1;
    for (int row = 0; row < table->rowCount(); ++row)
        if (table->item(row, 1)->text().startsWith(QStringLiteral("3 km"))) oldest = row;
    QVERIFY(oldest >= 0);
    table->setCurrentCell(oldest, 0);
    QTest::mouseClick(rerun, Qt::LeftButton);
    // 3 km = 3000 m.
    QCOMPARE(result(), QStringLiteral("3000.000"));
    QCOMPARE(action("recent1")->text().section(QStringLiteral("  "), 1), on_show());
    fx_->main()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(fx_->main()));
    press(2);
    press(4);
    QCOMPARE(remember_->memory().recent().size(), std::size_t{4});
}

void RememberTest::find_knows_the_commands_and_their_keys() {
    start();
    remember_->load_lists();
    fx_->view().open_find();
    app::FindDialog* find = fx_->view().find_dialog();
    QVERIFY(find != nullptr);
    QTest::keyClicks(find->query(), QStringLiteral("history"));
    QTreeWidgetItem* hit = find->results()->currentItem();
    QVERIFY(hit != nullptr);
    QCOMPARE(hit->text(0), QStringLiteral("History  (Ctrl+H)"));
    QTest::keyClick(find->query(), Qt::Key_Return);
    QVERIFY(remember_->history_window() != nullptr && remember_->history_window()->isVisible());
}

void RememberTest::a_damaged_file_is_set_aside_and_reported() {
    const QByteArray damaged = "velmora favourites 1\n\tLength\t\tkm\tm\t\t\t\t\t\nhalf a line";
    {
        QFile f(data_dir_->filePath(QStringLiteral("favourites.tsv")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(damaged);
    }
    start();
    remember_->load_lists();
    // The whole line loads, the user is told, and the file is kept as it was under a new name.
    QCOMPARE(remember_->memory().favourites().size(), std::size_t{1});
    QCOMPARE(fx_->dialogs.calls.size(), std::size_t{1});
    QVERIFY(QString::fromStdString(fx_->dialogs.calls[0].text).contains(QStringLiteral("damaged")));
    const QStringList aside =
        QDir(data_dir_->path()).entryList({QStringLiteral("favourites.tsv.damaged-*")}, QDir::Files);
    QCOMPARE(aside.size(), 1);
    QFile kept(data_dir_->filePath(aside.first()));
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), damaged);
    // The next save writes the whole lines back.
    stop();
    QFile rewritten(data_dir_->filePath(QStringLiteral("favourites.tsv")));
    QVERIFY(rewritten.open(QIODevice::ReadOnly));
    QCOMPARE(rewritten.readAll(), QByteArray("velmora favourites 2\n\tLength\t\tkm\tm\t\t\t\t\t\t\n"));
}

// "- Miscellaneous -" lists every unit; All units shows the category of the value's unit.
void RememberTest::all_units_in_miscellaneous_takes_the_units_category() {
    start(true);
    QTest::keyClick(fx_->main(), Qt::Key_F2);
    QVERIFY(ClickRow(fx_->find<QListWidget>("List1"), "- Miscellaneous -"));
    TypeInto(fx_->find<QLineEdit>("Text1"), "100");
    TypeInto(fx_->find<QLineEdit>("Text2"), "psi");
    TypeInto(fx_->find<QLineEdit>("Text4"), "bar");
    QTest::keyClick(fx_->find<QLineEdit>("Text4"), Qt::Key_Return);
    action("allUnitsAction")->trigger();
    QWidget* window = remember_->all_units_window();
    QVERIFY(window != nullptr && window->isVisible());
    QVERIFY(window->findChild<QLabel*>(QStringLiteral("allUnitsHeading"))->text().contains(QStringLiteral("Pressure")));
    auto* units = window->findChild<QTableWidget*>(QStringLiteral("allUnitsTable"));
    const QList<QTableWidgetItem*> bar = units->findItems(QStringLiteral("bar"), Qt::MatchExactly);
    QVERIFY(!bar.isEmpty());
    // 1 psi = 0.45359237 kg x 9.80665 m/s^2 / (0.0254 m)^2 = 6894.757 Pa: 100 psi = 6.894757 bar.
    QCOMPARE(units->item(bar.first()->row(), 1)->text(), QStringLiteral("6.894"));
    // The window stays in the category the user chose.
    QCOMPARE(QString::fromStdString(fx_->form().Combo5.text()), QStringLiteral("- Miscellaneous -"));
    stop();
}

// File's last entry, below what the other parts add, is Exit on Ctrl+Q.
void RememberTest::file_ends_with_exit_on_ctrl_q() {
    start();
    auto* file = fx_->main()->findChild<QMenu*>(QStringLiteral("mnuFileMenu"));
    QVERIFY(file != nullptr);
    file->popup(fx_->main()->mapToGlobal(QPoint()));
    QTRY_VERIFY(file->isVisible());
    QAction* last = nullptr;
    for (QAction* a : file->actions())
        if (a->isVisible() && !a->isSeparator()) last = a;
    file->close();
    QVERIFY(last != nullptr);
    QCOMPARE(last->objectName(), QStringLiteral("mnuExit"));
    QCOMPARE(last->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));
    stop();
}

}  // namespace velmora::test

QTEST_MAIN(velmora::test::RememberTest)
#include "remember_test.moc"
