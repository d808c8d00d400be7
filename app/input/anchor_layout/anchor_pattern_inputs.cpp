// The anchor layout page's inputs of the anchor pattern and the anchor type: the pattern choice,
// edge or solid grid, counts, spacings, offsets, the bolt circle, the re-count of the anchors,
// the anchor type and the dimensions given for the whole group.

#include "app/data/key_filters.h"
#include "app/data/windows/dialog_fields.h"
#include "app/data/windows/numeric_field.h"
#include "app/input/anchor_layout/anchor_database_frame.h"
#include "app/input/anchor_layout/anchor_layout_rules.h"
#include "app/input/anchor_layout/anchor_layout_support.h"
#include "app/input/anchor_layout/frmanchorinput.h"
#include "app/input/geometry/geometry_support.h"
#include "app/input/sketch/sketch_support.h"
#include "platform/prompts/prompts.h"
#include "platform/text/text.h"
#include "platform/units/twips.h"

#include <QApplication>
#include <QSignalBlocker>

#include <algorithm>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace kelvarin::input {

using namespace anchorlayout;
using geometry::detail::element;

namespace {

constexpr std::int16_t rectangularPattern = 0;
constexpr std::int16_t circularPattern = 1;
constexpr std::int16_t customPattern = 2;

// Inside "ANCHOR PATTERN": the shown pattern frame's top and the room below it (twips).
constexpr int patternFrameTop = 720;
constexpr int embedmentBelowFrame = 285;
constexpr int patternFrameBottomMargin = 235;
constexpr int embedmentComboHeight = 315;

std::string quoted(const std::string& text) {
    return "\"" + text + "\"";
}

// Steps taken in turn: "\"Rectangular\" and then 2 in \"No. of Anchors X-Dir\"".
std::string choicesText(const std::vector<std::string>& choices) {
    std::string text;
    for (std::size_t i = 0; i < choices.size(); ++i)
        text += (i > 0 ? " and then " : "") + choices[i];
    return text;
}

// The captions of the count boxes, by their index in cboNumAnchors; the typed coordinates' box
// is captioned as the bolt circle's.
constexpr std::array<const char*, 3> countCaptions = {"No. of Anchors X-Dir",
                                                      "No. of Anchors Z-Dir", "Number of Anchors"};

// Whether the person is typing into the box: the focus is in it.
bool typingInto(const QWidget& box) {
    const QWidget* focused = QApplication::focusWidget();
    return focused && (focused == &box || box.isAncestorOf(focused));
}

// A grid's counts along X and along Z as its two boxes give them; the design's where a box holds
// no count the design can use (a marked entry such as 0 or 2.5 is no count of the layout).
std::pair<std::int16_t, std::int16_t>
typedGridCounts(const AnchorStruct& a, const std::string& alongX, const std::string& alongZ) {
    std::int16_t nx = a.AnchorsAlongX;
    std::int16_t nz = a.AnchorsAlongZ;
    if (const auto x = wholeCount(alongX); x && *x >= 1)
        nx = *x;
    if (const auto z = wholeCount(alongZ); z && *z >= 1)
        nz = *z;
    return {nx, nz};
}

} // namespace

// ---- Events ---------------------------------------------------------------------------------

void frmAnchorInput::connectAll() {
    for (std::size_t i = 0; i < optType.size(); ++i)
        optType[i]->Click.connect([this, i] { optType_Click(static_cast<int>(i)); });
    connectNumbers();
    // An entry the design cannot use (no whole count, a spacing of at most half a unit) shows
    // where it is typed, marked, and is named when the page is left; the design keeps what it
    // had. Rounded or replaced, the box would show another value than the design keeps.
    cboPostInstalledCategory->Change.connect([this] {
        const std::string text = cboPostInstalledCategory->Text();
        if (takesEntry(*cboPostInstalledCategory, beyondCount(text),
                       unusableEntry(!text.empty() && !wholeCount(text), "Category", text,
                                     "enter a whole number."),
                       [this] { cboPostInstalledCategory_Change(); }))
            cboPostInstalledCategory_Change();
    });
    cboPostInstalledCategory->Click.connect([this] { cboPostInstalledCategory_Change(); });

    chkConcCondition->Click.connect([this] { chkConcCondition_Click(); });
    for (std::size_t i = 0; i < optConcCondition.size(); ++i)
        optConcCondition[i]->Click.connect(
            [this, i] { optConcCondition_Click(static_cast<int>(i)); });
    lstYcv->Click.connect([this] { lstYcv_Click(); });

    for (std::size_t i = 0; i < optAnchorPattern.size(); ++i)
        optAnchorPattern[i]->Click.connect(
            [this, i] { optAnchorPattern_Click(static_cast<int>(i)); });
    for (std::size_t i = 0; i < optRectPattern.size(); ++i)
        optRectPattern[i]->Click.connect([this, i] { optRectPattern_Click(static_cast<int>(i)); });
    // A count acts on the text left in its box (Tab, Return, a click elsewhere, an entry picked
    // from its list), through takeCountEntry alone; never on a key's partial value: the "1" of
    // "12" set the spacing to 0, the "3276" of "32768" became the count. A text set while the
    // box is not being typed into (a test, the page's own fill) is taken at once.
    // (Return reaches the page's own key handler first: takeCountEntryAtReturn.)
    for (std::size_t i = 0; i < countBoxes().size(); ++i) {
        QWidget* box = countBoxes()[i];
        const auto change = [this, i, box] {
            if (!typingInto(*box))
                takeCountEntry(i);
        };
        const auto left = [this, i](bool&) { takeCountEntry(i); };
        if (auto* combo = dynamic_cast<platform::ComboBox*>(box)) {
            combo->Change.connect(change);
            combo->Click.connect([this, i] { takeCountEntry(i); });
            combo->Validate.connect(left);
        } else if (auto* text = dynamic_cast<platform::TextBox*>(box)) {
            text->Change.connect(change);
            text->Validate.connect(left);
        }
    }
    // An entry begins as its box takes the focus, from the text the design took last.
    for (QWidget* box : patternBoxes())
        if (auto* combo = dynamic_cast<platform::ComboBox*>(box))
            combo->GotFocus.connect([this, box] { beginEntry(*box); });
        else if (auto* text = dynamic_cast<platform::TextBox*>(box))
            text->GotFocus.connect([this, box] { beginEntry(*box); });
    for (std::size_t i = 0; i < cboSpacing.size(); ++i) {
        const auto spacing = [this, i] {
            auto& box = *cboSpacing[i];
            const std::string text = box.Text();
            // A direction with one anchor has no spacing (its box shows 0, disabled).
            const auto& a = project_.AnchorData;
            const bool asked = (i == 0 ? a.AnchorsAlongX : a.AnchorsAlongZ) > 1;
            const auto read = numberInBox(text);
            const auto respace = [this, i] {
                ignoringErrors([&] { ChangeAnchorSpacing(static_cast<int>(i)); });
            };
            if (takesEntry(box, beyondFloat(text),
                           unusableEntry(asked && !text.empty() && !(read && *read > 0.5f),
                                         i == 0 ? "Anchor Spacing X-Dir" : "Anchor Spacing Z-Dir",
                                         text, "enter a spacing greater than 0.5."),
                           respace))
                respace();
        };
        cboSpacing[i]->Change.connect(spacing);
        cboSpacing[i]->Click.connect(spacing);
    }

    chkDefShearEdgeDist->Click.connect([this] { chkDefShearEdgeDist_Click(); });
    for (auto* box : {txtShearC1, txtShearC2, txtShearC4})
        box->KeyPress.connect([this, box](std::int16_t&) { txtShear_KeyPress(box); });

    chkConsiderConflict->Click.connect([this] { chkConsiderConflict_Click(); });
    for (std::size_t i = 0; i < optConflict.size(); ++i)
        optConflict[i]->Click.connect([this, i] { optConflict_Click(static_cast<int>(i)); });
    const auto basis = [this] {
        if (!bLoading)
            ChangeConflictDistance();
    };
    cboConflict[1]->Change.connect(basis);
    cboConflict[1]->Click.connect(basis);
    txtConflictDistance->Validate.connect(
        [this](bool& cancel) { txtConflictDistance_Validate(cancel); });

    vaSpread1->Click.connect([this](int col, int row) { vaSpread1_Click(col, row); });
    vaSpread1->LeaveCell.connect([this](int col, int row, int newCol, int newRow, bool& cancel) {
        vaSpread1_LeaveCell(col, row, newCol, newRow, cancel);
    });
    QObject::connect(Picture1, &platform::PictureBox::mouseMoved, Picture1,
                     [this](int button, int shift, double x, double y) {
                         Picture1_MouseMove(button, shift, x, y);
                     });

    fraAnchorDatabase->GetSelectedAnchorType = [this] {
        GetSelectedAnchorType();
        return SelectedAnchorType;
    };
    fraAnchorDatabase->UpdateInput = [this] { UpdateInput(); };
    fraAnchorDatabase->ConditionCaption = [this](std::int16_t select, std::int16_t uncracked) {
        return conditionCaption(select, uncracked);
    };
}

