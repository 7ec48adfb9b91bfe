// The rates download against a server on 127.0.0.1 inside the test: a document, an error
// status, a cut-off answer, a stalled one, an oversized one.
#include "reference/rates_download.h"

#include <gtest/gtest.h>

#include "platform/std_file_system.h"
#include "tests/support/loopback_http.h"

namespace velmora::reference {
namespace {

using Answer = test::LoopbackHttpServer::Answer;

// Runs RatesDownload against a local test HTTP server that serves fixed answers and checks what
// each finished download reports: a body only on success, and otherwise an error that names the
// cause. The later fields of Answer are used here to make a reply stall, end early, or come
// chunked without a length. A download is driven by calling step until it returns true, and run
// does this with short limits so that a stall ends within seconds. Other tests check that only
// http and https addresses are requested, and that an environment variable overrides the built-in
// source address.
std::string fixture(const std::string& name) {
    // A missing fixture reads as an empty string rather than failing here.
    return platform::read_whole_file(std::string(VELMORA_TEST_DATA_DIR) + "/reference/" + name).value_or("");
}

// Short limits, so a stall ends soon; the outcome is asserted, not the time it took.
DownloadLimits test_limits() {
    DownloadLimits limits;
    limits.connect_seconds = 5;
    limits.stall_seconds = 1;
    limits.total_seconds = 20;
    // The oversized cases below send 100 KiB, above this 64 KiB limit, and their error must name
    // 64 KiB.
    limits.max_bytes = 64 * 1024;
    return limits;
}

std::unique_ptr<RatesDownload> run(const std::string& url) {
    auto download = std::make_unique<RatesDownload>(url, test_limits());
    // step returns true once the download has ended, whether it succeeded or failed. The loop has
    // no limit of its own and relies on the download's time limits to end.
    while (!download->step(50)) {
    }
    return download;
}

class RatesDownloadTest : public ::testing::Test {
protected:
    test::LoopbackHttpServer server;
};

TEST_F(RatesDownloadTest, FetchesTheDocument) {
    const std::string xml = fixture("ecb_daily.xml");
    server.serve("/eurofxref-daily.xml", Answer{200, xml});
    const auto download = run(server.url("/eurofxref-daily.xml"));
    EXPECT_TRUE(download->finished());
    EXPECT_EQ(download->error(), "");
    EXPECT_EQ(download->body(), xml);
    EXPECT_EQ(download->received(), xml.size());
}

TEST_F(RatesDownloadTest, ChunkedAnswerWithoutLength) {
    const std::string xml = fixture("ecb_daily.xml");
    server.serve("/chunked", Answer{200, xml, std::string::npos, std::string::npos, false});
    // With no length given, the end of the body must come from the chunks alone, and the body must
    // still match the file exactly.
    EXPECT_EQ(run(server.url("/chunked"))->body(), xml);
}

TEST_F(RatesDownloadTest, FailuresSayWhyAndGiveNoDocument) {
    std::string big(100 * 1024, 'x');
    server.serve("/missing-page-is-404", Answer{404, "<html>not here</html>"});
    server.serve("/cut", Answer{200, fixture("ecb_daily.xml"), std::string::npos, 200});
    server.serve("/stalled", Answer{200, fixture("ecb_daily.xml"), 100});
    server.serve("/big", Answer{200, big});
    server.serve("/big-chunked", Answer{200, big, std::string::npos, std::string::npos, false});
    const std::pair<const char*, const char*> cases[] = {
        {"/missing-page-is-404", "HTTP status 404"},
        {"/cut", "ended early"},
        {"/stalled", "timed out"},
        {"/big", "larger than 64 KiB"},
        {"/big-chunked", "larger than 64 KiB"},
    };
    for (const auto& [path, says] : cases) {
        SCOPED_TRACE(path);
        const auto download = run(server.url(path));
        // A failed download gives no body at all, not the part it received or an error page.
        EXPECT_EQ(download->body(), std::nullopt);
        EXPECT_NE(download->error().find(says), std::string::npos) << download->error();
    }
}

TEST_F(RatesDownloadTest, CancelEndsTheTransfer) {
    server.serve("/stalled", Answer{200, fixture("ecb_daily.xml"), 10});
    RatesDownload download(server.url("/stalled"), test_limits());
    // A single step starts the transfer, and the stalled answer keeps it unfinished when cancel is
    // called.
    download.step(20);
    download.cancel();
    EXPECT_TRUE(download.finished());
    // After cancel the download is finished at once, and a later step returns true without
    // waiting.
    EXPECT_TRUE(download.step(0));
    EXPECT_EQ(download.error(), "cancelled");
    EXPECT_EQ(download.body(), std::nullopt);
}

// Only web addresses are fetched: a local file or another scheme is refused by the transfer.
TEST_F(RatesDownloadTest, OnlyHttpAndHttps) {
    for (const char* url : {"file:///etc/hostname", "ftp://127.0.0.1/rates.xml"}) {
        SCOPED_TRACE(url);
        const auto download = run(url);
        EXPECT_EQ(download->body(), std::nullopt);
        EXPECT_FALSE(download->error().empty());
    }
    // Neither address reached the test server, so both were refused without any request being
    // sent.
    EXPECT_EQ(server.requests(), 0);
}

TEST(RatesSourceTest, SettingOrDefault) {
    ::unsetenv("VELMORA_RATES_URL");
    // With the variable unset, the built-in source is used.
    EXPECT_EQ(RatesSourceSetting(), kDefaultRatesSource);
    ::setenv("VELMORA_RATES_URL", "http://127.0.0.1:9/rates.xml", 1);
    EXPECT_EQ(RatesSourceSetting(), "http://127.0.0.1:9/rates.xml");
    ::unsetenv("VELMORA_RATES_URL");
}

}  // namespace
}  // namespace velmora::reference
