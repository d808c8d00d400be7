// The project file: exact bytes of the header and the designs record, the place of every field
// in a hand-made layout, the size of a new project, a full round trip, older versions laid out
// byte by byte with their upgrades, refused files that leave the open project untouched, safe
// saving, the lock (also across processes), the read-only test, and a file of an edition the
// program does not know opened under a new project's.

#include "app/data/program_state.h"
#include "app/data/project_data.h"
#include "app/data/project_file.h"
#include "app/data/project_reset.h"
#include "app/data/settings_readers.h"
#include "engine/model/post_installed.h"
#include "fake_shell.h"
#include "fresh_program.h"
#include "platform/folders/folders.h"
#include "platform/settings/settings.h"
#include "platform/text/text.h"
#include "tests/fixtures/whole_project.h"
#include "testsupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <csignal>
#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace kelvarin {
namespace {

namespace fs = std::filesystem;

// ---- an independent byte layout for hand-made files ----

struct Bytes {
    std::vector<std::uint8_t> b;
    Bytes& i16(int v) {
        const auto u = static_cast<std::uint16_t>(static_cast<std::int16_t>(v));
        b.push_back(u & 0xFF);
        b.push_back(u >> 8);
        return *this;
    }
    Bytes& i32(std::int32_t v) {
        const auto u = static_cast<std::uint32_t>(v);
        for (int s = 0; s < 32; s += 8)
            b.push_back((u >> s) & 0xFF);
        return *this;
    }
    Bytes& f32(float v) {
        std::uint32_t u;
        std::memcpy(&u, &v, 4);
        return i32(static_cast<std::int32_t>(u));
    }
    Bytes& text(std::string_view s) {
        i16(static_cast<int>(s.size()));
        b.insert(b.end(), s.begin(), s.end());
        return *this;
    }
    Bytes& fixed(std::string_view s, std::size_t n) {
        std::string t(s);
        t.resize(n, ' ');
        b.insert(b.end(), t.begin(), t.end());
        return *this;
    }
    Bytes& zeros(std::size_t n) {
        b.insert(b.end(), n, 0);
        return *this;
    }
    Bytes& array(std::int32_t count) { return i16(1).i32(count).i32(0); }
    Bytes& noArray() { return i16(0); }
    Bytes& append(const Bytes& other) {
        b.insert(b.end(), other.b.begin(), other.b.end());
        return *this;
    }
};

Bytes emptyDesignRecord() {
    Bytes d;
    d.text("").text("").zeros(8).i16(0).i16(0).i16(0);
    for (int i = 0; i < 12; ++i)
        d.text("");
    d.i16(0).i16(0).text("").text("").zeros(8 * 4).zeros(11 * 2).text("").zeros(12);
    d.noArray().noArray().noArray();
    return d;
}

// Design 1: one load case "Dead" (axial 10, shear X 2) and one factored combination "U1" with
// factor 1.4, unfactored none.
Bytes designRecordOne() {
    Bytes d;
    d.text("").text("").zeros(8).i16(1).i16(0).i16(1);
    d.text("Acme Engineering");
    for (int i = 0; i < 3; ++i)
        d.text("");
    d.text("Pier P1");
    for (int i = 0; i < 7; ++i)
        d.text("");
    d.i16(0).i16(0).text("American").text("ACI318-2008");
    d.f32(4000).f32(150).f32(1.5f).f32(60).f32(490).f32(29000).f32(0).f32(0);
    d.zeros(11 * 2).text("").zeros(12);
    d.array(2).text("").zeros(20).text("Dead").f32(10).f32(2).f32(0).f32(0).f32(0);
    d.noArray();
    d.array(2);
    d.text("").zeros(20).noArray();
    d.text("U1").f32(14).f32(2.8f).f32(0).f32(0).f32(0).array(2).f32(0).f32(1.4f);
    return d;
}

enum class Group { CastIn, Mechanical, Bonded, None };

// AnchorData of a 2 x 2 rectangular group at spacing 6 in, anchor 1 at (-2, 5): the group centre
// of the old layout is (0 * 6 + 0.5 * 6 - 2, 5 - 0 * 6 - 0.5 * 6) = (1, 2).
Bytes anchorData(Group group, const std::string& oldKind = "Expansion") {
    const int n = group == Group::None ? 0 : 4;
    Bytes a;
    a.text("HeadedBolts");
    // 26 16-bit fields
    a.i16(0).zeros(4).i16(0).i16(0).i16(0).i16(-1).i16(-1).i16(-1).i16(0).i16(0).i16(0).i16(0);
    a.i16(0).i16(0).i16(-1).i16(3).i16(0).i16(0).i16(1).i16(0);
    a.i16(2).i16(2).i16(0).i16(n).i16(0);
    // 28 32-bit fields
    a.f32(0).f32(0).zeros(4).f32(0).f32(2).f32(0);
    a.f32(6).f32(7).f32(8).f32(9).f32(0).f32(0).f32(0);
    a.zeros(6 * 4).zeros(12).f32(6).f32(6).zeros(8).f32(0).f32(0);
    a.text("").text("Anchor Diameter");
    a.i16(0).i16(0).f32(4000).f32(145).f32(0).zeros(4).f32(24).f32(0).f32(18).f32(18).f32(0);
    a.zeros(8).text("");
    a.zeros(40).text("").text("").f32(1.2f);
    if (n == 0) {
        a.array(1).zeros(68);
        a.array(1).zeros(44).text("").text("").text("").text("").text("");
        a.array(1).zeros(8);
    } else {
        a.array(n + 1).zeros(68);
        for (int i = 1; i <= n; ++i)
            a.zeros(16).f32(8).f32(8).zeros(8).zeros(28).i16(-1).i16(-1).zeros(4);
        a.array(n + 1).zeros(44).text("").text("").text("").text("").text("");
        const std::string kind = group == Group::CastIn   ? "Headed Bolt"
                                 : group == Group::Bonded ? "Post-installed Bonded Anchor"
                                                          : oldKind;
        const std::string cls = group == Group::CastIn ? "Cast-In" : "Post-Installed";
        for (int i = 1; i <= n; ++i) {
            a.f32(0.606f).f32(1.5f).f32(1).f32(0).f32(0).f32(0).zeros(4);
            a.f32(58).f32(8).f32(0).f32(36);
            a.text(kind).text("1 in").text(cls).text("").text("F1554");
        }
        a.array(n + 1).f32(0).f32(0).f32(-2).f32(5).f32(4).f32(5).f32(-2).f32(-1).f32(4).f32(-1);
    }
    a.i16(0).i16(0).i16(0).f32(0).f32(1.5f).f32(0).f32(60).f32(0).f32(0).f32(2);
    a.array(1).zeros(8).i16(0).i16(0);
    return a;
}

// Records 1 to 4 and then whatever the version holds, laid out by hand. From 4.0 the concrete
// condition is chosen (uncracked unless told) and a post-installed group holds its product, whose
// "consider seismic pullout" flag is 0 unless told.
Bytes olderFile(float version, Group group, const std::string& oldKind = "Expansion",
                std::int16_t uncracked = 1, std::int16_t seismicPulloutFlag = 0) {
    Bytes f;
    f.fixed("CorvlanKelvarinTavmek", 21).f32(version);
    f.i16(0).i16(0).noArray().noArray().noArray().noArray();
    f.i16(1).array(2).append(emptyDesignRecord()).append(designRecordOne());
    f.append(anchorData(group, oldKind));
    const int n = group == Group::None ? 0 : 4;
    if (version >= 2.4f) {
        f.i16(0).f32(1).f32(1).f32(1.25f).f32(1.4f).f32(1).f32(1).f32(1.4f); // 5
        f.i16(0).i16(0).i16(0).i16(-1).i16(0).i16(0).i16(0).i16(0);          // 6
        for (int i = 0; i <= n; ++i)                                         // 7
            f.f32(static_cast<float>(i));
    }
    if (version >= 2.5f) {
        f.i16(-1).i16(-1).fixed("Wall", 10); // 8
        f.i16(-1).i16(0);                    // 9
    }
    if (version >= 2.51f) // 10: psi h,V 1.2 given by the user
        f.array(2).f32(0).f32(1.2f).array(2).i16(0).i16(-1);
    if (version >= 2.6f) {
        f.f32(2.5f);                        // 11
        f.i16(1).f32(7).f32(8);             // 12
        f.i16(-1).f32(3).i16(-1).f32(1.2f); // 13
    }
    if (version >= 3.0f) {
        f.f32(12).i32(1);            // 14
        for (int i = 0; i < 14; ++i) // 15
            f.f32(i == 0 ? 0.75f : 0.0f);
        f.i16(2); // 16
    }
    if (version >= 4.0f) {
        f.f32(0.85f).i16(-1).i16(uncracked).i16(-1).i16(-1); // 17
        if (group == Group::Mechanical || group == Group::Bonded) {
            f.i16(-1); // 18
            f.f32(1.5f).i16(-1).i16(0).i16(-1).i16(seismicPulloutFlag).i16(-1).f32(9).f32(17);
            f.i16(-1).i16(0).f32(3).f32(4).f32(5.5f).f32(6).f32(7).f32(8).f32(1.1f).f32(10);
            f.f32(1.4f).i16(-1).f32(2).f32(1.3f);
        }
    }
    if (version >= 4.1f) {
        if (group == Group::Bonded)
            f.f32(150).f32(-5).f32(0).f32(1.2f); // 19
        f.f32(1.45f);                            // 20
    }
    return f;
}

class ProjectFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::freshProgram();
        folder = testsupport::testHome() / "projects";
        fs::create_directories(folder);
    }
    void TearDown() override { LockFileAccess("", lockRelease); }

    std::string pathOf(const std::string& name) const { return (folder / name).string(); }

    static void writeBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
    }
    static std::vector<std::uint8_t> readBytes(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // Opens a file as the File commands do: reset first.
    std::int16_t resetAndOpen(const std::string& path) {
        LockFileAccess(path, lockRelease);
        InitializeStructures();
        ResizeDesignRecords();
        const auto status = OpenFile(path);
        LockFileAccess(path, lockRelease);
        return status;
    }

    fs::path folder;
    testsupport::FakeShell shell;
};

