#pragma once
// The report component's windows. The program calls installReportViewer() once (more calls do
// nothing) so that HTML reports open in the viewer window.

namespace vantrel {

void installReportViewer();

} // namespace vantrel
