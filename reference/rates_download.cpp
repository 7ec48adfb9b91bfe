// The rates download over libcurl's multi interface, libcurl opened at run time.
#include "reference/rates_download.h"

#include <dlfcn.h>

#include <cstdlib>
#include <string>

#include <curl/curl.h>

#include "engine/version.h"

namespace velmora::reference {
namespace {

// The libcurl calls used here, looked up once in the shared library.
struct CurlApi {
    // Each pointer is filled in curl_api from the library symbol of the matching curl_ name; the
    // types follow curl.h so the calls below type-check.
    CURLcode (*global_init)(long);
    CURL* (*easy_init)();
    CURLcode (*easy_setopt)(CURL*, CURLoption, ...);
    CURLcode (*easy_getinfo)(CURL*, CURLINFO, ...);
    void (*easy_cleanup)(CURL*);
    const char* (*easy_strerror)(CURLcode);
    CURLM* (*multi_init)();
    CURLMcode (*multi_add_handle)(CURLM*, CURL*);
    CURLMcode (*multi_remove_handle)(CURLM*, CURL*);
    CURLMcode (*multi_perform)(CURLM*, int*);
    CURLMcode (*multi_poll)(CURLM*, struct curl_waitfd[], unsigned int, int, int*);
    CURLMsg* (*multi_info_read)(CURLM*, int*);
    CURLMcode (*multi_cleanup)(CURLM*);
    const char* (*multi_strerror)(CURLMcode);
};

template <typename F>
bool bind(void* library, const char* name, F& target) {
    target = reinterpret_cast<F>(::dlsym(library, name));
    return target != nullptr;
}

// nullptr, with why set, when libcurl cannot be loaded.
const CurlApi* curl_api(std::string& why) {
    // Both statics outlive the call. The lambda runs on the first call only, so a later caller
    // after a failed load gets the same reason without a new attempt.
    static std::string failure;
    static const CurlApi* api = []() -> const CurlApi* {
        // RTLD_NOW resolves the library's symbols at once, so a broken library fails here rather
        // than mid-transfer.
        void* library = ::dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
        if (library == nullptr) {
            const char* text = ::dlerror();
            failure = std::string("libcurl cannot be loaded (") + (text != nullptr ? text : "libcurl.so.4") + ")";
            return nullptr;
        }
        // Static so that the returned pointer stays valid for the rest of the program.
        static CurlApi loaded{};
        const bool all = bind(library, "curl_global_init", loaded.global_init) &&
                         bind(library, "curl_easy_init", loaded.easy_init) &&
                         bind(library, "curl_easy_setopt", loaded.easy_setopt) &&
                         bind(library, "curl_easy_getinfo", loaded.easy_getinfo) &&
                         bind(library, "curl_easy_cleanup", loaded.easy_cleanup) &&
                         bind(library, "curl_easy_strerror", loaded.easy_strerror) &&
                         bind(library, "curl_multi_init", loaded.multi_init) &&
                         bind(library, "curl_multi_add_handle", loaded.multi_add_handle) &&
                         bind(library, "curl_multi_remove_handle", loaded.multi_remove_handle) &&
                         bind(library, "curl_multi_perform", loaded.multi_perform) &&
                         bind(library, "curl_multi_poll", loaded.multi_poll) &&
                         bind(library, "curl_multi_info_read", loaded.multi_info_read) &&
                         bind(library, "curl_multi_cleanup", loaded.multi_cleanup) &&
                         bind(library, "curl_multi_strerror", loaded.multi_strerror);
        if (!all) {
            failure = "the installed libcurl lacks a needed function";
            return nullptr;
        }
        if (loaded.global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
            failure = "libcurl could not be initialised";
            return nullptr;
        }
        return &loaded;
    }();
    if (api == nullptr) why = failure;
    return api;
}

}  // namespace

// Held behind a unique_ptr so its address never moves, because libcurl is handed pointers to it
// (WRITEDATA) and to curl_error (ERRORBUFFER) for the whole transfer.
struct RatesDownload::State {
    const CurlApi* curl = nullptr;
    CURLM* multi = nullptr;
    CURL* easy = nullptr;
    DownloadLimits limits;
    std::string body;
    std::string error;
    char curl_error[CURL_ERROR_SIZE] = {};
    bool too_big = false;
    bool done = false;
    bool ok = false;

