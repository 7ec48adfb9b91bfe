/*
 * Evaluates a text as arithmetic over numbers and units, giving a value in coherent SI with its
 * dimension, or a refusal with a reason. Parser is a recursive-descent reader over one text: tok_
 * holds the current token, and next() lexes the following one from tok_.end, so tokens are made
 * only as the grammar asks for them. The grammar runs sum, product, unary, raised, primary and
 * amount, and each step builds Operands whose checks throw Failure through fail(). run() counts
 * operators in operations_ and decides whether a failed or operator-free text is refused or handed
 * back empty, so the caller keeps the text's plain reading. ComputeValue trims and bounds the text
 * before one Parser runs.
 */
#include "engine/value_expression.h"

#include <cmath>
#include <cstdlib>
#include <numbers>

#include "engine/ascii_case.h"
#include "engine/temperature.h"
#include "engine/text_match.h"

namespace velmora::engine {
namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool is_blank(char c) { return c == ' ' || c == '\t'; }
// The pos <= size guard keeps substr from throwing; at pos == size the substring is empty and only
// an empty what matches.
bool starts(std::string_view text, std::size_t pos, std::string_view what) {
    return pos <= text.size() && text.substr(pos, what.size()) == what;
}

// Multi-byte signs, compared byte by byte with the text, so the text must use the same encoding as
// these literals.
constexpr std::string_view kTimes = "\u00D7";
constexpr std::string_view kDivide = "\u00F7";
constexpr std::string_view kMiddleDot = "\u00B7";
constexpr std::string_view kDotOperator = "\u22C5";
constexpr std::string_view kMinusSign = "\u2212";
constexpr std::string_view kPi = "\u03C0";
constexpr std::string_view kDelta = "\u0394";
constexpr std::string_view kPrime = "\u2032";
constexpr std::string_view kDoublePrime = "\u2033";

// A foot or inch mark, with its length; 0 when none.
std::size_t mark_at(std::string_view t, std::size_t p) {
    if (p >= t.size()) return 0;
    if (t[p] == '\'' || t[p] == '"') return 1;
    // An ASCII byte other than the two quote marks cannot begin a prime, so the longer comparisons
    // are skipped.
    if (static_cast<unsigned char>(t[p]) < 0x80) return 0;  // the primes are beyond ASCII
    if (starts(t, p, kPrime)) return kPrime.size();
    if (starts(t, p, kDoublePrime)) return kDoublePrime.size();
    return 0;
}

// The length of a sign that is an operator at p; 0 when none.
std::size_t operator_at(std::string_view t, std::size_t p) {
    if (p >= t.size()) return 0;
    const char c = t[p];
    if (c == '+' || c == '-' || c == '*' || c == '/' || c == '^' || c == '(' || c == ')') return 1;
    if (static_cast<unsigned char>(c) < 0x80) return 0;  // the other signs are beyond ASCII
    for (std::string_view s : {kTimes, kDivide, kMiddleDot, kDotOperator, kMinusSign})
        if (starts(t, p, s)) return s.size();
    return 0;
}

// start and end are byte offsets into the parsed text; an End token is empty, with start == end at
// the text's end.
struct Token {
    enum class Type { End, Number, Word, Mark, Plus, Minus, Times, Divide, Power, Open, Close, Pi, Sqrt };
    Type type = Type::End;
    double number = 0;
    std::size_t start = 0;
    std::size_t end = 0;
    bool tight = false;  // a "-" with no blank on either side: "4'-8 3/8\""
};

// A quantity while it is computed: a number, or an amount in coherent SI with its dimension.
struct Operand {
    double v = 0;
    Dimension d;
    // Set once any unit word took part; sums and products carry it from either side, a power only
    // from its base.
    bool units = false;
    char scale = 0;         // on a scale with an offset: v in kelvin
    bool literal = false;   // a temperature as written ("20 °C"), which a sign may still turn
    double written = 0;     // the number written, for a literal
    std::size_t start = 0;  // its text
    std::size_t end = 0;
};

// Carries nothing: the reason and its hardness wait in the parser's reason_ and hard_ for run() to
// read.
struct Failure {};

// Used once per text; t_ is a view and o_ a reference, so the text and the options must outlive
// the parser.
class Parser {
public:
    Parser(std::string_view text, const NumberOptions& o, const UnitWordReader* units)
        : t_(text), o_(o), units_(units) {}

