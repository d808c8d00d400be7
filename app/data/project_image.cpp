// The byte image of the project file: the writer's layout, the reader with its version gates and
// upgrades, and the check of counts against arrays that both use.

#include "app/data/member_kind.h"
#include "app/data/post_installed_record.h"
#include "app/data/project_file.h"
#include "app/data/project_reset.h"
#include "app/data/windows1252.h"
#include "engine/model/post_installed.h"

#include "platform/errors/errors.h"

#include <cmath>
#include <cstring>
#include <limits>

namespace kelvarin {

namespace {

constexpr std::size_t textCountBytes = 2;
constexpr std::size_t maxTextBytes = std::numeric_limits<std::uint16_t>::max();

class ImageWriter {
public:
    std::vector<std::uint8_t> bytes;

    void i16(std::int16_t v) {
        const auto u = static_cast<std::uint16_t>(v);
        bytes.push_back(static_cast<std::uint8_t>(u & 0xFF));
        bytes.push_back(static_cast<std::uint8_t>(u >> 8));
    }
    void i32(std::int32_t v) {
        const auto u = static_cast<std::uint32_t>(v);
        for (int shift = 0; shift < 32; shift += 8)
            bytes.push_back(static_cast<std::uint8_t>((u >> shift) & 0xFF));
    }
    void f32(float v) {
        std::uint32_t u;
        std::memcpy(&u, &v, sizeof u);
        i32(static_cast<std::int32_t>(u));
    }
    template <std::size_t N> void reserved(const Reserved<N>& r) {
        bytes.insert(bytes.end(), r.begin(), r.end());
    }
    void text(const std::string& value, const std::string& field) {
        const std::string encoded = encode(value, field);
        if (encoded.size() > maxTextBytes)
            throw platform::Error(platform::ErrorNumber::InvalidProcedureCall,
                                  "The text of " + field + " is too long to be saved.", "SaveFile");
        i16(static_cast<std::int16_t>(static_cast<std::uint16_t>(encoded.size())));
        bytes.insert(bytes.end(), encoded.begin(), encoded.end());
    }
    template <std::size_t N> void fixed(const FixedText<N>& value, const std::string& field) {
        std::string encoded = encode(value.str(), field);
        encoded.resize(N, ' ');
        bytes.insert(bytes.end(), encoded.begin(), encoded.end());
    }
    template <class T, class F> void array(const std::vector<T>& values, F element) {
        if (values.empty()) {
            i16(0);
            return;
        }
        i16(1);
        i32(static_cast<std::int32_t>(values.size()));
        i32(0);
        for (std::size_t i = 0; i < values.size(); ++i)
            element(values[i], i);
    }

private:
    static std::string encode(const std::string& value, const std::string& field) {
        auto encoded = utf8ToWindows1252(value);
        if (!encoded)
            throw platform::Error(platform::ErrorNumber::InvalidProcedureCall,
                                  "The text of " + field +
                                      " holds a character that a project file cannot store. "
                                      "Change the text and save again.",
                                  "SaveFile");
        return *encoded;
    }
};

[[noreturn]] void imageEnds() {
    throw platform::Error(platform::ErrorNumber::InputPastEndOfFile,
                          "The file ends before its last record.", "OpenFile");
}

class ImageReader {
public:
    explicit ImageReader(std::span<const std::uint8_t> image) : image_(image) {}

    std::size_t remaining() const { return image_.size() - position_; }

