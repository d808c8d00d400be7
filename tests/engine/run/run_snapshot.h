/*
 * Turns the state that the engine holds after a design run into one ordered text of name=value
 * lines. RunSnapshot does the formatting, the free helpers each write one kind of result list
 * under a prefix they are given, and snapshotOfRun walks the anchor group, the shared engine state
 * and the run's own fields through them in a fixed order. The engine state and the group outlive a
 * run, so a snapshot has to be taken before the next run changes them. Order and names are part of
 * the comparison: two snapshots can be compared only when the same sequence of calls wrote both.
 */
#pragma once
// Everything a design run leaves behind, written out as text with every float as its bit pattern:
// two runs left the same results exactly when their snapshots are equal.

#include "engine/model/anchor_group.h"
#include "engine/model/breakout.h"
#include "engine/model/engine_state.h"
#include "engine/model/loads.h"
#include "engine/model/main.h"
#include "engine/model/post_installed.h"
#include "engine/run/anchor_group_run.h"
#include "engine/run/run_fields.h"

#include <bit>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <initializer_list>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace grendolt::testing {

// Appends to a single stream in call order, with no sorting and no check for a name used twice.
// Callers keep names distinct through their prefixes, so that a differing line leads back to one
// property of one record.
class RunSnapshot {
public:
    // Hands out a copy of what has been written so far and leaves the stream as it is, so later
    // calls continue the same text.
    std::string text() const { return out_.str(); }

    // The bits show what a rounded decimal or == would hide: 1.0f is written as 3f800000, 0.0f as
    // 00000000 and -0.0f as 80000000, and a NaN matches another NaN with the same bits. Eight
    // digits and the terminator fit in the buffer.
    void value(std::string_view name, float v) {
        char bits[16];
        std::snprintf(bits, sizeof bits, "%08x", std::bit_cast<std::uint32_t>(v));
        out_ << name << '=' << bits << '\n';
    }
    // A double takes sixteen digits, 1.0 being 3ff0000000000000, so changing a property from float
    // to double changes the text even when the number is the same. The cast gives %llx the exact
    // type it expects, whichever type std::uint64_t stands for on the platform.
    void value(std::string_view name, double v) {
        char bits[24];
        std::snprintf(bits, sizeof bits, "%016llx",
                      static_cast<unsigned long long>(std::bit_cast<std::uint64_t>(v)));
        out_ << name << '=' << bits << '\n';
    }
    // The one overload for whole numbers and flags. An int, a short or a bool passed as it is
    // would convert equally well to float, double and long, and the call would not compile; hence
    // the long(...) casts at the callers.
    void value(std::string_view name, long v) { out_ << name << '=' << v << '\n'; }
    // The quotes keep an empty string visible as name="" and show leading or trailing spaces.
    void value(std::string_view name, const std::string& v) {
        out_ << name << "=\"" << v << "\"\n";
    }
    // The size goes first, so an empty list still leaves a line, name[0], and a change of length
    // shows at once. Elements count from 0 in round brackets, as in the vector: a list holding
    // just 1.0f gives name[1] and then name(0)=3f800000. Records in collections are numbered from
    // 1 instead.
    template <class T> void list(std::string_view name, const std::vector<T>& values) {
        out_ << name << '[' << values.size() << "]\n";
        for (std::size_t i = 0; i < values.size(); ++i) {
            const std::string item = std::string(name) + '(' + std::to_string(i) + ')';
            // The choice is made at compile time because the branch not taken might not compile:
            // integral elements need the cast to long, while a string cannot be cast to it.
            // Floats, doubles and strings go to their own overloads.
            if constexpr (std::is_same_v<T, bool> || std::is_integral_v<T>)
                value(item, static_cast<long>(values[i]));
            else
                value(item, values[i]);
        }
    }

