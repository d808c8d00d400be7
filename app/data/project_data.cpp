#include "app/data/project_data.h"

namespace kelvarin {

ProjectData& projectData() {
    static ProjectData data;
    return data;
}

DesignResults& designResults() {
    static DesignResults results;
    return results;
}

const AnchorPropertyRecord* firstAnchorProps(const AnchorStruct& anchors) {
    return anchors.AnchorProps.size() > 1 ? &anchors.AnchorProps[1] : nullptr;
}

bool isPostInstalledGroup(const AnchorStruct& anchors) {
    const auto* first = firstAnchorProps(anchors);
    return first && first->AnchorClass == anchorClassPostInstalled;
}

float bondReductionFactor(float value) {
    return (value > 0.0f && value <= 1.0f) ? value : noBondReduction;
}

bool isBondedGroup(const AnchorStruct& anchors) {
    const auto* first = firstAnchorProps(anchors);
    return first && first->AnchorKind == anchorKindBonded;
}

bool anchorResistsTension(const AnchorStruct& anchors, const AnchorRecord& anchor) {
    return anchors.AllAnchorsInTension != 0 || anchor.ResistsTension != 0;
}

bool anchorResistsShear(const AnchorStruct& anchors, const AnchorRecord& anchor) {
    return anchors.AllAnchorsInShear != 0 || anchor.ResistsShear != 0;
}

bool seismicFactorApplies(std::int16_t SeismicRisk) {
    return SeismicRisk == seismicRiskIntermediate || SeismicRisk == seismicRiskHigh;
}

} // namespace kelvarin
