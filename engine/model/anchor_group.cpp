/*
 * Builds the anchors of a group, keeps its design options and reads the results of the last run
 * back out by combination or anchor. The design arithmetic is handed to a short-lived
 * AnchorGroupRun made on the group, which leaves its results in the group's run_ record and
 * private fields. Options, edge distances, anchors and load combinations therefore have to be in
 * place before ComputeGroupCapacity, and the result readers have something to give only after it.
 * Loads and breakout collections are not held here but fetched from engineState() at each call.
 * The note methods turn the run's carriage records into sentences, and their numbering depends on
 * the order in which LoadSharingNotes emits them.
 */
#include "engine/model/anchor_group.h"

#include "engine/model/breakout.h"
#include "engine/model/engine_state.h"
#include "engine/model/loads.h"
#include "engine/run/anchor_group_run.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>
#include <numbers>

namespace grendolt {

namespace {
// What a value not above 0 written to a validated option stands for.
constexpr std::int16_t kDefaultPostInstallCategory = 1;
constexpr float kDefaultPsicpN = 1.0f;
constexpr float kDefaultPostInstalledKc = 17.0f;
} // namespace

// The default enters only through a write: until the first call the getter gives the member's
// initial 0, not 1. The same holds for the two setters below.
void collAnchors::setPostInstallCategory(std::int16_t value) {
    postInstallCategory_ = value > 0 ? value : kDefaultPostInstallCategory;
}

// NaN fails the test value > 0 too, so it is stored as 1 and does not spread into later products.
void collAnchors::setPostInstalledModificationFactorPsicpN(float value) {
    psicpN_ = value > 0 ? value : kDefaultPsicpN;
}

void collAnchors::setPostInstalledTensionBreakoutCoeffkc(float value) {
    kc_ = value > 0 ? value : kDefaultPostInstalledKc;
}

// The collection belongs to the engine state, so the caller shares whatever object is there at the
// moment of the call, and a pointer kept from earlier may differ from the one returned now.
std::shared_ptr<collShearBreakOutLoads> collAnchors::oShearBreakOutObject() const {
    return engineState().gShearBreakOutLoads;
}

std::shared_ptr<collTensionBreakOutLoads> collAnchors::oTensionBreakOutObject() const {
    return engineState().gTensionBreakOutLoads;
}

std::shared_ptr<collTensionBreakOutLoads> collAnchors::oTensionBondStrengthObject() const {
    return engineState().gTensionBondStrengthLoads;
}

// The distance is stored first because the recomputation works on the group's own fields. Writing
// all four sides one after another recomputes four times, and until the last write the minimum
// mixes new and old distances.
void collAnchors::setTensileC1(float value) {
    tensileC1_ = value;
    AnchorGroupRun(*this).ComputeMinimumTensileEdgeDistance();
}

void collAnchors::setTensileC2(float value) {
    tensileC2_ = value;
    AnchorGroupRun(*this).ComputeMinimumTensileEdgeDistance();
}

void collAnchors::setTensileC3(float value) {
    tensileC3_ = value;
    AnchorGroupRun(*this).ComputeMinimumTensileEdgeDistance();
}

void collAnchors::setTensileC4(float value) {
    tensileC4_ = value;
    AnchorGroupRun(*this).ComputeMinimumTensileEdgeDistance();
}

std::shared_ptr<cAnchor>
collAnchors::Add(std::int16_t ID, float X, float Z, float TensileStrength, float YieldStrength,
                 float Weight, float Threads, const std::string& SteelType, float RootArea,
                 cvInstallMethod InstallMethod, float HookLength, bool HasTension, bool HasShear,
                 float EmbedmentDepth, float Diameter, float BearingArea, cvAnchorType AnchorType,
                 const std::string& Description, const std::string& sKey) {
    // The ID and the key serve different lookups: PryoutTensionOf indexes the run arrays by the
    // anchor's ID, while sKey is only passed on to the collection. The psi factors are not
    // arguments here and stay 0 until SetPsiFactors or a run writes them.
    auto anchor = std::make_shared<cAnchor>();
    anchor->Z = Z;
    anchor->X = X;
    anchor->YieldStrength = YieldStrength;
    anchor->Weight = Weight;
    anchor->Threads = Threads;
    anchor->TensileStrength = TensileStrength;
    anchor->SteelType = SteelType;
    anchor->RootArea = RootArea;
    anchor->InstallMethod = InstallMethod;
    anchor->ID = ID;
    anchor->HookLength = HookLength;
    anchor->HasTension = HasTension;
    anchor->HasShear = HasShear;
    anchor->EmbedmentDepth = EmbedmentDepth;
    anchor->Diameter = Diameter;
    anchor->AnchorType = AnchorType;
    anchor->BearingArea = BearingArea;
    anchor->Description = Description;
    // The data check's verdict is not used here: an anchor with bad data is added without
    // strengths.
    anchor->ComputeAnchorStrengths();
    // Appending comes after the strengths so that an exception from a strength step leaves the
    // collection as it was.
    return Append(anchor, sKey);
}

void collAnchors::ComputeGroupCapacity(float& ShearGroupArea, float& TensileGroupArea) {
    AnchorGroupRun(*this).ComputeGroupCapacity(ShearGroupArea, TensileGroupArea);
}

namespace {

// The value a run array holds for the combination whose ID is given; 0 when it holds none.
template <class T> T ofCombination(const std::vector<T>& values, long id) {
    // IDs count from 1, so slot 0 is never given out. With an array of size 4, IDs 1 to 3 return
    // their entries, while 0 and 4 return a value-initialized T, as does every ID while the array
    // is empty.
    if (id < 1 || id >= static_cast<long>(values.size()))
        return T{};
    return values[static_cast<std::size_t>(id)];
}

// "1", "1 and 2", "1, 2 and 5".
std::string numberList(const std::vector<long>& numbers) {
    std::string text;
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        // The separator goes in front of each number but the first. For 1, 2, 5 the second number
        // gets a comma and the third, where i + 1 equals the size, gets "and".
        if (i > 0)
            text += i + 1 == numbers.size() ? " and " : ", ";
        text += std::to_string(numbers[i]);
    }
    return text;
}

// What pulls the anchors that cannot be carried: the combination's own moments about the axes
// the anchors left cannot turn about, or else its axial load, acting off their line.
std::string whatPulls(const CombinationCarriage& c) {
    // An axis is named only if the anchors fail about it and the combination has a moment of its
    // own there. A failure about X without a moment about X thus falls through to the axial load.
    const bool x = c.notCarriedAboutX && c.momentX;
    const bool z = c.notCarriedAboutZ && c.momentZ;
    if (x && z)
        return "the moments about X and Z";
    if (x || z)
        return x ? "the moment about X" : "the moment about Z";
    return "the axial load";
}

// Why a combination is not carried: the tension of what pulls, and where it falls.
std::string notCarriedNote(long id, const CombinationCarriage& c) {
    // With momentX set, failure about X and pulled anchors 1 and 2, combination 2 reads
    // "Combination 2: the tension of the moment about X falls on anchors 1 and 2, which are set
    // not to resist tension, and no other anchor can carry it (no tension capacity)."
    std::string note = "Combination " + std::to_string(id) + ": the tension of " + whatPulls(c);
    const std::size_t pulled = c.pulledAnchors.size();
    if (pulled == 0)
        note += " falls where no anchor can carry it";
    else
        note += std::string(" falls on ") + (pulled == 1 ? "anchor " : "anchors ") +
                numberList(c.pulledAnchors) + (pulled == 1 ? ", which is" : ", which are") +
                " set not to resist tension, and " +
                (c.noAnchorResists ? "no anchor is set to resist it"
                                   : "no other anchor can carry it");
    return note + " (no tension capacity).";
}

// Anchors on a line slanted to both axes take the part of each moment about the normal of the
// line, and none of its part about the line itself: of the moment about X, cos of the line's
// angle from X; of the moment about Z, its sine.
std::string slantedLineNote(float degrees) {
    // The library's cosine and sine take radians. The absolute values make the shares magnitudes
    // whatever the line's direction: 30 degrees gives 0.866 of the moment about X and 0.500 of
    // that about Z, and so does -30.
    const double angle = double(degrees) * std::numbers::pi / 180;
    char text[200];
    std::snprintf(text, sizeof text,
                  "The anchors stand on one line at %.1f degrees to X and take none of the "
                  "moments about that line: %.3f of the moment about X and %.3f of the moment "
                  "about Z",
                  double(degrees), std::fabs(std::cos(angle)), std::fabs(std::sin(angle)));
    return text;
}

} // namespace

