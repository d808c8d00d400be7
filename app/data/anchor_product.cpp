#include "app/data/anchor_product.h"

#include "app/data/project_data.h"
#include "engine/model/post_installed.h"
#include "platform/errors/errors.h"
#include "platform/text/text.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string_view>

namespace kelvarin {

namespace col = anchorcolumn;

namespace {

// A number a 32-bit float holds: finite and no larger than the largest float (beyond it the
// conversion gives infinity).
std::optional<float> asSingle(double value) {
    if (!std::isfinite(value) || std::fabs(value) > double{std::numeric_limits<float>::max()})
        return std::nullopt;
    return static_cast<float>(value);
}

// A number as a message shows it: NaN and infinity by name (the number text writes them as 0).
std::string numberText(double value) {
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value > 0 ? "Infinity" : "-Infinity";
    return platform::doubleText(value);
}

} // namespace

std::optional<float> ProductValue::single() const {
    switch (kind) {
    case Kind::Number:
        return asSingle(number);
    case Kind::Text:
        if (const auto parsed = platform::parseNumber(text))
            return asSingle(*parsed);
        return std::nullopt;
    case Kind::Null:
        break;
    }
    return std::nullopt;
}

std::string productName(const ProductRow& row) {
    const auto description = row(col::AnchorDescription);
    return description ? description->display() : std::string();
}

std::string ProductValue::display() const {
    switch (kind) {
    case Kind::Number:
        return numberText(number);
    case Kind::Text:
        return text;
    case Kind::Null:
        break;
    }
    return {};
}

bool ProductValue::empty() const {
    return kind == Kind::Null ||
           (kind == Kind::Text && platform::trim(text, platform::blanks).empty());
}

namespace {

// The data-access layer's number for a column the table does not have.
constexpr long itemNotFound = 3265;

// kc of the code when the product gives none: 17 for post-installed anchors in cracked concrete
// (ACI 318-08 D.5.2.2).
constexpr float defaultKc = 17.0f;
// psi c,N when the product is not qualified for uncracked concrete and kc is the code's 17
// (ACI 318-08 D.5.2.6).
constexpr float uncrackedPsiCN = 1.4f;
constexpr float unitFactor = 1.0f;

// Indices of the design options' extra factors and user flags.
constexpr std::size_t psiCpNIndex = 2;
constexpr std::size_t kcIndex = 3;
constexpr std::size_t psiCNUserFlag = 3;

// The stress that stands for a bonded product's missing cracked one, as the person is told.
const std::string leastCrackedStressText = "the least bond stress in cracked concrete ACI 318 "
                                           "gives an adhesive anchor without product data";

std::string ksiText(float value) {
    return platform::formatNumber(value, "###0.000") + " ksi";
}

std::string crackedBondTakenText(const ProductRow& row, float least, float uncracked) {
    return "The anchor \"" + productName(row) + "\" gives no bond stress in cracked concrete.\r" +
           "In cracked concrete the design takes " + ksiText(least) + ", " +
           leastCrackedStressText + ", for its bond strength; never its " + ksiText(uncracked) +
           " in uncracked concrete.";
}

const std::string singleColumnText1 =
    "The selected anchor database table does not contain a column \"";
const std::string singleColumnText2 =
    "\" necessary to complete the anchor design.\rPlease create the appropriate column in the "
    "selected anchor database table.";
const std::string multiColumnText =
    "The selected anchor database table does not contain one or more columns necessary to "
    "complete the anchor design.\rPlease create the appropriate column in the selected anchor "
    "database table.";

// A column of the table is missing: the step that needed it ends.
struct MissingColumn {
    std::string column;
};
// A value that is not a number: the step that read it ends without a message.
struct Unreadable {};

// The state of one numeric column of the row.
struct Cell {
    bool empty = true; // the database's null
    float value = 0;
};

// Copies the product columns of a post-installed anchor into the product object by property
// name. Each rule and each branch is one step: a failure ends that step only, and the copy goes
// on with the next one.
class PostInstalledCopy {
public:
    PostInstalledCopy(const ProductRow& row, bool bonded, ProjectData& project)
        : row_(row), bonded_(bonded), project_(project) {}

    std::vector<ProductNotice> run() {
        auto& product = project_.PostInstalledAnchorData;
        if (!product)
            product = std::make_shared<grendolt::clsPostInstalledAnchors>();
        // The product's values are its own: a person's cac that stood in for a run gives way.
        if (product->UserSpecifiedCritEdgeDistCac) {
            product->UserSpecifiedCritEdgeDistCac = false;
            product->CritEdgeDistanceCac = product->ProductCritEdgeDistanceCac;
        }
        try {
            computeRule("ComputeTensileSteelStrength", "TensionSteelStrength",
                        col::TensionSteelStrength);
            computeRule("ComputeShearSteelStrength", "ShearSteelStrength", col::ShearSteelStrength);
            if (project_.SelectConcreteCondition != 0) {
                if (project_.ConcreteUncracked == 0)
                    branch([this] { crackedBranch(); });
                else if (project_.ConcreteUncracked == 1)
                    branch([this] { uncrackedBranch(); });
            } else if (project_.PsiFactorOverrides.Override != 0) {
                userFactorBranch();
            } else {
                branch([this] { crackedBranch(); });
            }
            set("MinEdgeDistance", plainValue(col::MinEdgeDistance));
            set("MinEmbedment", plainValue(col::MinEmbedment));
        } catch (const MissingColumn& missing) {
            tellMultiColumn(missing.column);
        } catch (const Unreadable&) {
            tellError(platform::ErrorNumber::TypeMismatch,
                      platform::standardErrorDescription(platform::ErrorNumber::TypeMismatch));
        } catch (const platform::Error& e) {
            tellError(e.number(), e.description());
        } catch (const std::exception& e) {
            tellError(0, e.what());
        }
        return std::move(notices_);
    }

private:
    const ProductRow& row_;
    bool bonded_;
    ProjectData& project_;
    std::vector<ProductNotice> notices_;

    grendolt::clsPostInstalledAnchors& product() { return *project_.PostInstalledAnchorData; }
    void set(const char* property, float value) { product().setPropertyByName(property, value); }
    void set(const char* property, bool value) { product().setPropertyByName(property, value); }
    float get(const char* property) {
        return grendolt::propertyAsSingle(product().PropertyByName(property));
    }
    bool flag(const char* property) { return get(property) != 0; }

