// run() over standard streams. A file of its own: the program does not call it, so the linker
// leaves it, and the stream classes with it, out of velmora-cli.
#include <istream>
#include <ostream>

#include "cli/cli.h"

namespace velmora::cli {
namespace {

class StreamInput final : public Input {
public:
    explicit StreamInput(std::istream& in) : in_(in) {}
    std::size_t read(char* into, std::size_t size) override {
        in_.read(into, static_cast<std::streamsize>(size));
        return static_cast<std::size_t>(in_.gcount());
    }
    bool bad() const override { return in_.bad(); }

private:
    std::istream& in_;
};

class StreamOutput final : public Output {
public:
    explicit StreamOutput(std::ostream& out) : out_(out) {}
    void write(std::string_view text) override { out_.write(text.data(), static_cast<std::streamsize>(text.size())); }
    bool flush() override { return static_cast<bool>(out_.flush()); }
    bool ok() const override { return static_cast<bool>(out_); }

private:
    std::ostream& out_;
};

}  // namespace

int run(std::span<const std::string_view> args, std::istream& in, std::ostream& out, std::ostream& err,
        const Environment& env) {
    StreamInput input(in);
    StreamOutput output(out), errors(err);
    return run(args, input, output, errors, env);
}

}  // namespace velmora::cli
