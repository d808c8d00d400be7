/*
 * Takes the seismic bond values of a design's bonded anchor from its row in the anchor database,
 * and words the messages for when that fails or the product lacks such values.
 * readStoredBondedSeismicValues is the entry point on the project's flags: it runs
 * readSeismicValues, turns a failure or an exception into text, and adds what seismicBondTaken
 * says of the values still held. leastCrackedBondStressOfProject opens no database; it presents
 * the project's own values as a row. Both routes meet in ProductRow, a lookup by column name, so
 * the rules for a database row also serve a row made up in memory.
 */
#include "app/input/anchor_layout/stored_product.h"

#include "anchordb/connection/connection.h"
#include "anchordb/connection/databasefiles.h"
#include "anchordb/connection/errortext.h"
#include "app/data/project_data.h"
#include "app/data/project_file.h"
#include "app/input/anchor_layout/anchor_database_frame.h"
#include "controls/plovane/cvplovane.h"
#include "engine/model/post_installed.h"
#include "platform/errors/errors.h"
#include "platform/folders/folders.h"
#include "platform/settings/settings.h"
#include "platform/text/text.h"

#include <cstdio>
#include <filesystem>

namespace kelvarin {

// The returned function shares ownership of the record set, so it stays usable after the caller's
// pointer is gone. It reads whichever row is current when it is called, not the one current when
// it was made: moving the record set changes its answers.
ProductRow productRowOf(const std::shared_ptr<platform::Recordset>& rows) {
    return [rows](const std::string& column) -> std::optional<ProductValue> {
        try {
            const auto value = rows->field(column);
            if (!value)
                return std::nullopt;
            if (value->isNumber())
                return ProductValue::of(value->toDouble());
            if (value->hasValue())
                return ProductValue::of(value->toText());
        } catch (...) {
        }
        // Reached by a field that is neither a number nor holds a value, and by one whose reading
        // threw. Both count as a null value, which callers can tell from the nullopt returned when
        // the record set hands back no field.
        return ProductValue::null();
    };
}

std::string anchorDatabaseFile() {
    const auto setting = [](const char* key, const std::string& fallback) {
        return platform::GetSetting(platform::applicationTitle, anchorOptionsSection, key,
                                    fallback);
    };
    std::string folder =
        setting(anchorDataBasePathKey, AnchorDatabaseFrame::defaultDatabaseFolder());
    // A setting stored as empty text does not bring the fallback with it; without this test the
    // path would become "/" plus the file name, at the root of the drive.
    if (folder.empty())
        folder = AnchorDatabaseFrame::defaultDatabaseFolder();
    return folder + '/' + setting(anchorDataBaseNameKey, durnixa::DefaultDatabaseFileName);
}

namespace {

// Why the database file could not be opened, as the page tells it: the file named, and the
// factory copy named where a sound file can be put in its place.
std::string unreadableDatabase(const durnixa::Connection& database, const std::string& failure) {
    // The most specific reason wins: an unusable file first, then a missing one, then the text the
    // connection reported, and a general sentence when it reported none.
    if (auto told = durnixa::unusableDatabaseMessage(database.LastError(), database.DataFile))
        return *told;
    // With an error code, exists() does not throw; a path that cannot be examined yields false and
    // is told as missing.
    std::error_code ignored;
    if (database.LastError() == platform::ErrorNumber::FileNotFound ||
        !std::filesystem::exists(database.DataFile, ignored))
        return durnixa::missingDatabaseMessage(database.DataFile);
    return failure.empty() ? "the anchor database " + database.DataFile + " could not be opened."
                           : failure;
}

// Why the stored anchor's row gives no seismic values; nothing once they are read.
std::optional<std::string> readSeismicValues(ProjectData& project) {
    // Returns nothing on success and a reason otherwise. The product is written to only after a
    // matching row has passed its check, so the earlier returns leave the design's values as they
    // were.
    const AnchorPropertyRecord* first = firstAnchorProps(project.AnchorData);
    if (!first || !project.PostInstalledAnchorData)
        return "the design names no anchor.";
    std::string failure;
    // The callback writes into failure by reference, so failure is declared before the connection
    // and outlives it.
    durnixa::Connection database([&](const std::string& text) { failure = text; });
    database.DataFile = anchorDatabaseFile();
    const auto connection = database.GetConnection();
    if (!connection)
        return unreadableDatabase(database, failure);
    // A file of no anchor table (an empty one) is told as the page tells it.
    try {
        // Called for its exception alone; the result is not used. An error number with no wording
        // of its own is thrown on, and readStoredBondedSeismicValues turns it into text.
        durnixa::anchorTables(*connection);
    } catch (const platform::Error& e) {
        if (auto told = durnixa::unusableDatabaseMessage(e.number(), database.DataFile))
            return told;
        throw;
    }
    const std::string& name = project.AnchorData.AnchorTableName;
    const auto table = connection->findTable(name);
    if (!table)
        return "the anchor database has no table \"" + name + "\".";
    const auto rows = connection->openTable(*table);
    for (rows->moveFirst(); !rows->isEof(); rows->moveNext()) {
        // A row is recognised by four stored properties together, not by its description. The
        // first match decides: if it is refused below, no later row is tried.
        if (!plovane::isAnchorRow(*rows, first->ASTM, first->Diameter, first->MinYield,
                                  first->MinTensile))
            continue;
        // A row holding a value the design cannot use is refused, as choosing it is.
        const ProductRow row = productRowOf(rows);
        if (const auto lacking = lackingProductValue(row, AnchorTypeIndex::PostInstalledBonded))
            return "its row of the table \"" + name +
                   "\" cannot be taken: " + lackingValueReason(*lacking);
        // As choosing the row: a product that gives neither a seismic nor a cracked bond stress
        // leaves the run its own stress to reduce.
        auto& product = *project.PostInstalledAnchorData;
        // Both fields are cleared together: a stress left above 0, or the flag left on, would make
        // leastCrackedBondStressOfProject return nothing for this product.
        if (!copyBondedSeismicValues(row, product)) {
            product.SeismicTensionPullOutStrength = 0;
            product.ConsiderSeismicTensilePullOutStrength = false;
        }
        return std::nullopt;
    }
    return "the table \"" + name + "\" of the anchor database no longer holds it.";
}

std::string ksi(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f ksi", value);
    return text;
}

// Rounded for display only. A factor of 0.654 on 1 ksi reads "0.65 x 1.000 ksi = 0.654 ksi", since
// the product is worked out from the unrounded factor.
std::string factorText(double value) {
    char text[16];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

// Which seismic bond stress the design takes from the values the file holds; `takenBefore` when
// the file holds the values taken at an earlier Open.
std::string seismicBondTaken(const ProjectData& project, bool takenBefore) {
    const auto& product = project.PostInstalledAnchorData;
    if (!product)
        return {};
    const float stored = product->SeismicTensionPullOutStrength;
    if (product->ConsiderSeismicTensilePullOutStrength)
        return "Seismic combinations take the seismic bond stress the file holds, " + ksi(stored) +
               ", the least its values can mean.";
    // The base of the reduction depends on the concrete: the stored seismic field when the
    // uncracked condition is selected, the pull-out strength otherwise. Uncracked with 0.200
    // stored and a factor of 0.65, the text gives 0.130 ksi.
    const bool uncracked = project.SelectConcreteCondition != 0 && project.ConcreteUncracked == 1;
    const double reduction = bondReductionFactor(project.BondSeismicReduction);
    const double cracked = uncracked ? stored : product->PullOutStrength;
    const std::string taken = "Seismic combinations take " + factorText(reduction) + " x " +
                              ksi(cracked) + " = " + ksi(reduction * cracked) + ", ";
    if (takenBefore)
        return taken + "from the bond stress taken when the file was saved, the least its values "
                       "could mean then.";
    // The comparison is exact: it holds when the stored stress is the very figure
    // leastCrackedBondStress gives for this pull-out strength. Any other stress gets the general
    // wording at the end.
    if (uncracked && stored == grendolt::leastCrackedBondStress(product->PullOutStrength)) {
        const std::string least = taken + "the least bond stress in cracked concrete ACI 318 " +
                                  "gives an adhesive anchor without product data, as ";
        // The formula is spelled out from the project's fields, not evaluated here; the figure
        // shown is the stored one. With a factor of 0.65, 1.000 ksi and 20 percent, it describes
        // 0.65 x 1.000 x 1.20 = 0.780 ksi.
        if (const float ran = project.BondedSeismicStressOfARun; ran > 0)
            return least + "the " + ksi(ran) + " the file holds is the seismic bond stress a " +
                   "Run works out from its " + ksi(product->PullOutStrength) +
                   " in uncracked concrete (" + factorText(reduction) + " x " +
                   ksi(product->PullOutStrength) + " x (1 + " +
                   platform::floatText(project.BondIncreaseShortTermPct) +
                   " / 100)), no bond stress in cracked concrete.";
        return least + "the file holds none below its " + ksi(product->PullOutStrength) +
               " in uncracked concrete.";
    }
    return taken + "the bond stress in cracked concrete the file holds reduced for seismic " +
           "loads, the least its values can mean.";
}

} // namespace

std::optional<std::string> readStoredBondedSeismicValues(ProjectData& project) {
    if (!project.BondedSeismicValuesToRead)
        return std::nullopt;
    // Cleared before the reading starts, so a failure or an exception cannot leave the request
    // standing for a second call.
    project.BondedSeismicValuesToRead = false;
    // Must be read before the flag is overwritten below: it selects the wording both here and in
    // seismicBondTaken.
    const bool takenBefore = project.BondedSeismicValuesTaken;
    std::optional<std::string> failure;
    try {
        failure = readSeismicValues(project);
    } catch (const std::exception& e) {
        failure = e.what();
    } catch (...) {
        failure = "the anchor database could not be read.";
    }
    // Values taken in place of the row are marked as such when the project is saved.
    project.BondedSeismicValuesTaken = failure.has_value();
    if (!failure)
        return std::nullopt;
    // May be null, as a design without an anchor is itself one of the failures; the message then
    // quotes an empty name.
    const AnchorPropertyRecord* first = firstAnchorProps(project.AnchorData);
    const std::string anchor = first ? first->AnchorDescription : std::string();
    const std::string why =
        takenBefore
            ? "The seismic values of this file's anchor \"" + anchor +
                  "\" were taken in place of its row of the anchor database when the file was " +
                  "saved, and the row still cannot be read: " + *failure + "\r"
            : "This file was saved by an earlier version, and its anchor \"" + anchor +
                  "\" could not be read from the anchor database: " + *failure +
                  "\rA file of an earlier version does not tell for certain which seismic bond " +
                  "stress its product gives. ";
    return why + seismicBondTaken(project, takenBefore) +
           "\rChoosing the anchor again on the Anchor Layout page reads the product from the " +
           "anchor database.";
}

std::optional<std::string> leastCrackedBondStressOfProject(const ProjectData& project) {
    const auto& product = project.PostInstalledAnchorData;
    const bool uncracked = project.SelectConcreteCondition != 0 && project.ConcreteUncracked == 1;
    // The product is tested first because the later conditions dereference it. A seismic stress
    // already above 0, or the flag that takes it, means there is nothing to tell.
    if (!product || !uncracked || !isBondedGroup(project.AnchorData) ||
        product->ConsiderSeismicTensilePullOutStrength ||
        product->SeismicTensionPullOutStrength > 0)
        return std::nullopt;
    // The row as the project's values hold it: its name and its bond stress in uncracked
    // concrete, no cracked or seismic one.
    const AnchorPropertyRecord* first = firstAnchorProps(project.AnchorData);
    const std::string name = first ? first->AnchorDescription : std::string();
    // The uncracked bond strength is preferred; when it is 0, a pull-out strength of 1.2 would
    // stand in for it.
    const float stress = product->UncrackedBondStrength > 0 ? product->UncrackedBondStrength
                                                            : product->PullOutStrength;
    // Captures the locals by reference, unlike productRowOf, so this row must not be kept beyond
    // the call.
    const ProductRow held = [&](const std::string& column) -> std::optional<ProductValue> {
        if (column == anchorcolumn::AnchorDescription)
            return ProductValue::of(name);
        if (column == anchorcolumn::BondUncracked)
            return ProductValue::of(static_cast<double>(stress));
        // Null rather than nullopt: the cracked and seismic columns answer as present but without
        // a value.
        return ProductValue::null();
    };
    const auto notice = leastCrackedBondNotice(held);
    return notice ? std::optional<std::string>(notice->text) : std::nullopt;
}

} // namespace kelvarin
