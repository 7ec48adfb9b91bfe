// velmora-cli: the verb table, the overall help and the version.
#include "cli/cli.h"

#include <algorithm>
#include <string>

#include "cli/json_output.h"
#include "cli/rates_verb.h"
#include "cli/verbs.h"
#include "engine/ascii_case.h"
#include "engine/text_match.h"
#include "engine/version.h"

namespace velmora::cli {
namespace {

// The overall help, printed on stdout with status 0 for --help, -h or help in the verb's place,
// and first in HelpTexts. The R"text( delimiter ends the raw string only at )text", so this text
// may contain a close parenthesis followed by a double quote; the shorter texts below use the
// plain R"( delimiter and would end at the first such pair.
constexpr std::string_view kHelp = R"text(velmora-cli - unit conversion from the command line

Usage:
  velmora-cli convert [--category C] [--explain] [--json] [--log FILE]
                      [--fraction N] [--decimal-comma] [SCALE OPTIONS]
                      VALUE FROM TO | VALUE-WITH-UNITS TO
  velmora-cli batch   [--category C] [--strict] [--fraction N]
                      [--decimal-comma] [SCALE OPTIONS]
  velmora-cli calc    [--category C] [--density N [--density-unit U]]
                      [--diameter N [--diameter-unit U]] [--pipe SIZE]
                      [--sci] [--digits N] [--json] [--log FILE]
                      [--fraction N] [--decimal-comma] [SCALE OPTIONS]
                      VALUE FROM TO | VALUE-WITH-UNITS TO
  velmora-cli all     [--category C] [--json] VALUE FROM
  velmora-cli categories
  velmora-cli units CATEGORY
  velmora-cli define [--json] TERM
  velmora-cli terms
  velmora-cli rates update [--source URL] | rates import FILE
  velmora-cli VERB --help
  velmora-cli --help | --version

Verbs:
  convert     Converts VALUE from the unit expression FROM to TO and prints
              the result exactly as the engine writes it.
  batch       Converts VALUE<TAB>FROM<TAB>TO lines from standard input.
  calc        Does what the window does when Calculate is pressed.
  all         Shows VALUE FROM in every unit of its category.
  categories  The categories of the side list.
  units       The units listed for CATEGORY.
  define      The dictionary definition of TERM.
  terms       The dictionary's term list.
  rates       Updates the currency rates from the European Central Bank.
"velmora-cli VERB --help" tells more about each verb and its options.

Options every verb knows:
  --help      Shows the verb's help.
  --          Ends the options, so a negative value can follow.

Exit status:
  0  a result (converted, listed, defined, updated)
  1  a conversion failed or a term is unknown (an unknown unit, a term
     with no definition; batch only with --strict), or the rates could
     not be updated
  2  bad usage (an unknown option or category), unreadable input, or
     missing data (no data folder)

Unit expressions:
  A unit expression is a numerator, optionally followed by "/" and a
  denominator. Each part is one or more units joined by "-" (a product).
  Letter case does not matter, except that an SI prefix and symbol in
  their exact case are that SI unit (mW, MV, Mm, Mg, kN) and NM in
  capitals is the nautical mile.
    ft              a unit name
    kilo_m          a prefix word: deci_ centi_ milli_ micro_ nano_ pico_
                    femto_ atto_ zepto_ yocto_ deca_ hecto_ kilo_ mega_
                    giga_ tera_ peta_ exa_ zetta_ yotta_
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

Values:
  VALUE may be written as people write numbers: 3/8, 1 1/2, 1-1/2, ½, 1½,
  1,000, 12,500.75, 1 000 000, 1'000. A comma that cannot separate thousands
  ("2,5") is refused unless --decimal-comma is given, never read as 2. With
  --decimal-comma, "2,5" is 2.5, "1.234,5" is 1234.5 and results use the comma.
  VALUE may carry its own units, summed: "5 ft 3 in", "5'3\"", "1 lb 4 oz",
  "2 h 30 min", "1:30:00" (h:min:s from a time unit), "12° 30' 15\"". Such a
  value takes the place of VALUE FROM: velmora-cli convert "5 ft 3 in" cm.
  Given with a FROM too, the value's own units are used and FROM is not, as
  in the window (stderr says so): convert "5 ft 3 in" m cm prints 160.02, and
  convert "12.5 kg" m ft fails with status 1, kg not being a length.
  Units of different kinds ("5 ft 3 kg") are refused with the reason.
  Otherwise VALUE is read from its start: "12abc" reads as 12 and a warning on
  stderr names what was ignored; the result on stdout stays the same.

Arithmetic:
  A VALUE that is a whole expression is computed: + - * / × ÷ · ^ **,
  parentheses, a sign, E-notation, pi or π, sqrt(). "150*1.5" psi kPa
  converts 225 psi. Numbers inside read as above, and the trade forms win:
  1-1/2 and 1 1/2 are one and a half, 4'-8 3/8" is a length, 2.5x10^5 a power
  of ten; a difference is written with blanks: 3 - 1/2 (1-3 stays 1).
  Quantities combine: "60 mph * 2 h" km gives 193.12128, "5 kg / 2 L"
  kg/m^3 2500, "(3 ft + 5 in) * 2" m 2.0828. A sum needs one dimension and
  the result the dimension of TO; such a value takes the place of VALUE
  FROM. A temperature on a scale takes only a difference: "20 °C + 5 K",
  "70 °F - 10 Δ°F". Scales (dBm, AWG, API) take no arithmetic. Division by
  zero, overflow and an unfinished expression are refused with the reason,
  never read in part.

Results in several units:
  A TO that lists units separated by ";" or "+" gives whole larger units and
  the last unit's remainder (four decimals): 1.75 m to "ft;in" gives
  "5 ft 8.8976 in", 2.3 h to "h;min" gives "2 h 18 min". Lists such as
  "lb;oz", "st;lb", "h;min;s", "d;h", "deg;arcmin;arcsec" work alike.
  --fraction N (2, 4, 8, 16, 32, 64) writes inches (alone or last in a list)
  to the nearest 1/N in lowest terms: 7.5 mm to in gives
  "≈ 19/64 in (+0.0016 in)", the figure being how much the fraction shown
  exceeds the true value; an exact result has no mark.

Examples:
  velmora-cli convert 1000 kg/m^3 lb/ft^3          ->  62.4279605761446
  velmora-cli calc --category "Corrosion rate" --density 7850 \
      1 milli_g/deci_m^2-day mil/year
  velmora-cli convert -- -40 C F                   -> -40
  velmora-cli convert "5 ft 3 in" cm               ->  160.02
  velmora-cli convert 1.75 m "ft;in"               -> 5 ft 8.8976 in
  velmora-cli convert --fraction 64 7.5 mm in      -> ≈ 19/64 in (+0.0016 in)
  velmora-cli convert --category "Number formats" 255 Decimal Hexadecimal
  velmora-cli convert --explain 1 kg L             (shows why it fails)
  velmora-cli calc --category Viscosity --density 1000 1 Pa-s m^2/s
  velmora-cli define Reynolds number
  printf '1\tft\tin\n3\tkm\tmile\n' | velmora-cli batch

Scale options (convert, batch, calc):
  --atmosphere P  The atmospheric pressure gauge pressures (psig, barg,
                  kPag, kg/cm^2 g) are read against, as "95 kPa" or
                  "14.2 psi" (a bare number is in kPa); default 101.325 kPa.
  --gas G         The gas a standard volume or flow (SCF, SCFM, Nm^3/h,
                  SLPM, ...) converts to a mass with: air, nitrogen, oxygen,
                  carbon dioxide, methane, hydrogen, helium, argon, natural
                  gas (as methane), or a specific gravity against air
                  ("0.65", "natural gas 0.65").
  --impedance R   The impedance a level's power and voltage meet in, in
                  ohms ("50", "75", "600 ohm"), so that dBm, dBW, W
                  convert to dBV, dBu, dBmV, dBµV, V and back.
)text";

// Printed for convert --help. The options it describes are accepted only when kConvertOptions
// lists them, because ParseArgs checks option names against that table and never against this
// text.
constexpr std::string_view kConvertHelp = R"text(Usage: velmora-cli convert [options] VALUE FROM TO
       velmora-cli convert [options] VALUE-WITH-UNITS TO

Converts VALUE from the unit expression FROM to TO and prints the result
exactly as the engine writes it: a leading blank for a value that is not
negative, "." as the decimal point, at most 15 significant digits. A
conversion that cannot be made prints " 0", exits with status 1 and says
why on stderr in one line (an unknown name and the nearest names, two
different dimensions, a symbol none of whose readings agree, a density or
a diameter the conversion needs). "velmora-cli --help" explains unit
expressions.

Where the unit groups give no conversion, two expressions of the same
dimension still convert: m^3/h to L/s, N·m to lbf·ft, W/(m·K), m², s⁻¹,
"pounds per square inch". SI symbols read as written when their letter
case matters (kN the kilonewton, Nm the newton-metre, mAh); a symbol with
several readings (C, F, T, H, L, rad) takes the one whose dimension agrees.
Angles count: a revolution is 2 pi rad, and against a plain rate one
revolution is one cycle, so 1500 rpm is 25 Hz and 1 Hz is 2 pi rad/s.
A temperature inside a compound (J/kg-C) is an interval.
A VALUE written with its units ("5 ft 3 in", "5'3\"", "2 h 30 min") takes the
place of VALUE FROM, and so does arithmetic on quantities ("60 mph * 2 h");
arithmetic on numbers ("150*1.5") is computed and keeps FROM. A TO listing
units ("ft;in", "h;min;s") prints the result in those units
("5 ft 8.8976 in").

Options:
  --category C  The category the conversion runs in. "Number formats"
                converts whole numbers between Binary, Octal, Decimal,
                Hexadecimal, Duodecimal and Roman; other categories only
                matter to the window. C matches a category exactly first,
                then ignoring letter case.
  --explain     Also prints, on stderr, how each pair of units resolved or
                why it did not, and for currencies which rates were used.
  --json        Prints one JSON object instead: "input", "result" (the text
                above), "number" (null on failure), "ok", "explanation" (the
                lines --explain prints), "warnings" and "rates" (their
                "source": user, data folder or built-in, with "file",
                "caption" and "modified" day) and, for a scale, "scale" (its
                basis, or why it refused).
  --atmosphere P, --gas G, --impedance R  As "velmora-cli --help" gives them.
  --fraction N  Writes a result in inches (alone or last in a list) to the
                nearest 1/N inch, N = 2, 4, 8, 16, 32 or 64, marked with
                "≈" and the difference when it is not exact.
  --decimal-comma
                Reads "2,5" as 2.5 and "1.234,5" as 1234.5, and writes
                results with the comma. Without it "2,5" is refused.
  --log FILE    Appends a successful conversion to the CSV file FILE, one
                line with the time and the inputs, as the window's log
                does (a header line first when FILE is new).

Currencies convert at the same rates as in the window: the user's updated
Currency.txt when there is one, else the data folder's, else the built-in
rates. A currency may be written by name or by its ISO 4217 code (USD, EUR,
DEM), in any letter case.

A value on a scale converts as a whole expression: "12 AWG mm",
"4/0 AWG kcmil", "2.5 mm^2 AWG", "20 dBm mW", "35 API kg/m^3",
"100 SUS cSt", "100 psig kPa", "500 SCFM Nm^3/h". A refused scale
conversion says why on stderr.

Exit status: 0 converted (a true zero too: 0 m is 0 ft), 1 the conversion
failed, 2 bad usage, an unknown category, no data folder to look a
category up in, or a log that could not be written.

Examples:
  velmora-cli convert 1000 kg/m^3 lb/ft^3
  velmora-cli convert -- -40 C F
  velmora-cli convert --json 1 ft in
  velmora-cli convert "5 ft 3 in" cm
  velmora-cli convert 2.3 h "h;min"
)text";

