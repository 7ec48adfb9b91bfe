/*
 * Turns a value text into a ValueReading: a plain number, a number with units, a clock time, an
 * arithmetic result, a partial reading with a note, or a refusal. ReadValueText trims the text and
 * sends it to ComputeValue first when it holds an arithmetic-only sign. Otherwise read_alone goes
 * first: ReadWrittenNumber takes the leading number in its written forms (vulgar and slash
 * fractions, mixed numbers, thousands groups, either decimal separator) and hands plain digits to
 * ReadLeadingNumber. clock or units_reading then take the rest, and with_units sums the parts in
 * the last part's unit through UnitChecks::convert. Arithmetic reads what the trade forms leave
 * partial.
 */
#include "engine/value_text.h"

#include <array>
#include <charconv>
#include <cmath>

#include "engine/ascii_case.h"
#include "engine/number_text.h"
#include "engine/temperature.h"
#include "engine/text_match.h"
#include "engine/value_expression.h"
#include "engine/value_reading.h"

namespace velmora::engine {
namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// pos may equal the size, where substr gives an empty view that matches only an empty `what`; a
// larger pos returns false instead of letting substr throw.
bool starts(std::string_view text, std::size_t pos, std::string_view what) {
    return pos <= text.size() && text.substr(pos, what.size()) == what;
}

// UTF-8 byte sequences: callers advance by size(), which is 2 or 3 bytes, never 1.
constexpr std::string_view kNoBreakSpace = "\u00A0";
constexpr std::string_view kThinSpace = "\u2009";
constexpr std::string_view kNarrowNoBreakSpace = "\u202F";
constexpr std::string_view kFractionSlash = "\u2044";
constexpr std::string_view kMinusSign = "\u2212";

struct Vulgar {
    std::string_view text;
    double value;
};
// No entry is a prefix of another, so the order of the search never changes which fraction
// matches.
constexpr std::array<Vulgar, 9> kVulgarFractions{{
    {"\u00BD", 1.0 / 2},
    {"\u00BC", 1.0 / 4},
    {"\u00BE", 3.0 / 4},
    {"\u215B", 1.0 / 8},
    {"\u215C", 3.0 / 8},
    {"\u215D", 5.0 / 8},
    {"\u215E", 7.0 / 8},
    {"\u2153", 1.0 / 3},
    {"\u2154", 2.0 / 3},
}};

// The vulgar fraction at pos, with its length in bytes.
std::optional<Vulgar> vulgar_at(std::string_view text, std::size_t pos) {
    // Every vulgar fraction is a character beyond ASCII.
    if (pos >= text.size() || static_cast<unsigned char>(text[pos]) < 0x80) return std::nullopt;
    for (const Vulgar& v : kVulgarFractions)
        if (starts(text, pos, v.text)) return v;
    return std::nullopt;
}

// Counts ASCII digits only; 0 when pos is at or past the end.
std::size_t digits_at(std::string_view text, std::size_t pos) {
    std::size_t n = 0;
    while (pos + n < text.size() && is_digit(text[pos + n])) ++n;
    return n;
}

// The length of a fraction slash ("/" or U+2044) at pos, 0 when none.
std::size_t slash_at(std::string_view text, std::size_t pos) {
    if (pos < text.size() && text[pos] == '/') return 1;
    return starts(text, pos, kFractionSlash) ? kFractionSlash.size() : 0;
}

// Takes bare digits with no sign or point; an empty view gives 0, because v starts at 0 and
// from_chars writes nothing when it fails.
double whole(std::string_view digits) {
    double v = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), v);
    return v;
}

// The thousands separators a number may use besides the blank; the one the
// decimal separator is not.
std::size_t group_separator_at(std::string_view text, std::size_t pos, const NumberOptions& o) {
    if (pos >= text.size()) return 0;
    const char c = text[pos];
    // Whichever of ',' and '.' is not the decimal separator groups thousands, and the apostrophe
    // and blank group under both settings. Under decimal_comma, "1.000" returns 1 at the dot.
    if (c == (o.decimal_comma ? '.' : ',') || c == '\'' || c == ' ') return 1;
    // The Unicode spaces are matched as byte sequences, so their length in bytes is returned.
    for (std::string_view s : {kNoBreakSpace, kThinSpace, kNarrowNoBreakSpace})
        if (starts(text, pos, s)) return s.size();
    return 0;
}