// An entry the design cannot use (no number, one beyond a float, or one the box's rule refuses)
// stays in sight, marked, and is named when the page is left or at Run; the design then holds
// again what it held as the entry began, not a number passed on the way ("1" of "1e300", the
// 39 digits of 42). Once such a box showed the typed text, unmarked, while the design kept
// another number.
template <class Box> void frmAnchorInput::connectNumber(Box& box, NumberEntry entry) {
    numberBoxes_.push_back(&box);
    auto shared = std::make_shared<NumberEntry>(std::move(entry));
    box.GotFocus.connect([this, &box, shared] {
        if (!bLoading)
            ignoringErrors([&] { heldValues_[&box] = {shared->remember(), false, box.Text()}; });
    });
    const auto entered = [this, &box, shared] {
        const std::string text = box.Text();
        const auto read = numberInBox(text);
        const bool usable = text.empty() || (read && shared->usable(*read));
        const auto held = heldValues_.find(&box);
        // A usable value left as it was found is no entry: an editable list matches its text to
        // an item as it loses the focus, and once that set the box's value on every anchor, over
        // the embedments given to anchors on their own. (A value the design cannot use is still
        // judged, and named.)
        if (!bLoading && usable && held != heldValues_.end() && !held->second.changed &&
            held->second.text == text)
            return;
        if (bLoading || unusableEntries_.enter(
                            box, unusableEntry(!usable, shared->caption, text, shared->advice))) {
            shared->take();
            if (held != heldValues_.end())
                held->second.changed = true;
            return;
        }
        if (held != heldValues_.end() && held->second.changed && held->second.restore) {
            held->second.changed = false;
            ignoringErrors([&] { held->second.restore(); });
        }
    };
    box.Change.connect(entered);
    if constexpr (std::is_same_v<Box, platform::ComboBox>)
        box.Click.connect(entered);
}

void frmAnchorInput::connectNumbers() {
    const auto any = [](float) { return true; };
    const auto notNegative = [](float value) { return value >= 0; };
    const std::string number = "enter a number.";
    // One value of the design, put back with the page's follow-up.
    const auto value = [](float& field, std::function<void()> after) {
        return [&field, after] {
            const float held = field;
            return std::function<void()>([&field, held, after] {
                field = held;
                if (after)
                    after();
            });
        };
    };
    // A value every anchor's record holds.
    const auto perAnchor = [this](auto record, auto member) {
        return [this, record, member] {
            std::vector<float> held;
            auto& a = project_.AnchorData;
            for (long i = 1; i <= a.NumAnchors; ++i)
                held.push_back(element(a.*record, i).*member);
            return std::function<void()>([this, record, member, held] {
                auto& a = project_.AnchorData;
                if (held.size() != static_cast<std::size_t>(std::max<long>(a.NumAnchors, 0)))
                    return;
                for (long i = 1; i <= a.NumAnchors; ++i)
                    element(a.*record, i).*member = held[static_cast<std::size_t>(i - 1)];
                markProjectChanged();
            });
        };
    };
    const auto embedments = [this, perAnchor] {
        auto depth = perAnchor(&AnchorStruct::Anchors, &AnchorRecord::Embedment)();
        auto byDefault = perAnchor(&AnchorStruct::Anchors, &AnchorRecord::DefaultEmbedment)();
        return std::function<void()>([depth, byDefault] {
            depth();
            byDefault();
        });
    };
    auto& a = project_.AnchorData;
    auto& centre = project_.GroupCentre;
    const auto moved = [this] {
        UpdateInput();
        GetInitialEdgeDistances();
    };
    connectNumber(*cboEmbedmentDepth,
                  {"Anchor Embedment Depth", [](float depth) { return depth > 0; },
                   "enter a depth greater than 0.", embedments,
                   [this] { ChangeEmbedmentDepth(); }});
    connectNumber(*cboHook,
                  {"Hook Length", notNegative, "enter a length of 0 or more.",
                   perAnchor(&AnchorStruct::AnchorProps, &AnchorPropertyRecord::HookLength),
                   [this] { ChangeHookLength(); }});
    connectNumber(*cboGroutThickness,
                  {"Grout Thickness", notNegative, "enter a thickness of 0 or more.",
                   perAnchor(&AnchorStruct::AnchorProps, &AnchorPropertyRecord::GroutThickness),
                   [this] { ChangeGroutThickness(); }});
    connectNumber(*cboProjectionHeight,
                  {"Anchor Projection Height", any, number,
                   perAnchor(&AnchorStruct::AnchorProps, &AnchorPropertyRecord::ProjectionHeight),
                   [this] { ChangeProjectionHeight(); }});
    for (int i = 0; i < 2; ++i)
        connectNumber(*txtOffset[static_cast<std::size_t>(i)],
                      {i == 0 ? "X Offset" : "Z Offset", any, number,
                       value(i == 0 ? centre.CentreX : centre.CentreZ, moved),
                       [this, i] { txtOffset_Change(i); }});
    const auto update = [this] { UpdateInput(); };
    connectNumber(*txtRadiusToAnchors,
                  {"Radius to Anchors", [](float radius) { return radius > 0; },
                   "enter a radius greater than 0.", value(a.BoltCircleDiameter, update),
                   [this] { txtRadiusToAnchors_Change(); }});
    connectNumber(*cboOffAngle,
                  {"Anchor Offset Angle", any, number, value(a.BoltCircleStartAngle, update),
                   [this] { cboOffAngle_Change(); }});
    const std::array<std::pair<platform::TextBox*, float*>, 3> shearEdges = {
        std::pair{txtShearC1, &a.UserShearEdgeC1},
        {txtShearC2, &a.UserShearEdgeC2},
        {txtShearC4, &a.UserShearEdgeC4}};
    const std::array<const char*, 3> shearCaptions = {
        "Shear Edge Distance C1", "Shear Edge Distance C2", "Shear Edge Distance C4"};
    for (std::size_t k = 0; k < shearEdges.size(); ++k) {
        auto* box = shearEdges[k].first;
        connectNumber(*box,
                      {shearCaptions[k], usableShearEdge, "enter a distance of 0 or more.",
                       value(*shearEdges[k].second, {}), [this, box] { txtShear_Change(box); }});
    }
    connectNumber(*txtConflictDistance,
                  {"Anchor-Rebar Conflict Distance", notNegative, "enter a distance of 0 or more.",
                   value(a.ConflictDistance, {}), [this] { txtConflictDistance_Change(); }});
    connectNumber(*cboConflict[0],
                  {"Anchor-Rebar Conflict Multiplier", notNegative,
                   "enter a multiplier of 0 or more.", value(a.ConflictMultiplier, update), [this] {
                       if (!bLoading)
                           ChangeConflictDistance();
                   }});
}