// Printed for batch --help. Its option names are kept in step with kBatchOptions, where --strict
// and --decimal-comma are flags and the others take a value.
constexpr std::string_view kBatchHelp = R"text(Usage: velmora-cli batch [--category C] [--strict] [--fraction N]
                         [--decimal-comma]

Reads lines VALUE<TAB>FROM<TAB>TO from standard input and writes one result
line for each, in order, as convert prints it. A line with fewer than three
fields gives an empty line and a warning naming its line number; a failed
conversion gives " 0" (an empty line for "Number formats") and, on stderr,
its line number and the reason, as convert gives it.
A line VALUE<TAB>TO whose VALUE is written with its units ("5 ft 3 in") or
computes a quantity ("60 mph * 2 h") converts from those units.

Options:
  --category C  As for convert.
  --strict      Exit with status 1 when any line failed; every line is
                still written.
  --atmosphere P, --gas G, --impedance R  As "velmora-cli --help" gives them.
  --fraction N  As for convert.
  --decimal-comma
                As for convert.

Exit status: 0 every line written (with --strict: and converted), 1 a line
failed under --strict, 2 bad usage or unreadable input.

Example:
  printf '1\tft\tin\n3\tkm\tmile\n' | velmora-cli batch
)text";

// Printed for calc --help. --density-unit and --diameter-unit are separate value options in
// kCalcOptions, not parts of --density and --diameter, so ParseArgs accepts either one on its own.
constexpr std::string_view kCalcHelp = R"text(Usage: velmora-cli calc [options] VALUE FROM TO
       velmora-cli calc [options] VALUE-WITH-UNITS TO