    ComputedValue run() {
        ComputedValue out;
        try {
            // tok_ starts as an empty token at offset 0, so this lexes the first token of the
            // text.
            next();
            const Operand r = sum();
            if (tok_.type != Token::Type::End) {
                if (tok_.type == Token::Type::Close) fail("\")\" has no \"(\" before it", true);
                fail("\"" + std::string(Trimmed(t_.substr(tok_.start))) + "\" does not continue the expression", false);
            }
            // No operator, parenthesis, pi or sqrt was seen ("2", "60 mph", even "5 ft 3 in"): the
            // empty result leaves the text to its plain reading.
            if (operations_ == 0) return out;
            // Each operation checks its own result, but a number read as it stands and only
            // wrapped in parentheses reaches here unchecked.
            if (!std::isfinite(r.v)) fail("the result leaves the number range", true);
            out.kind = ComputedValue::Kind::Value;
            out.value = r.v;
            out.units = r.units;
            out.dimension = r.d;
            out.scale = r.scale;
        } catch (const Failure&) {
            // A text that fails before any operator ("12abc", "5 (approx)") is no expression: it
            // keeps the reading it has alone.
            if (!hard_ && operations_ == 0) return out;
            out.kind = ComputedValue::Kind::Refused;
            out.reason = std::string(t_) + ": " + reason_;
        }
        return out;
    }

private:
    // hard means the failure refuses the text even when no operator was seen; a soft one before
    // any operator leaves the text unread.
    [[noreturn]] void fail(std::string reason, bool hard) {
        reason_ = std::move(reason);
        hard_ = hard;
        throw Failure{};
    }

    // The trimmed source span of an operand, quoted, for use inside failure reasons.
    std::string text_of(const Operand& a) const {
        return "\"" + std::string(Trimmed(t_.substr(a.start, a.end - a.start))) + "\"";
    }

    // ---- Tokens -----------------------------------------------------------------------

    bool word_breaks(std::size_t p) const {
        if (p >= t_.size()) return true;
        const char c = t_[p];
        if (is_blank(c) || mark_at(t_, p) > 0) return true;
        if (c == '/' || c == '-') {
            // "kg/m^3", "N-m" stay one name; "kg/2", "ft-3" end it.
            const char n = p + 1 < t_.size() ? t_[p + 1] : ' ';
            // A following "." breaks too, since ".5" begins a number.
            return is_digit(n) || is_blank(n) || n == '(' || n == '.' || operator_at(t_, p + 1) > 0;
        }
        // "m^2" and "s^-1" stay one name; a "^" followed by anything else ends it and becomes a
        // Power token.
        if (c == '^') {
            const std::size_t q = p + 1 < t_.size() && t_[p + 1] == '-' ? p + 2 : p + 1;
            return !(q < t_.size() && is_digit(t_[q]));
        }
        return operator_at(t_, p) > 0;
    }

    bool keyword(std::string_view w) const {
        return EqualIgnoringCase(w, "pi") || w == kPi || EqualIgnoringCase(w, "sqrt");
    }

    // One name, or several written with blanks between them ("cubic feet per minute").
    std::size_t word_end(std::size_t p) const {
        std::size_t e = p;
        while (!word_breaks(e)) {
            ++e;
            // The "-" of "^-" is stepped over here, since word_breaks would end the name at a "-"
            // followed by a digit.
            if (t_[e - 1] == '^' && e < t_.size() && t_[e] == '-') ++e;
        }
        if (e == p) ++e;  // a sign no rule knows is a name of one byte, which no table reads
        // A keyword never takes in the words after it, so "pi" and "sqrt" stay tokens of their
        // own.
        if (keyword(t_.substr(p, e - p))) return e;
        for (;;) {
            std::size_t q = e;
            while (q < t_.size() && is_blank(t_[q])) ++q;
            // q == e means no blank followed the name, so it ended at an operator or mark; a
            // digit, "." or sign after the blanks also ends it: "ft 3 in" stops before "3".
            if (q == e || q >= t_.size() || is_digit(t_[q]) || t_[q] == '.' || operator_at(t_, q) > 0 ||
                mark_at(t_, q) > 0)
                return e;
            std::size_t r = q;
            while (!word_breaks(r)) ++r;
            if (r == q || keyword(t_.substr(q, r - q))) return e;
            e = r;
        }
    }

