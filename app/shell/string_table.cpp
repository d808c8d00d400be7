// The string table and LoadResStrings.

#include "app/shell/string_table.h"

#include "app/data/error_reporting.h"
#include "controls/nappelo/cvnappelo.h"
#include "platform/errors/errors.h"
#include "platform/forms/forms.h"
#include "platform/menus/menus.h"
#include "platform/text/text.h"
#include "platform/toolbar/toolbar.h"
#include "platform/widgets/widgets.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QMenu>
#include <QVariant>

#include <cmath>
#include <unordered_map>

namespace kelvarin::shell {

namespace {

// Error raised for a number the table does not hold.
constexpr long resourceNotFound = 326;

const std::unordered_map<int, const char*>& table() {
    static const std::unordered_map<int, const char*> texts = {
        // Main window menus.
        {1000, "&File"},
        {1001, "&New"},
        {1002, "&Open..."},
        {1003, "&Close"},
        {1004, "&Save"},
        {1005, "Save &As..."},
        {1006, "Save A&ll"},
        {1007, "Propert&ies"},
        {1008, "Page Set&up..."},
        {1009, "Print Pre&view"},
        {1010, "&Print..."},
        {1011, "Sen&d..."},
        {1012, "E&xit"},
        {1013, "&View"},
        {1014, "&Toolbar"},
        {1015, "Status &Bar"},
        {1016, "&Refresh"},
        {1017, "&Options..."},
        {1018, "&Web Browser"},
        {1019, "&Window"},
        {1020, "&New Window"},
        {1021, "&Cascade"},
        {1022, "Tile &Horizontal"},
        {1023, "Tile &Vertical"},
        {1024, "&Arrange Icons"},
        {1025, "&Help"},
        {1026, "&Contents"},
        {1027, "&Search For Help On..."},
        {1028, "&About "},
        // About box.
        {1050, "About Project1"},
        {1051, "&System Info..."},
        {1052, "OK"},
        {1053, "Warning: ..."},
        {1054, "Version"},
        {1055, "Application Title"},
        {1056, "App Description"},
        // Web browser window: toolbar tooltips and the address label.
        {1057, "Back"},
        {1058, "Forward"},
        {1059, "Stop"},
        {1060, "Refresh"},
        {1061, "Home"},
        {1062, "Search"},
        {1063, "&Address:"},
        // Main window menus, continued.
        {1064, "Design"},
        {1065, "Add"},
        {1066, "Remove"},
        {1067, "All Designs"},
        {1069, "Close All Windows"},
        {1070, "Add Rebar"},
        {1071, "Modify Rebar"},
        {1072, "Delete Rebar"},
        {1073, "RebarSubmenu"},
        {1074, "LoadButtons"},
        {1075, "Add Load Case"},
        {1076, "Modify Load Case"},
        {1077, "Delete Load Case"},
        {1078, "Cut Loads"},
        {1079, "Copy Loads"},
        {1080, "Paste Loads"},
        {1081, "Load Comb Buttons"},
        {1082, "Add Load Comb"},
        {1083, "Delete Load Comb"},
        {1084, "Cut Load Comb"},
        {1085, "Copy Load Comb"},
        {1086, "Paste Load Comb"},
        {1087, "Ult Load Comb Buttons"},
        {1088, "Add Ult Load Comb"},
        {1089, "Delete Ult Load Comb"},
        {1090, "Cut Load Comb"},
        {1091, "Copy Load Comb"},
        {1092, "Paste Load Comb"},
        {1093, "Current Design"},
        {1094, "&Reports"},
        {1099, "E&xamples"},
        {1100, "Single Headed Bolt In Tension"},
        {1101, "Four Headed Studs In Tension"},
        {1102, "L-Bolts In Tension and Shear"},
        // The five hidden Examples entries that no command uses.
        {1103, "Example 4"},
        {1104, "Example 5"},
        {1105, "Example 6"},
        {1106, "Example 7"},
        {1107, "Example 8"},
        {1108, "&Tools"},
        {1111, "Outlook Bar"},
        {1112, "E&xcel Report"},
        {1113, "&HTML Report"},
        {1114, "&Custom Report"},
        {1115, "Edit &Reinforcement Tables"},
        {1116, "Edit &Anchor Database"},
        {1117, "&Options..."},
        {1119, "&Summary Report"},
    };
    return texts;
}

// The text of a number; a number the table lacks raises an error.
std::string resString(int number) {
    if (auto text = LoadResString(number))
        return *text;
    throw platform::Error(resourceNotFound,
                          "Resource with identifier '" + std::to_string(number) + "' not found",
                          "LoadResStrings");
}

// The strict reading of a number: the whole text one number, rounded half to even, 16 bits.
int strictNumber(const std::string& text) {
    auto number = platform::parseNumber(text);
    if (!number)
        platform::raiseError(platform::ErrorNumber::TypeMismatch, "LoadResStrings");
    return platform::toInt16(*number);
}

// The lenient reading: the number of the text, 0 when it holds none or one beyond 16 bits.
int lenientNumber(const std::string& text) {
    return platform::parseInt16(text).value_or(0);
}

std::string property(const QWidget& w, const char* name) {
    return w.property(name).toString().toStdString();
}

// Runs one statement; a failure is reported and the next statement runs.
template <class Statement> void guarded(Statement&& statement) {
    try {
        statement();
    } catch (...) {
        RecordError("Kelvarin", "LoadResStrings", "modGeneral");
    }
}

void loadMenuTexts(QMenu& menu) {
    guarded([&] {
        menu.setTitle(QString::fromStdString(resString(strictNumber(menu.title().toStdString()))));
    });
    for (QAction* action : menu.actions()) {
        if (QMenu* sub = action->menu()) {
            loadMenuTexts(*sub);
            continue;
        }
        guarded([&] {
            action->setText(
                QString::fromStdString(resString(strictNumber(action->text().toStdString()))));
        });
    }
}

void loadControlTexts(QWidget& control) {
    if (auto* label = dynamic_cast<platform::Label*>(&control)) {
        guarded([&] { label->setCaption(resString(strictNumber(property(control, "Tag")))); });
        return;
    }
    if (auto* toolbar = dynamic_cast<platform::Toolbar*>(&control)) {
        // Buttons whose tooltip is a number take its text; worded tooltips stay.
        for (QAction* button : toolbar->actions()) {
            auto number = platform::parseNumber(button->toolTip().toStdString());
            if (!number)
                continue;
            guarded([&] {
                button->setToolTip(QString::fromStdString(resString(platform::toInt16(*number))));
            });
        }
        return;
    }
    if (int number = lenientNumber(property(control, "Tag")); number > 0) {
        guarded([&] {
            QString text = QString::fromStdString(resString(number));
            if (auto* button = qobject_cast<QAbstractButton*>(&control))
                button->setText(text);
            else if (auto* frame = qobject_cast<QGroupBox*>(&control))
                frame->setTitle(text);
            else
                platform::raiseError(platform::ErrorNumber::ObjectDoesNotSupportProperty,
                                     "LoadResStrings");
        });
    }
    if (int number = lenientNumber(property(control, "ToolTipText")); number > 0)
        guarded([&] { control.setToolTip(QString::fromStdString(resString(number))); });
}

bool insideRunButton(const QWidget& control) {
    for (const QWidget* w = &control; w; w = w->parentWidget())
        if (dynamic_cast<const nappelo::cvNappelo*>(w))
            return true;
    return false;
}

} // namespace

std::optional<std::string> LoadResString(int number) {
    auto found = table().find(number);
    if (found == table().end())
        return std::nullopt;
    return std::string(found->second);
}

void setControlTag(QWidget& control, const std::string& tag) {
    control.setProperty("Tag", QString::fromStdString(tag));
}

void setControlToolTipNumber(QWidget& control, const std::string& number) {
    control.setProperty("ToolTipText", QString::fromStdString(number));
}

void LoadResStrings(platform::Form& frm, const std::vector<platform::Menu*>& menus) {
    guarded([&] { frm.setCaption(resString(strictNumber(frm.Tag))); });
    // The table holds no font name (20) nor size (21): the window keeps its designed font.
    QFont font = frm.font();
    guarded([&] { font.setFamily(QString::fromStdString(resString(20))); });
    guarded([&] { font.setPointSize(strictNumber(resString(21))); });
    for (QWidget* control : frm.findChildren<QWidget*>()) {
        // The control takes the window's font: a later change of the window's font shows on it.
        // The Run button has no font of its own, only a bold flag: its caption keeps its font.
        if (!control->isWindow() && !insideRunButton(*control))
            control->setFont(QFont());
        loadControlTexts(*control);
    }
    for (platform::Menu* menu : menus)
        if (menu)
            loadMenuTexts(*menu->menu());
}

} // namespace kelvarin::shell