// A project with every record filled, a bonded post-installed group included.
void fillEveryRecord() {
    auto& m = projectData();
    InitializeStructures();
    ResizeDesignRecords();
    m.BarTables.EngBarCount = 1;
    m.BarTables.MetBarCount = 1;
    m.BarTables.EngBars = {{}, {1, 4, 0.5f, 0.2f, 0.668f}};
    m.BarTables.MetBars = {{}, {1, 10, 11.3f, 100, 0.785f}};
    m.BarTables.EngToMetBars = {{}, {1, 10, 11.3f, 100, 0.785f}};
    m.BarTables.MetToEngBars = {{}, {1, 4, 0.5f, 0.2f, 0.668f}};
    auto& d = m.Designs.Items[1];
    d.Reserved1 = "r1";
    d.Reserved3[7] = 0xAB;
    d.Info.CompanyName = "Société Générale Ingénierie"; // Windows-1252 letters
    d.Info.CompanyAddress = "1 Main St\r\nSpringfield";
    d.Info.ProjectCategory = "€ budget";
    d.Settings.CodeText = "American";
    d.Settings.CodeEdition = "ACI318-2008";
    d.Settings.SteelModulus = 29000;
    d.Settings.MinMetTieBarSize = 10;
    d.Settings.Reserved1 = {1, 2};
    d.LoadCaseCount = 2;
    d.LoadCases = {{}, {"Dead", 10, 1, 2, 3, 4}, {"Live", 5, 0.5f, 0, 0, 1}};
    d.UnfactoredCombCount = 1;
    d.UnfactoredCombs = {{}, {"S1", 15, 1.5f, 2, 3, 5, {0, 1, 1}}};
    d.UltimateCombCount = 2;
    d.UltimateCombs = {{},
                       {"U1", 20, 2, 2.4f, 3.6f, 6.4f, {0, 1.2f, 1.6f}},
                       {"U2", 14, 1.4f, 2.8f, 4.2f, 5.6f, {0, 1.4f, 0, 0.5f}}};
    auto& a = m.AnchorData;
    a.AnchorTableName = "Bonded";
    a.Reserved1 = {5, 6};
    a.NumAnchors = 2;
    a.AnchorPattern = 2;
    a.DesignCodeIndex = 1;
    a.Reserved3 = {1, 2, 3, 4};
    a.DefaultShearEdgeDist = {1, 2, 3, 4, 5, 6};
    a.UserShearGroupArea = 99;
    a.ConflictBasisText = "Bar Diameter";
    a.Concrete.MemberShape = 1;
    a.Concrete.OctSideLength = 7;
    a.Concrete.Reserved3 = "c";
    a.Criteria.Reserved1[39] = 1;
    a.Criteria.AllowableInteractionRatio = 1.2f;
    redim(a.Anchors, 2);
    a.Anchors[2].Embedment = 9;
    a.Anchors[2].ResistsShear = -1;
    a.Anchors[2].Reserved3 = {0, 0, 0, 7};
    redim(a.AnchorProps, 2);
    for (int i = 1; i <= 2; ++i) {
        a.AnchorProps[i].AnchorKind = "Post-installed Bonded Anchor";
        a.AnchorProps[i].AnchorClass = "Post-Installed";
        a.AnchorProps[i].BearingArea = 1.5f;
        a.AnchorProps[i].ASTM = "A193 B7";
        // A product a design can use: a file holding a size, area or strength of 0 is refused.
        a.AnchorProps[i].Diameter = 0.5f;
        a.AnchorProps[i].Area = 0.1419f;
        a.AnchorProps[i].MinTensile = 125;
        a.AnchorProps[i].MinYield = 105;
    }
    a.AnchorCoords = {{}, {-3, 0}, {3, 0}};
    a.Reinforcement.TotalBars = 1;
    a.Reinforcement.BarCoords = {{}, {1, 2}};
    a.Reinforcement.TieBarSize = 4;
    m.PsiFactorOverrides = {-1, 1.1f, 1.2f, 1.3f, 1.4f, 1.5f, 1.6f, 1.7f};
    m.PsiUserFlags = {0, -1, 0, -1, 0, -1, 0, -1};
    m.AnchorAuxValues = {0, 0.5f}; // one short of NumAnchors + 1: written as 0
    m.MemberData.MemberType = "Column";
    m.AnchorsRigidlyConnected = -1;
    m.PsiExtraFactors.Values = {0, 1.2f, 0.9f, 24};
    m.PsiExtraFactors.UserFlags = {0, -1, 0, -1};
    m.DatabaseBearingArea = 1.5f;
    m.GroupCentre = {1, 0.5f, -0.5f};
    m.UserBearingArea = 2;
    m.SteelElementLoadFactor = 1.2f;
    m.TieSpacing = 12;
    m.AnchorLocation = 1;
    for (std::size_t i = 0; i < m.PhiFactors.size(); ++i)
        m.PhiFactors[i] = 0.05f * static_cast<float>(i);
    m.PostInstalledCategory = 2;
    m.LightweightConcreteFactor = 0.75f;
    m.SelectConcreteCondition = -1;
    m.ConcreteUncracked = 1;
    auto product = std::make_shared<grendolt::clsPostInstalledAnchors>();
    product->AxialStiffnessFactor = 1.5f;
    product->ComputeShearSteelStrength = true;
    product->CritEdgeDistanceCac = 9;
    product->EffectivenessFactorK = 17;
    product->IsEffectiveFactorKcFromManufacturer = true;
    product->PullOutStrength = 1.1f;
    product->ComputeCritEdgeDistCac = true;
    product->UncrackedBondStrength = 1.3f;
    m.PostInstalledAnchorData = product;
    m.BondIncreaseCompStrengthPct = 10;
    m.BondIncreaseShortTermPct = 25;
    m.BondSeismicReduction = 0.8f;
    m.BondSeismicShearReduction = 0.9f;
    m.CrackedPsiCV = 1.2f;
}

TEST_F(ProjectFileTest, HeaderAndDesignsRecordBytesAreExact) {
    InitializeStructures();
    ResizeDesignRecords();
    auto& d = projectData().Designs.Items[1];
    d.LoadCaseCount = 1;
    d.UltimateCombCount = 1;
    d.Info.CompanyName = "Acme Engineering";
    d.Info.ProjectName = "Pier P1";
    d.Settings.CodeText = "American";
    d.Settings.CodeEdition = "ACI318-2008";
    d.Settings.ConcreteStrength = 4000;
    d.Settings.ConcreteUnitWeight = 150;
    d.Settings.ClearCover = 1.5f;
    d.Settings.RebarYieldStrength = 60;
    d.Settings.SteelUnitWeight = 490;
    d.Settings.SteelModulus = 29000;
    d.LoadCases = {{}, {"Dead", 10, 2, 0, 0, 0}};
    d.UltimateCombs = {{}, {"U1", 14, 2.8f, 0, 0, 0, {0, 1.4f}}};

    const std::string path = pathOf("exact.kvn");
    ASSERT_EQ(SaveFile(path, flagTrue), 0);
    const auto bytes = readBytes(path);

    // The magic, then the program's 4.31 as a 32-bit float: 85 EB 89 40.
    Bytes header;
    header.fixed("CorvlanKelvarinTavmek", 21).b.insert(header.b.end(), {0x85, 0xEB, 0x89, 0x40});
    ASSERT_GE(bytes.size(), 25u);
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + 25), header.b);

    // Empty bar tables take 12 bytes, so the designs record starts at 37: Count 1, then the
    // array header (one dimension, two elements, lower bound 0) and designs 0 and 1.
    Bytes designs;
    designs.i16(1).array(2).append(emptyDesignRecord()).append(designRecordOne());
    ASSERT_GE(bytes.size(), 37 + designs.b.size());
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin() + 37,
                                        bytes.begin() + 37 + static_cast<long>(designs.b.size())),
              designs.b);
    ASSERT_FALSE(shell.captions.empty());
    EXPECT_EQ(shell.captions.back(), "Kelvarin     " + platform::toUpper(path));
}

// Lays the file out by hand in the order of its records while giving every field of the model a
// value of its own, so that two fields of one width that trade places in the writer or the reader
// are caught. Counts, flags of the product data and the bond values are set to what steers the
// layout or survives the reader's clamps.
struct FieldLayout {
    Bytes bytes;
    int serial = 0;

    void i16(std::int16_t& field) {
        field = static_cast<std::int16_t>(++serial);
        bytes.i16(field);
    }
    void i32(std::int32_t& field) {
        field = 0x10000 + ++serial; // needs all four bytes
        bytes.i32(field);
    }
    void f32(float& field) {
        field = static_cast<float>(++serial) + 0.25f;
        bytes.f32(field);
    }
    void text(std::string& field) {
        field = "t" + std::to_string(++serial);
        bytes.text(field);
    }
    template <std::size_t N> void reserved(Reserved<N>& field) {
        for (auto& b : field) {
            b = static_cast<std::uint8_t>(++serial);
            bytes.b.push_back(b);
        }
    }
    void set16(std::int16_t& field, std::int16_t value) {
        field = value;
        bytes.i16(value);
    }
    void setF32(float& field, float value) {
        field = value;
        bytes.f32(value);
    }
    template <class T, class F> void array(std::vector<T>& values, int count, F element) {
        values.assign(static_cast<std::size_t>(count), T{});
        bytes.array(count);
        for (auto& v : values)
            element(v);
    }
};

void layOutDesign(FieldLayout& l, DesignRecord& d) {
    l.text(d.Reserved1);
    l.text(d.Reserved2);
    l.reserved(d.Reserved3);
    l.set16(d.LoadCaseCount, 1);
    l.set16(d.UnfactoredCombCount, 1);
    l.set16(d.UltimateCombCount, 1);
    auto& i = d.Info;
    for (auto* t : {&i.CompanyName, &i.CompanyAddress, &i.DesignedBy, &i.CheckedBy, &i.ProjectName,
                    &i.ProjectLocation, &i.Client, &i.ProjectNumber, &i.ProjectType,
                    &i.ProjectDescription, &i.YearEngineered, &i.ProjectCategory})
        l.text(*t);
    auto& s = d.Settings;
    l.i16(s.InputUnits);
    l.i16(s.OutputUnits);
    l.text(s.CodeText);
    l.text(s.CodeEdition);
    for (auto* f :
         {&s.ConcreteStrength, &s.ConcreteUnitWeight, &s.ClearCover, &s.RebarYieldStrength,
          &s.SteelUnitWeight, &s.SteelModulus, &s.MinRebarSpacing, &s.MinReinforcementRatio})
        l.f32(*f);
    for (auto* v : {&s.MaxBarCount, &s.BarOrientation, &s.MaxEngLongBarSize, &s.MinEngLongBarSize,
                    &s.MaxEngTieBarSize, &s.MinEngTieBarSize, &s.MaxMetLongBarSize,
                    &s.MinMetLongBarSize, &s.MaxMetTieBarSize, &s.MinMetTieBarSize})
        l.i16(*v);
    l.reserved(s.Reserved1);
    l.text(s.Reserved2);
    l.reserved(s.Reserved3);
    l.array(d.LoadCases, 2, [&](LoadCaseRecord& c) {
        l.text(c.Name);
        for (auto* f : {&c.Axial, &c.ShearX, &c.ShearZ, &c.MomentX, &c.MomentZ})
            l.f32(*f);
    });
    for (auto* list : {&d.UnfactoredCombs, &d.UltimateCombs})
        l.array(*list, 2, [&](LoadCombinationRecord& c) {
            l.text(c.Name);
            for (auto* f : {&c.Axial, &c.ShearX, &c.ShearZ, &c.MomentX, &c.MomentZ})
                l.f32(*f);
            l.array(c.Factors, 2, [&](float& f) { l.f32(f); });
        });
}