    std::int16_t i16() {
        const auto* p = take(2);
        return static_cast<std::int16_t>(static_cast<std::uint16_t>(p[0] | (p[1] << 8)));
    }
    std::int32_t i32() {
        const auto* p = take(4);
        const std::uint32_t u =
            static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
            (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
        return static_cast<std::int32_t>(u);
    }
    float f32() {
        const auto u = static_cast<std::uint32_t>(i32());
        float v;
        std::memcpy(&v, &u, sizeof v);
        return v;
    }
    template <std::size_t N> void reserved(Reserved<N>& r) {
        const auto* p = take(N);
        std::memcpy(r.data(), p, N);
    }
    std::string text() {
        const auto count = static_cast<std::uint16_t>(i16());
        const auto* p = take(count);
        return windows1252ToUtf8(std::string_view(reinterpret_cast<const char*>(p), count));
    }
    template <std::size_t N> void fixed(FixedText<N>& value) {
        const auto* p = take(N);
        value = windows1252ToUtf8(std::string_view(reinterpret_cast<const char*>(p), N));
    }
    // Replaces the array with the file's. Each element needs at least minElementBytes, so that an
    // absurd element count is refused before anything is allocated.
    template <class T, class F>
    void array(std::vector<T>& values, std::size_t minElementBytes, F element) {
        const std::int16_t dimensions = i16();
        if (dimensions == 0) {
            values.clear();
            return;
        }
        if (dimensions != 1)
            badImage("an array with " + std::to_string(dimensions) + " dimensions");
        const std::int32_t count = i32();
        const std::int32_t lowerBound = i32();
        if (count < 0 || lowerBound != 0)
            badImage("an array with bounds that the program never writes");
        if (static_cast<std::uint64_t>(count) * minElementBytes > remaining())
            imageEnds();
        std::vector<T> read(static_cast<std::size_t>(count));
        for (auto& item : read)
            element(item);
        values = std::move(read);
    }

    [[noreturn]] static void badImage(const std::string& what) {
        throw platform::Error(platform::ErrorNumber::InputPastEndOfFile,
                              "The file holds " + what + ".", "OpenFile");
    }

private:
    const std::uint8_t* take(std::size_t n) {
        if (n > remaining())
            imageEnds();
        const auto* p = image_.data() + position_;
        position_ += n;
        return p;
    }

    std::span<const std::uint8_t> image_;
    std::size_t position_ = 0;
};

// ---- records, written and read field by field in the file's order ----

constexpr std::size_t rebarBytes = 16;
constexpr std::size_t loadCaseMinBytes = textCountBytes + 5 * 4;
constexpr std::size_t combinationMinBytes = textCountBytes + 5 * 4 + 2;
constexpr std::size_t designMinBytes = 2 * textCountBytes + 8 + 3 * 2 + 12 * textCountBytes +
                                       2 * 2 + 2 * textCountBytes + 8 * 4 + 11 * 2 +
                                       textCountBytes + 12 + 3 * 2;
constexpr std::size_t anchorBytes = 68;
constexpr std::size_t anchorPropsMinBytes = 44 + 5 * textCountBytes;
constexpr std::size_t planPointBytes = 8;

void writeRebar(ImageWriter& w, const RebarRecord& r) {
    w.i16(r.Id);
    w.i16(r.Size);
    w.f32(r.Diameter);
    w.f32(r.Area);
    w.f32(r.Weight);
}
void readRebar(ImageReader& r, RebarRecord& b) {
    b.Id = r.i16();
    b.Size = r.i16();
    b.Diameter = r.f32();
    b.Area = r.f32();
    b.Weight = r.f32();
}

void writeBarTables(ImageWriter& w, const RebarTables& t) {
    w.i16(t.EngBarCount);
    w.i16(t.MetBarCount);
    for (const auto* table : {&t.EngBars, &t.MetBars, &t.EngToMetBars, &t.MetToEngBars})
        w.array(*table, [&](const RebarRecord& b, std::size_t) { writeRebar(w, b); });
}
void readBarTables(ImageReader& r, RebarTables& t) {
    t.EngBarCount = r.i16();
    t.MetBarCount = r.i16();
    for (auto* table : {&t.EngBars, &t.MetBars, &t.EngToMetBars, &t.MetToEngBars})
        r.array(*table, rebarBytes, [&](RebarRecord& b) { readRebar(r, b); });
}

template <class Info, class F> void forEachInfoText(Info& info, F f) {
    f(info.CompanyName, "CompanyName");
    f(info.CompanyAddress, "CompanyAddress");
    f(info.DesignedBy, "DesignedBy");
    f(info.CheckedBy, "CheckedBy");
    f(info.ProjectName, "ProjectName");
    f(info.ProjectLocation, "ProjectLocation");
    f(info.Client, "Client");
    f(info.ProjectNumber, "ProjectNumber");
    f(info.ProjectType, "ProjectType");
    f(info.ProjectDescription, "ProjectDescription");
    f(info.YearEngineered, "YearEngineered");
    f(info.ProjectCategory, "ProjectCategory");
}

template <class S, class F32, class I16> void forEachSettingsNumber(S& s, F32 f32, I16 i16) {
    f32(s.ConcreteStrength);
    f32(s.ConcreteUnitWeight);
    f32(s.ClearCover);
    f32(s.RebarYieldStrength);
    f32(s.SteelUnitWeight);
    f32(s.SteelModulus);
    f32(s.MinRebarSpacing);
    f32(s.MinReinforcementRatio);
    i16(s.MaxBarCount);
    i16(s.BarOrientation);
    i16(s.MaxEngLongBarSize);
    i16(s.MinEngLongBarSize);
    i16(s.MaxEngTieBarSize);
    i16(s.MinEngTieBarSize);
    i16(s.MaxMetLongBarSize);
    i16(s.MinMetLongBarSize);
    i16(s.MaxMetTieBarSize);
    i16(s.MinMetTieBarSize);
}

template <class L, class F> void forEachLoadValue(L& l, F f) {
    f(l.Axial);
    f(l.ShearX);
    f(l.ShearZ);
    f(l.MomentX);
    f(l.MomentZ);
}

void writeDesign(ImageWriter& w, const DesignRecord& d, const std::string& where) {
    w.text(d.Reserved1, where);
    w.text(d.Reserved2, where);
    w.reserved(d.Reserved3);
    w.i16(d.LoadCaseCount);
    w.i16(d.UnfactoredCombCount);
    w.i16(d.UltimateCombCount);
    forEachInfoText(d.Info, [&](const std::string& t, const char* name) {
        w.text(t, name + (" of " + where));
    });
    const auto& s = d.Settings;
    w.i16(s.InputUnits);
    w.i16(s.OutputUnits);
    w.text(s.CodeText, "CodeText of " + where);
    w.text(s.CodeEdition, "CodeEdition of " + where);
    forEachSettingsNumber(
        s, [&](float v) { w.f32(v); }, [&](std::int16_t v) { w.i16(v); });
    w.reserved(s.Reserved1);
    w.text(s.Reserved2, where);
    w.reserved(s.Reserved3);
    w.array(d.LoadCases, [&](const LoadCaseRecord& c, std::size_t i) {
        w.text(c.Name, "the name of load case " + std::to_string(i) + " of " + where);
        forEachLoadValue(c, [&](float v) { w.f32(v); });
    });
    for (const auto* list : {&d.UnfactoredCombs, &d.UltimateCombs}) {
        const char* kind = list == &d.UnfactoredCombs ? "unfactored" : "factored";
        w.array(*list, [&](const LoadCombinationRecord& c, std::size_t i) {
            w.text(c.Name, "the name of " + std::string(kind) + " load combination " +
                               std::to_string(i) + " of " + where);
            forEachLoadValue(c, [&](float v) { w.f32(v); });
            w.array(c.Factors, [&](float f, std::size_t) { w.f32(f); });
        });
    }
}

void readDesign(ImageReader& r, DesignRecord& d) {
    d.Reserved1 = r.text();
    d.Reserved2 = r.text();
    r.reserved(d.Reserved3);
    d.LoadCaseCount = r.i16();
    d.UnfactoredCombCount = r.i16();
    d.UltimateCombCount = r.i16();
    forEachInfoText(d.Info, [&](std::string& t, const char*) { t = r.text(); });
    auto& s = d.Settings;
    s.InputUnits = r.i16();
    s.OutputUnits = r.i16();
    s.CodeText = r.text();
    s.CodeEdition = r.text();
    forEachSettingsNumber(
        s, [&](float& v) { v = r.f32(); }, [&](std::int16_t& v) { v = r.i16(); });
    r.reserved(s.Reserved1);
    s.Reserved2 = r.text();
    r.reserved(s.Reserved3);
    r.array(d.LoadCases, loadCaseMinBytes, [&](LoadCaseRecord& c) {
        c.Name = r.text();
        forEachLoadValue(c, [&](float& v) { v = r.f32(); });
    });
    for (auto* list : {&d.UnfactoredCombs, &d.UltimateCombs}) {
        r.array(*list, combinationMinBytes, [&](LoadCombinationRecord& c) {
            c.Name = r.text();
            forEachLoadValue(c, [&](float& v) { v = r.f32(); });
            r.array(c.Factors, 4, [&](float& f) { f = r.f32(); });
        });
    }
}

void writeDesigns(ImageWriter& w, const DesignList& designs) {
    w.i16(designs.Count);
    w.array(designs.Items, [&](const DesignRecord& d, std::size_t i) {
        writeDesign(w, d, "design " + std::to_string(i));
    });
}
void readDesigns(ImageReader& r, DesignList& designs) {
    designs.Count = r.i16();
    r.array(designs.Items, designMinBytes, [&](DesignRecord& d) { readDesign(r, d); });
}

// The 16-bit and 32-bit fields of AnchorStruct from ConsiderRebarConflict to
// UserShearGroupArea: 164 bytes.
template <class A, class I16, class F32, class R>
void forEachAnchorBlockField(A& a, I16 i16, F32 f32, R raw) {
    i16(a.ConsiderRebarConflict);
    raw(a.Reserved1);
    raw(a.Reserved2);
    i16(a.AnchorCoordsEdited);
    i16(a.RebarCoordsEdited);
    i16(a.GroutPadUsed);
    i16(a.UseDefaultEmbedment);
    i16(a.AllAnchorsInTension);
    i16(a.AllAnchorsInShear);
    i16(a.ConsiderTensileDuctility);
    i16(a.ConsiderShearDuctility);
    i16(a.ConsiderTensileReinf);
    i16(a.ConsiderShearReinf);
    i16(a.EdgeDistancesRevised);
    i16(a.ConsiderUserGroupArea);
    i16(a.UseDefaultShearEdgeDist);
    i16(a.AnchorRecordIndex);
    i16(a.SeismicRisk);
    i16(a.ConflictBasis);
    i16(a.DesignCodeIndex);
    i16(a.CircularAnchorCount);
    i16(a.AnchorsAlongX);
    i16(a.AnchorsAlongZ);
    i16(a.AnchorPattern);
    i16(a.NumAnchors);
    i16(a.UnitSystem);
    f32(a.BoltCircleDiameter);
    f32(a.BoltCircleSpacing);
    raw(a.Reserved3);
    f32(a.ConflictDistance);
    f32(a.ConflictMultiplier);
    f32(a.BoltCircleStartAngle);
    f32(a.TensionEdgeC1);
    f32(a.TensionEdgeC2);
    f32(a.TensionEdgeC3);
    f32(a.TensionEdgeC4);
    f32(a.UserShearEdgeC1);
    f32(a.UserShearEdgeC2);
    f32(a.UserShearEdgeC4);
    for (auto& v : a.DefaultShearEdgeDist)
        f32(v);
    raw(a.Reserved4);
    f32(a.SpacingX);
    f32(a.SpacingZ);
    raw(a.Reserved5);
    f32(a.UserTensionGroupArea);
    f32(a.UserShearGroupArea);
}

template <class C, class F32, class R> void forEachConcreteNumber(C& c, F32 f32, R raw) {
    f32(c.CompressiveStrength);
    f32(c.UnitWeight);
    f32(c.CrackingStrength);
    raw(c.Reserved1);
    f32(c.Height);
    f32(c.Diameter);
    f32(c.Length);
    f32(c.Width);
    f32(c.OctSideLength);
    raw(c.Reserved2);
}

template <class A, class F32, class I16, class R>
void forEachAnchorField(A& a, F32 f32, I16 i16, R raw) {
    raw(a.Reserved1);
    f32(a.DefaultEmbedment);
    f32(a.Embedment);
    raw(a.Reserved2);
    f32(a.TensileSteelStrength);
    f32(a.TensileBreakoutStrength);
    f32(a.PullOutStrength);
    f32(a.SideFaceBlowoutStrength);
    f32(a.ShearSteelStrength);
    f32(a.ShearBreakoutStrength);
    f32(a.PryOutStrength);
    i16(a.ResistsTension);
    i16(a.ResistsShear);
    raw(a.Reserved3);
}

template <class P, class F32, class R> void forEachAnchorPropsNumber(P& p, F32 f32, R raw) {
    f32(p.Area);
    f32(p.BearingArea);
    f32(p.Diameter);
    f32(p.GroutThickness);
    f32(p.HookLength);
    f32(p.ProjectionHeight);
    raw(p.Reserved1);
    f32(p.MinTensile);
    f32(p.ThreadsPerInch);
    f32(p.Weight);
    f32(p.MinYield);
}

template <class P, class F> void forEachAnchorPropsText(P& p, F f) {
    f(p.AnchorKind, "AnchorKind");
    f(p.AnchorDescription, "AnchorDescription");
    f(p.AnchorClass, "AnchorClass");
    f(p.Reserved2, "AnchorProps");
    f(p.ASTM, "ASTM");
}

template <class R, class F32, class I16> void forEachReinforcementNumber(R& r, F32 f32, I16 i16) {
    i16(r.BarsXFace);
    i16(r.BarsZFace);
    i16(r.TotalBars);
    f32(r.LongBarDiameter);
    f32(r.ClearCover);
    f32(r.BarOffsetAngle);
    f32(r.YieldStrength);
    f32(r.TieBarDiameter);
    f32(r.DevelopmentLength);
    f32(r.TopClearCover);
}

// The bar points with as many points at the origin added as TotalBars needs: the member page
// may set the count of a circular or octagonal member without resizing the points.
std::vector<PlanPoint> barPointsForCount(const ReinforcementRecord& r) {
    std::vector<PlanPoint> points = r.BarCoords;
    if (r.TotalBars > 0 && points.size() < static_cast<std::size_t>(r.TotalBars) + 1)
        points.resize(static_cast<std::size_t>(r.TotalBars) + 1, PlanPoint{});
    return points;
}

void writeAnchorData(ImageWriter& w, const AnchorStruct& a) {
    auto f32 = [&](float v) { w.f32(v); };
    auto i16 = [&](std::int16_t v) { w.i16(v); };
    auto raw = [&](const auto& r) { w.reserved(r); };
    w.text(a.AnchorTableName, "AnchorTableName");
    forEachAnchorBlockField(a, i16, f32, raw);
    w.text(a.Reserved6, "AnchorData");
    w.text(a.ConflictBasisText, "ConflictBasisText");
    w.i16(a.Concrete.ConcreteType);
    w.i16(a.Concrete.MemberShape);
    forEachConcreteNumber(a.Concrete, f32, raw);
    w.text(a.Concrete.Reserved3, "Concrete");
    w.reserved(a.Criteria.Reserved1);
    w.text(a.Criteria.Reserved2, "Criteria");
    w.text(a.Criteria.Reserved3, "Criteria");
    w.f32(a.Criteria.AllowableInteractionRatio);
    w.array(a.Anchors,
            [&](const AnchorRecord& r, std::size_t) { forEachAnchorField(r, f32, i16, raw); });
    w.array(a.AnchorProps, [&](const AnchorPropertyRecord& p, std::size_t i) {
        forEachAnchorPropsNumber(p, f32, raw);
        forEachAnchorPropsText(p, [&](const std::string& t, const char* name) {
            w.text(t, std::string(name) + " of anchor " + std::to_string(i));
        });
    });
    w.array(a.AnchorCoords, [&](const PlanPoint& p, std::size_t) {
        w.f32(p.X);
        w.f32(p.Z);
    });
    forEachReinforcementNumber(a.Reinforcement, f32, i16);
    w.array(barPointsForCount(a.Reinforcement), [&](const PlanPoint& p, std::size_t) {
        w.f32(p.X);
        w.f32(p.Z);
    });
    w.i16(a.Reinforcement.LongBarSize);
    w.i16(a.Reinforcement.TieBarSize);
}

void readAnchorData(ImageReader& r, AnchorStruct& a) {
    auto f32 = [&](float& v) { v = r.f32(); };
    auto i16 = [&](std::int16_t& v) { v = r.i16(); };
    auto raw = [&](auto& bytes) { r.reserved(bytes); };
    a.AnchorTableName = r.text();
    forEachAnchorBlockField(a, i16, f32, raw);
    a.Reserved6 = r.text();
    a.ConflictBasisText = r.text();
    a.Concrete.ConcreteType = r.i16();
    a.Concrete.MemberShape = r.i16();
    forEachConcreteNumber(a.Concrete, f32, raw);
    a.Concrete.Reserved3 = r.text();
    r.reserved(a.Criteria.Reserved1);
    a.Criteria.Reserved2 = r.text();
    a.Criteria.Reserved3 = r.text();
    a.Criteria.AllowableInteractionRatio = r.f32();
    r.array(a.Anchors, anchorBytes,
            [&](AnchorRecord& rec) { forEachAnchorField(rec, f32, i16, raw); });
    r.array(a.AnchorProps, anchorPropsMinBytes, [&](AnchorPropertyRecord& p) {
        forEachAnchorPropsNumber(p, f32, raw);
        forEachAnchorPropsText(p, [&](std::string& t, const char*) { t = r.text(); });
    });
    r.array(a.AnchorCoords, planPointBytes, [&](PlanPoint& p) {
        p.X = r.f32();
        p.Z = r.f32();
    });
    forEachReinforcementNumber(a.Reinforcement, f32, i16);
    r.array(a.Reinforcement.BarCoords, planPointBytes, [&](PlanPoint& p) {
        p.X = r.f32();
        p.Z = r.f32();
    });
    a.Reinforcement.BarCoords = barPointsForCount(a.Reinforcement);
    a.Reinforcement.LongBarSize = r.i16();
    a.Reinforcement.TieBarSize = r.i16();
}

template <class V, class F32, class I16> void forEachProductValue(V& v, F32 f32, I16 i16) {
    f32(v.AxialStiffnessFactor);
    i16(v.ComputeShearSteelStrength);
    i16(v.ComputeTensileSteelStrength);
    i16(v.ConsiderSeismicShearSteelStrength);
    i16(v.ConsiderSeismicTensilePullOutStrength);
    i16(v.ConsiderTensilePullOutStrength);
    f32(v.CritEdgeDistanceCac);
    f32(v.EffectivenessFactorK);
    i16(v.IsAnchorQualifiedForBothConcreteTypes);
    i16(v.IsEffectiveFactorKcFromManufacturer);
    f32(v.MinEdgeDistance);
    f32(v.MinEmbedment);
    f32(v.PullOutStrength);
    f32(v.SeismicShearSteelStrength);
    f32(v.SeismicTensionPullOutStrength);
    f32(v.ShearSteelStrength);
    f32(v.TensionCrackingModificationFactorPsicN);
    f32(v.TensionSteelStrength);
    f32(v.UncrackedConcreteTensionCrackingModificationFactorPsicpN);
    i16(v.ComputeCritEdgeDistCac);
    f32(v.CriticalEdgeDistanceCacMultiplier);
    f32(v.UncrackedBondStrength);
}

// An array dimensioned for a count needs elements 0..count; a count of 0 also allows an array
// that was never dimensioned. Longer arrays are allowed.
bool lacksElements(std::size_t size, std::int16_t count) {
    return count < 0 || (count > 0 && size < static_cast<std::size_t>(count) + 1);
}

// The clamp of a stored value into its range; a value that is not a number takes the fallback.
float clampOr(float value, float low, float high, float fallbackBelow, float fallbackAbove) {
    if (std::isnan(value) || value < low)
        return fallbackBelow;
    if (value > high)
        return fallbackAbove;
    return value;
}

// ---- the tail: sections 5 to 20, each since the version that first wrote it ----

// What the reader makes of a stored value outside its range.
float percentOrLimit(float value) {
    return clampOr(value, 0.0f, 100.0f, 0.0f, 100.0f);
}
// psi,c,V for cracked concrete lies in [1.0, 1.4] (ACI 318 D.6.2.7); anything else is 1.0.
float crackedPsiCVOrOne(float value) {
    return (value >= 1.0f && value <= 1.4f) ? value : 1.0f;
}

// The file's tail in its order. Each entry is gated by the version that first wrote it; a file
// older than that gets the upgrade beside the gate instead. The writer writes every entry; the
// reader reads what the file's version holds.
template <class Model, class IO> void forEachTailField(Model& m, IO& io) {
    io.since(2.4f, [&] {
        // 5, 6
        auto& psi = m.PsiFactorOverrides;
        io.i16(psi.Override);
        for (auto* value : {&psi.PsiEcN, &psi.PsiEdN, &psi.PsiCN, &psi.PsiCP, &psi.PsiEcV,
                            &psi.PsiEdV, &psi.PsiCV})
            io.f32(*value);
        for (auto& flag : m.PsiUserFlags)
            io.i16(flag);
        // 7: NumAnchors + 1 values without an array header
        io.floats(m.AnchorAuxValues, static_cast<std::size_t>(m.AnchorData.NumAnchors) + 1);
    });
    // 8, 9. Files up to 2.4 had no member record: a pedestal with reinforcement input, anchors not
    // rigidly connected, shear breakout considered.
    const auto pedestalMember = [](ProjectData& p) {
        p.AnchorsRigidlyConnected = flagFalse;
        p.ConsiderShearBreakOut = flagTrue;
        p.MemberData.MemberType = memberTypes::pedestal;
        p.MemberData.EnableReinfParameters = flagTrue;
    };
    io.since(2.5f, pedestalMember, [&] {
        io.i16(m.MemberData.EnableReinfParameters);
        io.i16(m.MemberData.ReinfParametersSet);
        io.fixed(m.MemberData.MemberType, "MemberType");
        io.i16(m.AnchorsRigidlyConnected);
        io.i16(m.ConsiderShearBreakOut);
    });
    // 10; the arrays read, or missing from an older file, grow to the bounds the program keeps.
    io.since(2.51f, [&] {
        io.array(m.PsiExtraFactors.Values);
        io.array(m.PsiExtraFactors.UserFlags);
    });
    io.afterReading([](ProjectData& p) { UpgradePsiExtraArrays(p); });
    // 11 to 13. Files before 2.6 kept no group centre and no bearing area of their own.
    const auto centreAndBearingArea = [](ProjectData& p) {
        UpgradeGroupCentre(p);
        DefaultBearingAreaFromAnchor(p);
    };
    io.since(2.6f, centreAndBearingArea, [&] {
        io.f32(m.DatabaseBearingArea);
        io.afterReading([](ProjectData& p) {
            if (p.DatabaseBearingArea <= 0)
                DefaultBearingAreaFromAnchor(p);
        });
        io.i16(m.GroupCentre.AllGridNodes);
        io.f32(m.GroupCentre.CentreX);
        io.f32(m.GroupCentre.CentreZ);
        io.i16(m.UseUserBearingArea);
        io.f32(m.UserBearingArea);
        io.i16(m.UseSteelElementLoadFactor);
        io.f32(m.SteelElementLoadFactor);
    });
    // 14 to 16
    io.since(3.0f, [&] {
        io.f32(m.TieSpacing);
        io.i32(m.AnchorLocation);
        for (auto& phi : m.PhiFactors)
            io.f32(phi);
        io.i16(m.PostInstalledCategory);
    });
    // 17, 18. Files up to 3.0 knew no lightweight factor or concrete condition, and called
    // mechanical post-installed anchors by their type ("Expansion", "Undercut"). The product data
    // belong to the file: when it holds none, the project has none, never the previous project's.
    const auto olderConcreteAndKinds = [](ProjectData& p) {
        p.LightweightConcreteFactor = 1;
        p.SelectConcreteCondition = flagFalse;
        p.ConsiderSeismicFactorForDuctility = flagFalse;
        p.ConsiderParallelShearBreakOut = flagFalse;
        UpgradeAnchorKinds(p.AnchorData);
        p.PostInstalledAnchorData.reset();
    };
    io.since(4.0f, olderConcreteAndKinds, [&] {
        io.f32(m.LightweightConcreteFactor);
        io.i16(m.SelectConcreteCondition);
        io.i16(m.ConcreteUncracked);
        io.i16(m.ConsiderSeismicFactorForDuctility);
        io.i16(m.ConsiderParallelShearBreakOut);
        // A project without anchor 1 is neither post-installed nor bonded.
        io.productData(isPostInstalledGroup(m.AnchorData), m.PostInstalledAnchorData,
                       m.BondedSeismicValuesTaken && isBondedGroup(m.AnchorData));
    });
    // 19, 20
    io.since(4.1f, [&] {
        if (isBondedGroup(m.AnchorData)) {
            io.f32(m.BondIncreaseCompStrengthPct, percentOrLimit);
            io.f32(m.BondIncreaseShortTermPct, percentOrLimit);
            io.f32(m.BondSeismicReduction, bondReductionFactor);
            io.f32(m.BondSeismicShearReduction, bondReductionFactor);
        }
        io.f32(m.CrackedPsiCV, crackedPsiCVOrOne);
    });
    // Nothing new in the file. Some builds before 4.31 left the "consider seismic pullout" flag
    // of a mechanical product chosen before a bonded one, or wrote their Run's reduced and
    // increased bond stress into the product; others stored the product's own seismic bond
    // stress or its cracked one. A file does not tell which build wrote it. From 4.31 a file
    // marks the seismic values of a bonded product that were taken in place of its row.
    io.since(
        4.31f, [](ProjectData& p) { UpgradeBondedSeismicValues(p); },
        [&] { io.afterReading([](ProjectData& p) { ReadTakenBondedSeismicValues(p); }); });
}

class TailWriter {
public:
    explicit TailWriter(ImageWriter& w) : w_(w) {}