    // Any byte beyond ASCII is first offered to the number reader; when that reads nothing, lex
    // falls through to the signs and words. p must be inside the text.
    bool number_starts(std::size_t p) const {
        const char c = t_[p];
        return is_digit(c) || c == '.' || (c == ',' && o_.decimal_comma) || static_cast<unsigned char>(c) >= 0x80;
    }

    Token lex(std::size_t p) {
        while (p < t_.size() && is_blank(t_[p])) ++p;
        Token k;
        k.start = p;
        k.end = p;
        if (p >= t_.size()) return k;
        if (number_starts(p)) {
            WrittenNumber w = ReadWrittenNumber(t_.substr(p), o_, false);
            // A number the reader refuses outright refuses the whole text, operator or not.
            if (w.kind == WrittenNumber::Kind::Refused) fail(w.reason, true);
            if (w.kind == WrittenNumber::Kind::Number && w.used > 0) {
                // The leading-number rule reads "1 d" of "1 d 6 h" as an exponent: a unit goes first.
                const std::string_view span = t_.substr(p, w.used);
                for (std::size_t i = 0; i < span.size(); ++i) {
                    if (!is_blank(span[i])) continue;
                    std::size_t j = i;
                    while (j < span.size() && is_blank(span[j])) ++j;
                    if (j < span.size() && !is_digit(span[j])) {
                        // Only the part before the blank is reread, and k.end below follows this
                        // shorter reading: "1 d 6 h" gives the number 1, leaving "d 6 h" to lex.
                        w = ReadWrittenNumber(t_.substr(p, i), o_, false);
                        break;
                    }
                }
                k.type = Token::Type::Number;
                k.number = w.value;
                k.end = p + w.used;
                return k;
            }
        }
        // Fills in the token's type and end and returns a copy of k.
        const auto op = [&](Token::Type type, std::size_t length) {
            k.type = type;
            k.end = p + length;
            return k;
        };
        if (const std::size_t m = mark_at(t_, p)) return op(Token::Type::Mark, m);
        // Checked before the switch so "**" is one Power token rather than two Times.
        if (starts(t_, p, "**")) return op(Token::Type::Power, 2);
        switch (t_[p]) {
            case '+': return op(Token::Type::Plus, 1);
            case '-':
                // A tight "-" joins the parts of "4'-8" in amount() and makes sum() refuse "1-3".
                k.tight = p > 0 && !is_blank(t_[p - 1]) && p + 1 < t_.size() && !is_blank(t_[p + 1]);
                return op(Token::Type::Minus, 1);
            case '*': return op(Token::Type::Times, 1);
            case '/': return op(Token::Type::Divide, 1);
            case '^': return op(Token::Type::Power, 1);
            case '(': return op(Token::Type::Open, 1);
            case ')': return op(Token::Type::Close, 1);
            default: break;
        }
        if (starts(t_, p, kMinusSign)) return op(Token::Type::Minus, kMinusSign.size());
        for (std::string_view s : {kTimes, kMiddleDot, kDotOperator})
            if (starts(t_, p, s)) return op(Token::Type::Times, s.size());
        if (starts(t_, p, kDivide)) return op(Token::Type::Divide, kDivide.size());
        // Everything else is a name, possibly several blank-separated words; "pi", "π" and "sqrt"
        // in any case become their own tokens.
        const std::size_t e = word_end(p);
        const std::string_view w = t_.substr(p, e - p);
        if (EqualIgnoringCase(w, "pi") || w == kPi) return op(Token::Type::Pi, e - p);
        if (EqualIgnoringCase(w, "sqrt")) return op(Token::Type::Sqrt, e - p);
        return op(Token::Type::Word, e - p);
    }