// An ID outside the array counts as carried, so before a run no combination is reported as
// refused.
bool collAnchors::CombinationCarried(long id) const {
    const auto& all = run_.CombCarriage;
    return id < 0 || id >= static_cast<long>(all.size()) ||
           all[static_cast<std::size_t>(id)].carried;
}

std::vector<std::string> collAnchors::LoadSharingNotes() const {
    std::vector<std::string> notes;
    std::vector<long> unheldX, unheldZ, unheldSlanted;
    float lineDegrees = 0;
    const auto& all = run_.CombCarriage;
    for (std::size_t id = 1; id < all.size(); ++id) {
        const CombinationCarriage& c = all[id];
        // A slanted line gets one sentence covering both axes, so its combinations are kept out of
        // the X and Z lists and their moments are not told twice.
        if (c.slantedLine && (c.unheldAboutX || c.unheldAboutZ)) {
            unheldSlanted.push_back(static_cast<long>(id));
            lineDegrees = c.lineDegrees;
        } else {
            if (c.unheldAboutX)
                unheldX.push_back(static_cast<long>(id));
            if (c.unheldAboutZ)
                unheldZ.push_back(static_cast<long>(id));
        }
        if (!c.carried)
            notes.push_back(notCarriedNote(static_cast<long>(id), c));
    }
    const auto combinations = [](const std::vector<long>& ids) {
        return " (combination" + std::string(ids.size() > 1 ? "s " : " ") + numberList(ids) + ").";
    };
    // Combinations sharing the same unheld axis are gathered into one note. These notes are added
    // after the loop, behind those of the combinations not carried, which NotCarriedNote relies on
    // for its numbers.
    auto unheld = [&](const std::vector<long>& ids, const char* axis) {
        if (ids.empty())
            return;
        // One anchor has no lever arm about either axis.
        const std::string text =
            Count() == 1 ? std::string("The single anchor has no lever arm about ") + axis +
                               " and takes none of the moment"
                         : std::string("The anchors stand on one line across the moment about ") +
                               axis + " and take none of it";
        notes.push_back(text + combinations(ids));
    };
    unheld(unheldX, "X");
    unheld(unheldZ, "Z");
    if (!unheldSlanted.empty())
        notes.push_back(slantedLineNote(lineDegrees) + combinations(unheldSlanted));
    return notes;
}

