/*
 * Gathers output in a fixed 64 KiB buffer and writes it to the descriptor in drain, which
 * overflow, sync, xsputn and the destructor all go through. The first failed write leaves its
 * errno in error_, after which drains write nothing and only empty the buffer. The input buffer
 * reads up to 64 KiB per underflow into a buffer made on its first call and throws on a read
 * error. WriteErrorText turns a remembered errno into the tool's message.
 */
#include "cli/fd_stream.h"

#include <unistd.h>
#include <cerrno>
#include <cstring>
#include <system_error>

namespace velmora::cli {

FdStreamBuf::FdStreamBuf(int fd) : fd_(fd) { setp(buffer_, buffer_ + sizeof buffer_); }

FdStreamBuf::~FdStreamBuf() { drain(); }

bool FdStreamBuf::drain() {
    const char* p = pbase();
    std::size_t left = static_cast<std::size_t>(pptr() - pbase());
    // A write may take fewer bytes than asked, so the loop goes on from where it stopped until
    // everything is out or a write fails.
    while (left > 0 && error_ == 0) {
        const ssize_t n = ::write(fd_, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            error_ = errno;
            break;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    // What could not be written is dropped: the stream reports the failure from now on.
    setp(buffer_, buffer_ + sizeof buffer_);
    return error_ == 0;
}

FdStreamBuf::int_type FdStreamBuf::overflow(int_type c) {
    if (!drain()) return traits_type::eof();
    // An eof argument only asks for a flush: once the drain succeeds, not_eof reports success
    // without storing anything.
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    *pptr() = traits_type::to_char_type(c);
    pbump(1);
    return c;
}

int FdStreamBuf::sync() { return drain() ? 0 : -1; }

std::streamsize FdStreamBuf::xsputn(const char* s, std::streamsize n) {
    std::streamsize done = 0;
    while (done < n) {
        // The buffer is drained only when full; if that fails, the count copied so far is
        // returned.
        if (pptr() == epptr() && !drain()) return done;
        const std::streamsize room = epptr() - pptr();
        const std::streamsize take = std::min(room, n - done);
        std::memcpy(pptr(), s + done, static_cast<std::size_t>(take));
        pbump(static_cast<int>(take));
        done += take;
    }
    // A count of 0 after an earlier failed drain makes the stream see a failed write even though
    // the bytes were copied.
    return error_ == 0 ? done : 0;
}

FdInStreamBuf::int_type FdInStreamBuf::underflow() {
    constexpr std::size_t size = 1 << 16;
    if (!buffer_) buffer_ = std::make_unique<char[]>(size);
    ssize_t n;
    do {
        n = ::read(fd_, buffer_.get(), size);
    } while (n < 0 && errno == EINTR);
    if (n < 0) throw std::system_error(errno, std::generic_category(), "read");
    if (n == 0) return traits_type::eof();
    setg(buffer_.get(), buffer_.get(), buffer_.get() + n);
    // Returns the first byte without consuming it, which underflow must do.
    return traits_type::to_int_type(buffer_[0]);
}

std::string WriteErrorText(int error) { return std::string("velmora-cli: write error: ") + std::strerror(error); }

}  // namespace velmora::cli