// ---- Anchor type and the group's dimensions -------------------------------------------------

void frmAnchorInput::optType_Click(int Index) {
    trapped("optType_Click", [&] {
        const auto before = SelectedAnchorType;
        const auto type = static_cast<AnchorTypeIndex>(Index);
        const auto anchorTypeCaption = [this](AnchorTypeIndex kind) {
            return optType[static_cast<std::size_t>(kind)]->text().toStdString();
        };
        const bool hooked = type == AnchorTypeIndex::HookedBolt;
        lblHook->setEnabled(hooked);
        cboHook->setEnabled(hooked);
        SelectedAnchorType = type;
        // The restore selects the kind the records already hold.
        if (bLoading)
            return;
        // The type decides which of the row's values the design takes: a switch the design's
        // values cannot follow is refused, and the page shows the type the design keeps.
        if (before != type && !fraAnchorDatabase->SwitchProductValues(
                                  anchorTypeCaption(type), anchorTypeCaption(before), false)) {
            SelectedAnchorType = before;
            const bool hookedBefore = before == AnchorTypeIndex::HookedBolt;
            lblHook->setEnabled(hookedBefore);
            cboHook->setEnabled(hookedBefore);
            for (std::size_t i = 0; i < optType.size(); ++i) {
                const QSignalBlocker quiet(optType[i]);
                optType[i]->setAutoExclusive(false);
                optType[i]->setValue(static_cast<AnchorTypeIndex>(i) == before);
                optType[i]->setAutoExclusive(true);
            }
            return;
        }
        auto& a = project_.AnchorData;
        const bool postInstalled = Index == 3 || Index == 4;
        for (long i = 1; i <= a.NumAnchors; ++i) {
            auto& props = element(a.AnchorProps, i);
            props.AnchorClass = postInstalled ? anchorClassPostInstalled : anchorClassCastIn;
            props.AnchorKind = optType[static_cast<std::size_t>(Index)]->text().toStdString();
        }
    });
}

namespace {

// The value of a dimension combo when it passes its test; the records stay as they are
// otherwise. While the page loads the combos show what the records hold, and a value given per
// anchor (the embedments of the anchor parameters page) must not be replaced by anchor 1's.
template <class Accept>
std::optional<float> acceptedValue(const platform::ComboBox& combo, bool loading, Accept&& accept) {
    if (loading)
        return std::nullopt;
    const auto value = numberInBox(combo.Text());
    if (!value || !accept(*value))
        return std::nullopt;
    return value;
}

} // namespace

void frmAnchorInput::ChangeEmbedmentDepth() {
    trapped("ChangeEmbedmentDepth", [&] {
        const auto depth =
            acceptedValue(*cboEmbedmentDepth, bLoading, [](float v) { return v > 0; });
        if (!depth)
            return;
        auto& a = project_.AnchorData;
        for (long i = 1; i <= a.NumAnchors; ++i) {
            auto& anchor = element(a.Anchors, i);
            anchor.DefaultEmbedment = *depth;
            anchor.Embedment = *depth;
        }
        markProjectChanged();
    });
}

void frmAnchorInput::ChangeHookLength() {
    trapped("ChangeHookLength", [&] {
        const auto hook = acceptedValue(*cboHook, bLoading, [](float v) { return v >= 0; });
        if (!hook)
            return;
        auto& a = project_.AnchorData;
        for (long i = 1; i <= a.NumAnchors; ++i)
            element(a.AnchorProps, i).HookLength = *hook;
        markProjectChanged();
    });
}

void frmAnchorInput::ChangeGroutThickness() {
    trapped("ChangeGroutThickness", [&] {
        const auto grout =
            acceptedValue(*cboGroutThickness, bLoading, [](float v) { return v >= 0; });
        if (!grout)
            return;
        auto& a = project_.AnchorData;
        for (long i = 1; i <= a.NumAnchors; ++i)
            element(a.AnchorProps, i).GroutThickness = *grout;
    });
}

void frmAnchorInput::ChangeProjectionHeight() {
    trapped("ChangeProjectionHeight", [&] {
        const auto height =
            acceptedValue(*cboProjectionHeight, bLoading, [](float) { return true; });
        if (!height)
            return;
        auto& a = project_.AnchorData;
        for (long i = 1; i <= a.NumAnchors; ++i)
            element(a.AnchorProps, i).ProjectionHeight = *height;
        markProjectChanged();
    });
}

