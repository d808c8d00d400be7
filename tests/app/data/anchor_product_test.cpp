// Copying a product row of the anchor table into the project: the anchor property records, the
// bearing area, the post-installed product object with its compute, consider, default and
// seismic rules and the modification factors kept in step, the messages for missing columns and
// empty values; the material labels, the diameter list and filter, and the 16-bit anchor key; the
// rules that hold a value the design takes, edited in the anchor database or stored in a project,
// to what the design can use.

#include "app/data/anchor_product.h"

#include "app/data/project_data.h"
#include "engine/model/post_installed.h"
#include "platform/errors/errors.h"
#include "tests/support/testsupport.h"

#include <gmock/gmock.h>

#include <cmath>
#include <limits>
#include <map>
#include <string>
#include <variant>

using namespace kelvarin;
namespace col = kelvarin::anchorcolumn;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

namespace {

// A row held as a map; a column absent from the map is absent from the table.
struct Row {
    std::map<std::string, ProductValue> values;

    Row& with(const std::string& column, double value) {
        values[column] = ProductValue::of(value);
        return *this;
    }
    Row& with(const std::string& column, const std::string& text) {
        values[column] = ProductValue::of(text);
        return *this;
    }
    Row& null(const std::string& column) {
        values[column] = ProductValue::null();
        return *this;
    }
    Row& without(const std::string& column) {
        values.erase(column);
        return *this;
    }
    ProductRow reader() const {
        return [this](const std::string& column) -> std::optional<ProductValue> {
            const auto it = values.find(column);
            if (it == values.end())
                return std::nullopt;
            return it->second;
        };
    }
};

// The factory table's 1/2 in. sample wedge anchor, with every column.
Row wedgeAnchor() {
    Row row;
    row.with(col::AnchorId, 2)
        .with(col::AnchorDescription, "1/2 in. Sample Wedge Anchor")
        .with(col::Diameter, 0.5)
        .with(col::ASTM, "Sample carbon steel")
        .with(col::MinTensile, 100)
        .with(col::MinYield, 80)
        .with(col::Area, 0.1007)
        .with(col::ThreadsPerInch, 13)
        .with(col::BearingArea, 0.25)
        .with(col::TensionSteelStrength, 10.07)
        .with(col::ShearSteelStrength, 4.6)
        .with(col::KcCracked, 17)
        .with(col::KcUncracked, 24)
        .with(col::TensionCrackingFactor, 1)
        .with(col::PulloutCracked, 3.3)
        .with(col::PulloutUncracked, 5.1)
        .null(col::BondCracked)
        .null(col::BondUncracked)
        .with(col::CritEdgeDistanceCac, 9)
        .null(col::CritEdgeDistanceCacMultiplier)
        .with(col::SeismicTensionPullout, 3.25)
        .with(col::SeismicShearSteelStrength, 3.8)
        .with(col::MinEdgeDistance, 4)
        .with(col::MinEmbedment, 3.25);
    return row;
}

// A bonded product: bond stresses instead of pullout strengths.
Row bondedAnchor() {
    Row row = wedgeAnchor();
    row.null(col::PulloutCracked)
        .null(col::PulloutUncracked)
        .with(col::BondCracked, 0.9)
        .with(col::BondUncracked, 1.6)
        .null(col::CritEdgeDistanceCac)
        .with(col::CritEdgeDistanceCacMultiplier, 2.0)
        .null(col::SeismicTensionPullout)
        .null(col::SeismicShearSteelStrength);
    return row;
}

// A project with four anchors and the design options' arrays as the reset leaves them.
ProjectData project(std::int16_t selectCondition = 0, std::int16_t uncracked = 0) {
    ProjectData p;
    p.AnchorData.NumAnchors = 4;
    redim(p.AnchorData.AnchorProps, 4);
    redim(p.PsiExtraFactors.Values, 3);
    redim(p.PsiExtraFactors.UserFlags, 3);
    p.SelectConcreteCondition = selectCondition;
    p.ConcreteUncracked = uncracked;
    return p;
}

float number(const ProjectData& p, const char* property) {
    return grendolt::propertyAsSingle(p.PostInstalledAnchorData->PropertyByName(property));
}
bool flag(const ProjectData& p, const char* property) {
    return std::get<bool>(p.PostInstalledAnchorData->PropertyByName(property));
}

std::vector<std::string> texts(const std::vector<ProductNotice>& notices) {
    std::vector<std::string> result;
    for (const auto& notice : notices)
        result.push_back(notice.text);
    return result;
}

const std::string missingKuncr =
    "The selected anchor database table does not contain a column \"Effectiveness Factor "
    "Kuncr\" necessary to complete the anchor design.\rPlease create the appropriate column in "
    "the selected anchor database table.";
// Stores a value in a field of the records of the four anchors of project().
void storeInEveryAnchor(ProjectData& p, float AnchorPropertyRecord::*field, float value) {
    for (std::size_t i = 1; i <= 4; ++i)
        p.AnchorData.AnchorProps[i].*field = value;
}

const std::string missingColumns =
    "The selected anchor database table does not contain one or more columns necessary to "
    "complete the anchor design.\rPlease create the appropriate column in the selected anchor "
    "database table.";

} // namespace

