// A small HTTP server on 127.0.0.1 for download tests: each path gets a scripted answer.
// It runs on its own thread until destroyed, and never waits longer than it is told to.
#pragma once

#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <thread>

namespace velmora::test {

class LoopbackHttpServer {
public:
    struct Answer {
        int status = 200;
        std::string body;
        // Bytes of body sent before the server stops sending (the connection stays open until
        // the client gives up or the server stops); npos sends it all.
        std::size_t stall_after = std::string::npos;
        // Closes the connection after this many bytes of body, with the full length announced.
        std::size_t cut_after = std::string::npos;
        bool announce_length = true;  // without it the body is sent chunked
    };

    LoopbackHttpServer();
    ~LoopbackHttpServer();
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    void serve(const std::string& path, Answer answer);
    // "http://127.0.0.1:<port>" + path.
    std::string url(const std::string& path) const;
    int requests() const { return requests_; }

private:
    void run();
    void answer(int client);

    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::atomic<int> requests_{0};
    std::mutex mutex_;
    std::map<std::string, Answer> answers_;
    std::thread thread_;
};

}  // namespace velmora::test
