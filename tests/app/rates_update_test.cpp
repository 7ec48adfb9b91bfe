// File > "Update currency rates..." and "Update now", through the real widgets, against a
// server on 127.0.0.1 inside the test.
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>

#include "app/program_settings.h"
#include "app/qt_services.h"
#include "app/rates_update_dialog.h"
#include "app/view.h"
#include "platform/std_file_system.h"
#include "tests/support/fake_services.h"
#include "tests/support/loopback_http.h"
#include "tests/support/temp_dir.h"
#include "window/application.h"

namespace velmora::test {
namespace {

namespace fs = std::filesystem;
using Answer = LoopbackHttpServer::Answer;

// Reads the whole file byte for byte; binary mode keeps line endings as stored, so fixtures reach
// the server unchanged.
std::string read_file(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Fixtures live under the test data folder's reference subfolder; the server sends these bytes as
// its answer.
std::string fixture(const char* name) { return read_file(fs::path(VELMORA_TEST_DATA_DIR) / "reference" / name); }

}  // namespace

// QtTest keeps one instance for all slots, so init and cleanup run around each test function and
// members outlive single tests.
class RatesUpdateTest : public QObject {
    Q_OBJECT

private slots:
    // Each test gets fresh temporary folders, so the user folder starts absent and a test can
    // check that nothing was written there.
    void init() {
        data_ = std::make_unique<TempDir>();
        user_ = std::make_unique<TempDir>();
        data_->write("units.txt", read_file(fs::path(VELMORA_TEST_DATA_DIR) / "app" / "units.txt"));
        data_->write("Currency.txt", read_file(fs::path(VELMORA_SHIPPED_DATA_DIR) / "Currency.txt"));
        server_ = std::make_unique<LoopbackHttpServer>();
        server_->serve("/daily.xml", Answer{200, fixture("ecb_daily.xml")});
        // The stalled answer sends the same fixture as the daily one, with a third field set, and
        // the Cancel test ends it.
        server_->serve("/stalled.xml", Answer{200, fixture("ecb_daily.xml"), 300});
        // The user folder is passed by path only and is never created here; only the program
        // itself can make it.
        app_ = std::make_unique<window::Application>(
            window::ApplicationServices{dialogs_, launcher_, files_, screen_, process_}, data_->path().string(),
            user_folder().string());
        view_ = std::make_unique<app::View>(*app_);
        // The updater holds the application and the main window, so it is made after both and
        // reset before them in cleanup.
        updater_ = std::make_unique<app::RatesUpdater>(*app_, dialogs_, view_->main_window());
        updater_->limits.stall_seconds = 30;  // the stalled answer is ended by Cancel here
        app_->start();
        view_->show();
    }
    // Teardown runs in reverse order of use: updater, view, application, then the server they talk
    // to. The recorded dialog calls live in a member, so they are cleared by hand for the next
    // test.
    void cleanup() {
        updater_.reset();
        view_.reset();
        app_.reset();
        server_.reset();
        dialogs_.calls.clear();
    }

    // The address comes from the environment, else from the settings file, else the bank's own.
    void the_rates_address_is_a_setting() {
        // Saved so the variable can be put back as it was when the test ends.
        const QByteArray saved = qgetenv("VELMORA_RATES_URL");
        qunsetenv("VELMORA_RATES_URL");
        app::ProgramSettings().remove(QStringLiteral("rates/source"));
        QCOMPARE(app::RatesSource(), std::string(reference::kDefaultRatesSource));
        // The value has spaces around it, and the next check shows they are trimmed.
        app::ProgramSettings().setValue(QStringLiteral("rates/source"), QStringLiteral(" http://127.0.0.1:1/set.xml "));
        QCOMPARE(app::RatesSource(), std::string("http://127.0.0.1:1/set.xml"));
        // A freshly made updater takes its source from the same lookup when it is constructed.
        QCOMPARE(app::RatesUpdater(*app_, dialogs_, view_->main_window()).source,
                 std::string("http://127.0.0.1:1/set.xml"));
        // With the variable set, it wins over the stored setting.
        qputenv("VELMORA_RATES_URL", "http://127.0.0.1:2/env.xml");
        QCOMPARE(app::RatesSource(), std::string("http://127.0.0.1:2/env.xml"));
        app::ProgramSettings().remove(QStringLiteral("rates/source"));
        // qgetenv gives an empty array both when the variable was unset and when it was empty, so
        // either case restores as unset.
        if (saved.isEmpty())
            qunsetenv("VELMORA_RATES_URL");
        else
            qputenv("VELMORA_RATES_URL", saved);
    }

    void the_file_menu_offers_the_update() {
        auto* menu = view_->main_window()->findChild<QMenu*>(QStringLiteral("mnuFileMenu"));
        QVERIFY(menu != nullptr);
        QAction* item = updater_->menu_item();
        QVERIFY(item != nullptr);
        QVERIFY(menu->actions().contains(item));
        QCOMPARE(item->text(), QStringLiteral("&Update currency rates..."));
    }

