// Every reading of a name as typed, gathered in one place from the tables that read names:
// the unit table, the SI symbols, the further names, the temperature words, the value's
// unit aliases and the scales. Each table is asked once and holds its own rows; nothing
// here names a unit of its own.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/dimensions.h"
#include "engine/unit_table.h"

namespace velmora::engine {

enum class ReadingKind {
    TableName,        // a name of the unit table, in one group
    Symbol,           // an SI symbol in its exact case, alone or after a prefix symbol
    FurtherName,      // a product of table names under a name of its own ("CFM")
    TemperatureWord,  // a temperature scale by a word ("CELSIUS", "DEG F")
    ValueAlias,       // a name a value's units are written with for a table name ("st")
    Scale,            // a scale the name stands for alone, with its kind
};

struct NameReading {
    ReadingKind kind;
    // The name the reading's table gives: the table's name ("PSI"), the symbol as written,
    // the further name's row, the temperature's letter, the unit a value alias stands for,
    // the scale's name as notes write it ("psia"). A view into the table or the text read,
    // valid while both stay as they are.
    std::string_view name;
    // The group whose quantity this is: the table's group, the first part's group of a
    // further name, the temperature group, the pressure group of a scale that stands for
    // a unit inside an expression; 0 for none.
    int group = 0;
    std::optional<Quantity> quantity;  // factor to coherent SI and dimension, where it has one
    std::string_view what;             // the quantity in words, or the kind of scale
};

// Every reading of a name as typed, in this order: the table's names (one a group), the SI
// symbols, the further name, the temperature word, the value alias, the scale.
std::vector<NameReading> NameReadings(const UnitTable& table, std::string_view name);

// The readings of an exact upper-case name that a unit expression reads case-blind: the
// table's names, the further name, the temperature word, and the scale whose name also
// stands for a unit inside an expression ("PSIA" in psia/s), in that order; added to out.
void CaseBlindNameReadings(const UnitTable& table, std::string_view upper, std::vector<NameReading>& out);

// Whether CaseBlindNameReadings finds any reading, without working out the quantities.
bool HasCaseBlindReading(const UnitTable& table, std::string_view upper);

// The names of the scales that also stand for a unit inside an expression, as their rows
// write them ("PSIA", "BARA").
std::vector<std::string_view> ScaleNamesStandingForUnits();

}  // namespace velmora::engine
