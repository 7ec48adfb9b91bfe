/*
 * FdOutput gathers text in a 64 KiB buffer, and flush writes it out, going on after interrupted
 * and partial writes. The first errno is kept, and from then on write and flush do nothing.
 * StringInput hands out its text in pieces from pos_, while FdInput reads straight from the
 * descriptor and ends the input after a failed read.
 */
#include "cli/output.h"

#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <cstring>

namespace velmora::cli {

void FdOutput::write(std::string_view text) {
    while (!text.empty() && error_ == 0) {
        // A full buffer is flushed before more is copied; if that flush fails, the rest of the
        // text is dropped.
        if (used_ == sizeof buffer_ && !flush()) return;
        const std::size_t take = std::min(sizeof buffer_ - used_, text.size());
        std::memcpy(buffer_ + used_, text.data(), take);
        used_ += take;
        text.remove_prefix(take);
    }
}

bool FdOutput::flush() {
    const char* p = buffer_;
    std::size_t left = used_;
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
    // What could not be written is dropped: the failure is reported from now on.
    used_ = 0;
    return error_ == 0;
}

std::size_t StringInput::read(char* into, std::size_t size) {
    // pos_ never passes text_.size(), so at the end n is 0, which callers take as end of input.
    const std::size_t n = std::min(size, text_.size() - pos_);
    std::memcpy(into, text_.data() + pos_, n);
    pos_ += n;
    return n;
}

std::size_t FdInput::read(char* into, std::size_t size) {
    if (error_ != 0) return 0;
    ssize_t n;
    do {
        n = ::read(fd_, into, size);
    } while (n < 0 && errno == EINTR);
    if (n < 0) {
        error_ = errno;
        return 0;
    }
    return static_cast<std::size_t>(n);
}

std::string WriteErrorText(int error) { return std::string("velmora-cli: write error: ") + std::strerror(error); }

}  // namespace velmora::cli