// A category being retyped (empty, or no whole number yet) changes nothing until it is one.
void frmAnchorInput::cboPostInstalledCategory_Change() {
    if (bLoading)
        return;
    ignoringErrors([&] {
        const auto category = countInBox(cboPostInstalledCategory->Text());
        if (!category)
            return;
        project_.PostInstalledCategory = *category;
        GetAnchorProperties();
    });
}

// ---- Pattern ---------------------------------------------------------------------------------

void frmAnchorInput::showPatternFrame(int Index) {
    const std::array<platform::Frame*, 3> frames = {frameRectangularPattern, frameCircularPattern,
                                                    frameUserPattern};
    if (Index < 0 || Index >= static_cast<int>(frames.size()))
        return;
    for (std::size_t i = 0; i < frames.size(); ++i)
        frames[i]->setVisible(static_cast<int>(i) == Index);
    auto* frame = frames[static_cast<std::size_t>(Index)];
    const int frameHeight = static_cast<int>(platform::pixelsToTwips(frame->height()));
    const int frameWidth = static_cast<int>(platform::pixelsToTwips(frame->width()));
    platform::placeTwips(*frame, 120, patternFrameTop, frameWidth, frameHeight);
    const int labelTop = patternFrameTop + frameHeight + embedmentBelowFrame;
    platform::placeTwips(*lblProperties[1], 120, labelTop + 40, 2700, 255);
    platform::placeTwips(*cboEmbedmentDepth, 2900, labelTop, 900, embedmentComboHeight);
    const int height = labelTop + embedmentComboHeight + patternFrameBottomMargin;
    fraAnchorPattern->setMinimumSize(platform::twipsToPixels(4035),
                                     platform::twipsToPixels(height));
    fraAnchorPattern->setMaximumHeight(platform::twipsToPixels(height));
    if (Index == customPattern) {
        platform::placeTwips(*lblUserNumAnchors, 500, 600, 1700, 255);
        platform::placeTwips(*txtUserNumAnchors, 2200, 560, 900, 315);
    }
}

void frmAnchorInput::optAnchorPattern_Click(int Index) {
    // The restore only shows the saved pattern: no re-count, the typed coordinates and the
    // values given per anchor stay.
    if (bLoading) {
        showPatternFrame(Index);
        return;
    }
    auto& a = project_.AnchorData;
    holdLayoutAtItsPattern();
    const HeldLayout before = holdLayout(project_);
    // Coordinates of the person's own are asked about whatever their mark: a file of an earlier
    // build holds them with the mark clear, and a click lost them without a word.
    if (a.AnchorPattern == customPattern && holdsTypedCoordinates(before)) {
        if (Index == customPattern)
            return;
        const auto answer = platform::msgBox(
            "If you change to another anchor layout pattern, you will lose\rthe changes you "
            "made to the anchor coordinates.\rDo you want to continue?",
            platform::MsgButtons::YesNo, platform::MsgIcon::None, "Custom Coordinate System");
        if (answer != platform::MsgResult::Yes) {
            optAnchorPattern[customPattern]->setValue(true);
            return;
        }
        a.AnchorCoordsEdited = flagFalse;
    }
    if (Index < rectangularPattern || Index > customPattern) {
        UpdateInput();
        return;
    }
    a.AnchorPattern = static_cast<std::int16_t>(Index);
    showPatternFrame(Index);
    if (Index != customPattern)
        a.AnchorCoordsEdited = flagFalse;
    if (layOutChosenPattern(
            quoted(optAnchorPattern[static_cast<std::size_t>(Index)]->text().toStdString()),
            before) == LaidOut::Failed)
        trapped("optAnchorPattern_Click", [] {
            throw platform::Error(platform::ErrorNumber::InvalidProcedureCall,
                                  "The anchors could not be counted.");
        });
    // The count boxes show the counts of the grid or circle the design now holds.
    if (Index == rectangularPattern) {
        showHeldCount(*cboNumAnchors[0], a.AnchorsAlongX);
        showHeldCount(*cboNumAnchors[1], a.AnchorsAlongZ);
        EnableSpacingCombos(-1); // each spacing box as its direction's count gives it
    } else if (Index == circularPattern) {
        showHeldCount(*cboNumAnchors[2], a.CircularAnchorCount);
    }
}

void frmAnchorInput::showHeldCount(platform::ComboBox& box, std::int16_t count) {
    ignoringErrors([&] {
        if (wholeCount(box.Text()) == count)
            return;
        const std::string text = std::to_string(count);
        const QSignalBlocker quiet(&box);
        box.setText(text);
        heldTexts_[&box] = text;
        unusableEntries_.forget(box);
        box.setBackColor(white);
    });
}

void frmAnchorInput::optRectPattern_Click(int Index) {
    if (bLoading)
        return;
    // A pattern whose counts give more anchors than a count holds (a solid 200 by 200) is
    // refused: the pattern chosen before stays, with the anchors it has, and the person is told.
    if (gridTooLarge(static_cast<std::int16_t>(Index))) {
        auto& kept = *optRectPattern[Index == 0 ? 1 : 0];
        {
            const QSignalBlocker quiet(&kept);
            kept.setValue(true);
        }
        const auto [nx, nz] = gridCounts();
        ignoringErrors([&] {
            platform::msgBox("A " + std::string(Index == 0 ? "edge" : "solid") + " pattern of " +
                                 std::to_string(nx) + " by " + std::to_string(nz) +
                                 " anchors has more anchors than the design can hold (32767). "
                                 "Enter fewer anchors along X or Z first.",
                             platform::MsgButtons::OK, platform::MsgIcon::Exclamation,
                             "Invalid Input");
        });
        return;
    }
    ignoringErrors([&] {
        holdLayoutAtItsPattern();
        const HeldLayout before = holdLayout(project_);
        project_.GroupCentre.AllGridNodes = static_cast<std::int16_t>(Index);
        const LaidOut laid = layOutChosenPattern(
            quoted(optRectPattern[static_cast<std::size_t>(Index)]->text().toStdString()), before);
        // The refresh and the edge distances follow a re-count, whether it succeeded or not; a
        // layout given back has its own.
        if (laid == LaidOut::Failed)
            UpdateInput();
        if (laid != LaidOut::GivenBack)
            GetInitialEdgeDistances();
    });
}

// A pattern clicked away and clicked back leaves the anchors as they were: their number, their
// coordinates where typed, and the values each was given on its own (Anchor Parameters), which a
// re-count replaces with anchor 1's. A choice that does re-count names the values it replaces, and
// the choice that gives them back.
void frmAnchorInput::holdLayoutAtItsPattern() {
    ignoringErrors([&] {
        // A layout with nothing of its own (a new project's before its counts are typed) gives
        // back nothing a re-count would not: the layout the design stands in is held instead.
        if (heldLayout_ && holdsValuesOfItsOwn(*heldLayout_) && awayFromHeld_ &&
            patternKeyOf(project_) == *awayFromHeld_)
            return;
        heldLayout_ = holdLayout(project_);
        awayFromHeld_.reset();
        heldEdgeTexts_ = {txtC1->Text(), txtC2->Text(), txtC3->Text(), txtC4->Text()};
    });
}

