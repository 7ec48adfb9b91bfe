// Unit synonyms typed by engineers, and the equivalence chains that bridge a
// named unit and a compound one when the direct conversion finds nothing.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/equivalence_rules.h"

namespace velmora::window {

// "MDD", "MPY", "RPM", "GPM" (any case) become the unit texts the engine reads;
// any other text comes back as typed.
std::string ApplyUnitSynonym(std::string_view text);

using engine::EquivalenceRule;

// The chain keyed by the exact category text; empty when the category has none.
std::span<const EquivalenceRule> EquivalenceChain(std::string_view category);

// Rules 2 to 8 of the "Viscosity" chain, for a dynamic viscosity given in kg/m-s.
std::span<const EquivalenceRule> DynamicViscosityTargetChain();

}  // namespace velmora::window
