// The names a unit expression's factors may be: the table's names read case-blind
// with the spellings engineers add, and the SI symbols read as written.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/dimensions.h"
#include "engine/unit_table.h"

namespace velmora::engine {

// One way to read a name: the quantity and what kind of quantity it is ("pressure").
struct Candidate {
    Quantity quantity;
    std::string_view what;
};

// The readings of an upper-case name: the table's places, the further names below
// (second, cfm, inches of water, degrees Celsius ...), the described prefix words
// (KILO_), prefix words in full (kilopascal), plurals and -re/-er spellings.
void CaseBlindReadings(const UnitTable& table, std::string_view upper, std::vector<Candidate>& out);

// The readings of a name as SI symbols, case as written: a symbol ("kN" is no knot)
// with a prefix symbol (Y..y, da, u for micro) where the symbol takes one.
void SymbolReadings(std::string_view text, std::vector<Candidate>& out);

// A further name: a product of the table's names in given groups ("CFM" is CFT/MIN),
// read from the table so that its factors flow through.
struct FurtherName {
    std::string_view name;             // as the row writes it, upper case
    int group = 0;                     // the group of its first part, which says what it measures
    std::optional<Quantity> quantity;  // nullopt when the table lacks one of its parts
};

// The further name an exact upper-case name is; nullopt for none.
std::optional<FurtherName> FindFurtherName(const UnitTable& table, std::string_view upper);

// Whether an exact upper-case name is a further name, without reading its parts.
bool IsFurtherName(std::string_view upper);

// Every further name, in the rows' order.
std::vector<std::string_view> FurtherNames();

// Whether an upper-case word or phrase names one unit case-blind.
bool IsKnownName(const UnitTable& table, std::string_view upper);

// Up to `count` names nearest to a text that names nothing, nearest first.
std::vector<std::string> NearestNames(const UnitTable& table, std::string_view text, int count = 3);

// The name the walk reads for a word whose exact case says which unit it is ("mW" the
// milliwatt MILLI_W, "kN" the kilonewton, "NM" the nautical mile); empty for any other.
std::string_view ExactCaseName(std::string_view text);

// An expression upper-cased for the walk, each whole word with an exact-case name
// replaced by that name.
std::string ReadingCase(std::string_view text);

// The temperature scale letter (C, F, K, R) an upper-case name stands for alone
// ("DEGREES CELSIUS", "DEGC", "KELVIN"), 0 for none.
char ScaleOfName(std::string_view upper);

}  // namespace velmora::engine