    // Reads a numeric column; throws MissingColumn or Unreadable.
    Cell read(const char* column) {
        const auto value = row_(column);
        if (!value)
            throw MissingColumn{column};
        if (value->empty())
            return {};
        const auto number = value->single();
        if (!number)
            throw Unreadable{};
        return {false, *number};
    }
    float plainValue(const char* column) {
        const Cell cell = read(column);
        if (cell.empty)
            throw Unreadable{};
        return cell.value;
    }

    // The design options' extra factors are dimensioned by the project reset; a shorter array
    // (an old file) reads as "not given" and grows when written.
    float& extraValue(std::size_t index) {
        auto& values = project_.PsiExtraFactors.Values;
        if (values.size() <= index)
            redimPreserve(values, index);
        return values[index];
    }
    bool extraUserFlag(std::size_t index) const {
        const auto& flags = project_.PsiExtraFactors.UserFlags;
        return index < flags.size() && flags[index] != 0;
    }

    // A rule step: a missing column is told by its name, any other failure ends it quietly.
    template <class Step> void ruleStep(Step step) {
        try {
            step();
        } catch (const MissingColumn& missing) {
            tell(singleColumnText1 + missing.column + singleColumnText2,
                 "column " + missing.column);
        } catch (...) {
        }
    }
    // A branch: a column it reads itself is told by the general message; a rule inside it tells
    // its own.
    template <class Step> void branch(Step step) {
        try {
            step();
        } catch (const MissingColumn& missing) {
            tellMultiColumn(missing.column);
        } catch (...) {
        }
    }

    // Compute rule: the product's value when above 0, else the engine computes it.
    void computeRule(const char* computeSwitch, const char* property, const char* column) {
        ruleStep([&] {
            set(computeSwitch, false);
            const Cell cell = read(column);
            if (!cell.empty && cell.value > 0)
                set(property, cell.value);
            else
                set(computeSwitch, true);
        });
    }

    // Consider rule: a value of 0 or more is used (above 0 only, with `aboveZero`); an empty or
    // negative one means the product gives none and the mode is not considered. Without a switch
    // only the value is written.
    static constexpr bool aboveZero = true;
    void considerRule(const char* considerSwitch, const char* property, const char* column,
                      bool onlyAboveZero = false) {
        ruleStep([&] {
            const Cell cell = read(column);
            const bool given = !cell.empty && (onlyAboveZero ? cell.value > 0 : cell.value >= 0);
            if (considerSwitch)
                set(considerSwitch, given);
            set(property, given ? cell.value : 0.0f);
        });
    }

    // Default rule: the product's value when above 0, else the default.
    void defaultRule(const char* column, const char* property, float fallback) {
        ruleStep([&] {
            const Cell cell = read(column);
            const bool taken = !cell.empty && cell.value > 0;
            set(property, taken ? cell.value : fallback);
            if (std::string(column) == col::KcCracked || std::string(column) == col::KcUncracked)
                set("IsEffectiveFactorKcFromManufacturer", taken);
        });
    }

    // Seismic rule: the seismic columns as they are; an empty one falls back on the non-seismic
    // column by the consider rule.
    void seismicRule(const char* fallbackColumn) {
        ruleStep([&] {
            const Cell pullout = read(col::SeismicTensionPullout);
            if (!pullout.empty) {
                set("SeismicTensionPullOutStrength", pullout.value);
                set("ConsiderSeismicTensilePullOutStrength", true);
            } else {
                considerRule("ConsiderSeismicTensilePullOutStrength",
                             "SeismicTensionPullOutStrength", fallbackColumn);
            }
            const Cell shear = read(col::SeismicShearSteelStrength);
            if (!shear.empty) {
                set("SeismicShearSteelStrength", shear.value);
                set("ConsiderSeismicShearSteelStrength", true);
            } else {
                // A shear steel strength of 0 is none given (the run computes it): the seismic
                // combinations then compute theirs as well.
                considerRule("ConsiderSeismicShearSteelStrength", "SeismicShearSteelStrength",
                             col::ShearSteelStrength, aboveZero);
            }
        });
    }

    // The seismic values of a bonded product: its own seismic bond stress when it gives one,
    // else its bond stress in cracked concrete, which the run reduces for seismic loads (in
    // uncracked concrete as well: a seismic combination never takes the uncracked stress).
    void bondedSeismicValues() {
        ruleStep([&] {
            if (!copyBondedSeismicValues(row_, product())) {
                set("SeismicTensionPullOutStrength", 0.0f);
                set("ConsiderSeismicTensilePullOutStrength", false);
            }
        });
        set("SeismicShearSteelStrength", get("ShearSteelStrength"));
        // The values are the row's now, no longer ones taken in its place.
        project_.BondedSeismicValuesTaken = false;
    }

    // Seismic combinations in uncracked concrete take a stress the product does not give: the
    // person learns which one.
    void tellLeastCrackedBondStress() {
        if (auto notice = leastCrackedBondNotice(row_))
            tell(std::move(notice->text), std::move(notice->cause));
    }

    // The bond stress of a bonded anchor in cracked concrete. A product that gives none is still
    // checked for bond: it takes the least cracked stress ACI 318 gives an adhesive anchor
    // without product data, scaled to its uncracked stress (never the uncracked stress itself),
    // and the person is told.
    void crackedBondStress() {
        const Cell cracked = read(col::BondCracked);
        if (!cracked.empty) {
            const bool given = cracked.value >= 0;
            set("ConsiderTensilePullOutStrength", given);
            set("PullOutStrength", given ? cracked.value : 0.0f);
            return;
        }
        const Cell uncracked = read(col::BondUncracked);
        const float least = grendolt::leastCrackedBondStress(uncracked.empty ? 0 : uncracked.value);
        set("ConsiderTensilePullOutStrength", least > 0);
        set("PullOutStrength", least);
        if (least > 0)
            tell(crackedBondTakenText(row_, least, uncracked.value),
                 "cracked bond stress taken\n" + productName(row_));
    }

    // The critical edge distance cac is a value of uncracked concrete, which the uncracked
    // branch reads: before either branch the product holds none, so that no cac of an earlier
    // product or concrete condition stays behind.
    void forgetCriticalEdgeDistance() {
        set("CritEdgeDistanceCac", 0.0f);
        set("ComputeCritEdgeDistCac", false);
        set("CriticalEdgeDistanceCacMultiplier", 0.0f);
    }