    // While the transfer runs, the progress dialog exists and the menu item is disabled. The item
    // is enabled again once the dialog is gone.
    void an_update_shows_progress_then_the_report_and_the_new_rates() {
        updater_->source = server_->url("/daily.xml");
        updater_->menu_item()->trigger();
        QVERIFY(updater_->progress() != nullptr);
        QVERIFY2(!updater_->menu_item()->isEnabled(), "one update at a time");
        QTRY_VERIFY_WITH_TIMEOUT(updater_->progress() == nullptr, 10000);
        QVERIFY(updater_->menu_item()->isEnabled());
        QVERIFY(updater_->last_report() && updater_->last_report()->ok);
        QCOMPARE(dialogs_.calls.size(), std::size_t{1});
        const std::string& text = dialogs_.calls[0].text;
        QVERIFY2(text.find("ECB reference rates 04 Dec 2026: 47 of 60 currencies.") != std::string::npos, text.c_str());
        QVERIFY2(text.find("Bangladesh Taka") != std::string::npos, text.c_str());
        QVERIFY2(text.find("Brazilian Real") != std::string::npos, text.c_str());
        // The update writes to the user folder and keeps a backup there, and the application then
        // reads its rates from that folder.
        QVERIFY(fs::exists(user_folder() / "Currency.txt.bak"));
        QCOMPARE(app_->rates_folder(), user_folder().string());
    }

    // A stalled server: the dialog stays, the window goes on handling events, Cancel ends the
    // transfer and nothing is written.
    void cancel_ends_a_stalled_download_and_changes_nothing() {
        updater_->source = server_->url("/stalled.xml");
        updater_->start();
        QProgressDialog* progress = updater_->progress();
        QVERIFY(progress != nullptr);
        QTRY_VERIFY(progress->isVisible());
        // Waiting for the request to arrive means Cancel ends a transfer that is open, not one
        // that has not started yet.
        QTRY_COMPARE(server_->requests(), 1);
        bool timer_ran = false;
        // The timer firing shows the event loop keeps running while the download waits.
        QTimer::singleShot(100, [&] { timer_ran = true; });
        QTRY_VERIFY(timer_ran);
        QVERIFY2(updater_->progress() != nullptr, "still waiting for the server");
        // The only push button of the progress dialog is its Cancel button.
        auto* cancel = progress->findChild<QPushButton*>();
        QVERIFY(cancel != nullptr);
        QTest::mouseClick(cancel, Qt::LeftButton);
        QTRY_VERIFY(updater_->progress() == nullptr);
        QVERIFY(!updater_->last_report());
        QVERIFY2(dialogs_.calls.empty(), "a cancel needs no report");
        // The user folder was never made, so no backup and no rates file exist.
        QVERIFY(!fs::exists(user_folder()));
    }

    void a_failed_download_is_reported_and_changes_nothing() {
        // The server serves no file at this path, so it answers 404.
        updater_->source = server_->url("/no-such-file.xml");
        updater_->start();
        QTRY_VERIFY_WITH_TIMEOUT(updater_->progress() == nullptr, 10000);
        QCOMPARE(dialogs_.calls.size(), std::size_t{1});
        QCOMPARE(dialogs_.calls[0].text, std::string("The currency rates were not updated: the server answered with "
                                                     "HTTP status 404.\n\nThe rates file is unchanged."));
        QVERIFY(!fs::exists(user_folder()));
    }

    // Rates more than 30 days old: picking the currencies asks, and "Update now" updates them
    // and shows them at once.
    void update_now_from_the_old_rates_question() {
        // Backdating the shipped rates file by 60 days makes the rates older than the 30-day
        // limit.
        fs::last_write_time(data_->path() / "Currency.txt",
                            fs::file_time_type::clock::now() - std::chrono::hours(24 * 60));
        updater_->source = server_->url("/daily.xml");
        // The scripted answer picks the first offered choice.
        dialogs_.script_choices({0});
        auto* categories = view_->main_window()->findChild<QComboBox*>(QStringLiteral("Combo2"));
        QVERIFY(categories != nullptr);
        categories->setCurrentIndex(categories->findText(QStringLiteral("Currencies")));
        // setCurrentIndex does not emit activated, so the signal is emitted by hand as a user's
        // pick would emit it.
        emit categories->activated(categories->currentIndex());
        // The question is asked during the emit itself, before the update starts.
        QVERIFY(!dialogs_.calls.empty());
        QCOMPARE(dialogs_.calls[0].kind, RecordingDialogs::Kind::Choice);
        QTRY_VERIFY(updater_->progress() != nullptr);
        QTRY_VERIFY_WITH_TIMEOUT(updater_->progress() == nullptr, 10000);
        QVERIFY(updater_->last_report() && updater_->last_report()->ok);
        // The new rates are shown at once, without another pick of the category.
        QCOMPARE(app_->main().Label7.caption(), std::string("ECB reference rates 04 Dec 2026"));
    }

private:
    // A subfolder of the temporary folder, so its absence proves nothing was written.
    fs::path user_folder() const { return user_->path() / "velmora"; }

    std::unique_ptr<TempDir> data_;
    std::unique_ptr<TempDir> user_;
    // Declared before app_, so these services are constructed before the application and destroyed
    // after it.
    RecordingDialogs dialogs_;
    FakeLauncher launcher_;
    platform::StdFileSystem files_;
    app::QtScreen screen_;
    FakeProcessControl process_;
    std::unique_ptr<LoopbackHttpServer> server_;
    std::unique_ptr<window::Application> app_;
    std::unique_ptr<app::View> view_;
    std::unique_ptr<app::RatesUpdater> updater_;
};

}  // namespace velmora::test

// Creates the QApplication and runs every private slot; the moc include supplies the Q_OBJECT code
// for a class defined in a .cpp file.
QTEST_MAIN(velmora::test::RatesUpdateTest)
#include "rates_update_test.moc"
