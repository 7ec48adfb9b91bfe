// The desktop program's own options.
#include "app/command_line.h"

#include <string_view>

namespace velmora::app {

const char* const kUsage =
    "Usage: velmora [--convert VALUE FROM TO [--category CATEGORY]] [Qt options]\n"
    "The unit converter and engineering dictionary.\n"
    "  --convert VALUE FROM TO  open on this conversion; when Velmora already runs, its window\n"
    "                           shows the conversion instead\n"
    "  --category CATEGORY      the side list's category for --convert\n"
    "  --help                   show this text\n"
    "  --version                show the version\n"
    "For conversions in a terminal or a script, use velmora-cli.\n";

CommandLine ReadCommandLine(std::span<char* const> args) {
    CommandLine c;
    std::optional<std::string> category;
    // Keeps only the first error: later failures do not overwrite it, so the message names the
    // earliest problem while the loop goes on reading.
    const auto fail = [&c](std::string text) {
        if (c.error.empty()) c.error = std::move(text);
    };
    // Starts at 1, past the program's own name.
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string_view a = args[i];
        if (a == "--help") {
            c.help = true;
        } else if (a == "--version") {
            c.version = true;
        } else if (a == "--convert") {
            // "--convert -- -40 C F", as velmora-cli reads it; the value may be negative without.
            if (i + 1 < args.size() && std::string_view(args[i + 1]) == "--") ++i;
            // VALUE FROM TO must all lie after i. For example, with args {prog, --convert, 5, m},
            // size 4 and i 1, 4 >= 4 fails here.
            if (i + 3 >= args.size()) {
                fail("--convert needs VALUE FROM TO");
                // Stops reading, since the words after this one cannot be told apart.
                break;
            }
            // The category stays empty here and is filled after the loop.
            c.convert = window::ConversionRequest{args[i + 1], args[i + 2], args[i + 3], {}};
            i += 3;
        } else if (a == "--category") {
            if (i + 1 >= args.size()) {
                fail("--category needs a category");
                break;
            }
            category = args[++i];
        } else if (a.starts_with("--")) {
            fail("unknown option " + std::string(a));
        } else if (!a.starts_with("-") && !(i > 1 && std::string_view(args[i - 1]).starts_with("-") &&
                                            !std::string_view(args[i - 1]).starts_with("--"))) {
            // A word after a Qt option ("-platform offscreen") is its value; any other is astray.
            fail("unexpected argument \"" + std::string(a) + "\"");
        }
    }
    // Applied after the loop, so --category may come before or after --convert; without --convert
    // it is an error.
    if (category) {
        if (c.convert)
            c.convert->category = *category;
        else
            fail("--category goes with --convert");
    }
    return c;
}

}  // namespace velmora::app