    void next() { tok_ = lex(tok_.end); }
    // Lexes the token after the current one without moving on; a number refused there still fails
    // the text.
    Token peek() { return lex(tok_.end); }

    // ---- Units --------------------------------------------------------------------------

    Operand unit(double amount, const Token& word, std::size_t start) {
        std::string_view name = t_.substr(word.start, word.end - word.start);
        if (word.type == Token::Type::Mark) name = name == "'" || name == kPrime ? "ft" : "in";
        Operand a;
        a.start = start;
        a.end = word.end;
        a.units = true;
        // A difference of temperatures: "10 Δ°F", "5 delta_C".
        std::string_view rest;
        if (starts(name, 0, kDelta))
            rest = name.substr(kDelta.size());
        else if (name.size() > 5 && EqualIgnoringCase(name.substr(0, 5), "delta"))
            rest = name.substr(name[5] == '_' || name[5] == '-' ? 6 : 5);
        if (!rest.empty()) {
            if (const char s = ScaleLetter(ToUpper(Trimmed(rest)))) {
                // A difference on the F or R scale converts at 5/9: 9 ΔF becomes 5, a difference
                // in kelvin.
                a.v = amount * (s == 'F' || s == 'R' ? 5.0 / 9 : 1.0);
                a.d = Dimension::Of({{Base::Temperature, 1}});
                return a;
            }
        }
        // With no unit reader, any word other than a temperature difference fails softly.
        if (!units_) fail("\"" + std::string(name) + "\" is no number", false);
        const UnitWord u = (*units_)(name);
        // A scale unit gives a literal temperature held in kelvin: 20 on 'C' gives v = 293.15,
        // written = 20.
        if (u.scale) {
            a.scale = u.scale;
            a.literal = true;
            a.written = amount;
            a.v = KelvinFrom(amount, u.scale);
            a.d = Dimension::Of({{Base::Temperature, 1}});
            return a;
        }
        if (!u.quantity)
            fail(u.reason.empty() ? "\"" + std::string(name) + "\" is no unit" : u.reason,
                 u.scale_named && HasArithmeticSign(t_));
        a.v = amount * u.quantity->factor;
        a.d = u.quantity->dimension;
        return a;
    }

    // ---- Arithmetic ---------------------------------------------------------------------

    Operand joined(const Operand& a, const Operand& b) const {
        // A fresh operand spanning both sides; the caller sets its value, dimension and flags.
        Operand r;
        r.start = a.start;
        r.end = b.end;
        return r;
    }

    void finite(const Operand& r) {
        if (!std::isfinite(r.v)) fail("the result leaves the number range", true);
    }

    void no_scale(const Operand& a, std::string_view what) {
        if (a.scale)
            fail(text_of(a) + " is a temperature on a scale: it takes no " + std::string(what) +
                     "; only a difference (K, \u0394\u00B0" + std::string(1, a.scale) + ") adds to it or comes off it",
                 true);
    }

    void dimensions_fit(const Dimension& d) {
        // Each exponent is capped at 64 in size, so repeated products cannot grow dimensions
        // without bound.
        for (const auto e : d.exponent)
            if (std::abs(e) > 64) fail("the powers of its units grow too large", true);
    }

