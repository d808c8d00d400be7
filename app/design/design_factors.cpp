#include "app/design/design_factors.h"

#include "platform/errors/errors.h"
#include "platform/text/text.h"

#include <cmath>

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
        if (const float* v = psiValue(model, i))
            fields.psiText[i] = factorText(*v);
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
        for (int i = 1; i <= 9; ++i) {
            float value = 1.0f;
            if (fields.psiTicked[i]) {
                value = readOrThrow(fields.psiText[i]);
                if (value == 0)
                    value = 1.0f;
            }
            *values[i] = value;
        }
        float kc = kcPostInstalled;
        if (fields.psiTicked[psiFieldCount]) {
            kc = readOrThrow(fields.psiText[psiFieldCount]);
            if (kc == 0)
                kc = kcPostInstalled;
            else if (kc > kcHighest)
                kc = kcHighest;
        }
        extra.Values[3] = kc;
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

} // namespace kelvarin::design