    // The named properties of a record, nested records aside.
    template <class Record>
    void properties(const std::string& prefix, const Record& record,
                    std::initializer_list<const char*> names) {
        // Lines follow the order of the names given, not an order of the record's own, so
        // reordering a caller's list changes the text.
        for (const char* name : names) {
            // The prefix brings its own closing dot: "ultimate.2." and "Axial" make
            // ultimate.2.Axial.
            const std::string item = prefix + name;
            // The try stands inside the loop so that one property that throws does not lose the
            // names after it.
            try {
                // The value's type is known only at run time, and the branches below pick the
                // overload that keeps it exact. Integers of 16 and 32 bits and flags all end up as
                // long, so they look alike in the text. An alternative without a branch here would
                // leave no line.
                const PropertyValue v = record.PropertyByName(name);
                if (auto f = std::get_if<float>(&v))
                    value(item, *f);
                else if (auto b = std::get_if<bool>(&v))
                    value(item, static_cast<long>(*b));
                else if (auto i = std::get_if<std::int16_t>(&v))
                    value(item, static_cast<long>(*i));
                else if (auto l = std::get_if<std::int32_t>(&v))
                    value(item, static_cast<long>(*l));
                else if (auto s = std::get_if<std::string>(&v))
                    value(item, *s);
            } catch (const std::exception&) {
                // A property that throws is itself a result to compare: the mark makes a run where
                // it throws differ from one where it yields a value. The exception's message is
                // not written, so two different failures look the same.
                out_ << item << "=!\n";
            }
        }
    }

private:
    std::ostringstream out_;
};

inline void snapshotCapacity(RunSnapshot& s, const std::string& prefix,
                             const std::shared_ptr<cAnchorCapacity>& capacity) {
    // A capacity that does not exist gets a line of its own, such as ultimate.1.gc.none=1, which
    // keeps it apart from one that exists with zeros in it.
    if (!capacity)
        return s.value(prefix + "none", 1L);
    // Properties are looked up by these strings at run time, so a misspelt or renamed one is not
    // caught by the compiler. Where the lookup throws for it, the line reads "=!" in both
    // snapshots and the comparison no longer covers that value.
    s.properties(prefix, *capacity,
                 {"GovernShearValue",
                  "ShearInteractionRatio",
                  "TensileInteractionRatio",
                  "ShearParallelConcBreakOutStrengthX",
                  "ShearParallelConcBreakOutStrengthZ",
                  "ShearInteractionRatioX",
                  "ShearInteractionRatioZ",
                  "GovernShearCapacity",
                  "GovernShearCapacityX",
                  "ParallelShearCapacityX",
                  "GovernShearCapacityZ",
                  "ParallelShearCapacityZ",
                  "GovernTensileCapacity",
                  "GovernShearConcStrengthValue",
                  "GovernTensileConcStrengthValue",
                  "GovernShearConcStrength",
                  "GovernTensileConcStrength",
                  "Psi1",
                  "Psi4",
                  "Psi5",
                  "Psi7",
                  "Psi8",
                  "ShearConcPryOutStrength",
                  "ShearConcBreakOutStrength",
                  "ShearConcBreakOutStrengthX",
                  "ShearConcBreakOutStrengthZ",
                  "ShearSteelStrength",
                  "ShearEccentricityX",
                  "ShearEccentricityZ",
                  "TensileConcSideFaceBlowoutStrength",
                  "TensilePullOutStrength",
                  "SeismicShearSteelStrength",
                  "SeismicTensilePullOutStrength",
                  "TensileConcBreakOutStrength",
                  "TensileSteelStrength",
                  "TensionEccentricityX",
                  "TensionEccentricityZ",
                  "UseXEccentricity",
                  "PhiTensileSteel",
                  "PhiTensileConcrete",
                  "PhiTensileConcreteBreakout",
                  "PhiTensileConcretePullout",
                  "PhiTensileConcreteSidefaceBlowout",
                  "PhiShearSteel",
                  "PhiShearConcrete",
                  "PhiShearBreakoutConcrete",
                  "PhiShearPryoutConcrete",
                  "SeismicRiskFactor",
                  "GoverningPhiForTension",
                  "GoverningPhiForShear",
                  "GoverningPhiForShearX",
                  "GoverningPhiForShearZ",
                  "GroupTensileSteelStrength",
                  "GroupTensileSteelStrengthForDuctility",
                  "GroupTensileConcBreakoutStrength",
                  "GroupTensilePulloutStrength",
                  "GroupTensileSidefaceBlowoutStrength",
                  "GroupTensileConcStrengthForDuctility",
                  "GroupShearSteelStrength",
                  "GroupShearSteelStrengthForDuctility",
                  "GroupShearConcBreakOutStrength",
                  "GroupShearPryoutStrength",
                  "GroupShearConcStrengthForDuctility"});
}