// `used` counts bytes from the start of the text given to ReadWrittenNumber, leading blanks and
// sign included.
WrittenNumber number(double v, std::size_t used) { return {WrittenNumber::Kind::Number, v, used, {}}; }

WrittenNumber refused(std::string reason) { return {WrittenNumber::Kind::Refused, 0, 0, std::move(reason)}; }

std::string zero_denominator(std::string_view written) {
    return std::string(written) + ": a fraction cannot have 0 below the line";
}

// The described leading-number reading, for every text the written forms leave alone.
WrittenNumber leading(std::string_view text) {
    std::size_t used = 0;
    const std::optional<double> v = ReadLeadingNumber(text, used);
    if (!v) return {};
    return number(*v, used);
}

}  // namespace

// sign_allowed is false for the later numbers of a value: there a leading '+' or '-' means no
// number at all. Also, with no digits the leading-number rule is not tried.
WrittenNumber ReadWrittenNumber(std::string_view text, const NumberOptions& o, bool sign_allowed) {
    std::size_t p = 0;
    while (p < text.size() && text[p] == ' ') ++p;
    // Refusal texts quote from here, so leading blanks never appear in a note.
    const std::size_t start = p;
    bool negative = false;
    // ASCII '+', '-' and U+2212 are all signs, and blanks may follow, so "- 5" reads as -5.
    if (sign_allowed) {
        if (p < text.size() && (text[p] == '+' || text[p] == '-')) {
            negative = text[p] == '-';
            ++p;
        } else if (starts(text, p, kMinusSign)) {
            negative = true;
            p += kMinusSign.size();
        }
        while (p < text.size() && text[p] == ' ') ++p;
    } else if (p < text.size() && (text[p] == '+' || text[p] == '-')) {
        return {};
    }
    const auto signed_number = [&](double v, std::size_t used) { return number(negative ? -v : v, used); };
    const char point = o.decimal_comma ? ',' : '.';
    const char other = o.decimal_comma ? '.' : ',';

    // "½" alone reads 0.5, with `used` the 2 bytes of the character past p.
    if (const auto v = vulgar_at(text, p)) return signed_number(v->value, p + v->text.size());
    const std::size_t n1 = digits_at(text, p);
    if (n1 == 0) {
        // ",5" is a number only with the decimal comma; ".5" as it always was.
        if (o.decimal_comma && p < text.size() && text[p] == ',' && digits_at(text, p + 1) > 0) {
            const std::size_t nd = digits_at(text, p + 1);
            return signed_number(whole(text.substr(p + 1, nd)) / std::pow(10.0, static_cast<double>(nd)), p + 1 + nd);
        }
        // Under decimal_comma, ".5" is refused with the suggestion ",5" rather than read as a
        // half.
        if (o.decimal_comma && p < text.size() && text[p] == '.' && digits_at(text, p + 1) > 0)
            return refused(std::string(Trimmed(text.substr(start, p + 1 + digits_at(text, p + 1) - start))) +
                           ": write ," + std::string(text.substr(p + 1, digits_at(text, p + 1))) +
                           ", or choose the decimal point (View > Number format)");
        // With the point, ".5" goes to the leading-number rule here.
        return sign_allowed ? leading(text) : WrittenNumber{};
    }
    const std::string_view d1 = text.substr(p, n1);
    std::size_t q = p + n1;

    // 1½, 1 ½
    if (const auto v = vulgar_at(text, q)) return signed_number(whole(d1) + v->value, q + v->text.size());
    if (q < text.size() && text[q] == ' ')
        if (const auto v = vulgar_at(text, q + 1)) return signed_number(whole(d1) + v->value, q + 1 + v->text.size());
    // 3/8
    if (const std::size_t s = slash_at(text, q); s > 0) {
        const std::size_t n2 = digits_at(text, q + s);
        if (n2 > 0) {
            const std::size_t end = q + s + n2;
            const double below = whole(text.substr(q + s, n2));
            if (below == 0) return refused(zero_denominator(Trimmed(text.substr(start, end - start))));
            return signed_number(whole(d1) / below, end);
        }
    }
    // 1 1/2, 1-1/2, 1<no-break space>1/2
    for (std::string_view sep : {std::string_view(" "), std::string_view("-"), kNoBreakSpace}) {
        if (!starts(text, q, sep)) continue;
        const std::size_t r = q + sep.size();
        const std::size_t n2 = digits_at(text, r);
        const std::size_t s = n2 > 0 ? slash_at(text, r + n2) : 0;
        const std::size_t n3 = s > 0 ? digits_at(text, r + n2 + s) : 0;
        if (n3 == 0) continue;
        const std::size_t end = r + n2 + s + n3;
        const double below = whole(text.substr(r + n2 + s, n3));
        if (below == 0) return refused(zero_denominator(Trimmed(text.substr(start, end - start))));
        return signed_number(whole(d1) + whole(text.substr(r, n2)) / below, end);
    }

    // Groups of three digits, all with one separator.
    bool written_form = o.decimal_comma;  // with the comma every number reads here
    std::string digits(d1);
    // Groups are looked for only after at most three leading digits, so "1234,567" is never
    // grouped.
    if (n1 <= 3) {
        // The first separator fixes `sep`, and every later group must use the same one and have
        // exactly three digits. "1,000,000" gives 1000000. In "1,0000" the run after the comma has
        // four digits, so nothing is grouped.
        const std::size_t s = group_separator_at(text, q, o);
        const std::string_view sep = text.substr(q, s);
        while (s > 0 && starts(text, q, sep) && digits_at(text, q + s) == 3) {
            // "1'000" groups thousands; "1'000\"" would be a foot and inches.
            if (sep == "'" && (starts(text, q + s + 3, "\"") || starts(text, q + s + 3, "\u2033"))) break;
            digits += text.substr(q + s, 3);
            q += s + 3;
            // Groups joined only by blanks keep the leading-number rule unless decimal_comma is
            // set.
            if (sep != " ") written_form = true;
        }
    }
    std::string decimals;
    // With the point, "5." leaves the dot unread because there are no digits after it. With the
    // comma, "5," takes the comma too.
    if (q < text.size() && text[q] == point) {
        const std::size_t nd = digits_at(text, q + 1);
        decimals = text.substr(q + 1, nd);
        if (nd > 0 || o.decimal_comma) q += 1 + nd;
    }
    // A separator left that cannot separate thousands: a decimal mark of the other convention.
    if (q < text.size() && text[q] == other && digits_at(text, q + 1) > 0) {
        const std::size_t nd = digits_at(text, q + 1);
        const std::string written(Trimmed(text.substr(start, q + 1 + nd - start)));
        const std::string choose = o.decimal_comma ? ", or choose the decimal point (View > Number format)"
                                                   : ", or choose the decimal comma (View > Number format)";
        if (!decimals.empty()) return refused(written + ": a number has one decimal separator" + choose);
        // Built from the grouped digits with their separators dropped. "1,000,5" groups to "1000"
        // and suggests "1000.5".
        const std::string suggestion = (negative ? "-" : "") + digits + std::string(1, point == '.' ? '.' : ',') +
                                       std::string(text.substr(q + 1, nd));
        return refused(written + ": write " + suggestion + choose);
    }
    if (!written_form) return leading(text);

    // Exponent, as the leading-number rule reads it but without blanks.
    std::string exponent;
    // E, e, D or d, an optional sign, then digits with no blank between. "1,000e3" gives 1000e3. A
    // letter with no digits after it is left unread and ends `used`.
    if (q < text.size() && (text[q] == 'E' || text[q] == 'e' || text[q] == 'D' || text[q] == 'd')) {
        std::size_t e = q + 1;
        std::string sign;
        if (e < text.size() && (text[e] == '+' || text[e] == '-')) sign = text[e++];
        const std::size_t ne = digits_at(text, e);
        if (ne > 0) {
            exponent = "e" + sign + std::string(text.substr(e, ne));
            q = e + ne;
        }
    }
    // Always uses '.', since std::from_chars reads without a locale.
    std::string clean = digits;
    if (!decimals.empty()) clean += "." + decimals;
    clean += exponent;
    double v = 0;
    const auto r = std::from_chars(clean.data(), clean.data() + clean.size(), v);
    // On overflow from_chars leaves v unset, so a negative exponent is taken as underflow to 0 and
    // any other as HUGE_VAL.
    if (r.ec == std::errc::result_out_of_range) v = exponent.find('-') != std::string::npos ? 0.0 : HUGE_VAL;
    return signed_number(v, q);
}

