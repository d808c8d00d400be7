#pragma once
// The report component's windows. The program calls installReportViewer() once (more calls do
// nothing) so that HTML reports open in the viewer window, and installReportLayoutDialog() so
// that a custom report opens the layout dialog.

namespace vantrel {

void installReportViewer();
void installReportLayoutDialog();

} // namespace vantrel
