// A seeded random walk through the program as a user drives it, checking after every action
// that nothing escaped a handler and that the window is in a state it can show.
// VELMORA_SOAK_ACTIONS sets the number of actions, VELMORA_SOAK_SEED the seed.
#include <gtest/gtest.h>

#include <array>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "dictionary/term_list.h"
#include "tests/soak/soak_program.h"

namespace velmora::test {
namespace {

// A missing or empty variable gives the fallback. from_chars must consume the whole text, so "12x"
// gives the fallback, and so does "-5" because the target is unsigned.
std::uint64_t env_number(const char* name, std::uint64_t fallback) {
    const char* text = std::getenv(name);
    if (text == nullptr || *text == '\0') return fallback;
    std::uint64_t value = 0;
    const auto [end, ec] = std::from_chars(text, text + std::char_traits<char>::length(text), value);
    if (ec != std::errc{} || *end != '\0') return fallback;
    return value;
}

// Fixed awkward inputs that value_text and term_text draw from with pick.
constexpr std::array<std::string_view, 26> kOddValues = {"",         "abc",     "1e999",
                                                         "-1e999",   "-0",      "nan",
                                                         "inf",      "1e-400",  "0",
                                                         "1",        "-40",     "12,5",
                                                         " 3 . 5 ",  "0x1F",    "FF",
                                                         "1010",     "MCMXCIV", "xiv",
                                                         "9999",     "10000",   "9007199254740993",
                                                         "½",        "١٢٣",     "\xC3\xA9t\xC3\xA9",
                                                         "\xFF\xFE", "1D+5"};

constexpr std::array<std::string_view, 30> kOddUnits = {
    "",       "m",        "kg",    "C",   "F",   "K",   "Roman", "Decimal",   "Binary",         "Hexadecimal",
    "kg/m^3", "KILO_m^2", "m/s/h", "^^",  "-",   "/",   "--//",  "\xC2\xB5m", "MILLI_^x",       "m^0",
    "m^10",   "lb-ft/hr", "gpm",   "RPM", "mdd", "mpy", "N",     "kgf",       "SPEED_OF_LIGHT", "stoke"};

// Amounts typed into the prompt: zero, negative, overflowing, subnormal, blank-padded and
// non-numeric texts.
constexpr std::array<std::string_view, 14> kOddDensities = {"1000", "0",    "-5",    "abc", "1e308",  "1e-320", "",
                                                            "7.85", "62.4", "1e999", " 2 ", "0.0851", "x1",     "nan"};

// The categories whose conversions may need the prompt's density or diameter.
constexpr std::array<std::string_view, 5> kPromptCategories = {
    "Flowrate (Mass or Volume)", "Viscosity", "Velocity (Linear or Angular)", "Corrosion rate", "Mass or Weight"};

// Search texts, including the empty one and a lone blank.
constexpr std::array<std::string_view, 10> kFragments = {"", "a", "VELO", "rate", "\xC2\xB5", "(", "-", "zz", "E", " "};

// Owns a SoakProgram seeded with the walk's own seed, so one seed fixes both the dialog answers
// and the action draws. The action table is built on the first step.
class Walk {
public:
    explicit Walk(std::uint64_t seed) : seed_(seed), program_(seed) {}

    // A start-up exception fails the test and leaves run through FAIL. Start-up is checked as
    // action 0, and the loop stops at the first failure of the test.
    void run(std::uint64_t actions) {
        try {
            program_.start();
        } catch (const std::exception& e) {
            FAIL() << "start-up threw " << e.what() << " (seed " << seed_ << ")";
        }
        expect_sound("start-up", 0);
        for (std::uint64_t i = 1; i <= actions && !::testing::Test::HasFailure(); ++i) step(i);
    }

    // The actions never taken: a walk that never reaches the prompt or the search window
    // would pass while testing little.
    std::vector<std::string> untaken() const {
        std::vector<std::string> names;
        for (std::size_t i = 0; i < table_.size(); ++i)
            if (taken_[i] == 0) names.emplace_back(table_[i].name);
        return names;
    }

private:
    // weight is a relative share among the actions whose available() holds at that step.
    // available() is asked again before every step.
    struct Action {
        const char* name;
        int weight;
        std::function<bool()> available;
        std::function<void()> act;
    };

    window::Form2& f() { return program_.form(); }
    Rng& rng() { return program_.rng(); }