// With the point, a text that ReadLeadingNumber reads up to trailing blanks or tabs is returned as
// that rule gives it. Anything else must be read whole by ReadWrittenNumber. A refused, partial or
// empty text gives nullopt.
std::optional<double> PlainValue(std::string_view text, const NumberOptions& o) {
    // With the point, a text the leading-number rule reads whole reads the same as written:
    // no written form (fraction, group, comma) leaves it a number.
    if (!o.decimal_comma) {
        std::size_t used = 0;
        const std::optional<double> v = ReadLeadingNumber(text, used);
        if (v) {
            while (used < text.size() && (text[used] == ' ' || text[used] == '\t')) ++used;
            if (used == text.size()) return v;
        }
    }
    const std::string_view t = Trimmed(text);
    if (t.empty()) return std::nullopt;
    const WrittenNumber n = ReadWrittenNumber(t, o);
    if (n.kind != WrittenNumber::Kind::Number || n.used != t.size()) return std::nullopt;
    return n.value;
}

// The result is a view of the static table or of `name` itself, so `name` must outlive it.
// Matching is exact or on the lowercased name: "ST" and "st" both give "stone".
std::string_view UnitForName(std::string_view name) {
    struct Alias {
        std::string_view name;
        std::string_view unit;
    };
    static constexpr Alias kAliases[] = {
        {"st", "stone"}, {"arcmin", "min"}, {"arcsec", "s"}, {"\u00B0", "deg"}, {"\u00BA", "deg"},
    };
    for (const Alias& a : kAliases)
        if (ToLower(name) == a.name || name == a.name) return a.unit;
    return name;
}

