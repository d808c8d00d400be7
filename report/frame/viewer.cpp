#include "report/frame/viewer.h"

namespace vantrel {

namespace {
std::unique_ptr<ReportViewer>& instance() {
    // Never destroyed: the window goes with the application's own clean-up.
    static auto* viewer = new std::unique_ptr<ReportViewer>;
    return *viewer;
}
} // namespace

ReportViewer& reportViewer() {
    if (!instance())
        instance() = makeReportViewer();
    return *instance();
}

bool reportViewerExists() {
    return static_cast<bool>(instance());
}

} // namespace vantrel
