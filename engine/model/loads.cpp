#include "engine/model/loads.h"

#include <utility>

namespace grendolt {

std::shared_ptr<cLoads> collLoads::Add(std::int32_t ID, float Axial, float ShearX, float ShearZ,
                                       float MomentX, float MomentZ, const std::string& Description,
                                       const std::string& sKey) {
    auto record = std::make_shared<cLoads>();
    record->ID = ID;
    record->Axial = Axial;
    record->ShearX = ShearX;
    record->ShearZ = ShearZ;
    record->MomentX = MomentX;
    record->MomentZ = MomentZ;
    record->Description = Description;
    return Append(std::move(record), sKey);
}

std::shared_ptr<cAxialLoads>
collAxialLoads::Add(std::int16_t LoadID, const std::string& Description,
                    const std::string& PureAxialLoad, float AxialLoadDueToMomentX,
                    float AxialLoadDueToMomentZ, const std::string& sKey) {
    auto record = NewRecord();
    record->LoadID = LoadID;
    record->Description = Description;
    record->PureAxialLoad = PureAxialLoad;
    record->AxialLoadDueToMomentX = AxialLoadDueToMomentX;
    record->AxialLoadDueToMomentZ = AxialLoadDueToMomentZ;
    return Append(std::move(record), sKey);
}

std::shared_ptr<cAnchorLoads> collAnchorLoads::Add(std::int16_t AnchorID, float XCoord,
                                                   float ZCoord, bool HasTension, bool HasShear,
                                                   std::shared_ptr<collAxialLoads> oAllLoadCombs,
                                                   std::shared_ptr<collAxialLoads> oUltLoadCombs,
                                                   const std::string& sKey) {
    auto record = NewRecord();
    record->AnchorID = AnchorID;
    record->XCoord = XCoord;
    record->ZCoord = ZCoord;
    record->HasTension = HasTension;
    record->HasShear = HasShear;
    record->oAllLoadCombs = std::move(oAllLoadCombs);
    record->oUltLoadCombs = std::move(oUltLoadCombs);
    return Append(std::move(record), sKey);
}

std::shared_ptr<cTensionAnchor>
collTensionAnchors::Add(std::int16_t AnchorID, bool HasTensionFromLoad, const std::string& sKey) {
    auto record = NewRecord();
    record->AnchorID = AnchorID;
    record->HasTensionFromLoad = HasTensionFromLoad;
    return Append(std::move(record), sKey);
}

std::shared_ptr<cCombWithAnchors>
collCombsWithAnchors::Add(std::int16_t CombID, const std::string& CombDescription,
                          std::shared_ptr<collTensionAnchors> oTensionAnchors,
                          const std::string& sKey) {
    auto record = NewRecord();
    record->CombID = CombID;
    record->CombDescription = CombDescription;
    record->oTensionAnchors = std::move(oTensionAnchors);
    return Append(std::move(record), sKey);
}

namespace {
using byname::field;
using byname::NamedProperty;

const NamedProperty<cLoads> kLoadsProperties[] = {
    field<cLoads, &cLoads::Axial>("Axial"),
    field<cLoads, &cLoads::Description>("Description"),
    field<cLoads, &cLoads::GroupCapacity>("GroupCapacity"),
    field<cLoads, &cLoads::ID>("ID"),
    field<cLoads, &cLoads::MomentX>("MomentX"),
    field<cLoads, &cLoads::MomentZ>("MomentZ"),
    field<cLoads, &cLoads::ShearX>("ShearX"),
    field<cLoads, &cLoads::ShearZ>("ShearZ"),
};

const NamedProperty<cAxialLoads> kAxialLoadsProperties[] = {
    field<cAxialLoads, &cAxialLoads::AxialLoadDueToMomentZ>("AxialLoadDueToMomentZ"),
    field<cAxialLoads, &cAxialLoads::AxialLoadDueToMomentX>("AxialLoadDueToMomentX"),
    field<cAxialLoads, &cAxialLoads::PureAxialLoad>("PureAxialLoad"),
    field<cAxialLoads, &cAxialLoads::Description>("Description"),
    field<cAxialLoads, &cAxialLoads::LoadID>("LoadID"),
};

const NamedProperty<cAnchorLoads> kAnchorLoadsProperties[] = {
    field<cAnchorLoads, &cAnchorLoads::oUltLoadCombs>("oUltLoadCombs"),
    field<cAnchorLoads, &cAnchorLoads::oAllLoadCombs>("oAllLoadCombs"),
    field<cAnchorLoads, &cAnchorLoads::HasShear>("HasShear"),
    field<cAnchorLoads, &cAnchorLoads::HasTension>("HasTension"),
    field<cAnchorLoads, &cAnchorLoads::ZCoord>("ZCoord"),
    field<cAnchorLoads, &cAnchorLoads::XCoord>("XCoord"),
    field<cAnchorLoads, &cAnchorLoads::AnchorID>("AnchorID"),
};
} // namespace

PropertyValue cLoads::PropertyByName(std::string_view name) const {
    return byname::read<cLoads>(kLoadsProperties, *this, name, "cLoads");
}

void cLoads::setPropertyByName(std::string_view name, const PropertyValue& value) {
    byname::write<cLoads>(kLoadsProperties, *this, name, value, "cLoads");
}

PropertyValue cAxialLoads::PropertyByName(std::string_view name) const {
    return byname::read<cAxialLoads>(kAxialLoadsProperties, *this, name, "cAxialLoads");
}

void cAxialLoads::setPropertyByName(std::string_view name, const PropertyValue& value) {
    byname::write<cAxialLoads>(kAxialLoadsProperties, *this, name, value, "cAxialLoads");
}

PropertyValue cAnchorLoads::PropertyByName(std::string_view name) const {
    return byname::read<cAnchorLoads>(kAnchorLoadsProperties, *this, name, "cAnchorLoads");
}

void cAnchorLoads::setPropertyByName(std::string_view name, const PropertyValue& value) {
    byname::write<cAnchorLoads>(kAnchorLoadsProperties, *this, name, value, "cAnchorLoads");
}

} // namespace grendolt