    // Every entry is written, whatever its version.
    template <class Body> void since(float, Body body) { body(); }
    template <class Upgrade, class Body> void since(float, Upgrade, Body body) { body(); }
    template <class Fix> void afterReading(Fix) {}

    void i16(std::int16_t v) { w_.i16(v); }
    void i32(std::int32_t v) { w_.i32(v); }
    void f32(float v) { w_.f32(v); }
    void f32(float v, float (*)(float)) { w_.f32(v); }
    template <std::size_t N> void fixed(const FixedText<N>& value, const char* field) {
        w_.fixed(value, field);
    }
    template <class T> void array(const std::vector<T>& values) {
        w_.array(values, [&](T v, std::size_t) { write(v); });
    }
    // 0 for any value the vector lacks.
    void floats(const std::vector<float>& values, std::size_t count) {
        for (std::size_t i = 0; i < count; ++i)
            w_.f32(i < values.size() ? values[i] : 0.0f);
    }
    // For a post-installed group: a flag, then the product's values when there is one. Seismic
    // values taken in place of the product's row are marked by the sign of the seismic stress,
    // which no product gives below 0.
    void productData(bool held, const std::shared_ptr<grendolt::clsPostInstalledAnchors>& product,
                     bool seismicValuesTaken) {
        if (!held)
            return;
        w_.i16(product ? flagTrue : flagFalse);
        if (product) {
            auto values = postInstalledFileValues(*product);
            if (seismicValuesTaken)
                values.SeismicTensionPullOutStrength =
                    -std::fabs(values.SeismicTensionPullOutStrength);
            forEachProductValue(
                values, [&](float v) { w_.f32(v); }, [&](std::int16_t v) { w_.i16(v); });
        }
    }

private:
    void write(float v) { w_.f32(v); }
    void write(std::int16_t v) { w_.i16(v); }

