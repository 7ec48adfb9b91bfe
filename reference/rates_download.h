// Fetching the reference-rates document over HTTP(S), in steps a caller drives: a terminal
// waits on it, a window polls it from a timer and stays responsive. libcurl is loaded on the
// first download only, so the programs start without it.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "reference/rates_update.h"

namespace velmora::reference {

// Where the daily reference rates are published.
inline constexpr std::string_view kDefaultRatesSource = "https://www.ecb.europa.eu/stats/eurofxref/eurofxref-daily.xml";

// The rates source setting: $VELMORA_RATES_URL when set, else the published address.
std::string RatesSourceSetting();

struct DownloadLimits {
    long connect_seconds = 20;  // to reach the server
    long stall_seconds = 20;    // with no byte arriving
    long total_seconds = 120;   // for the whole transfer
    std::size_t max_bytes = kMaxRatesBytes;
};

class RatesDownload {
public:
    // Starts fetching url (http or https only; redirects followed within those).
    explicit RatesDownload(std::string url, DownloadLimits limits = {});
    ~RatesDownload();
    RatesDownload(const RatesDownload&) = delete;
    RatesDownload& operator=(const RatesDownload&) = delete;

    // Moves the transfer on, waiting up to wait_ms for it; true once it has ended.
    bool step(int wait_ms);
    // Ends the transfer now; it then counts as failed ("cancelled").
    void cancel();

    bool finished() const;
    // The whole document: only after a complete answer of status 200 within the limits.
    std::optional<std::string> body() const;
    // Why it failed; empty while running or after success.
    const std::string& error() const;
    std::size_t received() const;
    // The announced size, when the server gave one.
    std::optional<std::size_t> expected() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace velmora::reference