std::vector<std::string> collAnchors::NumberedLoadSharingNotes() const {
    std::vector<std::string> notes = LoadSharingNotes();
    for (std::size_t i = 0; i < notes.size(); ++i)
        notes[i] = "Note " + std::to_string(i + 1) + ". " + notes[i];
    return notes;
}

// The notes of the combinations not carried come first, in the order of the combinations.
long collAnchors::NotCarriedNote(long id) const {
    if (CombinationCarried(id))
        return 0;
    // The number is found by counting, not by searching the text. If combinations 2 and 5 are not
    // carried, ID 5 gives note 2 and ID 3 gives 0. Emitting any other note ahead of these in
    // LoadSharingNotes would make the references point to the wrong sentence.
    long note = 0;
    for (long k = 1; k <= id; ++k)
        if (!CombinationCarried(k))
            ++note;
    return note;
}

std::string collAnchors::NotCarriedText(long id) const {
    const long note = NotCarriedNote(id);
    return note > 0 ? "Not carried, see note " + std::to_string(note) : std::string();
}

float collAnchors::AxialLoadShown(const cLoads& resolved) const {
    if (CombinationCarried(resolved.ID))
        return resolved.Axial;
    // The given loads are searched by ID, not by position, and null entries are skipped. If no
    // load with that ID is found, the resolved axial load is shown after all.
    if (const auto& given = engineState().gUltimateLoads)
        for (const auto& combination : *given)
            if (combination && combination->ID == resolved.ID)
                return combination->Axial;
    return resolved.Axial;
}