    ImageWriter& w_;
};

class TailReader {
public:
    TailReader(ImageReader& r, ProjectData& model)
        : r_(r), model_(model), version_(model.FileHeader.Version) {}

    // An entry the file holds is read; a file older than the entry gets its upgrade instead.
    // Version gates compare 32-bit floats: a file written by 2.4 holds 2.4f.
    template <class Body> void since(float version, Body body) {
        since(
            version, [](ProjectData&) {}, body);
    }
    template <class Upgrade, class Body> void since(float version, Upgrade upgrade, Body body) {
        if (version_ >= version)
            body();
        else
            upgrade(model_);
    }
    template <class Fix> void afterReading(Fix fix) { fix(model_); }

    void i16(std::int16_t& v) { v = r_.i16(); }
    void i32(std::int32_t& v) { v = r_.i32(); }
    void f32(float& v) { v = r_.f32(); }
    void f32(float& v, float (*inRange)(float)) { v = inRange(r_.f32()); }
    template <std::size_t N> void fixed(FixedText<N>& value, const char*) { r_.fixed(value); }
    template <class T> void array(std::vector<T>& values) {
        r_.array(values, sizeof(T), [&](T& v) { read(v); });
    }
    void floats(std::vector<float>& values, std::size_t count) {
        if (count * 4 > r_.remaining())
            imageEnds();
        std::vector<float> read(count);
        for (auto& value : read)
            value = r_.f32();
        values = std::move(read);
    }
    // The mark of taken seismic values is read with the version that writes it.
    void productData(bool held, std::shared_ptr<grendolt::clsPostInstalledAnchors>& product, bool) {
        product.reset();
        if (!held || r_.i16() == 0)
            return;
        PostInstalledFileValues values;
        forEachProductValue(
            values, [&](float& f) { f = r_.f32(); }, [&](std::int16_t& f) { f = r_.i16(); });
        product = makePostInstalledAnchors(values);
    }

private:
    void read(float& v) { v = r_.f32(); }
    void read(std::int16_t& v) { v = r_.i16(); }