TEST(AnchorProduct, CopiesTheRowIntoEveryAnchorByType) {
    const Row row = wedgeAnchor();
    // Cast in: every column, the bearing area of anchor 1 becomes the database bearing area.
    auto p = project();
    EXPECT_THAT(copyAnchorProduct(row.reader(), AnchorTypeIndex::HeadedBolt, p), IsEmpty());
    for (int i = 1; i <= 4; ++i) {
        SCOPED_TRACE(i);
        const auto& a = p.AnchorData.AnchorProps[i];
        EXPECT_FLOAT_EQ(a.Diameter, 0.5f);
        EXPECT_EQ(a.AnchorDescription, "1/2 in. Sample Wedge Anchor");
        EXPECT_EQ(a.ASTM, "Sample carbon steel");
        EXPECT_FLOAT_EQ(a.MinTensile, 100);
        EXPECT_FLOAT_EQ(a.MinYield, 80);
        EXPECT_FLOAT_EQ(a.Area, 0.1007f);
        EXPECT_FLOAT_EQ(a.ThreadsPerInch, 13);
        EXPECT_FLOAT_EQ(a.BearingArea, 0.25f);
    }
    EXPECT_FLOAT_EQ(p.DatabaseBearingArea, 0.25f);
    EXPECT_EQ(p.AnchorData.AnchorProps[0].AnchorDescription, ""); // element 0 is never used
    EXPECT_EQ(p.PostInstalledAnchorData, nullptr);

    // Post-installed: threads and bearing area are not read, the bearing area stays.
    auto q = project();
    q.DatabaseBearingArea = 7;
    q.AnchorData.AnchorProps[2].BearingArea = 5;
    copyAnchorProduct(row.reader(), AnchorTypeIndex::PostInstalledMechanical, q);
    EXPECT_FLOAT_EQ(q.AnchorData.AnchorProps[2].BearingArea, 5);
    EXPECT_FLOAT_EQ(q.AnchorData.AnchorProps[2].ThreadsPerInch, 0);
    EXPECT_FLOAT_EQ(q.DatabaseBearingArea, 7);
    ASSERT_NE(q.PostInstalledAnchorData, nullptr);

    // A missing, null or unreadable column leaves its field as it was, without a message.
    Row broken = row;
    broken.without(col::Diameter).null(col::ASTM).with(col::MinYield, "n/a");
    auto r = project();
    r.AnchorData.AnchorProps[3].Diameter = 0.75f;
    r.AnchorData.AnchorProps[3].ASTM = "old";
    r.AnchorData.AnchorProps[3].MinYield = 36;
    EXPECT_THAT(copyAnchorProduct(broken.reader(), AnchorTypeIndex::HookedBolt, r), IsEmpty());
    EXPECT_FLOAT_EQ(r.AnchorData.AnchorProps[3].Diameter, 0.75f);
    EXPECT_EQ(r.AnchorData.AnchorProps[3].ASTM, "old");
    EXPECT_FLOAT_EQ(r.AnchorData.AnchorProps[3].MinYield, 36);
    EXPECT_FLOAT_EQ(r.AnchorData.AnchorProps[3].MinTensile, 100);

    // No anchors: no record is written and the bearing area stays.
    auto none = project();
    none.AnchorData.NumAnchors = 0;
    none.DatabaseBearingArea = 3;
    copyAnchorProduct(row.reader(), AnchorTypeIndex::HeadedBolt, none);
    EXPECT_FLOAT_EQ(none.DatabaseBearingArea, 3);
    EXPECT_FLOAT_EQ(none.AnchorData.AnchorProps[1].Diameter, 0);
}

