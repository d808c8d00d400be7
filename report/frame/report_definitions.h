#pragma once
// The report component's shared definitions: the report kinds, the unit systems, the unit
// captions of the input and the results (one pair for the process, filled when a report object
// is given its design), and the clock that dates the reports.

#include <cstdint>
#include <functional>
#include <string>

namespace grendolt {
class Main;
class cAnchor;
class cAnchorCapacity;
} // namespace grendolt

namespace vantrel {

enum class cvReportType : std::int32_t {
    enExcelReport = 1,   // full report as a workbook
    enHTMLReport = 2,    // report as an HTML file, shown in the report viewer
    enSummaryReport = 3, // workbook without the eight detail sections
};

// Any 32-bit value can be held; only these three have captions.
enum class cvUnitSystem : std::int32_t { English = 0, Metric = 1, SI = 2 };

// The HTML report's file of a project not yet saved, and the plan picture the program saves for
// a report.
inline constexpr const char* htmlReportFileName = "Kelvarin Report.htm";
inline constexpr const char* planPictureFileName = "KelvarinPlan.bmp";

// Whether the code edition is one without service-load checks: "ACI 318 - 2002" or
// "ACI 318 - 2005", exactly as written (case counts). Their reports leave out the unfactored
// combinations and the allowable group strength.
bool withoutServiceLoadSections(const std::string& DesignCode);

// Whether the group's pullout or bond strength comes from a post-installed product's data
// (ACI 318 D.5.3.2, D.5.5): where the product gives none (the strength is not above 0) it does
// not apply, and the reports print "N/A" for it as the result pages do. The group's first anchor
// decides; a cast-in anchor's pullout is always printed, as is that of a group that cannot be
// read.
bool pulloutFromProduct(const grendolt::Main& pier);

// The first resolved combination's group result; null when there is none.
const grendolt::cAnchorCapacity* firstGroupResult(const grendolt::Main* pier);

// One anchor's nominal strengths in tension, and its pryout, as the group's strengths take them,
// for the individual capacity tables: the basic breakout strength Nb times the anchor's psi c,N
// (ACI 318-08 D.5.2.6) and the pullout strength Np times psi c,P (D.5.3.6) of the run's
// combinations, 1.25 and 1.4 for a cast-in anchor in uncracked concrete. A bonded anchor's bond
// strength takes no psi c,P. Read from the last run; the basic values where the run left no
// factor.
struct AnchorTensionStrengths {
    float breakout = 0;
    float pullout = 0;
    // The factors taken: psi c,N and psi c,P (1 for a bond strength).
    float psiCN = 1;
    float psiCP = 1;
    // The pryout strength kcp Ncb (ACI 318-08 D.6.3.1) with Ncb = psi c,N Nb as above; a bonded
    // anchor's kcp multiplies the lesser of Ncb and its own bond strength Nao, whether it
    // resists tension or not. 0 without shear.
    float pryout = 0;
    // True where the bonded anchor's pryout takes Nao rather than Ncb.
    bool pryoutOfBond = false;
};
AnchorTensionStrengths anchorTensionStrengths(const grendolt::Main& pier,
                                              const grendolt::cAnchor& anchor);

// The remark of an anchor's row in the individual capacity tables on the loads it does not take:
// empty where it takes both.
std::string loadRemark(bool hasShear, bool hasTension);

// The captions written in parentheses after a quantity or in a table's unit row.
struct UnitLabels {
    std::string Force;
    std::string Moment;
    std::string Length;
    std::string Area;
    std::string UnitWeight;
    std::string Stress;
};

// For input quantities: loads, member dimensions, material properties, group areas.
UnitLabels& InputUnitLabels();
// For results: capacities, strengths, breakout quantities.
UnitLabels& OutputUnitLabels();

// Fills Labels with the captions of UnitSystem; a value outside the three systems leaves Labels
// as it was.
void SetUnitLabels(cvUnitSystem UnitSystem, UnitLabels& Labels);

// "English", "Metric" or "SI"; empty for any other value.
std::string unitSystemName(cvUnitSystem system);

// A calendar day, with the time of day that the workbook report's header shows.
struct ReportDate {
    int year = 0;
    int month = 0; // 1 to 12
    int day = 0;   // 1 to 31
    int hour = 0;  // 0 to 23
    int minute = 0;
    int second = 0;
};

// The clock that dates the reports: the local date and time unless a test puts its own in place.
std::function<ReportDate()>& reportClock();

// The US short date of a day: M/D/YYYY without leading zeros ("7/4/2026").
std::string usShortDate(const ReportDate& date);

} // namespace vantrel