namespace {

// Sets len only when returning true: the ASCII ' and ", U+2032 and U+2033, and the degree signs.
bool is_mark_at(std::string_view text, std::size_t pos, std::size_t& len) {
    if (pos >= text.size()) return false;
    if (text[pos] == '\'' || text[pos] == '"') {
        len = 1;
        return true;
    }
    if (static_cast<unsigned char>(text[pos]) < 0x80) return false;  // the other marks are beyond ASCII
    for (std::string_view m : {"\u2032", "\u2033"}) {
        if (starts(text, pos, m)) {
            len = m.size();
            return true;
        }
    }
    // "°C" is a temperature's name; "12°" alone a degree of arc.
    for (std::string_view m : {"\u00B0", "\u00BA"}) {
        if (starts(text, pos, m)) {
            const std::size_t after = pos + m.size();
            // In "20°C" the degree sign is followed by a letter, so it is no mark and "°C" is read
            // as one unit name. In "12°" it is a mark.
            if (after < text.size() && AsciiUpper(text[after]) >= 'A' && AsciiUpper(text[after]) <= 'Z') return false;
            len = m.size();
            return true;
        }
    }
    return false;
}

// A digit, a vulgar fraction, or a point followed by a digit. A sign or a leading comma does not
// count here.
bool number_starts_at(std::string_view text, std::size_t pos) {
    if (pos >= text.size()) return false;
    if (is_digit(text[pos])) return true;
    if (vulgar_at(text, pos)) return true;
    return text[pos] == '.' && pos + 1 < text.size() && is_digit(text[pos + 1]);
}

bool is_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// "6in" of "5ft6in": digits right after a letter, then a letter. With juxtaposed set, a
// unit's name ends there; only tried when the name read whole is no unit ("m2" stays m^2).
bool juxtaposed_number_at(std::string_view text, std::size_t i) {
    if (i == 0 || !is_digit(text[i]) || !is_letter(text[i - 1])) return false;
    while (i < text.size() && (is_digit(text[i]) || text[i] == '.')) ++i;
    return i < text.size() && is_letter(text[i]);
}

// Where a unit's name written after a number ends: at a mark, or at a blank or
// "-" that a number follows, or (juxtaposed) where a number and a unit follow it unspaced.
std::size_t unit_end(std::string_view text, std::size_t pos, bool juxtaposed = false) {
    std::size_t mark = 0;
    for (std::size_t i = pos; i < text.size(); ++i) {
        if (i > pos && is_mark_at(text, i, mark)) return i;
        if (juxtaposed && i > pos && juxtaposed_number_at(text, i)) return i;
        if (text[i] == ' ' || text[i] == '-') {
            std::size_t j = i;
            while (j < text.size() && (text[j] == ' ' || text[j] == '-')) ++j;
            if (number_starts_at(text, j)) return i;
        }
    }
    return text.size();
}

ValueReading partial(std::string_view text, double v, std::size_t used) {
    ValueReading r;
    r.kind = ValueReading::Kind::Partial;
    r.number = v;
    // The note quotes the trimmed remainder after the bytes used, with the number in PlainNumber's
    // form.
    r.note = "Read as " + PlainNumber(v) + " (\"" + std::string(Trimmed(text.substr(used))) + "\" ignored)";
    return r;
}

ValueReading refused_value(std::string reason) {
    ValueReading r;
    r.kind = ValueReading::Kind::Refused;
    r.note = std::move(reason);
    return r;
}

// Sums the parts in the last part's unit; refuses parts that do not convert to it.
ValueReading with_units(std::string_view text, std::vector<ValuePart> parts, const UnitChecks& checks) {
    const std::string& last = parts.back().unit;
    if (parts.size() > 1) {
        // A temperature on a scale cannot be one part of several.
        for (const ValuePart& p : parts)
            if (ScaleLetter(ToUpper(p.unit)))
                return refused_value(std::string(text) + ": temperatures on a scale do not add up");
    }
    // A first amount of -0 compares equal to 0, so the text's leading '-' keeps "-0 ft 6 in"
    // negative.
    const bool negative = parts.front().amount < 0 || (parts.front().amount == 0 && Trimmed(text).front() == '-');
    double total = 0;
    for (const ValuePart& p : parts) {
        const std::optional<double> v = checks.convert(std::fabs(p.amount), p.unit, last);
        if (!v)
            return refused_value(std::string(text) + ": " + p.label + " and " + parts.back().label +
                                 " do not convert to one another");
        total += *v;
    }
    ValueReading r;
    r.kind = ValueReading::Kind::WithUnits;
    r.number = negative ? -total : total;
    r.parts = std::move(parts);
    return r;
}

// "1:30:00" or "1:30": hours, minutes and seconds.
std::optional<ValueReading> clock(std::string_view text, const WrittenNumber& hours, const NumberOptions& o,
                                  const UnitChecks& checks) {
    std::vector<ValuePart> parts{{hours.value, "h", "h"}};
    std::size_t q = hours.used;
    static constexpr std::string_view kNext[] = {"min", "s"};
    for (std::string_view unit : kNext) {
        if (q >= text.size() || text[q] != ':') break;
        const std::size_t n = digits_at(text, q + 1);
        // Minutes and seconds take one or two digits; three digits is no clock.
        if (n == 0 || n > 2) return std::nullopt;
        double v = whole(text.substr(q + 1, n));
        q += 1 + n;
        if (unit == "s" && q < text.size() && text[q] == (o.decimal_comma ? ',' : '.')) {
            const std::size_t nd = digits_at(text, q + 1);
            v += whole(text.substr(q + 1, nd)) / std::pow(10.0, static_cast<double>(nd));
            q += 1 + nd;
        }
        if (v >= 60) return refused_value(std::string(text) + ": minutes and seconds run from 0 to 59");
        parts.push_back({v, std::string(unit), std::string(unit)});
    }
    // Fails on text left after the last field, on hours with no second field, and on hours with a
    // fraction such as "1.5:30".
    if (q != text.size() || parts.size() < 2 || hours.value != std::trunc(hours.value)) return std::nullopt;
    return with_units(text, std::move(parts), checks);
}

}  // namespace

