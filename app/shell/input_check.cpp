// The input completeness check.

#include "app/shell/input_check.h"

#include "app/data/anchor_product.h"
#include "app/data/member_kind.h"

#include <algorithm>
#include <vector>

namespace kelvarin::shell {

namespace {

// Not above 0, so that a value that is no number is incomplete as well.
bool notPositive(float value) {
    return !(value > 0);
}

// Whether an anchor reaches deeper than the member: anchor 1's default embedment, and the
// embedment each anchor is run with (an anchor's own, typed with the default box off, may be the
// deeper one).
bool embedmentDeeperThan(const AnchorStruct& anchors, float height) {
    if (anchors.NumAnchors <= 0 || anchors.Anchors.size() < 2)
        return false;
    if (anchors.Anchors[1].DefaultEmbedment > height)
        return true;
    const auto count = std::min<std::size_t>(static_cast<std::size_t>(anchors.NumAnchors),
                                             anchors.Anchors.size() - 1);
    for (std::size_t i = 1; i <= count; ++i)
        if (anchors.Anchors[i].Embedment > height)
            return true;
    return false;
}

// The captions as a person reads a list of them: "A", "A and B", "A, B and C".
std::string listed(const std::vector<const char*>& captions) {
    std::string text;
    for (std::size_t i = 0; i < captions.size(); ++i) {
        if (i > 0)
            text += i + 1 == captions.size() ? " and " : ", ";
        text += captions[i];
    }
    return text;
}

} // namespace

const std::array<const char*, inputItemCount + 1> documentInputTexts = {
    "",
    " Member Geometry",
    " Reinforcement Input",
    " Anchor Properties",
    " Design Factors",
    " No anchors selected to resist shear",
    " No anchors selected to resist tension",
    "",
    ""};

MemberAndAnchorCheck checkMemberAndAnchors(const ProjectData& project) {
    MemberAndAnchorCheck check;
    auto& items = check.items;
    const AnchorStruct& anchors = project.AnchorData;
    const ConcreteMemberRecord& concrete = anchors.Concrete;

    // The sizes of the member's own shape: a round or octagonal member is given by its diameter
    // or its side, whatever width and length an earlier shape left.
    std::vector<const char*> missing;
    const auto size = [&](float value, const char* caption) {
        if (notPositive(value))
            missing.push_back(caption);
    };
    if (concrete.MemberShape == 0) {
        size(concrete.Width, "Member Width (W)");
        size(concrete.Length, "Member Length (L)");
    } else if (concrete.MemberShape == 1) {
        size(concrete.Diameter, "Member Diameter");
    } else if (concrete.MemberShape == 2) {
        size(concrete.OctSideLength, "Member Side Length");
    }
    size(concrete.Height, "Member Height (H) or Thickness (T)");
    // A member that lacks more than sizes (a new project's) is told as the page.
    items[itemMember] = notPositive(concrete.CompressiveStrength) || concrete.ConcreteType < 0;
    if (items[itemMember])
        missing.clear();
    check.missingMemberSizes = listed(missing);

    if (project.MemberData.EnableReinfParameters != 0) {
        const ReinforcementRecord& bars = anchors.Reinforcement;
        const bool barsAround = memberKindOf(project.MemberData) == MemberKind::PedestalOrColumn;
        items[itemReinforcement] =
            bars.LongBarSize <= 0 || bars.TieBarSize <= 0 || notPositive(bars.LongBarDiameter) ||
            notPositive(bars.ClearCover) || notPositive(bars.YieldStrength) || bars.BarsXFace < 0 ||
            bars.BarsZFace < 0 || (barsAround && bars.TotalBars <= 0) ||
            notPositive(bars.TopClearCover) || notPositive(bars.DevelopmentLength);
    }

    if (anchors.AnchorPattern == 0) {
        // The grid's counts, and the spacing of a direction of more than one anchor.
        std::vector<const char*> grid;
        if (anchors.AnchorsAlongX <= 0)
            grid.push_back("No. of Anchors X-Dir");
        if (anchors.AnchorsAlongZ <= 0)
            grid.push_back("No. of Anchors Z-Dir");
        if (anchors.AnchorsAlongX > 1 && notPositive(anchors.SpacingX))
            grid.push_back("Anchor Spacing X-Dir");
        if (anchors.AnchorsAlongZ > 1 && notPositive(anchors.SpacingZ))
            grid.push_back("Anchor Spacing Z-Dir");
        check.missingGridBoxes = listed(grid);
    } else if (anchors.AnchorPattern == 1) {
        check.noBoltCircleRadius = notPositive(anchors.BoltCircleDiameter);
        items[itemAnchors] = !check.noBoltCircleRadius && notPositive(anchors.BoltCircleSpacing);
    }

    if (embedmentDeeperThan(anchors, concrete.Height)) {
        check.embedmentTooDeep = true;
        return check;
    }

    // Named by its boxes on the page where they are typed, not as an anchor property.
    if (anchors.ConsiderUserGroupArea != 0) {
        const bool tension = notPositive(anchors.UserTensionGroupArea);
        const bool shear = notPositive(anchors.UserShearGroupArea);
        check.emptyGroupAreas = tension && shear ? "Tension and Shear"
                                : tension        ? "Tension"
                                : shear          ? "Shear"
                                                 : "";
    }
    if (anchors.NumAnchors > 0) {
        // A design with anchors but no property record has no product chosen.
        if (anchors.AnchorProps.size() < 2) {
            items[itemAnchors] = true;
        } else if (!unusableStoredProductValue(project)) {
            // A stored product whose value no design can use is named by the run's refusal,
            // never as incomplete input.
            const AnchorPropertyRecord& product = anchors.AnchorProps[1];
            // A cast-in anchor bears on the area the run gives every anchor: the person's, else
            // the product's, else anchor 1's own.
            const bool bearingGiven =
                (project.UseUserBearingArea != 0 && project.UserBearingArea > 0) ||
                project.DatabaseBearingArea > 0 || product.BearingArea > 0;
            if (notPositive(product.Area) || (product.AnchorClass == "Cast-In" && !bearingGiven) ||
                notPositive(product.Diameter) || notPositive(product.MinTensile) ||
                notPositive(product.MinYield))
                items[itemAnchors] = true;
        }
    } else {
        items[itemAnchors] = true;
    }
    // Anchors that lack more than the grid's boxes (a new project's) are told as the properties.
    if (items[itemAnchors])
        check.missingGridBoxes.clear();

    items[itemDesignFactors] = anchors.SeismicRisk < 0;
    return check;
}

std::vector<std::string> namedBoxLines(const MemberAndAnchorCheck& check, const BoxPlaces& where) {
    std::vector<std::string> lines;
    if (!check.missingMemberSizes.empty())
        lines.push_back(" " + check.missingMemberSizes + where.member);
    if (!check.missingGridBoxes.empty())
        lines.push_back(" " + check.missingGridBoxes + " of the grid" + where.layout);
    if (check.noBoltCircleRadius)
        lines.push_back(" Radius to Anchors of the bolt circle" + where.layout);
    if (!check.emptyGroupAreas.empty())
        lines.push_back(" User-specified Group Area (" + check.emptyGroupAreas + ")" +
                        where.parameters);
    return lines;
}

std::string BuildIncompleteInputMessage(const InputItems& items,
                                        const std::array<const char*, inputItemCount + 1>& texts,
                                        const std::vector<std::string>& more) {
    std::string text;
    const auto add = [&](const std::string& line) {
        if (text.empty())
            text = "The following input is incomplete: \r\n";
        text += "     \u2022";
        text += line;
        text += "\r\n";
    };
    for (int i = 1; i <= inputItemCount; ++i)
        if (items[static_cast<std::size_t>(i)])
            add(texts[static_cast<std::size_t>(i)]);
    for (const auto& line : more)
        add(line);
    if (!text.empty())
        text += "\r\nAll input fields must be completed before performing the analysis.";
    return text;
}

} // namespace kelvarin::shell
