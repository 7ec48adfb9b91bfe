// Stream buffers on file descriptors. The output one remembers why a write failed, so the
// tool can name the reason ("No space left on device").
#pragma once

#include <memory>
#include <streambuf>
#include <string>

namespace velmora::cli {

class FdStreamBuf : public std::streambuf {
public:
    explicit FdStreamBuf(int fd);
    ~FdStreamBuf() override;
    FdStreamBuf(const FdStreamBuf&) = delete;
    FdStreamBuf& operator=(const FdStreamBuf&) = delete;

    // 0 while every write went through; else the errno of the first failed one.
    int error() const { return error_; }

protected:
    int_type overflow(int_type c) override;
    int sync() override;
    std::streamsize xsputn(const char* s, std::streamsize n) override;

private:
    bool drain();  // writes the buffer out; false once a write has failed

    int fd_;
    int error_ = 0;
    char buffer_[1 << 16];
};

// An input stream buffer on a file descriptor. A failed read throws, which the stream
// reading turns into badbit, as a file stream does.
class FdInStreamBuf : public std::streambuf {
public:
    explicit FdInStreamBuf(int fd) : fd_(fd) {}
    FdInStreamBuf(const FdInStreamBuf&) = delete;
    FdInStreamBuf& operator=(const FdInStreamBuf&) = delete;

protected:
    int_type underflow() override;

private:
    int fd_;
    std::unique_ptr<char[]> buffer_;  // made by the first read: most runs read no input
};

// "velmora-cli: write error: REASON" for an errno.
std::string WriteErrorText(int error);

}  // namespace velmora::cli
