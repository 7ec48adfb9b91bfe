// The local socket the desktop program's later starts ask the running one over: one line each
// way, a socket file left by a program that ended, and the files it leaves behind.
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "platform/local_socket.h"
#include "tests/support/temp_dir.h"

namespace velmora::platform {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Generous: only a broken socket waits this long.
constexpr auto kPatience = 10s;

// Waits until fd is readable; fails the test after kPatience.
bool readable(int fd) {
    // Waits for input on this one descriptor; poll takes its timeout in milliseconds, so the 10 s
    // kPatience becomes 10000.
    pollfd p{fd, POLLIN, 0};
    // poll returns the count of ready descriptors, so 1 means readable; 0 (timeout) and -1 (error)
    // both count as not ready.
    const bool ready = ::poll(&p, 1, static_cast<int>(std::chrono::milliseconds(kPatience).count())) == 1;
    // EXPECT rather than ASSERT, so the caller can still return nullopt after the failure is
    // recorded.
    EXPECT_TRUE(ready) << "nothing arrived";
    return ready;
}

// Accepts one connection and reads its request to the end: the line read, or nullopt when the
// connection ended first.
std::optional<std::string> take_request(LocalListener& listener, std::optional<LocalConnection>& connection) {
    // The listener's fd becomes readable once a connection is waiting, so accept() does not block.
    if (!readable(listener.fd())) return std::nullopt;
    // Kept in the caller's optional, so the caller can answer on the same connection after the
    // request is read.
    connection = listener.accept();
    if (!connection) return std::nullopt;
    // One read may bring only part of a long request; kMore means wait until the fd is readable
    // again and read more.
    for (;;) {
        if (!readable(connection->fd())) return std::nullopt;
        switch (connection->read()) {
            case LocalConnection::Read::kLine: return connection->line();
            case LocalConnection::Read::kEnded: return std::nullopt;
            case LocalConnection::Read::kMore: break;
        }
    }
}

// Serves one request on another thread with answer(request).
class OneServe {
public:
    // listener is captured by reference and must outlive the thread; answer is moved into the
    // lambda.
    OneServe(LocalListener& listener, std::function<std::string(const std::string&)> answer)
        : thread_([&listener, answer = std::move(answer), this] {
              std::optional<LocalConnection> connection;
              request_ = take_request(listener, connection);
              // Answers only when a whole request line arrived; answered_ records whether the
              // answer was delivered within kPatience.
              if (request_) answered_ = connection->answer(answer(*request_), kPatience);
          }) {}
    // Joins when neither request() nor answered() did, since destroying a joinable std::thread
    // ends the program.
    ~OneServe() {
        if (thread_.joinable()) thread_.join();
    }
    // The request the server read (nullopt when the connection ended first), once it is done.
    const std::optional<std::string>& request() {
        // Blocks until the server thread has finished, so request_ is read only after the thread
        // wrote it.
        thread_.join();
        return request_;
    }
    // Joins only if the thread is still joinable, so this can follow a call to request().
    bool answered() {
        if (thread_.joinable()) thread_.join();
        return answered_;
    }

private:
    std::optional<std::string> request_;
    bool answered_ = false;
    // Declared last, so request_ and answered_ are constructed before the thread that writes them
    // starts.
    std::thread thread_;
};

// A socket file as a program that was killed leaves it: bound, then closed without removing it.
void leave_socket_file(const fs::path& path) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // Copies at most sizeof sun_path - 1 bytes; the last byte stays zero from the {}
    // initialisation, so the path is always terminated.
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    // Binding creates the socket file; closing without unlinking leaves the file with nobody
    // listening on it.
    ASSERT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0) << std::strerror(errno);
    ::close(fd);
    // An ASSERT inside a void helper returns only from the helper; the calling test goes on.
    ASSERT_TRUE(fs::is_socket(path));
}