void layOutAnchorData(FieldLayout& l, AnchorStruct& a) {
    l.text(a.AnchorTableName);
    l.i16(a.ConsiderRebarConflict);
    l.reserved(a.Reserved1);
    l.reserved(a.Reserved2);
    for (auto* v : {&a.AnchorCoordsEdited, &a.RebarCoordsEdited, &a.GroutPadUsed,
                    &a.UseDefaultEmbedment, &a.AllAnchorsInTension, &a.AllAnchorsInShear,
                    &a.ConsiderTensileDuctility, &a.ConsiderShearDuctility})
        l.i16(*v);
    for (auto* v : {&a.ConsiderTensileReinf, &a.ConsiderShearReinf, &a.EdgeDistancesRevised,
                    &a.ConsiderUserGroupArea, &a.UseDefaultShearEdgeDist, &a.AnchorRecordIndex,
                    &a.SeismicRisk, &a.ConflictBasis, &a.DesignCodeIndex})
        l.i16(*v);
    for (auto* v : {&a.CircularAnchorCount, &a.AnchorsAlongX, &a.AnchorsAlongZ, &a.AnchorPattern})
        l.i16(*v);
    l.set16(a.NumAnchors, 1);
    l.i16(a.UnitSystem);
    l.f32(a.BoltCircleDiameter);
    l.f32(a.BoltCircleSpacing);
    l.reserved(a.Reserved3);
    for (auto* f : {&a.ConflictDistance, &a.ConflictMultiplier, &a.BoltCircleStartAngle,
                    &a.TensionEdgeC1, &a.TensionEdgeC2, &a.TensionEdgeC3, &a.TensionEdgeC4,
                    &a.UserShearEdgeC1, &a.UserShearEdgeC2, &a.UserShearEdgeC4})
        l.f32(*f);
    for (auto& f : a.DefaultShearEdgeDist)
        l.f32(f);
    l.reserved(a.Reserved4);
    l.f32(a.SpacingX);
    l.f32(a.SpacingZ);
    l.reserved(a.Reserved5);
    l.f32(a.UserTensionGroupArea);
    l.f32(a.UserShearGroupArea);
    l.text(a.Reserved6);
    l.text(a.ConflictBasisText);
    auto& c = a.Concrete;
    l.i16(c.ConcreteType);
    l.i16(c.MemberShape);
    l.f32(c.CompressiveStrength);
    l.f32(c.UnitWeight);
    l.f32(c.CrackingStrength);
    l.reserved(c.Reserved1);
    for (auto* f : {&c.Height, &c.Diameter, &c.Length, &c.Width, &c.OctSideLength})
        l.f32(*f);
    l.reserved(c.Reserved2);
    l.text(c.Reserved3);
    l.reserved(a.Criteria.Reserved1);
    l.text(a.Criteria.Reserved2);
    l.text(a.Criteria.Reserved3);
    l.f32(a.Criteria.AllowableInteractionRatio);
    l.array(a.Anchors, 2, [&](AnchorRecord& r) {
        l.reserved(r.Reserved1);
        l.f32(r.DefaultEmbedment);
        l.f32(r.Embedment);
        l.reserved(r.Reserved2);
        for (auto* f : {&r.TensileSteelStrength, &r.TensileBreakoutStrength, &r.PullOutStrength,
                        &r.SideFaceBlowoutStrength, &r.ShearSteelStrength, &r.ShearBreakoutStrength,
                        &r.PryOutStrength})
            l.f32(*f);
        l.i16(r.ResistsTension);
        l.i16(r.ResistsShear);
        l.reserved(r.Reserved3);
    });
    bool first = true; // element 0; element 1 is a bonded post-installed anchor
    l.array(a.AnchorProps, 2, [&](AnchorPropertyRecord& p) {
        for (auto* f : {&p.Area, &p.BearingArea, &p.Diameter, &p.GroutThickness, &p.HookLength,
                        &p.ProjectionHeight})
            l.f32(*f);
        l.reserved(p.Reserved1);
        for (auto* f : {&p.MinTensile, &p.ThreadsPerInch, &p.Weight, &p.MinYield})
            l.f32(*f);
        if (first) {
            l.text(p.AnchorKind);
        } else {
            p.AnchorKind = anchorKindBonded;
            l.bytes.text(p.AnchorKind);
        }
        l.text(p.AnchorDescription);
        if (first) {
            l.text(p.AnchorClass);
        } else {
            p.AnchorClass = anchorClassPostInstalled;
            l.bytes.text(p.AnchorClass);
        }
        l.text(p.Reserved2);
        l.text(p.ASTM);
        first = false;
    });
    l.array(a.AnchorCoords, 2, [&](PlanPoint& p) {
        l.f32(p.X);
        l.f32(p.Z);
    });
    auto& r = a.Reinforcement;
    l.i16(r.BarsXFace);
    l.i16(r.BarsZFace);
    l.set16(r.TotalBars, 1);
    for (auto* f : {&r.LongBarDiameter, &r.ClearCover, &r.BarOffsetAngle, &r.YieldStrength,
                    &r.TieBarDiameter, &r.DevelopmentLength, &r.TopClearCover})
        l.f32(*f);
    l.array(r.BarCoords, 2, [&](PlanPoint& p) {
        l.f32(p.X);
        l.f32(p.Z);
    });
    l.i16(r.LongBarSize);
    l.i16(r.TieBarSize);
}

// The whole file of a bonded post-installed project with product data, records 1 to 20.
void layOutEveryField(FieldLayout& l, ProjectData& m) {
    m.FileHeader.Magic = projectFileMagic;
    l.bytes.fixed(projectFileMagic, 21);
    l.setF32(m.FileHeader.Version, 4.31f);
    auto& t = m.BarTables;
    l.set16(t.EngBarCount, 1);
    l.set16(t.MetBarCount, 1);
    for (auto* table : {&t.EngBars, &t.MetBars, &t.EngToMetBars, &t.MetToEngBars})
        l.array(*table, 2, [&](RebarRecord& b) {
            l.i16(b.Id);
            l.i16(b.Size);
            l.f32(b.Diameter);
            l.f32(b.Area);
            l.f32(b.Weight);
        });
    l.set16(m.Designs.Count, 1);
    l.array(m.Designs.Items, 2, [&](DesignRecord& d) { layOutDesign(l, d); });
    layOutAnchorData(l, m.AnchorData);
    auto& psi = m.PsiFactorOverrides; // 5
    l.i16(psi.Override);
    for (auto* f :
         {&psi.PsiEcN, &psi.PsiEdN, &psi.PsiCN, &psi.PsiCP, &psi.PsiEcV, &psi.PsiEdV, &psi.PsiCV})
        l.f32(*f);
    for (auto& flag : m.PsiUserFlags) // 6
        l.i16(flag);
    m.AnchorAuxValues.assign(2, 0); // 7: NumAnchors + 1 values, no array header
    l.f32(m.AnchorAuxValues[0]);
    l.f32(m.AnchorAuxValues[1]);
    l.i16(m.MemberData.EnableReinfParameters); // 8
    l.i16(m.MemberData.ReinfParametersSet);
    m.MemberData.MemberType = "Footing";
    l.bytes.fixed("Footing", 10);
    l.i16(m.AnchorsRigidlyConnected); // 9
    l.i16(m.ConsiderShearBreakOut);
    l.array(m.PsiExtraFactors.Values, 4, [&](float& f) { l.f32(f); }); // 10
    l.array(m.PsiExtraFactors.UserFlags, 4, [&](std::int16_t& f) { l.i16(f); });
    l.f32(m.DatabaseBearingArea);      // 11
    l.i16(m.GroupCentre.AllGridNodes); // 12
    l.f32(m.GroupCentre.CentreX);
    l.f32(m.GroupCentre.CentreZ);
    l.i16(m.UseUserBearingArea); // 13
    l.f32(m.UserBearingArea);
    l.i16(m.UseSteelElementLoadFactor);
    l.f32(m.SteelElementLoadFactor);
    l.f32(m.TieSpacing); // 14
    l.i32(m.AnchorLocation);
    for (auto& phi : m.PhiFactors) // 15
        l.f32(phi);
    l.i16(m.PostInstalledCategory);     // 16
    l.f32(m.LightweightConcreteFactor); // 17
    l.i16(m.SelectConcreteCondition);
    l.i16(m.ConcreteUncracked);
    l.i16(m.ConsiderSeismicFactorForDuctility);
    l.i16(m.ConsiderParallelShearBreakOut);
    // 18: the flag, then the 22 product values; the switches are true or false, in a pattern
    // that tells them apart.
    l.bytes.i16(-1);
    auto p = std::make_shared<grendolt::clsPostInstalledAnchors>();
    const auto flag = [&](bool& field, bool value) {
        field = value;
        l.bytes.i16(value ? -1 : 0);
    };
    l.f32(p->AxialStiffnessFactor);
    flag(p->ComputeShearSteelStrength, true);
    flag(p->ComputeTensileSteelStrength, false);
    flag(p->ConsiderSeismicShearSteelStrength, false);
    flag(p->ConsiderSeismicTensilePullOutStrength, true);
    flag(p->ConsiderTensilePullOutStrength, false);
    l.f32(p->CritEdgeDistanceCac);
    l.f32(p->EffectivenessFactorK);
    flag(p->IsAnchorQualifiedForBothConcreteTypes, true);
    flag(p->IsEffectiveFactorKcFromManufacturer, false);
    for (auto* f :
         {&p->MinEdgeDistance, &p->MinEmbedment, &p->PullOutStrength, &p->SeismicShearSteelStrength,
          &p->SeismicTensionPullOutStrength, &p->ShearSteelStrength,
          &p->TensionCrackingModificationFactorPsicN, &p->TensionSteelStrength,
          &p->UncrackedConcreteTensionCrackingModificationFactorPsicpN})
        l.f32(*f);
    flag(p->ComputeCritEdgeDistCac, true);
    l.f32(p->CriticalEdgeDistanceCacMultiplier);
    l.f32(p->UncrackedBondStrength);
    m.PostInstalledAnchorData = p;
    l.setF32(m.BondIncreaseCompStrengthPct, 12.5f); // 19, inside the ranges of the clamps
    l.setF32(m.BondIncreaseShortTermPct, 37.5f);
    l.setF32(m.BondSeismicReduction, 0.75f);
    l.setF32(m.BondSeismicShearReduction, 0.5f);
    l.setF32(m.CrackedPsiCV, 1.25f); // 20
}

TEST(ProjectFileLayout, EveryFieldHasItsOwnPlace) {
    ProjectData written;
    FieldLayout layout;
    layOutEveryField(layout, written);
    const auto& expected = layout.bytes.b;

    // The writer puts every field where the layout has it.
    EXPECT_EQ(buildProjectImage(written), expected);

    // The reader takes every field from there: read into a different project and written again,
    // the image is the same, and a few fields checked by name say so directly.
    ProjectData read;
    ASSERT_EQ(parseProjectImage(expected, read, 4.31f), 0);
    EXPECT_EQ(buildProjectImage(read), expected);
    EXPECT_EQ(read.AnchorData.UnitSystem, written.AnchorData.UnitSystem);
    EXPECT_EQ(read.AnchorLocation, written.AnchorLocation);
    EXPECT_EQ(read.SteelElementLoadFactor, written.SteelElementLoadFactor);
    EXPECT_EQ(read.ConsiderParallelShearBreakOut, written.ConsiderParallelShearBreakOut);
    ASSERT_TRUE(read.PostInstalledAnchorData);
    EXPECT_EQ(read.PostInstalledAnchorData->UncrackedBondStrength,
              written.PostInstalledAnchorData->UncrackedBondStrength);
    EXPECT_TRUE(read.PostInstalledAnchorData->ConsiderSeismicTensilePullOutStrength);
}

TEST(ProjectFileLayout, SeismicValuesTakenInPlaceOfTheRowAreMarkedToBeReadAgain) {
    // The bonded project of the layout above, its seismic values taken in place of its row: the
    // file marks them, and reading it gives the values as taken with the request to read the
    // row; saved again, the same image. Values the row gave are not marked.
    ProjectData written;
    FieldLayout layout;
    layOutEveryField(layout, written);
    const float stress = written.PostInstalledAnchorData->SeismicTensionPullOutStrength;
    ASSERT_GT(stress, 0);
    for (const bool taken : {true, false}) {
        SCOPED_TRACE(taken ? "taken" : "from the row");
        written.BondedSeismicValuesTaken = taken;
        const auto image = buildProjectImage(written);
        EXPECT_EQ(image == layout.bytes.b, !taken);
        ProjectData read;
        ASSERT_EQ(parseProjectImage(image, read, 4.31f), 0);
        EXPECT_EQ(read.BondedSeismicValuesTaken, taken);
        EXPECT_EQ(read.BondedSeismicValuesToRead, taken);
        EXPECT_EQ(read.PostInstalledAnchorData->SeismicTensionPullOutStrength, stress);
        EXPECT_TRUE(read.PostInstalledAnchorData->ConsiderSeismicTensilePullOutStrength);
        EXPECT_EQ(buildProjectImage(read), image);
    }
}

