#include "cli/cli.h"

#include <istream>
#include <ostream>
#include <string>
#include <vector>

#include "engine/context.h"
#include "engine/converter.h"
#include "engine/explain.h"
#include "engine/unit_table.h"

namespace velmora::cli {
namespace {

constexpr std::string_view kHelp = R"(velmora-cli - unit conversion from the command line

Usage:
  velmora-cli convert [--category C] [--explain] VALUE FROM TO
  velmora-cli batch   [--category C]
  velmora-cli --help

Verbs:
  convert   Converts VALUE from the unit expression FROM to TO and prints the
            result exactly as the engine writes it: a leading blank for a value
            that is not negative, "." as the decimal point, at most 15
            significant digits. A conversion that cannot be made prints " 0".
            --explain also prints, on stderr, how each pair of units resolved
            or why it did not.
  batch     Reads lines VALUE<TAB>FROM<TAB>TO from standard input and writes one
            result line for each, in order. A line with fewer than three fields
            gives an empty line and a warning naming its line number.

Options:
  --category C   The category the conversion runs in. "Number formats" converts
                 whole numbers between Binary, Octal, Decimal, Hexadecimal,
                 Duodecimal and Roman; other categories only matter to the window.
  --             Ends the options, so a negative value can follow.

Unit expressions:
  A unit expression is a numerator, optionally followed by "/" and a
  denominator. Each part is one or more units joined by "-" (a product).
  Letter case never matters.
    ft              a unit name
    kilo_m          a prefix word: deci_ centi_ milli_ micro_ nano_ pico_ femto_
                    atto_ zepto_ yocto_ deca_ hecto_ kilo_ mega_ giga_ tera_
                    peta_ exa_ zetta_ yotta_
    m^2             a power 2..9, written on the unit of the FROM expression;
                    the matching TO unit carries the same power
    N-m             a product: newton times metre
    kg/m^3          a quotient
    milli_g/deci_m^2-day
                    milligrams per square decimetre per day
  Units pair up by position: the first unit of FROM converts to the first unit
  of TO, the second to the second, and so on, separately above and below "/".
  F, C, K and R alone are absolute temperatures; inside a compound unit
  (J/kg-C) they are temperature intervals.

Examples:
  velmora-cli convert 1000 kg/m^3 lb/ft^3          ->  62.4279564472421
  velmora-cli convert 1 milli_g/deci_m^2-day mil/year
  velmora-cli convert -- -40 C F                   -> -40
  velmora-cli convert --category "Number formats" 255 Decimal Hexadecimal  -> FF
  velmora-cli convert --explain 1 kg/m^3 lb/gal    (shows why it gives 0)
  printf '1\tft\tin\n3\tkm\tmile\n' | velmora-cli batch
)";

// The texts the window would hold, for the number-format path and messages.
class CliContext : public engine::FixedContext {
public:
    explicit CliContext(std::ostream& err) : err_(err) {}
    void show_message(std::string_view text) override {
        engine::FixedContext::show_message(text);
        err_ << "message: " << text << '\n';
    }

private:
    std::ostream& err_;
};

struct Options {
    std::string category;
    bool explain = false;
    std::vector<std::string_view> positional;
};

// Parses the options shared by the verbs; returns false after printing a usage error.
bool parse(std::span<const std::string_view> args, Options& o, std::ostream& err, bool allow_explain) {
    bool options_done = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view a = args[i];
        if (!options_done && a == "--") {
            options_done = true;
        } else if (!options_done && a == "--category") {
            if (i + 1 >= args.size()) {
                err << "velmora-cli: --category needs a value\n";
                return false;
            }
            o.category = args[++i];
        } else if (!options_done && allow_explain && a == "--explain") {
            o.explain = true;
        } else if (!options_done && a.size() > 1 && a[0] == '-' && a[1] == '-') {
            err << "velmora-cli: unknown option " << a << "\n";
            return false;
        } else {
            o.positional.push_back(a);
        }
    }
    return true;
}

int convert(std::span<const std::string_view> args, std::ostream& out, std::ostream& err) {
    Options o;
    if (!parse(args, o, err, true)) return 2;
    if (o.positional.size() != 3) {
        err << "velmora-cli: convert needs VALUE FROM TO (see velmora-cli --help)\n";
        return 2;
    }
    const engine::UnitTable table;
    CliContext ctx(err);
    ctx.set_category(o.category);
    ctx.set_texts(std::string(o.positional[0]), std::string(o.positional[1]), std::string(o.positional[2]));
    engine::Converter conv(table, ctx);
    const std::string result = conv.GetResult(o.positional[0], o.positional[1], o.positional[2]);
    if (o.explain) {
        const auto explanation = engine::ExplainConversion(table, o.category, o.positional[1], o.positional[2]);
        for (const std::string& line : engine::ExplanationLines(table, explanation)) err << line << '\n';
    }
    out << result << '\n';
    return 0;
}

int batch(std::span<const std::string_view> args, std::istream& in, std::ostream& out, std::ostream& err) {
    Options o;
    if (!parse(args, o, err, false)) return 2;
    if (!o.positional.empty()) {
        err << "velmora-cli: batch reads its conversions from standard input\n";
        return 2;
    }
    const engine::UnitTable table;
    CliContext ctx(err);
    ctx.set_category(o.category);
    engine::Converter conv(table, ctx);
    const bool number_formats = o.category == "Number formats";

    std::string line;
    std::string buffer;
    buffer.reserve(1 << 16);
    long long number = 0;
    while (std::getline(in, line)) {
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::string_view l = line;
        const std::size_t t1 = l.find('\t');
        const std::size_t t2 = t1 == std::string_view::npos ? t1 : l.find('\t', t1 + 1);
        if (t2 == std::string_view::npos) {
            out.write(buffer.data(), static_cast<std::streamsize>(buffer.size()));
            buffer.clear();
            err << "velmora-cli: line " << number << ": expected VALUE<TAB>FROM<TAB>TO\n";
            buffer += '\n';
            continue;
        }
        const std::size_t t3 = l.find('\t', t2 + 1);
        const std::string_view value = l.substr(0, t1);
        const std::string_view from = l.substr(t1 + 1, t2 - t1 - 1);
        const std::string_view to = l.substr(t2 + 1, t3 == std::string_view::npos ? t3 : t3 - t2 - 1);
        if (number_formats) ctx.set_texts(std::string(value), std::string(from), std::string(to));
        buffer += conv.GetResult(value, from, to);
        buffer += '\n';
        if (buffer.size() >= (1 << 16) - 256) {
            out.write(buffer.data(), static_cast<std::streamsize>(buffer.size()));
            buffer.clear();
        }
    }
    out.write(buffer.data(), static_cast<std::streamsize>(buffer.size()));
    if (in.bad()) {
        err << "velmora-cli: error reading standard input\n";
        return 1;
    }
    return 0;
}

}  // namespace

int run(std::span<const std::string_view> args, std::istream& in, std::ostream& out, std::ostream& err,
        const Environment& env) {
    (void)env;
    if (args.empty()) {
        err << "velmora-cli: missing verb (see velmora-cli --help)\n";
        return 2;
    }
    const std::string_view verb = args[0];
    const auto rest = args.subspan(1);
    if (verb == "--help" || verb == "-h" || verb == "help") {
        out << kHelp;
        return 0;
    }
    if (verb == "convert") return convert(rest, out, err);
    if (verb == "batch") return batch(rest, in, out, err);
    err << "velmora-cli: unknown verb \"" << verb << "\" (see velmora-cli --help)\n";
    return 2;
}

}  // namespace velmora::cli
