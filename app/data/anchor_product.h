#pragma once
// The anchor product chosen from a table of the anchor database, copied into the project: the
// property record of every anchor, the database bearing area and, for post-installed anchors,
// the product object with the modification factors that follow from it. Also the texts the
// anchor layout page builds from a product row: the material labels, the diameter list and the
// diameter filter. The page reads rows through ProductRow and names no column itself.

#include <array>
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

    // The value as a 32-bit number: a number, or a text that is one number, that a float holds
    // (finite, within about 3.4E+38); nothing otherwise.
    std::optional<float> single() const;
    // The value in its default text form: a text as it is, a number in its shortest form ("NaN"
    // and "Infinity" for a number that is none), "" for null.
    std::string display() const;
    // The database's null, or a text of nothing but blanks: the cell holds no value.
    bool empty() const;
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
// of the design options in step; in cracked concrete a bonded product without a cracked bond
// stress takes the least one (grendolt::leastCrackedBondStress of its uncracked stress). Returns
// what the person must be told, in order. The caller refuses a row lackingProductValue names
// first: the copy takes the row as it is.
std::vector<ProductNotice> copyAnchorProduct(const ProductRow& row, AnchorTypeIndex type,
                                             ProjectData& project);

// Whether a number the design cannot use lies below or above the bounds of its column (what any
// anchor has, what the code permits), or fails the column's rule itself (no number, 0 or below).
enum class Beyond { None, TooSmall, TooLarge };

// A value the design takes from a product row that the row does not give in a form the design
// can use: the column; whether the table lacks the column itself; and, where the cell holds a
// value the design cannot use, that value, what the design needs of the column ("a number
// above 0", "a number of 0 or more", "a number from 0.125 to 6 in, the diameters anchors are
// made in") and whether the value lies beyond the column's bounds. No value and no need: the
// cell is empty.
struct LackingProductValue {
    std::string column;
    bool columnMissing = false;
    std::optional<ProductValue> unusable;
    std::string need;
    Beyond beyond = Beyond::None;
};

// The first value the design takes from a row of this anchor type that the row lacks, in the
// order of the table's columns. Every anchor takes the key, the description, the diameter, the
// designation, the yield and tensile strengths and the area, each above 0; a cast-in anchor also
// its threads and bearing area, above 0; these the table must have. A post-installed anchor
// takes its product columns where the table has them (a missing one is told by the copy): a
// bonded anchor its bond stress in uncracked concrete, above 0, and its minimum edge distance and
// embedment, 0 or more, which may not be empty; where given, a pullout or bond stress in cracked
// concrete and a seismic strength above 0, a steel strength, kc, psi c,N, cac or cac multiplier 0
// or more (an empty cell, or 0, leaves it to the code). A number other than 0 also lies within
// its column's bounds, which one table of the column rules states: sizes, areas, strengths and
// stresses that some anchor has, kc no more than the 24 of ACI 318-08 D.5.2.2. A cell that holds
// a text that is no number, or a number a float does not hold, is lacking wherever it stands.
// Nothing when the row gives them all.
std::optional<LackingProductValue> lackingProductValue(const ProductRow& row, AnchorTypeIndex type);

// The same for the cells of a row the anchor-table editor saves, whatever anchor type the table
// holds: each of `columns` that the design takes from some anchor type is held to its rule, an
// empty cell passing (the editor tells lost values itself). The threads and bearing area of a
// cast-in anchor may be 0 here, as a post-installed table holds them.
std::optional<LackingProductValue> unusableEditedValue(const ProductRow& row,
                                                       const std::vector<std::string>& columns);

// The message that refuses such a product: the database file, the table, the product (by its
// description, else its key), the column and the value it holds named, and the anchor the design
// keeps.
std::string productLacksValueMessage(const std::string& file, const std::string& table,
                                     const ProductRow& row, const LackingProductValue& lacking,
                                     const std::string& keptAnchor);

// The anchor types, as their options on Anchor Layout are captioned and the anchor records name
// them ("Headed Bolt" .. "Post-installed Bonded Anchor").
inline constexpr std::array<const char*, 5> anchorTypeCaptions = {
    "Headed Bolt", "Headed Stud", "Hooked Bolt", "Post-installed Mechanical Anchor",
    "Post-installed Bonded Anchor"};

// The anchor type other than `type` for which the row gives every value the design takes (the
// type its table serves); none where there is no such type.
std::optional<AnchorTypeIndex> typeTheRowServes(const ProductRow& row, AnchorTypeIndex type);

// The message that refuses a product of a table that serves no anchor of the design's type
// `type`, the row lacking `lacking` for it: the file, the table, the product, the type the design
// has and the one the table serves named, the anchor the design keeps, and what to choose first.
std::string productOfAnotherTypeMessage(const std::string& file, const std::string& table,
                                        const ProductRow& row, AnchorTypeIndex type,
                                        AnchorTypeIndex served, const LackingProductValue& lacking,
                                        const std::string& keptAnchor);

// The message that refuses to save an edited row of the anchor database holding such a value:
// the file, the table, the product, the column and the value named; the file keeps the row.
std::string editedValueMessage(const std::string& file, const std::string& table,
                               const ProductRow& row, const LackingProductValue& unusable);

// The reason a product row cannot be read, for a longer message: the column and the value.
std::string lackingValueReason(const LackingProductValue& lacking);
// The same with the row named as its subject, for a row that serves another anchor type than the
// one asked of it: "the anchor's row holds 0 in its column "Bearing Area", where ...".
std::string rowLackingReason(const LackingProductValue& lacking);

// The message that refuses a row whose key other rows of the table share: the file, the table,
// the key and the products that share it named (by description, in row order).
std::string sharedKeyMessage(const std::string& file, const std::string& table, std::int64_t key,
                             const std::vector<std::string>& products,
                             const std::string& keptAnchor);

// The product's description as the row holds it ("" when it holds none).
std::string productName(const ProductRow& row);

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

// A value of the design's stored product (the records of its anchors and, for post-installed
// anchors, the product object) that no row the design takes could have given: not a number a
// float holds, below 0, 0 where its column must be above 0, or beyond its column's bounds. The
// column names the value; the product object's values are held to their column's rule where the
// design takes them (a pullout or seismic strength where it is considered, a steel strength where
// it is not computed). Nothing when the product is sound or the design holds none.
struct UnusableStoredValue {
    std::string column;
    float value = 0;
    std::string need;
    Beyond beyond = Beyond::None;
};
std::optional<UnusableStoredValue> unusableStoredProductValue(const ProjectData& project);

// Such a value named with the anchor and its table: "anchor "A193 B7" of the table "Bonded" holds
// 0 as its "Area", where the design needs a number above 0"; a value beyond the bounds "... holds
// 3.4E+38 as its "Area", too large for the design to use: it needs a number from ...".
std::string unusableStoredValueText(const ProjectData& project,
                                    const UnusableStoredValue& unusable);

// What the person does about it: the row of the anchor database replaces the stored product.
inline constexpr const char* chooseStoredAnchorAgain =
    "Choose the anchor again in the list of the Anchor Layout page.";

// The message telling, as a project file opens, that its stored product holds such a value: the
// file, the table, the anchor, the column and the value named. The project opens whole, its
// product as stored (a Save keeps it); no design is run with it until the anchor is chosen again.
std::string unusableStoredProductMessage(const std::string& file, const ProjectData& project,
                                         const UnusableStoredValue& unusable);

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
