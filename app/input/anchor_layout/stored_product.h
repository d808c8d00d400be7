#pragma once
// The anchor database as the Anchor Layout page names it (the folder and file of the settings)
// and the design's stored product read again from it, without the page.

#include "app/data/anchor_product.h"
#include "platform/odbc/odbc.h"

#include <memory>
#include <optional>
#include <string>

namespace kelvarin {

struct ProjectData;

// The current row of a data set, read by column name.
ProductRow productRowOf(const std::shared_ptr<platform::Recordset>& rows);

// The anchor database file of the settings: their folder (the program's database folder when
// they name none) and file name.
std::string anchorDatabaseFile();

// Where the project asks for it (BondedSeismicValuesToRead: a file of an earlier build, or one
// saved with values taken in place of the row), the seismic values of its bonded product read
// from the row of its stored anchor, as choosing that row sets them. The request is cleared
// either way; BondedSeismicValuesTaken tells whether the row could not be read. Returns what the
// person must be told then: the design keeps the least seismic bond stress the file's values can
// mean (UpgradeBondedSeismicValues), and the message names it.
std::optional<std::string> readStoredBondedSeismicValues(ProjectData& project);

// What choosing the project's bonded product on Anchor Layout tells, told as the project opens:
// in uncracked concrete, a product that gives neither a bond stress in cracked concrete nor a
// seismic one (as the project's values hold it) leaves seismic combinations the least cracked
// bond stress. Nothing for any other project.
std::optional<std::string> leastCrackedBondStressOfProject(const ProjectData& project);

} // namespace kelvarin