// Labels joined with ';', the separator SameUnits splits on.
std::string ValueReading::units() const {
    std::string s;
    for (const ValuePart& p : parts) {
        if (!s.empty()) s += ';';
        s += p.label;
    }
    return s;
}

std::string ValueReading::written() const {
    std::string s;
    for (const ValuePart& p : parts) {
        if (!s.empty()) s += ' ';
        // Only the first amount shows its sign, matching with_units, which takes the sign from the
        // first part: "-5 ft 3 in".
        s += PlainNumber(&p == &parts.front() ? p.amount : std::fabs(p.amount)) + " " + p.label;
    }
    return s;
}

namespace {

// Number, unit, number, unit, ...; marks (' " ° ′ ″) are units of their own. A
// text that is no unit after the first number is a Partial reading.
ValueReading units_reading(std::string_view text, const WrittenNumber& first, const NumberOptions& o,
                           const UnitChecks& c, bool juxtaposed = false) {
    const UnitChecks* checks = &c;
    std::vector<ValuePart> parts;
    std::size_t q = first.used;
    double amount = first.value;
    bool degrees = false;
    bool minutes_of_arc = false;
    for (;;) {
        while (q < text.size() && text[q] == ' ') ++q;
        std::size_t mark = 0;
        std::string label;
        std::string unit;
        if (is_mark_at(text, q, mark)) {
            const std::string_view m = text.substr(q, mark);
            q += mark;
            if (m == "\u00B0" || m == "\u00BA") {
                degrees = true;
                label = "deg";
            } else if (m == "'" || m == "\u2032") {
                label = degrees ? "arcmin" : "ft";
                minutes_of_arc = degrees;
            } else {
                label = degrees || minutes_of_arc ? "arcsec" : "in";
            }
        } else {
            const std::size_t end = unit_end(text, q, juxtaposed);
            label = std::string(Trimmed(text.substr(q, end - q)));
            q = end;
        }
        // No unit text after the number ends the loop, leaving q where the name would start.
        if (label.empty()) break;
        unit = std::string(UnitForName(label));
        parts.push_back({amount, unit, label});
        while (q < text.size() && text[q] == ' ') ++q;
        // Only one '-', with blanks around it, may join two parts.
        if (q < text.size() && text[q] == '-') ++q;
        while (q < text.size() && text[q] == ' ') ++q;
        if (q >= text.size()) break;
        // Later numbers take no sign, so a '+' there ends the loop with text left over, and the
        // value reads as partial.
        const WrittenNumber next = ReadWrittenNumber(text.substr(q), o, false);
        if (next.kind == WrittenNumber::Kind::Refused) return refused_value(next.reason);
        if (next.kind == WrittenNumber::Kind::None) break;
        amount = next.value;
        q += next.used;
        // When the first part is a unit, "5'3" is refused; otherwise the value reads as the first
        // number alone.
        if (q >= text.size()) {
            // A number left without its unit: "5'3" could be 5 ft 3 in or a slip.
            if (!parts.empty() && checks->is_unit(parts.front().unit))
                return refused_value(std::string(text) + ": the last number has no unit (write 5 ft 3 in or 5'3\")");
            return partial(text, first.value, first.used);
        }
    }
    // Text left over, no parts, or a first part that is no unit reads as the first number with the
    // rest ignored.
    if (parts.empty() || q < text.size() || !checks->is_unit(parts.front().unit))
        return partial(text, first.value, first.used);
    // Once the first part is a unit, every later part must be one too: "5 ft 3 xyz" is refused.
    for (const ValuePart& p : parts)
        if (!checks->is_unit(p.unit)) return refused_value(std::string(text) + ": \"" + p.label + "\" is no unit");
    ValueReading units = with_units(text, std::move(parts), *checks);
    // A single part keeps in `note` what the number alone would have read as, though ValueNote
    // gives no note for WithUnits.
    if (units.parts.size() == 1) units.note = partial(text, first.value, first.used).note;
    return units;
}

// The value as read without arithmetic: a number, a value with its units, or a leading number.
ValueReading read_alone(std::string_view text, const NumberOptions& o, const UnitChecks* checks,
                        std::string_view from) {
    ValueReading r;
    const WrittenNumber first = ReadWrittenNumber(text, o, true);
    if (first.kind == WrittenNumber::Kind::Refused) return refused_value(first.reason);
    // The note says the text reads as 0; `number` is not set.
    if (first.kind == WrittenNumber::Kind::None) {
        r.note = "No number at the start: read as 0";
        return r;
    }
    if (first.used >= text.size()) {
        r.kind = ValueReading::Kind::Number;
        r.number = first.value;
        return r;
    }
    // Without checks no name counts as a unit, so any text after the number is ignored.
    if (!checks) return partial(text, first.value, first.used);

    if (text[first.used] == ':') {
        // A clock is read only when `from` converts 1 to seconds or is the h;min;s or h;min set.
        // Otherwise "1:30" reads as 1 with ":30" ignored.
        const bool time =
            !from.empty() && (checks->convert(1, from, "s") || SameUnits(from, "h;min;s") || SameUnits(from, "h;min"));
        if (time)
            if (auto c = clock(text, first, o, *checks)) {
                c->clock = true;
                return std::move(*c);
            }
        return partial(text, first.value, first.used);
    }

    ValueReading units = units_reading(text, first, o, *checks);
    // "5ft6in": parts written without blanks, read so only when the whole does not read.
    if (units.kind != ValueReading::Kind::WithUnits) {
        ValueReading unspaced = units_reading(text, first, o, *checks, true);
        if (unspaced.kind == ValueReading::Kind::WithUnits && unspaced.parts.size() > 1) return unspaced;
    }
    {
        // The leading-number rule reads "1 d 6 h" as 1E6 h; a value with its units goes first.
        const std::string_view span = text.substr(0, first.used);
        // Only the first blank followed by E or D inside the first number is tried. The text is
        // reread from the number before it, and that reading is kept only when it gives units.
        for (std::size_t i = 0; i + 1 < span.size(); ++i) {
            const char c = AsciiUpper(span[i + 1]);
            if (span[i] != ' ' || (c != 'E' && c != 'D')) continue;
            const WrittenNumber mantissa = ReadWrittenNumber(text.substr(0, i), o, true);
            // The mantissa must end exactly at that blank, or no split is tried.
            if (mantissa.kind != WrittenNumber::Kind::Number || mantissa.used != i) break;
            ValueReading split = units_reading(text, mantissa, o, *checks);
            if (split.kind == ValueReading::Kind::WithUnits) return split;
            break;
        }
    }
    return units;
}

// Both `number` and `si` take the computed value; with units it is coherent SI, or kelvin when
// `scale` is set.
ValueReading computed_reading(const ComputedValue& c) {
    if (c.kind == ComputedValue::Kind::Refused) return refused_value(c.reason);
    ValueReading r;
    r.computed = true;
    r.number = c.value;
    if (!c.units) {
        r.kind = ValueReading::Kind::Number;
        return r;
    }
    r.kind = ValueReading::Kind::Quantity;
    r.si = c.value;
    r.dimension = c.dimension;
    r.scale = c.scale;
    return r;
}

}  // namespace

