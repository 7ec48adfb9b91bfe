// File > "Update currency rates..." and the old-rates question's "Update now": the download
// runs in steps from a timer on the window's own thread, under a progress dialog whose Cancel
// ends it; then the rates file is updated and the report shown.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include <QObject>
#include <QPointer>
#include <QProgressDialog>
#include <QTimer>

#include "platform/services.h"
#include "reference/rates_download.h"
#include "reference/rates_update.h"
#include "window/application.h"

class QAction;
class QMainWindow;

namespace velmora::app {

// Where the rates come from: $VELMORA_RATES_URL when set, else the "rates/source" setting of the
// program's settings file, else the bank's published address.
std::string RatesSource();

class RatesUpdater : public QObject {
public:
    // Adds the menu item to the main window's File menu and answers the application's
    // "Update now". Reports go through dialogs. app and dialogs must outlive this object.
    RatesUpdater(window::Application& app, platform::Dialogs& dialogs, QMainWindow* window);
    ~RatesUpdater() override;

    // Starts an update from source (unless one is running).
    void start();

    std::string source = RatesSource();
    reference::DownloadLimits limits;

    QAction* menu_item() const { return action_; }
    // The progress dialog while an update runs, else nullptr.
    QProgressDialog* progress() const { return progress_; }
    // What the last finished update did; nullopt before one finished or after a cancel.
    const std::optional<reference::RatesReport>& last_report() const { return last_report_; }

private:
    void poll();
    void finish();

    window::Application& app_;
    platform::Dialogs& dialogs_;
    QPointer<QMainWindow> window_;
    QAction* action_ = nullptr;
    QPointer<QProgressDialog> progress_;
    QTimer timer_;
    std::unique_ptr<reference::RatesDownload> download_;
    bool cancelled_ = false;
    bool polling_ = false;
    std::optional<reference::RatesReport> last_report_;
};

}  // namespace velmora::app