    template <std::size_t N>
    std::string pick(const std::array<std::string_view, N>& pool) {
        // Draws an index uniformly from 0 to N - 1.
        return std::string(pool[static_cast<std::size_t>(rng().below(static_cast<int>(N)))]);
    }
    // Random draws are taken one per statement, so every compiler makes the same walk of a seed.

    // Mostly a valid index, sometimes -1 or past the end, which the list must ignore.
    int index_for(const platform::ListControl& list) {
        // For a list of 10 items, near is -1, 0 or 1, plus 0 or 10, giving -1, 0, 1, 9, 10 or 11.
        // An empty list always takes this branch and gets -1, 0 or 1.
        if (list.list_count() == 0 || rng().chance(5)) {
            const int near = rng().below(3) - 1;
            return near + list.list_count() * rng().below(2);
        }
        return rng().below(list.list_count());
    }
    std::string number_text() {
        // The numerator is drawn from -1000000 to 1000000 and the divisor from 1 to 10000.
        // to_chars writes the shortest text that reads back as the same double.
        const auto numerator = static_cast<std::int64_t>(rng().next() % 2000001) - 1000000;
        const double x = static_cast<double>(numerator) / static_cast<double>(1 + rng().below(10000));
        std::array<char, 32> buffer{};
        const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), x).ptr;
        return std::string(buffer.data(), end);
    }
    std::string value_text() {
        // One draw in four takes the odd pool, one in four a run of up to 5000 copies of one
        // character from "9.e-", and half a random number.
        switch (rng().below(4)) {
            case 0: return pick(kOddValues);
            case 1: {
                const auto length = static_cast<std::size_t>(1 + rng().below(5000));
                return std::string(length, "9.e-"[rng().below(4)]);
            }
            default: return number_text();
        }
    }
    std::string unit_text(const platform::ListControl& list) {
        // Takes a list item 60% of the time when the list has any. Otherwise, 5% of the time it
        // builds "m-" repeated up to 59 times, and else it uses the odd units pool.
        if (list.list_count() > 0 && rng().chance(60)) return list.item(rng().below(list.list_count()));
        if (rng().chance(5)) {
            std::string s;
            for (int i = 0, n = rng().below(60); i < n; ++i) s += "m-";
            return s;
        }
        return pick(kOddUnits);
    }
    std::string term_text() {
        const auto terms = dictionary::DictionaryTerms();
        if (rng().chance(70)) {
            // A real term 70% of the time, with 30% of those upper-cased in ASCII by subtracting
            // 32. Otherwise an odd value.
            std::string t(terms[static_cast<std::size_t>(rng().below(static_cast<int>(terms.size())))]);
            if (rng().chance(30))
                for (char& c : t) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c);
            return t;
        }
        return pick(kOddValues);
    }
    // Selects the item by name, as a user would find it in the list; nothing when it is absent.
    void select(platform::ListControl& list, std::string_view item) {
        for (int i = 0; i < list.list_count(); ++i)
            if (list.item(i) == item) return list.set_list_index(i);
    }
    bool normal() { return !f().compact_layout(); }
    bool compact() { return f().compact_layout(); }
    platform::CheckValue toggled(platform::CheckValue value) {
        // Checked becomes Unchecked. Unchecked and Grayed both become Checked.
        return value == platform::CheckBox::Checked ? platform::CheckBox::Unchecked : platform::CheckBox::Checked;
    }

    // The prompt reference p is taken once, when the table is built. The search window is looked
    // up in every closure, because it may be null between actions.
    std::vector<Action> actions() {
        auto& p = program_.app().prompt();
        return {
            {"side list pick", 8, [] { return true; }, [this] { f().List1.set_list_index(index_for(f().List1)); }},
            {"derived category pick", 3, [this] { return f().converter_mode(); },
             [this] {
                 if (normal())
                     select(f().List1, pick(kPromptCategories));
                 else
                     select(f().Combo2, pick(kPromptCategories));
             }},
            {"from-unit pick", 6, [this] { return normal() && f().List2.visible(); },
             [this] { f().List2.set_list_index(index_for(f().List2)); }},
            {"to-unit pick", 6, [this] { return normal() && f().List4.visible(); },
             [this] { f().List4.set_list_index(index_for(f().List4)); }},
            {"type value", 8, [this] { return normal() && f().Text1.visible(); },
             [this] { f().Text1.set_text(value_text()); }},
            {"type from-unit", 4, [this] { return normal() && f().Text2.visible(); },
             [this] { f().Text2.set_text(unit_text(f().List2)); }},
            {"type to-unit", 4, [this] { return normal() && f().Text4.visible(); },
             [this] { f().Text4.set_text(unit_text(f().List4)); }},
            {"click a unit box", 2, [this] { return normal() && f().Text2.visible(); },
             [this] { (rng().chance(50) ? f().Text2 : f().Text4).click(); }},
            {"focus a box", 2, [this] { return normal(); },
             [this] { (rng().chance(50) ? f().Text1 : f().Text3).set_focus(); }},
            {"Calculate", 6, [] { return true; }, [this] { f().Command1.press(); }},
            {"Swap", 4, [this] { return normal() && f().Command5.enabled(); }, [this] { f().Command5.press(); }},
            {"Sci box", 3, [this] { return normal() && f().Check1.visible(); },
             [this] { f().Check1.set_value(toggled(f().Check1.value())); }},
            {"Sci label", 2, [this] { return normal() && f().Label3.visible(); }, [this] { f().Label3.click(); }},
            {"Converter mode", 2, [this] { return normal(); }, [this] { f().Option1[0].set_value(true); }},
            {"Dictionary mode", 2, [this] { return normal(); }, [this] { f().Option1[1].set_value(true); }},
            {"type term", 3, [this] { return f().Combo1.visible(); }, [this] { f().Combo1.set_text(term_text()); }},
            {"pick term", 2, [this] { return f().Combo1.visible(); },
             [this] { f().Combo1.set_list_index(index_for(f().Combo1)); }},
            {"F2", 3, [] { return true; }, [this] { f().mnuCompact.click(); }},
            {"activate", 1, [] { return true; }, [this] { f().form.activate(); }},
            {"compact category", 4, [this] { return compact(); },
             [this] { f().Combo2.set_list_index(index_for(f().Combo2)); }},
            {"compact value", 4, [this] { return compact(); }, [this] { f().Text5.set_text(value_text()); }},
            {"compact from-unit", 3, [this] { return compact(); },
             [this] {
                 if (rng().chance(50))
                     f().Combo7.set_list_index(index_for(f().Combo7));
                 else
                     f().Combo7.set_text(unit_text(f().Combo7));
             }},
            {"compact to-unit", 3, [this] { return compact(); },
             [this] {
                 if (rng().chance(50))
                     f().Combo8.set_list_index(index_for(f().Combo8));
                 else
                     f().Combo8.set_text(unit_text(f().Combo8));
             }},
            {"compact Calculate", 3, [this] { return compact(); }, [this] { f().Command4.press(); }},
            {"compact Swap", 3, [this] { return compact(); }, [this] { f().Command3.press(); }},
            {"compact Sci box", 2, [this] { return compact(); },
             [this] { f().Check2.set_value(toggled(f().Check2.value())); }},
            {"compact Sci label", 2, [this] { return compact(); }, [this] { f().Label2.click(); }},
            {"status label", 4, [this] { return normal() && f().Label1.visible(); }, [this] { f().Label1.click(); }},
            {"compact status label", 3, [this] { return compact() && f().Label7.visible(); },
             [this] { f().Label7.click(); }},
            {"prompt amount", 4, [&p] { return p.form.visible(); },
             [this, &p] { p.Text1.set_text(pick(kOddDensities)); }},
            {"prompt unit", 3, [&p] { return p.form.visible(); },
             [this, &p] {
                 if (rng().chance(50))
                     p.Combo1.set_list_index(index_for(p.Combo1));
                 else
                     p.Combo1.set_text(unit_text(p.Combo1));
             }},
            {"prompt material", 3, [&p] { return p.form.visible() && p.Combo2[0].visible(); },
             [this, &p] { p.Combo2[0].set_list_index(index_for(p.Combo2[0])); }},
            {"prompt OK", 3, [&p] { return p.form.visible(); }, [&p] { p.Command1.press(); }},
            {"prompt Cancel", 2, [&p] { return p.form.visible(); }, [&p] { p.Command2.press(); }},
            {"Find", 2, [this] { return normal() && program_.app().search() == nullptr; },
             [this] { f().Label4.click(); }},
            {"search text", 3, [this] { return program_.app().search() != nullptr; },
             [this] { program_.app().search()->Text1.set_text(pick(kFragments)); }},
            {"search Find", 3, [this] { return program_.app().search() != nullptr; },
             [this] { program_.app().search()->Command2.press(); }},
            {"search pick", 3, [this] { return program_.app().search() != nullptr; },
             [this] {
                 auto& list = program_.app().search()->List1;
                 list.set_list_index(index_for(list));
             }},
            {"search open", 2, [this] { return program_.app().search() != nullptr; },
             [this] { program_.app().search()->List1_DblClick(); }},
            {"search Close", 1, [this] { return program_.app().search() != nullptr; },
             [this] { program_.app().search()->Command1.press(); }},
        };
    }

    // "side list pick", "Calculate", "F2" and "activate" are always available, so total is
    // positive and open is never empty. With open weights 8, 3 and 6 and a roll of 12: 12 ≥ 8
    // leaves 4, 4 ≥ 3 leaves 1, and 1 < 6 picks the third action.
    void step(std::uint64_t i) {
        if (table_.empty()) {
            table_ = actions();
            taken_.assign(table_.size(), 0);
        }
        int total = 0;
        std::vector<const Action*> open;
        for (const Action& a : table_)
            if (a.available()) {
                open.push_back(&a);
                total += a.weight;
            }
        int roll = rng().below(total);
        const Action* chosen = open.front();
        for (const Action* a : open) {
            if (roll < a->weight) {
                chosen = a;
                break;
            }
            roll -= a->weight;
        }
        // The taken count is indexed by the chosen action's position in table_, found by pointer
        // difference.
        ++taken_[static_cast<std::size_t>(chosen - table_.data())];
        remember(chosen->name);
        // The probes restart here so the bounds below see this action alone.
        program_.reset_probes();
        // An escaping exception is reported and the invariant check is skipped. The failure then
        // stops run's loop.
        try {
            chosen->act();
        } catch (const std::exception& e) {
            ADD_FAILURE() << "exception escaped: " << e.what() << where(i);
            return;
        } catch (...) {
            ADD_FAILURE() << "unknown exception escaped" << where(i);
            return;
        }
        expect_sound(chosen->name, i);
    }

    // Calculate may not nest at all, and one action may run it at most 12 times.
    void expect_sound(const char* action, std::uint64_t i) {
        // Calculate never runs inside itself, and one action runs it a handful of times at most.
        if (program_.calculate.max_depth > 1)
            ADD_FAILURE() << action << ": Calculate nested " << program_.calculate.max_depth << " deep" << where(i);
        if (program_.calculate.runs > 12)
            ADD_FAILURE() << action << ": Calculate ran " << program_.calculate.runs << " times" << where(i);
        for (const std::string& broken : program_.broken_invariants())
            ADD_FAILURE() << action << ": " << broken << where(i);
    }

    // Keeps the names of the last 12 actions for the failure message.
    void remember(const char* name) {
        last_.push_back(name);
        if (last_.size() > 12) last_.pop_front();
    }
    // The message gives the action number, the seed to reproduce the walk with, and the recent
    // actions, oldest first.
    std::string where(std::uint64_t i) const {
        std::string s = "\n  at action " + std::to_string(i) + " of seed " + std::to_string(seed_) +
                        " (VELMORA_SOAK_SEED=" + std::to_string(seed_) + " reproduces it); last actions:";
        for (const std::string& a : last_) s += " [" + a + "]";
        return s;
    }

    std::uint64_t seed_;
    SoakProgram program_;
    std::vector<Action> table_;
    std::vector<long> taken_;
    std::deque<std::string> last_;
};

// The seed and action count default to 20261212 and 5000. The check that every action was taken
// runs only for walks of at least 5000 actions that have not already failed.
TEST(Soak, RandomActionsKeepTheWindowSound) {
    const std::uint64_t seed = env_number("VELMORA_SOAK_SEED", 20261212);
    const std::uint64_t actions = env_number("VELMORA_SOAK_ACTIONS", 5000);
    SCOPED_TRACE("seed " + std::to_string(seed));
    Walk walk(seed);
    walk.run(actions);
    if (actions >= 5000 && !HasFailure()) {
        std::string names;
        for (const std::string& name : walk.untaken()) names += " [" + name + "]";
        EXPECT_TRUE(names.empty()) << "never taken:" << names;
    }
}

}  // namespace
}  // namespace velmora::test
