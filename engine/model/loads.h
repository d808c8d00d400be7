#pragma once
// The load side of the model: load cases and combinations (cLoads, with their result record), the
// resolved loads of each anchor (cAnchorLoads with a cAxialLoads per combination) and the anchors
// in tension per combination (cCombWithAnchors with a cTensionAnchor per anchor). Forces in kips,
// moments in kip-ft, coordinates in inches; an axial value below zero is tension.

#include "engine/model/capacity.h"
#include "engine/model/named_properties.h"
#include "platform/collections/collections.h"

#include <cstdint>
#include <memory>
#include <string>

namespace grendolt {

class cLoads {
public:
    float Axial = 0;
    std::string Description;
    std::shared_ptr<cAnchorCapacity> GroupCapacity = std::make_shared<cAnchorCapacity>();
    std::int32_t ID = 0;
    // Moment about X: the anchor axial loads it causes vary with the anchors' Z coordinates.
    float MomentX = 0;
    // Moment about Z: the anchor axial loads it causes vary with the anchors' X coordinates.
    float MomentZ = 0;
    float ShearX = 0;
    float ShearZ = 0;

    PropertyValue PropertyByName(std::string_view name) const;
    void setPropertyByName(std::string_view name, const PropertyValue& value);
};

class collLoads : public platform::KeyedCollection<cLoads> {
public:
    std::shared_ptr<cLoads> Add(std::int32_t ID, float Axial = 0, float ShearX = 0,
                                float ShearZ = 0, float MomentX = 0, float MomentZ = 0,
                                const std::string& Description = {}, const std::string& sKey = {});
};

// The axial load of one anchor in one combination, in three parts whose sum is the total.
class cAxialLoads {
public:
    float AxialLoadDueToMomentZ = 0;
    float AxialLoadDueToMomentX = 0;
    // The anchor's share of the combination's Axial as decimal text: the shortest text that reads
    // back to the same 32-bit float.
    std::string PureAxialLoad;
    std::string Description;
    std::int16_t LoadID = 0;

    PropertyValue PropertyByName(std::string_view name) const;
    void setPropertyByName(std::string_view name, const PropertyValue& value);
};

class collAxialLoads : public platform::KeyedCollection<cAxialLoads> {
public:
    std::shared_ptr<cAxialLoads> Add(std::int16_t LoadID, const std::string& Description,
                                     const std::string& PureAxialLoad, float AxialLoadDueToMomentX,
                                     float AxialLoadDueToMomentZ, const std::string& sKey = {});
};

class cAnchorLoads {
public:
    std::shared_ptr<collAxialLoads> oUltLoadCombs;
    std::shared_ptr<collAxialLoads> oAllLoadCombs;
    bool HasShear = false;
    bool HasTension = false;
    // Coordinates from the centroid of the anchor group.
    float ZCoord = 0;
    float XCoord = 0;
    std::int16_t AnchorID = 0;

    PropertyValue PropertyByName(std::string_view name) const;
    void setPropertyByName(std::string_view name, const PropertyValue& value);
};

class collAnchorLoads : public platform::KeyedCollection<cAnchorLoads> {
public:
    std::shared_ptr<cAnchorLoads> Add(std::int16_t AnchorID, float XCoord, float ZCoord,
                                      bool HasTension, bool HasShear,
                                      std::shared_ptr<collAxialLoads> oAllLoadCombs,
                                      std::shared_ptr<collAxialLoads> oUltLoadCombs,
                                      const std::string& sKey = {});
};

class cTensionAnchor {
public:
    bool HasTensionFromLoad = false;
    std::int16_t AnchorID = 0;
};

class collTensionAnchors : public platform::KeyedCollection<cTensionAnchor> {
public:
    std::shared_ptr<cTensionAnchor> Add(std::int16_t AnchorID, bool HasTensionFromLoad,
                                        const std::string& sKey = {});
};

class cCombWithAnchors {
public:
    std::shared_ptr<collTensionAnchors> oTensionAnchors;
    std::string CombDescription;
    std::int16_t CombID = 0;
};

class collCombsWithAnchors : public platform::KeyedCollection<cCombWithAnchors> {
public:
    std::shared_ptr<cCombWithAnchors> Add(std::int16_t CombID, const std::string& CombDescription,
                                          std::shared_ptr<collTensionAnchors> oTensionAnchors,
                                          const std::string& sKey = {});
};

} // namespace grendolt