    // A scaled temperature takes only a temperature difference, on either side of "+" and only as
    // the right side of "-": "20 °C + 5 K" gives 298.15 K on scale C.
    Operand add(const Operand& a, const Operand& b, bool minus) {
        Operand r = joined(a, b);
        r.units = a.units || b.units;
        r.d = a.d;
        if (a.scale && b.scale)
            fail(text_of(a) + (minus ? " minus " : " plus ") + text_of(b) +
                     ": two temperatures on scales do not add up; write the difference in K or \u0394\u00B0" +
                     std::string(1, b.scale),
                 true);
        const Dimension temperature = Dimension::Of({{Base::Temperature, 1}});
        if (a.scale || b.scale) {
            const Operand& absolute = a.scale ? a : b;
            const Operand& other = a.scale ? b : a;
            if (b.scale && minus)
                fail(text_of(a) + " minus " + text_of(b) +
                         ": a temperature on a scale comes off nothing; only a difference comes off it",
                     true);
            if (other.d != temperature)
                fail(text_of(other) + " is no temperature difference: only a difference (K, \u0394\u00B0" +
                         std::string(1, absolute.scale) + ") adds to " + text_of(absolute),
                     true);
            r.scale = absolute.scale;
            r.d = temperature;
        } else if (a.d != b.d) {
            fail(text_of(a) + " is " + a.d.text() + " and " + text_of(b) + " is " + b.d.text() +
                     ": a sum needs one dimension",
                 true);
        }
        r.v = minus ? a.v - b.v : a.v + b.v;
        // "20 °C - 300 K" gives -6.85 K and is refused.
        if (r.scale && r.v < 0) fail("the temperature falls below absolute zero", true);
        finite(r);
        return r;
    }

    Operand multiply(const Operand& a, const Operand& b, bool divide) {
        no_scale(a, divide ? "division" : "product");
        no_scale(b, divide ? "division" : "product");
        Operand r = joined(a, b);
        r.units = a.units || b.units;
        // Dimensions add their exponents, or subtract them for a quotient: m over s gives m·s^-1.
        r.d = a.d.times(b.d, divide ? -1 : 1);
        dimensions_fit(r.d);
        if (divide && b.v == 0) fail("division by zero", true);
        r.v = divide ? a.v / b.v : a.v * b.v;
        finite(r);
        if (r.v == 0 && a.v != 0) fail("the result leaves the number range", true);
        return r;
    }

    // The exponent must be dimensionless; a base with dimension takes only a whole exponent from
    // -16 to 16: (2 m)^3 gives 8 with m^3.
    Operand power(const Operand& a, const Operand& b) {
        no_scale(a, "power");
        no_scale(b, "power");
        if (!b.d.dimensionless()) fail("an exponent is a number, and " + text_of(b) + " is " + b.d.text(), true);
        Operand r = joined(a, b);
        r.units = a.units;
        if (!a.d.dimensionless()) {
            if (b.v != std::trunc(b.v) || std::fabs(b.v) > 16)
                fail(text_of(a) + " is " + a.d.text() + ": its power must be a whole number from -16 to 16", true);
            r.d = Dimension{}.times(a.d, static_cast<int>(b.v));
            dimensions_fit(r.d);
        }
        if (a.v == 0 && b.v < 0) fail("division by zero", true);
        r.v = std::pow(a.v, b.v);
        // NaN here comes from a negative base with a fractional exponent, such as (-8)^0.5.
        if (std::isnan(r.v)) fail("a negative number has no real power " + text_of(b), true);
        finite(r);
        return r;
    }

    // Halves each exponent, so every exponent must be even: sqrt(9 m^2) gives 3 m, sqrt(2 m)
    // fails.
    Operand root(const Operand& a, std::size_t start, std::size_t end) {
        no_scale(a, "square root");
        Operand r = a;
        r.start = start;
        r.end = end;
        r.literal = false;
        for (std::size_t i = 0; i < r.d.exponent.size(); ++i) {
            if (a.d.exponent[i] % 2 != 0)
                fail("the square root of " + text_of(a) + " (" + a.d.text() + ") has no dimension", true);
            r.d.exponent[i] = static_cast<std::int16_t>(a.d.exponent[i] / 2);
        }
        if (a.v < 0) fail("the square root of a negative number", true);
        r.v = std::sqrt(a.v);
        return r;
    }

    // ---- Grammar ------------------------------------------------------------------------

    void enter() {
        // Each enter() is paired with a --depth_ once its step returns; a Failure abandons the
        // parse, so the count is not restored then.
        if (++depth_ > kMaxExpressionDepth) fail("nested too deeply", true);
    }

