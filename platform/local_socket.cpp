// The local socket, over socket(2), poll(2) and rename(2).
#include "platform/local_socket.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

namespace velmora::platform {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

// The address of path; nullopt when the path is too long for one.
std::optional<sockaddr_un> address_of(const fs::path& path) {
    // A zero-filled sockaddr_un, so every byte past the copied name stays zero.
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string& name = path.native();
    // The test uses >=, so a name exactly sizeof sun_path long gives nullopt: it would leave no
    // room for the terminating NUL. An empty path is refused as well.
    if (name.empty() || name.size() >= sizeof address.sun_path) return std::nullopt;
    std::memcpy(address.sun_path, name.c_str(), name.size() + 1);
    return address;
}

// Waits until fd is ready for events or the deadline passes; false on the deadline or an error.
bool wait_for(int fd, short events, Clock::time_point deadline) {
    for (;;) {
        // The time left is rounded up to whole milliseconds, so 0.3 ms left polls for 1 ms instead
        // of giving up at once. A poll that times out comes back here and ends on left <= 0.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) return false;
        pollfd p{fd, events, 0};
        const int n = ::poll(&p, 1, static_cast<int>(left));
        // Any returned event counts, including error or hang-up. The following send or recv then
        // reports the failure.
        if (n > 0) return true;
        // An interrupted poll is retried, with the time left worked out again from the deadline.
        if (n < 0 && errno != EINTR) return false;
    }
}

// Writes all of bytes to the non-blocking fd by the deadline; a peer that left raises no SIGPIPE.
bool write_all(int fd, std::string_view bytes, Clock::time_point deadline) {
    while (!bytes.empty()) {
        // MSG_NOSIGNAL turns a write to a departed peer into an EPIPE error instead of a signal.
        const ssize_t n = ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (n > 0) {
            bytes.remove_prefix(static_cast<std::size_t>(n));
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            // A full socket buffer waits for room up to the one shared deadline, not a fresh
            // timeout for each chunk.
            if (!wait_for(fd, POLLOUT, deadline)) return false;
        } else {
            // A zero-byte send or any other error ends the write.
            return false;
        }
    }
    return true;
}

std::string system_error(std::string_view what, const fs::path& path, int error_number) {
    return std::string(what) + " " + path.string() + ": " + std::strerror(error_number);
}

}  // namespace

std::optional<std::string> AskLocalSocket(const fs::path& path, std::string_view request,
                                          std::chrono::milliseconds timeout) {
    // One deadline covers connecting, writing and reading together.
    const Clock::time_point deadline = Clock::now() + timeout;
    const std::optional<sockaddr_un> address = address_of(path);
    if (!address) return std::nullopt;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) return std::nullopt;
    struct Closer {
        int fd;
        // Closes the socket on every return below, whether the ask succeeds or fails.
        ~Closer() { ::close(fd); }
    } closer{fd};
    // A listener whose queue is full makes a non-blocking connect fail with EAGAIN: try again
    // until the deadline, as a busy window may still answer.
    for (;;) {
        if (::connect(fd, reinterpret_cast<const sockaddr*>(&*address), sizeof *address) == 0) break;
        if (errno == EINTR) continue;
        // Any error other than EAGAIN, such as no file or nobody listening, ends the ask at once.
        // EAGAIN is retried every 10 ms until the deadline.
        if (errno != EAGAIN || Clock::now() >= deadline) return std::nullopt;
        ::usleep(10'000);
    }
    std::string out(request);
    out += '\n';
    if (!write_all(fd, out, deadline)) return std::nullopt;
    std::string line;
    char buffer[4096];
    for (;;) {
        // After each chunk the buffer is searched from its start for '\n'. Bytes after the first
        // line end are dropped.
        const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        if (n > 0) {
            line.append(buffer, static_cast<std::size_t>(n));
            if (const std::size_t end = line.find('\n'); end != std::string::npos) {
                line.resize(end);
                return line;
            }
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            // No data yet: wait for more, bounded by the same deadline as the write.
            if (!wait_for(fd, POLLIN, deadline)) return std::nullopt;
        } else {
            return std::nullopt;  // closed before a whole line, or failed
        }
    }
}

// The moved-from connection gets fd -1, so its destructor closes nothing.
LocalConnection::LocalConnection(LocalConnection&& other) noexcept : fd_(other.fd_), line_(std::move(other.line_)) {
    other.fd_ = -1;
}

LocalConnection& LocalConnection::operator=(LocalConnection&& other) noexcept {
    // Swapping hands this object's old descriptor to other, whose destructor then closes it.
    std::swap(fd_, other.fd_);
    std::swap(line_, other.line_);
    return *this;
}

LocalConnection::~LocalConnection() {
    if (fd_ >= 0) ::close(fd_);
}

