#include "app/input/combinations/combination_rules.h"

#include "app/data/element.h"
#include "app/data/load_combinations.h"
#include "platform/text/text.h"

#include <algorithm>

namespace kelvarin::input {

namespace {

constexpr const char* source = "LoadCombinations";

// One term of a proposed combination: a factor of the case with a standard name, or of the case
// in a numbered column.
struct Term {
    const char* name; // nullptr: by position
    int column;
    float factor;
};
using Row = std::vector<Term>;

Term named(float factor, const char* name) {
    return {name, 0, factor};
}

// Row r (1 to n) holds the factor in columns 1 to r.
std::vector<Row> cumulative(int n, float factor) {
    std::vector<Row> rows;
    for (int r = 1; r <= n; ++r) {
        Row row;
        for (int c = 1; c <= r; ++c)
            row.push_back({nullptr, c, factor});
        rows.push_back(row);
    }
    return rows;
}

constexpr const char* D = "Dead";
constexpr const char* L = "Live";
constexpr const char* W = "Wind";
constexpr const char* E = "Earthquake";

// Service-load combinations: every load at its full value.
std::vector<Row> unfactoredRows(int n, bool wind, bool quake) {
    const float f = 1;
    if (n == 1)
        return {{{nullptr, 1, f}}};
    if (n == 2)
        return cumulative(2, f);
    if (n == 3) {
        std::vector<Row> rows{{named(f, D)},
                              {named(f, D), named(f, L)},
                              {named(f, D), named(f, L), named(f, W), named(f, E)}};
        if (wind || quake)
            rows.push_back({named(f, D), named(f, W), named(f, E)});
        return rows;
    }
    if (wind && quake)
        return {{named(f, D)},
                {named(f, D), named(f, L)},
                {named(f, D), named(f, L), named(f, W)},
                {named(f, D), named(f, W)},
                {named(f, D), named(f, L), named(f, E)},
                {named(f, D), named(f, E)}};
    if (wind || quake) {
        const char* X = wind ? W : E;
        return {{named(f, D)},
                {named(f, D), named(f, L)},
                {named(f, D), named(f, L), named(f, X)},
                {named(f, D), named(f, X)},
                {named(f, D), named(f, L)}};
    }
    return cumulative(n, f);
}

// Strength-design combinations of ACI 318 9.2.1 (9-1 to 9-7, with 1.6 W and 1.0 E).
std::vector<Row> factoredRows(int n, bool wind, bool quake) {
    if (n == 1)
        return {{{nullptr, 1, 1.4f}}};
    if (n == 2) {
        if (wind || quake)
            return {{named(1.4f, D)},
                    {named(1.2f, D), named(0.8f, W), named(1.0f, E)},
                    {named(0.9f, D), named(1.6f, W), named(1.0f, E)}};
        return {{named(1.4f, D)}, {named(1.2f, D), named(1.6f, L)}};
    }
    if (n == 3) {
        std::vector<Row> rows{{named(1.4f, D)},
                              {named(1.2f, D), named(1.6f, L)},
                              {named(1.2f, D), named(1.0f, L), named(1.6f, W), named(1.0f, E)}};
        if (wind || quake)
            rows.push_back({named(0.9f, D), named(1.6f, W), named(1.0f, E)});
        return rows;
    }
    if (wind && quake)
        return {{named(1.4f, D)},
                {named(1.2f, D), named(1.6f, L)},
                {named(1.2f, D), named(1.0f, L), named(1.6f, W)},
                {named(0.9f, D), named(1.6f, W)},
                {named(1.2f, D), named(1.0f, L), named(1.0f, E)},
                {named(0.9f, D), named(1.0f, E)}};
    if (wind || quake) {
        const Term lateral = wind ? named(1.6f, W) : named(1.0f, E);
        return {{named(1.4f, D)},
                {named(1.2f, D), named(1.6f, L)},
                {named(1.2f, D), named(1.0f, L), lateral},
                {named(0.9f, D), lateral},
                {named(1.2f, D), named(1.6f, L)}};
    }
    return cumulative(n, 1);
}

void checkCases(const DesignRecord& design) {
    if (design.LoadCaseCount < 0 ||
        design.LoadCases.size() < static_cast<std::size_t>(design.LoadCaseCount) + 1)
        throw platform::Error(platform::ErrorNumber::SubscriptOutOfRange,
                              "The load cases are fewer than their count.", source);
}

// The combinations 1 to count of the list, checked to exist with a factor for every case.
std::vector<LoadCombinationRecord>& checkedList(DesignRecord& design, CombinationKind kind) {
    checkCases(design);
    auto& list = combinationList(design, kind);
    const int count = combinationCount(design, kind);
    if (count < 0 || list.size() < static_cast<std::size_t>(count) + 1)
        throw platform::Error(platform::ErrorNumber::SubscriptOutOfRange,
                              "The load combinations are fewer than their count.", source);
    for (int j = 1; j <= count; ++j)
        if (list[j].Factors.size() < static_cast<std::size_t>(design.LoadCaseCount) + 1)
            throw platform::Error(platform::ErrorNumber::SubscriptOutOfRange,
                                  "Load combination " + std::to_string(j) +
                                      " has fewer factors than there are load cases.",
                                  source);
    return list;
}

} // namespace

std::int16_t& combinationCount(DesignRecord& design, CombinationKind kind) {
    return kind == CombinationKind::Unfactored ? design.UnfactoredCombCount
                                               : design.UltimateCombCount;
}

std::vector<LoadCombinationRecord>& combinationList(DesignRecord& design, CombinationKind kind) {
    return kind == CombinationKind::Unfactored ? design.UnfactoredCombs : design.UltimateCombs;
}

std::vector<std::vector<float>> defaultCombinations(CombinationKind kind,
                                                    const std::vector<std::string>& caseNames) {
    const int n = static_cast<int>(caseNames.size());
    if (n < 1 || n > maxDefaultCases)
        return {};
    auto present = [&](const char* name) {
        return std::find(caseNames.begin(), caseNames.end(), name) != caseNames.end();
    };
    const bool wind = present(W), quake = present(E);
    const auto rows = kind == CombinationKind::Unfactored ? unfactoredRows(n, wind, quake)
                                                          : factoredRows(n, wind, quake);
    std::vector<std::vector<float>> factors;
    for (const auto& row : rows) {
        std::vector<float> f(static_cast<std::size_t>(n) + 1, 0.0f);
        for (const auto& term : row) {
            if (!term.name) {
                f[term.column] = term.factor;
                continue;
            }
            for (int c = 1; c <= n; ++c)
                if (caseNames[c - 1] == term.name)
                    f[c] = term.factor;
        }
        factors.push_back(std::move(f));
    }
    return factors;
}

std::string combinationName(const std::vector<float>& factors, const DesignRecord& design) {
    std::string name;
    int k = 0;
    for (int c = 1; c <= design.LoadCaseCount; ++c) {
        const float f = element(factors, c, source);
        if (f == 0)
            continue;
        if (++k > 1)
            name += "+  ";
        if (f != 1)
            name += platform::floatText(f);
        name += element(design.LoadCases, c, source).Name + "  ";
    }
    return std::string(platform::trim(name));
}

float factorOfText(const std::string& text) {
    return static_cast<float>(platform::val(text));
}

std::optional<float> factorInCell(const std::string& text) {
    if (platform::trim(text).empty())
        return 0.0f;
    return platform::parseFloat(text);
}

bool readCombinations(DesignRecord& design, CombinationKind kind,
                      const std::function<std::string(int column, int row)>& text) {
    auto& list = checkedList(design, kind);
    const int count = combinationCount(design, kind);
    const int cases = design.LoadCaseCount;
    // Every text is read before any factor is written: one that is no number changes nothing.
    std::vector<float> read;
    read.reserve(static_cast<std::size_t>(std::max(count, 0) * std::max(cases, 0)));
    for (int j = 1; j <= count; ++j)
        for (int i = 1; i <= cases; ++i) {
            const auto factor = factorInCell(text(i, j));
            if (!factor)
                return false;
            read.push_back(*factor);
        }
    auto next = read.begin();
    for (int j = 1; j <= count; ++j)
        for (int i = 1; i <= cases; ++i)
            list[j].Factors[i] = *next++;
    for (int j = 1; j <= count; ++j)
        list[j].Name = combinationName(list[j].Factors, design);
    return true;
}

std::optional<platform::Error> computeCombinedValues(ProjectData& project, CombinationKind kind,
                                                     std::int16_t designIndex) {
    return kind == CombinationKind::Unfactored ? GetAllowLoadCombValues(project, designIndex)
                                               : GetUltLoadCombValues(project, designIndex);
}

void insertCombination(DesignRecord& design, CombinationKind kind, int p) {
    auto& list = checkedList(design, kind);
    auto& count = combinationCount(design, kind);
    if (p < 1 || p > count + 1)
        throw platform::Error(platform::ErrorNumber::SubscriptOutOfRange,
                              "No load combination position " + std::to_string(p) + ".", source);
    const int n = design.LoadCaseCount;
    count = static_cast<std::int16_t>(count + 1);
    list.resize(static_cast<std::size_t>(count) + 1);
    auto& last = list[count].Factors;
    last.resize(std::max(last.size(), static_cast<std::size_t>(n) + 1), 0.0f);
    for (int i = 1; i <= n; ++i) {
        for (int r = count; r > p; --r)
            list[r].Factors[i] = list[r - 1].Factors[i];
        list[p].Factors[i] = 0;
    }
}

void removeCombination(DesignRecord& design, CombinationKind kind, int p) {
    auto& list = checkedList(design, kind);
    auto& count = combinationCount(design, kind);
    if (p < 1 || p > count)
        throw platform::Error(platform::ErrorNumber::SubscriptOutOfRange,
                              "No load combination " + std::to_string(p) + ".", source);
    for (int i = 1; i <= design.LoadCaseCount; ++i)
        for (int r = p + 1; r <= count; ++r)
            list[r - 1].Factors[i] = list[r].Factors[i];
    count = static_cast<std::int16_t>(count - 1);
}

int firstAllZeroRow(const std::vector<std::vector<std::string>>& texts) {
    for (std::size_t r = 0; r < texts.size(); ++r) {
        const auto& row = texts[r];
        if (!row.empty() && std::all_of(row.begin(), row.end(),
                                        [](const std::string& t) { return factorOfText(t) == 0; }))
            return static_cast<int>(r) + 1;
    }
    return 0;
}

std::string allZeroMessage(CombinationKind kind, const std::string& rowHeader) {
    const bool unfactored = kind == CombinationKind::Unfactored;
    return std::string("Enter at least one non-zero load combination factor for ") +
           (unfactored ? "unfactored or allowable" : "factored or ultimate") +
           " load combination " + rowHeader + "\rin the " +
           (unfactored ? "Unfactored" : "Factored") + " Load Combinations dialog.";
}

} // namespace kelvarin::input