    // Left-associative: "10 - 3 - 2" is (10 - 3) - 2 = 5.
    Operand sum() {
        Operand a = product();
        while (tok_.type == Token::Type::Plus || tok_.type == Token::Type::Minus) {
            const bool minus = tok_.type == Token::Type::Minus;
            // "1-3" may be a range or an unfinished mixed number; a difference has blanks.
            if (minus && tok_.tight && is_digit(t_[tok_.start - 1]) && is_digit(t_[tok_.end]))
                fail("a difference is written with blanks (3 - 1/2): \"-\" between two numbers is no minus", false);
            next();
            ++operations_;
            a = add(a, product(), minus);
        }
        return a;
    }

    Operand product() {
        Operand a = unary();
        while (tok_.type == Token::Type::Times || tok_.type == Token::Type::Divide) {
            const bool divide = tok_.type == Token::Type::Divide;
            next();
            ++operations_;
            a = multiply(a, unary(), divide);
        }
        return a;
    }

    // A sign binds looser than a power: "-2^2" reads 2^2 first and gives -4. A sign is not counted
    // as an operation, so "-5" alone stays unread.
    Operand unary() {
        if (tok_.type != Token::Type::Minus && tok_.type != Token::Type::Plus) return raised();
        const bool minus = tok_.type == Token::Type::Minus;
        const std::size_t start = tok_.start;
        enter();
        next();
        Operand a = unary();
        --depth_;
        a.start = start;
        if (!minus) return a;
        // A literal temperature takes the sign on its written number: "-40 °C" becomes 233.15 K,
        // not the negated kelvin value.
        if (a.scale && a.literal) {
            a.written = -a.written;
            a.v = KelvinFrom(a.written, a.scale);
            if (a.v < 0) fail(text_of(a) + " lies below absolute zero", true);
            return a;
        }
        no_scale(a, "sign");
        a.v = -a.v;
        return a;
    }

    // Right-associative through unary(): "2^3^2" is 2^(3^2) = 512, and "2^-1" is accepted.
    Operand raised() {
        Operand a = primary();
        if (tok_.type != Token::Type::Power) return a;
        next();
        ++operations_;
        enter();
        const Operand b = unary();
        --depth_;
        return power(a, b);
    }

    Operand primary() {
        enter();
        Operand a;
        const Token k = tok_;
        switch (k.type) {
            case Token::Type::Number: a = amount(); break;
            case Token::Type::Word:
            case Token::Type::Mark:
                next();
                // A unit alone stands for one of it: "ft" reads as 1 ft.
                a = unit(1, k, k.start);
                break;
            case Token::Type::Pi:
                next();
                ++operations_;
                a.v = std::numbers::pi;
                a.start = k.start;
                a.end = k.end;
                break;
            case Token::Type::Sqrt: {
                next();
                if (tok_.type != Token::Type::Open) fail("sqrt needs parentheses: sqrt(2)", true);
                next();
                ++operations_;
                const Operand inner = sum();
                if (tok_.type != Token::Type::Close) fail("a parenthesis is not closed", true);
                const std::size_t end = tok_.end;
                next();
                a = root(inner, k.start, end);
                break;
            }
            case Token::Type::Open: {
                next();
                ++operations_;
                a = sum();
                if (tok_.type != Token::Type::Close) fail("a parenthesis is not closed", true);
                a.start = k.start;
                a.end = tok_.end;
                // A parenthesised temperature is no longer literal, so a sign before it fails in
                // no_scale: "-(20 °C)".
                a.literal = false;
                next();
                break;
            }
            // fail() never returns, so these cases need no break.
            case Token::Type::End: fail("the expression is unfinished", true);
            case Token::Type::Close: fail("\")\" has no \"(\" before it", true);
            default: fail("\"" + std::string(t_.substr(k.start, k.end - k.start)) + "\" has nothing before it", true);
        }
        --depth_;
        return a;
    }