    ImageReader& r_;
    ProjectData& model_;
    const float version_;
};

} // namespace

std::string checkRecordCounts(const ProjectData& model) {
    const auto& t = model.BarTables;
    if (lacksElements(t.EngBars.size(), t.EngBarCount) ||
        lacksElements(t.EngToMetBars.size(), t.EngBarCount))
        return "The English bar table holds fewer bars than its count.";
    if (lacksElements(t.MetBars.size(), t.MetBarCount) ||
        lacksElements(t.MetToEngBars.size(), t.MetBarCount))
        return "The metric bar table holds fewer bars than its count.";
    const auto& designs = model.Designs;
    if (lacksElements(designs.Items.size(), designs.Count))
        return "The project holds fewer designs than its count.";
    for (int i = 1; i <= designs.Count; ++i) {
        const auto& d = designs.Items[static_cast<std::size_t>(i)];
        const std::string where = " of design " + std::to_string(i);
        if (lacksElements(d.LoadCases.size(), d.LoadCaseCount))
            return "The load cases" + where + " are fewer than their count.";
        if (lacksElements(d.UnfactoredCombs.size(), d.UnfactoredCombCount))
            return "The unfactored load combinations" + where + " are fewer than their count.";
        if (lacksElements(d.UltimateCombs.size(), d.UltimateCombCount))
            return "The factored load combinations" + where + " are fewer than their count.";
        for (const auto* list : {&d.UnfactoredCombs, &d.UltimateCombs}) {
            const int n = list == &d.UnfactoredCombs ? d.UnfactoredCombCount : d.UltimateCombCount;
            for (int j = 1; j <= n; ++j)
                if (lacksElements((*list)[static_cast<std::size_t>(j)].Factors.size(),
                                  d.LoadCaseCount))
                    return "Load combination " + std::to_string(j) + where +
                           " has fewer factors than there are load cases.";
        }
    }
    const auto& a = model.AnchorData;
    if (lacksElements(a.Anchors.size(), a.NumAnchors) ||
        lacksElements(a.AnchorProps.size(), a.NumAnchors) ||
        lacksElements(a.AnchorCoords.size(), a.NumAnchors))
        return "The anchors are fewer than their count.";
    // Fewer bar points than TotalBars are allowed: the missing ones are points at the origin.
    if (a.Reinforcement.TotalBars < 0)
        return "The reinforcing bars are fewer than their count.";
    return {};
}

std::vector<std::uint8_t> buildProjectImage(const ProjectData& model) {
    if (auto problem = checkRecordCounts(model); !problem.empty())
        throw platform::Error(platform::ErrorNumber::SubscriptOutOfRange, problem, "SaveFile");
    ImageWriter w;
    // 1: header
    w.fixed(model.FileHeader.Magic, "the file header");
    w.f32(model.FileHeader.Version);
    // 2 to 4
    writeBarTables(w, model.BarTables);
    writeDesigns(w, model.Designs);
    writeAnchorData(w, model.AnchorData);
    // 5 to 20
    TailWriter tail(w);
    forEachTailField(model, tail);
    return std::move(w.bytes);
}

std::int16_t checkProjectHeader(std::span<const std::uint8_t> image, ProjectFileHeader& header,
                                float programVersion) {
    ImageReader r(image);
    r.fixed(header.Magic);
    header.Version = r.f32();
    std::string_view magic = header.Magic.str();
    while (!magic.empty() && magic.front() == ' ')
        magic.remove_prefix(1);
    while (!magic.empty() && magic.back() == ' ')
        magic.remove_suffix(1);
    if (magic != projectFileMagic)
        return fileNotValid;
    const float v = header.Version;
    // A version that is not a number or older than any file the program wrote is damage: read
    // as an old file it would silently lose the records that old files lack.
    if (!(v >= oldestFileVersion))
        ImageReader::badImage("a version number that no program ever wrote");
    if (v > programVersion)
        return fileNewerVersion;
    return fileOpenOk;
}

std::int16_t parseProjectImage(std::span<const std::uint8_t> image, ProjectData& model,
                               float programVersion) {
    // Read into a new project, never into the project open before: a value the file does not
    // hold (a record its version did not write yet, or the bond values of a group that is not
    // bonded) is the new project's, with the upgrades of its version, so that a file opens as
    // the same project whatever was open before it.
    ProjectData read;
    if (InitializeProjectModel(read) != 0)
        throw platform::Error(platform::ErrorNumber::InvalidProcedureCall,
                              "A new project could not be made to read the file into.", "OpenFile");
    if (const auto status = checkProjectHeader(image, read.FileHeader, programVersion);
        status != fileOpenOk)
        return status;
    ImageReader r(image.subspan(projectHeaderBytes));
    readBarTables(r, read.BarTables);
    readDesigns(r, read.Designs);
    readAnchorData(r, read.AnchorData);
    if (auto problem = checkRecordCounts(read); !problem.empty())
        throw platform::Error(platform::ErrorNumber::SubscriptOutOfRange, problem, "OpenFile");

    TailReader tail(r, read);
    forEachTailField(read, tail);
    // The writer leaves nothing after the last record: more bytes are a damaged file, or a newer
    // file stamped with an older version whose records would be ignored.
    if (r.remaining() != 0)
        ImageReader::badImage(std::to_string(r.remaining()) + " bytes after its last record");
    model = std::move(read);
    return fileOpenOk;
}

void UpgradeGroupCentre(ProjectData& model) {
    auto& a = model.AnchorData;
    if (a.AnchorPattern != 0)
        return;
    if (a.AnchorCoordsEdited != 0) {
        a.AnchorPattern = 2;
        return;
    }
    const int nx = a.AnchorsAlongX;
    const int nz = a.AnchorsAlongZ;
    if (nx < 2 || nz < 2)
        return;
    model.GroupCentre.AllGridNodes = (a.NumAnchors == 2 * nz + 2 * nx - 4) ? 0 : 1;
    // Without anchor 1 there is no corner to measure the centre from.
    if (a.AnchorCoords.size() < 2)
        return;
    const double x1 = a.AnchorCoords[1].X;
    const double z1 = a.AnchorCoords[1].Z;
    const double sx = a.SpacingX;
    const double sz = a.SpacingZ;
    const double centreX = (nx % 2 == 1) ? (nx / 2) * sx + x1 : (nx / 2 - 1) * sx + 0.5 * sx + x1;
    const double centreZ = (nz % 2 == 1) ? z1 - (nz / 2) * sz : z1 - (nz / 2 - 1) * sz - 0.5 * sz;
    model.GroupCentre.CentreX = static_cast<float>(centreX);
    model.GroupCentre.CentreZ = static_cast<float>(centreZ);
}

void DefaultBearingAreaFromAnchor(ProjectData& model) {
    if (model.AnchorData.NumAnchors > 0 && model.AnchorData.AnchorProps.size() > 1)
        model.DatabaseBearingArea = model.AnchorData.AnchorProps[1].BearingArea;
}

void UpgradeBondedSeismicValues(ProjectData& model) {
    const auto& product = model.PostInstalledAnchorData;
    if (!product || !isBondedGroup(model.AnchorData))
        return;
    // The stored flag and stress may be the product's own seismic bond stress, its cracked bond
    // stress, or what another product or an earlier Run left there: the design takes the least
    // they can mean until the product's row is read at Open. A stored stress can be a seismic or
    // cracked one only when it lies above 0 and below the uncracked stress.
    const bool uncracked = model.SelectConcreteCondition != 0 && model.ConcreteUncracked == 1;
    const float stored = product->SeismicTensionPullOutStrength;
    const float design = product->PullOutStrength;
    const float uncrackedStress = uncracked ? design : product->UncrackedBondStrength;
    const bool bounded = uncracked || uncrackedStress > 0; // a cracked file may hold none
    const bool meaningful = stored > 0 && (!bounded || stored < uncrackedStress);
    if (uncracked) {
        // The stored stress as the cracked one, which the run reduces (less than taking it as
        // the seismic one); without one the file holds no cracked stress, and the design takes
        // the least one a product without data is given, never one from the uncracked stress.
        // A stress equal to what the file's own Run wrote there (the reduction x the uncracked
        // stress x (1 + the short-term increase), all held in the file) is no cracked one.
        const double ran = double(bondReductionFactor(model.BondSeismicReduction)) * design *
                           (1.0 + model.BondIncreaseShortTermPct / 100.0);
        const bool ranStress = meaningful && std::fabs(stored - ran) <= 1e-5 * ran;
        model.BondedSeismicStressOfARun = ranStress ? stored : 0.0f;
        product->ConsiderSeismicTensilePullOutStrength = false;
        product->SeismicTensionPullOutStrength =
            meaningful && !ranStress ? stored : grendolt::leastCrackedBondStress(design);
    } else {
        // The design's own stress is the cracked one: reduced, unless the stored stress is less.
        const float reduced = bondReductionFactor(model.BondSeismicReduction) * design;
        const bool own = meaningful && stored < reduced;
        product->ConsiderSeismicTensilePullOutStrength = own;
        product->SeismicTensionPullOutStrength = own ? stored : design > 0 ? design : 0.0f;
    }
    model.BondedSeismicValuesToRead = true;
}

void ReadTakenBondedSeismicValues(ProjectData& model) {
    auto& product = model.PostInstalledAnchorData;
    if (!product || !isBondedGroup(model.AnchorData) ||
        !std::signbit(product->SeismicTensionPullOutStrength))
        return;
    product->SeismicTensionPullOutStrength = std::fabs(product->SeismicTensionPullOutStrength);
    model.BondedSeismicValuesToRead = true;
    model.BondedSeismicValuesTaken = true;
}

bool UpgradeAnchorKinds(AnchorStruct& anchors) {
    const std::size_t last = std::min<std::size_t>(
        anchors.NumAnchors > 0 ? static_cast<std::size_t>(anchors.NumAnchors) : 0,
        anchors.AnchorProps.empty() ? 0 : anchors.AnchorProps.size() - 1);
    for (std::size_t i = 1; i <= last; ++i) {
        auto& kind = anchors.AnchorProps[i].AnchorKind;
        if (kind == "Expansion" || kind == "Undercut" || kind == "Post-installed")
            kind = anchorKindMechanical;
    }
    return anchors.NumAnchors > 0;
}

} // namespace kelvarin
