// The rules of the design options' factor tabs: filling the psi fields and phi boxes from the
// project, the concrete condition's locked fields, the default phi texts, and the corrections and
// writes of Apply, as tables of cases.

#include "app/design/design_factors.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace kelvarin;
using namespace kelvarin::design;

namespace {

ProjectData projectWithFactors() {
    ProjectData m;
    // Every factor its own value, so that a crossed wire shows.
    m.PsiFactorOverrides = {flagFalse, 1.1f, 1.2f, 1.25f, 1.4f, 0.9f, 0.8f, 1.3f};
    m.PsiExtraFactors.Values = {0, 1.35f, 1.15f, 21};
    m.PsiExtraFactors.UserFlags = {0, flagTrue, 0, flagTrue};
    m.PsiUserFlags = {0, flagTrue, 0, 0, flagTrue, 0, 0, flagTrue};
    return m;
}

TEST(DesignFactors, LoadFillsThePsiFieldsByTheOverride) {
    struct Case {
        const char* name;
        std::int16_t override;
        std::vector<std::string> texts; // fields 1 to 10
        std::vector<bool> ticks;
    };
    const std::vector<Case> cases = {
        {"override off: stored values, no ticks",
         flagFalse,
         {"1.1", "1.2", "1.25", "1.4", "0.9", "0.8", "1.3", "1.35", "1.15", "21"},
         {false, false, false, false, false, false, false, false, false, false}},
        {"override on: stored values and the user flags",
         flagTrue,
         {"1.1", "1.2", "1.25", "1.4", "0.9", "0.8", "1.3", "1.35", "1.15", "21"},
         {true, false, false, true, false, false, true, true, false, true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ProjectData m = projectWithFactors();
        m.PsiFactorOverrides.Override = c.override;
        FactorFields f = designedFactorFields();
        loadPsiFields(m, f);
        EXPECT_EQ(f.overrideTicked, c.override == flagTrue);
        for (int i = 1; i <= psiFieldCount; ++i) {
            EXPECT_EQ(f.psiText[i], c.texts[i - 1]) << "field " << i;
            EXPECT_EQ(f.psiTicked[i], c.ticks[i - 1]) << "field " << i;
        }
    }
}

TEST(DesignFactors, LoadWithOverrideOffShowsOneOrSeventeenForNothingStored) {
    ProjectData m; // every value 0, no extra arrays
    m.PsiFactorOverrides.PsiCN = 1.25f;
    FactorFields f = designedFactorFields();
    loadPsiFields(m, f);
    EXPECT_EQ(f.psiText[1], "1.0");
    EXPECT_EQ(f.psiText[3], "1.25");
    EXPECT_EQ(f.psiText[7], "1.0");
    // Without the extra arrays fields 8 to 10 keep their designed texts.
    EXPECT_EQ(f.psiText[8], "1.4");
    EXPECT_EQ(f.psiText[10], "24");

    m.PsiExtraFactors.Values = {0, 0, 0, 0};
    loadPsiFields(m, f);
    EXPECT_EQ(f.psiText[8], "1.0");
    EXPECT_EQ(f.psiText[9], "1.0");
    EXPECT_EQ(f.psiText[10], "17");

    // With the override on a stored 0 shows as it is.
    m.PsiFactorOverrides.Override = flagTrue;
    loadPsiFields(m, f);
    EXPECT_EQ(f.psiText[1], "0");
}

TEST(DesignFactors, ConcreteConditionLocksFiveFieldsToTheProgramValues) {
    ProjectData m = projectWithFactors();
    FactorFields f = designedFactorFields();
    EXPECT_FALSE(applyConcreteCondition(m, f));
    EXPECT_EQ(f.psiText[3], "1.25"); // designed text untouched
    EXPECT_FALSE(f.psiTicked[3]);

    m.SelectConcreteCondition = flagTrue;
    m.PsiFactorOverrides.PsiCN = 1.0f;
    EXPECT_TRUE(applyConcreteCondition(m, f));
    const std::pair<int, const char*> shown[] = {
        {3, "1"}, {4, "1.4"}, {7, "1.3"}, {9, "1.15"}, {10, "21"}};
    for (const auto& [field, text] : shown) {
        EXPECT_EQ(f.psiText[field], text) << "field " << field;
        EXPECT_TRUE(f.psiTicked[field]) << "field " << field;
    }
    EXPECT_FALSE(f.psiTicked[1]);
}

TEST(DesignFactors, PhiBoxesShowTheirEntriesAndDefaultsForZero) {
    ProjectData m;
    FactorFields f;
    loadPhiBoxes(m, f);
    const std::array<std::string, phiBoxCount> defaults = {"0.75", "0.65", "0.75", "0.7",
                                                           "0.75", "0.7",  "0.75", "0.65",
                                                           "0.55", "0.65", "0.55", "0.45"};
    EXPECT_EQ(f.phiText, defaults);
    EXPECT_EQ(defaultPhiTexts(false), defaults);

    m.PhiFactors[0] = 0.8f;
    m.PhiFactors[13] = 0.5f;
    m.PhiFactors[2] = 0.1f; // entries 2 and 3 belong to no box
    loadPhiBoxes(m, f);
    EXPECT_EQ(f.phiText[0], "0.8");
    EXPECT_EQ(f.phiText[11], "0.5");
    EXPECT_EQ(f.phiText[2], "0.75");
}

TEST(DesignFactors, BondedAnchorDefaultsAndTheFirstAnchorKind) {
    const std::array<std::string, phiBoxCount> bonded = {
        "0.75", "0.65", "0.75", "0.7", "0.75", "0.7", "0.75", "0.55", "1", "0.65", "0.45", "1"};
    EXPECT_EQ(defaultPhiTexts(true), bonded);

    AnchorStruct a;
    EXPECT_FALSE(bondedFirstAnchor(a).has_value());
    a.NumAnchors = 4;
    a.AnchorProps.resize(2);
    a.AnchorProps[1].AnchorKind = "Post-installed Bonded Anchor";
    EXPECT_EQ(bondedFirstAnchor(a), std::optional<bool>(true));
    a.AnchorProps[1].AnchorKind = "Post-installed Mechanical Anchor";
    EXPECT_EQ(bondedFirstAnchor(a), std::optional<bool>(false));
}

TEST(DesignFactors, PhiValidationTable) {
    struct Case {
        std::string text;
        float fallback;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"", 0.7f, "0.7"},      // empty reads as 0
        {"0", 0.65f, "0.65"},   // zero
        {"1.5", 0.75f, "0.75"}, // above 1
        {"1", 0.75f, "1"},      // 1 is in range
        {"0.5", 0.75f, "0.5"},  // kept as typed
        {".6", 0.75f, ".6"},    // a number, kept as typed
        {".", 0.75f, "."},      // not a number: left for the caller to refuse
    };
    for (const auto& c : cases)
        EXPECT_EQ(validatePhiFactor(c.text, c.fallback), c.expected) << "'" << c.text << "'";
}

TEST(DesignFactors, SaveTable) {
    struct Case {
        const char* name;
        bool override;
        std::vector<std::pair<int, std::string>> ticked; // field, text
        std::vector<std::pair<int, std::string>> unticked;
        PsiOverrideRecord overrides;
        std::array<std::int16_t, 8> flags;
        std::vector<float> extra;
        std::vector<std::int16_t> extraFlags;
    };
    const std::vector<Case> cases = {
        // A ticked factor is kept as typed, 0 as well: the run refuses what the code does not
        // allow rather than the field showing one value while the design keeps another.
        {"a ticked factor is kept as typed, an unticked field stores 1",
         true,
         {{2, "0"}, {1, "1.2"}},
         {{5, "0.8"}},
         {flagTrue, 1.2f, 0, 1, 1, 1, 1, 1},
         {0, flagTrue, flagTrue, 0, 0, 0, 0, 0},
         {0, 1, 1, 17},
         {0, 0, 0, 0}},
        {"kc above 24 is kept as typed, for the run to refuse",
         true,
         {{10, "30"}, {8, "1.4"}, {9, "0"}},
         {},
         {flagTrue, 1, 1, 1, 1, 1, 1, 1},
         {},
         {0, 1.4f, 0, 30},
         {0, flagTrue, flagTrue, flagTrue}},
        {"kc 0 is kept as typed",
         true,
         {{10, "0"}},
         {},
         {flagTrue, 1, 1, 1, 1, 1, 1, 1},
         {},
         {0, 1, 1, 0},
         {0, 0, 0, flagTrue}},
        {"kc unticked is 17 whatever the field shows",
         true,
         {{7, "1.2"}},
         {{10, "20"}},
         {flagTrue, 1, 1, 1, 1, 1, 1, 1.2f},
         {0, 0, 0, 0, 0, 0, 0, flagTrue},
         {0, 1, 1, 17},
         {0, 0, 0, 0}},
        {"override off keeps every value and flag",
         false,
         {{1, "2"}, {10, "0"}},
         {},
         {flagFalse, 1.1f, 1.2f, 1.25f, 1.4f, 0.9f, 0.8f, 1.3f},
         {0, flagTrue, 0, 0, flagTrue, 0, 0, flagTrue},
         {0, 1.35f, 1.15f, 21},
         {0, flagTrue, 0, flagTrue}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ProjectData m = projectWithFactors();
        m.PsiFactorOverrides.Override = flagTrue; // Apply sets it from the box alone
        m.PsiUserFlags[0] = 7;                    // not the dialog's entry
        FactorFields f = designedFactorFields();
        f.overrideTicked = c.override;
        for (const auto& [field, text] : c.ticked) {
            f.psiText[field] = text;
            f.psiTicked[field] = true;
        }
        for (const auto& [field, text] : c.unticked)
            f.psiText[field] = text;
        loadPhiBoxes(m, f);
        ASSERT_FALSE(findUnreadableField(f).has_value());
        saveFactorFields(f, m);
        const auto& o = m.PsiFactorOverrides;
        EXPECT_EQ(o.Override, c.overrides.Override);
        EXPECT_EQ(o.PsiEcN, c.overrides.PsiEcN);
        EXPECT_EQ(o.PsiEdN, c.overrides.PsiEdN);
        EXPECT_EQ(o.PsiCN, c.overrides.PsiCN);
        EXPECT_EQ(o.PsiCP, c.overrides.PsiCP);
        EXPECT_EQ(o.PsiEcV, c.overrides.PsiEcV);
        EXPECT_EQ(o.PsiEdV, c.overrides.PsiEdV);
        EXPECT_EQ(o.PsiCV, c.overrides.PsiCV);
        auto flags = c.flags;
        flags[0] = 7;
        EXPECT_EQ(m.PsiUserFlags, flags);
        EXPECT_EQ(m.PsiExtraFactors.Values, c.extra);
        EXPECT_EQ(m.PsiExtraFactors.UserFlags, c.extraFlags);
    }
}

TEST(DesignFactors, SaveCorrectsAndStoresThePhiBoxes) {
    ProjectData m;
    m.PhiFactors.fill(0.6f);
    FactorFields f;
    f.phiText = {"", "1.5", "1", "0.5", "0", "0.7", "0.75", "0.65", "0.55", "0.65", "0.55", "0.45"};
    saveFactorFields(f, m);
    const std::array<std::string, phiBoxCount> shown = {
        "0.75", "0.65", "1", "0.5", "0.75", "0.7", "0.75", "0.65", "0.55", "0.65", "0.55", "0.45"};
    EXPECT_EQ(f.phiText, shown);
    const std::array<float, phiFactorCount> stored = {
        0.75f, 0.65f, 0.6f, 0.6f, 1, 0.5f, 0.75f, 0.7f, 0.75f, 0.65f, 0.55f, 0.65f, 0.55f, 0.45f};
    EXPECT_EQ(m.PhiFactors, stored); // entries 2 and 3 untouched
}

TEST(DesignFactors, FieldWithoutANumberIsFoundAndStoresNothing) {
    struct Case {
        const char* name;
        bool override;
        int psiField;
        std::string psiText;
        bool ticked;
        int phiBox;
        std::string phiText;
        std::optional<UnreadableField> expected;
    };
    using Kind = UnreadableField::Kind;
    const std::vector<Case> cases = {
        {"ticked psi field holding a lone point", true, 2, ".", true, -1, "",
         UnreadableField{Kind::Psi, 2}},
        {"empty ticked psi field", true, 10, "", true, -1, "", UnreadableField{Kind::Psi, 10}},
        {"two points", true, 9, "1.2.5", true, -1, "", UnreadableField{Kind::Psi, 9}},
        {"unticked psi field is never read", true, 2, ".", false, -1, "", std::nullopt},
        {"override off: no psi field is read", false, 2, ".", true, -1, "", std::nullopt},
        {"phi box holding two points", false, 1, "1", false, 4, "0.6.5",
         UnreadableField{Kind::Phi, 4}},
        {"empty phi box reads as 0", false, 1, "1", false, 4, "", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ProjectData m = projectWithFactors();
        FactorFields f = designedFactorFields();
        loadPhiBoxes(m, f);
        f.overrideTicked = c.override;
        f.psiText[c.psiField] = c.psiText;
        f.psiTicked[c.psiField] = c.ticked;
        if (c.phiBox >= 0)
            f.phiText[static_cast<std::size_t>(c.phiBox)] = c.phiText;
        const auto found = findUnreadableField(f);
        ASSERT_EQ(found.has_value(), c.expected.has_value());
        if (!found)
            continue;
        EXPECT_EQ(found->kind, c.expected->kind);
        EXPECT_EQ(found->index, c.expected->index);
        // Saving anyway throws and leaves every record as it was.
        const ProjectData before = m;
        EXPECT_ANY_THROW(saveFactorFields(f, m));
        EXPECT_EQ(m.PsiFactorOverrides.Override, before.PsiFactorOverrides.Override);
        EXPECT_EQ(m.PsiFactorOverrides.PsiEcN, before.PsiFactorOverrides.PsiEcN);
        EXPECT_EQ(m.PsiUserFlags, before.PsiUserFlags);
        EXPECT_EQ(m.PsiExtraFactors.Values, before.PsiExtraFactors.Values);
        EXPECT_EQ(m.PhiFactors, before.PhiFactors);
    }
}

} // namespace

// The range of each factor the person gives in place of the program's, at its ends and just past
// them (ACI 318 D.5.2.2 to D.6.2.8): the run refuses a factor outside, with one line naming it.
// An unticked factor, the override off, and the cracking factors the concrete condition sets are
// not the person's and are never named.
TEST(DesignFactors, OverridesOutsideTheCodesRangeAreNamed) {
    struct Case {
        int field;
        float value;
        std::string line; // "" when the factor is taken
    };
    const std::vector<Case> cases = {
        {1, 1.0f, ""},
        {1, 0.0f,
         "The eccentricity factor psi ec,N is 0, which the design cannot use: ACI 318 "
         "takes it above 0 up to 1"},
        {1, 1.01f,
         "The eccentricity factor psi ec,N is 1.01, which the design cannot use: ACI "
         "318 takes it above 0 up to 1"},
        {2, 0.7f, ""},
        {2, 0.69f,
         "The edge effect factor psi ed,N is 0.69, which the design cannot use: ACI 318 "
         "takes it from 0.7 to 1"},
        {3, 1.4f, ""},
        {3, 1300.0f,
         "The cracking factor psi c,N is 1300, which the design cannot use: ACI 318 "
         "takes it from 1 to 1.4"},
        {4, 0.99f,
         "The pullout cracking factor psi c,P is 0.99, which the design cannot use: ACI "
         "318 takes it from 1 to 1.4"},
        {5, 0.5f, ""},
        {6, 1.1f,
         "The edge effect factor psi ed,V is 1.1, which the design cannot use: ACI 318 "
         "takes it from 0.7 to 1"},
        {7, 1.0f, ""},
        {7, -5.0f,
         "The cracking factor psi c,V is -5, which the design cannot use: ACI 318 takes "
         "it from 1 to 1.4"},
        {8, 3.5f, ""},
        {8, 0.9f,
         "The thickness factor psi h,V is 0.9, which the design cannot use: ACI 318 "
         "takes it from 1 up"},
        {9, 1.25f,
         "The splitting factor psi cp,N is 1.25, which the design cannot use: ACI 318 "
         "takes it above 0 up to 1"},
        {10, 17.0f, ""},
        {10, 24.0f, ""},
        {10, 30.0f,
         "The breakout coefficient kc is 30, which the design cannot use: ACI 318 takes "
         "it from 17 to 24"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("field " + std::to_string(c.field) + " = " + std::to_string(c.value));
        ProjectData m;
        m.PsiFactorOverrides = {flagTrue, 1, 1, 1, 1, 1, 1, 1};
        m.PsiExtraFactors.Values = {0, 1, 1, 17};
        m.PsiExtraFactors.UserFlags = {0, 0, 0, 0};
        float* values[] = {nullptr,
                           &m.PsiFactorOverrides.PsiEcN,
                           &m.PsiFactorOverrides.PsiEdN,
                           &m.PsiFactorOverrides.PsiCN,
                           &m.PsiFactorOverrides.PsiCP,
                           &m.PsiFactorOverrides.PsiEcV,
                           &m.PsiFactorOverrides.PsiEdV,
                           &m.PsiFactorOverrides.PsiCV,
                           &m.PsiExtraFactors.Values[1],
                           &m.PsiExtraFactors.Values[2],
                           &m.PsiExtraFactors.Values[3]};
        *values[c.field] = c.value;
        // Unticked, the value is not the person's.
        EXPECT_TRUE(unusablePsiOverrides(m).empty());
        if (c.field <= 7)
            m.PsiUserFlags[static_cast<std::size_t>(c.field)] = flagTrue;
        else
            m.PsiExtraFactors.UserFlags[static_cast<std::size_t>(c.field - 7)] = flagTrue;
        const auto lines = unusablePsiOverrides(m);
        EXPECT_EQ(lines,
                  c.line.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.line});
        if (c.field == 3 || c.field == 4 || c.field == 7) {
            m.SelectConcreteCondition = flagTrue;
            EXPECT_TRUE(unusablePsiOverrides(m).empty());
            m.SelectConcreteCondition = 0;
        }
        m.PsiFactorOverrides.Override = 0;
        EXPECT_TRUE(unusablePsiOverrides(m).empty());
    }
}
