// A short text held in place, for tables of names. A table of string views holds pointers,
// which the loader rewrites at every start in each page they sit on; a table of these holds
// none, so its pages stay shared and read-only and a short run never touches them.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace velmora::engine {

template <std::size_t N>
class InlineText {
    static_assert(N < 256, "the size is kept in one byte");

public:
    constexpr InlineText() = default;

    // From a literal no longer than N; a longer one does not compile.
    template <std::size_t M>
    consteval InlineText(const char (&text)[M]) : size_(static_cast<unsigned char>(M - 1)) {
        static_assert(M - 1 <= N, "the text is longer than its field");
        for (std::size_t i = 0; i + 1 < M; ++i) text_[i] = text[i];
    }

    constexpr std::string_view view() const { return {text_, size_}; }
    constexpr operator std::string_view() const { return view(); }
    explicit operator std::string() const { return std::string(view()); }

    constexpr std::size_t size() const { return size_; }
    constexpr bool empty() const { return size_ == 0; }
    constexpr const char* data() const { return text_; }
    constexpr char front() const { return text_[0]; }
    constexpr char back() const { return text_[size_ - 1]; }
    constexpr char operator[](std::size_t i) const { return text_[i]; }

    friend constexpr bool operator==(const InlineText& a, std::string_view b) { return a.view() == b; }

    // Written as its text, on any stream that writes a string view.
    template <class Stream>
    friend Stream& operator<<(Stream& out, const InlineText& t) requires requires {
        out << t.view();
    }
    {
        out << t.view();
        return out;
    }

private:
    char text_[N] = {};
    unsigned char size_ = 0;
};

}  // namespace velmora::engine