    // A number, with its unit or units: "2", "60 mph", "5 ft 3 in", "4'-8 3/8\"", "2 pi".
    Operand amount() {
        const Token n = tok_;
        next();
        Operand a;
        a.v = n.number;
        a.start = n.start;
        a.end = n.end;
        if (tok_.type == Token::Type::Pi) {
            ++operations_;
            a.v *= std::numbers::pi;
            a.end = tok_.end;
            next();
            return a;
        }
        if (tok_.type != Token::Type::Word && tok_.type != Token::Type::Mark) return a;
        const Token w = tok_;
        next();
        a = unit(n.number, w, n.start);
        for (;;) {
            // The peek makes sure "5 ft - 3" style text without blanks still needs a number after
            // the "-" to count as a joiner.
            const bool joiner = tok_.type == Token::Type::Minus && tok_.tight && peek().type == Token::Type::Number;
            if (tok_.type != Token::Type::Number && !joiner) return a;
            if (joiner) next();
            const Token m = tok_;
            next();
            if (tok_.type != Token::Type::Word && tok_.type != Token::Type::Mark)
                fail("the last number has no unit (write 5 ft 3 in)", true);
            const Token u = tok_;
            next();
            const Operand b = unit(m.number, u, m.start);
            if (a.scale || b.scale) fail("temperatures on a scale do not add up", true);
            if (a.d != b.d) fail(text_of(a) + " and " + text_of(b) + " do not convert to one another", true);
            // The parts share the first part's sign: "-5 ft 3 in" is -(5 ft 3 in).
            a.v += a.v < 0 ? -b.v : b.v;
            a.end = b.end;
        }
    }

    std::string_view t_;
    const NumberOptions& o_;
    const UnitWordReader* units_;
    Token tok_;
    int depth_ = 0;
    // Counts operators, parentheses, pi and sqrt; run() treats zero as "no expression".
    int operations_ = 0;
    std::string reason_;
    bool hard_ = false;
};

}  // namespace

// True when the text shows an arithmetic operator: "*", "^" and parentheses anywhere; "-" and "/"
// only with a blank on both sides; "+" and a minus sign only after the first byte.
bool HasArithmeticSign(std::string_view t) {
    for (std::size_t p = 0; p < t.size(); ++p) {
        const char c = t[p];
        if (c == '*' || c == '^' || c == '(' || c == ')') return true;
        // "3 - 1/2", "5 kg / 2 L": a difference or a quotient written with blanks.
        if ((c == '-' || c == '/') && p > 0 && is_blank(t[p - 1]) && p + 1 < t.size() && is_blank(t[p + 1]))
            return true;
        // p > 0 leaves a leading minus sign to the number it signs.
        if (starts(t, p, kMinusSign) && p > 0) return true;
        // "+" after a number's exponent ("1E+5") is the exponent's sign.
        if (c == '+' && p > 0 && t[p - 1] != 'E' && t[p - 1] != 'e' && t[p - 1] != 'D' && t[p - 1] != 'd') return true;
        if (static_cast<unsigned char>(c) >= 0x80)
            for (std::string_view s : {kTimes, kDivide, kMiddleDot, kDotOperator})
                if (starts(t, p, s)) return true;
    }
    return false;
}

ComputedValue ComputeValue(std::string_view raw, const NumberOptions& o, const UnitWordReader* units) {
    const std::string_view text = Trimmed(raw);
    // An empty or blank text returns the default result, with nothing computed.
    if (text.empty()) return {};
    if (text.size() > kMaxExpressionLength) {
        // An overlong text without operators keeps its plain reading; one with operators is
        // refused.
        if (!HasArithmeticSign(text)) return {};
        ComputedValue out;
        out.kind = ComputedValue::Kind::Refused;
        out.reason = "the expression is longer than " + std::to_string(kMaxExpressionLength) + " characters";
        return out;
    }
    return Parser(text, o, units).run();
}

// Converts a reading on a scale to kelvin: 20 on C gives 293.15, 32 on F gives 491.67 × 5/9 =
// 273.15, 491.67 on R gives 273.15; any other letter returns x as kelvin.
double KelvinFrom(double x, char scale) {
    switch (scale) {
        case 'C': return x + 273.15;
        case 'F': return (x + 459.67) * 5 / 9;
        case 'R': return x * 5 / 9;
        default: return x;
    }
}

}  // namespace velmora::engine