Does what the window does when Calculate is pressed: picks the category in
the side list (without --category the first one stays), types VALUE, FROM
and TO, and prints the result box. The status line, when the window would
show it, goes to stderr, after any message the window would show in a box
("message: ..."). A VALUE written with its units ("5 ft 3 in") takes the
place of VALUE FROM, as the window's from box takes the value's units, and
so does arithmetic on quantities ("60 mph * 2 h"). Needs
the data folder.

Options:
  --category C       The side-list category, matched exactly first, then
                     ignoring letter case.
  --density N        A density, entered as in the prompt window, for the
                     categories that need one.
  --density-unit U   Its unit (default kg/m^3).
  --diameter N       A diameter, for angular velocities.
  --diameter-unit U  Its unit (default m).
  --pipe SIZE        A pipe's inside diameter as the diameter: "NPS 2 Sch 40",
                     "DN 50 Sch 40", "NPS 4 Sch 10S" (ASME B36.10M, B36.19M).
  --atmosphere P, --gas G, --impedance R  As "velmora-cli --help" gives them.
  --sci              Shows the result in scientific format.
  --digits N         Rounds the result to N significant digits, 1 to 15
                     ("3.28084" for 1 m in ft at 6), plain from 1E-4 to
                     1E+12 and in exponent form outside, instead of the
                     designed display.
  --fraction N       Inch fractions, as View > Inch fractions: the result
                     box keeps the decimal result, and "written" in --json
                     gives the fraction.
  --decimal-comma    The comma as the decimal separator, as View > Number
                     format > comma: values read and results written so.
  --json             Prints one JSON object instead: "input", "result" (the
                     result box), "number" (null on failure), "ok",
                     "status" (the status line or null), "messages",
                     "warnings" and "rates" (the currency rates in use, as
                     convert --json names them).
  --log FILE         Appends a successful result to the CSV file FILE, one
                     line with the time, the inputs and the density or
                     diameter used, as the window's log does.