frmAnchorInput::LaidOut frmAnchorInput::layOutChosenPattern(const std::string& door,
                                                            const HeldLayout& before) {
    auto& a = project_.AnchorData;
    std::optional<PatternKey> counted;
    ignoringErrors(
        [&] { counted = countedPattern(a.AnchorPattern, project_.GroupCentre.AllGridNodes); });
    const bool back = heldLayout_ && counted == heldLayout_->key;
    if (!back && counted && placesAnchorsAsTheyStand(project_, *counted)) {
        // The same anchors in the same places: nothing of them changes. Chosen from the layout
        // held, the layout they now stand in is the one held.
        storePatternCounts(project_, *counted);
        UpdateInput();
        markProjectChanged();
        if (awayFromHeld_)
            awayFromHeld_ = patternKeyOf(project_);
        else
            holdLayoutAtItsPattern();
        return LaidOut::Kept;
    }
    if (back) {
        awayFromHeld_.reset();
        const bool edgesHeld = giveBackLayout(project_, *heldLayout_);
        UpdateInput();
        if (edgesHeld) {
            const std::array<platform::TextBox*, 4> edges = {txtC1, txtC2, txtC3, txtC4};
            for (std::size_t i = 0; i < edges.size(); ++i)
                edges[i]->setText(heldEdgeTexts_[i]);
        }
        showGridNodesChoice();
        markProjectChanged();
        tellLayoutChange(door, true, before, project_);
        return LaidOut::GivenBack;
    }
    // The values the re-count replaces are told before it replaces them.
    ignoringErrors([&] {
        if (!counted)
            return;
        ProjectData recounted = project_;
        storePatternCounts(recounted, *counted);
        resizeAnchorRecords(recounted, counted->anchors);
        keepTypedAnchors(recounted, before);
        tellLayoutChange(door, false, before, recounted);
    });
    const bool recounted = GetNumberOfAnchors() == 0;
    if (recounted)
        keepTypedAnchors(project_, before);
    awayFromHeld_ = patternKeyOf(project_);
    if (!recounted)
        return LaidOut::Failed;
    UpdateInput();
    // The design changed, also where the refresh stops short of marking it (a bolt circle
    // without its radius yet): File > New and Open ask before they let it go.
    markProjectChanged();
    return LaidOut::Recounted;
}

void frmAnchorInput::tellLayoutChange(const std::string& door, bool back, const HeldLayout& before,
                                      const ProjectData& laidOut) {
    // What the change replaces of the values the anchors were given on their own; a count typed
    // on a layout of typed coordinates keeps the anchors it still places as they are.
    auto replaced = replacedOwnValues(before, laidOut, "now");
    const auto dropped = droppedTypedCoordinates(before, laidOut);
    const bool typedLayout =
        !dropped.empty() ||
        (before.key.pattern == customPattern && laidOut.AnchorData.AnchorPattern == customPattern);
    replaced.insert(replaced.begin(), dropped.begin(), dropped.end());
    // A count typed on a grid or bolt circle whose coordinates were typed places every anchor on
    // the pattern anew.
    const bool typedPlacedAnew = !back && before.key.pattern != customPattern &&
                                 before.key.pattern == laidOut.AnchorData.AnchorPattern &&
                                 before.coordsEdited != 0 &&
                                 laidOut.AnchorData.AnchorCoordsEdited == 0;
    if (typedPlacedAnew)
        replaced.insert(replaced.begin(), "The anchors' typed coordinates (placed anew)");
    if (replaced.empty())
        return;
    std::string message =
        back              ? door + " gives the anchors back the values they held with it, in "
                                   "place of those given to anchors on their own since:"
        : typedLayout     ? door + " keeps the typed anchors it still places as they are and no "
                                   "longer places the others, with these values of their own:"
        : typedPlacedAnew ? door + " places the anchors anew on the pattern, every anchor with "
                                   "the values of anchor 1, in place of these of their own:"
                          : door + " places the anchors anew, every anchor with the values of "
                                   "anchor 1, in place of those given to anchors on their own on "
                                   "the Anchor Parameters page:";
    for (const std::string& line : replaced)
        message += "\r\n" + line;
    if (const auto steps = stepsBackToHeldLayout(patternKeyOf(laidOut)); !back && !steps.empty())
        message += "\r\n\r\nChoosing " + choicesText(steps) +
                   (typedLayout || typedPlacedAnew
                        ? " again on this page gives those anchors back while this project "
                          "stays open; a file saved in between does not keep them."
                        : " again on this page gives the anchors back their own values while "
                          "this project stays open; a file saved in between keeps anchor 1's "
                          "values for every anchor.");
    ignoringErrors([&] { platform::msgBox(message); });
}

std::vector<std::string> frmAnchorInput::choicesGivingBackLayout() const {
    if (!awayFromHeld_ || patternKeyOf(project_) != *awayFromHeld_)
        return {};
    return stepsBackToHeldLayout(*awayFromHeld_);
}

std::vector<std::string> frmAnchorInput::stepsBackToHeldLayout(const PatternKey& at) const {
    std::vector<std::string> steps;
    if (!heldLayout_)
        return steps;
    const PatternKey& held = heldLayout_->key;
    if (at == held || held.pattern < rectangularPattern || held.pattern > customPattern)
        return steps;
    // The pattern is chosen first; a grid then takes the edge or solid choice the design has;
    // the counts the boxes show, where they give another layout, are typed back.
    CountTexts counts = shownCounts();
    const auto givesHeld = [&] {
        bool given = false;
        ignoringErrors(
            [&] { given = countedPattern(held.pattern, held.allGridNodes, counts) == held; });
        return given;
    };
    std::vector<std::string> typed;
    if (!givesHeld()) {
        const auto typeBack = [&](std::string& text, std::int16_t count, const char* caption) {
            if (wholeCount(text) == count)
                return;
            text = std::to_string(count);
            typed.push_back(text + " in " + quoted(caption));
        };
        if (held.pattern == rectangularPattern) {
            typeBack(counts.alongX, held.alongX, countCaptions[0]);
            typeBack(counts.alongZ, held.alongZ, countCaptions[1]);
        } else if (held.pattern == circularPattern) {
            typeBack(counts.circle, held.circleCount, countCaptions[2]);
        } else {
            typeBack(counts.typed, held.anchors, countCaptions[2]);
        }
        if (!givesHeld())
            return steps;
    }
    if (project_.AnchorData.AnchorPattern != held.pattern || at.pattern != held.pattern)
        steps.push_back(
            quoted(optAnchorPattern[static_cast<std::size_t>(held.pattern)]->text().toStdString()));
    if (held.pattern == rectangularPattern &&
        project_.GroupCentre.AllGridNodes != held.allGridNodes &&
        (held.allGridNodes == 0 || held.allGridNodes == 1))
        steps.push_back(quoted(
            optRectPattern[static_cast<std::size_t>(held.allGridNodes)]->text().toStdString()));
    steps.insert(steps.end(), typed.begin(), typed.end());
    return steps;
}

