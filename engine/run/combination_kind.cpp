#include "engine/run/combination_kind.h"
#include "platform/text/text.h"

#include <array>
#include <cstddef>
#include <cstring>

namespace grendolt {

namespace {

constexpr std::array<std::string_view, 4> kSeismicKeywords{"Earthquake", "EQ", "Seismic", "Seis"};
constexpr std::array<std::string_view, 4> kShortTermKeywords{"Wind", "WL", "Test", "Other"};

bool isLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool matchesAt(std::string_view text, std::size_t at, std::string_view keyword) {
    if (text.size() - at < keyword.size())
        return false;
    // The keywords begin with a capital letter: a text letter that is neither it nor its small
    // form cannot match, and most places are passed over without the full comparison.
    const char first = text[at];
    if (first != keyword[0] && first != keyword[0] - 'A' + 'a')
        return false;
    return platform::equalsNoCase(text.substr(at, keyword.size()), keyword);
}

// The first keyword of the list that begins at a place; the places are word starts, as a keyword
// found inside a word ("eq" in "Frequent") does not count.
template <std::size_t N>
bool anyBeginsAt(std::string_view text, std::size_t at,
                 const std::array<std::string_view, N>& keywords) {
    for (std::string_view keyword : keywords)
        if (matchesAt(text, at, keyword))
            return true;
    return false;
}

} // namespace

namespace {

CombinationKind classifyWords(std::string_view description) {
    CombinationKind kind;
    // One pass over the word starts for both lists.
    for (std::size_t at = 0; at < description.size(); ++at) {
        if (at > 0 && isLetter(description[at - 1]))
            continue;
        if (!kind.isSeismic)
            kind.isSeismic = anyBeginsAt(description, at, kSeismicKeywords);
        if (!kind.isShortTerm)
            kind.isShortTerm = anyBeginsAt(description, at, kShortTermKeywords);
        if (kind.isSeismic && kind.isShortTerm)
            break;
    }
    return kind;
}

// The last description told apart on this thread and its kind: a run asks about each
// combination several times in a row (its tension and its shear, seismic and short-term).
struct LastDescription {
    static constexpr std::size_t kCapacity = 64;
    char text[kCapacity] = {};
    std::size_t size = kCapacity + 1; // none yet
    CombinationKind kind;
};

CombinationKind classifyText(std::string_view description) {
    thread_local LastDescription last __attribute__((tls_model("initial-exec")));
    if (description.size() == last.size &&
        description == std::string_view(last.text, last.size))
        return last.kind;
    const CombinationKind kind = classifyWords(description);
    if (description.size() <= LastDescription::kCapacity) {
        if (!description.empty())
            std::memcpy(last.text, description.data(), description.size());
        last.size = description.size();
        last.kind = kind;
    }
    return kind;
}

} // namespace

bool hasSeismicRisk(float seismicRiskFactor) {
    return seismicRiskFactor == 1 || seismicRiskFactor == 2;
}

CombinationKind classifyCombination(std::string_view description, float seismicRiskFactor) {
    CombinationKind kind = classifyText(description);
    if (!hasSeismicRisk(seismicRiskFactor))
        kind.isSeismic = false;
    return kind;
}

} // namespace grendolt
