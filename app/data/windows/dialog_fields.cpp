#include "app/data/windows/dialog_fields.h"

namespace kelvarin {

void boldCaption(platform::Frame& frame, const char* name, platform::OleColour colour) {
    frame.setObjectName(name);
    frame.setStyleSheet(QString("QGroupBox#%1 { font-weight: bold; color: %2; }")
                            .arg(name, platform::toQColor(colour).name()));
}

void numberKeysOnly(std::int16_t& key) {
    constexpr std::int16_t backspace = 8;
    const bool digit = key >= '0' && key <= '9';
    if (!(digit || key == backspace || key == '.'))
        key = 0;
}

} // namespace kelvarin
