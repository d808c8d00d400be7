#pragma once
// The report viewer as the report object and the HTML writer see it: one per process, made on
// first use. The program installs the viewer window (report/frame/windows/report_windows.h);
// until then the viewer keeps its starting address and shows nothing.

#include <functional>
#include <memory>
#include <string>

namespace vantrel {

class ReportViewer {
public:
    virtual ~ReportViewer() = default;
    virtual std::string StartingAddress() const = 0;
    virtual void setStartingAddress(const std::string& address) = 0;
    virtual void showModal() = 0;
    virtual void showModeless() = 0;
    // Once a report is written: one step towards showing it at the starting address, made out of
    // sight, answering the program's events for a few hundredths of a second where it waits; how
    // far it has gone, from 0 to 1. At 1 the next showing shows the report at once. 1 by default.
    virtual double prepareStep() { return 1; }
};

// The viewer of the process, made on first use.
ReportViewer& reportViewer();

// Puts the maker of the viewer in place; a viewer made before is replaced by a new one that
// keeps its starting address.
void setReportViewerMaker(std::function<std::unique_ptr<ReportViewer>()> maker);

} // namespace vantrel