    void crackedBranch() {
        forgetCriticalEdgeDistance();
        defaultRule(col::KcCracked, "EffectivenessFactorK", defaultKc);
        set("TensionCrackingModificationFactorPsicN", unitFactor);
        set("UncrackedConcreteTensionCrackingModificationFactorPsicpN", unitFactor);
        project_.PsiFactorOverrides.PsiCN = unitFactor;
        extraValue(psiCpNIndex) = unitFactor;
        extraValue(kcIndex) = get("EffectivenessFactorK");
        if (!bonded_) {
            considerRule("ConsiderTensilePullOutStrength", "PullOutStrength", col::PulloutCracked);
            seismicRule(col::PulloutCracked);
        } else {
            // In cracked concrete the bond strength takes the cracked bond stress; the uncracked
            // one is kept for the run's uncracked checks only.
            ruleStep([&] { crackedBondStress(); });
            considerRule(nullptr, "UncrackedBondStrength", col::BondUncracked);
            bondedSeismicValues();
        }
    }

    void uncrackedBranch() {
        forgetCriticalEdgeDistance();
        defaultRule(col::KcUncracked, "EffectivenessFactorK", defaultKc);
        const Cell kcr = read(col::KcCracked);
        const Cell kuncr = read(col::KcUncracked);
        const bool qualified = !kcr.empty && !kuncr.empty && kcr.value > 0 && kuncr.value > 0;
        set("IsAnchorQualifiedForBothConcreteTypes", qualified);
        if (qualified && !bonded_)
            defaultRule(col::TensionCrackingFactor, "TensionCrackingModificationFactorPsicN",
                        unitFactor);
        else
            set("TensionCrackingModificationFactorPsicN", unitFactor);
        if (!flag("IsEffectiveFactorKcFromManufacturer") &&
            get("EffectivenessFactorK") == defaultKc)
            set("TensionCrackingModificationFactorPsicN", uncrackedPsiCN);

        if (!bonded_) {
            const Cell cac = read(col::CritEdgeDistanceCac);
            set("CritEdgeDistanceCac", cac.empty ? 0.0f : cac.value);
        } else {
            const Cell multiplier = read(col::CritEdgeDistanceCacMultiplier);
            if (multiplier.empty || multiplier.value <= 0) {
                set("ComputeCritEdgeDistCac", true);
            } else {
                set("ComputeCritEdgeDistCac", false);
                set("CriticalEdgeDistanceCacMultiplier", multiplier.value);
            }
        }
        project_.PsiFactorOverrides.PsiCN = get("TensionCrackingModificationFactorPsicN");
        extraValue(kcIndex) = get("EffectivenessFactorK");

        if (!bonded_) {
            considerRule("ConsiderTensilePullOutStrength", "PullOutStrength",
                         col::PulloutUncracked);
            seismicRule(col::PulloutUncracked);
        } else {
            considerRule("ConsiderTensilePullOutStrength", "PullOutStrength", col::BondUncracked);
            project_.PsiUserFlags[psiCNUserFlag] = 0; // the run computes psi c,N
            considerRule("ConsiderTensilePullOutStrength", "UncrackedBondStrength",
                         col::BondUncracked);
            bondedSeismicValues();
            tellLeastCrackedBondStress();
        }
    }

    // The user's modification factors are on: only the factors the user left open are set.
    void userFactorBranch() {
        if (!extraUserFlag(kcIndex)) {
            defaultRule(col::KcCracked, "EffectivenessFactorK", defaultKc);
            extraValue(kcIndex) = get("EffectivenessFactorK");
        }
        if (project_.PsiUserFlags[psiCNUserFlag] == 0) {
            set("TensionCrackingModificationFactorPsicN", unitFactor);
            project_.PsiFactorOverrides.PsiCN = unitFactor;
        }
        if (!extraUserFlag(psiCpNIndex)) {
            set("UncrackedConcreteTensionCrackingModificationFactorPsicpN", unitFactor);
            extraValue(psiCpNIndex) = unitFactor;
        }
    }

