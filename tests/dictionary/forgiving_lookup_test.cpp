// The forgiving lookup: exact hits stay as they are, then letter case, unique beginnings and
// the closest terms.
#include "dictionary/forgiving_lookup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dictionary/lookup.h"
#include "dictionary/term_list.h"

namespace velmora::dictionary {
namespace {

TEST(ForgivingLookupTest, EveryTermAndEveryExactKeyResolvesAsBefore) {
    for (std::string_view term : DictionaryTerms()) {
        SCOPED_TRACE(term);
        const ForgivingResult r = ForgivingLookup(term);
        ASSERT_NE(r.definition, std::nullopt);
        EXPECT_EQ(r.definition, FindDefinition(term));
        EXPECT_TRUE(r.shown_term.empty());
        EXPECT_EQ(ForgivingNote(term, r), "");
    }
    // Keys typed but not listed, and the letter-case pairs that lead to different entries.
    for (std::string_view typed : {"fathom", "EARTH'S MASS", "g", "G", "h", "H"}) {
        SCOPED_TRACE(typed);
        EXPECT_EQ(ForgivingLookup(typed).definition, FindDefinition(typed));
        EXPECT_NE(FindDefinition(typed), std::nullopt);
    }
}

struct FallbackCase {
    const char* typed;
    const char* shown;  // the term whose definition is shown
};

constexpr FallbackCase kFallbacks[] = {
    {"reynolds", "Reynolds number"},  // begins two terms; the shorter begins the other
    {"  Reynolds number  ", "Reynolds number"},
    {"acoustic", "Acoustic velocity"},  // begins one term only
    {"STEFAN", "Stefan-Boltzmann constant"},
    {"wien", "Wien displacement law constant"},
};

TEST(ForgivingLookupTest, FallbacksShowOneTermAndSayWhich) {
    for (const FallbackCase& c : kFallbacks) {
        SCOPED_TRACE(c.typed);
        ASSERT_EQ(FindDefinition(c.typed), std::nullopt) << "resolves exactly: not a fallback case";
        const ForgivingResult r = ForgivingLookup(c.typed);
        ASSERT_NE(r.definition, std::nullopt);
        EXPECT_EQ(r.shown_term, c.shown);
        EXPECT_EQ(r.definition, FindDefinition(c.shown));
        EXPECT_NE(ForgivingNote(c.typed, r).find(std::string("\"") + c.shown + "\""), std::string::npos);
    }
}

TEST(ForgivingLookupTest, AnAmbiguousBeginningOffersTheTermsInstead) {
    // "mass" begins "Mass of electron", "Mass of neutron" and "Mass of proton": none is chosen.
    const ForgivingResult r = ForgivingLookup("mass of");
    EXPECT_EQ(r.definition, std::nullopt);
    // Those that begin with the text first, then those that contain it; shortest first.
    EXPECT_EQ(r.closest, (std::vector<std::string>{"Mass of proton", "Mass of neutron", "Mass of electron",
                                                   "Mp (mass of proton)", "Me (mass of electron)"}));
    const std::string note = ForgivingNote("mass of", r);
    EXPECT_NE(note.find("Mass of electron"), std::string::npos);
    EXPECT_NE(note.find("Mass of neutron"), std::string::npos);
}

TEST(ForgivingLookupTest, AMissNamesUpToFiveClosestTerms) {
    const ForgivingResult slip = ForgivingLookup("Reynlods");
    EXPECT_EQ(slip.definition, std::nullopt);
    ASSERT_FALSE(slip.closest.empty());
    EXPECT_LE(slip.closest.size(), 5u);
    EXPECT_EQ(slip.closest.front().rfind("Reyn", 0), 0u) << slip.closest.front();

    const ForgivingResult many = ForgivingLookup("number");  // contained in dozens of terms
    EXPECT_EQ(many.closest.size(), 5u);
    for (const std::string& t : many.closest) EXPECT_NE(t.find("number"), std::string::npos) << t;

    const ForgivingResult none = ForgivingLookup("qqqqqqqq");
    EXPECT_EQ(none.definition, std::nullopt);
    EXPECT_TRUE(none.closest.empty());
    EXPECT_NE(ForgivingNote("qqqqqqqq", none).find("No term \"qqqqqqqq\""), std::string::npos);
}

TEST(ForgivingLookupTest, TheEmptyTextStaysAMissWithoutANote) {
    const ForgivingResult r = ForgivingLookup("");
    EXPECT_EQ(r.definition, std::nullopt);
    EXPECT_TRUE(r.closest.empty());
    EXPECT_EQ(ForgivingNote("", r), "");
}

TEST(ForgivingLookupTest, DefineTermForgivingWritesTheBoxAndTheLabel) {
    platform::TextBox Text3{"Text3"};
    platform::Label Label1{"Label1"};
    Label1.set_caption("Error !");
    DefineTermForgiving("reynolds", Text3, Label1);
    EXPECT_EQ(Text3.text(), std::string(*FindDefinition("Reynolds number")));
    EXPECT_FALSE(Label1.visible());
    DefineTermForgiving("qqqqqqqq", Text3, Label1);
    EXPECT_EQ(Text3.text(), "");
    EXPECT_TRUE(Label1.visible());
    EXPECT_EQ(Label1.caption(), "Error !");
}

}  // namespace
}  // namespace velmora::dictionary
