// The loopback HTTP server: one connection at a time, bounded waits everywhere.
#include "tests/support/loopback_http.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <stdexcept>

namespace velmora::test {
namespace {

// Every wait polls in 20 ms slices, so stop_ is seen within one slice.
constexpr int kPollMs = 20;
constexpr auto kLongestStall = std::chrono::seconds(30);

bool send_all(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        // MSG_NOSIGNAL turns a send to a closed peer into an error instead of SIGPIPE, which would
        // end the test process. The loop covers partial sends.
        const ssize_t n = ::send(fd, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// Only 200 and 404 get their usual reason phrases; any other status is sent with "Status".
const char* reason(int status) {
    switch (status) {
        case 200: return "OK";
        case 404: return "Not Found";
        default: return "Status";
    }
}

}  // namespace

LoopbackHttpServer::LoopbackHttpServer() {
    listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    if (listener_ < 0) throw std::runtime_error("socket");
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system choose; getsockname then reads the chosen port back into address.
    address.sin_port = 0;  // any free port
    socklen_t size = sizeof address;
    if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), size) != 0 || ::listen(listener_, 8) != 0 ||
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
        ::close(listener_);
        throw std::runtime_error("bind on 127.0.0.1");
    }
    port_ = ntohs(address.sin_port);
    // The thread starts last, after listener_ and port_ are set, because run reads them.
    thread_ = std::thread([this] { run(); });
}

LoopbackHttpServer::~LoopbackHttpServer() {
    // The loop notices stop_ within one poll slice, or once the current answer returns. The
    // listener closes only after the join, so the thread never polls a closed descriptor.
    stop_ = true;
    thread_.join();
    ::close(listener_);
}

void LoopbackHttpServer::serve(const std::string& path, Answer answer) {
    // The lock is needed because the server thread reads answers_ while answering. A later serve
    // of the same path replaces the earlier answer.
    const std::lock_guard lock(mutex_);
    answers_[path] = std::move(answer);
}

std::string LoopbackHttpServer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

void LoopbackHttpServer::run() {
    while (!stop_) {
        pollfd waiting{listener_, POLLIN, 0};
        if (::poll(&waiting, 1, kPollMs) <= 0) continue;
        const int client = ::accept(listener_, nullptr, nullptr);
        if (client < 0) continue;
        // Each client is answered in full before the next accept, so further clients wait in the
        // backlog of 8.
        answer(client);
        ::close(client);
    }
}

void LoopbackHttpServer::answer(int client) {
    // The request head, up to its blank line.
    std::string request;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // Reading stops at the blank line, at stop, or after 5 s. On a timeout the server still
    // answers whatever arrived, with the path possibly "".
    while (request.find("\r\n\r\n") == std::string::npos && !stop_ && std::chrono::steady_clock::now() < deadline) {
        pollfd waiting{client, POLLIN, 0};
        if (::poll(&waiting, 1, kPollMs) <= 0) continue;
        char buffer[4096];
        const ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
        // If the peer closes or recv fails, nothing is sent and the request is not counted.
        if (n <= 0) return;
        request.append(buffer, static_cast<std::size_t>(n));
    }
    ++requests_;
    // For "GET /rates.xml HTTP/1.1", start is 3 and end is 14, so the path is substr(4, 10),
    // "/rates.xml". A query string stays part of the path.
    const std::size_t start = request.find(' ');
    const std::size_t end = start == std::string::npos ? start : request.find(' ', start + 1);
    const std::string path = end == std::string::npos ? "" : request.substr(start + 1, end - start - 1);

    Answer a{404, "no such page\n"};
    {
        const std::lock_guard lock(mutex_);
        const auto found = answers_.find(path);
        // The answer is copied under the lock, so a concurrent serve cannot change it mid-send.
        if (found != answers_.end()) a = found->second;
    }
    std::string head = "HTTP/1.1 " + std::to_string(a.status) + " " + reason(a.status) +
                       "\r\nContent-Type: text/xml\r\nConnection: close\r\n";
    // The announced length is always the full body, even when a cut or stall sends fewer bytes.
    head += a.announce_length ? "Content-Length: " + std::to_string(a.body.size()) + "\r\n"
                              : std::string("Transfer-Encoding: chunked\r\n");
    head += "\r\n";
    if (!send_all(client, head)) return;

    std::string body = a.body;
    const std::size_t limit = std::min(a.stall_after, a.cut_after);
    // Example: with a 100-byte body and cut_after 40, 40 bytes follow a head announcing 100, and
    // run closes the connection on return.
    if (limit < body.size()) body.resize(limit);
    if (a.announce_length) {
        if (!send_all(client, body)) return;
    } else {
        char size[32];
        std::snprintf(size, sizeof size, "%zx\r\n", body.size());
        // An empty body sends no data chunk, because a zero-size chunk would end the body.
        if (!body.empty() && !send_all(client, size + body + "\r\n")) return;
        // The closing chunk goes only when the whole body was sent, so a cut or stalled chunked
        // reply never ends properly.
        if (limit >= a.body.size() && !send_all(client, "0\r\n\r\n")) return;
    }
    // Only a stall keeps the connection open; a cut returns here and run closes it.
    if (a.stall_after < a.body.size()) {
        // Silent, with the connection open, until the client leaves or the server stops.
        const auto give_up = std::chrono::steady_clock::now() + kLongestStall;
        while (!stop_ && std::chrono::steady_clock::now() < give_up) {
            pollfd waiting{client, POLLIN, 0};
            if (::poll(&waiting, 1, kPollMs) > 0) {
                char buffer[256];
                // Anything the client sends is read and dropped; its close or an error ends the
                // stall.
                if (::recv(client, buffer, sizeof buffer, 0) <= 0) return;
            }
        }
    }
}

}  // namespace velmora::test