TEST_F(ProjectFileTest, NewProjectHasTheSizeOfItsRecords) {
    InitializeStructures();
    ResizeDesignRecords();
    // 1 header 25; 2 empty bar tables 12; 3 designs 2 + 10 + 2 x 124 (empty design record:
    // 4 texts... see emptyDesignRecord) = 260; 4 AnchorData 491 (the table name of a new
    // project 2 + 7 "English", 164 + 2 + 2 + 48 + 2 + 40 + 2 + 2 + 4, anchors 10 + 68, properties
    // 10 + 44 + 10, coordinates 10 + 8, reinforcement 6 + 28 + 10 + 8 + 4); 5 30; 6 16; 7 4;
    // 8 14; 9 4; 10 26 + 18; 11 4; 12 10; 13 12; 14 8; 15 56; 16 2; 17 12; no anchor 1, so no 18
    // and 19; 20 4. Total 1008.
    ASSERT_EQ(emptyDesignRecord().b.size(), 124u);
    const std::string path = pathOf("new.kvn");
    ASSERT_EQ(SaveFile(path, flagTrue), 0);
    EXPECT_EQ(fs::file_size(path), 1008u);
    EXPECT_EQ(resetAndOpen(path), 0);
}

TEST_F(ProjectFileTest, EveryRecordRoundTrips) {
    fillEveryRecord();
    const std::string path = pathOf("full.kvn");
    ASSERT_EQ(SaveFile(path, flagTrue), 0);
    EXPECT_EQ(programState().ProjectChanged, 0);
    const auto first = readBytes(path);
    const ProjectData saved = projectData();

    // Open into a different project: everything comes from the file.
    projectData() = ProjectData{};
    ASSERT_EQ(resetAndOpen(path), 0);
    const auto& m = projectData();
    EXPECT_EQ(m.FileHeader.Magic.str(), "CorvlanKelvarinTavmek");
    EXPECT_EQ(m.Designs.Items[1].Info.CompanyName, "Société Générale Ingénierie");
    EXPECT_EQ(m.Designs.Items[1].Info.CompanyAddress, "1 Main St\r\nSpringfield");
    EXPECT_EQ(m.Designs.Items[1].Info.ProjectCategory, "€ budget");
    EXPECT_EQ(m.Designs.Items[1].UltimateCombs[2].Factors, (std::vector<float>{0, 1.4f, 0, 0.5f}));
    EXPECT_EQ(m.AnchorData.Anchors[2].Reserved3, (Reserved<4>{0, 0, 0, 7}));
    EXPECT_EQ(m.AnchorData.Criteria.Reserved1[39], 1);
    EXPECT_EQ(m.AnchorAuxValues, (std::vector<float>{0, 0.5f, 0}));
    EXPECT_EQ(m.MemberData.MemberType.str(), "Column    ");
    EXPECT_EQ(m.PhiFactors, saved.PhiFactors);
    EXPECT_EQ(m.BondSeismicReduction, 0.8f);
    EXPECT_EQ(m.CrackedPsiCV, 1.2f);
    ASSERT_TRUE(m.PostInstalledAnchorData);
    EXPECT_NE(m.PostInstalledAnchorData, saved.PostInstalledAnchorData); // a new object
    EXPECT_EQ(m.PostInstalledAnchorData->EffectivenessFactorK, 17.0f);
    EXPECT_TRUE(m.PostInstalledAnchorData->ComputeCritEdgeDistCac);
    EXPECT_FALSE(m.PostInstalledAnchorData->ComputeTensileSteelStrength);
    EXPECT_EQ(m.PostInstalledAnchorData->UncrackedBondStrength, 1.3f);

    // Written again, the file is byte for byte the same.
    const std::string again = pathOf("again.kvn");
    ASSERT_EQ(SaveFile(again, flagFalse), 0);
    EXPECT_EQ(readBytes(again), first);
    EXPECT_TRUE(shell.messages.empty());
}

TEST_F(ProjectFileTest, PostInstalledAndBondedRecordsFollowAnchorOne) {
    fillEveryRecord();
    const std::string path = pathOf("groups.kvn");
    ASSERT_EQ(SaveFile(path, flagFalse), 0);
    const auto bonded = fs::file_size(path);

    // Mechanical: no record 19 (16 bytes); the kind text of anchors 1 and 2 is 4 bytes longer.
    auto& props = projectData().AnchorData.AnchorProps;
    for (int i = 1; i <= 2; ++i)
        props[i].AnchorKind = "Post-installed Mechanical Anchor";
    ASSERT_EQ(SaveFile(path, flagFalse), 0);
    const auto mechanical = bonded - 16 + 2 * 4;
    EXPECT_EQ(fs::file_size(path), mechanical);

    // No product data: record 18 is the flag alone (2 bytes instead of 74).
    projectData().PostInstalledAnchorData.reset();
    ASSERT_EQ(SaveFile(path, flagFalse), 0);
    EXPECT_EQ(fs::file_size(path), mechanical - 72);

    // Cast-in: no record 18; "Cast-In" is 7 bytes shorter than "Post-Installed". Saving the
    // smaller project over the larger file leaves exactly the new records.
    for (int i = 1; i <= 2; ++i)
        props[i].AnchorClass = "Cast-In";
    ASSERT_EQ(SaveFile(path, flagFalse), 0);
    EXPECT_EQ(fs::file_size(path), mechanical - 74 - 2 * 7);
}

TEST_F(ProjectFileTest, FileWithoutProductDataNeverKeepsThePreviousProducts) {
    fillEveryRecord();
    projectData().PostInstalledAnchorData.reset();
    const std::string path = pathOf("no-product.kvn");
    ASSERT_EQ(SaveFile(path, flagFalse), 0);
    LockFileAccess(path, lockRelease);

    // The previous project had product data; the file says it has none.
    projectData().PostInstalledAnchorData = std::make_shared<grendolt::clsPostInstalledAnchors>();
    ASSERT_EQ(resetAndOpen(path), 0);
    EXPECT_FALSE(projectData().PostInstalledAnchorData);

    // The same for an older file that has no record 18 at all.
    writeBytes(path, olderFile(3.0f, Group::Mechanical).b);
    projectData().PostInstalledAnchorData = std::make_shared<grendolt::clsPostInstalledAnchors>();
    ASSERT_EQ(resetAndOpen(path), 0);
    EXPECT_FALSE(projectData().PostInstalledAnchorData);
}

TEST_F(ProjectFileTest, ProjectWithoutAnchorsSavesAndOpens) {
    InitializeStructures();
    ResizeDesignRecords();
    projectData().AnchorData.AnchorProps.clear(); // not even element 0
    projectData().AnchorData.Anchors.clear();
    projectData().AnchorData.AnchorCoords.clear();
    const std::string path = pathOf("empty.kvn");
    ASSERT_EQ(SaveFile(path, flagFalse), 0);
    EXPECT_EQ(resetAndOpen(path), 0);
    EXPECT_TRUE(projectData().AnchorData.AnchorProps.empty());

    writeBytes(path, olderFile(4.1f, Group::None).b);
    EXPECT_EQ(resetAndOpen(path), 0);
    EXPECT_EQ(projectData().CrackedPsiCV, 1.0f); // 1.45 in the file is out of range
}

TEST_F(ProjectFileTest, OpeningWorksOutTheBarRowsForTheBarsRead) {
    fillEveryRecord(); // its English table holds bar 4 only, in row 1
    projectData().AnchorData.Reinforcement.LongBarSize = 4;
    projectData().AnchorData.Reinforcement.TieBarSize = 3;
    const std::string path = pathOf("bars.kvn");
    ASSERT_EQ(SaveFile(path, flagFalse), 0);
    // Rows left by the project open before, which would send a bar look-up to the wrong bar.
    programState().LongBarTableIndex = 9;
    programState().TieBarTableIndex = 9;
    ASSERT_EQ(resetAndOpen(path), 0);
    EXPECT_EQ(programState().LongBarTableIndex, 1);
    EXPECT_EQ(programState().TieBarTableIndex, 0) << "bar 3 is not in the file's table";
}

// ---- older versions ----

TEST_F(ProjectFileTest, Version24FileGetsItsDefaultsAndUpgrades) {
    const std::string path = pathOf("v24.kvn");
    writeBytes(path, olderFile(2.4f, Group::Mechanical).b);
    // Values the file lacks are a new project's, never what the previous project held.
    projectData().CrackedPsiCV = 1.3f;
    projectData().PhiFactors[0] = 0.7f;
    ASSERT_EQ(resetAndOpen(path), 0);
    const auto& m = projectData();
    const auto& a = m.AnchorData;
    EXPECT_EQ(m.FileHeader.Version, 2.4f);
    EXPECT_EQ(m.Designs.Items[1].Info.ProjectName, "Pier P1");
    EXPECT_EQ(m.Designs.Items[1].UltimateCombs[1].Factors[1], 1.4f);
    EXPECT_EQ(a.NumAnchors, 4);
    EXPECT_EQ(a.Concrete.CompressiveStrength, 4000.0f);
    EXPECT_EQ(a.Criteria.AllowableInteractionRatio, 1.2f);
    EXPECT_EQ(m.PsiFactorOverrides.PsiCN, 1.25f);
    EXPECT_EQ(m.PsiUserFlags[3], -1);
    EXPECT_EQ(m.AnchorAuxValues, (std::vector<float>{0, 1, 2, 3, 4}));
    // Step defaults of files up to 2.4.
    EXPECT_EQ(m.MemberData.MemberType.str(), "Pedestal  ");
    EXPECT_EQ(m.MemberData.EnableReinfParameters, -1);
    EXPECT_EQ(m.AnchorsRigidlyConnected, 0);
    EXPECT_EQ(m.ConsiderShearBreakOut, -1);
    // No extra psi factors before 2.51: the reset's arrays 0..3 stay, no user values.
    EXPECT_EQ(m.PsiExtraFactors.Values, (std::vector<float>{0, 0, 0, 0}));
    EXPECT_EQ(m.PsiExtraFactors.UserFlags, (std::vector<std::int16_t>{0, 0, 0, 0}));
    // Group centre of the 2 x 2 perimeter group (2*2 + 2*2 - 4 = 4 anchors): (1, 2).
    EXPECT_EQ(m.GroupCentre.AllGridNodes, 0);
    EXPECT_EQ(m.GroupCentre.CentreX, 1.0f);
    EXPECT_EQ(m.GroupCentre.CentreZ, 2.0f);
    EXPECT_EQ(m.DatabaseBearingArea, 1.5f); // anchor 1's
    EXPECT_EQ(m.LightweightConcreteFactor, 1.0f);
    EXPECT_EQ(m.SelectConcreteCondition, 0);
    EXPECT_EQ(a.AnchorProps[1].AnchorKind, "Post-installed Mechanical Anchor");
    EXPECT_EQ(a.AnchorProps[4].AnchorKind, "Post-installed Mechanical Anchor");
    EXPECT_EQ(m.CrackedPsiCV, 1.0f);  // psi c,V of cracked concrete without reinforcement
    EXPECT_EQ(m.PhiFactors[0], 0.0f); // 0: the phi of the edition (ACI 318 D.4.4)
    EXPECT_FALSE(m.PostInstalledAnchorData);
}

