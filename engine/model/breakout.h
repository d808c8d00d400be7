#pragma once
// The details the run leaves of its breakout computations: per combination the shear breakout
// results of every strip and of the group in X and Z (clsShearBreakOutLoad with four
// collStripResults), and the tension breakout or bond values (clsTensionBreakOutLoad).
// Kips, inches, square inches.

#include "engine/model/named_properties.h"
#include "platform/collections/collections.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace grendolt {

// A strip result's shear direction ("X", "-X", "Z" or "-Z"; up to seven characters), held in
// place: a run keeps one in each of its many strip results. Reads and compares as a text.
class ShearDirectionText {
public:
    ShearDirectionText() = default;
    // A text longer than seven characters fails with an invalid procedure call.
    ShearDirectionText(std::string_view text) {
        if (text.size() > sizeof text_)
            raiseTooLong();
        for (std::size_t i = 0; i < text.size(); ++i)
            text_[i] = text[i];
        length_ = static_cast<unsigned char>(text.size());
    }
    ShearDirectionText(const std::string& text) : ShearDirectionText(std::string_view(text)) {}
    ShearDirectionText(const char* text) : ShearDirectionText(std::string_view(text)) {}

    std::string_view view() const { return std::string_view(text_, length_); }
    operator std::string() const { return std::string(view()); }

    friend bool operator==(const ShearDirectionText& a, std::string_view b) {
        return a.view() == b;
    }
    friend bool operator==(const ShearDirectionText& a, const char* b) {
        return a.view() == std::string_view(b);
    }
    friend bool operator==(const ShearDirectionText& a, const std::string& b) {
        return a.view() == std::string_view(b);
    }
    friend bool operator==(const ShearDirectionText& a, const ShearDirectionText& b) {
        return a.view() == b.view();
    }
    friend std::string operator+(const std::string& a, const ShearDirectionText& b) {
        return a + std::string(b.view());
    }
    friend std::ostream& operator<<(std::ostream& out, const ShearDirectionText& text) {
        return out << text.view();
    }

private:
    [[noreturn]] static void raiseTooLong();
    char text_[7] = {};
    unsigned char length_ = 0;
};

// A shear direction written by name takes a text, as any other text property.
void assign(ShearDirectionText& target, const PropertyValue& value);

// Of a strip whose Vb takes in anchors of other strips standing near its line (nearer to it than
// the two anchors' mean diameter): the least Vb of its own anchors at its ca1, and each near anchor
// in the order taken in, nearest first. Vb = own + sum of weight x (least - the least before).
struct StripBasicBlend {
    struct Near {
        std::int16_t anchorID = 0;
        // From the strip's line across the shear, and the mean diameter of the anchor and the
        // strip's largest, within which it counts: weight = 1 - offset / meanDiameter.
        float offset = 0, meanDiameter = 0, weight = 0;
        // The anchor's own Vb at the strip's ca1, and the least Vb with it and those before it.
        float basic = 0, least = 0;
    };
    float own = 0;
    std::vector<Near> near;
};

class clsStripResult {
public:
    // Breakout strength for shear parallel to the edge; 0 except in a group record.
    float ParallelGroupShearBreakOutCapacity = 0;
    std::int16_t ID = 0;
    float MaxPerpEdgeDistanceCa2Max = 0;
    float MinPerpEdgeDistanceCa2Min = 0;
    float EffEdgeDistanceCa1 = 0;
    float AppliedToGroupLoadRatio = 0;
    float AppliedShearLoad = 0;
    float GroupAnchorAreaAv = 0;
    float SingleAnchorAreaAvo = 0;
    float ModFactorPsi7 = 0;
    float ModFactorPsi6 = 0;
    float ModFactorPsi5 = 0;
    float GroupStrengthVcbg = 0;
    float BasicStrengthVb = 0;
    // The anchor of the strip whose Vb (its load bearing length le) BasicStrengthVb is: the least
    // of the strip's; 0 where none is known.
    std::int16_t BasicStrengthAnchorID = 0;
    // The anchor of the strip that its edge distance ca1 is measured from: the strip's anchor
    // nearest the face it faces, the first of those as near (in a rectangular member every anchor
    // of a strip stands as far); 0 where none is known.
    std::int16_t EdgeAnchorID = 0;
    // "X", "-X", "Z" or "-Z".
    ShearDirectionText ShearDirection;
    float ModFactorPsi8 = 0;
    // How BasicStrengthVb takes in anchors of other strips near the strip's line; null where it
    // is of the strip's own anchors alone.
    std::shared_ptr<const StripBasicBlend> BasicStrengthBlend;