BondGroupFactor collAnchors::BondGroupOfCombination(long id) const {
    return ofCombination(run_.CombBondGroup, id);
}

float collAnchors::GroupBasicBreakoutStrength() const {
    return run_.GroupBasicBreakout;
}

collAnchors::BondStressOf collAnchors::BondStressOfCombination(long id) const {
    const auto flag = [id](const std::vector<bool>& flags) {
        // An ID without an entry reads as false in both arrays, which ends in Sustained.
        return id >= 1 && id < static_cast<long>(flags.size()) &&
               flags[static_cast<std::size_t>(id)];
    };
    // The seismic bond strength is taken before the short-term one (ComputeAnchorBondStrength).
    if (flag(run_.CombIsSeismic))
        return BondStressOf::Seismic;
    return flag(run_.CombIsShortTerm) ? BondStressOf::ShortTerm : BondStressOf::Sustained;
}

float collAnchors::TensionGroupAreaAllAnchors() const {
    return run_.TensionGroupAreaAllAnchors;
}

collAnchors::PryoutTension collAnchors::PryoutTensionOf(const cAnchor& anchor,
                                                        long combinationId) const {
    // The run arrays are read with at(), so an anchor or combination they do not cover throws and
    // is not taken for zero strength. The combination matters only for a bonded anchor; for others
    // its ID is not looked at and bond stays 0.
    const auto index = [](long i) { return static_cast<std::size_t>(i); };
    PryoutTension t;
    t.breakout = run_.AnchorBreakoutStrengths.at(index(anchor.ID));
    t.bonded = anchor.AnchorType == cvAnchorType::PostInstalledBonded;
    if (t.bonded) {
        t.seismic = run_.CombIsSeismic.at(index(combinationId));
        const auto& strengths =
            t.seismic ? run_.AnchorSeismicBondStrengths : run_.AnchorBondStrengths;
        // The stored strengths are per anchor without the group factor, which is applied here: 10
        // kips with a factor of 1.2 gives 12.
        t.bond = double(strengths.at(index(anchor.ID))) * run_.PryoutBondGroup.factor;
    }
    return t;
}

float collAnchors::ShallowestEmbedment() const {
    float shallowest = 0;
    // The flag tells "no anchor seen yet" from a real depth. Taking the minimum against the
    // starting 0 would give 0 for any group with positive depths.
    bool first = true;
    for (const auto& anchor : *this)
        if (anchor) {
            shallowest =
                first ? anchor->EmbedmentDepth : std::min(shallowest, anchor->EmbedmentDepth);
            first = false;
        }
    return shallowest;
}

float collAnchors::PryoutBondArea() const {
    return run_.PryoutBondArea;
}

std::vector<float> collAnchors::AnchorAxialLoadsOfCombination(long id) const {
    return ofCombination(run_.CombAnchorAxialLoads, id);
}

BoltCircleHandOut collAnchors::BoltCircleHandOutOfCombination(long id) const {
    return ofCombination(run_.CombCircleHandOut, id);
}

std::int16_t collAnchors::TensionAnchorCountOfCombination(long id) const {
    return ofCombination(run_.CombTensionAnchorCount, id);
}

bool collAnchors::NoAnchorInTensionOfCombination(long id) const {
    const std::vector<bool>& flags = run_.CombNoneInTension;
    return id >= 1 && id < static_cast<long>(flags.size()) && flags[static_cast<std::size_t>(id)];
}

// Both shear directions receive the same three values. Storing them does not switch them on; that
// is the separate option ConsiderUserShearEdgeDistances.
void collAnchors::SetUserShearEdgeDistances(float C1, float C2, float C4) {
    run_.ShearEdgeDistMinX = C1;
    run_.ShearEdgeDistMinZ = C1;
    run_.ShearEdgeDistX1 = C2;
    run_.ShearEdgeDistZ1 = C2;
    run_.ShearEdgeDistX2 = C4;
    run_.ShearEdgeDistZ2 = C4;
}

