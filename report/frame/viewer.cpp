#include "report/frame/viewer.h"

namespace vantrel {

namespace {

// Keeps the address for a window that is not installed (a run without a display).
class AddressOnly : public ReportViewer {
public:
    std::string StartingAddress() const override { return address_; }
    void setStartingAddress(const std::string& address) override { address_ = address; }
    void showModal() override {}
    void showModeless() override {}

private:
    std::string address_;
};

struct ViewerSlot {
    std::function<std::unique_ptr<ReportViewer>()> maker = [] {
        return std::make_unique<AddressOnly>();
    };
    std::unique_ptr<ReportViewer> viewer;
};

ViewerSlot& slot() {
    // Never destroyed: the window goes with the application's own clean-up.
    static auto* s = new ViewerSlot;
    return *s;
}

} // namespace

ReportViewer& reportViewer() {
    if (!slot().viewer)
        slot().viewer = slot().maker();
    return *slot().viewer;
}

void setReportViewerMaker(std::function<std::unique_ptr<ReportViewer>()> maker) {
    slot().maker = std::move(maker);
    if (slot().viewer) {
        const std::string address = slot().viewer->StartingAddress();
        slot().viewer = slot().maker();
        slot().viewer->setStartingAddress(address);
    }
}

} // namespace vantrel
