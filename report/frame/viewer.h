#pragma once
// The report viewer as the report object and the HTML writer see it: one window per process,
// made on first use by the window code of the component, which shows the file at its starting
// address each time it is loaded.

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
// Whether it has been made yet.
bool reportViewerExists();

// Made by the window code (windows/frmbrowser.cpp).
std::unique_ptr<ReportViewer> makeReportViewer();

} // namespace vantrel
