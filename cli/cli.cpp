#include "cli/cli.h"

#include <charconv>
#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/context.h"
#include "engine/converter.h"
#include "engine/explain.h"
#include "engine/unit_table.h"
#include "dictionary/lookup.h"
#include "dictionary/define_term.h"
#include "platform/std_file_system.h"
#include "window/application.h"

namespace velmora::cli {
namespace {

constexpr std::string_view kHelp = R"(velmora-cli - unit conversion from the command line

Usage:
  velmora-cli convert [--category C] [--explain] VALUE FROM TO
  velmora-cli batch   [--category C]
  velmora-cli calc    [--category C] [--density N [--density-unit U]]
                      [--diameter N [--diameter-unit U]] [--sci] [--digits N]
                      VALUE FROM TO
  velmora-cli categories
  velmora-cli units CATEGORY
  velmora-cli define TERM
  velmora-cli terms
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
  calc      Does what the window does when Calculate is pressed: picks the
            category in the side list (without --category the first one stays),
            types VALUE, FROM and TO, and prints the result box. The status
            line, when the window would show it, goes to stderr. Categories
            that need a density or a diameter take it from --density or
            --diameter, entered as in the prompt window; their units default
            to kg/m^3 and m. --sci shows the result in scientific format.
            --digits N (1 to 15) rounds the result to N significant digits
            ("3.28084" for 1 m in ft at 6) instead of the designed display.
  categories  The categories of the side list.
  units     The units listed for CATEGORY.
  define    The dictionary definition of TERM (exit status 1 when none).
  terms     The dictionary's term list.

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
  velmora-cli calc --category Viscosity --density 1000 1 Pa-s m^2/s
  velmora-cli define Reynolds number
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

// Services for the window model without a desktop: messages go to stderr,
// questions are answered as the safe choice, nothing is started.
class CliDialogs : public platform::Dialogs {
public:
    explicit CliDialogs(std::ostream& err) : err_(err) {}
    // OK lets the corrosion question fall back to converting here.
    bool ask_ok_cancel(const std::string& text, const std::string&, platform::MessageIcon) override {
        err_ << "message: " << text << '\n';
        return true;
    }
    bool ask_yes_no(const std::string& text, const std::string&) override {
        err_ << "message: " << text << '\n';
        return false;
    }
    void show_message(const std::string& text, const std::string&) override { err_ << "message: " << text << '\n'; }

private:
    std::ostream& err_;
};

class NoLauncher : public platform::Launcher {
public:
    bool start(const std::string&, const std::vector<std::string>&, platform::WindowStyle) override { return false; }
    bool open(const std::string&) override { return false; }
};

class FixedScreen : public platform::Screen {
public:
    int width_twips() const override { return 1920 * 15; }
    int height_twips() const override { return 1080 * 15; }
};

class NoExit : public platform::ProcessControl {
public:
    void end_process() override {}
};

// The whole program over the data folder, started as the desktop program starts.
struct Headless {
    Headless(std::ostream& err, const Environment& env)
        : dialogs(err),
          app(window::ApplicationServices{dialogs, launcher, files, screen, process},
              window::FindDataFolder(env.program_folder)) {
        app.start();
        // Start-up ends in the compact layout, whose Calculate reads the compact boxes.
        if (app.main().compact_layout()) app.main().mnuCompact.click();
    }
    bool pick_category(std::string_view category) {
        platform::ListBox& list = app.main().List1;
        for (int i = 0; i < list.list_count(); ++i) {
            if (list.item(i) == category) {
                list.set_list_index(i);
                return true;
            }
        }
        return false;
    }

