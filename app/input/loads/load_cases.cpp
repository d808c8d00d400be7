#include "app/input/loads/load_cases.h"

#include "app/data/member_kind.h"

#include "platform/errors/errors.h"
#include "platform/text/text.h"

#include <algorithm>

#include <stdexcept>

namespace kelvarin::input {

namespace {

void checkCount(const DesignRecord& design) {
    if (design.LoadCaseCount < 0 ||
        design.LoadCases.size() < static_cast<std::size_t>(design.LoadCaseCount) + 1)
        throw std::out_of_range("the load cases are fewer than their count");
}

// Every combination of a list, positions 1 to count.
template <typename F> void eachCombination(DesignRecord& design, F&& f) {
    for (int j = 1; j <= design.UnfactoredCombCount; ++j)
        f(design.UnfactoredCombs.at(j));
    for (int j = 1; j <= design.UltimateCombCount; ++j)
        f(design.UltimateCombs.at(j));
}

} // namespace

std::array<std::string, loadColumnCount + 1> loadCaseCaptions(std::int16_t inputUnits) {
    std::string force, moment;
    switch (inputUnits) {
    case 0:
        force = "Kips", moment = "Kip Ft";
        break;
    case 1:
        force = "kg", moment = "kg-m";
        break;
    case 2:
        force = "kN", moment = "kN-m";
        break;
    default:
        break;
    }
    return {"Load Case",
            "Axial \r" + force,
            "Shear in X Dir \r" + force,
            "Mom about Z axis \r" + moment,
            "Shear in Z Dir \r" + force,
            "Mom about X axis \r" + moment};
}

float& loadField(LoadCaseRecord& c, int column) {
    switch (column) {
    case 1:
        return c.Axial;
    case 2:
        return c.ShearX;
    case 3:
        return c.MomentZ;
    case 4:
        return c.ShearZ;
    case 5:
        return c.MomentX;
    default:
        throw std::out_of_range("no load value in that column");
    }
}

float loadField(const LoadCaseRecord& c, int column) {
    return loadField(const_cast<LoadCaseRecord&>(c), column);
}

void setLoadCaseDefaults(DesignRecord& design) {
    design.LoadCaseCount = 4;
    design.LoadCases.assign(5, LoadCaseRecord{});
    const char* names[] = {"Dead", "Live", "Wind", "Earthquake"};
    for (int i = 1; i <= 4; ++i)
        design.LoadCases[i].Name = names[i - 1];
}

std::optional<std::vector<LoadCaseRecord>>
readLoadCases(int count, const std::function<std::string(int column, int row)>& text) {
    std::vector<LoadCaseRecord> cases(static_cast<std::size_t>(std::max(count, 0)) + 1);
    for (int row = 1; row <= count; ++row) {
        cases[row].Name = text(0, row);
        for (int column = 1; column <= loadColumnCount; ++column) {
            std::string t = text(column, row);
            if (platform::trim(t).empty()) {
                loadField(cases[row], column) = 0;
                continue;
            }
            auto value = platform::parseFloat(t);
            if (!value)
                return std::nullopt;
            loadField(cases[row], column) = *value;
        }
    }
    return cases;
}

void insertLoadCase(DesignRecord& design, int p) {
    checkCount(design);
    const int count = design.LoadCaseCount;
    if (p < 1 || p > count + 1)
        throw std::out_of_range("no such load case position");
    // Check every combination first, so that a short list changes nothing.
    eachCombination(design, [](LoadCombinationRecord&) {});
    design.LoadCases.insert(design.LoadCases.begin() + p, LoadCaseRecord{});
    design.LoadCaseCount = static_cast<std::int16_t>(count + 1);
    eachCombination(design, [&](LoadCombinationRecord& comb) {
        comb.Factors.resize(std::max<std::size_t>(comb.Factors.size(), count + 1), 0.0f);
        comb.Factors.insert(comb.Factors.begin() + p, 0.0f);
    });
}

bool removeLoadCase(DesignRecord& design, int p) {
    checkCount(design);
    const int count = design.LoadCaseCount;
    if (count <= 1 || p < 1 || p > count)
        return false;
    eachCombination(design, [&](LoadCombinationRecord& comb) {
        if (comb.Factors.size() < static_cast<std::size_t>(count) + 1)
            throw std::out_of_range("a combination has fewer factors than load cases");
    });
    // The arrays keep their length: the element past the new count keeps the last case's
    // values with an empty name, and every combination its last factor.
    for (int i = p; i < count; ++i) {
        design.LoadCases[i] = design.LoadCases[i + 1];
    }
    design.LoadCases[count].Name.clear();
    eachCombination(design, [&](LoadCombinationRecord& comb) {
        for (int k = p; k < count; ++k)
            comb.Factors[k] = comb.Factors[k + 1];
    });
    design.LoadCaseCount = static_cast<std::int16_t>(count - 1);
    return true;
}

void setSketchOutline(clsPierLoadDisplay& display, const ProjectData& project) {
    const auto& concrete = project.AnchorData.Concrete;
    switch (concrete.MemberShape) {
    case 1:
        display.cvOuterDwgPattern = 3;
        display.cvOuterEWDim = display.cvOuterNSDim = concrete.Diameter;
        break;
    case 2:
        display.cvOuterDwgPattern = 2;
        display.cvOuterEWDim = display.cvOuterNSDim = concrete.OctSideLength;
        break;
    case 0: {
        const auto kind = memberKindOf(project.MemberData);
        const bool wall = kind == MemberKind::Wall;
        const bool solid = kind != MemberKind::Wall && kind != MemberKind::Other;
        if (!wall && !solid)
            break;
        display.cvOuterDwgPattern = 0;
        // A wall is drawn with its height across and its length as the thickness.
        const float across = wall ? concrete.Height : concrete.Width;
        const float along = wall ? concrete.Width : concrete.Length;
        const float thickness = wall ? concrete.Length : concrete.Height;
        if (project.AnchorLocation == 0) {
            display.cvOuterEWDim = across;
            display.cvOuterNSDim = along;
            display.cvMemberThickness = thickness;
        } else if (project.AnchorLocation == 1) {
            display.cvOuterEWDim = std::max(across, along);
            display.cvOuterNSDim = across >= along ? along : across;
            display.cvMemberThickness = thickness;
        }
        display.AnchorLocation = project.AnchorLocation;
        display.ConcMemType = std::string(trimmedMemberType(project.MemberData));
        break;
    }
    default:
        break;
    }
}

} // namespace kelvarin::input
