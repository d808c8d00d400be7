#include "app/data/windows/dialog_fields.h"

#include "platform/prompts/prompts.h"

#include <string>

namespace kelvarin {

void boldCaption(platform::Frame& frame, const char* name, platform::OleColour colour) {
    frame.setObjectName(name);
    frame.setStyleSheet(QString("QGroupBox#%1 { font-weight: bold; color: %2; }")
                            .arg(name, platform::toQColor(colour).name()));
}

void numberBox(platform::ComboBox& box) {
    box.KeyPress.connect(numberTextKeys);
    box.GotFocus.connect([&box] { box.setSelLength(static_cast<int>(box.Text().size())); });
}

std::string unusableEntryText(std::string caption, const std::string& text,
                              const std::string& advice) {
    while (!caption.empty() && (caption.back() == ':' || caption.back() == ' '))
        caption.pop_back();
    return caption + " is " + text + ", which the design cannot use: " + advice;
}

std::optional<std::string> unusableEntry(bool unusable, const std::string& caption,
                                         const std::string& text, const std::string& advice) {
    if (!unusable)
        return std::nullopt;
    return unusableEntryText(caption, text, advice);
}

void tellRefusedEntries(const std::vector<std::string>& lines) {
    std::string text = "The highlighted input values are invalid or incomplete.";
    for (const auto& line : lines)
        text += "\r\r" + line;
    platform::msgBox(text, platform::MsgButtons::OK, platform::MsgIcon::None, "Invalid Input");
}

void UnusableEntries::tell() const {
    if (lines_.empty())
        return;
    std::vector<std::string> lines;
    for (const auto& entry : lines_)
        lines.push_back(entry.second);
    tellRefusedEntries(lines);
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