inline void snapshotCombinations(RunSnapshot& s, const std::string& prefix,
                                 const std::shared_ptr<collLoads>& combinations) {
    // A missing list and an empty one stay apart: the first gives none=1, the second count=0.
    if (!combinations)
        return s.value(prefix + "none", 1L);
    s.value(prefix + "count", combinations->Count());
    long position = 0;
    // Numbered by place in the collection, not by ID. The ID is written among the properties, so
    // the same combinations in another order give another text.
    for (const auto& c : *combinations) {
        const std::string p = prefix + std::to_string(++position) + '.';
        s.properties(p, *c,
                     {"Axial", "Description", "ID", "MomentX", "MomentZ", "ShearX", "ShearZ"});
        snapshotCapacity(s, p + "gc.", c->GroupCapacity);
    }
}

inline void snapshotStripResults(RunSnapshot& s, const std::string& prefix,
                                 const std::shared_ptr<collStripResults>& list) {
    if (!list)
        return s.value(prefix + "none", 1L);
    // The list's own governing values come before its strips, so a change in which strip or
    // combination governs shows even if each strip's numbers are unchanged.
    s.value(prefix + "count", list->Count());
    s.value(prefix + "CombWithMaxShearLoadRatio", long(list->CombWithMaxShearLoadRatio));
    s.value(prefix + "MaxShearLoadRatioComb", list->MaxShearLoadRatioComb);
    s.value(prefix + "StripWithMaxShearLoadRatio", long(list->StripWithMaxShearLoadRatio));
    s.value(prefix + "MaxShearLoadRatioStrip", list->MaxShearLoadRatioStrip);
    // Goes by index rather than by iterator because the key and the item at the same place are
    // both needed; these collections count from 1 up to and including Count().
    for (long i = 1; i <= list->Count(); ++i) {
        const std::string p = prefix + std::to_string(i) + '.';
        s.value(p + "key", list->KeyAt(i));
        s.properties(p, *list->Item(i),
                     {"ParallelGroupShearBreakOutCapacity", "ID", "MaxPerpEdgeDistanceCa2Max",
                      "MinPerpEdgeDistanceCa2Min", "EffEdgeDistanceCa1", "AppliedToGroupLoadRatio",
                      "AppliedShearLoad", "GroupAnchorAreaAv", "SingleAnchorAreaAvo",
                      "ModFactorPsi7", "ModFactorPsi6", "ModFactorPsi5", "GroupStrengthVcbg",
                      "BasicStrengthVb", "ShearDirection", "ModFactorPsi8"});
    }
}

// Serves both the concrete breakout records and the bond records, told apart by the prefix alone.
// The members are read directly rather than by name, so renaming one breaks the build instead of
// changing the text.
inline void snapshotTensionBreakout(RunSnapshot& s, const std::string& prefix,
                                    const std::shared_ptr<collTensionBreakOutLoads>& list) {
    if (!list)
        return s.value(prefix + "none", 1L);
    s.value(prefix + "count", list->Count());
    long position = 0;
    for (const auto& r : *list) {
        const std::string p = prefix + std::to_string(++position) + '.';
        s.value(p + "LoadCombID", long(r->LoadCombID));
        s.value(p + "TensileGroupBreakOutArea", r->TensileGroupBreakOutArea);
        s.value(p + "TensionEccentricityX", r->TensionEccentricityX);
        s.value(p + "TensionEccentricityZ", r->TensionEccentricityZ);
        s.value(p + "PsiEccentricityFactorYecc", r->PsiEccentricityFactorYecc);
        s.value(p + "TensileGroupBreakoutStrength", r->TensileGroupBreakoutStrength);
    }
}