// The edge or solid option shows the choice the design holds, whatever pattern it has.
void frmAnchorInput::showGridNodesChoice() {
    const std::int16_t nodes = project_.GroupCentre.AllGridNodes;
    if (nodes != 0 && nodes != 1)
        return;
    for (std::size_t i = 0; i < optRectPattern.size(); ++i) {
        const QSignalBlocker quiet(optRectPattern[i]);
        optRectPattern[i]->setValue(static_cast<std::int16_t>(i) == nodes);
    }
}

std::vector<std::string> frmAnchorInput::ValuesTheFileWillNotKeep() {
    std::vector<std::string> lines;
    ignoringErrors([&] {
        const auto choices = choicesGivingBackLayout();
        if (!heldLayout_ || choices.empty())
            return;
        // The layout the choices give back, beside the design a file holds now.
        ProjectData givenBack = project_;
        giveBackLayout(givenBack, *heldLayout_);
        // Typed coordinates the person let go with the custom pattern's question come back too.
        std::string own =
            holdsTypedCoordinates(*heldLayout_) && !holdsTypedCoordinates(holdLayout(project_))
                ? "the anchors' typed coordinates"
                : "";
        for (const std::string& line : droppedTypedCoordinates(*heldLayout_, project_))
            own += (own.empty() ? "" : "; ") + line;
        for (const std::string& line : replacedOwnValues(holdLayout(givenBack), project_, "saved"))
            own += (own.empty() ? "" : "; ") + line;
        if (!own.empty())
            lines.push_back(choicesText(choices) + ": " + own);
    });
    ignoringErrors([&] {
        if (const auto product = fraAnchorDatabase->ValuesTheFileWillNotKeep())
            lines.push_back(*product);
    });
    return lines;
}

void frmAnchorInput::ForgetHeldValues() {
    heldLayout_.reset();
    awayFromHeld_.reset();
    fraAnchorDatabase->ForgetHeldProduct();
}

frmAnchorInput::CountTexts frmAnchorInput::shownCounts() const {
    return {cboNumAnchors[0]->Text(), cboNumAnchors[1]->Text(), cboNumAnchors[2]->Text(),
            txtUserNumAnchors->Text()};
}

PatternKey frmAnchorInput::countedPattern(std::int16_t pattern, std::int16_t allGridNodes) const {
    return countedPattern(pattern, allGridNodes, shownCounts());
}

PatternKey frmAnchorInput::countedPattern(std::int16_t pattern, std::int16_t allGridNodes,
                                          const CountTexts& counts) const {
    const auto& a = project_.AnchorData;
    PatternKey key;
    key.pattern = pattern;
    std::int16_t numAnchors = a.NumAnchors;
    switch (pattern) {
    case rectangularPattern: {
        auto [nx, nz] = typedGridCounts(a, counts.alongX, counts.alongZ);
        // A grid chosen without counts of its own (a user layout's file holds none) takes the
        // layout's anchors as one row along X, as a bolt circle so chosen takes them as its
        // count: it kept counts of 0 beside them, its boxes read 0 and 0 while the plan showed
        // the anchors, and Run refused the anchor properties without naming a box.
        if (nx < 1 && nz < 1 && numAnchors > 0) {
            nx = numAnchors;
            nz = 1;
        }
        const auto grid = gridAnchorCount(nx, nz, allGridNodes, numAnchors);
        if (!grid)
            throw platform::Error(platform::ErrorNumber::InvalidProcedureCall,
                                  "No anchor along either direction.");
        key.allGridNodes = allGridNodes;
        key.alongX = grid->alongX;
        key.alongZ = grid->alongZ;
        numAnchors = grid->anchors;
        break;
    }
    case circularPattern:
        key.circleCount = a.CircularAnchorCount;
        if (const auto count = wholeCount(counts.circle); count && *count > 0) {
            key.circleCount = *count;
            numAnchors = *count;
        }
        break;
    case customPattern:
        if (const auto count = wholeCount(counts.typed); count && *count > 0)
            numAnchors = *count;
        break;
    default:
        throw platform::Error(platform::ErrorNumber::InvalidProcedureCall,
                              "Unknown anchor pattern.");
    }
    // A layout always has anchors: four until the person says otherwise.
    key.anchors = numAnchors > 0 ? numAnchors : std::int16_t{4};
    // A bolt circle holds the anchors it places: one chosen without a count of its own (a user
    // layout's file holds none) takes the layout's anchors, where it kept a count of 0 beside
    // them and the run worked a moment's tension 4 M / (n D) with n = 0.
    if (pattern == circularPattern)
        key.circleCount = key.anchors;
    return key;
}

std::int16_t frmAnchorInput::GetNumberOfAnchors() {
    std::int16_t result = -1;
    trapped("GetNumberOfAnchors", [&] {
        auto& a = project_.AnchorData;
        // Worked out first and stored only when the count succeeds.
        const PatternKey counted =
            countedPattern(a.AnchorPattern, project_.GroupCentre.AllGridNodes);
        storePatternCounts(project_, counted);
        resizeAnchorRecords(project_, counted.anchors);
        // With no row chosen the new anchors keep the design's anchor (anchor 1 is their
        // template); a design without one has nothing to give them.
        if (GetAnchorProperties() && !holdsAnchorProduct(a))
            throw platform::Error(platform::ErrorNumber::InvalidProcedureCall,
                                  "No anchor of the anchor table is chosen.");
        result = 0;
    });
    return result;
}