ValueReading ReadValueText(std::string_view raw, const NumberOptions& o, const UnitChecks* checks,
                           std::string_view from) {
    const std::string_view text = Trimmed(raw);
    // An empty text returns a default ValueReading without trying any reading.
    if (text.empty()) return {};
    // The unit word reader is passed to arithmetic only when the checks carry one, so without it
    // arithmetic reads numbers only.
    const UnitWordReader* words = checks && checks->unit_word ? &checks->unit_word : nullptr;
    // A sign only arithmetic uses: the expression goes first. Otherwise the trade forms
    // ("1-1/2", "4'-8 3/8\"", "5 ft 3 in") go first, and arithmetic reads what they leave.
    const bool arithmetic = HasArithmeticSign(text);
    if (arithmetic) {
        const ComputedValue c = ComputeValue(text, o, words);
        if (c.kind != ComputedValue::Kind::NotArithmetic) return computed_reading(c);
    }
    ValueReading alone = read_alone(text, o, checks, from);
    // "3 - 1/2" has no arithmetic-only sign and reads alone as 3 with the rest ignored;
    // ComputeValue then gives 2.5. Text ComputeValue does not read keeps the alone reading and its
    // note.
    if (!arithmetic && (alone.kind == ValueReading::Kind::Partial || alone.kind == ValueReading::Kind::NoNumber)) {
        const ComputedValue c = ComputeValue(text, o, words);
        if (c.kind != ComputedValue::Kind::NotArithmetic) return computed_reading(c);
    }
    return alone;
}

