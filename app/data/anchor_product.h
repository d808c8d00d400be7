#pragma once
// The anchor product chosen from a table of the anchor database, copied into the project: the
// property record of every anchor, the database bearing area and, for post-installed anchors,
// the product object with the modification factors that follow from it. Also the texts the
// anchor layout page builds from a product row: the material labels, the diameter list and the
// diameter filter. The page reads rows through ProductRow and names no column itself.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace grendolt {
class clsPostInstalledAnchors;
}

namespace kelvarin {

struct ProjectData;
struct AnchorStruct;
struct AnchorPropertyRecord;

// The factory table of headed bolts: the table of a new project, whose anchor type is a headed
// bolt, and the one shown when neither the project nor the settings name a table.
inline constexpr const char* defaultAnchorTableName = "English";

// The columns of an anchor table that the program reads (a table may hold more).
namespace anchorcolumn {
inline constexpr const char* AnchorId = "Anchor ID";
inline constexpr const char* Diameter = "Diameter";
inline constexpr const char* AnchorDescription = "Anchor Description";
inline constexpr const char* ASTM = "ASTM";
inline constexpr const char* MinTensile = "Min Tensile";
inline constexpr const char* MinYield = "Min Yield";
inline constexpr const char* Area = "Area";
inline constexpr const char* ThreadsPerInch = "Threads Per Inch";
inline constexpr const char* BearingArea = "Bearing Area";
inline constexpr const char* TensionSteelStrength = "Tension Steel Strength";
inline constexpr const char* ShearSteelStrength = "Shear Steel Strength";
inline constexpr const char* KcCracked = "Effectiveness Factor Kcr";
inline constexpr const char* KcUncracked = "Effectiveness Factor Kuncr";
inline constexpr const char* TensionCrackingFactor = "Tension Cracking Modification Factor";
inline constexpr const char* PulloutCracked = "Pullout Strength Cracked Concrete";
inline constexpr const char* PulloutUncracked = "Pullout Strength Uncracked Concrete";
inline constexpr const char* BondCracked = "Bond Strength Cracked Concrete";
inline constexpr const char* BondUncracked = "Bond Strength Uncracked Concrete";
inline constexpr const char* CritEdgeDistanceCac = "Critical Edge Distance Cac";
inline constexpr const char* CritEdgeDistanceCacMultiplier =
    "Critical Edge Distance Cac Multiplier";
inline constexpr const char* SeismicTensionPullout = "Seismic Tension Pullout Strength";
inline constexpr const char* SeismicShearSteelStrength = "Seismic Shear Steel Strength";
inline constexpr const char* MinEdgeDistance = "Min Edge Distance";
inline constexpr const char* MinEmbedment = "Min Embedment";
} // namespace anchorcolumn

// One value of a product row: the database's null, a number or a text.
struct ProductValue {
    enum class Kind { Null, Number, Text };
    Kind kind = Kind::Null;
    double number = 0;
    std::string text;

    static ProductValue null() { return {}; }
    static ProductValue of(double value) { return {Kind::Number, value, {}}; }
    static ProductValue of(std::string value) { return {Kind::Text, 0, std::move(value)}; }

