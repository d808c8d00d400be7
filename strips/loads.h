#pragma once
// Load records of the strips component. They type the load-combination references a member
// collection carries; the engine keeps its own load records.

#include "platform/collections/collections.h"

#include <cstdint>
#include <memory>
#include <string>

namespace skelmar {

class clsLoad {
public:
    float MomentZ = 0;
    float MomentX = 0;
    float ShearZ = 0;
    float ShearX = 0;
    float Axial = 0;
    std::string Description;
    std::int16_t ID = 0;
};

class collLoads : public platform::KeyedCollection<clsLoad> {
public:
    // The empty key adds the load without a key: it is then reachable by position only.
    Pointer Add(std::int16_t ID, const std::string& Description, float Axial, float ShearX,
                float ShearZ, float MomentX, float MomentZ, const std::string& sKey = {}) {
        auto load = std::make_shared<clsLoad>();
        load->ID = ID;
        load->Description = Description;
        load->Axial = Axial;
        load->ShearX = ShearX;
        load->ShearZ = ShearZ;
        load->MomentX = MomentX;
        load->MomentZ = MomentZ;
        return Append(load, sKey);
    }
};

} // namespace skelmar