    PropertyValue PropertyByName(std::string_view name) const;
    void setPropertyByName(std::string_view name, const PropertyValue& value);
};

class collStripResults : public platform::KeyedCollection<clsStripResult> {
public:
    // Filled only on the group lists of the first combination's record.
    std::int16_t CombWithMaxShearLoadRatio = 0;
    float MaxShearLoadRatioComb = 0;
    std::int16_t StripWithMaxShearLoadRatio = 0;
    float MaxShearLoadRatioStrip = 0;

    // ParallelShearBreakOutCapacity is stored in ParallelGroupShearBreakOutCapacity.
    std::shared_ptr<clsStripResult>
    Add(std::int16_t ID, const std::string& ShearDirection, float BasicStrengthVb,
        float GroupStrengthVcbg, float ModFactorPsi5, float ModFactorPsi6, float ModFactorPsi7,
        float ModFactorPsi8, float SingleAnchorAreaAvo, float GroupAnchorAreaAv,
        float AppliedShearLoad, float AppliedToGroupLoadRatio, float EffEdgeDistanceCa1,
        float MinPerpEdgeDistanceCa2Min, float MaxPerpEdgeDistanceCa2Max,
        float ParallelShearBreakOutCapacity, const std::string& sKey = {});
};

class clsShearBreakOutLoad {
public:
    std::shared_ptr<collStripResults> GroupStripZResults;
    std::shared_ptr<collStripResults> GroupStripXResults;
    std::int16_t MaxShearRatioXStrip = 0;
    std::int16_t MaxShearRatioZStrip = 0;
    float MaxZShearRatio = 0;
    float MaxXShearRatio = 0;
    std::int16_t ID = 0;
    std::shared_ptr<collStripResults> StripZResults;
    std::shared_ptr<collStripResults> StripXResults;
    // The strips of each direction worked toward the other face of that axis than the one
    // StripXResults (StripZResults) face: a shear along Z runs along both X faces, and its
    // strength parallel to the edge takes the lesser of the two (D.6.2.1(c)). Null where the run
    // worked out none.
    std::shared_ptr<collStripResults> OppositeStripXResults;
    std::shared_ptr<collStripResults> OppositeStripZResults;

    PropertyValue PropertyByName(std::string_view name) const;
    void setPropertyByName(std::string_view name, const PropertyValue& value);
};

class collShearBreakOutLoads : public platform::KeyedCollection<clsShearBreakOutLoad> {
public:
    std::int16_t GoverningStrip = 0;
    std::int16_t GoverningLoadCombination = 0;
    float MaxShearLoadRatio = 0;
    // "X" or "Z".
    std::string ControllingShearDirection;
    // The combination whose group strip entries (the last of each direction) give every anchor
    // of a grid its single-anchor breakout: the governing one, or of those whose ratio equals
    // it the one that gives the least; 0 before a run.
    std::int16_t AnchorStripsCombination = 0;

    std::shared_ptr<clsShearBreakOutLoad> Add(std::int16_t ID,
                                              std::shared_ptr<collStripResults> StripXResults,
                                              std::shared_ptr<collStripResults> StripZResults,
                                              std::shared_ptr<collStripResults> GroupStripXResults,
                                              std::shared_ptr<collStripResults> GroupStripZResults,
                                              float MaxXShearRatio, float MaxZShearRatio,
                                              const std::string& sKey = {});
};

class clsTensionBreakOutLoad {
public:
    std::int16_t LoadCombID = 0;
    // ANc for breakout, ANa for bond.
    float TensileGroupBreakOutArea = 0;
    float TensionEccentricityX = 0;
    float TensionEccentricityZ = 0;
    float PsiEccentricityFactorYecc = 0;
    // Nominal group breakout strength, or the bond strength in the bond list.
    float TensileGroupBreakoutStrength = 0;
};

class collTensionBreakOutLoads : public platform::KeyedCollection<clsTensionBreakOutLoad> {
public:
    std::shared_ptr<clsTensionBreakOutLoad>
    Add(std::int16_t LoadCombID, float TensionEccentricityX, float TensionEccentricityZ,
        float PsiEccentricityFactorYecc, float TensileGroupBreakOutArea,
        float TensileGroupBreakoutStrength, const std::string& sKey = {});
};

} // namespace grendolt
