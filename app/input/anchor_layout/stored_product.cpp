#include "app/input/anchor_layout/stored_product.h"

#include "anchordb/connection/connection.h"
#include "anchordb/connection/databasefiles.h"
#include "app/data/project_data.h"
#include "app/input/anchor_layout/anchor_database_frame.h"
#include "controls/plovane/cvplovane.h"
#include "engine/model/post_installed.h"
#include "platform/folders/folders.h"
#include "platform/settings/settings.h"

namespace kelvarin {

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
    if (folder.empty())
        folder = AnchorDatabaseFrame::defaultDatabaseFolder();
    return folder + '/' + setting(anchorDataBaseNameKey, durnixa::DefaultDatabaseFileName);
}

namespace {

// Why the stored anchor's row gives no seismic values; nothing once they are read.
std::optional<std::string> readSeismicValues(ProjectData& project) {
    const AnchorPropertyRecord* first = firstAnchorProps(project.AnchorData);
    if (!first || !project.PostInstalledAnchorData)
        return "the design names no anchor.";
    std::string failure;
    durnixa::Connection database([&](const std::string& text) { failure = text; });
    database.DataFile = anchorDatabaseFile();
    const auto connection = database.GetConnection();
    if (!connection)
        return failure.empty()
                   ? "the anchor database " + database.DataFile + " could not be opened."
                   : failure;
    const std::string& name = project.AnchorData.AnchorTableName;
    const auto table = connection->findTable(name);
    if (!table)
        return "the anchor database has no table \"" + name + "\".";
    const auto rows = connection->openTable(*table);
    for (rows->moveFirst(); !rows->isEof(); rows->moveNext()) {
        if (!plovane::isAnchorRow(*rows, first->ASTM, first->Diameter, first->MinYield,
                                  first->MinTensile))
            continue;
        if (copyBondedSeismicValues(productRowOf(rows), *project.PostInstalledAnchorData))
            return std::nullopt;
        return "its row in the table \"" + name + "\" gives no bond strength in cracked concrete.";
    }
    return "the table \"" + name + "\" of the anchor database no longer holds it.";
}

} // namespace

std::optional<std::string> readStoredBondedSeismicValues(ProjectData& project) {
    if (!project.BondedSeismicValuesToRead)
        return std::nullopt;
    project.BondedSeismicValuesToRead = false;
    std::optional<std::string> failure;
    try {
        failure = readSeismicValues(project);
    } catch (const std::exception& e) {
        failure = e.what();
    } catch (...) {
        failure = "the anchor database could not be read.";
    }
    if (!failure)
        return std::nullopt;
    const AnchorPropertyRecord* first = firstAnchorProps(project.AnchorData);
    const std::string anchor = first ? first->AnchorDescription : std::string();
    return "This file was saved by an earlier version, which did not keep the bond strength in "
           "cracked concrete of \"" +
           anchor +
           "\", the base of its seismic bond strength. It could not be read from the anchor "
           "database: " +
           *failure +
           "\rUntil the anchor is chosen again on the Anchor Layout page, seismic combinations "
           "reduce its bond strength in uncracked concrete, as that version did.";
}

} // namespace kelvarin
