#pragma once
// clsHTMLReport: the writer of the HTML report. It writes the whole page to FilePath and the plan
// picture beside it (each through a temporary file renamed over the old one, so a failed write
// leaves the last report whole and nothing cut), and on success points the report viewer at it;
// a failure is told with the file and the cause. The page is UTF-8 and says so in its head.

#include "report/frame/anchor_report.h"

#include <string>

namespace grendolt {
class cLoads;
class collLoads;
} // namespace grendolt

namespace vantrel {

class clsHTMLReport : public IAnchorReport {
public:
    // Writes the report; on failure tells the person and leaves the viewer's address as it was.
    bool GenerateReport() override;

    // The whole page as written (lines ended by CR LF).
    std::string Document();

private:
    // Why the report could not be written, as the person is told it; empty when it was.
    std::string WriteReportFile(const std::string& path);
    void WriteHead();
    void WriteTableOfContents();
    void WriteContentsEntry(const std::string& entry, const std::string& target);
    void WriteHeading(const std::string& name);
    void WriteTableTitle(const std::string& title);
    void WriteHeaderRow(const std::string& c1, const std::string& c2, const std::string& c3,
                        const std::string& c4, const std::string& c5, const std::string& c6,
                        const std::string& c7, const std::string& c8, const std::string& c9,
                        const std::string& c10);
    // A label and its value; a label kept whole reads on one line however long the value.
    void WriteLabelValueRow(const std::string& label, const std::string& value,
                            bool labelWhole = false);
    void WriteBackToTop();
    void WriteEnd();

    void WriteProjectInformation();
    void WritePierInformation();
    void WriteAnchorProperties();
    void WriteAppliedLoadCases();
    void WriteUltimateLoadCombinations();
    void WriteAllowableLoadCombinations();
    void WriteLoadTable(const grendolt::collLoads* loads, const std::string& caption);
    void WriteIndividualCapacities();
    void WriteGroupCapacities();
    // The steps of the group capacities: the table (with the seismic factors' columns where a
    // combination has one), the group areas and the factors the strengths were computed with.
    void WriteGroupCapacityTable(bool seismic);
    // The combinations whose steel or pullout in tension is checked on an anchor that carries
    // more than the others or alone (ACI 318 D.4.1), with that anchor and its tension; nothing
    // where several anchors in tension share alike.
    void WriteMostStressedAnchors();
    void WriteGroupAreas();
    void WriteModificationFactors();
    void WriteUltimateInteractionRatios();
    void WriteAllowableInteractionRatios();
    // notes: the run's notes on how the anchors carry the combinations follow the table.
    void WriteInteractionRatioTable(const grendolt::collLoads* loads, bool notes = false);
    void WritePlanView();

    void line(const std::string& text);

    std::string page_;
};

// Whether a resolved combination fails the anchors' check: tension, shear or their interaction
// (ACI 318 D.7), the same verdict as the result pages give.
bool combinationFails(const grendolt::cLoads& combination);

} // namespace vantrel
