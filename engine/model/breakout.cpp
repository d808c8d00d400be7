/*
 * Builds the breakout result records and gives two of them access to their fields by name. Each
 * Add takes a new record from its collection, fills it from the arguments and only then appends it
 * under the key, returning what Append gives back. Strip results and shear loads also have a table
 * pairing names with members, which the read and the write by name share. Tension loads have no
 * such table and are reached through their fields alone.
 */
#include "engine/model/breakout.h"

#include <utility>

namespace grendolt {

// Fourteen of the parameters are floats that stand side by side, so two arguments in the wrong
// order still compile; check a call against this order, which is not that of the fields in the
// class. BasicStrengthAnchorID, EdgeAnchorID and BasicStrengthBlend have no parameter and stay 0,
// 0 and null until set on the record.
std::shared_ptr<clsStripResult> collStripResults::Add(
    std::int16_t ID, const std::string& ShearDirection, float BasicStrengthVb,
    float GroupStrengthVcbg, float ModFactorPsi5, float ModFactorPsi6, float ModFactorPsi7,
    float ModFactorPsi8, float SingleAnchorAreaAvo, float GroupAnchorAreaAv, float AppliedShearLoad,
    float AppliedToGroupLoadRatio, float EffEdgeDistanceCa1, float MinPerpEdgeDistanceCa2Min,
    float MaxPerpEdgeDistanceCa2Max, float ParallelShearBreakOutCapacity, const std::string& sKey) {
    auto record = NewRecord();
    record->ID = ID;
    // Converts to the fixed seven-character text, so a longer direction raises an error here,
    // before Append, and the collection gains no record.
    record->ShearDirection = ShearDirection;
    record->BasicStrengthVb = BasicStrengthVb;
    record->GroupStrengthVcbg = GroupStrengthVcbg;
    record->ModFactorPsi5 = ModFactorPsi5;
    record->ModFactorPsi6 = ModFactorPsi6;
    record->ModFactorPsi7 = ModFactorPsi7;
    record->ModFactorPsi8 = ModFactorPsi8;
    record->SingleAnchorAreaAvo = SingleAnchorAreaAvo;
    record->GroupAnchorAreaAv = GroupAnchorAreaAv;
    record->AppliedShearLoad = AppliedShearLoad;
    record->AppliedToGroupLoadRatio = AppliedToGroupLoadRatio;
    record->EffEdgeDistanceCa1 = EffEdgeDistanceCa1;
    record->MinPerpEdgeDistanceCa2Min = MinPerpEdgeDistanceCa2Min;
    record->MaxPerpEdgeDistanceCa2Max = MaxPerpEdgeDistanceCa2Max;
    record->ParallelGroupShearBreakOutCapacity = ParallelShearBreakOutCapacity;
    return Append(std::move(record), sKey);
}

// The record shares the four lists with whoever else holds them, so strips added to a list later
// show up here too. MaxShearRatioXStrip, MaxShearRatioZStrip and the two opposite-face lists are
// not parameters and keep 0 and null until set separately.
std::shared_ptr<clsShearBreakOutLoad>
collShearBreakOutLoads::Add(std::int16_t ID, std::shared_ptr<collStripResults> StripXResults,
                            std::shared_ptr<collStripResults> StripZResults,
                            std::shared_ptr<collStripResults> GroupStripXResults,
                            std::shared_ptr<collStripResults> GroupStripZResults,
                            float MaxXShearRatio, float MaxZShearRatio, const std::string& sKey) {
    auto record = NewRecord();
    record->ID = ID;
    record->StripXResults = std::move(StripXResults);
    record->StripZResults = std::move(StripZResults);
    record->GroupStripXResults = std::move(GroupStripXResults);
    record->GroupStripZResults = std::move(GroupStripZResults);
    record->MaxXShearRatio = MaxXShearRatio;
    record->MaxZShearRatio = MaxZShearRatio;
    return Append(std::move(record), sKey);
}

// The area comes after the eccentricity factor here but before the eccentricities in the class; as
// all five values are floats, a mix-up would compile.
std::shared_ptr<clsTensionBreakOutLoad>
collTensionBreakOutLoads::Add(std::int16_t LoadCombID, float TensionEccentricityX,
                              float TensionEccentricityZ, float PsiEccentricityFactorYecc,
                              float TensileGroupBreakOutArea, float TensileGroupBreakoutStrength,
                              const std::string& sKey) {
    auto record = NewRecord();
    record->LoadCombID = LoadCombID;
    record->TensionEccentricityX = TensionEccentricityX;
    record->TensionEccentricityZ = TensionEccentricityZ;
    record->PsiEccentricityFactorYecc = PsiEccentricityFactorYecc;
    record->TensileGroupBreakOutArea = TensileGroupBreakOutArea;
    record->TensileGroupBreakoutStrength = TensileGroupBreakoutStrength;
    return Append(std::move(record), sKey);
}

// Called by the constructor before it copies any character, for a text of eight or more. The error
// names the strip result class as its source, not the text type.
void ShearDirectionText::raiseTooLong() {
    platform::raiseError(platform::ErrorNumber::InvalidProcedureCall, "clsStripResult");
}

// Goes through a local string, so that if the value cannot be read as text, or is too long, the
// error leaves before target changes and the old direction stays.
void assign(ShearDirectionText& target, const PropertyValue& value) {
    std::string text;
    byname::assign(text, value);
    target = ShearDirectionText(text);
}

namespace {
using byname::field;
using byname::NamedProperty;
using S = clsStripResult;
using L = clsShearBreakOutLoad;

// The names are plain strings that the compiler does not check against the members, so a renamed
// field needs both halves of its row changed. BasicStrengthAnchorID, EdgeAnchorID and
// BasicStrengthBlend have no row here.
const NamedProperty<S> kStripResultProperties[] = {
    field<S, &S::ParallelGroupShearBreakOutCapacity>("ParallelGroupShearBreakOutCapacity"),
    field<S, &S::ID>("ID"),
    field<S, &S::MaxPerpEdgeDistanceCa2Max>("MaxPerpEdgeDistanceCa2Max"),
    field<S, &S::MinPerpEdgeDistanceCa2Min>("MinPerpEdgeDistanceCa2Min"),
    field<S, &S::EffEdgeDistanceCa1>("EffEdgeDistanceCa1"),
    field<S, &S::AppliedToGroupLoadRatio>("AppliedToGroupLoadRatio"),
    field<S, &S::AppliedShearLoad>("AppliedShearLoad"),
    field<S, &S::GroupAnchorAreaAv>("GroupAnchorAreaAv"),
    field<S, &S::SingleAnchorAreaAvo>("SingleAnchorAreaAvo"),
    field<S, &S::ModFactorPsi7>("ModFactorPsi7"),
    field<S, &S::ModFactorPsi6>("ModFactorPsi6"),
    field<S, &S::ModFactorPsi5>("ModFactorPsi5"),
    field<S, &S::GroupStrengthVcbg>("GroupStrengthVcbg"),
    field<S, &S::BasicStrengthVb>("BasicStrengthVb"),
    field<S, &S::ShearDirection>("ShearDirection"),
    field<S, &S::ModFactorPsi8>("ModFactorPsi8"),
};

// The four list rows stand for whole collections, held by shared pointer, beside the plain
// numbers. OppositeStripXResults and OppositeStripZResults have no row.
const NamedProperty<L> kShearBreakOutLoadProperties[] = {
    field<L, &L::GroupStripZResults>("GroupStripZResults"),
    field<L, &L::GroupStripXResults>("GroupStripXResults"),
    field<L, &L::MaxShearRatioXStrip>("MaxShearRatioXStrip"),
    field<L, &L::MaxShearRatioZStrip>("MaxShearRatioZStrip"),
    field<L, &L::MaxZShearRatio>("MaxZShearRatio"),
    field<L, &L::MaxXShearRatio>("MaxXShearRatio"),
    field<L, &L::ID>("ID"),
    field<L, &L::StripZResults>("StripZResults"),
    field<L, &L::StripXResults>("StripXResults"),
};
} // namespace

PropertyValue clsStripResult::PropertyByName(std::string_view name) const {
    return byname::read<S>(kStripResultProperties, *this, name, "clsStripResult");
}

// Looks in the same table as the read, so one new row there serves both directions.
void clsStripResult::setPropertyByName(std::string_view name, const PropertyValue& value) {
    byname::write<S>(kStripResultProperties, *this, name, value, "clsStripResult");
}

PropertyValue clsShearBreakOutLoad::PropertyByName(std::string_view name) const {
    return byname::read<L>(kShearBreakOutLoadProperties, *this, name, "clsShearBreakOutLoad");
}

void clsShearBreakOutLoad::setPropertyByName(std::string_view name, const PropertyValue& value) {
    byname::write<L>(kShearBreakOutLoadProperties, *this, name, value, "clsShearBreakOutLoad");
}

} // namespace grendolt