Exit status: 0 converted (a true zero too), 1 the conversion failed, 2 bad
usage, an unknown category, no data folder or a log that could not be
written.

Examples:
  velmora-cli calc --category Length 1 km m
  velmora-cli calc --category Viscosity --density 1000 1 Pa-s m^2/s
)text";

// Printed for all --help. From here on the texts use the plain R"( delimiter, so none of them may
// contain a close parenthesis directly followed by a double quote.
constexpr std::string_view kAllHelp = R"(Usage: velmora-cli all [--category C] [--json] VALUE FROM

Converts VALUE from FROM to every unit the window lists for the category,
one line each: the unit, a tab and the result as the window shows it. For
"Number formats" every format, for "Currencies" every currency (the rates'
date goes to stderr). Without --category the first category that lists
FROM is used. Needs the data folder.

Options:
  --category C  The category, matched exactly first, then ignoring letter
                case.
  --json        Prints one JSON object instead: "input", "note" (the rates'
                date or null) and "rows", each with "unit", "result" (as
                shown), "full" (at full precision), "number" and "ok".

Exit status: 0 at least one unit converted, 1 none did, 2 bad usage, an
unknown category or unit, or no data folder.

Examples:
  velmora-cli all 1 atm
  velmora-cli all --category "Number formats" 255 Decimal
)";

