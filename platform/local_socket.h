// A stream socket on a file path, for a request line and an answer line between two programs
// of one user (a later start of the desktop program asking the running one). POSIX calls only;
// the caller watches the descriptors with its own event loop.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace velmora::platform {

// Sends request (one line, its '\n' added here) to whoever listens on path and waits for one
// line back: the answer without its line end. nullopt when nobody listens there (no file, or a
// socket file left by a program that ended) or no whole line comes within timeout.
std::optional<std::string> AskLocalSocket(const std::filesystem::path& path, std::string_view request,
                                          std::chrono::milliseconds timeout);

// One accepted connection: its request line is read as it arrives, then answered once.
class LocalConnection {
public:
    // A request line longer than this (its line end not counted) is no request.
    static constexpr std::size_t kMaxRequest = 64 * 1024;

    enum class Read { kMore, kLine, kEnded };

    explicit LocalConnection(int fd) : fd_(fd) {}
    LocalConnection(LocalConnection&& other) noexcept;
    LocalConnection& operator=(LocalConnection&& other) noexcept;
    ~LocalConnection();

    // The descriptor to watch for reading (non-blocking).
    int fd() const { return fd_; }
    // Reads what has arrived: kLine once a whole line is in (line() holds it without its line
    // end), kMore while it is not, kEnded when the other side left first or the request grew
    // past kMaxRequest.
    Read read();
    const std::string& line() const { return line_; }
    // Writes answer and its '\n', waiting up to timeout for room; false when the other side
    // left (which never raises SIGPIPE) or had no room in time.
    bool answer(std::string_view answer, std::chrono::milliseconds timeout);

private:
    int fd_;
    std::string line_;
};

// A socket listening on a path, readable and writable by its user only.
class LocalListener {
public:
    // Listens on path. A socket file already there is replaced: whoever calls this has asked it
    // first, and nobody answered (its program ended without removing it). Anything else at
    // path is left alone and the listening fails. nullopt with error set on failure.
    static std::optional<LocalListener> Listen(const std::filesystem::path& path, std::string& error);

    LocalListener(LocalListener&& other) noexcept;
    LocalListener& operator=(LocalListener&& other) noexcept;
    // Stops listening and removes the socket file, unless another listener has replaced it.
    ~LocalListener();

    // The descriptor to watch for reading (non-blocking): readable when a connection waits.
    int fd() const { return fd_; }
    // The next connection waiting; nullopt when none does.
    std::optional<LocalConnection> accept();

private:
    LocalListener(int fd, std::filesystem::path path, dev_t device, ino_t inode)
        : fd_(fd), path_(std::move(path)), device_(device), inode_(inode) {}

    int fd_;
    std::filesystem::path path_;
    dev_t device_;
    ino_t inode_;
};

}  // namespace velmora::platform
