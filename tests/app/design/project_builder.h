#pragma once
// Small projects for the design run's tests, written into the program's one project model the
// way the input pages leave them.

#include "app/data/error_reporting.h"
#include "app/data/program_state.h"
#include "app/data/project_data.h"
#include "app/data/project_reset.h"
#include "app/data/shell_interface.h"
#include "engine/model/post_installed.h"
#include "fake_shell.h"

#include <memory>
#include <string>
#include <vector>

namespace designtest {

// The fake main window of the data side's tests: records messages and error reports.
using Shell = testsupport::FakeShell;

struct AnchorSpec {
    float x;
    float z;
};

// A new project holding one design and the given cast-in headed bolts of 3/4 in (Ase 0.334 sq in,
// Abrg 0.654 sq in, futa 58 ksi, fya 36 ksi), hef 12 in, on a 24 x 30 x 48 in pedestal of
// 4000 psi normal-weight concrete, anchors in the top face.
inline void newCastInProject(const std::vector<AnchorSpec>& anchors) {
    using namespace kelvarin;
    projectData() = ProjectData{};
    designResults() = DesignResults{};
    programState() = ProgramState{};
    InitializeStructures();
    ResizeDesignRecords();
    auto& m = projectData();
    auto& a = m.AnchorData;
    m.MemberData.MemberType = "Pedestal";
    m.AnchorLocation = 0;
    a.Concrete.MemberShape = 0;
    a.Concrete.Width = 24;
    a.Concrete.Length = 30;
    a.Concrete.Height = 48;
    a.Concrete.CompressiveStrength = 4000;
    a.Concrete.UnitWeight = 145;
    m.LightweightConcreteFactor = 1;
    a.DesignCodeIndex = 0;
    a.AnchorPattern = 2; // user coordinates
    a.UseDefaultShearEdgeDist = flagTrue;
    const auto n = static_cast<std::int16_t>(anchors.size());
    a.NumAnchors = n;
    redim(a.Anchors, n);
    redim(a.AnchorProps, n);
    redim(a.AnchorCoords, n);
    for (std::size_t i = 1; i <= anchors.size(); ++i) {
        a.AnchorCoords[i] = {anchors[i - 1].x, anchors[i - 1].z};
        auto& p = a.AnchorProps[i];
        p.Area = 0.334f;
        p.BearingArea = 0.654f;
        p.Diameter = 0.75f;
        p.MinTensile = 58;
        p.MinYield = 36;
        p.ThreadsPerInch = 10;
        p.Weight = 1.5f;
        p.AnchorKind = "Headed Bolt";
        p.AnchorClass = "Cast-In";
        p.ASTM = "F1554 Gr. 36";
        p.AnchorDescription = "3/4 in headed bolt";
        auto& r = a.Anchors[i];
        r.ResistsTension = flagTrue;
        r.ResistsShear = flagTrue;
        r.Embedment = 12;
    }
    m.DatabaseBearingArea = 0.654f;
}

// One load case and one factored combination of 1.6 times it.
inline void addLoads(float axial, float shearX, float shearZ = 0) {
    using namespace kelvarin;
    auto& d = projectData().Designs.Items.at(1);
    d.LoadCaseCount = 1;
    redim(d.LoadCases, 1);
    d.LoadCases[1] = {"Live", axial, shearX, shearZ, 0, 0};
    d.UltimateCombCount = 1;
    redim(d.UltimateCombs, 1);
    d.UltimateCombs[1].Name = "1.6L";
    d.UltimateCombs[1].Factors = {0, 1.6f};
}

// Makes the project's anchors post-installed of the given kind, with a product record.
inline std::shared_ptr<grendolt::clsPostInstalledAnchors>
makePostInstalled(const std::string& kind) {
    using namespace kelvarin;
    auto& m = projectData();
    for (std::size_t i = 1; i < m.AnchorData.AnchorProps.size(); ++i) {
        m.AnchorData.AnchorProps[i].AnchorClass = "Post-Installed";
        m.AnchorData.AnchorProps[i].AnchorKind = kind;
    }
    m.PostInstalledAnchorData = std::make_shared<grendolt::clsPostInstalledAnchors>();
    return m.PostInstalledAnchorData;
}

} // namespace designtest