LocalConnection::Read LocalConnection::read() {
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::recv(fd_, buffer, sizeof buffer, 0);
        if (n > 0) {
            // Earlier bytes held no line end, so the search starts at the old size.
            const std::size_t searched = line_.size();
            line_.append(buffer, static_cast<std::size_t>(n));
            const std::size_t end = line_.find('\n', searched);
            // With no line end, end is npos and the minimum is the buffered size. Example with
            // kMaxRequest 65536: a 65537-byte buffer without '\n' ends the connection, while '\n'
            // at index 65536 still yields a 65536-byte line.
            if (std::min(end, line_.size()) > kMaxRequest) return Read::kEnded;
            if (end != std::string::npos) {
                line_.resize(end);
                return Read::kLine;
            }
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            // Nothing more to read for now. The caller watches fd() and calls read again, and
            // line_ keeps what has come so far.
            return Read::kMore;
        } else {
            // recv returning 0 (the peer closed) and a real error both end the connection.
            return Read::kEnded;
        }
    }
}

bool LocalConnection::answer(std::string_view answer, std::chrono::milliseconds timeout) {
    std::string out(answer);
    out += '\n';
    // The timeout becomes an absolute deadline for write_all.
    return write_all(fd_, out, Clock::now() + timeout);
}

std::optional<LocalListener> LocalListener::Listen(const fs::path& path, std::string& error) {
    struct stat there {};
    // lstat does not follow links, so a symbolic link at path counts as not a socket, even one to
    // a socket. A missing path passes.
    if (::lstat(path.c_str(), &there) == 0 && !S_ISSOCK(there.st_mode)) {
        error = "cannot listen on " + path.string() + ": it is not a socket";
        return std::nullopt;
    }
    // Bound in a folder of its own, made user-only, then renamed into place: nobody else can
    // reach the socket in between, and a socket file left there is replaced in one step.
    std::string folder = (path.parent_path() / ("." + path.filename().string() + ".XXXXXX")).string();
    // mkdtemp fills in the XXXXXX suffix in place and creates the folder with mode 0700. The
    // folder sits beside path, so the later rename stays on one file system.
    if (::mkdtemp(folder.data()) == nullptr) {
        error = system_error("cannot create a folder beside", path, errno);
        return std::nullopt;
    }
    const fs::path bound = fs::path(folder) / "socket";
    const std::optional<sockaddr_un> address = address_of(bound);
    if (!address) {
        ::rmdir(folder.c_str());
        error = "cannot listen on " + path.string() + ": the path is too long for a socket";
        return std::nullopt;
    }
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    // From here each step runs only while failure is zero, and step names the call that failed.
    // One cleanup path below thus serves every outcome.
    int failure = fd < 0 ? errno : 0;
    const char* step = "cannot create a socket for";
    if (failure == 0 && ::bind(fd, reinterpret_cast<const sockaddr*>(&*address), sizeof *address) != 0) {
        failure = errno;
        step = "cannot bind a socket for";
    }
    // The mode is restricted before the socket is reachable at path.
    if (failure == 0 && ::chmod(bound.c_str(), S_IRUSR | S_IWUSR) != 0) {
        failure = errno;
        step = "cannot restrict the socket for";
    }
    if (failure == 0 && ::listen(fd, SOMAXCONN) != 0) {
        failure = errno;
        step = "cannot listen on";
    }
    struct stat mine {};
    // The device and inode recorded here survive the rename, which lets the destructor recognise
    // its own socket file.
    if (failure == 0 && ::stat(bound.c_str(), &mine) != 0) {
        failure = errno;
        step = "cannot read the socket for";
    }
    if (failure == 0 && ::rename(bound.c_str(), path.c_str()) != 0) {
        failure = errno;
        step = "cannot put the socket in place at";
    }
    ::unlink(bound.c_str());  // left only when the rename failed
    ::rmdir(folder.c_str());
    if (failure != 0) {
        // fd is -1 when the socket call itself failed, and then there is nothing to close.
        if (fd >= 0) ::close(fd);
        error = system_error(step, path, failure);
        return std::nullopt;
    }
    return LocalListener(fd, path, mine.st_dev, mine.st_ino);
}

LocalListener::LocalListener(LocalListener&& other) noexcept
    : fd_(other.fd_), path_(std::move(other.path_)), device_(other.device_), inode_(other.inode_) {
    other.fd_ = -1;
}

LocalListener& LocalListener::operator=(LocalListener&& other) noexcept {
    std::swap(fd_, other.fd_);
    std::swap(path_, other.path_);
    std::swap(device_, other.device_);
    std::swap(inode_, other.inode_);
    return *this;
}

LocalListener::~LocalListener() {
    // A moved-from listener has fd -1 and owns no socket file.
    if (fd_ < 0) return;
    ::close(fd_);
    struct stat there {};
    // The file is removed only while its device and inode still match, so a socket that another
    // listener renamed over path is left in place.
    if (::lstat(path_.c_str(), &there) == 0 && there.st_dev == device_ && there.st_ino == inode_)
        ::unlink(path_.c_str());
}

std::optional<LocalConnection> LocalListener::accept() {
    for (;;) {
        // Each accepted socket is made non-blocking and close-on-exec in the same call.
        const int fd = ::accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (fd >= 0) return LocalConnection(fd);
        // An interrupted call, or a connection the peer dropped before it was accepted, moves on
        // to the next. EAGAIN and other errors give nullopt.
        if (errno == EINTR || errno == ECONNABORTED) continue;
        return std::nullopt;
    }
}

}  // namespace velmora::platform
