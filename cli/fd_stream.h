// An output stream buffer on a file descriptor that remembers why a write
// failed, so the tool can name the reason ("No space left on device").
#pragma once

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

// "velmora-cli: write error: REASON" for an errno.
std::string WriteErrorText(int error);

}  // namespace velmora::cli
