// The member page's number boxes bound to the values they show and write, and the refusal of an
// entry a box cannot hold: marked where it is typed, named with what it holds when the page is
// left.

#include "app/data/error_reporting.h"
#include "app/data/project_data.h"
#include "app/data/windows/dialog_fields.h"
#include "app/input/member/frmpierinput.h"
#include "platform/errors/errors.h"
#include "platform/text/text.h"

#include <array>
#include <tuple>
#include <vector>

namespace kelvarin::input {

NumericField& frmPierInput::bind(platform::ComboBox* box, NumericField::Value value, ApplyStep step,
                                 NumericField::NumberList list, bool dirtyOnChange) {
    auto& bound = fields_.emplace_back(box, std::move(value));
    bound.list = list;
    const auto labels = labelsOf_.find(box);
    if (labels != labelsOf_.end())
        std::tie(bound.caption, bound.unit) = labels->second;
    box->GotFocus.connect([this, &bound] {
        if (!building_ && !bLoading)
            ignoringErrors([&] {
                for (float* kept : keptWith(bound))
                    valuesBeforeEntry_.hold(*kept);
            });
    });
    bound.connect([this, &bound, step, dirtyOnChange](FieldEntry entry) {
        if (building_)
            return;
        // On a key the text is still the one from before it: a Backspace in an empty,
        // highlighted box turns it white although its text does not change. A text the field
        // cannot hold (more digits than a float, two points, "1e300") leaves the design with
        // its values from before the entry, never a number passed on the way ("1e30").
        // So does a size or strength of 0 or below, which the page refuses when it is left.
        const bool usable = bound.takes() && !belowAnySize(bound);
        ignoringErrors([&] {
            if (bLoading || usable)
                bound.store();
            else
                for (float* kept : keptWith(bound))
                    valuesBeforeEntry_.restore(*kept);
        });
        (this->*step)();
        // Such a text is marked at once, not only when the page is left.
        if (entry == FieldEntry::Change && !bLoading && !usable)
            bound.refuse();
        if (entry != FieldEntry::Change || dirtyOnChange)
            bDirty = true;
    });
    return bound;
}

// The boxes as filled show what the design holds.
void frmPierInput::holdShownValues() {
    valuesBeforeEntry_.clear();
    for (const auto& f : fields_)
        if (f.bound())
            for (float* kept : keptWith(f))
                valuesBeforeEntry_.hold(*kept);
}

// The design's values that a box's entry sets: its own, and those its handler takes from it.
std::vector<float*> frmPierInput::keptWith(const NumericField& entered) {
    auto& concrete = project_.AnchorData.Concrete;
    auto& bars = project_.AnchorData.Reinforcement;
    std::vector<float*> kept{&entered.value()};
    const platform::ComboBox* box = entered.box();
    if (box == cboConcreteCompressiveStrength)
        kept.insert(kept.end(), {&concrete.CompressiveStrength, &concrete.CrackingStrength});
    else if (box == cboConcreteUnitWeight)
        kept.insert(kept.end(), {&concrete.UnitWeight, &concrete.CrackingStrength});
    else if (box == cboClearCover)
        kept.push_back(&bars.ClearCover);
    else if (box == cboRebarYieldStrength)
        kept.push_back(&bars.YieldStrength);
    else if (box == cboPierDiameter || box == cboPierOctSideLength)
        kept.insert(kept.end(), {&concrete.Width, &concrete.Length});
    return kept;
}

NumericField& frmPierInput::field(const platform::ComboBox* box) {
    for (auto& f : fields_)
        if (f.box() == box)
            return f;
    platform::raiseError(platform::ErrorNumber::InvalidProcedureCall);
}

// Each number box with the value it shows and writes and the handler that follows its entries.
void frmPierInput::bindFields() {
    // The value of a record of the project, looked up at each use.
    auto setting = [this](float DesignSettings::*value) -> NumericField::Value {
        return [this, value]() -> float& { return settings().*value; };
    };
    auto concrete = [this](float ConcreteMemberRecord::*value) -> NumericField::Value {
        return [this, value]() -> float& { return project_.AnchorData.Concrete.*value; };
    };
    auto bars = [this](float ReinforcementRecord::*value) -> NumericField::Value {
        return [this, value]() -> float& { return project_.AnchorData.Reinforcement.*value; };
    };
    auto project = [this](float ProjectData::*value) -> NumericField::Value {
        return [this, value]() -> float& { return project_.*value; };
    };
    using Settings = DesignSettings;
    using Concrete = ConcreteMemberRecord;
    using Bars = ReinforcementRecord;
    // The concrete and steel values show the design's settings, which the design run reads.
    bind(cboConcreteCompressiveStrength, setting(&Settings::ConcreteStrength),
         &frmPierInput::ChangeConcreteStrength, {1000, 3000, 7});
    bind(cboConcreteUnitWeight, setting(&Settings::ConcreteUnitWeight),
         &frmPierInput::ChangeConcreteUnitWeight, {5, 140, 6});
    bind(cboClearCover, setting(&Settings::ClearCover), &frmPierInput::ChangeClearCover, {1, 2, 5});
    bind(cboRebarYieldStrength, setting(&Settings::RebarYieldStrength),
         &frmPierInput::ChangeRebarYieldStrength, {10000, 40000, 4});
    bind(cboPierHeight, concrete(&Concrete::Height), &frmPierInput::ChangePierHeight, {6, 6, 9});
    bind(cboPierDimX, concrete(&Concrete::Width), &frmPierInput::ChangePierWidth, {6, 12, 9});
    bind(cboPierDimZ, concrete(&Concrete::Length), &frmPierInput::ChangePierLength, {6, 12, 9},
         true);
    bind(cboPierDiameter, concrete(&Concrete::Diameter), &frmPierInput::ChangePierDiameter,
         {3, 12, 10});
    bind(cboPierOctSideLength, concrete(&Concrete::OctSideLength),
         &frmPierInput::ChangePierOctSideLength, {6, 36, 8});
    bind(cboRebarOffsetAngle, bars(&Bars::BarOffsetAngle), &frmPierInput::ChangeRebarOffsetAngle,
         {5, 0, 18});
    bind(cboDevelopmentLength, bars(&Bars::DevelopmentLength),
         &frmPierInput::ChangeDevelopmentLength, {6, 12, 6});
    bind(cboTopClearCover, bars(&Bars::TopClearCover), &frmPierInput::ChangeTopClearCover,
         {1, 2, 5});
    bind(cboTieSpacing, project(&ProjectData::TieSpacing), &frmPierInput::cboTieSpacing_Change,
         {6, 6, 6});
    // The bar counts and sizes hold whole numbers that their handlers lay out (for walls, beams
    // and footings the first count box holds the bar spacing, which is stored whole as well).
    const std::array<platform::Label*, 4> countCaptions = {Label12[0], Label13[0], Label12[2],
                                                           Label12[1]};
    for (std::int16_t i = 0; i < 4; ++i) {
        auto& count = fields_.emplace_back(cboNumberRebars[static_cast<std::size_t>(i)],
                                           NumericField::Value{}, FieldKind::Count);
        count.list = NumericField::NumberList{1, 2, 8};
        count.caption = countCaptions[static_cast<std::size_t>(i)];
        count.connect([this, i, &count](FieldEntry entry) {
            if (building_)
                return;
            // A text it cannot hold (a point, a count beyond 16 bits) is refused in sight and
            // lays nothing out: rounded or read without its point it would be another number.
            if (entry != FieldEntry::Key) {
                if (count.takes())
                    cboNumberRebars_Change(i);
                else if (!bLoading)
                    count.refuse();
            }
            if (entry != FieldEntry::Change)
                bDirty = true;
        });
    }
    // The lightweight factor is checked when the page is left; a refused one turns white again
    // when it changes.
    txtLightWtConcFactor->Change.connect([this] {
        if (txtLightWtConcFactor->BackColor() == refusedField)
            txtLightWtConcFactor->setBackColor(white);
    });
    for (std::int16_t i = 0; i < 2; ++i) {
        auto& size = fields_.emplace_back(cboRebarSize[static_cast<std::size_t>(i)],
                                          NumericField::Value{}, FieldKind::Count);
        size.caption = i == 0 ? lblFlexureBarSize : lblTieBarSize;
        size.connect([this, i, &size](FieldEntry entry) {
            if (building_ || entry == FieldEntry::Change)
                return;
            if (entry == FieldEntry::Click)
                return cboRebarSize_Change(i);
            if (auto n = size.number())
                ChangeRebarSize(i, *n);
            bDirty = true;
        });
    }
}

// A whole-number box holding a number it cannot keep is refused and named with what it holds;
// nothing is painted or said during the write-back.
bool frmPierInput::checkCount(const NumericField& checked) {
    if (checked.kind() != FieldKind::Count || checked.takes())
        return true;
    return refuseNamed(checked, "enter a whole number up to 32767.");
}

// Refuses the box's entry, painted and named with its caption, what it holds ("empty" for
// nothing) and the advice; nothing is painted or said during the write-back.
bool frmPierInput::refuseNamed(const NumericField& checked, const char* advice) {
    if (!quiet_) {
        checked.refuse();
        const std::string text = checked.box()->Text();
        unusableCounts_.push_back(
            unusableEntryText(checked.caption ? checked.caption->Caption() : std::string(),
                              text.empty() ? "empty" : text, advice));
    }
    return false;
}

bool frmPierInput::belowAnySize(const NumericField& entered) const {
    if (entered.kind() != FieldKind::Number || entered.box() == cboRebarOffsetAngle ||
        !checkedWhenLeft(entered.box(), chkEnableReinfParam->Value() == 1))
        return false;
    const auto read = entered.number();
    return read && *read <= 0;
}

namespace {

// What an empty box asks of the person: a list without typing is chosen from.
const char* emptyBoxAdvice(const NumericField& box) {
    if (!box.box()->isEditable())
        return "choose one in the list.";
    return box.kind() == FieldKind::Count ? "enter a whole number above 0."
                                          : "enter a number above 0.";
}

} // namespace

// A size or strength of 0 or below, or a text that is no number ("2,500", "4x5"), is refused and
// named with what the box holds; an empty box is refused as incomplete, and named too: the page
// is left, so its mark is not seen.
bool frmPierInput::checkAboveZero(const NumericField& checked) {
    const bool noNumber = !checked.empty() && !checked.number();
    if (checked.empty())
        return refuseNamed(checked, emptyBoxAdvice(checked));
    if (!belowAnySize(checked) && !noNumber)
        return checked.checkNonZero(!quiet_);
    return refuseNamed(checked, "enter a number above 0.");
}

// ACI 318-08 8.6.1: lambda is at most 1.0, normal-weight concrete; a factor of 0 or above 1 is
// refused and named, never stored as 1 in place of what the box shows. An empty box is 1.
bool frmPierInput::checkLightweightFactor() {
    const std::string text = txtLightWtConcFactor->Text();
    const auto factor = platform::parseFloat(text);
    if (text.empty() || (factor && *factor > 0 && *factor <= 1))
        return true;
    if (!quiet_) {
        txtLightWtConcFactor->setBackColor(refusedField);
        unusableCounts_.push_back(unusableEntryText("Lightweight Concrete Modification Factor",
                                                    text, "enter a factor above 0, at most 1."));
    }
    return false;
}

} // namespace kelvarin::input
