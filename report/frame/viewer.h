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
};

// The viewer of the process, made on first use.
ReportViewer& reportViewer();

// Puts the maker of the viewer in place; a viewer made before is replaced by a new one that
// keeps its starting address.
void setReportViewerMaker(std::function<std::unique_ptr<ReportViewer>()> maker);

} // namespace vantrel