void frmAnchorInput::ChangeNumberAnchors(int Index, bool userEdit) {
    if (bLoading)
        return;
    auto& a = project_.AnchorData;
    switch (a.AnchorPattern) {
    case rectangularPattern:
    case circularPattern:
        if (Index < 0 || Index > 2 ||
            cboNumAnchors[static_cast<std::size_t>(Index)]->Text().empty())
            return;
        break;
    case customPattern:
        if (platform::parseInt16(txtUserNumAnchors->Text()).value_or(0) <= 0 || !userEdit)
            return;
        break;
    default:
        break;
    }
    // A count the design already holds changes nothing: a re-count places the anchors anew
    // (their coordinates cleared until the refresh), and with the same count no refresh follows.
    // A box takes its text again as it is left (Tab), as a person types a count and back.
    if (countsHeld())
        return;
    const std::string text = a.AnchorPattern == customPattern
                                 ? txtUserNumAnchors->Text()
                                 : cboNumAnchors[static_cast<std::size_t>(Index)]->Text();
    // A layout whose coordinates were typed takes its count as any layout does, its message
    // naming the typed coordinates it replaces: it once showed the count typed while the design
    // kept its anchors (a typed layout's box read 4, the plan, the file and Run five; a bolt
    // circle's box 6 while the design kept its four anchors).
    // A count typed lays the anchors out as a pattern click does: held, given back, and told.
    holdLayoutAtItsPattern();
    const HeldLayout before = holdLayout(project_);
    const char* caption = a.AnchorPattern == rectangularPattern
                              ? countCaptions[static_cast<std::size_t>(Index)]
                              : countCaptions[2];
    const LaidOut laid = layOutChosenPattern(text + " in " + quoted(caption), before);
    if (laid == LaidOut::Failed) {
        trapped("ChangeNumberAnchors", [] {
            throw platform::Error(platform::ErrorNumber::InvalidProcedureCall,
                                  "The anchors could not be counted.");
        });
        return;
    }
    if (a.AnchorPattern == rectangularPattern) {
        const std::pair spacings{a.SpacingX, a.SpacingZ};
        EnableSpacingCombos(Index);
        if (spacings != std::pair{a.SpacingX, a.SpacingZ})
            UpdateInput();
    }
    if (laid != LaidOut::GivenBack)
        GetInitialEdgeDistances();
}

bool frmAnchorInput::countsHeld() const {
    const auto& a = project_.AnchorData;
    if (a.NumAnchors <= 0)
        return false;
    const auto n = static_cast<std::size_t>(a.NumAnchors);
    if (a.AnchorCoords.size() <= n || a.AnchorProps.size() <= n || a.Anchors.size() <= n)
        return false;
    switch (a.AnchorPattern) {
    case rectangularPattern: {
        // As GetNumberOfAnchors counts them.
        const auto [nx, nz] =
            typedGridCounts(a, cboNumAnchors[0]->Text(), cboNumAnchors[1]->Text());
        try {
            const auto grid =
                gridAnchorCount(nx, nz, project_.GroupCentre.AllGridNodes, a.NumAnchors);
            return grid && grid->alongX == a.AnchorsAlongX && grid->alongZ == a.AnchorsAlongZ &&
                   grid->anchors == a.NumAnchors;
        } catch (...) {
            return false;
        }
    }
    case circularPattern: {
        const auto count = wholeCount(cboNumAnchors[2]->Text());
        return count && *count == a.CircularAnchorCount && *count == a.NumAnchors;
    }
    case customPattern: {
        const auto count = wholeCount(txtUserNumAnchors->Text());
        return count && *count == a.NumAnchors;
    }
    default:
        return false;
    }
}

// A direction of one anchor has no spacing: its box shows 0, disabled, while the design keeps the
// spacing it had, which the box shows again once the direction has anchors to space. Once the 0
// became the design's spacing, and a count typed back stood every anchor of the row on one point.
void frmAnchorInput::EnableSpacingCombos(int Index) {
    auto& a = project_.AnchorData;
    ignoringErrors([&] {
        if (a.AnchorPattern != rectangularPattern)
            return;
        for (std::size_t k = 0; k < cboSpacing.size(); ++k) {
            auto& box = *cboSpacing[k];
            const bool spaced = (k == 0 ? a.AnchorsAlongX : a.AnchorsAlongZ) > 1;
            const float spacing = k == 0 ? a.SpacingX : a.SpacingZ;
            const std::string text =
                spaced ? (box.isEnabled() ? box.Text() : platform::floatText(spacing)) : "0";
            if (text != box.Text()) {
                const QSignalBlocker quiet(&box);
                box.setText(text);
                heldTexts_[&box] = text;
                unusableEntries_.forget(box);
                box.setBackColor(white);
            }
            box.setEnabled(spaced);
        }
    });
    ignoringErrors([&] {
        if (Index != 0 && Index != 1)
            return;
        const auto k = static_cast<std::size_t>(Index);
        if (!cboSpacing[k]->isEnabled())
            return;
        if (const auto spacing = numberInBox(cboSpacing[k]->Text()); spacing && *spacing > 0.5f)
            (Index == 0 ? a.SpacingX : a.SpacingZ) = *spacing;
    });
}

void frmAnchorInput::ChangeAnchorSpacing(int Index) {
    trapped("ChangeAnchorSpacing", [&] {
        if (Index < 0 || Index > 1)
            return;
        const std::string text = cboSpacing[static_cast<std::size_t>(Index)]->Text();
        if (text.empty())
            return;
        // A length, read as one: its size is no count's business.
        const auto spacing = numberInBox(text);
        if (!spacing)
            platform::raiseError(platform::ErrorNumber::TypeMismatch);
        // A spacing of at most half a unit counts as none.
        if (!(*spacing > 0.5f))
            return;
        auto& a = project_.AnchorData;
        (Index == 0 ? a.SpacingX : a.SpacingZ) = *spacing;
        UpdateInput();
        GetInitialEdgeDistances();
        markProjectChanged();
    });
}

// An entry that makes the box's number one the design cannot hold (a length beyond a 32-bit
// float, a count beyond 16 bits) is taken back where it is typed: the box shows again the text
// the design took last, in the refused colour until an entry is taken. An entry the design
// cannot use (`unusable`, the line that names it) stays in sight, marked, and is named when the
// page is left; the design holds again what it held as the entry began, put back through `take`
// (once it kept the number of a key passed on the way: the "1" of "1.5"). The box never shows,
// unmarked, a value other than the one the design keeps. Returns whether the entry was taken.
template <class Box>
bool frmAnchorInput::takesEntry(Box& box, bool refused, std::optional<std::string> unusable,
                                const std::function<void()>& take) {
    std::string& held = heldTexts_[&box];
    if (refused) {
        unusableEntries_.forget(box);
        const QSignalBlocker quiet(&box);
        box.setText(held);
        box.setBackColor(refusedField);
        return false;
    }
    if (!unusableEntries_.enter(box, bLoading ? std::nullopt : std::move(unusable))) {
        const auto began = entryTexts_.find(&box);
        if (take && began != entryTexts_.end() && began->second != held) {
            // The box's own step takes the text the entry began from, as if typed again; the
            // box then shows, marked, what the person typed.
            const std::string typed = box.Text();
            const auto show = [&box](const std::string& text) {
                const QSignalBlocker quiet(&box);
                box.setText(text);
            };
            show(began->second);
            take();
            held = began->second;
            show(typed);
        }
        return false;
    }
    held = box.Text();
    return true;
}