    // This is the write callback that receives each chunk of size times count bytes. A chunk that
    // would take body past max_bytes is refused whole, so body never exceeds the limit.
    static std::size_t write(char* data, std::size_t size, std::size_t count, void* self) {
        auto* state = static_cast<State*>(self);
        const std::size_t bytes = size * count;
        if (state->body.size() + bytes > state->limits.max_bytes) {
            state->too_big = true;
            return 0;  // ends the transfer with a write error
        }
        state->body.append(data, bytes);
        return bytes;
    }

    // The checks run in order. A transfer cut by the write callback therefore reports its size
    // rather than a write error, and the HTTP status is looked at only after a clean transfer: an
    // error page with status 404 arrives as CURLE_OK and fails here.
    void finish(CURLcode code) {
        done = true;
        long status = 0;
        curl->easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        if (too_big || code == CURLE_FILESIZE_EXCEEDED) {
            error = "the download is larger than " + std::to_string(limits.max_bytes / 1024) + " KiB";
        } else if (code == CURLE_OPERATION_TIMEDOUT) {
            error = "the transfer timed out (" + std::string(curl_error[0] ? curl_error : "no answer") + ")";
        } else if (code == CURLE_PARTIAL_FILE) {
            error = "the download ended early (" + std::string(curl_error) + ")";
        } else if (code != CURLE_OK) {
            error = std::string("the download failed: ") + (curl_error[0] ? curl_error : curl->easy_strerror(code));
        } else if (status != 200) {
            error = "the server answered with HTTP status " + std::to_string(status);
        } else {
            ok = true;
        }
        // A failed answer leaves no body, so received() drops to 0 and body() has nothing.
        if (!ok) body.clear();
        release();
    }

    // The easy handle is taken out of the multi handle before either is cleaned up. The pointers
    // are nulled so that a second call does nothing.
    void release() {
        if (easy != nullptr) {
            curl->multi_remove_handle(multi, easy);
            curl->easy_cleanup(easy);
            easy = nullptr;
        }
        if (multi != nullptr) {
            curl->multi_cleanup(multi);
            multi = nullptr;
        }
    }

