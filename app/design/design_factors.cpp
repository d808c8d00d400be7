#include "app/design/design_factors.h"

#include "platform/errors/errors.h"
#include "platform/text/text.h"

#include <cmath>
#include <limits>

namespace kelvarin::design {

// ACI 318 D.4.4: steel (a) and concrete (c) for Conditions A and B, post-installed categories 1 to
// 3 for tension.
const std::array<PhiBox, phiBoxCount> phiBoxes = {{
    {0, "0.75", 0.75f},  // ductile steel, tension
    {1, "0.65", 0.65f},  // ductile steel, shear
    {4, "0.75", 0.75f},  // concrete, shear, Condition A
    {5, "0.70", 0.7f},   // concrete, shear, Condition B
    {6, "0.75", 0.75f},  // cast-in, tension, Condition A
    {7, "0.70", 0.7f},   // cast-in, tension, Condition B
    {8, "0.75", 0.75f},  // post-installed category 1, Condition A
    {9, "0.65", 0.65f},  // category 2, A
    {10, "0.55", 0.55f}, // category 3, A
    {11, "0.65", 0.65f}, // category 1, Condition B
    {12, "0.55", 0.55f}, // category 2, B
    {13, "0.45", 0.45f}, // category 3, B
}};

namespace {

// Which flag or value of the project a psi field stands for.
float* psiValue(ProjectData& model, int field) {
    auto& o = model.PsiFactorOverrides;
    float* values[] = {nullptr,  &o.PsiEcN, &o.PsiEdN, &o.PsiCN,
                       &o.PsiCP, &o.PsiEcV, &o.PsiEdV, &o.PsiCV};
    if (field <= 7)
        return values[field];
    auto& extra = model.PsiExtraFactors.Values;
    const auto index = static_cast<std::size_t>(field - 7);
    return index < extra.size() ? &extra[index] : nullptr;
}

const float* psiValue(const ProjectData& model, int field) {
    return psiValue(const_cast<ProjectData&>(model), field);
}

std::optional<std::int16_t> extraFlag(const ProjectData& model, int field) {
    const auto& flags = model.PsiExtraFactors.UserFlags;
    const auto index = static_cast<std::size_t>(field - 7);
    if (index >= flags.size())
        return std::nullopt;
    return flags[index];
}

float readOrThrow(const std::string& text) {
    auto value = readFactor(text);
    if (!value)
        platform::raiseError(platform::ErrorNumber::TypeMismatch);
    return *value;
}

const std::array<const char*, psiFieldCount + 1> designedPsiTexts = {
    "", "1.0", "1.0", "1.25", "1.4", "1.0", "1.0", "1.4", "1.4", "1.25", "24"};

} // namespace

FactorFields designedFactorFields() {
    FactorFields f;
    for (int i = 1; i <= psiFieldCount; ++i)
        f.psiText[i] = designedPsiTexts[i];
    return f;
}

std::string factorText(float value) {
    return platform::shortestFloatText(value);
}

std::optional<float> readFactor(const std::string& text) {
    auto value = platform::parseNumber(text);
    if (!value)
        return std::nullopt;
    const auto single = static_cast<float>(*value);
    if (!std::isfinite(single))
        return std::nullopt;
    return single;
}

void loadPsiFields(const ProjectData& model, FactorFields& fields) {
    fields.overrideTicked = false;
    if (model.PsiFactorOverrides.Override == flagTrue) {
        fields.overrideTicked = true;
        for (int i = 1; i <= psiFieldCount; ++i)
            if (const float* v = psiValue(model, i))
                fields.psiText[i] = factorText(*v);
        for (int i = 1; i <= 7; ++i)
            if (model.PsiUserFlags[static_cast<std::size_t>(i)] != 0)
                fields.psiTicked[i] = true;
        for (int i = 8; i <= psiFieldCount; ++i)
            if (extraFlag(model, i).value_or(0) != 0)
                fields.psiTicked[i] = true;
        return;
    }
    for (int i = 1; i <= psiFieldCount; ++i) {
        const float* v = psiValue(model, i);
        if (!v)
            continue;
        if (*v > 0)
            fields.psiText[i] = factorText(*v);
        else
            fields.psiText[i] = i == psiFieldCount ? "17" : "1.0";
    }
}

bool applyConcreteCondition(const ProjectData& model, FactorFields& fields) {
    if (model.SelectConcreteCondition == 0)
        return false;
    for (int i : concreteConditionFields) {
        // A locked field that the program never filled shows what it stands for, 1 (kc 17),
        // which is what Apply keeps of it.
        if (const float* v = psiValue(model, i))
            fields.psiText[i] = *v > 0 ? factorText(*v) : (i == psiFieldCount ? "17" : "1");
        fields.psiTicked[i] = true;
    }
    return true;
}

void loadPhiBoxes(const ProjectData& model, FactorFields& fields) {
    for (std::size_t b = 0; b < phiBoxes.size(); ++b) {
        const float value = model.PhiFactors[phiBoxes[b].entry];
        fields.phiText[b] = factorText(value);
        if (value == 0)
            fields.phiText[b] = validatePhiFactor(fields.phiText[b], phiBoxes[b].defaultValue);
    }
}

std::optional<bool> bondedFirstAnchor(const AnchorStruct& anchors) {
    if (anchors.NumAnchors <= 0)
        return std::nullopt;
    return isBondedGroup(anchors);
}

std::array<std::string, phiBoxCount> defaultPhiTexts(bool bonded) {
    if (bonded)
        return {"0.75", "0.65", "0.75", "0.7",  "0.75", "0.7",
                "0.75", "0.55", "1",    "0.65", "0.45", "1"};
    return {"0.75", "0.65", "0.75", "0.7",  "0.75", "0.7",
            "0.75", "0.65", "0.55", "0.65", "0.55", "0.45"};
}

std::string validatePhiFactor(const std::string& text, float defaultValue) {
    const std::string corrected = text.empty() ? "0" : text;
    auto value = readFactor(corrected);
    if (!value)
        return text;
    if (*value <= 0 || *value > 1)
        return factorText(defaultValue);
    return corrected;
}

bool usablePhiText(const std::string& text) {
    if (text.empty())
        return true;
    const auto value = readFactor(text);
    return value && *value > 0 && *value <= 1;
}

std::optional<int> findUnusablePhiBox(const FactorFields& fields) {
    for (int b = 0; b < phiBoxCount; ++b)
        if (!usablePhiText(fields.phiText[static_cast<std::size_t>(b)]))
            return b;
    return std::nullopt;
}

std::optional<UnreadableField> findUnreadableField(const FactorFields& fields) {
    if (fields.overrideTicked)
        for (int i = 1; i <= psiFieldCount; ++i)
            if (fields.psiTicked[i] && !readFactor(fields.psiText[i]))
                return UnreadableField{UnreadableField::Kind::Psi, i};
    for (int b = 0; b < phiBoxCount; ++b) {
        const std::string& text = fields.phiText[static_cast<std::size_t>(b)];
        if (!text.empty() && !readFactor(text))
            return UnreadableField{UnreadableField::Kind::Phi, b};
    }
    return std::nullopt;
}

void saveFactorFields(FactorFields& fields, ProjectData& model) {
    // Everything is worked out on copies and stored at the end, so that a field that holds no
    // number leaves the project as it was.
    PsiOverrideRecord overrides = model.PsiFactorOverrides;
    auto userFlags = model.PsiUserFlags;
    PsiExtraRecord extra = model.PsiExtraFactors;
    auto phi = model.PhiFactors;

    overrides.Override = flagFalse;
    if (fields.overrideTicked) {
        overrides.Override = flagTrue;
        // Entry 0 is not the dialog's.
        for (int i = 1; i <= 7; ++i)
            userFlags[static_cast<std::size_t>(i)] = toFlag(fields.psiTicked[i]);
        const std::int16_t code = model.AnchorData.DesignCodeIndex;
        if (code == 0 || code == 1) {
            redim(extra.Values, 3);
            redim(extra.UserFlags, 3);
        } else {
            if (extra.Values.size() < 4)
                redimPreserve(extra.Values, 3);
            if (extra.UserFlags.size() < 4)
                redimPreserve(extra.UserFlags, 3);
        }
        for (int i = 8; i <= psiFieldCount; ++i)
            if (fields.psiTicked[i])
                extra.UserFlags[static_cast<std::size_t>(i - 7)] = flagTrue;

        auto& o = overrides;
        float* values[] = {nullptr,   &o.PsiEcN, &o.PsiEdN, &o.PsiCN,         &o.PsiCP,
                           &o.PsiEcV, &o.PsiEdV, &o.PsiCV,  &extra.Values[1], &extra.Values[2]};
        for (int i = 1; i <= 9; ++i)
            *values[i] = fields.psiTicked[i] ? readOrThrow(fields.psiText[i]) : 1.0f;
        extra.Values[3] = fields.psiTicked[psiFieldCount]
                              ? readOrThrow(fields.psiText[psiFieldCount])
                              : kcPostInstalled;
    }

    std::array<std::string, phiBoxCount> corrected = fields.phiText;
    for (std::size_t b = 0; b < phiBoxes.size(); ++b) {
        corrected[b] = validatePhiFactor(corrected[b], phiBoxes[b].defaultValue);
        phi[phiBoxes[b].entry] = readOrThrow(corrected[b]);
    }

    fields.phiText = corrected;
    model.PsiFactorOverrides = overrides;
    model.PsiUserFlags = userFlags;
    model.PsiExtraFactors = extra;
    model.PhiFactors = phi;
}

// ACI 318 Appendix D (2002 to 2008).
const std::array<FactorRange, psiFieldCount + 1> psiFieldRanges = {{
    {"", 0, 0},
    // D.5.2.4: 1 / (1 + 2 e'N / 3 hef), at most 1.0.
    {"The eccentricity factor psi ec,N", 0.0f, 1.0f, true},
    // D.5.2.5: 0.7 + 0.3 ca,min / 1.5 hef, from 0.7 to 1.0.
    {"The edge effect factor psi ed,N", 0.7f, 1.0f},
    // D.5.2.6: 1.0 in cracked concrete, 1.25 (cast-in) or 1.4 (post-installed) uncracked.
    {"The cracking factor psi c,N", 1.0f, 1.4f},
    // D.5.3.6: 1.0 cracked, 1.4 uncracked.
    {"The pullout cracking factor psi c,P", 1.0f, 1.4f},
    // D.6.2.5: 1 / (1 + 2 e'V / 3 ca1), at most 1.0.
    {"The eccentricity factor psi ec,V", 0.0f, 1.0f, true},
    // D.6.2.6: 0.7 + 0.3 ca2 / 1.5 ca1, from 0.7 to 1.0.
    {"The edge effect factor psi ed,V", 0.7f, 1.0f},
    // D.6.2.7: 1.0 cracked without edge reinforcement to 1.4 uncracked.
    {"The cracking factor psi c,V", 1.0f, 1.4f},
    // D.6.2.8 (318-08): sqrt(1.5 ca1 / ha), not less than 1.0; no upper limit.
    {"The thickness factor psi h,V", 1.0f, std::numeric_limits<float>::max()},
    // D.5.2.7: ca,min / cac, not less than 1.5 hef / cac, at most 1.0.
    {"The splitting factor psi cp,N", 0.0f, 1.0f, true},
    // D.5.2.2: 17 for post-installed anchors, raised by product tests to at most 24.
    {"The breakout coefficient kc", kcPostInstalled, kcHighest},
}};

namespace {

std::string rangeText(const FactorRange& range) {
    const std::string highest = factorText(range.highest);
    if (range.highest == std::numeric_limits<float>::max())
        return "ACI 318 takes it from " + factorText(range.lowest) + " up";
    if (range.aboveLowest)
        return "ACI 318 takes it above " + factorText(range.lowest) + " up to " + highest;
    return "ACI 318 takes it from " + factorText(range.lowest) + " to " + highest;
}

bool inRange(float value, const FactorRange& range) {
    const bool aboveLowest = range.aboveLowest ? value > range.lowest : value >= range.lowest;
    return aboveLowest && value <= range.highest;
}

} // namespace

std::vector<std::string> unusablePsiOverrides(const ProjectData& model) {
    std::vector<std::string> lines;
    if (model.PsiFactorOverrides.Override == 0)
        return lines;
    for (int i = 1; i <= psiFieldCount; ++i) {
        const bool given = i <= 7 ? model.PsiUserFlags[static_cast<std::size_t>(i)] != 0
                                  : extraFlag(model, i).value_or(0) != 0;
        const float* value = psiValue(model, i);
        if (!given || !value)
            continue;
        // The concrete condition chosen on the anchor parameters page sets these for the run.
        if (model.SelectConcreteCondition != 0 && (i == 3 || i == 4 || i == 7))
            continue;
        const FactorRange& range = psiFieldRanges[static_cast<std::size_t>(i)];
        if (!inRange(*value, range))
            lines.push_back(std::string(range.name) + " is " + factorText(*value) +
                            ", which the design cannot use: " + rangeText(range));
    }
    return lines;
}

} // namespace kelvarin::design