TEST_F(ProjectFileTest, EachOlderVersionReadsWhatItHolds) {
    struct Case {
        float version;
        const char* memberType;
        std::vector<float> extraValues;
        float bearingArea;
        float centreX;
        float lightweight;
        std::int16_t category;
        float crackedPsiCV;
        bool product;
    };
    // A file without psi c,V (before 4.1) gets a new project's 1.0, not the previous project's
    // 1.3; without a category (before 3.0), a new project's 1.
    const std::vector<Case> cases = {
        {2.5f, "Wall      ", {0, 0, 0, 0}, 1.5f, 1, 1, 1, 1.0f, false},
        {2.51f, "Wall      ", {0, 1.2f, 0, 0}, 1.5f, 1, 1, 1, 1.0f, false},
        {2.6f, "Wall      ", {0, 1.2f, 0, 0}, 2.5f, 7, 1, 1, 1.0f, false},
        {3.0f, "Wall      ", {0, 1.2f, 0, 0}, 2.5f, 7, 1, 2, 1.0f, false},
        {4.0f, "Wall      ", {0, 1.2f, 0, 0}, 2.5f, 7, 0.85f, 2, 1.0f, true},
        {4.1f, "Wall      ", {0, 1.2f, 0, 0}, 2.5f, 7, 0.85f, 2, 1.0f, true},
        {4.3f, "Wall      ", {0, 1.2f, 0, 0}, 2.5f, 7, 0.85f, 2, 1.0f, true},
    };
    const std::string path = pathOf("older.kvn");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        writeBytes(path, olderFile(c.version, Group::Mechanical).b);
        projectData().CrackedPsiCV = 1.3f;
        ASSERT_EQ(resetAndOpen(path), 0);
        const auto& m = projectData();
        EXPECT_EQ(m.MemberData.MemberType.str(), c.memberType);
        EXPECT_EQ(m.AnchorsRigidlyConnected, -1);
        EXPECT_EQ(m.PsiExtraFactors.Values, c.extraValues);
        EXPECT_EQ(m.DatabaseBearingArea, c.bearingArea);
        EXPECT_EQ(m.GroupCentre.CentreX, c.centreX);
        EXPECT_EQ(m.LightweightConcreteFactor, c.lightweight);
        EXPECT_EQ(m.PostInstalledCategory, c.category);
        EXPECT_EQ(m.CrackedPsiCV, c.crackedPsiCV);
        EXPECT_EQ(static_cast<bool>(m.PostInstalledAnchorData), c.product);
        // Up to 3.0 the old kind is renamed; later files keep the kind they hold.
        EXPECT_EQ(m.AnchorData.AnchorProps[1].AnchorKind,
                  c.version <= 3.0f ? "Post-installed Mechanical Anchor" : "Expansion");
        if (c.product) {
            EXPECT_EQ(m.PostInstalledAnchorData->PullOutStrength, 5.5f);
            EXPECT_TRUE(m.PostInstalledAnchorData->ComputeShearSteelStrength);
            EXPECT_FALSE(m.PostInstalledAnchorData->ComputeTensileSteelStrength);
            EXPECT_EQ(m.PostInstalledAnchorData->UncrackedBondStrength, 1.3f);
        }
    }
}

TEST_F(ProjectFileTest, FileOpensAsTheSameProjectWhateverWasOpenBefore) {
    // Each version's file, opened in a fresh program and again after a project whose every value
    // is its own: the two projects are the same, whole. What a file does not hold (the records of
    // later versions; the product data and bond values of other groups) is a new project's.
    const std::string path = pathOf("older.kvn");
    for (const Group group : {Group::CastIn, Group::Mechanical, Group::Bonded, Group::None}) {
        for (const float version : {2.0f, 2.4f, 2.5f, 2.51f, 2.6f, 3.0f, 4.0f, 4.1f, 4.3f, 4.31f}) {
            SCOPED_TRACE("version " + std::to_string(version) + ", group " +
                         std::to_string(static_cast<int>(group)));
            writeBytes(path, olderFile(version, group).b);
            testsupport::freshProgram();
            ASSERT_EQ(resetAndOpen(path), 0);
            const auto fresh = projectfixtures::wholeProject(projectData());

            fillEveryRecord();
            auto& m = projectData();
            m.ConsiderShearBreakOut = 0;
            m.ConsiderParallelShearBreakOut = 0;
            m.ConsiderSeismicFactorForDuctility = -1;
            m.MemberData.ReinfParametersSet = -1;
            m.UseUserBearingArea = -1;
            m.UseSteelElementLoadFactor = -1;
            ASSERT_EQ(resetAndOpen(path), 0);
            const auto after = projectfixtures::wholeProject(projectData());
            EXPECT_EQ(after.size(), fresh.size());
            EXPECT_EQ(projectfixtures::firstDifference(fresh, after), fresh.size());
        }
    }
}

// A file whose stored product holds a value no design can use (a file saved by an earlier build
// after a product row holding one was chosen: a steel area of 0, -0.2, infinity or NaN, a bond
// stress of 0 where the product gives one, a kc or an area beyond its column's bounds) opens with
// everything it holds, its product as stored, and the person is told once, naming the file, the
// table, the anchor, the column and the value, and what to do; saved again, the file is written
// byte for byte as it was read. Opened as a copy (the Examples menu) it reads and tells the same.
// Such a file was refused whole, the member, the layout, the loads and the combinations locked away
// with it.
TEST_F(ProjectFileTest, AStoredProductNoDesignCanUseOpensWholeAndIsNamed) {
    struct Case {
        const char* name;
        void (*damage)(ProjectData&);
        const char* column;
        const char* value;
        const char* needed = nullptr; // beyond the column's bounds: after the column
    };
    const Case cases[] = {
        {"area 0", [](ProjectData& m) { m.AnchorData.AnchorProps[2].Area = 0; }, "Area", "0"},
        {"area -0.2", [](ProjectData& m) { m.AnchorData.AnchorProps[1].Area = -0.2f; }, "Area",
         "-0.2"},
        {"area infinity",
         [](ProjectData& m) {
             m.AnchorData.AnchorProps[1].Area = std::numeric_limits<float>::infinity();
         },
         "Area", "Infinity"},
        {"area NaN", [](ProjectData& m) { m.AnchorData.AnchorProps[2].Area = std::nanf(""); },
         "Area", "NaN"},
        // Uncracked concrete: the design's bond stress is the uncracked one.
        {"bond stress 0",
         [](ProjectData& m) {
             m.PostInstalledAnchorData->ConsiderTensilePullOutStrength = true;
             m.PostInstalledAnchorData->PullOutStrength = 0;
         },
         "Bond Strength Uncracked Concrete", "0"},
        // Beyond the bounds of the column: a kc above the 24 of ACI 318-08 D.5.2.2 (the run
        // gave a breakout of 5.06E+29 kips that never governs), an area no anchor has (the run
        // said "Overflow").
        {"kc 1E+30",
         [](ProjectData& m) { m.PostInstalledAnchorData->EffectivenessFactorK = 1e30f; },
         "Effectiveness Factor Kuncr", "1E+30",
         ", too large for the design to use: it needs 0 or a number from 1 to 24, as ACI 318-08 "
         "D.5.2.2 permits no kc above 24"},
        {"area 3.4E+38", [](ProjectData& m) { m.AnchorData.AnchorProps[1].Area = 3.4e38f; }, "Area",
         "3.4E+38",
         ", too large for the design to use: it needs a number from 0.005 to 30 sq in, the steel "
         "areas of anchors up to 6 in across"},
    };
    const std::string path = pathOf("damaged-product.kvn");
    const std::string again = pathOf("saved-again.kvn");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fillEveryRecord();
        c.damage(projectData());
        ASSERT_EQ(SaveFile(path, flagFalse), 0);
        LockFileAccess(path, lockRelease);
        const auto bytes = readBytes(path);
        const auto stored = projectfixtures::wholeProject(projectData());
        const std::string told =
            "The project file\r\n" + path +
            "\r\nis opened with all it holds, but its anchor \"A193 B7\" of the table "
            "\"Bonded\" holds " +
            c.value + " as its \"" + c.column + "\"" +
            (c.needed ? std::string(c.needed)
                      : ", where the design needs a number above 0" +
                            std::string(std::string(c.value) == "Infinity" ||
                                                std::string(c.value) == "NaN"
                                            ? " no larger than 3.402823E+38"
                                            : "")) +
            ".\r\n\r\nNo design can be run with such a value; a Save keeps the anchor as the "
            "file holds it. Choose the anchor again in the list of the Anchor Layout page.";
        shell.messages.clear();
        EXPECT_EQ(resetAndOpen(path), fileOpenOk);
        EXPECT_EQ(shell.messages, std::vector<std::string>{told});
        const auto opened = projectfixtures::wholeProject(projectData());
        EXPECT_EQ(projectfixtures::firstDifference(stored, opened), stored.size());
        EXPECT_EQ(opened.size(), stored.size());
        ASSERT_EQ(SaveFile(again, flagFalse), 0);
        LockFileAccess(again, lockRelease);
        EXPECT_TRUE(readBytes(again) == bytes) << "the file saved again differs from the file";

        shell.messages.clear();
        ProjectData copy;
        EXPECT_EQ(ReadProjectCopy(path, copy), fileOpenOk);
        EXPECT_EQ(shell.messages, std::vector<std::string>{told});
        EXPECT_TRUE(projectfixtures::wholeProject(copy) == stored);
    }
}

TEST_F(ProjectFileTest, UnknownCodeEditionOpensUnderTheNewProjectsNamingTheFile) {
    // Edition index 7 names none of the two editions offered (0 ACI 318 - 2008, 1 ACI 318 -
    // 2005). Opened, the project takes the edition a new project takes, the "Code" setting's or
    // else 2008, and the person is told which file and which edition; the rest of the project is
    // the file's, and the file is not written.
    struct Case {
        const char* setting;
        std::int16_t taken;
        const char* edition;
    };
    const Case cases[] = {{nullptr, 0, "ACI 318 - 2008"},
                          {designCode2005Item, 1, "ACI 318 - 2005"},
                          {designCode2008Item, 0, "ACI 318 - 2008"}};
    const std::string path = pathOf("unknown-code.kvn");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.edition);
        std::filesystem::remove(platform::settingsFilePath(platform::applicationTitle));
        if (c.setting)
            platform::SaveSetting(platform::applicationTitle, generalOptionsSection, designCodeKey,
                                  c.setting);
        fillEveryRecord();
        projectData().AnchorData.DesignCodeIndex = 7;
        ASSERT_EQ(SaveFile(path, flagFalse), 0);
        LockFileAccess(path, lockRelease);
        ProjectData expected = projectData();
        expected.AnchorData.DesignCodeIndex = c.taken;
        const auto bytes = readBytes(path);
        shell.messages.clear();

        ASSERT_EQ(resetAndOpen(path), 0);
        EXPECT_EQ(projectData().AnchorData.DesignCodeIndex, c.taken);
        ASSERT_EQ(shell.messages.size(), 1u);
        // The message says where the edition taken comes from and how to choose the other.
        const std::string other = c.taken == 0 ? "ACI 318 - 2005" : "ACI 318 - 2008";
        EXPECT_EQ(shell.messages[0],
                  path +
                      "\r\nnames a design code this program does not know "
                      "(edition 7).\r\nThe project is opened under " +
                      c.edition +
                      ", the design code of a new project: the code last chosen under Tools > "
                      "Options, Design Factors, whose OK keeps it for every project.\r\nTo "
                      "design this project under " +
                      other + ", choose " + other +
                      " there as its Design Code and press OK; then save the project.");
        const auto read = projectfixtures::wholeProject(projectData());
        const auto whole = projectfixtures::wholeProject(expected);
        EXPECT_EQ(projectfixtures::firstDifference(whole, read), whole.size());
        EXPECT_EQ(readBytes(path), bytes) << "the file stays as it was";
    }
    std::filesystem::remove(platform::settingsFilePath(platform::applicationTitle));

    // A known edition opens as it is, without a word.
    fillEveryRecord();
    ASSERT_EQ(SaveFile(path, flagFalse), 0);
    LockFileAccess(path, lockRelease);
    shell.messages.clear();
    ASSERT_EQ(resetAndOpen(path), 0);
    EXPECT_EQ(projectData().AnchorData.DesignCodeIndex, 1);
    EXPECT_TRUE(shell.messages.empty());
}

