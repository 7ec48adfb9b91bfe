// The rates update in the desktop program.
#include "app/rates_update_dialog.h"

#include <algorithm>
#include <cstdlib>

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QScopedValueRollback>
#include <QUrl>

#include "app/program_settings.h"
#include "app/window_commands.h"
#include "reference/text_files.h"

namespace velmora::app {
namespace {

// Poll interval in milliseconds. A shorter one makes the bar and Cancel respond sooner, at the
// cost of more timer wakeups.
constexpr int kPollMs = 50;

// Shows only the host, so a long path or query does not fill the dialog. When the source has no
// host, such as a plain file path, the whole source text is shown.
QString fetching_text(const std::string& source) {
    const QString host = QUrl(QString::fromStdString(source)).host();
    return QStringLiteral("Fetching the European Central Bank's reference rates from %1...")
        .arg(host.isEmpty() ? QString::fromStdString(source) : host);
}

}  // namespace

std::string RatesSource() {
    // An environment variable set to an empty string counts as unset. The settings file is read
    // again on every call, and a value that is blank after trimming falls back to the default
    // source.
    if (const char* env = std::getenv("VELMORA_RATES_URL"); env != nullptr && *env != '\0') return env;
    const QString stored = ProgramSettings().value(QStringLiteral("rates/source")).toString().trimmed();
    return stored.isEmpty() ? std::string(reference::kDefaultRatesSource) : stored.toStdString();
}

RatesUpdater::RatesUpdater(window::Application& app, platform::Dialogs& dialogs, QMainWindow* window)
    : app_(app), dialogs_(dialogs), window_(window) {
    timer_.setInterval(kPollMs);
    // Each tick calls poll, which advances the download by one step on this thread; nothing runs
    // between ticks.
    connect(&timer_, &QTimer::timeout, this, [this] { poll(); });

    if (QMenu* file = FindWindowMenu(window, WindowMenu::File)) {
        QAction* first = file->actions().isEmpty() ? nullptr : file->actions().first();
        action_ = AddCommand(
            file, {QStringLiteral("&Update currency rates..."), QStringLiteral("mnuUpdateRates")}, this,
            [this] { start(); }, first);
        file->insertSeparator(first);
    }
    // The question is put while the rates load, inside the category pick's handlers: the
    // update starts once they are done, so its reload does not run inside the load.
    app_.on_update_rates = [this] { QTimer::singleShot(0, this, [this] { start(); }); };
}

// Clears the application's callback first, so a later "Update now" cannot call into a destroyed
// object. The progress dialog belongs to the window, which may outlive this object, so it is
// deleted here.
RatesUpdater::~RatesUpdater() {
    app_.on_update_rates = nullptr;
    timer_.stop();
    delete progress_;
}

void RatesUpdater::start() {
    // A second request while a download exists is ignored, whether it comes from the menu or from
    // the question.
    if (download_) return;
    cancelled_ = false;
    last_report_.reset();
    download_ = std::make_unique<reference::RatesDownload>(source, limits);

    // A range of 0 to 0 makes Qt show a busy indicator until poll learns the expected size.
    progress_ = new QProgressDialog(fetching_text(source), QStringLiteral("Cancel"), 0, 0, window_);
    progress_->setObjectName(QStringLiteral("ratesUpdateProgress"));
    progress_->setWindowTitle(QStringLiteral("Update currency rates"));
    progress_->setWindowModality(Qt::WindowModal);
    // Without these two, reaching the maximum would hide or reset the dialog before finish is
    // ready to.
    progress_->setAutoClose(false);
    progress_->setAutoReset(false);
    progress_->setMinimumDuration(0);
    // Cancel stops the download and polls at once, so finish runs without waiting for the next
    // tick.
    connect(progress_, &QProgressDialog::canceled, this, [this] {
        cancelled_ = true;
        if (download_) download_->cancel();
        poll();
    });
    if (action_ != nullptr) action_->setEnabled(false);
    progress_->show();
    timer_.start();
}

void RatesUpdater::poll() {
    // A window-modal progress dialog handles events inside setValue(), timer ticks included:
    // those find polling_ set and wait for the next tick.
    if (!download_ || polling_) return;
    bool ended = false;
    {
        const QScopedValueRollback<bool> busy(polling_, true);
        ended = download_->step(0);
        const auto expected = download_->expected();
        // The bar gets a real range only when the expected size is positive and within
        // limits.max_bytes; otherwise it stays busy. received is capped at expected, so 12000
        // bytes against 10000 expected shows 10000.
        if (!ended && expected && *expected > 0 && *expected <= limits.max_bytes && progress_) {
            progress_->setMaximum(static_cast<int>(*expected));
            progress_->setValue(static_cast<int>(std::min(download_->received(), *expected)));
        }
    }
    // Runs after the rollback has cleared polling_, so anything finish starts can poll again.
    if (ended) finish();
}

void RatesUpdater::finish() {
    timer_.stop();
    // Moving ownership into a local clears download_ at once: a tick during the message box finds
    // nothing to poll, and a new start is accepted. The body and error are still read from the
    // local.
    const std::unique_ptr<reference::RatesDownload> download = std::move(download_);
    if (progress_) {
        progress_->hide();
        // deleteLater, because finish can run inside the dialog's own canceled signal.
        progress_->deleteLater();
        progress_ = nullptr;
    }
    if (action_ != nullptr) action_->setEnabled(true);
    if (cancelled_) return;  // the user's own choice needs no report

    const std::optional<std::string> xml = download->body();
    reference::RatesReport report;
    // With a body, the rates files in the user data folder and data folder are updated. Without
    // one, the download's error becomes the report.
    if (xml) {
        report = reference::UpdateRatesFromXml(*xml, {app_.user_data_folder(), app_.data_folder()}, app_.files());
    } else {
        report.error = download->error();
    }
    last_report_ = report;
    // Rates are reloaded only on success, and before the report is shown.
    if (report.ok) app_.reload_rates();

    std::string text;
    // The report's lines are joined with a blank line between each pair.
    for (const std::string& line : reference::DescribeRatesReport(report, std::string::npos)) {
        if (!text.empty()) text += "\n\n";
        text += line;
    }
    dialogs_.show_message(text, std::string(reference::kMessageTitle));
}

}  // namespace velmora::app