// Printed for categories --help. Its row in kVerbs has an empty option table, so any option other
// than --help and -- is reported as unknown.
constexpr std::string_view kCategoriesHelp = R"(Usage: velmora-cli categories

Lists the categories of the side list, one a line. Needs the data folder.

Exit status: 0 listed, 2 bad usage or no data folder.
)";

// Printed for units --help. CATEGORY arrives as a positional argument; with no options of its own,
// a category name starting with "--" is read as an unknown option unless it comes after "--".
constexpr std::string_view kUnitsHelp = R"(Usage: velmora-cli units CATEGORY

Lists the units the window lists for CATEGORY, one a line. CATEGORY matches
exactly first, then ignoring letter case; an unknown one is named on stderr
with the nearest category names. Needs the data folder.

Exit status: 0 listed, 2 bad usage, an unknown category or no data folder.

Example:
  velmora-cli units length
)";

// Printed for define --help. ParseArgs collects every word that does not start with "--" as a
// positional, so the separate words of an unquoted TERM all reach Define, in order.
constexpr std::string_view kDefineHelp = R"(Usage: velmora-cli define [--json] TERM

Prints the dictionary definition of TERM. The words of TERM may be given
apart or quoted as one: both "define Reynolds number" and
"define 'Reynolds number'" look up the same term.

Options:
  --json  Prints one JSON object instead: "input", "ok" and "definition"
          (null when there is none).

Exit status: 0 defined, 1 no definition, 2 bad usage.
)";

// Printed for terms --help; like categories, this verb has no options of its own.
constexpr std::string_view kTermsHelp = R"(Usage: velmora-cli terms

Lists the dictionary's terms, one a line, in the order of the term list.

Exit status: 0 listed, 2 bad usage.
)";

// Each verb's options, as its help text lists them.
constexpr OptionSpec kConvertOptions[] = {{"--category", true}, {"--explain"},          {"--json"},
                                          {"--log", true},      {"--atmosphere", true}, {"--gas", true},
                                          {"--fraction", true}, {"--decimal-comma"},    {"--impedance", true}};
// all has one option that takes a value, --category; --json is a flag, and wants_json also reads
// it before any parsing.
constexpr OptionSpec kAllOptions[] = {{"--category", true}, {"--json"}};
// batch has no --json: on its command line, ParseArgs reports --json as an unknown option with
// status 2 and nothing on stdout, and run then wraps that stderr line into a JSON error object,
// because wants_json looks only at the words.
constexpr OptionSpec kBatchOptions[] = {{"--category", true}, {"--strict"},         {"--atmosphere", true},
                                        {"--gas", true},      {"--fraction", true}, {"--decimal-comma"},
                                        {"--impedance", true}};
// calc adds the density, diameter, pipe and display options to the scale options it shares with
// convert and batch. A second field of true marks an option that takes a value, written either as
// --name=VALUE or as the next word.
constexpr OptionSpec kCalcOptions[] = {{"--category", true},      {"--density", true},
                                       {"--density-unit", true},  {"--diameter", true},
                                       {"--diameter-unit", true}, {"--sci"},
                                       {"--digits", true},        {"--json"},
                                       {"--log", true},           {"--atmosphere", true},
                                       {"--gas", true},           {"--pipe", true},
                                       {"--fraction", true},      {"--decimal-comma"},
                                       {"--impedance", true}};