// Names are split on ';' or '+', trimmed, lowercased and compared in order: "H; Min" equals
// "h;min", but "min;h" does not.
bool SameUnits(std::string_view a, std::string_view b) {
    const auto split = [](std::string_view t) {
        std::vector<std::string> names;
        std::size_t start = 0;
        for (;;) {
            const std::size_t end = t.find_first_of(";+", start);
            names.push_back(ToLower(Trimmed(t.substr(start, end == std::string_view::npos ? end : end - start))));
            if (end == std::string_view::npos) return names;
            start = end + 1;
        }
    };
    return split(a) == split(b);
}

// Complete readings give an empty note, so callers show a note only for partial, missing or
// refused numbers.
std::string ValueNote(const ValueReading& r) {
    switch (r.kind) {
        case ValueReading::Kind::Number:
        case ValueReading::Kind::WithUnits:
        case ValueReading::Kind::Quantity: return {};
        case ValueReading::Kind::Partial:
        case ValueReading::Kind::NoNumber:
        case ValueReading::Kind::Refused: return r.note;
    }
    return {};
}

// Every '.' in the text is replaced, not only decimal points.
std::string WithDecimalSeparator(std::string text, const NumberOptions& o) {
    if (o.decimal_comma)
        for (char& c : text)
            if (c == '.') c = ',';
    return text;
}

}  // namespace velmora::engine