void frmAnchorInput::beginEntry(const QWidget& box) {
    if (!bLoading)
        entryTexts_[&box] = heldTexts_[&box];
}

std::array<QWidget*, 4> frmAnchorInput::countBoxes() const {
    return {cboNumAnchors[0], cboNumAnchors[1], cboNumAnchors[2], txtUserNumAnchors};
}

void frmAnchorInput::takeCountEntry(std::size_t index) {
    if (bLoading || takingCount_ || index >= countBoxes().size())
        return;
    // Only the boxes of the design's pattern are shown, and counted.
    const std::int16_t pattern = project_.AnchorData.AnchorPattern;
    if (pattern != (index < 2 ? rectangularPattern : index == 2 ? circularPattern : customPattern))
        return;
    const bool typed = index == 3;
    const std::string text = typed ? txtUserNumAnchors->Text() : cboNumAnchors[index]->Text();
    // A text the design took, or the page showed it with (a bolt circle's count of 0 in a grid's
    // design), is no entry to judge; a marked one is judged again.
    QWidget* box = countBoxes()[index];
    const bool marked = typed ? txtUserNumAnchors->BackColor() == refusedField
                              : cboNumAnchors[index]->BackColor() == refusedField;
    if (const auto held = heldTexts_.find(box);
        held != heldTexts_.end() && held->second == text && !marked)
        return;
    const char* caption = typed ? countCaptions[2] : countCaptions[index];
    // A count is a whole number from 1 that a count holds (an anchor along X with none along Z
    // left the design with no group Run could take); a grid's counts also give no more anchors
    // than a count holds. The box keeps such an entry in sight, marked, named as the page is
    // left, and the design keeps its count.
    // An empty box left is no count either: once the page wrote a count of 1 for it as it was
    // left, without a re-count (the box is judged as it is left, not while it is retyped).
    std::optional<std::string> unusable;
    if (const auto count = wholeCount(text); !count || *count < 1) {
        unusable = unusableEntryText(caption, text.empty() ? "empty" : text,
                                     "enter a whole number from 1 to 32767.");
    } else if (index < 2 && gridTooLarge()) {
        const auto [nx, nz] = gridCounts();
        unusable = unusableEntryText(
            caption, text,
            "a" + std::string(project_.GroupCentre.AllGridNodes == 1 ? " solid" : "n edge") +
                " pattern of " + std::to_string(nx) + " by " + std::to_string(nz) +
                " anchors has more anchors than the design can hold (32767).");
    }
    const auto entered = [&](auto& box) { return unusableEntries_.enter(box, unusable); };
    const bool usable = typed ? entered(*txtUserNumAnchors) : entered(*cboNumAnchors[index]);
    if (!usable)
        return;
    heldTexts_[box] = text;
    takingCount_ = true;
    ignoringErrors([&] { ChangeNumberAnchors(typed ? 0 : static_cast<int>(index), typed); });
    takingCount_ = false;
}

void frmAnchorInput::takeCountEntryAtReturn() {
    for (std::size_t i = 0; i < countBoxes().size(); ++i)
        if (typingInto(*countBoxes()[i]))
            takeCountEntry(i);
}

void frmAnchorInput::takeCountEntries() {
    for (std::size_t i = 0; i < countBoxes().size(); ++i)
        takeCountEntry(i);
}

std::vector<QWidget*> frmAnchorInput::patternBoxes() const {
    return {cboNumAnchors[0], cboNumAnchors[1],  cboNumAnchors[2],        cboSpacing[0],
            cboSpacing[1],    txtUserNumAnchors, cboPostInstalledCategory};
}

// The texts the boxes show now are the ones the design holds (the page as designed, or loaded).
void frmAnchorInput::holdShownTexts() {
    heldTexts_.clear();
    heldValues_.clear();
    unusableEntries_.clear();
    for (QWidget* box : numberBoxes_)
        if (auto* combo = dynamic_cast<platform::ComboBox*>(box))
            combo->setBackColor(white);
        else if (auto* text = dynamic_cast<platform::TextBox*>(box))
            text->setBackColor(white);
    for (auto* box : {cboNumAnchors[0], cboNumAnchors[1], cboNumAnchors[2], cboSpacing[0],
                      cboSpacing[1], cboPostInstalledCategory, cboEmbedmentDepth}) {
        heldTexts_[box] = box->Text();
        box->setBackColor(white);
    }
    heldTexts_[txtUserNumAnchors] = txtUserNumAnchors->Text();
    txtUserNumAnchors->setBackColor(white);
    entryTexts_ = heldTexts_;
}

// The counts along X and Z of the rectangular pattern: the boxes' whole counts, else the
// design's.
std::pair<std::int16_t, std::int16_t> frmAnchorInput::gridCounts() const {
    return typedGridCounts(project_.AnchorData, cboNumAnchors[0]->Text(), cboNumAnchors[1]->Text());
}

// Whether the counts of the rectangular pattern's boxes would give more anchors than a count
// holds (the re-count would fail and keep the anchors of an earlier count), in the edge or solid
// pattern chosen (`allGridNodes`) or, without one, the design's.
bool frmAnchorInput::gridTooLarge(std::optional<std::int16_t> allGridNodes) const {
    const auto& a = project_.AnchorData;
    if (bLoading || a.AnchorPattern != rectangularPattern)
        return false;
    const auto [nx, nz] = gridCounts();
    try {
        gridAnchorCount(nx, nz, allGridNodes.value_or(project_.GroupCentre.AllGridNodes),
                        a.NumAnchors);
        return false;
    } catch (const platform::Error&) {
        return true;
    }
}

void frmAnchorInput::txtOffset_Change(int Index) {
    if (Index < 0 || Index > 1)
        return;
    auto* box = txtOffset[static_cast<std::size_t>(Index)];
    ignoringErrors([&] {
        if (box->Text().empty())
            box->setText("0");
    });
    ignoringErrors([&] {
        if (const auto offset = numberInBox(box->Text()))
            (Index == 0 ? project_.GroupCentre.CentreX : project_.GroupCentre.CentreZ) = *offset;
    });
    ignoringErrors([&] { UpdateInput(); });
    ignoringErrors([&] { GetInitialEdgeDistances(); });
}

void frmAnchorInput::txtRadiusToAnchors_Change() {
    ignoringErrors([&] {
        if (const auto radius = numberInBox(txtRadiusToAnchors->Text()))
            project_.AnchorData.BoltCircleDiameter = 2 * *radius;
    });
    ignoringErrors([&] { UpdateInput(); });
}

void frmAnchorInput::cboOffAngle_Change() {
    ignoringErrors([&] {
        if (const auto angle = numberInBox(cboOffAngle->Text()))
            project_.AnchorData.BoltCircleStartAngle = *angle;
    });
    ignoringErrors([&] { UpdateInput(); });
}

} // namespace kelvarin::input
