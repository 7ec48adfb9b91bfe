/*
 * Checks the name synonyms and category equivalence chains from substitution.h. Synonyms are
 * matched without regard to case. Chains are looked up by exact category name.
 */
#include <gtest/gtest.h>

#include "window/substitution.h"

namespace velmora::window {
namespace {

// Only a whole name is replaced: MDDX keeps its extra letter and comes back as typed, like an
// unknown name.
TEST(Synonyms, BothForms) {
    EXPECT_EQ(ApplyUnitSynonym("mdd"), "milli_g/deci_m^2-day");
    EXPECT_EQ(ApplyUnitSynonym("Mdd"), "milli_g/deci_m^2-day");
    EXPECT_EQ(ApplyUnitSynonym("MPY"), "mil/year");
    EXPECT_EQ(ApplyUnitSynonym("rpm"), "rev/min");
    EXPECT_EQ(ApplyUnitSynonym("GPM"), "gal/min");
    EXPECT_EQ(ApplyUnitSynonym("MDDX"), "MDDX");
    EXPECT_EQ(ApplyUnitSynonym("lit/min"), "lit/min");
}

TEST(Chains, KeyedByExactCategory) {
    EXPECT_EQ(EquivalenceChain("Illumination").size(), 7u);
    EXPECT_EQ(EquivalenceChain("illumination").size(), 0u);
    // Equal data() pointers show both categories share one chain, not two equal copies.
    EXPECT_EQ(EquivalenceChain("Flowrate (Mass or Volume)").data(), EquivalenceChain("Discharge").data());
    EXPECT_EQ(EquivalenceChain("Viscosity (kinematic)").size(), 1u);  // stoke and m^2/s meet there
    EXPECT_EQ(EquivalenceChain("Area")[0].factor, 1000000.0);
    EXPECT_EQ(DynamicViscosityTargetChain().size(), 7u);
    EXPECT_EQ(DynamicViscosityTargetChain()[0].named, "Poise");
}

}  // namespace
}  // namespace velmora::window