// The results of the last run on main's model, with the two areas it handed back.
inline std::string snapshotOfRun(Main& main, float shearArea, float tensileArea) {
    RunSnapshot s;
    // This state is shared, not owned by main: lists from an earlier design can still be in it,
    // which is why some sections below depend on the kind of group.
    EngineState& state = engineState();
    // The group is dereferenced unchecked, so main must have one before a snapshot is taken.
    collAnchors& g = *main.Anchors();
    s.value("shearArea", shearArea);
    s.value("tensileArea", tensileArea);

    s.value("group.BondStrengthGroupModificationFactorPsiG",
            g.BondStrengthGroupModificationFactorPsiG);
    s.value("group.PsiCpValue", g.PsiCpValue());
    s.value("group.GoverningTensileLoadComb", long(g.GoverningTensileLoadComb()));
    s.value("group.GoverningShearLoadComb", long(g.GoverningShearLoadComb()));
    s.value("group.GoverningUltLoadCombShearBreakOut", long(g.GoverningUltLoadCombShearBreakOut()));
    s.value("group.Psi6Value", g.Psi6Value);
    s.value("group.ThicknessModificationFactor", g.ThicknessModificationFactor);
    s.value("group.IsConnectionDuctileInShear", long(g.IsConnectionDuctileInShear()));
    s.value("group.IsConnectionDuctileInTension", long(g.IsConnectionDuctileInTension()));
    s.value("group.TensileMinEdgeDist", g.TensileMinEdgeDist());
    s.value("group.EffEmbedmentDepthUsed", g.EffEmbedmentDepthUsed());
    s.value("group.LimitingShearEdgeDistanceC1Z", g.LimitingShearEdgeDistanceC1Z());
    s.value("group.LimitingShearEdgeDistanceC1X", g.LimitingShearEdgeDistanceC1X());
    s.value("group.SingleAnchorShearArea", g.SingleAnchorShearArea());
    s.value("group.SingleAnchorTensionArea", g.SingleAnchorTensionArea());
    s.value("group.TensilePerpendicularEdgeDistance", g.TensilePerpendicularEdgeDistance());
    s.list("group.RightBolts", g.RightBoltsArray());
    s.list("group.LeftBolts", g.LeftBoltsArray());
    s.list("group.BottomBolts", g.BottomBoltsArray());
    s.list("group.TopBolts", g.TopBoltsArray());
    s.value("group.TensileC1", g.TensileC1());
    s.value("group.TensileC2", g.TensileC2());
    s.value("group.TensileC3", g.TensileC3());
    s.value("group.TensileC4", g.TensileC4());

    // One counter serves several sections and is raised before use, so the first record is 1. Each
    // later section has to set it back to 0, or its numbering would run on from the section
    // before.
    long position = 0;
    for (const auto& a : g) {
        const std::string p = "anchor." + std::to_string(++position) + '.';
        s.properties(p, *a,
                     {"C2CRatioForSideFaceBlowout", "BasicConcBreakoutTensionCoeffKc",
                      "PullOutStrength", "Psi2", "Psi3", "Psi6", "PsiCp",
                      "PostInstalledTensionBreakoutCoeffkc"});
        snapshotCapacity(s, p + "cap.", a->Capacity);
    }

    snapshotCombinations(s, "ultimate.", state.gUltimateLoads);
    snapshotCombinations(s, "resolved.", state.gResolvedUltimateLoads);

    // Without this list the section leaves no lines at all, where the helper functions would write
    // a "none" line. The two cases still differ, since a list with anchors in it writes their
    // properties.
    if (const auto& loads = state.gCentroidAnchorLoads) {
        position = 0;
        for (const auto& a : *loads) {
            const std::string p = "centroid." + std::to_string(++position) + '.';
            s.properties(p, *a, {"HasShear", "HasTension", "ZCoord", "XCoord", "AnchorID"});
            // Both record lists of an anchor go through the same code, and the tag keeps their
            // names apart: the first record of the first anchor is centroid.1.ult.1 in one and
            // centroid.1.all.1 in the other.
            for (const auto& [name, records] :
                 {std::pair{"ult", a->oUltLoadCombs}, std::pair{"all", a->oAllLoadCombs}}) {
                if (!records)
                    continue;
                for (long i = 1; i <= records->Count(); ++i) {
                    const std::string q = p + name + '.' + std::to_string(i) + '.';
                    s.value(q + "key", records->KeyAt(i));
                    s.properties(q, *records->Item(i),
                                 {"AxialLoadDueToMomentZ", "AxialLoadDueToMomentX", "PureAxialLoad",
                                  "Description", "LoadID"});
                }
            }
        }
    }

    // The shear breakout records are the run's own for a grid, the bond records for bonded
    // anchors; any other run leaves those of an earlier design where they were.
    const bool grid = g.PatternShape == cvShape::Rectangular || g.PatternShape == cvShape::Other;
    // The first anchor speaks for the whole group. Count() is tested first so that Item(1) is not
    // asked of an empty group.
    const bool bonded = g.Count() > 0 && g.Item(1)->AnchorType == cvAnchorType::PostInstalledBonded;
    // For any other pattern the pointer is taken as null and the block is skipped, even if the
    // state still holds a list. A circular group therefore has no "shear." lines; with them, its
    // text would depend on which design ran before it.
    if (const auto& shear = grid ? state.gShearBreakOutLoads : nullptr) {
        s.value("shear.GoverningStrip", long(shear->GoverningStrip));
        s.value("shear.GoverningLoadCombination", long(shear->GoverningLoadCombination));
        s.value("shear.MaxShearLoadRatio", shear->MaxShearLoadRatio);
        s.value("shear.ControllingShearDirection", shear->ControllingShearDirection);
        position = 0;
        for (const auto& r : *shear) {
            const std::string p = "shear." + std::to_string(++position) + '.';
            s.properties(p, *r,
                         {"MaxShearRatioXStrip", "MaxShearRatioZStrip", "MaxZShearRatio",
                          "MaxXShearRatio", "ID"});
            // Each of these lists may be missing on its own, and the helper then writes "none"
            // under that list's prefix, for example shear.1.GX.none=1.
            snapshotStripResults(s, p + "X.", r->StripXResults);
            snapshotStripResults(s, p + "Z.", r->StripZResults);
            snapshotStripResults(s, p + "GX.", r->GroupStripXResults);
            snapshotStripResults(s, p + "GZ.", r->GroupStripZResults);
            snapshotStripResults(s, p + "OX.", r->OppositeStripXResults);
            snapshotStripResults(s, p + "OZ.", r->OppositeStripZResults);
        }
    }
    snapshotTensionBreakout(s, "tensionBreakout.", state.gTensionBreakOutLoads);
    // An unbonded group gets no "tensionBond." line, not even "none", since whether the list
    // exists could itself be left over from an earlier design.
    if (bonded)
        snapshotTensionBreakout(s, "tensionBond.", state.gTensionBondStrengthLoads);
    if (const auto& product = state.gPostInstalledAnchors) {
        s.value("product.TensionMaxBondStress", product->TensionMaxBondStress);
        s.value("product.TensionGroupBondStrengthArea", product->TensionGroupBondStrengthArea);
        s.value("product.TensionSingleAnchorBondStrengthArea",
                product->TensionSingleAnchorBondStrengthArea);
        s.value("product.CriticalBondedAnchorEdgeDistance",
                product->CriticalBondedAnchorEdgeDistance);
        s.value("product.CriticalBondedAnchorSpacing", product->CriticalBondedAnchorSpacing);
        s.value("product.CritEdgeDistanceCac", product->CritEdgeDistanceCac);
    }

    // The AnchorGroupRun made here is gone at the end of this statement while f is read to the end
    // of the function, so fields() has to return a reference to storage that outlives the object.
    const AnchorGroupRunFields& f = AnchorGroupRun(g).fields();
    s.value("run.ShearEdgeDistMinX", f.ShearEdgeDistMinX);
    s.value("run.ShearEdgeDistX1", f.ShearEdgeDistX1);
    s.value("run.ShearEdgeDistX2", f.ShearEdgeDistX2);
    s.value("run.ShearEdgeDistMinZ", f.ShearEdgeDistMinZ);
    s.value("run.ShearEdgeDistZ1", f.ShearEdgeDistZ1);
    s.value("run.ShearEdgeDistZ2", f.ShearEdgeDistZ2);
    s.value("run.LimitedShearEdgeDistX", f.LimitedShearEdgeDistX);
    s.value("run.LimitedShearEdgeDistZ", f.LimitedShearEdgeDistZ);
    s.value("run.EmbedmentDepthInUse", f.EmbedmentDepthInUse);
    s.value("run.MaxSpacingX", f.MaxSpacingX);
    s.value("run.MaxSpacingZ", f.MaxSpacingZ);
    s.list("run.TopBoltIDs", f.TopBoltIDs);
    s.list("run.BottomBoltIDs", f.BottomBoltIDs);
    s.list("run.LeftBoltIDs", f.LeftBoltIDs);
    s.list("run.RightBoltIDs", f.RightBoltIDs);
    s.value("run.TensionAnchorCount", long(f.TensionAnchorCount));
    if (f.CombsWithAnchors) {
        position = 0;
        for (const auto& c : *f.CombsWithAnchors) {
            const std::string p = "run.comb." + std::to_string(++position) + '.';
            s.value(p + "CombID", long(c->CombID));
            s.value(p + "CombDescription", c->CombDescription);
            // A combination without a list of tension anchors keeps its ID and description lines
            // and its number; only the anchor lines are left out.
            if (!c->oTensionAnchors)
                continue;
            // A counter of its own, because position is still numbering the combinations around
            // this loop.
            long i = 0;
            for (const auto& t : *c->oTensionAnchors) {
                const std::string q = p + std::to_string(++i) + '.';
                s.value(q + "AnchorID", long(t->AnchorID));
                s.value(q + "HasTensionFromLoad", long(t->HasTensionFromLoad));
            }
        }
    }
    s.list("run.CombResolvedAxialLoad", f.CombResolvedAxialLoad);
    s.list("run.CombTensionGroupArea", f.CombTensionGroupArea);
    s.list("run.CombBondGroupArea", f.CombBondGroupArea);
    // The elements here are records, which value() has no overload for, so their factors are
    // copied out first. The order is kept, so index i in the text is element i of CombBondGroup;
    // of each record only the factor is written.
    std::vector<float> bondGroupFactors;
    for (const auto& group : f.CombBondGroup)
        bondGroupFactors.push_back(group.factor);
    s.list("run.CombBondGroupFactor", bondGroupFactors);
    s.value("run.TensionGroupArea", f.TensionGroupArea);
    s.value("run.TensionGroupAreaAllAnchors", f.TensionGroupAreaAllAnchors);
    s.list("run.AnchorBreakoutStrengths", f.AnchorBreakoutStrengths);
    s.list("run.CombAnchorBreakoutStrengths", f.CombAnchorBreakoutStrengths);
    s.list("run.AnchorBondStrengths", f.AnchorBondStrengths);
    s.list("run.AnchorSeismicBondStrengths", f.AnchorSeismicBondStrengths);
    s.value("run.SideFaceCornerFactor", f.SideFaceCornerFactor);
    s.list("run.CombIsSeismic", f.CombIsSeismic);
    s.list("run.CombIsShortTerm", f.CombIsShortTerm);
    s.list("run.CombDesignSteelTension", f.CombDesignSteelTension);
    s.list("run.CombDesignConcreteTension", f.CombDesignConcreteTension);
    // The bolt circle test expects 0.5 here for four anchors of which two take shear.
    s.value("run.ShearAnchorFraction", f.ShearAnchorFraction);
    // The bolt circle test expects the governing combination's group area here after
    // SetGoverningShearParameters, so it should agree with that combination's entry in
    // run.CombGroupShearArea.
    s.value("run.GroupShearArea", f.GroupShearArea);
    s.list("run.AnchorShearBreakoutStrengths", f.AnchorShearBreakoutStrengths);
    s.list("run.AnchorBasicShearStrengths", f.AnchorBasicShearStrengths);
    // The bolt circle test sizes the shear lists by combination to the highest ID plus one and
    // reads them by ID. With that layout run.CombPsi6(1) belongs to combination 1 and element (0)
    // is only a filler, unlike the "resolved." records, which are numbered by place.
    s.list("run.CombShearEdgeDist", f.CombShearEdgeDist);
    s.list("run.CombBasicShearStrength", f.CombBasicShearStrength);
    s.list("run.CombShearBreakoutStrength", f.CombShearBreakoutStrength);
    s.list("run.CombGroupShearArea", f.CombGroupShearArea);
    s.list("run.CombSingleShearArea", f.CombSingleShearArea);
    s.list("run.CombPsi6", f.CombPsi6);
    s.list("run.CombShearLoadRatio", f.CombShearLoadRatio);
    s.list("run.CombShearDirection", f.CombShearDirection);
    s.list("run.CombDesignSteelShear", f.CombDesignSteelShear);
    s.list("run.CombDesignConcreteShear", f.CombDesignConcreteShear);
    return s.text();
}

} // namespace grendolt::testing