    CliDialogs dialogs;
    NoLauncher launcher;
    platform::StdFileSystem files;
    FixedScreen screen;
    NoExit process;
    window::Application app;
};

int calc(std::span<const std::string_view> args, std::ostream& out, std::ostream& err, const Environment& env) {
    std::optional<std::string_view> category, density, density_unit, diameter, diameter_unit, digits;
    bool sci = false;
    std::vector<std::string_view> positional;
    bool options_done = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view a = args[i];
        auto value_of = [&](std::optional<std::string_view>& target) {
            if (i + 1 >= args.size()) return false;
            target = args[++i];
            return true;
        };
        bool ok = true;
        if (options_done || a.size() < 2 || a.substr(0, 2) != "--") positional.push_back(a);
        else if (a == "--") options_done = true;
        else if (a == "--category") ok = value_of(category);
        else if (a == "--density") ok = value_of(density);
        else if (a == "--density-unit") ok = value_of(density_unit);
        else if (a == "--diameter") ok = value_of(diameter);
        else if (a == "--diameter-unit") ok = value_of(diameter_unit);
        else if (a == "--sci") sci = true;
        else if (a == "--digits") ok = value_of(digits);
        else {
            err << "velmora-cli: unknown option " << a << "\n";
            return 2;
        }
        if (!ok) {
            err << "velmora-cli: " << a << " needs a value\n";
            return 2;
        }
    }
    if (positional.size() != 3) {
        err << "velmora-cli: calc needs VALUE FROM TO (see velmora-cli --help)\n";
        return 2;
    }
    int precision = 0;
    if (digits) {
        const char* end = digits->data() + digits->size();
        const auto r = std::from_chars(digits->data(), end, precision);
        if (r.ec != std::errc{} || r.ptr != end || precision < 1 || precision > 15) {
            err << "velmora-cli: --digits needs a whole number from 1 to 15\n";
            return 2;
        }
    }
    Headless h(err, env);
    window::Form2& form = h.app.main();
    if (category && !h.pick_category(*category)) {
        err << "velmora-cli: no category \"" << *category << "\" (see velmora-cli categories)\n";
        return 2;
    }
    form.Text1.set_text(std::string(positional[0]));
    form.Text2.set_text(std::string(positional[1]));
    form.Text4.set_text(std::string(positional[2]));
    if (density) h.app.prompt().accept("Density", *density, density_unit.value_or("kg/m^3"));
    if (diameter) h.app.prompt().accept("Diameter", *diameter, diameter_unit.value_or("m"));
    form.set_digits(precision);
    if (sci) form.Check1.set_value(platform::CheckBox::Checked);
    form.Command1.set_value(true);
    out << form.Text3.text() << '\n';
    if (form.Label1.visible()) err << form.Label1.caption() << '\n';
    return 0;
}

int categories(std::span<const std::string_view> args, std::ostream& out, std::ostream& err, const Environment& env) {
    if (!args.empty()) {
        err << "velmora-cli: categories takes no arguments\n";
        return 2;
    }
    Headless h(err, env);
    for (const std::string& item : h.app.main().List1.items()) out << item << '\n';
    return 0;
}

int units(std::span<const std::string_view> args, std::ostream& out, std::ostream& err, const Environment& env) {
    if (args.size() != 1) {
        err << "velmora-cli: units needs one CATEGORY\n";
        return 2;
    }
    Headless h(err, env);
    if (!h.pick_category(args[0])) {
        err << "velmora-cli: no category \"" << args[0] << "\" (see velmora-cli categories)\n";
        return 2;
    }
    for (const std::string& item : h.app.main().List2.items()) out << item << '\n';
    return 0;
}

// "define Reynolds number" and "define 'Reynolds number'" both look up the whole term.
int define(std::span<const std::string_view> args, std::ostream& out, std::ostream& err) {
    if (args.empty()) {
        err << "velmora-cli: define needs a TERM\n";
        return 2;
    }
    std::string term;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (i > 0) term += ' ';
        term += args[i];
    }
    const std::string_view* text = dictionary::FindDefinition(term);
    if (text == nullptr) {
        err << "velmora-cli: no definition for \"" << term << "\"\n";
        return 1;
    }
    // Definitions keep their CR LF line breaks inside; the terminal gets plain line ends.
    std::string plain;
    for (std::size_t i = 0; i < text->size(); ++i)
        if (!((*text)[i] == '\r' && i + 1 < text->size() && (*text)[i + 1] == '\n')) plain += (*text)[i];
    out << plain << '\n';
    return 0;
}

int terms(std::span<const std::string_view> args, std::ostream& out, std::ostream& err) {
    if (!args.empty()) {
        err << "velmora-cli: terms takes no arguments\n";
        return 2;
    }
    platform::ComboBox box("Combo1", platform::ComboStyle::Editable, platform::Sorting::Sorted);
    dictionary::FillTermList(box);
    for (const std::string& item : box.items()) out << item << '\n';
    return 0;
}

}  // namespace

int run(std::span<const std::string_view> args, std::istream& in, std::ostream& out, std::ostream& err,
        const Environment& env) {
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
    if (verb == "calc") return calc(rest, out, err, env);
    if (verb == "categories") return categories(rest, out, err, env);
    if (verb == "units") return units(rest, out, err, env);
    if (verb == "define") return define(rest, out, err);
    if (verb == "terms") return terms(rest, out, err);
    err << "velmora-cli: unknown verb \"" << verb << "\" (see velmora-cli --help)\n";
    return 2;
}

}  // namespace velmora::cli