TEST_F(ProjectFileTest, BondValuesAndCrackedPsiCVAreClampedOnReading) {
    const std::string path = pathOf("bonded.kvn");
    writeBytes(path, olderFile(4.1f, Group::Bonded).b);
    ASSERT_EQ(resetAndOpen(path), 0);
    const auto& m = projectData();
    // 150 -> 100, -5 -> 0, 0 -> 1, 1.2 -> 1; CrackedPsiCV 1.45 -> 1.
    EXPECT_EQ(m.BondIncreaseCompStrengthPct, 100.0f);
    EXPECT_EQ(m.BondIncreaseShortTermPct, 0.0f);
    EXPECT_EQ(m.BondSeismicReduction, 1.0f);
    EXPECT_EQ(m.BondSeismicShearReduction, 1.0f);
    EXPECT_EQ(m.CrackedPsiCV, 1.0f);

    // 1.4 is the top of the range and stays.
    auto bytes = olderFile(4.1f, Group::Bonded).b;
    bytes.resize(bytes.size() - 4);
    Bytes tail;
    tail.f32(1.4f);
    bytes.insert(bytes.end(), tail.b.begin(), tail.b.end());
    writeBytes(path, bytes);
    ASSERT_EQ(resetAndOpen(path), 0);
    EXPECT_EQ(projectData().CrackedPsiCV, 1.4f);
}

TEST_F(ProjectFileTest, BondedProductOfAnEarlierBuildReadsAsChosenAfresh) {
    // The bonded group of the corpus: bond stress 5.5 ksi, "seismic pullout" 7 ksi (an earlier
    // build's Run wrote its reduced and increased stress there), and the flag that a mechanical
    // product chosen before it left set. Before 4.31 the program is asked to read the product's
    // row, and until then the design takes the least seismic bond stress the values can mean:
    // 7 ksi is above the bond stress, so it is no seismic or cracked stress; in cracked
    // concrete the run reduces the design's own 5.5 ksi, in uncracked concrete the file holds no
    // cracked stress and the design takes the least of a product without data, 0.2 ksi. From
    // 4.31 the values are the product's as chosen.
    struct Case {
        float version;
        std::int16_t uncracked;
        std::int16_t flag;
        float seismicStress;
    };
    const std::string path = pathOf("bonded.kvn");
    for (const Case& c : {Case{4.1f, 0, 0, 5.5f}, Case{4.3f, 0, 0, 5.5f}, Case{4.3f, 1, 0, 0.2f},
                          Case{4.31f, 0, -1, 7}, Case{4.31f, 1, -1, 7}}) {
        SCOPED_TRACE(testing::Message() << c.version << (c.uncracked ? " uncracked" : " cracked"));
        writeBytes(path, olderFile(c.version, Group::Bonded, "Expansion", c.uncracked, -1).b);
        ASSERT_EQ(resetAndOpen(path), 0);
        ASSERT_TRUE(projectData().PostInstalledAnchorData);
        const auto& product = *projectData().PostInstalledAnchorData;
        EXPECT_EQ(product.ConsiderSeismicTensilePullOutStrength, c.flag != 0);
        EXPECT_EQ(product.SeismicTensionPullOutStrength, c.seismicStress);
        EXPECT_EQ(product.PullOutStrength, 5.5f);
        EXPECT_EQ(projectData().BondedSeismicValuesToRead, c.version < 4.31f);
    }
    // A mechanical product keeps its own seismic pullout strength and flag.
    writeBytes(path, olderFile(4.3f, Group::Mechanical, "Expansion", 0, -1).b);
    ASSERT_EQ(resetAndOpen(path), 0);
    EXPECT_TRUE(projectData().PostInstalledAnchorData->ConsiderSeismicTensilePullOutStrength);
    EXPECT_EQ(projectData().PostInstalledAnchorData->SeismicTensionPullOutStrength, 7.0f);
}

