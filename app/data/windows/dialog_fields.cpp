#include "app/data/windows/dialog_fields.h"

#include <string>

namespace kelvarin {

void boldCaption(platform::Frame& frame, const char* name, platform::OleColour colour) {
    frame.setObjectName(name);
    frame.setStyleSheet(QString("QGroupBox#%1 { font-weight: bold; color: %2; }")
                            .arg(name, platform::toQColor(colour).name()));
}

void numberBox(platform::ComboBox& box) {
    box.KeyPress.connect(numberKeysOnly);
    box.GotFocus.connect([&box] { box.setSelLength(static_cast<int>(box.Text().size())); });
}

void addNumbers(platform::ComboBox& box, std::initializer_list<int> values) {
    for (int v : values)
        box.AddItem(std::to_string(v));
}

void addNumbers(platform::ComboBox& box, int from, int to, int step) {
    for (int v = from; v <= to; v += step)
        box.AddItem(std::to_string(v));
}

} // namespace kelvarin
