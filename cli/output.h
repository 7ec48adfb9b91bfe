// Where velmora-cli writes and reads: its own small sinks and sources instead of the standard
// streams, whose set-up (the global locale and its facets) would be a good part of a short run.
#pragma once

#include <charconv>
#include <concepts>
#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace velmora::cli {

// A sink for text. Texts, single characters and whole numbers are written as a stream would
// write them with its default settings; any other type does not compile.
class Output {
public:
    virtual ~Output() = default;
    virtual void write(std::string_view text) = 0;
    // Hands on what is held; false once a write has failed, as every call from then on.
    virtual bool flush() { return ok(); }
    virtual bool ok() const { return true; }

    template <class T>
    Output& operator<<(const T& v) {
        using Char = std::remove_cv_t<std::remove_extent_t<T>>;
        if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, std::string_view>) {
            write(v);
        } else if constexpr (std::is_same_v<T, char>) {
            write(std::string_view(&v, 1));
        } else if constexpr ((std::is_array_v<T> && std::is_same_v<Char, char>) || std::is_same_v<T, const char*> ||
                             std::is_same_v<T, char*>) {
            write(std::string_view(v));
        } else {
            // signed and unsigned char are characters to a stream, bool a 0 or 1: none is used.
            static_assert(std::integral<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, signed char> &&
                              !std::is_same_v<T, unsigned char>,
                          "Output takes texts, characters and whole numbers");
            char digits[24];
            const auto end = std::to_chars(digits, digits + sizeof digits, v).ptr;
            write(std::string_view(digits, static_cast<std::size_t>(end - digits)));
        }
        return *this;
    }
};

// Output gathered in a string: what a verb writes before it is known where it goes.
class StringOutput final : public Output {
public:
    void write(std::string_view text) override { text_ += text; }
    const std::string& str() const { return text_; }

private:
    std::string text_;
};

// Output on a file descriptor, buffered. The first failed write is remembered with its errno,
// so the tool can name the reason ("No space left on device"); what follows is dropped.
class FdOutput final : public Output {
public:
    explicit FdOutput(int fd) : fd_(fd) {}
    ~FdOutput() override { flush(); }
    FdOutput(const FdOutput&) = delete;
    FdOutput& operator=(const FdOutput&) = delete;

    void write(std::string_view text) override;
    bool flush() override;
    bool ok() const override { return error_ == 0; }
    // 0 while every write went through; else the errno of the first failed one.
    int error() const { return error_; }

private:
    int fd_;
    int error_ = 0;
    std::size_t used_ = 0;
    char buffer_[1 << 16];
};

// A source of bytes, read a block at a time.
class Input {
public:
    virtual ~Input() = default;
    // Up to size bytes into `into`; 0 at the end of the input or after a read error.
    virtual std::size_t read(char* into, std::size_t size) = 0;
    // Whether a read failed.
    virtual bool bad() const { return false; }
};

// Input from a text held in memory.
class StringInput final : public Input {
public:
    explicit StringInput(std::string text) : text_(std::move(text)) {}
    std::size_t read(char* into, std::size_t size) override;

private:
    std::string text_;
    std::size_t pos_ = 0;
};

// Input from a file descriptor; a failed read ends the input and is remembered.
class FdInput final : public Input {
public:
    explicit FdInput(int fd) : fd_(fd) {}
    std::size_t read(char* into, std::size_t size) override;
    bool bad() const override { return error_ != 0; }

private:
    int fd_;
    int error_ = 0;
};

// "velmora-cli: write error: REASON" for an errno.
std::string WriteErrorText(int error);

}  // namespace velmora::cli