    void tell(std::string text, std::string cause) {
        notices_.push_back({std::move(text), std::move(cause)});
    }
    void tellMultiColumn(const std::string& column) { tell(multiColumnText, "columns " + column); }
    void tellError(long number, const std::string& description) {
        std::string text = "Error " + std::to_string(number) + " (" + description +
                           ") in setting post-installed Anchor Properties";
        tell(text, text);
    }
};

// Copies one column into a field of every anchor; a missing, null or unreadable value leaves
// the fields as they were.
void copyNumber(const ProductRow& row, const char* column, std::vector<AnchorPropertyRecord>& props,
                std::size_t count, float AnchorPropertyRecord::*field) {
    const auto value = row(column);
    const auto number = value ? value->single() : std::nullopt;
    if (!number)
        return;
    for (std::size_t i = 1; i <= count; ++i)
        props[i].*field = *number;
}

void copyText(const ProductRow& row, const char* column, std::vector<AnchorPropertyRecord>& props,
              std::size_t count, std::string AnchorPropertyRecord::*field) {
    const auto value = row(column);
    if (!value || value->kind == ProductValue::Kind::Null)
        return;
    for (std::size_t i = 1; i <= count; ++i)
        props[i].*field = value->display();
}

ProductValue requiredColumn(const ProductRow& row, const char* column) {
    auto value = row(column);
    if (!value)
        throw platform::Error(itemNotFound, std::string("Item not found: ") + column);
    return *value;
}

// A column's number when the table has it and it holds one above 0: a bonded table without the
// seismic columns is not told about them, as it never was.
std::optional<float> positiveValue(const ProductRow& row, const char* column) {
    const auto value = row(column);
    const auto number = value ? value->single() : std::nullopt;
    if (number && *number > 0)
        return number;
    return std::nullopt;
}

} // namespace

bool copyBondedSeismicValues(const ProductRow& row, grendolt::clsPostInstalledAnchors& product) {
    const auto own = positiveValue(row, col::SeismicTensionPullout);
    const auto cracked = positiveValue(row, col::BondCracked);
    if (!own && !cracked)
        return false;
    product.SeismicTensionPullOutStrength = own ? *own : *cracked;
    product.ConsiderSeismicTensilePullOutStrength = own.has_value();
    return true;
}

std::optional<ProductNotice> leastCrackedBondNotice(const ProductRow& row) {
    if (positiveValue(row, col::SeismicTensionPullout) || positiveValue(row, col::BondCracked))
        return std::nullopt;
    const auto uncracked = positiveValue(row, col::BondUncracked);
    if (!uncracked)
        return std::nullopt; // no bond at all: nothing stands in for a seismic stress
    const std::string name = productName(row);
    return ProductNotice{
        "The anchor \"" + name + "\" gives no bond stress in cracked concrete and no seismic " +
            "bond stress.\rIn uncracked concrete, seismic combinations take " +
            ksiText(grendolt::leastCrackedBondStress(*uncracked)) + ", " + leastCrackedStressText +
            ", times the reduction for seismic loads of Anchor Parameters; never its " +
            ksiText(*uncracked) + " in uncracked concrete.",
        "least cracked bond stress " + name};
}

std::vector<ProductNotice> copyAnchorProduct(const ProductRow& row, AnchorTypeIndex type,
                                             ProjectData& project) {
    auto& anchors = project.AnchorData;
    const bool castIn = type == AnchorTypeIndex::HeadedBolt ||
                        type == AnchorTypeIndex::HeadedStud || type == AnchorTypeIndex::HookedBolt;
    // Anchors 1 to NumAnchors, as far as the records are dimensioned.
    const std::size_t count =
        anchors.NumAnchors > 0 && !anchors.AnchorProps.empty()
            ? std::min<std::size_t>(anchors.NumAnchors, anchors.AnchorProps.size() - 1)
            : 0;
    auto& props = anchors.AnchorProps;
    copyNumber(row, col::Diameter, props, count, &AnchorPropertyRecord::Diameter);
    copyText(row, col::AnchorDescription, props, count, &AnchorPropertyRecord::AnchorDescription);
    copyText(row, col::ASTM, props, count, &AnchorPropertyRecord::ASTM);
    copyNumber(row, col::MinTensile, props, count, &AnchorPropertyRecord::MinTensile);
    copyNumber(row, col::MinYield, props, count, &AnchorPropertyRecord::MinYield);
    copyNumber(row, col::Area, props, count, &AnchorPropertyRecord::Area);
    if (castIn) {
        copyNumber(row, col::ThreadsPerInch, props, count, &AnchorPropertyRecord::ThreadsPerInch);
        copyNumber(row, col::BearingArea, props, count, &AnchorPropertyRecord::BearingArea);
        if (count > 0)
            project.DatabaseBearingArea = props[1].BearingArea;
    }
    if (type == AnchorTypeIndex::PostInstalledMechanical ||
        type == AnchorTypeIndex::PostInstalledBonded)
        return PostInstalledCopy(row, type == AnchorTypeIndex::PostInstalledBonded, project).run();
    return {};
}

namespace {

// What the design needs of a column the product row gives it.
enum class Need {
    Key,        // a number (its range is the key's own check)
    Text,       // a text that is not empty
    AboveZero,  // a number above 0: a size, an area, a strength, a stress
    ZeroOrMore, // a number of 0 or more: 0 (like an empty cell) leaves the value to the code
};

// The anchor types, as bits of a mask.
constexpr unsigned typeBit(AnchorTypeIndex type) {
    return 1u << static_cast<unsigned>(type);
}
constexpr unsigned castInTypes = typeBit(AnchorTypeIndex::HeadedBolt) |
                                 typeBit(AnchorTypeIndex::HeadedStud) |
                                 typeBit(AnchorTypeIndex::HookedBolt);
constexpr unsigned mechanicalType = typeBit(AnchorTypeIndex::PostInstalledMechanical);
constexpr unsigned bondedType = typeBit(AnchorTypeIndex::PostInstalledBonded);
constexpr unsigned postInstalledTypes = mechanicalType | bondedType;
constexpr unsigned everyType = castInTypes | postInstalledTypes;

// What any anchor has, and what the code permits: a number of a column that lies outside its
// bounds is a value the design cannot use, whatever a float holds (a kc of 1E+30 gives a breakout
// that never governs; a steel area of 3.4E+38 overflows the steel strength; 1E-308 is no area at
// all). 0 keeps its meaning where the column gives it one (the code's value, none given).
struct Bounds {
    double lowest = 0;
    double highest = 0; // 0: the column has no bounds (the key and the texts)
    const char* unit = "";
    const char* why = ""; // what an engineer knows the bounds by
};

constexpr Bounds noBounds{};
constexpr Bounds diameterBounds{0.125, 6, " in", "the diameters anchors are made in"};
constexpr Bounds tensileBounds{20, 250, " ksi", "the tensile strengths of anchor steels"};
constexpr Bounds yieldBounds{10, 250, " ksi", "the yield strengths of anchor steels"};
constexpr Bounds areaBounds{0.005, 30, " sq in", "the steel areas of anchors up to 6 in across"};
constexpr Bounds threadsBounds{1, 80, "", "the threads per inch of anchor threads"};
constexpr Bounds bearingBounds{0.01, 600, " sq in",
                               "the bearing areas of anchor heads, nuts and plates"};
// 30 sq in of 250 ksi steel, the most any anchor above carries.
constexpr Bounds strengthBounds{0.01, 7500, " kips", "the strengths anchors have"};
constexpr Bounds kcBounds{1, 24, "", "as ACI 318-08 D.5.2.2 permits no kc above 24"};
constexpr Bounds psiCNBounds{1, 1.4, "", "as ACI 318-08 D.5.2.6 permits for psi c,N"};
// The least cracked stress stands in for a missing one: 0.2 / 0.65 of the uncracked stress, so
// that the least uncracked stress gives a cracked one within the bounds.
constexpr Bounds crackedBondBounds{0.01, 10, " ksi", "the bond stresses adhesives have"};
constexpr Bounds uncrackedBondBounds{0.05, 10, " ksi", "the bond stresses adhesives have"};
constexpr Bounds cacBounds{0.5, 480, " in", "the critical edge distances anchors have"};
constexpr Bounds cacMultiplierBounds{1, 10, "", "a critical edge distance of 1 to 10 hef"};
constexpr Bounds edgeDistanceBounds{0.25, 120, " in", "the edge distances anchors need"};
constexpr Bounds embedmentBounds{0.5, 120, " in", "the embedments anchors need"};

// A value the design takes from a product row, for the anchor types that take it. A `required`
// cell may not be empty; a `tableMust` column the table must have (the post-installed columns a
// table lacks are told by the copy). Other empty cells have a meaning of their own: a steel
// strength, kc, psi c,N, cac or cac multiplier that the code gives, a pullout strength or seismic
// value the product does not give, or a cracked bond stress that is taken as the least one. A
// number also lies within the column's bounds.
struct TakenColumn {
    const char* column;
    Need need;
    unsigned types;
    bool required;
    bool tableMust;
    Bounds bounds;
};

// In the order of the table's columns, so that the person is told the first one lacking.
constexpr TakenColumn takenColumns[] = {
    {col::AnchorId, Need::Key, everyType, true, true, noBounds},
    {col::AnchorDescription, Need::Text, everyType, true, true, noBounds},
    {col::Diameter, Need::AboveZero, everyType, true, true, diameterBounds},
    {col::ASTM, Need::Text, everyType, true, true, noBounds},
    {col::MinTensile, Need::AboveZero, everyType, true, true, tensileBounds},
    {col::MinYield, Need::AboveZero, everyType, true, true, yieldBounds},
    {col::Area, Need::AboveZero, everyType, true, true, areaBounds},
    {col::ThreadsPerInch, Need::AboveZero, castInTypes, true, true, threadsBounds},
    {col::BearingArea, Need::AboveZero, castInTypes, true, true, bearingBounds},
    {col::TensionSteelStrength, Need::ZeroOrMore, postInstalledTypes, false, false, strengthBounds},
    {col::ShearSteelStrength, Need::ZeroOrMore, postInstalledTypes, false, false, strengthBounds},
    {col::KcCracked, Need::ZeroOrMore, postInstalledTypes, false, false, kcBounds},
    {col::KcUncracked, Need::ZeroOrMore, postInstalledTypes, false, false, kcBounds},
    {col::TensionCrackingFactor, Need::ZeroOrMore, mechanicalType, false, false, psiCNBounds},
    {col::PulloutCracked, Need::AboveZero, mechanicalType, false, false, strengthBounds},
    {col::PulloutUncracked, Need::AboveZero, mechanicalType, false, false, strengthBounds},
    {col::BondCracked, Need::AboveZero, bondedType, false, false, crackedBondBounds},
    {col::BondUncracked, Need::AboveZero, bondedType, true, false, uncrackedBondBounds},
    {col::CritEdgeDistanceCac, Need::ZeroOrMore, mechanicalType, false, false, cacBounds},
    {col::CritEdgeDistanceCacMultiplier, Need::ZeroOrMore, bondedType, false, false,
     cacMultiplierBounds},
    // A pullout strength in kips; of an adhesive anchor, a bond stress in ksi.
    {col::SeismicTensionPullout, Need::AboveZero, mechanicalType, false, false, strengthBounds},
    {col::SeismicTensionPullout, Need::AboveZero, bondedType, false, false, crackedBondBounds},
    {col::SeismicShearSteelStrength, Need::AboveZero, mechanicalType, false, false, strengthBounds},
    {col::MinEdgeDistance, Need::ZeroOrMore, postInstalledTypes, true, false, edgeDistanceBounds},
    {col::MinEmbedment, Need::ZeroOrMore, postInstalledTypes, true, false, embedmentBounds},
};

bool takenBy(const TakenColumn& column, AnchorTypeIndex type) {
    return (column.types & typeBit(type)) != 0;
}

// The rule of a column by its name, for an adhesive anchor's product or another; none where no
// rule of the column is that product's.
const TakenColumn* ruleOf(const char* column, bool bonded) {
    for (const TakenColumn& each : takenColumns)
        if (std::string_view(each.column) == column &&
            (bonded ? (each.types & bondedType) != 0 : each.types != bondedType))
            return &each;
    return nullptr;
}

const Bounds& boundsOf(const char* column, bool bonded) {
    const TakenColumn* rule = ruleOf(column, bonded);
    return rule ? rule->bounds : noBounds;
}

std::string needText(Need need) {
    return need == Need::AboveZero ? "a number above 0" : "a number of 0 or more";
}

// A number of the need's range that a float holds; a number beyond the float's range is named
// with the limit.
std::optional<std::string> numberNeedFailed(Need need, double number) {
    const auto single = asSingle(number);
    if (!single)
        return needText(need) + " no larger than " +
               platform::floatText(std::numeric_limits<float>::max());
    if (need == Need::AboveZero ? !(*single > 0) : !(*single >= 0))
        return needText(need);
    return std::nullopt;
}

// What the design needs of a bounded column: "a number from 1 to 24, as ..." ("0 or a number
// ..." where 0 has a meaning of its own).
std::string boundsText(Need need, const Bounds& bounds) {
    return std::string(need == Need::ZeroOrMore ? "0 or " : "") + "a number from " +
           platform::doubleText(bounds.lowest) + " to " + platform::doubleText(bounds.highest) +
           bounds.unit + ", " + bounds.why;
}

// Why a number fails its column: what the design needs, and whether the number lies beyond the
// column's bounds. A positive number below the bounds is too small even where a float takes it
// for 0 (1E-308).
struct NumberFailure {
    std::string need;
    Beyond beyond = Beyond::None;
};
std::optional<NumberFailure> numberFails(Need need, const Bounds& bounds, double number) {
    const bool bounded = bounds.highest > 0;
    // Compared as the design holds them, as 32-bit floats: a bound stored is within the bounds.
    const auto single = asSingle(number);
    if (bounded && single && number > 0 && *single < static_cast<float>(bounds.lowest))
        return NumberFailure{boundsText(need, bounds), Beyond::TooSmall};
    if (auto failed = numberNeedFailed(need, number))
        return NumberFailure{std::move(*failed)};
    if (bounded && *single > static_cast<float>(bounds.highest))
        return NumberFailure{boundsText(need, bounds), Beyond::TooLarge};
    return std::nullopt;
}

// The value of a cell that holds one, held to its column's rule: why the value falls short of
// it.
std::optional<NumberFailure> cellFails(const TakenColumn& rule, const ProductValue& value) {
    switch (rule.need) {
    case Need::Text:
        return std::nullopt;
    case Need::Key:
        return value.single() ? std::nullopt
                              : std::optional<NumberFailure>(NumberFailure{"a number"});
    case Need::AboveZero:
    case Need::ZeroOrMore:
        break;
    }
    if (value.kind == ProductValue::Kind::Number)
        return numberFails(rule.need, rule.bounds, value.number);
    if (const auto parsed = platform::parseNumber(value.text))
        return numberFails(rule.need, rule.bounds, *parsed);
    return NumberFailure{needText(rule.need)};
}

// The column's value held to its rule; nothing when it passes. An empty cell is lacking only
// where `emptyRefused`.
std::optional<LackingProductValue> checkCell(const ProductRow& row, const TakenColumn& each,
                                             bool emptyRefused) {
    const auto value = row(each.column);
    if (!value)
        return each.tableMust ? std::optional(LackingProductValue{each.column, true, {}, {}})
                              : std::nullopt;
    if (value->empty() || (each.need == Need::Text && value->display().empty())) {
        if (emptyRefused)
            return LackingProductValue{each.column, false, {}, {}};
        return std::nullopt;
    }
    if (auto failed = cellFails(each, *value))
        return LackingProductValue{each.column, false, *value, std::move(failed->need),
                                   failed->beyond};
    return std::nullopt;
}

} // namespace

std::optional<LackingProductValue> lackingProductValue(const ProductRow& row,
                                                       AnchorTypeIndex type) {
    for (const TakenColumn& each : takenColumns)
        if (takenBy(each, type))
            if (auto lacking = checkCell(row, each, each.required))
                return lacking;
    return std::nullopt;
}

std::optional<LackingProductValue> unusableEditedValue(const ProductRow& row,
                                                       const std::vector<std::string>& columns) {
    // Column names as the database matches them, without regard to letter case.
    const auto changed = [&](const char* column) {
        return std::any_of(columns.begin(), columns.end(), [&](const std::string& name) {
            return platform::equalsNoCase(name, column);
        });
    };
    // A row that holds a bond stress is an adhesive anchor's: its seismic value is a bond stress.
    // A 0 there (a column added to a table of other anchors fills it) is none.
    const auto bondStress = row(col::BondUncracked);
    const std::optional<float> bond = bondStress ? bondStress->single() : std::nullopt;
    const bool bonded = bondStress && !bondStress->empty() && !(bond && *bond == 0);
    for (const TakenColumn& each : takenColumns) {
        const TakenColumn* rule = ruleOf(each.column, bonded);
        if (!changed(each.column) || each.need == Need::Text || each.need == Need::Key ||
            (rule && rule != &each))
            continue;
        // A post-installed table holds 0 in the columns only cast-in anchors take.
        TakenColumn edited = each;
        if (each.types == castInTypes)
            edited.need = Need::ZeroOrMore;
        edited.tableMust = false;
        if (auto unusable = checkCell(row, edited, false))
            return unusable;
    }
    return std::nullopt;
}

std::optional<std::string>
missingProductColumn(const std::function<bool(const std::string&)>& hasColumn,
                     AnchorTypeIndex type) {
    for (const TakenColumn& each : takenColumns)
        if (each.tableMust && takenBy(each, type) && !hasColumn(each.column))
            return each.column;
    return std::nullopt;
}

namespace {

// What the design needs of a value it cannot use, after the value: ", where the design needs a
// number above 0", or, beyond the column's bounds, ", too large for the design to use: it needs
// ...".
std::string neededText(Beyond beyond, const std::string& need) {
    switch (beyond) {
    case Beyond::TooSmall:
        return ", too small for the design to use: it needs " + need;
    case Beyond::TooLarge:
        return ", too large for the design to use: it needs " + need;
    case Beyond::None:
        break;
    }
    return ", where the design needs " + need;
}

std::string keptAnchorText(const std::string& keptAnchor) {
    return keptAnchor.empty() ? "The design is left as it was."
                              : "The design keeps its anchor \"" + keptAnchor + "\".";
}

// The product as a message names it: its description, else its key.
std::string productNamed(const ProductRow& row) {
    const std::string name = productName(row);
    if (!name.empty())
        return "\"" + name + "\"";
    const auto key = row(col::AnchorId);
    return "with the Anchor ID " + (key ? key->display() : std::string());
}

// "holds 0 in its column "Area", where the design needs a number above 0"
std::string heldValueText(const LackingProductValue& lacking) {
    const ProductValue& value = *lacking.unusable;
    const std::string held = value.kind == ProductValue::Kind::Text
                                 ? "the text \"" + value.text + "\""
                                 : value.display();
    return "holds " + held + " in its column \"" + lacking.column + "\"" +
           neededText(lacking.beyond, lacking.need);
}

} // namespace

std::string lackingValueReason(const LackingProductValue& lacking) {
    if (lacking.columnMissing)
        return "the table has no column \"" + lacking.column + "\".";
    if (!lacking.unusable)
        return "its column \"" + lacking.column + "\" holds no value.";
    return "it " + heldValueText(lacking) + ".";
}

std::string rowLackingReason(const LackingProductValue& lacking) {
    if (lacking.columnMissing)
        return lackingValueReason(lacking);
    return "the anchor's row " +
           (lacking.unusable ? heldValueText(lacking)
                             : "holds no value in its column \"" + lacking.column + "\"") +
           ".";
}

std::string unusableAnchorTableMessage(const std::string& file, const std::string& table,
                                       const std::optional<std::string>& missingColumn,
                                       const std::string& keptAnchor) {
    const std::string named = "\"" + table + "\"";
    if (!missingColumn)
        return "The anchor database\r\n" + file + "\r\nhas no table " + named +
               ", the table of this design.\r\n\r\n" + keptAnchorText(keptAnchor) +
               " Choose an anchor in the list to replace it, or choose the database that holds "
               "the table.";
    return "The table " + named + " of the anchor database\r\n" + file + "\r\nhas no column \"" +
           *missingColumn + "\", which the program reads, so its anchors cannot be read.\r\n\r\n" +
           keptAnchorText(keptAnchor) +
           " Add the column with Tools > Edit Anchor Database, or use File > Reset Database "
           "Default Values there.";
}

std::string productLacksValueMessage(const std::string& file, const std::string& table,
                                     const ProductRow& row, const LackingProductValue& lacking,
                                     const std::string& keptAnchor) {
    const std::string column = "\"" + lacking.column + "\"";
    std::string message = "The anchor " + productNamed(row) + " of the table \"" + table +
                          "\" in the anchor database\r\n" + file + "\r\n";
    if (lacking.columnMissing)
        message +=
            "cannot be chosen: the table has no column " + column + ", which the design needs.";
    else if (lacking.unusable)
        message += heldValueText(lacking) + ", so it cannot be chosen.";
    else
        message += "has no value in its column " + column +
                   ", which the design needs, so it cannot be chosen.";
    message += "\r\n\r\n";
    message += keptAnchorText(keptAnchor);
    message += lacking.columnMissing ? " Add the column with Tools > Edit Anchor Database, or "
                                       "choose another anchor."
               : lacking.unusable
                   ? " Correct the value with Tools > Edit Anchor Database, or choose another "
                     "anchor."
                   : " Enter the value with Tools > Edit Anchor Database, or choose another "
                     "anchor.";
    return message;
}

std::optional<AnchorTypeIndex> typeTheRowServes(const ProductRow& row, AnchorTypeIndex type) {
    // Of the other class only: a post-installed row that lacks a value of its own type (a bond
    // stress) is no row of another post-installed type.
    const unsigned otherClass = (typeBit(type) & castInTypes) != 0 ? postInstalledTypes
                                                                   : castInTypes;
    for (std::size_t i = 0; i < anchorTypeCaptions.size(); ++i) {
        const auto other = static_cast<AnchorTypeIndex>(i);
        if ((typeBit(other) & otherClass) != 0 && !lackingProductValue(row, other))
            return other;
    }
    return std::nullopt;
}

std::string productOfAnotherTypeMessage(const std::string& file, const std::string& table,
                                        const ProductRow& row, AnchorTypeIndex type,
                                        AnchorTypeIndex served, const LackingProductValue& lacking,
                                        const std::string& keptAnchor) {
    const auto caption = [](AnchorTypeIndex kind) {
        return "\"" + std::string(anchorTypeCaptions.at(static_cast<std::size_t>(kind))) + "\"";
    };
    std::string reason = rowLackingReason(lacking);
    reason.pop_back(); // its full stop
    return "The anchor " + productNamed(row) + " of the table \"" + table +
           "\" in the anchor database\r\n" + file + "\r\ncannot be chosen for the anchor type " +
           caption(type) + ": the table serves no " + caption(type) + " but " + caption(served) +
           " (for a " + caption(type) + ", " + reason + ").\r\n\r\n" +
           keptAnchorText(keptAnchor) + " Choose the anchor type " + caption(served) +
           " first, then the anchor.";
}

std::string editedValueMessage(const std::string& file, const std::string& table,
                               const ProductRow& row, const LackingProductValue& unusable) {
    return "The anchor " + productNamed(row) + " of the table \"" + table +
           "\" in the anchor database\r\n" + file + "\r\n" + heldValueText(unusable) +
           ", so the changes cannot be saved.\r\n\r\nNothing was saved: the file keeps the row as "
           "it was. Correct the value, or press Cancel to leave the table as it is.";
}

namespace {

// A value of the stored product, with the column it came from and that column's need; held to
// the column's bounds unless the run wrote it.
struct StoredValue {
    const char* column;
    float value;
    Need need;
    bool bounded = true;
};

// The values of the stored product the design takes, anchor by anchor, then the product object.
std::vector<StoredValue> storedProductValues(const ProjectData& project) {
    const AnchorStruct& anchors = project.AnchorData;
    const AnchorPropertyRecord* first = firstAnchorProps(anchors);
    const bool castIn = first->AnchorClass == anchorClassCastIn;
    std::vector<StoredValue> values;
    const std::size_t count =
        anchors.NumAnchors > 0 ? std::min<std::size_t>(static_cast<std::size_t>(anchors.NumAnchors),
                                                       anchors.AnchorProps.size() - 1)
                               : 0;
    for (std::size_t i = 1; i <= count; ++i) {
        const AnchorPropertyRecord& p = anchors.AnchorProps[i];
        values.insert(values.end(), {{col::Diameter, p.Diameter, Need::AboveZero},
                                     {col::MinTensile, p.MinTensile, Need::AboveZero},
                                     {col::MinYield, p.MinYield, Need::AboveZero},
                                     {col::Area, p.Area, Need::AboveZero}});
        // A bearing area of 0: the anchor takes the one the run gives every anchor (below).
        if (castIn)
            values.insert(values.end(), {{col::ThreadsPerInch, p.ThreadsPerInch, Need::AboveZero},
                                         {col::BearingArea, p.BearingArea, Need::ZeroOrMore}});
    }
    if (castIn) {
        // 0: none given, the run takes anchor 1's.
        values.push_back({col::BearingArea, project.DatabaseBearingArea, Need::ZeroOrMore});
        // Where the person gives none, the run gives every anchor the product's bearing area,
        // else anchor 1's: one of them must be above 0.
        if (!(project.UseUserBearingArea != 0 && project.UserBearingArea > 0) &&
            !(project.DatabaseBearingArea > 0))
            values.push_back({col::BearingArea, first->BearingArea, Need::AboveZero});
    }
    const auto& product = project.PostInstalledAnchorData;
    if (!product || !isPostInstalledGroup(anchors))
        return values;
    const bool bonded = isBondedGroup(anchors);
    const bool uncracked = project.SelectConcreteCondition != 0 && project.ConcreteUncracked == 1;
    // A value the run takes must be above 0 where the product is marked as giving it.
    const auto given = [](bool considered) {
        return considered ? Need::AboveZero : Need::ZeroOrMore;
    };
    const char* pullout = bonded ? (uncracked ? col::BondUncracked : col::BondCracked)
                                 : (uncracked ? col::PulloutUncracked : col::PulloutCracked);
    // A steel strength the run computes is not taken.
    if (!product->ComputeTensileSteelStrength)
        values.push_back(
            {col::TensionSteelStrength, product->TensionSteelStrength, Need::ZeroOrMore});
    if (!product->ComputeShearSteelStrength)
        values.push_back({col::ShearSteelStrength, product->ShearSteelStrength, Need::ZeroOrMore});
    values.insert(
        values.end(),
        {{uncracked ? col::KcUncracked : col::KcCracked, product->EffectivenessFactorK,
          Need::ZeroOrMore},
         {col::TensionCrackingFactor, product->TensionCrackingModificationFactorPsicN,
          Need::ZeroOrMore},
         {pullout, product->PullOutStrength, given(product->ConsiderTensilePullOutStrength)},
         {col::BondUncracked, product->UncrackedBondStrength, Need::ZeroOrMore},
         {col::SeismicTensionPullout, product->SeismicTensionPullOutStrength,
          given(product->ConsiderSeismicTensilePullOutStrength)},
         {col::SeismicShearSteelStrength, product->SeismicShearSteelStrength,
          given(product->ConsiderSeismicShearSteelStrength)},
         // A bonded product holds the cac its last run worked out from the embedment.
         {col::CritEdgeDistanceCac,
          product->UserSpecifiedCritEdgeDistCac ? product->ProductCritEdgeDistanceCac
                                                : product->CritEdgeDistanceCac,
          Need::ZeroOrMore, !bonded},
         {col::CritEdgeDistanceCacMultiplier, product->CriticalEdgeDistanceCacMultiplier,
          Need::ZeroOrMore},
         {col::MinEdgeDistance, product->MinEdgeDistance, Need::ZeroOrMore},
         {col::MinEmbedment, product->MinEmbedment, Need::ZeroOrMore}});
    return values;
}

} // namespace

std::optional<UnusableStoredValue> unusableStoredProductValue(const ProjectData& project) {
    if (!holdsAnchorProduct(project.AnchorData))
        return std::nullopt;
    const bool bonded = isBondedGroup(project.AnchorData);
    for (const StoredValue& each : storedProductValues(project))
        if (auto failed =
                numberFails(each.need, each.bounded ? boundsOf(each.column, bonded) : noBounds,
                            each.value))
            return UnusableStoredValue{each.column, each.value, std::move(failed->need),
                                       failed->beyond};
    return std::nullopt;
}

namespace {

// A stored 32-bit value as a message shows it: in seven digits where they give it back, else in
// as many as tell it from its neighbours (kc 24.000002 is no 24, the bound it lies beyond).
std::string singleText(float value) {
    if (!std::isfinite(value))
        return numberText(value);
    const std::string text = platform::floatText(value);
    return platform::parseFloat(text) == value ? text : platform::shortestFloatText(value);
}

} // namespace

std::string unusableStoredValueText(const ProjectData& project,
                                    const UnusableStoredValue& unusable) {
    const AnchorPropertyRecord* first = firstAnchorProps(project.AnchorData);
    std::string name;
    if (first)
        name = first->AnchorDescription.empty() ? first->ASTM : first->AnchorDescription;
    return "anchor \"" + name + "\" of the table \"" + project.AnchorData.AnchorTableName +
           "\" holds " + singleText(unusable.value) + " as its \"" + unusable.column + "\"" +
           neededText(unusable.beyond, unusable.need);
}

std::string unusableStoredProductMessage(const std::string& file, const ProjectData& project,
                                         const UnusableStoredValue& unusable) {
    return "The project file\r\n" + file + "\r\nis opened with all it holds, but its " +
           unusableStoredValueText(project, unusable) +
           ".\r\n\r\nNo design can be run with such a value; a Save keeps the anchor as the "
           "file holds it. " +
           chooseStoredAnchorAgain;
}

std::string sharedKeyMessage(const std::string& file, const std::string& table, std::int64_t key,
                             const std::vector<std::string>& products,
                             const std::string& keptAnchor) {
    std::string named;
    for (std::size_t i = 0; i < products.size(); ++i) {
        if (i > 0)
            named += i + 1 == products.size() ? " and " : ", ";
        named += "\"" + products[i] + "\"";
    }
    return "The anchors " + named + " of the table \"" + table + "\" in the anchor database\r\n" +
           file + "\r\nall have the Anchor ID " + std::to_string(key) +
           ", by which the design finds its anchor, so none of them can be chosen: the design "
           "could take another of them than the one chosen.\r\n\r\n" +
           keptAnchorText(keptAnchor) +
           " Give each anchor an Anchor ID of its own with Tools > Edit Anchor Database, or "
           "choose another anchor.";
}

std::string yieldLabelText(const ProductRow& row) {
    const auto yield = requiredColumn(row, col::MinYield);
    const auto tensile = requiredColumn(row, col::MinTensile);
    return "Fy = " + yield.display() + "; Fut = " + tensile.display();
}

std::string designationLabelText(const ProductRow& row) {
    return "Type = " + requiredColumn(row, col::ASTM).display();
}

std::vector<std::string> diameterListTexts(const std::vector<std::optional<float>>& diameters) {
    std::vector<float> sorted;
    for (const auto& diameter : diameters)
        if (diameter && std::find(sorted.begin(), sorted.end(), *diameter) == sorted.end())
            sorted.insert(std::upper_bound(sorted.begin(), sorted.end(), *diameter), *diameter);
    std::vector<std::string> texts;
    for (float diameter : sorted)
        texts.push_back(platform::formatNumber(diameter, "###0.000"));
    return texts;
}

std::string diameterFilter(float diameter) {
    return std::string(col::Diameter) + " = '" + platform::floatText(diameter) + "'";
}

std::int16_t anchorRecordIndexOf(std::int64_t key) {
    if (key < std::numeric_limits<std::int32_t>::min() ||
        key > std::numeric_limits<std::int32_t>::max())
        platform::raiseError(platform::ErrorNumber::Overflow, "anchorRecordIndexOf");
    return platform::toInt16(static_cast<double>(key));
}

std::string keyTooLargeMessage(std::int64_t key) {
    return "The chosen anchor has the Anchor ID " + std::to_string(key) +
           ", which a project cannot store (the largest is 32767).\rPlease choose another "
           "anchor, or give this anchor a smaller Anchor ID in the anchor database.";
}

bool holdsAnchorProduct(const AnchorStruct& anchors) {
    const AnchorPropertyRecord* first = firstAnchorProps(anchors);
    return first && (!first->ASTM.empty() || !first->AnchorDescription.empty());
}

std::string storedAnchorNotInTableMessage(const AnchorPropertyRecord& stored,
                                          const std::string& table) {
    const std::string name =
        stored.AnchorDescription.empty() ? stored.ASTM : stored.AnchorDescription;
    return "The anchor of this design (" + name + ", " + stored.ASTM + ", diameter " +
           platform::floatText(stored.Diameter) + ") is not in the anchor table \"" + table +
           "\".\rThe design keeps it. Choose an anchor in the list to replace it.";
}

} // namespace kelvarin