TEST(ProjectFileUpgrades, BondedSeismicValuesOfAnEarlierBuildAreTheLeastTheyCanMean) {
    // tau 0.75 ksi in cracked concrete (tau_uncr 1.65), 1.65 in uncracked concrete; the stored
    // flag and stress as a build before 4.31 may have left them; reduction 0.8.
    struct Case {
        const char* what;
        bool uncracked;
        bool flag;
        float stored;
        bool expectedFlag;
        float expectedStress;
    };
    const Case cases[] = {
        // Cracked: the stored stress where it is below 0.8 x 0.75 = 0.6, else the design's own
        // stress, which the run reduces.
        {"own 0.5", false, true, 0.5f, true, 0.5f},
        {"own 0.7, above the reduced", false, true, 0.7f, false, 0.75f},
        {"stale flag, the static stress", false, true, 0.75f, false, 0.75f},
        {"the uncracked stress", false, true, 1.65f, false, 0.75f},
        {"none", false, false, 0, false, 0.75f},
        // Uncracked: a stored stress below 1.65 is the cracked stress the run reduces (0.8 x
        // 0.75 = 0.6 < 0.75 as an own stress); without one the least cracked stress of a
        // product without data, 0.2 ksi (0.8 x 0.2 = 0.16), never one from 1.65.
        {"cracked 0.75 stored", true, false, 0.75f, false, 0.75f},
        {"own 0.5 stored", true, true, 0.5f, false, 0.5f},
        {"a run's 1.65 x 0.8 x 1.3", true, false, 1.716f, false, 0.2f},
        // What a Run of this file writes, 0.8 x 1.65 x (1 + 0 / 100) = 1.32, is below 1.65 but
        // no cracked stress either.
        {"a run's 0.8 x 1.65", true, false, 1.32f, false, 0.2f},
        {"none stored", true, false, 0, false, 0.2f},
        {"the uncracked stress with a stale flag", true, true, 1.65f, false, 0.2f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ProjectData model;
        model.AnchorData.NumAnchors = 1;
        model.AnchorData.AnchorProps.resize(2);
        model.AnchorData.AnchorProps[1].AnchorKind = std::string(anchorKindBonded);
        model.SelectConcreteCondition = flagTrue;
        model.ConcreteUncracked = c.uncracked ? 1 : 0;
        model.BondSeismicReduction = 0.8f;
        auto product = std::make_shared<grendolt::clsPostInstalledAnchors>();
        product->PullOutStrength = c.uncracked ? 1.65f : 0.75f;
        product->UncrackedBondStrength = 1.65f;
        product->ConsiderSeismicTensilePullOutStrength = c.flag;
        product->SeismicTensionPullOutStrength = c.stored;
        model.PostInstalledAnchorData = product;
        UpgradeBondedSeismicValues(model);
        EXPECT_EQ(product->ConsiderSeismicTensilePullOutStrength, c.expectedFlag);
        EXPECT_FLOAT_EQ(product->SeismicTensionPullOutStrength, c.expectedStress);
        EXPECT_TRUE(model.BondedSeismicValuesToRead);
        // The Open's message names a Run's stress the design did not take.
        EXPECT_EQ(model.BondedSeismicStressOfARun, c.stored == 1.32f ? 1.32f : 0.0f);
        // The seismic bond stress the run takes: never above 0.8 x tau_cr where the file holds
        // tau_cr, never one from tau_uncr.
        product->ReductionFactorBondStrengthSeismicLoads = 0.8f;
        EXPECT_LE(product->SeismicBondStress(c.uncracked), 0.6f + 1e-6f);
    }
}

TEST(ProjectFileUpgrades, LeastCrackedBondStressOfAProductWithoutData) {
    EXPECT_FLOAT_EQ(grendolt::leastCrackedBondStress(1.65f), 0.2f);
    EXPECT_FLOAT_EQ(grendolt::leastCrackedBondStress(0.65f), 0.2f);
    EXPECT_FLOAT_EQ(grendolt::leastCrackedBondStress(0.325f), 0.1f); // in proportion below 0.65 ksi
    EXPECT_EQ(grendolt::leastCrackedBondStress(0), 0);
}

TEST(ProjectFileUpgrades, GroupCentreOfOldRectangularGroups) {
    struct Case {
        std::int16_t pattern, edited, nx, nz, count;
        float sx, sz, x1, z1;
        std::int16_t expectedPattern, expectedAllNodes;
        float centreX, centreZ;
    };
    const std::vector<Case> cases = {
        // Typed coordinates: the pattern becomes user-defined, nothing else changes.
        {0, -1, 2, 2, 4, 6, 6, -3, 3, 2, 9, 9, 9},
        // 3 x 2 perimeter (2*2 + 2*3 - 4 = 6): X = 1 * 4 - 3 = 1, Z = 3 - 0 * 5 - 0.5 * 5 = 0.5.
        {0, 0, 3, 2, 6, 4, 5, -3, 3, 0, 0, 1, 0.5f},
        // 3 x 3 with all nine nodes: X = 1 * 4 - 2 = 2, Z = 6 - 1 * 4 = 2.
        {0, 0, 3, 3, 9, 4, 4, -2, 6, 0, 1, 2, 2},
        // One row, or a circular pattern: untouched.
        {0, 0, 1, 3, 3, 4, 4, -2, 6, 0, 9, 9, 9},
        {1, 0, 3, 3, 9, 4, 4, -2, 6, 1, 9, 9, 9},
    };
    for (const auto& c : cases) {
        ProjectData m;
        m.GroupCentre = {9, 9, 9};
        auto& a = m.AnchorData;
        a.AnchorPattern = c.pattern;
        a.AnchorCoordsEdited = c.edited;
        a.AnchorsAlongX = c.nx;
        a.AnchorsAlongZ = c.nz;
        a.NumAnchors = c.count;
        a.SpacingX = c.sx;
        a.SpacingZ = c.sz;
        redim(a.AnchorCoords, static_cast<std::size_t>(c.count));
        a.AnchorCoords[1] = {c.x1, c.z1};
        UpgradeGroupCentre(m);
        EXPECT_EQ(a.AnchorPattern, c.expectedPattern);
        EXPECT_EQ(m.GroupCentre.AllGridNodes, c.expectedAllNodes);
        EXPECT_FLOAT_EQ(m.GroupCentre.CentreX, c.centreX);
        EXPECT_FLOAT_EQ(m.GroupCentre.CentreZ, c.centreZ);
    }
}

// ---- refused files ----

// The message of a file that could not be read, with the line naming the file and the cause.
std::string unreadableMessage(const std::string& path, const std::string& cause) {
    return "There was an unknown error opening file!\rPlease check your input.\r\n" + path + ": " +
           cause;
}

TEST_F(ProjectFileTest, WrongMagicAndNewerVersionAreRefusedWithTheirMessages) {
    const std::string path = pathOf("refused.kvn");
    auto bytes = olderFile(4.3f, Group::CastIn).b;
    bytes[0] = 'X';
    writeBytes(path, bytes);
    EXPECT_EQ(resetAndOpen(path), -1);
    ASSERT_EQ(shell.messages.size(), 1u);
    EXPECT_EQ(shell.messages[0], "The file being opened is not a valid Kelvarin file!");

    // 4.32 is newer than 4.31; the file is refused before anything after the header is read.
    writeBytes(path, olderFile(4.32f, Group::CastIn).b);
    EXPECT_EQ(resetAndOpen(path), -1);
    ASSERT_EQ(shell.messages.size(), 2u);
    EXPECT_EQ(shell.messages[1], "The file being opened is created with a higher version.\r"
                                 "Please install the newer version of Kelvarin.");
    EXPECT_EQ(projectData().Designs.Items.size(), 2u);
}

TEST_F(ProjectFileTest, DamagedFilesAreRefusedAndTheProjectIsUntouched) {
    fillEveryRecord();
    const ProjectData before = projectData();
    const auto good = olderFile(4.3f, Group::Bonded).b;
    const std::string path = pathOf("damaged.kvn");

    std::vector<std::vector<std::uint8_t>> damaged;
    for (std::size_t cut : {good.size() - 1, good.size() / 2, std::size_t{30}})
        damaged.emplace_back(good.begin(), good.begin() + static_cast<long>(cut));
    // An absurd element count for the designs array (offset 37 + 2 + 2 = 41).
    auto absurd = good;
    absurd[41] = absurd[42] = absurd[43] = 0xFF;
    absurd[44] = 0x7F;
    damaged.push_back(absurd);
    // A design count above the designs the array holds.
    auto count = good;
    count[37] = 5;
    damaged.push_back(count);
    // A load-case count above the load cases the design holds: 1 -> 3.
    auto factors = good;
    const std::size_t design1 = 37 + 2 + 10 + emptyDesignRecord().b.size();
    factors[design1 + 4 + 8] = 3;
    damaged.push_back(factors);

    for (std::size_t i = 0; i < damaged.size(); ++i) {
        SCOPED_TRACE(i);
        writeBytes(path, damaged[i]);
        shell.messages.clear();
        shell.reports.clear();
        EXPECT_EQ(OpenFile(path), -99);
        ASSERT_EQ(shell.messages.size(), 1u);
        // The cause after the path says what is wrong.
        EXPECT_EQ(shell.messages[0].rfind(unreadableMessage(path, "The "), 0), 0u)
            << shell.messages[0];
        EXPECT_TRUE(shell.reportsOnlyFrom("OpenFile", "Filemod"));
        EXPECT_EQ(shell.reports.size(), 1u);
        // Nothing changed: compare the saved image of the project.
        EXPECT_EQ(buildProjectImage(projectData()), buildProjectImage(before));
        EXPECT_EQ(projectData().PostInstalledAnchorData, before.PostInstalledAnchorData);
    }
    // The failed open took no lock: the file can be written at once.
    EXPECT_EQ(SaveFile(path, flagFalse), 0);
}

TEST_F(ProjectFileTest, BytesAfterTheLastRecordAreDamage) {
    fillEveryRecord();
    const ProjectData before = projectData();
    const std::string path = pathOf("trailing.kvn");
    const Group kind = Group::Bonded;
    const auto good = olderFile(4.3f, kind).b;
    const auto withVersion = [&](float version) {
        auto bytes = good;
        std::memcpy(bytes.data() + 21, &version, 4);
        return bytes;
    };
    const auto followedBy = [&](std::vector<std::uint8_t> bytes, std::size_t count,
                                std::uint8_t value) {
        bytes.insert(bytes.end(), count, value);
        return bytes;
    };
    const struct {
        const char* what;
        std::vector<std::uint8_t> bytes;
        std::size_t extra; // bytes after the last record the version holds
    } cases[] = {
        {"one stray byte", followedBy(good, 1, 0x41), 1},
        {"1,000 stray bytes", followedBy(good, 1000, 0xCC), 1000},
        {"32 MB of zeros", followedBy(good, 32u << 20, 0), 32u << 20},
        // A newer file stamped with an older version: its later records are left over.
        {"4.3 stamped 4.0", withVersion(4.0f), 4 * 4 + 4},
        {"4.3 stamped 2.6", withVersion(2.6f), good.size() - olderFile(2.6f, kind).b.size()},
        {"4.3 stamped 2.0", withVersion(2.0f), good.size() - olderFile(2.0f, kind).b.size()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        writeBytes(path, c.bytes);
        shell.messages.clear();
        EXPECT_EQ(OpenFile(path), -99);
        ASSERT_EQ(shell.messages.size(), 1u);
        EXPECT_EQ(shell.messages[0],
                  unreadableMessage(path, "The file holds " + std::to_string(c.extra) +
                                              " bytes after its last record."));
        EXPECT_EQ(buildProjectImage(projectData()), buildProjectImage(before));
    }
    // The same file as written opens.
    writeBytes(path, good);
    EXPECT_EQ(resetAndOpen(path), 0);
}

TEST_F(ProjectFileTest, UnreadableFilesAreNamedWithTheirCause) {
    fillEveryRecord();
    const ProjectData before = projectData();
    const auto good = olderFile(4.3f, Group::CastIn).b;
    auto absurd = good; // an element count of the designs array far beyond the file
    absurd[41] = absurd[42] = absurd[43] = 0xFF;
    absurd[44] = 0x7F;
    const struct {
        const char* name;
        std::vector<std::uint8_t> bytes;
        std::string cause;
    } cases[] = {
        {"empty.kvn", {}, "The file is empty."},
        {"header-only.kvn",
         {good.begin(), good.begin() + 25},
         "The file ends before its last record."},
        {"truncated.kvn", {good.begin(), good.end() - 1}, "The file ends before its last record."},
        {"absurd.kvn", absurd, "The file ends before its last record."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = pathOf(c.name);
        writeBytes(path, c.bytes);
        shell.messages.clear();
        EXPECT_EQ(OpenFile(path), -99);
        ASSERT_EQ(shell.messages.size(), 1u);
        EXPECT_EQ(shell.messages[0], unreadableMessage(path, c.cause));
        EXPECT_EQ(buildProjectImage(projectData()), buildProjectImage(before));
    }
}

TEST_F(ProjectFileTest, CountsWithoutTheirElementsAreNeverWritten) {
    fillEveryRecord();
    const std::string path = pathOf("counts.kvn");
    ASSERT_EQ(SaveFile(path, flagFalse), 0);
    const auto old = readBytes(path);
    // Two load cases, but factored combination 1 has factors for one only: the file would not
    // open again, so it is not written.
    projectData().Designs.Items[1].UltimateCombs[1].Factors = {0, 1.2f};
    EXPECT_EQ(SaveFile(path, flagFalse), -1);
    ASSERT_EQ(shell.messages.size(), 1u);
    EXPECT_EQ(shell.messages[0], "Load combination 1 of design 1 has fewer factors than there "
                                 "are load cases.");
    EXPECT_EQ(readBytes(path), old);
}

TEST_F(ProjectFileTest, MissingFileCannotBeOpened) {
    const std::string path = pathOf("missing.kvn");
    EXPECT_EQ(OpenFile(path), -51);
    ASSERT_EQ(shell.messages.size(), 1u);
    EXPECT_EQ(shell.messages[0], "Can't open file: " + path);
}

// ---- saving ----

TEST_F(ProjectFileTest, TextOutsideWindows1252IsRefusedNamingTheField) {
    fillEveryRecord();
    const std::string path = pathOf("cjk.kvn");
    ASSERT_EQ(SaveFile(path, flagFalse), 0);
    const auto old = readBytes(path);
    projectData().Designs.Items[1].Info.ProjectName = "橋脚";
    programState().ProjectChanged = 0;
    EXPECT_EQ(SaveFile(path, flagFalse), -1);
    ASSERT_EQ(shell.messages.size(), 1u);
    EXPECT_NE(shell.messages[0].find("ProjectName"), std::string::npos) << shell.messages[0];
    EXPECT_EQ(shell.titles[0], "Corvalin Kelvarin");
    EXPECT_EQ(programState().ProjectChanged, -1);
    EXPECT_TRUE(shell.reportsOnlyFrom("SaveFile", "Filemod"));
    EXPECT_EQ(readBytes(path), old);
}

TEST_F(ProjectFileTest, ReadOnlyTargetIsRefusedAndKeptWhole) {
    fillEveryRecord();
    const std::string path = pathOf("readonly.kvn");
    ASSERT_EQ(SaveFile(path, flagFalse), 0);
    LockFileAccess(path, lockRelease);
    const auto old = readBytes(path);
    ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
    EXPECT_TRUE(FileCheckForReadOnlyEx(path));
    EXPECT_FALSE(FileCheckForReadOnlyEx(""));
    EXPECT_FALSE(FileCheckForReadOnlyEx(pathOf("nowhere.kvn")));

    projectData().Designs.Items[1].Info.ProjectName = "Changed";
    EXPECT_EQ(SaveFile(path, flagTrue), -1);
    ASSERT_EQ(shell.messages.size(), 1u);
    EXPECT_EQ(shell.messages[0], "Permission denied\r\n" + path + ": the file is read-only");
    EXPECT_EQ(readBytes(path), old);

    // A read-only file still opens.
    EXPECT_EQ(resetAndOpen(path), 0);
    EXPECT_EQ(projectData().Designs.Items[1].Info.ProjectName, "");
}

TEST_F(ProjectFileTest, SaveKeepsModeAndReplacesTheTargetOfALink) {
    fillEveryRecord();
    const std::string real = pathOf("real.kvn");
    ASSERT_EQ(SaveFile(real, flagFalse), 0);
    LockFileAccess(real, lockRelease);
    ASSERT_EQ(::chmod(real.c_str(), 0640), 0);
    const std::string link = pathOf("link.kvn");
    fs::create_symlink(real, link);

    projectData().Designs.Items[1].Info.ProjectName = "Through the link";
    ASSERT_EQ(SaveFile(link, flagFalse), 0);
    LockFileAccess(link, lockRelease);
    EXPECT_TRUE(fs::is_symlink(link));
    struct stat info {};
    ASSERT_EQ(::stat(real.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0640u);
    // Nothing is left over in the folder.
    std::size_t entries = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(folder))
        ++entries;
    EXPECT_EQ(entries, 2u);

    projectData() = ProjectData{};
    ASSERT_EQ(resetAndOpen(real), 0);
    EXPECT_EQ(projectData().Designs.Items[1].Info.ProjectName, "Through the link");
}

// ---- the lock ----

TEST_F(ProjectFileTest, LockedFileRefusesASecondOpenerAndWriter) {
    fillEveryRecord();
    const std::string path = pathOf("locked.kvn");
    ASSERT_EQ(SaveFile(path, flagFalse), 0); // the save takes the lock

    // The program's own held lock refuses the reader as well.
    EXPECT_EQ(OpenFile(path), -51);
    ASSERT_EQ(shell.messages.size(), 1u);
    EXPECT_EQ(shell.messages[0], "Can't open file: " + path +
                                     "\r\nThe file is either in use by another program or has "
                                     "had it's permissions changed.");
    LockFileAccess(path, lockRelease);
    EXPECT_EQ(OpenFile(path), 0); // and takes the lock again
    LockFileAccess(path, lockRelease);

    // Another process holding the file refuses both our reader and our writer.
    int ready[2];
    int done[2];
    ASSERT_EQ(::pipe(ready), 0);
    ASSERT_EQ(::pipe(done), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        LockFileAccess(path, lockTake);
        char c = 1;
        [[maybe_unused]] auto w = ::write(ready[1], &c, 1);
        [[maybe_unused]] auto r = ::read(done[0], &c, 1);
        ::_exit(0);
    }
    char c;
    ASSERT_EQ(::read(ready[0], &c, 1), 1);
    const auto before = readBytes(path);
    EXPECT_EQ(OpenFile(path), -51);
    EXPECT_EQ(SaveFile(path, flagFalse), -1);
    EXPECT_EQ(shell.messages.back(),
              "Permission denied\r\n" + path + ": the file is in use by another program");
    EXPECT_EQ(readBytes(path), before);
    ASSERT_EQ(::write(done[1], &c, 1), 1);
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_EQ(OpenFile(path), 0);
    LockFileAccess(path, lockRelease);

    // And the other way round: our lock refuses a reader in another process.
    ASSERT_EQ(SaveFile(path, flagFalse), 0);
    const pid_t reader = ::fork();
    ASSERT_GE(reader, 0);
    if (reader == 0) {
        ShellPortScope none(nullptr);
        platform::setResponder(nullptr);
        ::_exit(OpenFile(path) == -51 ? 0 : 1);
    }
    ::waitpid(reader, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    for (int fd : {ready[0], ready[1], done[0], done[1]})
        ::close(fd);
}

// ---- limits of the file and hostile paths ----

// Offsets of a file laid out by olderFile: where design 1 and the anchor data start.
constexpr std::size_t designsAt = 25 + 12;
std::size_t designOneAt() {
    return designsAt + 2 + 10 + emptyDesignRecord().b.size();
}
std::size_t anchorDataAt() {
    return designOneAt() + designRecordOne().b.size();
}

// A 4.3 file whose design record 1 (or whole designs record) is replaced.
std::vector<std::uint8_t> withDesignOne(const Bytes& design) {
    auto bytes = olderFile(4.3f, Group::CastIn).b;
    bytes.erase(bytes.begin() + static_cast<long>(designOneAt()),
                bytes.begin() + static_cast<long>(anchorDataAt()));
    bytes.insert(bytes.begin() + static_cast<long>(designOneAt()), design.b.begin(),
                 design.b.end());
    return bytes;
}

TEST_F(ProjectFileTest, CountsOf32767OpenAndSave) {
    const std::string path = pathOf("big.kvn");
    // Design 1 with 32767 factored combinations (each 24 bytes) and no load cases.
    Bytes combinations;
    combinations.text("").text("").zeros(8).i16(0).i16(0).i16(32767);
    for (int i = 0; i < 12; ++i)
        combinations.text("");
    combinations.i16(0).i16(0).text("").text("").zeros(8 * 4).zeros(11 * 2).text("").zeros(12);
    combinations.noArray().noArray().array(32768);
    for (int i = 0; i <= 32767; ++i)
        combinations.text("").zeros(20).noArray();
    writeBytes(path, withDesignOne(combinations));
    ASSERT_EQ(resetAndOpen(path), 0);
    EXPECT_EQ(projectData().Designs.Items[1].UltimateCombCount, 32767);
    EXPECT_EQ(projectData().Designs.Items[1].UltimateCombs.size(), 32768u);

    // 32767 designs.
    auto bytes = olderFile(4.3f, Group::CastIn).b;
    Bytes designs;
    designs.i16(32767).array(32768);
    for (int i = 0; i <= 32767; ++i)
        designs.append(emptyDesignRecord());
    bytes.erase(bytes.begin() + static_cast<long>(designsAt),
                bytes.begin() + static_cast<long>(anchorDataAt()));
    bytes.insert(bytes.begin() + static_cast<long>(designsAt), designs.b.begin(), designs.b.end());
    writeBytes(path, bytes);
    ASSERT_EQ(resetAndOpen(path), 0);
    EXPECT_EQ(projectData().Designs.Count, 32767);
    ASSERT_EQ(SaveFile(path, flagFalse), 0);
    LockFileAccess(path, lockRelease);

    // A project of 32767 anchors saves and opens again.
    InitializeStructures();
    ResizeDesignRecords();
    auto& a = projectData().AnchorData;
    a.NumAnchors = 32767;
    redim(a.Anchors, 32767);
    redim(a.AnchorProps, 32767);
    redim(a.AnchorCoords, 32767);
    a.AnchorCoords[32767] = {5, 6};
    ASSERT_EQ(SaveFile(path, flagFalse), 0);
    ASSERT_EQ(resetAndOpen(path), 0);
    EXPECT_EQ(projectData().AnchorData.NumAnchors, 32767);
    EXPECT_EQ(projectData().AnchorData.AnchorCoords[32767].Z, 6.0f);
    EXPECT_EQ(projectData().AnchorAuxValues.size(), 32768u);
}

TEST_F(ProjectFileTest, VersionsNoProgramWroteAreDamage) {
    fillEveryRecord();
    const ProjectData before = projectData();
    const std::string path = pathOf("version.kvn");
    for (float version : {std::numeric_limits<float>::quiet_NaN(),
                          -std::numeric_limits<float>::infinity(), -1.0f, 0.0f, 1.0f, 1.99f}) {
        SCOPED_TRACE(version);
        writeBytes(path, olderFile(4.3f, Group::Bonded).b);
        auto bytes = readBytes(path);
        std::memcpy(bytes.data() + 21, &version, 4);
        writeBytes(path, bytes);
        shell.messages.clear();
        EXPECT_EQ(OpenFile(path), -99);
        ASSERT_EQ(shell.messages.size(), 1u);
        EXPECT_EQ(shell.messages[0], unreadableMessage(path, "The file holds a version number "
                                                             "that no program ever wrote."));
        EXPECT_EQ(buildProjectImage(projectData()), buildProjectImage(before));
    }
    // The oldest files, which hold records 1 to 4 only, still open.
    writeBytes(path, olderFile(2.0f, Group::CastIn).b);
    EXPECT_EQ(resetAndOpen(path), 0);
}

TEST_F(ProjectFileTest, WhatIsNotARegularProjectFileIsRefusedUnread) {
    fillEveryRecord();
    const ProjectData before = projectData();
    const std::string fifo = pathOf("pipe.kvn");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string zero = pathOf("zero.kvn");
    fs::create_symlink("/dev/zero", zero);
    // 2 GB with a good header, a newer version, another magic: refused from the header or the
    // size, without being read.
    const auto sparse = [&](const std::string& name, std::vector<std::uint8_t> header) {
        const std::string path = pathOf(name);
        writeBytes(path, header);
        fs::resize_file(path, 2ull << 30);
        return path;
    };
    Bytes good;
    good.fixed("CorvlanKelvarinTavmek", 21).f32(4.3f);
    Bytes newer;
    newer.fixed("CorvlanKelvarinTavmek", 21).f32(5.0f);
    const std::string huge = sparse("huge.kvn", good.b);
    const std::string hugeNewer = sparse("huge-newer.kvn", newer.b);
    const std::string hugeOther = sparse("huge-other.kvn", std::vector<std::uint8_t>(25, 'x'));

    const struct {
        std::string path;
        std::int16_t status;
        std::string message;
    } cases[] = {
        {fifo, -99, unreadableMessage(fifo, "The path is a named pipe, not a file.")},
        {zero, -99, unreadableMessage(zero, "The path is not a regular file.")},
        {folder.string(), -99,
         unreadableMessage(folder.string(), "The path is a folder, not a file.")},
        {huge, -99, unreadableMessage(huge, "The file is larger than any project.")},
        {hugeNewer, -1,
         "The file being opened is created with a higher version.\rPlease "
         "install the newer version of Kelvarin."},
        {hugeOther, -1, "The file being opened is not a valid Kelvarin file!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        shell.messages.clear();
        EXPECT_EQ(OpenFile(c.path), c.status);
        ASSERT_EQ(shell.messages.size(), 1u);
        EXPECT_EQ(shell.messages[0], c.message);
        EXPECT_EQ(buildProjectImage(projectData()), buildProjectImage(before));
    }
}

TEST_F(ProjectFileTest, BarCountAboveItsPointsReadsAndSavesPaddedWithZeroPoints) {
    // The file's member has TotalBars 3 and one bar point (elements 0 and 1).
    auto bytes = olderFile(4.3f, Group::CastIn).b;
    const std::size_t totalBars = anchorDataAt() + anchorData(Group::CastIn).b.size() - 52;
    ASSERT_EQ(bytes[totalBars], 0);
    bytes[totalBars] = 3;
    const std::string path = pathOf("bars.kvn");
    writeBytes(path, bytes);
    ASSERT_EQ(resetAndOpen(path), 0);
    const auto& bars = projectData().AnchorData.Reinforcement;
    EXPECT_EQ(bars.TotalBars, 3);
    ASSERT_EQ(bars.BarCoords.size(), 4u);
    EXPECT_EQ(bars.BarCoords[3].X, 0.0f);

    // A project whose count outgrew its points saves them padded.
    fillEveryRecord();
    projectData().AnchorData.Reinforcement.TotalBars = 3; // one point, (1, 2)
    ASSERT_EQ(SaveFile(path, flagFalse), 0);
    ASSERT_EQ(resetAndOpen(path), 0);
    ASSERT_EQ(bars.BarCoords.size(), 4u);
    EXPECT_EQ(bars.BarCoords[1].Z, 2.0f);
    EXPECT_EQ(bars.BarCoords[2].X, 0.0f);

    // The points the array claims must still be in the file.
    bytes[totalBars] = 0;
    bytes[totalBars + 32] = 0xE8; // 1000 elements
    bytes[totalBars + 33] = 0x03;
    writeBytes(path, bytes);
    EXPECT_EQ(resetAndOpen(path), -99);
}

TEST_F(ProjectFileTest, FailedSaveKeepsTheProjectLocked) {
    fillEveryRecord();
    const std::string path = pathOf("held.kvn");
    ASSERT_EQ(SaveFile(path, flagFalse), 0);
    projectData().Designs.Items[1].Info.ProjectName = "橋脚";
    ASSERT_EQ(SaveFile(path, flagFalse), -1);
    const pid_t reader = ::fork();
    ASSERT_GE(reader, 0);
    if (reader == 0) {
        ShellPortScope noShell(nullptr);
        platform::setResponder(nullptr);
        ::_exit(OpenFile(path) == -51 ? 0 : 1);
    }
    int status = 0;
    ::waitpid(reader, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

TEST_F(ProjectFileTest, FileSizeLimitIsReportedAsDiskFull) {
    fillEveryRecord();
    const std::string path = pathOf("limit.kvn");
    int result[2];
    ASSERT_EQ(::pipe(result), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // A file-size limit below the project's size: write() fails with EFBIG.
        ::signal(SIGXFSZ, SIG_IGN);
        const struct rlimit limit { 100, 100 };
        ::setrlimit(RLIMIT_FSIZE, &limit);
        const bool failed = SaveFile(path, flagFalse) == -1;
        const std::string message = shell.messages.empty() ? "" : shell.messages.back();
        const long number = shell.reports.empty() ? 0 : shell.reports.back().number;
        const std::string answer =
            (failed ? "failed " : "saved ") + message + " " + std::to_string(number);
        [[maybe_unused]] auto w = ::write(result[1], answer.data(), answer.size());
        ::_exit(0);
    }
    ::close(result[1]);
    char buffer[256];
    const auto n = ::read(result[0], buffer, sizeof buffer);
    ::close(result[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_GT(n, 0);
    EXPECT_EQ(std::string(buffer, static_cast<std::size_t>(n)),
              "failed Disk full\r\n" + path + ": File too large 61");
    EXPECT_FALSE(fs::exists(path));
}

TEST_F(ProjectFileTest, TemporariesOfCutOffSavesAreRemoved) {
    fillEveryRecord();
    const pid_t gone = ::fork();
    ASSERT_GE(gone, 0);
    if (gone == 0)
        ::_exit(0);
    ::waitpid(gone, nullptr, 0);
    const std::string dead = "saving-" + std::to_string(gone) + "-0";
    const std::string alive = "saving-" + std::to_string(::getpid()) + "-7";
    const auto leave = [&](const std::string& name) { writeBytes(pathOf(name), {1, 2, 3}); };
    const std::string path = pathOf("p.kvn");
    for (const bool byOpen : {false, true}) {
        SCOPED_TRACE(byOpen);
        leave(".p.kvn." + dead);
        leave(".p.kvn." + alive);
        leave(".q.kvn." + dead);
        if (byOpen)
            ASSERT_EQ(resetAndOpen(path), 0);
        else
            ASSERT_EQ(SaveFile(path, flagFalse), 0);
        LockFileAccess(path, lockRelease);
        EXPECT_FALSE(fs::exists(pathOf(".p.kvn." + dead)));
        EXPECT_TRUE(fs::exists(pathOf(".p.kvn." + alive)));
        EXPECT_TRUE(fs::exists(pathOf(".q.kvn." + dead)));
    }
}

TEST_F(ProjectFileTest, LockThatCannotBeTakenIsShownAndReported) {
    const std::string path = pathOf("gone.kvn");
    LockFileAccess(path, lockTake);
    ASSERT_EQ(shell.messages.size(), 1u);
    EXPECT_EQ(shell.messages[0], "There was an unknown error.  Path not found");
    EXPECT_EQ(shell.titles[0], "Corvalin Kelvarin");
    ASSERT_EQ(shell.reports.size(), 1u);
    EXPECT_TRUE(shell.reportsOnlyFrom("LockFileAccess", "Filemod"));
    // Releasing has nothing to report.
    LockFileAccess(path, lockRelease);
    EXPECT_EQ(shell.messages.size(), 1u);
}

} // namespace
} // namespace kelvarin