// define's only option is the --json flag; TERM comes from the positionals.
constexpr OptionSpec kDefineOptions[] = {{"--json"}};
// rates takes --source with a value. Its help, kRatesHelp, is included into this file rather than
// defined here.
constexpr OptionSpec kRatesOptions[] = {{"--source", true}};

// One row of kVerbs. name is matched case-sensitively against the first word, help is printed for
// VERB --help, options is the only table ParseArgs accepts names from, and run carries out the
// verb.
struct Verb {
    std::string_view name;
    std::string_view help;
    std::span<const OptionSpec> options;
    // Gets the parsed arguments, plus the streams and environment bundled in one Io. Its return
    // value is the process exit status, passed up unchanged through run_verb and run.
    int (*run)(const ParsedArgs& p, Io& io);
};

// A new verb is one more row here, and its usage line in kHelp.
constexpr Verb kVerbs[] = {
    {"convert", kConvertHelp, kConvertOptions, Convert},
    {"batch", kBatchHelp, kBatchOptions, Batch},
    {"calc", kCalcHelp, kCalcOptions, Calc},
    {"all", kAllHelp, kAllOptions, All},
    {"categories", kCategoriesHelp, {}, Categories},
    {"units", kUnitsHelp, {}, Units},
    {"define", kDefineHelp, kDefineOptions, Define},
    {"terms", kTermsHelp, {}, Terms},
    {"rates", kRatesHelp, kRatesOptions, Rates},
};

}  // namespace

// Puts the overall help first, then each verb's help in kVerbs order. The views refer to constexpr
// strings with static storage, so they stay valid after the vector is returned.
std::vector<std::string_view> HelpTexts() {
    std::vector<std::string_view> texts{kHelp};
    for (const Verb& v : kVerbs) texts.push_back(v.help);
    return texts;
}

namespace {

// Declared here because the public run, defined before it, calls it; its body follows in a later
// anonymous namespace.
int run_verb(std::span<const std::string_view> args, Input& in, Output& out, Output& err, const Environment& env);

// --json among the options (before "--"), in any form the options take.
bool wants_json(std::span<const std::string_view> args) {
    // Every word is scanned, the verb and positionals included, and the first --json or --json=...
    // form decides. So "convert --json=no --json 1 ft in" gives false, and "--json=maybe" gives
    // false too, leaving ParseArgs to report the bad flag value as a plain-text usage error.
    for (const std::string_view a : args) {
        if (a == "--") return false;
        if (a == "--json") return true;
        // 7 is the length of "--json=". The yes spellings match the true set of flag_value in
        // common.cpp, so both readers agree on which values turn --json on.
        if (a.starts_with("--json=")) {
            const std::string v = engine::ToLower(a.substr(7));
            return v == "1" || v == "true" || v == "yes" || v == "on";
        }
    }
    return false;
}

}  // namespace

int run(std::span<const std::string_view> args, Input& in, Output& out, Output& err, const Environment& env) {
    // Without --json, the verb writes straight to the caller's streams, and nothing is buffered.
    if (!wants_json(args)) return run_verb(args, in, out, err, env);
    // With --json every outcome is one JSON object on stdout: an outcome the verb wrote no
    // object for (bad usage, an unknown name, missing data) gets one holding its status
    // and the lines said on stderr, which still go there.
    StringOutput verb_out, verb_err;
    // The verb writes into strings first, so the choice between its own output and an error object
    // can be made after it has finished.
    const int status = run_verb(args, in, verb_out, verb_err, env);
    // Whatever the verb said on stderr is passed on in every case, before anything reaches stdout.
    err << verb_err.str();
    // A verb that wrote something to stdout keeps its output as written, even on failure, so an
    // object of its own with "ok": false is not replaced. Only a failure with an empty stdout,
    // such as a usage error, is wrapped.
    if (!verb_out.str().empty() || status == kSuccess) {
        out << verb_out.str();
        return status;
    }
    // Built as an explicit array, so "errors" is [] rather than null when the verb failed without
    // saying anything.
    nlohmann::ordered_json errors = nlohmann::ordered_json::array();
    // One entry a line; a last line without its line end counts too.
    const std::string_view said = verb_err.str();
    // find returns npos when no line end remains, and min turns that into the string's size, so a
    // last line without '\n' is kept. A trailing '\n' moves start to the size and ends the loop,
    // adding no empty entry: "a\nb" gives ["a","b"] and "a\n" gives ["a"].
    for (std::size_t start = 0; start < said.size();) {
        const std::size_t end = std::min(said.find('\n', start), said.size());
        errors.push_back(said.substr(start, end - start));
        start = end + 1;
    }
    // ordered_json keeps the insertion order, so the object always reads ok, status, errors.
    // Example: "units --json length" fails in ParseArgs with status 2 and prints
    // {"ok":false,"status":2,"errors":["velmora-cli units: unknown option --json ..."]}.
    WriteJson({{"ok", false}, {"status", status}, {"errors", errors}}, out);
    return status;
}