    void fail(std::string why) {
        done = true;
        error = std::move(why);
        body.clear();
        release();
    }
};

std::string RatesSourceSetting() {
    const char* value = std::getenv("VELMORA_RATES_URL");
    // An empty $VELMORA_RATES_URL counts as unset.
    return value != nullptr && *value != '\0' ? std::string(value) : std::string(kDefaultRatesSource);
}

RatesDownload::RatesDownload(std::string url, DownloadLimits limits) : state_(std::make_unique<State>()) {
    State& s = *state_;
    s.limits = limits;
    std::string why;
    s.curl = curl_api(why);
    // Without libcurl the download starts out finished, with the loader's reason as its error and
    // no handles.
    if (s.curl == nullptr) {
        s.done = true;
        s.error = why;
        return;
    }
    s.multi = s.curl->multi_init();
    s.easy = s.curl->easy_init();
    if (s.multi == nullptr || s.easy == nullptr) {
        s.fail("libcurl could not start a transfer");
        return;
    }

    // easy_setopt takes variable arguments, so each value must already have the type its option
    // expects: long for counts and seconds, char pointers for texts, and curl_off_t for the size.
    const auto set = [&](CURLoption option, auto value) { return s.curl->easy_setopt(s.easy, option, value); };
    const std::string agent = std::string("velmora/") + std::string(kVersion);
    // Redirects may lead only to http or https, at most 5 times. A speed under 1 byte per second
    // for stall_seconds ends the transfer as timed out. MAXFILESIZE_LARGE refuses an announced
    // size over max_bytes, and the write callback covers unannounced sizes. An empty
    // ACCEPT_ENCODING accepts any encoding libcurl decodes.
    const bool set_up =
        set(CURLOPT_URL, url.c_str()) == CURLE_OK && set(CURLOPT_PROTOCOLS_STR, "http,https") == CURLE_OK &&
        set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https") == CURLE_OK && set(CURLOPT_FOLLOWLOCATION, 1L) == CURLE_OK &&
        set(CURLOPT_MAXREDIRS, 5L) == CURLE_OK && set(CURLOPT_NOSIGNAL, 1L) == CURLE_OK &&
        set(CURLOPT_CONNECTTIMEOUT, limits.connect_seconds) == CURLE_OK &&
        set(CURLOPT_TIMEOUT, limits.total_seconds) == CURLE_OK && set(CURLOPT_LOW_SPEED_LIMIT, 1L) == CURLE_OK &&
        set(CURLOPT_LOW_SPEED_TIME, limits.stall_seconds) == CURLE_OK &&
        set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.max_bytes)) == CURLE_OK &&
        set(CURLOPT_ACCEPT_ENCODING, "") == CURLE_OK && set(CURLOPT_USERAGENT, agent.c_str()) == CURLE_OK &&
        set(CURLOPT_ERRORBUFFER, s.curl_error) == CURLE_OK && set(CURLOPT_WRITEFUNCTION, &State::write) == CURLE_OK &&
        set(CURLOPT_WRITEDATA, &s) == CURLE_OK;
    if (!set_up)
        s.fail("libcurl refused the transfer settings for " + url);
    else if (s.curl->multi_add_handle(s.multi, s.easy) != CURLM_OK)
        s.fail("libcurl could not start a transfer");
}

// curl is null only when libcurl never loaded, and then there are no handles to release.
RatesDownload::~RatesDownload() {
    if (state_->curl != nullptr) state_->release();
}

// Does nothing once done. Otherwise it runs what is ready and, while the transfer remains, waits
// up to wait_ms for activity and runs again, so a caller can loop on step without busy-waiting.
bool RatesDownload::step(int wait_ms) {
    State& s = *state_;
    if (s.done) return true;
    int running = 0;
    CURLMcode code = s.curl->multi_perform(s.multi, &running);
    if (code == CURLM_OK && running > 0) {
        code = s.curl->multi_poll(s.multi, nullptr, 0, wait_ms, nullptr);
        if (code == CURLM_OK) code = s.curl->multi_perform(s.multi, &running);
    }
    if (code != CURLM_OK) {
        s.fail(std::string("the download failed: ") + s.curl->multi_strerror(code));
        return true;
    }
    int left = 0;
    // The end of the transfer arrives as a message on the multi handle; the loop drains the
    // messages and finishes on the one for this handle.
    while (CURLMsg* message = s.curl->multi_info_read(s.multi, &left)) {
        if (message->msg == CURLMSG_DONE && message->easy_handle == s.easy) {
            s.finish(message->data.result);
            return true;
        }
    }
    return false;
}

void RatesDownload::cancel() {
    if (!state_->done) state_->fail("cancelled");
}

bool RatesDownload::finished() const { return state_->done; }

std::optional<std::string> RatesDownload::body() const {
    if (!state_->ok) return std::nullopt;
    return state_->body;
}

const std::string& RatesDownload::error() const { return state_->error; }

std::size_t RatesDownload::received() const { return state_->body.size(); }

// After finish or fail has released the handles there is nothing to ask. A negative length means
// the server announced no size.
std::optional<std::size_t> RatesDownload::expected() const {
    const State& s = *state_;
    if (s.easy == nullptr) return std::nullopt;
    curl_off_t length = -1;
    if (s.curl->easy_getinfo(s.easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length) != CURLE_OK || length < 0)
        return std::nullopt;
    return static_cast<std::size_t>(length);
}

}  // namespace velmora::reference