void collAnchors::SetUserTensileEdgeDistances(float C1, float C2, float C3, float C4) {
    tensileC1_ = C1;
    tensileC2_ = C2;
    tensileC3_ = C3;
    tensileC4_ = C4;
}

template <class Target>
void collAnchors::SetFactorByName(const std::shared_ptr<Target>& target, float value,
                                  std::string_view name, bool& flag) {
    // Written as a negation so that NaN also asks for the computed factor. The flag is raised
    // before the target is checked, so a null record still raises it; a value above 0 leaves the
    // flag as it was.
    if (!(value > 0)) {
        flag = true;
        return;
    }
    if (!target)
        return;
    try {
        target->setPropertyByName(name, value);
    } catch (const std::exception&) {
        // Carries on: the target keeps its value.
    }
}

void collAnchors::SetPsiFactors(float rPsi1, float rPsi2, float rPsi3, float rPsi4, float rPsi5,
                                float rPsi6, float rPsi7) {
    // Switching the general option off lets the flag of each factor decide. With rPsi2 = 0 and
    // rPsi3 = 1.25, UseComputedPsi2 is raised and every anchor gets Psi3 = 1.25. Factors 2, 3 and
    // 6 go to the anchors, the others to the combinations' capacity records, so both must exist
    // before the call.
    UseComputedPsiValues = false;
    for (const auto& anchor : *this) {
        SetFactorByName(anchor, rPsi2, "Psi2", UseComputedPsi2);
        SetFactorByName(anchor, rPsi3, "Psi3", UseComputedPsi3);
        SetFactorByName(anchor, rPsi6, "Psi6", UseComputedPsi6);
    }
    const auto combinations = engineState().gUltimateLoads;
    // Without load combinations the flags of factors 1, 4, 5, 7 and 8 are not touched.
    if (!combinations)
        return;
    for (const auto& combination : *combinations) {
        const std::shared_ptr<cAnchorCapacity> record =
            combination ? combination->GroupCapacity : nullptr;
        // Psi8 comes from ThicknessModificationFactor and not from an argument, so that field has
        // to be set first. It is written here even when it is 0 or less; the named write below
        // then raises UseComputedPsi8.
        if (record)
            record->Psi8 = ThicknessModificationFactor;
        SetFactorByName(record, rPsi1, "Psi1", UseComputedPsi1);
        SetFactorByName(record, rPsi4, "Psi4", UseComputedPsi4);
        SetFactorByName(record, rPsi5, "Psi5", UseComputedPsi5);
        SetFactorByName(record, rPsi7, "Psi7", UseComputedPsi7);
        SetFactorByName(record, ThicknessModificationFactor, "Psi8", UseComputedPsi8);
    }
}

// An unknown position is ignored without a sign to the caller, and a failing strength step is
// swallowed, whereas Add lets it through. The pullout value stays stored even if the recomputation
// stops partway.
void collAnchors::AddPostInstallPullOutStrength(std::int16_t ID, float PullOutStrength) {
    std::shared_ptr<cAnchor> anchor;
    try {
        anchor = Item(ID);
    } catch (const std::exception&) {
        return;
    }
    anchor->PullOutStrength = PullOutStrength;
    try {
        anchor->ComputeAnchorStrengths();
    } catch (const std::exception&) {
        // Carries on: the strengths written before the failing step stay.
    }
}

// Stores nothing itself; call it again after the product data change, since the anchor's strengths
// do not follow them on their own.
void collAnchors::AddPostInstalledAnchorProperties(std::int16_t ID) {
    std::shared_ptr<cAnchor> anchor;
    try {
        anchor = Item(ID);
    } catch (const std::exception&) {
        return;
    }
    try {
        anchor->ComputeAnchorStrengths();
    } catch (const std::exception&) {
        // Carries on: the strengths written before the failing step stay.
    }
}

} // namespace grendolt