namespace {

// The checks run in a fixed order: global help and version first, then the verb lookup, then
// option parsing, and only then the verb itself. Global --help and --version therefore never reach
// the unknown-option branch.
int run_verb(std::span<const std::string_view> args, Input& in, Output& out, Output& err, const Environment& env) {
    // An empty command line is bad usage, exit status 2.
    if (args.empty()) {
        err << "velmora-cli: missing verb (see velmora-cli --help)\n";
        return kUsage;
    }
    const std::string_view verb = args[0];
    const Args rest = args.subspan(1);
    // The overall help is printed only when the help word is in the verb's place. "convert --help"
    // instead reaches ParseArgs and prints convert's own help.
    if (verb == "--help" || verb == "-h" || verb == "help") {
        out << kHelp;
        return kSuccess;
    }
    // The version line uses kVersion from engine/version.h.
    if (verb == "--version") {
        out << "velmora-cli " << kVersion << '\n';
        return kSuccess;
    }
    // The match is exact and case-sensitive: "Convert" is not a verb.
    const auto v = std::find_if(std::begin(kVerbs), std::end(kVerbs), [&](const Verb& x) { return x.name == verb; });
    // A first word starting with "-" that names no verb is reported as an option. Suggestions are
    // drawn only from --help and --version, the only options allowed in the verb's place, so
    // "--verison" suggests --version.
    if (v == std::end(kVerbs) && verb.starts_with("-")) {
        const std::vector<std::string> near = engine::NearestNames(verb, {"--help", "--version"}, 1, 3);
        err << "velmora-cli: unknown option " << verb;
        if (!near.empty()) err << "; did you mean " << near.front() << "?";
        err << " (see velmora-cli --help)\n";
        return kUsage;
    }
    // Any other unknown first word is compared with the verb names for a suggestion, so "conver"
    // can suggest "convert".
    if (v == std::end(kVerbs)) {
        std::vector<std::string> names;
        for (const Verb& x : kVerbs) names.emplace_back(x.name);
        const std::vector<std::string> near = engine::NearestNames(verb, names, 1, 3);
        err << "velmora-cli: unknown verb \"" << verb << "\"";
        if (!near.empty()) err << "; did you mean \"" << near.front() << "\"?";
        err << " (see velmora-cli --help)\n";
        return kUsage;
    }
    // ParseArgs gets only the words after the verb and prints its own usage line on failure, so
    // this function only has to return kUsage.
    const auto parsed = ParseArgs(verb, rest, v->options, err);
    if (!parsed) return kUsage;
    // Help is checked after parsing, and ParseArgs suppresses its error when help was asked for.
    // So "convert --bogus --help" prints convert's help with status 0.
    if (parsed->help) {
        out << v->help;
        return kSuccess;
    }
    // The verb receives these streams. Under --json they are the string buffers made by run, not
    // the caller's streams.
    Io io{in, out, err, env};
    return v->run(*parsed, io);
}

}  // namespace

}  // namespace velmora::cli