// Listens on path and turns a failure into a test failure that carries the error text.
std::optional<LocalListener> listen_on(const fs::path& path) {
    std::string error;
    std::optional<LocalListener> listener = LocalListener::Listen(path, error);
    EXPECT_TRUE(listener) << error;
    return listener;
}

// One listener serves several connections in turn, with a new OneServe for each case.
TEST(LocalSocket, CarriesOneLineEachWay) {
    const test::TempDir dir;
    const fs::path path = dir.path() / "window";
    std::optional<LocalListener> listener = listen_on(path);
    ASSERT_TRUE(listener);
    struct Case {
        const char* what;
        std::string request;
        std::string answer;
    };
    // The cases cover tabs and spaces inside a line, a request that needs several reads, a 1 MiB
    // answer written across many socket writes, and an empty request.
    const Case cases[] = {
        {"a short request", "shown", "ok\t7\tft\tm\tLength\t 2.1336"},
        {"fields with spaces", "convert\t-40\tdeg C\tdeg F\tTemperature", "ok"},
        {"a request over many reads", std::string(20000, 'x'), "ok"},
        {"an answer larger than the socket holds", "shown", std::string(1 << 20, 'y')},
        {"an empty request", "", "unknown request"},
    };
    for (const Case& c : cases) {
        // c is captured by reference; the OneServe joins its thread before c goes out of scope at
        // the end of the iteration.
        OneServe serve(*listener, [&c](const std::string&) { return c.answer; });
        const std::optional<std::string> got = AskLocalSocket(path, c.request, kPatience);
        // request() joins the server thread first, so the request is compared only after it was
        // fully read.
        EXPECT_EQ(serve.request(), c.request) << c.what;
        ASSERT_TRUE(got) << c.what;
        // Sizes are compared apart, and the content with EXPECT_TRUE, so a mismatch in the 1 MiB
        // answer reports lengths instead of printing both strings.
        EXPECT_EQ(got->size(), c.answer.size()) << c.what;
        EXPECT_TRUE(*got == c.answer) << c.what;
    }
}

TEST(LocalSocket, NobodyAnswersWhereNobodyListens) {
    const test::TempDir dir;
    // No socket file exists at all.
    EXPECT_EQ(AskLocalSocket(dir.path() / "window", "shown", kPatience), std::nullopt) << "no file";
    leave_socket_file(dir.path() / "left");
    // The file exists, but nothing listens on it, so connecting fails.
    EXPECT_EQ(AskLocalSocket(dir.path() / "left", "shown", kPatience), std::nullopt) << "a file left behind";
    // Listening, but never reading: the asker gives up at its deadline.
    std::optional<LocalListener> silent = listen_on(dir.path() / "silent");
    ASSERT_TRUE(silent);
    // The listener never accepts, so the asker must give up after 50 ms instead of waiting for an
    // answer.
    EXPECT_EQ(AskLocalSocket(dir.path() / "silent", "shown", 50ms), std::nullopt) << "no answer";
}

TEST(LocalSocket, ListeningTakesOverASocketFileLeftBehindForItsUserOnly) {
    const test::TempDir dir;
    const fs::path path = dir.path() / "window";
    // Binding to a path where a socket file already exists fails as address in use, so Listen must
    // take the old file over.
    leave_socket_file(path);
    std::optional<LocalListener> listener = listen_on(path);
    ASSERT_TRUE(listener);
    struct stat file {};
    ASSERT_EQ(::stat(path.c_str(), &file), 0);
    EXPECT_TRUE(S_ISSOCK(file.st_mode));
    // Only the owner may read and write the socket.
    EXPECT_EQ(file.st_mode & 0777, 0600u);
    // Nothing else is left in the folder (the socket is bound elsewhere and moved in).
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);
    // An answer through the taken-over path shows that the file now reaches this listener.
    OneServe serve(*listener, [](const std::string& request) { return "ok " + request; });
    EXPECT_EQ(AskLocalSocket(path, "show", kPatience), "ok show");
}