    // The value as a 32-bit number: a number, or a text that is one number; nothing otherwise.
    std::optional<float> single() const;
    // The value in its default text form: a text as it is, a number in its shortest form, ""
    // for null.
    std::string display() const;
};

// A product row: the value of a column by name, nothing when the table has no such column.
using ProductRow = std::function<std::optional<ProductValue>(const std::string& column)>;

// The anchor type chosen on the page, 0 to 4: 0 to 2 are cast in, 3 and 4 post-installed.
enum class AnchorTypeIndex : std::int16_t {
    HeadedBolt = 0,
    HeadedStud = 1,
    HookedBolt = 2,
    PostInstalledMechanical = 3,
    PostInstalledBonded = 4,
};

// Something the person must be told after a copy. `cause` tells one cause from another where
// the text alone does not (the page tells each cause once).
struct ProductNotice {
    std::string text;
    std::string cause;
};

// Writes project data: copies the row into AnchorProps(1..NumAnchors) (a column that is missing,
// null or not convertible leaves its field as it was; "Threads Per Inch" and "Bearing Area" for
// cast-in types only), sets DatabaseBearingArea from anchor 1 for cast-in types, and for
// post-installed types fills PostInstalledAnchorData (made when there is none) from the product
// columns by the compute, consider, default and seismic rules, keeping psi c,N, psi cp,N and kc
// of the design options in step. Returns what the person must be told, in order.
std::vector<ProductNotice> copyAnchorProduct(const ProductRow& row, AnchorTypeIndex type,
                                             ProjectData& project);

// A value the design takes from a product row that the row does not give: the column, and
// whether the table lacks the column itself rather than the row its value.
struct LackingProductValue {
    std::string column;
    bool columnMissing = false;
};

// The first value the design takes from a row of this anchor type that the row lacks (a column
// the table does not have, an empty cell, a text that is no number). Every anchor takes the key,
// the description, the diameter, the designation, the yield and tensile strengths and the area;
// a cast-in anchor also its threads and bearing area. Columns whose empty cell has a meaning of
// its own (a steel strength or cac the run computes, a pullout or bond strength the product
// does not give, the seismic values) are not among them. Nothing when the row gives them all.
std::optional<LackingProductValue> lackingProductValue(const ProductRow& row, AnchorTypeIndex type);

// The message that refuses such a product: the database file, the table, the product (by its
// description, else its key) and the column named, and the anchor the design keeps.
std::string productLacksValueMessage(const std::string& file, const std::string& table,
                                     const ProductRow& row, const LackingProductValue& lacking,
                                     const std::string& keptAnchor);

// The first column of the values above that the table lacks (whether it has a column is asked
// of `hasColumn`); nothing when it has them all.
std::optional<std::string>
missingProductColumn(const std::function<bool(const std::string&)>& hasColumn,
                     AnchorTypeIndex type);

// The message telling that the design's table cannot be read from the anchor database file: the
// file has no such table, or (a column named) the table lacks a column the program reads. The
// design keeps its table and `keptAnchor` (its anchor's description; "" when it holds none).
std::string unusableAnchorTableMessage(const std::string& file, const std::string& table,
                                       const std::optional<std::string>& missingColumn,
                                       const std::string& keptAnchor);

// The seismic values of a bonded product as choosing its row sets them: the product's own seismic
// bond stress when the row gives one (and the flag that says so), else its bond stress in cracked
// concrete, which the run reduces for seismic loads. Returns false, changing nothing, when the
// row gives neither (the run then takes the least cracked stress in uncracked concrete).
bool copyBondedSeismicValues(const ProductRow& row, grendolt::clsPostInstalledAnchors& product);

// What the person is told when a bonded product gives neither a seismic bond stress nor one in
// cracked concrete: seismic combinations in uncracked concrete take the least cracked stress of
// its uncracked one (grendolt::leastCrackedBondStress), reduced. Nothing when the row gives
// either, or no uncracked stress.
std::optional<ProductNotice> leastCrackedBondNotice(const ProductRow& row);

// The material labels of a row: "Fy = <Min Yield>; Fut = <Min Tensile>" and "Type = <ASTM>".
// Throw platform::Error (3265) when the table lacks a column the label shows.
std::string yieldLabelText(const ProductRow& row);
std::string designationLabelText(const ProductRow& row);

// The distinct diameters, in ascending order, each as "###0.000"; values that are no number
// are left out.
std::vector<std::string> diameterListTexts(const std::vector<std::optional<float>>& diameters);

// The filter of the picker's rows for one diameter: Diameter = '0.5'.
std::string diameterFilter(float diameter);

// The key of a row as the project's 16-bit anchor index; throws platform::Error Overflow (6) for
// a key the project file cannot hold.
std::int16_t anchorRecordIndexOf(std::int64_t key);

// The message that refuses a row whose key does not fit the project file.
std::string keyTooLargeMessage(std::int64_t key);

// Whether the design holds an anchor product: anchor 1, the group's template, names one (its
// material or description). Such a product is replaced only by a row the person chooses.
bool holdsAnchorProduct(const AnchorStruct& anchors);

// The message telling that the design's anchor (described by its first anchor's record) is not a
// row of the table, so the design keeps it as stored.
std::string storedAnchorNotInTableMessage(const AnchorPropertyRecord& stored,
                                          const std::string& table);

} // namespace kelvarin
