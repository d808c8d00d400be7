#pragma once
// IAnchorReport: the writer interface. The report object hands a writer the request (directly or
// through the layout dialog) and then tells it to generate; every property is a plain store.

#include "report/frame/report_definitions.h"

#include <memory>
#include <string>

namespace grendolt {
class Main;
}

namespace vantrel {

// What the report object, the layout dialog and a writer pass on alike: the project, the design
// run and the figures the report shows beside it.
struct ReportRequest {
    std::string ReportTitle;
    float AllowableInteractionRatio = 0;
    std::string DesignCode;
    std::string ProjectName;
    std::string ProjectNumber;
    std::string ProjectClient;
    std::string ProjectLocation;
    // The design run whose results are reported.
    std::shared_ptr<const grendolt::Main> Pier;
    float ShearGroupArea = 0;
    float TensileGroupArea = 0;
    // Thickness of the built-up grout pad (in.), shown when the group uses one.
    float GroutPadThickness = 0;
    std::string Version;
    std::string DesignFilePath;
};

class IAnchorReport : public ReportRequest {
public:
    virtual ~IAnchorReport() = default;

    cvUnitSystem InputUnitSystem = cvUnitSystem::English;
    cvUnitSystem OutputUnitSystem = cvUnitSystem::English;
    bool IncludeGeneralInput = false;
    bool IncludeAnchorProperties = false;
    bool IncludePierProperties = false;
    bool IncludeAppliedLoads = false;
    bool IncludeUnfactoredLoads = false;
    bool IncludeFactoredLoads = false;
    bool IncludeSingleAnchorCapacities = false;
    bool IncludeGroupAnchorCapacities = false;
    bool IncludeAllowableGroupAnchorStrength = false;
    bool IncludePlanView = false;
    bool IncludeFailureDiagrams = false;
    bool IncludeReinforcementDiagrams = false;
    bool IncludeProjectInformation = false;
    bool IncludeUltimateGroupAnchorStrength = false;
    std::string FilePath;

    // Writes the report; true when it was made. A writer that fails tells the person itself.
    virtual bool GenerateReport() = 0;
};

} // namespace vantrel