TEST(AnchorProduct, PostInstalledRulesByConcreteCondition) {
    struct Case {
        const char* name;
        Row row;
        AnchorTypeIndex type;
        std::int16_t select, uncracked;
        // Expected properties of the product object.
        std::map<std::string, std::variant<float, bool>> expected;
        float psiCN, kc;            // PsiFactorOverrides.PsiCN and PsiExtraFactors.Values(3)
        const char* told = nullptr; // what the one notice says, when there is one
    };
    const auto mech = AnchorTypeIndex::PostInstalledMechanical;
    const auto bonded = AnchorTypeIndex::PostInstalledBonded;
    const Case cases[] = {
        {"mechanical, cracked (no condition chosen)",
         wedgeAnchor(),
         mech,
         0,
         0,
         {{"TensionSteelStrength", 10.07f},
          {"ComputeTensileSteelStrength", false},
          {"ShearSteelStrength", 4.6f},
          {"ComputeShearSteelStrength", false},
          {"EffectivenessFactorK", 17.0f},
          {"IsEffectiveFactorKcFromManufacturer", true},
          {"TensionCrackingModificationFactorPsicN", 1.0f},
          {"UncrackedConcreteTensionCrackingModificationFactorPsicpN", 1.0f},
          {"PullOutStrength", 3.3f},
          {"ConsiderTensilePullOutStrength", true},
          {"SeismicTensionPullOutStrength", 3.25f},
          {"ConsiderSeismicTensilePullOutStrength", true},
          {"SeismicShearSteelStrength", 3.8f},
          {"ConsiderSeismicShearSteelStrength", true},
          {"MinEdgeDistance", 4.0f},
          {"MinEmbedment", 3.25f}},
         1.0f,
         17.0f},
        // kc 24 from the uncracked column; qualified for both, psi c,N from the product (1.0).
        {"mechanical, uncracked",
         wedgeAnchor().null(col::TensionCrackingFactor),
         mech,
         -1,
         1,
         {{"EffectivenessFactorK", 24.0f},
          {"IsEffectiveFactorKcFromManufacturer", true},
          {"IsAnchorQualifiedForBothConcreteTypes", true},
          {"TensionCrackingModificationFactorPsicN", 1.0f},
          {"CritEdgeDistanceCac", 9.0f},
          {"PullOutStrength", 5.1f},
          {"ConsiderTensilePullOutStrength", true}},
         1.0f,
         24.0f},
        // Kuncr empty: kc defaults to 17, the product is not qualified, psi c,N is 1.4.
        {"uncracked, Kuncr empty",
         wedgeAnchor().null(col::KcUncracked).null(col::CritEdgeDistanceCac),
         mech,
         -1,
         1,
         {{"EffectivenessFactorK", 17.0f},
          {"IsEffectiveFactorKcFromManufacturer", false},
          {"IsAnchorQualifiedForBothConcreteTypes", false},
          {"TensionCrackingModificationFactorPsicN", 1.4f},
          {"CritEdgeDistanceCac", 0.0f}},
         1.4f,
         17.0f},
        // Kcr empty in cracked concrete: the code's 17.
        {"cracked, Kcr empty",
         wedgeAnchor().null(col::KcCracked),
         mech,
         -1,
         0,
         {{"EffectivenessFactorK", 17.0f}, {"IsEffectiveFactorKcFromManufacturer", false}},
         1.0f,
         17.0f},
        // Empty steel strength: the engine computes it; 0 pullout is still a given value, a
        // negative one is not; the seismic shear falls back on the static shear strength.
        {"compute and consider rules",
         wedgeAnchor()
             .null(col::TensionSteelStrength)
             .with(col::ShearSteelStrength, 20)
             .with(col::PulloutCracked, 0)
             .null(col::SeismicTensionPullout)
             .null(col::SeismicShearSteelStrength),
         mech,
         0,
         0,
         {{"ComputeTensileSteelStrength", true},
          {"TensionSteelStrength", 0.0f},
          {"ShearSteelStrength", 20.0f},
          {"PullOutStrength", 0.0f},
          {"ConsiderTensilePullOutStrength", true},
          {"SeismicTensionPullOutStrength", 0.0f},
          {"ConsiderSeismicTensilePullOutStrength", true},
          {"SeismicShearSteelStrength", 20.0f},
          {"ConsiderSeismicShearSteelStrength", true}},
         1.0f,
         17.0f},
        {"negative pullout",
         wedgeAnchor().with(col::PulloutCracked, -1),
         mech,
         0,
         0,
         {{"PullOutStrength", 0.0f}, {"ConsiderTensilePullOutStrength", false}},
         1.0f,
         17.0f},
        // Cracked concrete: the cracked bond stress decides whether bond is checked.
        {"bonded, cracked",
         bondedAnchor(),
         bonded,
         -1,
         0,
         {{"PullOutStrength", 0.9f},
          {"ConsiderTensilePullOutStrength", true},
          {"UncrackedBondStrength", 1.6f},
          {"SeismicTensionPullOutStrength", 0.9f},
          {"SeismicShearSteelStrength", 4.6f}},
         1.0f,
         17.0f},
        // No cracked bond stress: the bond is still checked, with the least cracked stress
        // ACI 318-11 Table D.5.5.2 gives an adhesive anchor without product data, 200 psi (1.6
        // x 200 / 650 = 0.492 ksi is larger); it once was not checked at all.
        {"bonded, cracked bond empty",
         bondedAnchor().null(col::BondCracked),
         bonded,
         -1,
         0,
         {{"PullOutStrength", 0.2f},
          {"ConsiderTensilePullOutStrength", true},
          {"UncrackedBondStrength", 1.6f}},
         1.0f,
         17.0f,
         "The anchor \"1/2 in. Sample Wedge Anchor\" gives no bond stress in cracked concrete.\r"
         "In cracked concrete the design takes 0.200 ksi, the least bond stress in cracked "
         "concrete ACI 318 gives an adhesive anchor without product data, for its bond "
         "strength; never its 1.600 ksi in uncracked concrete."},
        {"bonded, cracked, uncracked bond empty",
         bondedAnchor().null(col::BondUncracked),
         bonded,
         -1,
         0,
         {{"PullOutStrength", 0.9f},
          {"ConsiderTensilePullOutStrength", true},
          {"UncrackedBondStrength", 0.0f}},
         1.0f,
         17.0f},
        // Uncracked concrete: the uncracked bond stress decides; psi c,N 1.0 (qualified). The
        // product gives no cracked or seismic stress: the person is told that seismic
        // combinations take the least cracked stress, 0.2 ksi (200 psi of ACI 318-11 Table
        // D.5.5.2), never the uncracked one.
        {"bonded, uncracked",
         bondedAnchor().null(col::BondCracked),
         bonded,
         -1,
         1,
         {{"PullOutStrength", 1.6f},
          {"ConsiderTensilePullOutStrength", true},
          {"UncrackedBondStrength", 1.6f},
          {"ComputeCritEdgeDistCac", false},
          {"CriticalEdgeDistanceCacMultiplier", 2.0f},
          {"TensionCrackingModificationFactorPsicN", 1.0f},
          {"EffectivenessFactorK", 24.0f},
          {"SeismicTensionPullOutStrength", 0.0f},
          {"ConsiderSeismicTensilePullOutStrength", false}},
         1.0f,
         24.0f,
         "In uncracked concrete, seismic combinations take 0.200 ksi, the least bond stress in "
         "cracked concrete ACI 318 gives an adhesive anchor without product data, times the "
         "reduction for seismic loads of Anchor Parameters; never its 1.600 ksi in uncracked "
         "concrete."},
        // Below 0.65 ksi uncracked the least cracked stress is scaled: 0.325 x 200 / 650 = 0.1.
        {"bonded, uncracked, low uncracked stress",
         bondedAnchor().null(col::BondCracked).with(col::BondUncracked, 0.325),
         bonded,
         -1,
         1,
         {{"PullOutStrength", 0.325f}, {"SeismicTensionPullOutStrength", 0.0f}},
         1.0f,
         24.0f,
         "seismic combinations take 0.100 ksi"},
        // A seismic combination never takes the uncracked bond stress: the cracked one is kept
        // for it, to be reduced by the run.
        {"bonded, uncracked, seismic",
         bondedAnchor(),
         bonded,
         -1,
         1,
         {{"PullOutStrength", 1.6f},
          {"SeismicTensionPullOutStrength", 0.9f},
          {"ConsiderSeismicTensilePullOutStrength", false}},
         1.0f,
         24.0f},
        // A product that gives a seismic bond stress keeps it, in either concrete.
        {"bonded, cracked, own seismic",
         bondedAnchor().with(col::SeismicTensionPullout, 0.7),
         bonded,
         -1,
         0,
         {{"PullOutStrength", 0.9f},
          {"SeismicTensionPullOutStrength", 0.7f},
          {"ConsiderSeismicTensilePullOutStrength", true}},
         1.0f,
         17.0f},
        {"bonded, uncracked, own seismic",
         bondedAnchor().with(col::SeismicTensionPullout, 0.7),
         bonded,
         -1,
         1,
         {{"PullOutStrength", 1.6f},
          {"SeismicTensionPullOutStrength", 0.7f},
          {"ConsiderSeismicTensilePullOutStrength", true}},
         1.0f,
         24.0f},
        {"bonded, uncracked, multiplier 0",
         bondedAnchor().with(col::CritEdgeDistanceCacMultiplier, 0),
         bonded,
         -1,
         1,
         {{"ComputeCritEdgeDistCac", true}, {"CriticalEdgeDistanceCacMultiplier", 0.0f}},
         1.0f,
         24.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto p = project(c.select, c.uncracked);
        p.PsiUserFlags[3] = 1;
        const auto notices = copyAnchorProduct(c.row.reader(), c.type, p);
        if (c.told) {
            ASSERT_EQ(notices.size(), 1u);
            EXPECT_THAT(notices[0].text, HasSubstr(c.told));
        } else {
            EXPECT_THAT(notices, IsEmpty());
        }
        ASSERT_NE(p.PostInstalledAnchorData, nullptr);
        for (const auto& [property, value] : c.expected) {
            SCOPED_TRACE(property);
            if (std::holds_alternative<bool>(value))
                EXPECT_EQ(flag(p, property.c_str()), std::get<bool>(value));
            else
                EXPECT_FLOAT_EQ(number(p, property.c_str()), std::get<float>(value));
        }
        EXPECT_FLOAT_EQ(p.PsiFactorOverrides.PsiCN, c.psiCN);
        EXPECT_FLOAT_EQ(p.PsiExtraFactors.Values[3], c.kc);
        // The bonded anchor in uncracked concrete lets the run compute psi c,N.
        const bool bondedUncracked = c.type == bonded && c.uncracked == 1;
        EXPECT_EQ(p.PsiUserFlags[3], bondedUncracked ? 0 : 1);
    }
}

TEST(AnchorProduct, PostInstalledCopyKeepsWhatItDoesNotWrite) {
    // An empty steel strength keeps the value the object held.
    auto p = project();
    p.PostInstalledAnchorData = std::make_shared<grendolt::clsPostInstalledAnchors>();
    p.PostInstalledAnchorData->TensionSteelStrength = 9;
    const auto held = p.PostInstalledAnchorData;
    copyAnchorProduct(wedgeAnchor().null(col::TensionSteelStrength).reader(),
                      AnchorTypeIndex::PostInstalledMechanical, p);
    EXPECT_EQ(p.PostInstalledAnchorData, held); // the same object, written again
    EXPECT_FLOAT_EQ(held->TensionSteelStrength, 9);
    EXPECT_TRUE(held->ComputeTensileSteelStrength);

    // The user's factors on, kc and psi cp,N given by the user: neither kc nor any pullout,
    // bond or seismic value is copied; psi c,N open is set to 1.
    auto u = project();
    u.PsiFactorOverrides.Override = -1;
    u.PsiExtraFactors.UserFlags[3] = -1;
    u.PsiExtraFactors.UserFlags[2] = -1;
    u.PsiExtraFactors.Values[3] = 21;
    u.PsiExtraFactors.Values[2] = 1.2f;
    EXPECT_THAT(
        copyAnchorProduct(wedgeAnchor().reader(), AnchorTypeIndex::PostInstalledMechanical, u),
        IsEmpty());
    const auto& product = *u.PostInstalledAnchorData;
    EXPECT_FLOAT_EQ(product.EffectivenessFactorK, 0);
    EXPECT_FLOAT_EQ(product.PullOutStrength, 0);
    EXPECT_FALSE(product.ConsiderTensilePullOutStrength);
    EXPECT_FLOAT_EQ(product.SeismicShearSteelStrength, 0);
    EXPECT_FLOAT_EQ(product.TensionCrackingModificationFactorPsicN, 1.0f);
    EXPECT_FLOAT_EQ(u.PsiFactorOverrides.PsiCN, 1.0f);
    EXPECT_FLOAT_EQ(u.PsiExtraFactors.Values[3], 21);
    EXPECT_FLOAT_EQ(u.PsiExtraFactors.Values[2], 1.2f);
    EXPECT_FLOAT_EQ(product.MinEmbedment, 3.25f);

    // The user's factors on, kc open: the cracked kc with its default, kept in step.
    auto k = project();
    k.PsiFactorOverrides.Override = -1;
    copyAnchorProduct(wedgeAnchor().null(col::KcCracked).reader(),
                      AnchorTypeIndex::PostInstalledMechanical, k);
    EXPECT_FLOAT_EQ(k.PostInstalledAnchorData->EffectivenessFactorK, 17.0f);
    EXPECT_FLOAT_EQ(k.PsiExtraFactors.Values[3], 17.0f);
    EXPECT_FLOAT_EQ(k.PsiExtraFactors.Values[2], 1.0f);

    // A condition chosen but neither cracked nor uncracked: no branch runs.
    auto n = project(-1, 2);
    copyAnchorProduct(wedgeAnchor().reader(), AnchorTypeIndex::PostInstalledMechanical, n);
    EXPECT_FLOAT_EQ(n.PostInstalledAnchorData->EffectivenessFactorK, 0);
    EXPECT_FLOAT_EQ(n.PostInstalledAnchorData->MinEdgeDistance, 4);
}

TEST(AnchorProduct, MissingColumnsAndEmptyValuesAreTold) {
    // Kuncr missing in uncracked concrete: its rule names it, then the branch tells the general
    // message and ends; the minimum edge distance and embedment are still copied.
    auto p = project(-1, 1);
    auto notices = copyAnchorProduct(wedgeAnchor().without(col::KcUncracked).reader(),
                                     AnchorTypeIndex::PostInstalledMechanical, p);
    EXPECT_THAT(texts(notices), ElementsAre(missingKuncr, missingColumns));
    EXPECT_NE(notices[0].cause, notices[1].cause);
    EXPECT_FALSE(p.PostInstalledAnchorData->IsAnchorQualifiedForBothConcreteTypes);
    EXPECT_FLOAT_EQ(p.PostInstalledAnchorData->PullOutStrength, 0); // rest of the branch skipped
    EXPECT_FLOAT_EQ(p.PostInstalledAnchorData->MinEdgeDistance, 4);
    EXPECT_FLOAT_EQ(p.PostInstalledAnchorData->MinEmbedment, 3.25f);

    // A missing seismic column is named by the seismic rule; the steel strength rule leaves its
    // switch off.
    auto s = project();
    notices = copyAnchorProduct(wedgeAnchor()
                                    .without(col::SeismicTensionPullout)
                                    .without(col::TensionSteelStrength)
                                    .reader(),
                                AnchorTypeIndex::PostInstalledMechanical, s);
    ASSERT_EQ(notices.size(), 2u);
    EXPECT_NE(notices[0].text.find("\"Tension Steel Strength\""), std::string::npos);
    EXPECT_NE(notices[1].text.find("\"Seismic Tension Pullout Strength\""), std::string::npos);
    EXPECT_FALSE(s.PostInstalledAnchorData->ComputeTensileSteelStrength);

    // The minimum embedment missing: the general message, the edge distance is copied.
    auto m = project();
    EXPECT_THAT(texts(copyAnchorProduct(wedgeAnchor().without(col::MinEmbedment).reader(),
                                        AnchorTypeIndex::PostInstalledBonded, m)),
                ElementsAre(missingColumns));
    EXPECT_FLOAT_EQ(m.PostInstalledAnchorData->MinEdgeDistance, 4);

    // An empty minimum edge distance ends the copy with the error; the embedment is not read.
    auto e = project();
    EXPECT_THAT(
        texts(copyAnchorProduct(wedgeAnchor().null(col::MinEdgeDistance).reader(),
                                AnchorTypeIndex::PostInstalledMechanical, e)),
        ElementsAre("Error 13 (Type mismatch) in setting post-installed Anchor Properties"));
    EXPECT_FLOAT_EQ(e.PostInstalledAnchorData->MinEmbedment, 0);

    // A cast-in type reads no post-installed column.
    auto c = project();
    EXPECT_THAT(
        copyAnchorProduct(Row().with(col::Diameter, 1).reader(), AnchorTypeIndex::HeadedStud, c),
        IsEmpty());
}

TEST(AnchorProduct, LabelsDiametersFilterAndKey) {
    EXPECT_EQ(yieldLabelText(wedgeAnchor().reader()), "Fy = 80; Fut = 100");
    EXPECT_EQ(designationLabelText(wedgeAnchor().reader()), "Type = Sample carbon steel");
    EXPECT_EQ(
        yieldLabelText(wedgeAnchor().null(col::MinYield).with(col::MinTensile, 58.5).reader()),
        "Fy = ; Fut = 58.5");
    EXPECT_EQ(testsupport::errorOf(
                  [] { yieldLabelText(wedgeAnchor().without(col::MinTensile).reader()); }),
              3265);
    EXPECT_EQ(testsupport::errorOf([] { designationLabelText(Row().reader()); }), 3265);

    using D = std::vector<std::optional<float>>;
    EXPECT_THAT(diameterListTexts(D{0.5f, 0.25f, 0.5f, 1.0f}),
                ElementsAre("0.250", "0.500", "1.000"));
    EXPECT_THAT(diameterListTexts(D{10.0f, 8.0f}), ElementsAre("8.000", "10.000"));
    EXPECT_THAT(diameterListTexts(D{std::nullopt, 0.375f}), ElementsAre("0.375"));
    EXPECT_THAT(diameterListTexts(D{}), IsEmpty());

    EXPECT_EQ(diameterFilter(0.5f), "Diameter = '0.5'");
    EXPECT_EQ(diameterFilter(0.625f), "Diameter = '0.625'");
    EXPECT_EQ(diameterFilter(12.7f), "Diameter = '12.7'");

    // The project file keeps the key in 16 bits.
    EXPECT_EQ(anchorRecordIndexOf(32767), 32767);
    EXPECT_EQ(anchorRecordIndexOf(0), 0);
    EXPECT_EQ(testsupport::errorOf([] { anchorRecordIndexOf(32768); }),
              platform::ErrorNumber::Overflow);
    EXPECT_EQ(testsupport::errorOf([] { anchorRecordIndexOf(5'000'000'000); }),
              platform::ErrorNumber::Overflow);
    EXPECT_NE(keyTooLargeMessage(40000).find("40000"), std::string::npos);
}

// A value a 32-bit float cannot hold is no number the design takes: beyond about 3.4E+38 it was
// taken as infinity.
TEST(AnchorProduct, ValuesAFloatCannotHoldAreNoNumbers) {
    EXPECT_EQ(ProductValue::of(1e39).single(), std::nullopt);
    EXPECT_EQ(ProductValue::of(-1e308).single(), std::nullopt);
    EXPECT_EQ(ProductValue::of(std::nan("")).single(), std::nullopt);
    EXPECT_EQ(ProductValue::of(std::string("1e39")).single(), std::nullopt);
    EXPECT_EQ(ProductValue::of(std::string("NaN")).single(), std::nullopt);
    EXPECT_EQ(ProductValue::of(3.4e38).single(), 3.4e38f);
    EXPECT_EQ(ProductValue::of(std::nan("")).display(), "NaN");
    EXPECT_TRUE(ProductValue::of(std::string(" \t")).empty());

    // A number the database could not have stored but another driver may hand over: the row is
    // refused naming it.
    const auto lacking = lackingProductValue(wedgeAnchor().with(col::Area, std::nan("")).reader(),
                                             AnchorTypeIndex::PostInstalledMechanical);
    ASSERT_TRUE(lacking);
    EXPECT_EQ(lackingValueReason(*lacking),
              "it holds NaN in its column \"Area\", where the design needs a number above 0 no "
              "larger than 3.402823E+38.");
}

// The anchor-table editor's Apply and OK hold each changed cell to its column's rule, whatever
// anchor type the table holds; a cell the person did not change is not judged, nor an emptied
// one (the editor tells a lost value itself).
TEST(AnchorProduct, EditedValuesAreHeldToTheirColumnsRule) {
    struct Case {
        const char* name;
        Row row;
        std::vector<std::string> changed;
        const char* refusedColumn; // none: saved
    };
    const Case cases[] = {
        {"area -1", wedgeAnchor().with(col::Area, -1), {col::Area}, col::Area},
        {"area 1e39", wedgeAnchor().with(col::Area, 1e39), {col::Area}, col::Area},
        {"area 0", wedgeAnchor().with(col::Area, 0), {col::Area}, col::Area},
        {"area -1 not changed", wedgeAnchor().with(col::Area, -1), {col::Diameter}, nullptr},
        {"area emptied", wedgeAnchor().null(col::Area), {col::Area}, nullptr},
        // A post-installed table holds 0 in the columns only cast-in anchors take.
        {"threads and bearing 0",
         wedgeAnchor().with(col::ThreadsPerInch, 0).with(col::BearingArea, 0),
         {col::ThreadsPerInch, col::BearingArea},
         nullptr},
        {"threads -1",
         wedgeAnchor().with(col::ThreadsPerInch, -1),
         {col::ThreadsPerInch},
         col::ThreadsPerInch},
        {"pullout 0",
         wedgeAnchor().with(col::PulloutCracked, 0),
         {col::PulloutCracked},
         col::PulloutCracked},
        {"kc and min edge distance 0",
         wedgeAnchor().with(col::KcCracked, 0).with(col::MinEdgeDistance, 0),
         {col::KcCracked, col::MinEdgeDistance},
         nullptr},
        // A mechanical row holding 0 where an adhesive anchor's bond stress stands (as a column
        // added to the table fills it): its seismic pullout is a strength in kips.
        {"seismic pullout 12 kips, bond 0",
         wedgeAnchor().with(col::BondUncracked, 0).with(col::SeismicTensionPullout, 12),
         {col::SeismicTensionPullout},
         nullptr},
        {"seismic bond stress 12 ksi",
         bondedAnchor().with(col::SeismicTensionPullout, 12),
         {col::SeismicTensionPullout},
         col::SeismicTensionPullout},
        {"a new row, uncracked bond -0.2, the key and texts aside",
         bondedAnchor().with(col::BondUncracked, -0.2).with(col::AnchorDescription, "0"),
         {col::AnchorId, col::AnchorDescription, col::ASTM, col::BondUncracked},
         col::BondUncracked},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto refused = unusableEditedValue(c.row.reader(), c.changed);
        if (!c.refusedColumn) {
            EXPECT_FALSE(refused.has_value());
            continue;
        }
        ASSERT_TRUE(refused);
        EXPECT_EQ(refused->column, c.refusedColumn);
    }
    const auto refused =
        unusableEditedValue(wedgeAnchor().with(col::Area, 1e39).reader(), {col::Area});
    ASSERT_TRUE(refused);
    EXPECT_EQ(editedValueMessage("/data/Anchors.mdb", "Mechanical",
                                 wedgeAnchor().with(col::Area, 1e39).reader(), *refused),
              "The anchor \"1/2 in. Sample Wedge Anchor\" of the table \"Mechanical\" in the "
              "anchor database\r\n/data/Anchors.mdb\r\nholds 1E+39 in its column \"Area\", where "
              "the design needs a number above 0 no larger than 3.402823E+38, so the changes "
              "cannot be saved.\r\n\r\nNothing was saved: the file keeps the row as it was. "
              "Correct the value, or press Cancel to leave the table as it is.");
}

// A project file's stored product: every value the design takes is held to the rule of the
// column it came from. A sound product (the 1/2 in. wedge anchor chosen in cracked concrete)
// passes; a size, area or strength of 0, a negative, infinity or NaN is named by its column; a
// pullout or seismic strength only where it is considered, a steel strength only where the run
// does not compute it.
TEST(AnchorProduct, StoredProductValuesAreHeldToTheirColumnsRule) {
    const auto chosen = [](const Row& row, AnchorTypeIndex type) {
        auto p = project(-1, 0);
        p.AnchorData.AnchorTableName = "Mechanical";
        copyAnchorProduct(row.reader(), type, p);
        for (std::size_t i = 1; i <= 4; ++i)
            p.AnchorData.AnchorProps[i].AnchorClass =
                type == AnchorTypeIndex::HeadedBolt ? "Cast-In" : "Post-Installed";
        return p;
    };
    const auto mechanical = [&] {
        return chosen(wedgeAnchor(), AnchorTypeIndex::PostInstalledMechanical);
    };
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* name;
        ProjectData project;
        const char* column; // none: the product is sound
    };
    std::vector<Case> cases;
    cases.push_back({"sound", mechanical(), nullptr});
    const auto with = [&](const char* name, const char* column, auto change) {
        ProjectData p = mechanical();
        p.PostInstalledAnchorData =
            std::make_shared<grendolt::clsPostInstalledAnchors>(*p.PostInstalledAnchorData);
        change(p, *p.PostInstalledAnchorData);
        cases.push_back({name, std::move(p), column});
    };
    using P = grendolt::clsPostInstalledAnchors;
    with("area 0 of anchor 3", col::Area,
         [](ProjectData& p, P&) { p.AnchorData.AnchorProps[3].Area = 0; });
    with("diameter -0.2", col::Diameter,
         [](ProjectData& p, P&) { p.AnchorData.AnchorProps[1].Diameter = -0.2f; });
    with("tensile infinity", col::MinTensile,
         [&](ProjectData& p, P&) { p.AnchorData.AnchorProps[1].MinTensile = inf; });
    with("yield NaN", col::MinYield,
         [](ProjectData& p, P&) { p.AnchorData.AnchorProps[2].MinYield = std::nanf(""); });
    with("pullout 0, considered", col::PulloutCracked,
         [](ProjectData&, P& q) { q.PullOutStrength = 0; });
    with("pullout 0, not considered", nullptr, [](ProjectData&, P& q) {
        q.PullOutStrength = 0;
        q.ConsiderTensilePullOutStrength = false;
    });
    with("tension steel NaN, given", col::TensionSteelStrength,
         [](ProjectData&, P& q) { q.TensionSteelStrength = std::nanf(""); });
    with("tension steel NaN, computed", nullptr, [](ProjectData&, P& q) {
        q.TensionSteelStrength = std::nanf("");
        q.ComputeTensileSteelStrength = true;
    });
    with("kc -1", col::KcCracked, [](ProjectData&, P& q) { q.EffectivenessFactorK = -1; });
    with("seismic shear 0, considered", col::SeismicShearSteelStrength,
         [](ProjectData&, P& q) { q.SeismicShearSteelStrength = 0; });
    with("minimum embedment infinity", col::MinEmbedment,
         [&](ProjectData&, P& q) { q.MinEmbedment = inf; });
    ProjectData castIn = chosen(wedgeAnchor(), AnchorTypeIndex::HeadedBolt);
    cases.push_back({"cast-in, sound", castIn, nullptr});
    // An anchor's bearing area of 0 takes the one the run gives every anchor: the product's,
    // else anchor 1's.
    castIn.AnchorData.AnchorProps[4].BearingArea = 0;
    cases.push_back({"cast-in, bearing area 0 of anchor 4", castIn, nullptr});
    castIn.AnchorData.AnchorProps[1].BearingArea = 0;
    cases.push_back({"cast-in, bearing area 0 of anchor 1", castIn, nullptr});
    castIn.DatabaseBearingArea = 0;
    cases.push_back({"cast-in, no bearing area", castIn, col::BearingArea});
    castIn.UseUserBearingArea = -1;
    castIn.UserBearingArea = 0.9f;
    cases.push_back({"cast-in, the person's bearing area", castIn, nullptr});
    castIn.AnchorData.AnchorProps[3].BearingArea = -1;
    cases.push_back({"cast-in, bearing area -1 of anchor 3", castIn, col::BearingArea});
    ProjectData none = project();
    none.AnchorData.AnchorProps[1].Area = -1;
    cases.push_back({"no product chosen", none, nullptr});

    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto unusable = unusableStoredProductValue(c.project);
        if (!c.column) {
            EXPECT_FALSE(unusable.has_value()) << unusable->column;
            continue;
        }
        ASSERT_TRUE(unusable);
        EXPECT_EQ(unusable->column, c.column);
    }

    const ProjectData& area = cases[1].project;
    EXPECT_EQ(
        unusableStoredProductMessage("/home/p/Pier.kvn", area, *unusableStoredProductValue(area)),
        "The project file\r\n/home/p/Pier.kvn\r\nis opened with all it holds, but its anchor "
        "\"1/2 in. Sample Wedge Anchor\" of the table \"Mechanical\" holds 0 as its \"Area\", "
        "where the design needs a number above 0.\r\n\r\nNo design can be run with such a "
        "value; a Save keeps the anchor as the file holds it. Choose the anchor again in the list "
        "of the Anchor Layout page.");
}

// The bounds of each column the design takes, as the table of the column rules states them: the
// sizes, areas, strengths and stresses some anchor has, and kc no more than the 24 that ACI
// 318-08 D.5.2.2 permits. A value at either bound is taken; one just beyond is refused as too
// small or too large (a kc of 1E+30 once gave a breakout of 5.06E+29 kips that never governs, a
// steel area of 3.4E+38 an overflow), and so is 1E-308, which a float holds as 0 (once told as
// "not above 0"). Each through the three doors a value comes in by: the row chosen in the list,
// the cell changed in the anchor table editor, and the product a project file holds. A text, a
// negative, infinity and NaN keep the column rule's own words; 0 is taken where it leaves the
// value to the code (and in the editor where only cast-in anchors take the column).
TEST(AnchorProduct, EachColumnsBoundsHoldThroughEveryDoor) {
    using P = grendolt::clsPostInstalledAnchors;
    using Store = void (*)(ProjectData&, P&, float);
    struct Bound {
        const char* column;
        double lowest, highest;
        AnchorTypeIndex type;
        bool zeroTaken;
        bool uncracked; // the concrete in which the product holds the column's value
        Store store;
    };
    constexpr auto headed = AnchorTypeIndex::HeadedBolt;
    constexpr auto mechanical = AnchorTypeIndex::PostInstalledMechanical;
    constexpr auto bonded = AnchorTypeIndex::PostInstalledBonded;
    const Bound bounds[] = {
        {col::Diameter, 0.125, 6, mechanical, false, false,
         [](ProjectData& p, P&, float v) {
             storeInEveryAnchor(p, &AnchorPropertyRecord::Diameter, v);
         }},
        {col::MinTensile, 20, 250, mechanical, false, false,
         [](ProjectData& p, P&, float v) {
             storeInEveryAnchor(p, &AnchorPropertyRecord::MinTensile, v);
         }},
        {col::MinYield, 10, 250, bonded, false, false,
         [](ProjectData& p, P&, float v) {
             storeInEveryAnchor(p, &AnchorPropertyRecord::MinYield, v);
         }},
        {col::Area, 0.005, 30, headed, false, false,
         [](ProjectData& p, P&, float v) {
             storeInEveryAnchor(p, &AnchorPropertyRecord::Area, v);
         }},
        {col::ThreadsPerInch, 1, 80, headed, false, false,
         [](ProjectData& p, P&, float v) {
             storeInEveryAnchor(p, &AnchorPropertyRecord::ThreadsPerInch, v);
         }},
        {col::BearingArea, 0.01, 600, headed, false, false,
         [](ProjectData& p, P&, float v) {
             storeInEveryAnchor(p, &AnchorPropertyRecord::BearingArea, v);
             p.DatabaseBearingArea = v;
         }},
        {col::TensionSteelStrength, 0.01, 7500, mechanical, true, false,
         [](ProjectData&, P& q, float v) { q.TensionSteelStrength = v; }},
        {col::ShearSteelStrength, 0.01, 7500, bonded, true, false,
         [](ProjectData&, P& q, float v) { q.ShearSteelStrength = v; }},
        {col::KcCracked, 1, 24, mechanical, true, false,
         [](ProjectData&, P& q, float v) { q.EffectivenessFactorK = v; }},
        {col::KcUncracked, 1, 24, bonded, true, true,
         [](ProjectData&, P& q, float v) { q.EffectivenessFactorK = v; }},
        {col::TensionCrackingFactor, 1, 1.4, mechanical, true, true,
         [](ProjectData&, P& q, float v) { q.TensionCrackingModificationFactorPsicN = v; }},
        {col::PulloutCracked, 0.01, 7500, mechanical, false, false,
         [](ProjectData&, P& q, float v) { q.PullOutStrength = v; }},
        {col::PulloutUncracked, 0.01, 7500, mechanical, false, true,
         [](ProjectData&, P& q, float v) { q.PullOutStrength = v; }},
        {col::BondCracked, 0.01, 10, bonded, false, false,
         [](ProjectData&, P& q, float v) { q.PullOutStrength = v; }},
        {col::BondUncracked, 0.05, 10, bonded, false, false,
         [](ProjectData&, P& q, float v) { q.UncrackedBondStrength = v; }},
        {col::CritEdgeDistanceCac, 0.5, 480, mechanical, true, true,
         [](ProjectData&, P& q, float v) { q.CritEdgeDistanceCac = v; }},
        {col::CritEdgeDistanceCacMultiplier, 1, 10, bonded, true, true,
         [](ProjectData&, P& q, float v) { q.CriticalEdgeDistanceCacMultiplier = v; }},
        {col::SeismicTensionPullout, 0.01, 7500, mechanical, false, false,
         [](ProjectData&, P& q, float v) { q.SeismicTensionPullOutStrength = v; }},
        // Of an adhesive anchor a bond stress, bound as the other bond stresses are.
        {col::SeismicTensionPullout, 0.01, 10, bonded, false, false,
         [](ProjectData&, P& q, float v) { q.SeismicTensionPullOutStrength = v; }},
        {col::SeismicShearSteelStrength, 0.01, 7500, mechanical, false, false,
         [](ProjectData&, P& q, float v) { q.SeismicShearSteelStrength = v; }},
        {col::MinEdgeDistance, 0.25, 120, bonded, true, false,
         [](ProjectData&, P& q, float v) { q.MinEdgeDistance = v; }},
        {col::MinEmbedment, 0.5, 120, mechanical, true, false,
         [](ProjectData&, P& q, float v) { q.MinEmbedment = v; }},
    };
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::nan("");
    struct Value {
        const char* name;
        std::variant<double, const char*> value;
        std::optional<Beyond> refused; // none: taken
    };
    for (const Bound& b : bounds) {
        SCOPED_TRACE(b.column);
        const Row sound = b.type == bonded ? bondedAnchor() : wedgeAnchor();
        const bool castInOnly = b.column == std::string(col::ThreadsPerInch) ||
                                b.column == std::string(col::BearingArea);
        const std::optional<Beyond> zero = b.zeroTaken ? std::nullopt : std::optional(Beyond::None);
        const std::vector<Value> values = {
            {"lowest", b.lowest, std::nullopt},
            {"highest", b.highest, std::nullopt},
            {"just below", b.lowest * 0.99, Beyond::TooSmall},
            {"just above", b.highest * 1.01, Beyond::TooLarge},
            {"1E-308", 1e-308, Beyond::TooSmall},
            {"0", 0.0, zero},
            {"-1", -1.0, Beyond::None},
            {"text", "abc", Beyond::None},
            {"infinity", inf, Beyond::None},
            {"NaN", nan, Beyond::None},
        };
        for (const Value& v : values) {
            SCOPED_TRACE(v.name);
            Row row = sound;
            if (const auto* number = std::get_if<double>(&v.value))
                row.with(b.column, *number);
            else
                row.with(b.column, std::string(std::get<const char*>(v.value)));

            const auto picked = lackingProductValue(row.reader(), b.type);
            auto edited = unusableEditedValue(row.reader(), {b.column});
            EXPECT_EQ(picked.has_value(), v.refused.has_value());
            if (castInOnly && std::string(v.name) == "0")
                EXPECT_FALSE(edited.has_value()); // a post-installed table holds 0 there
            else
                EXPECT_EQ(edited.has_value(), v.refused.has_value());
            for (const auto& refused : {picked, edited})
                if (refused && v.refused) {
                    EXPECT_EQ(refused->column, b.column);
                    EXPECT_EQ(refused->beyond, *v.refused);
                }

            // The stored product: the sound row chosen, then the value stored in its place. A
            // text has no stored form, and 0 a float holds for 1E-308 is told as 0 is.
            const auto* number = std::get_if<double>(&v.value);
            if (!number || *number == 0 || *number == 1e-308)
                continue;
            auto p = project(-1, b.uncracked ? 1 : 0);
            p.AnchorData.AnchorTableName = "Sample";
            copyAnchorProduct(sound.reader(), b.type, p);
            for (std::size_t i = 1; i <= 4; ++i)
                p.AnchorData.AnchorProps[i].AnchorClass =
                    b.type == headed ? "Cast-In" : "Post-Installed";
            if (b.type == bonded)
                for (std::size_t i = 1; i <= 4; ++i)
                    p.AnchorData.AnchorProps[i].AnchorKind = std::string(anchorKindBonded);
            ASSERT_FALSE(unusableStoredProductValue(p).has_value())
                << unusableStoredProductValue(p)->column;
            P none; // a cast-in design holds no product object
            b.store(p, p.PostInstalledAnchorData ? *p.PostInstalledAnchorData : none,
                    static_cast<float>(*number));
            const auto stored = unusableStoredProductValue(p);
            ASSERT_EQ(stored.has_value(), v.refused.has_value());
            if (stored) {
                EXPECT_EQ(stored->column, b.column);
                EXPECT_EQ(stored->beyond, *v.refused);
            }
        }
    }

    // How each door names a value beyond its column's bounds.
    const Row tiny = wedgeAnchor().with(col::Area, 1e-308);
    EXPECT_EQ(editedValueMessage("/data/Anchors.mdb", "Mechanical", tiny.reader(),
                                 *unusableEditedValue(tiny.reader(), {col::Area})),
              "The anchor \"1/2 in. Sample Wedge Anchor\" of the table \"Mechanical\" in the "
              "anchor database\r\n/data/Anchors.mdb\r\nholds 1E-308 in its column \"Area\", too "
              "small for the design to use: it needs a number from 0.005 to 30 sq in, the steel "
              "areas of anchors up to 6 in across, so the changes cannot be saved.\r\n\r\nNothing "
              "was saved: the file keeps the row as it was. Correct the value, or press Cancel to "
              "leave the table as it is.");
    const Row kc = wedgeAnchor().with(col::KcCracked, 1e30);
    EXPECT_EQ(productLacksValueMessage(
                  "/data/Anchors.mdb", "Mechanical", kc.reader(),
                  *lackingProductValue(kc.reader(), AnchorTypeIndex::PostInstalledMechanical),
                  "3/8 in. Sample Wedge Anchor"),
              "The anchor \"1/2 in. Sample Wedge Anchor\" of the table \"Mechanical\" in the "
              "anchor database\r\n/data/Anchors.mdb\r\nholds 1E+30 in its column \"Effectiveness "
              "Factor Kcr\", too large for the design to use: it needs 0 or a number from 1 to 24, "
              "as ACI 318-08 D.5.2.2 permits no kc above 24, so it cannot be chosen.\r\n\r\nThe "
              "design keeps its anchor \"3/8 in. Sample Wedge Anchor\". Correct the value with "
              "Tools > Edit Anchor Database, or choose another anchor.");
    auto large = project(-1, 0);
    large.AnchorData.AnchorTableName = "Mechanical";
    copyAnchorProduct(wedgeAnchor().reader(), AnchorTypeIndex::PostInstalledMechanical, large);
    for (std::size_t i = 1; i <= 4; ++i)
        large.AnchorData.AnchorProps[i].AnchorClass = "Post-Installed";
    large.AnchorData.AnchorProps[2].Area = 3.4e38f;
    EXPECT_EQ(
        unusableStoredProductMessage("/home/p/Pier.kvn", large, *unusableStoredProductValue(large)),
        "The project file\r\n/home/p/Pier.kvn\r\nis opened with all it holds, but its "
        "anchor \"1/2 in. Sample Wedge Anchor\" of the table \"Mechanical\" holds 3.4E+38 "
        "as its \"Area\", too large for the design to use: it needs a number from 0.005 to "
        "30 sq in, the steel areas of anchors up to 6 in across.\r\n\r\nNo design can be "
        "run with such a value; a Save keeps the anchor as the file holds it. Choose the "
        "anchor again in the list of the Anchor Layout page.");
    // A stored kc one float above 24 reads 24.000002, no 24 beside the bound it lies beyond.
    large.AnchorData.AnchorProps[2].Area = large.AnchorData.AnchorProps[1].Area;
    large.PostInstalledAnchorData->EffectivenessFactorK = std::nextafter(24.0f, 25.0f);
    EXPECT_EQ(unusableStoredValueText(large, *unusableStoredProductValue(large)),
              "anchor \"1/2 in. Sample Wedge Anchor\" of the table \"Mechanical\" holds 24.000002 "
              "as its \"Effectiveness Factor Kcr\", too large for the design to use: it needs 0 or "
              "a number from 1 to 24, as ACI 318-08 D.5.2.2 permits no kc above 24");
}