TEST(LocalSocket, ListeningLeavesWhatIsNoSocketAlone) {
    const test::TempDir dir;
    // A regular file, a folder, and a path inside a missing folder must each make Listen fail
    // without being touched.
    const fs::path file = dir.write("window", "the user's own file\n");
    fs::create_directory(dir.path() / "folder");
    for (const fs::path& path : {file, dir.path() / "folder", dir.path() / "no such folder" / "window"}) {
        std::string error;
        EXPECT_FALSE(LocalListener::Listen(path, error)) << path;
        // The error names the path that was refused.
        EXPECT_NE(error.find(path.string()), std::string::npos) << error;
    }
    // Reading the file back shows it was neither removed nor replaced.
    std::ifstream in(file);
    std::string text;
    std::getline(in, text);
    EXPECT_EQ(text, "the user's own file");
    EXPECT_TRUE(fs::is_directory(dir.path() / "folder"));
    // Only the file and the folder remain; no socket file was made beside them.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 2);
}

TEST(LocalSocket, AListenerRemovesItsFileButNotOneThatReplacedIt) {
    const test::TempDir dir;
    const fs::path path = dir.path() / "window";
    // The temporary listener ends at once, and its end must remove its socket file.
    listen_on(path).reset();
    // symlink_status, so that even a dangling link left at the path would count as existing.
    EXPECT_FALSE(fs::exists(fs::symlink_status(path))) << "the file of a listener that ended";

    std::optional<LocalListener> first = listen_on(path);
    // The second listener takes over the path while the first is still alive, replacing its file.
    std::optional<LocalListener> second = listen_on(path);
    ASSERT_TRUE(first && second);
    // Ending the first listener must not remove the file that now belongs to the second.
    first.reset();
    ASSERT_TRUE(fs::is_socket(path)) << "the second listener's file";
    OneServe serve(*second, [](const std::string&) { return std::string("second"); });
    // The answer "second" shows that the file reaches the second listener.
    EXPECT_EQ(AskLocalSocket(path, "shown", kPatience), "second");
}

TEST(LocalSocket, ARequestPastTheLimitIsNoRequest) {
    const test::TempDir dir;
    const fs::path path = dir.path() / "window";
    std::optional<LocalListener> listener = listen_on(path);
    ASSERT_TRUE(listener);
    // Both sides of the limit: exactly kMaxRequest is accepted, and one byte more is not.
    for (const std::size_t size : {LocalConnection::kMaxRequest, LocalConnection::kMaxRequest + 1}) {
        const bool fits = size <= LocalConnection::kMaxRequest;
        OneServe serve(*listener, [](const std::string&) { return std::string("ok"); });
        const std::optional<std::string> got = AskLocalSocket(path, std::string(size, 'x'), kPatience);
        // Over the limit the server reads no request, so the asker gets no answer.
        EXPECT_EQ(serve.request().has_value(), fits) << size;
        EXPECT_EQ(got.has_value(), fits) << size;
    }
}

TEST(LocalSocket, AnAnswerToAnAskerThatLeftFailsQuietly) {
    const test::TempDir dir;
    const fs::path path = dir.path() / "window";
    std::optional<LocalListener> listener = listen_on(path);
    ASSERT_TRUE(listener);
    // A raw client, so it can close right after writing without waiting for an answer.
    const int asker = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    ASSERT_EQ(::connect(asker, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    // The request line with its newline: 6 bytes.
    ASSERT_EQ(::write(asker, "shown\n", 6), 6);
    ::close(asker);
    std::optional<LocalConnection> connection;
    // The request is still read after the client left, because its bytes were queued before the
    // close.
    ASSERT_EQ(take_request(*listener, connection), "shown");
    // Without MSG_NOSIGNAL this write would end the test program with SIGPIPE.
    EXPECT_FALSE(connection->answer(std::string(1 << 20, 'y'), kPatience));
}

}  // namespace
}  // namespace velmora::platform
