#include "app/data/load_combinations.h"
#include "app/data/element.h"

#include "app/data/error_reporting.h"
#include "app/data/program_state.h"
#include "app/data/project_data.h"

#include <cmath>
#include <string>
#include <vector>

namespace kelvarin {

namespace {

template <class T> T& namedElement(std::vector<T>& array, long index, const char* what) {
    return kelvarin::element(array, index, "modGeneral", [what](long i) {
        return std::string("Subscript out of range: ") + what + " " + std::to_string(i);
    });
}

// One step of the running sum: the product and the sum in double precision from the stored
// 32-bit operands, rounded to 32 bits at once, so the sum is held in single precision between
// load cases.
float addProduct(float factor, float value, float sum, int combination, const char* kind) {
    const double exact =
        static_cast<double>(factor) * static_cast<double>(value) + static_cast<double>(sum);
    const float rounded = static_cast<float>(exact);
    if (!std::isfinite(rounded))
        throw platform::Error(platform::ErrorNumber::Overflow,
                              std::string("The combined values of ") + kind + " load combination " +
                                  std::to_string(combination) +
                                  " exceed the range of numbers the program can hold.",
                              "modGeneral");
    return rounded;
}

void sumCombination(LoadCombinationRecord& comb, DesignRecord& design, int j, const char* kind) {
    for (int k = 1; k <= design.LoadCaseCount; ++k) {
        const LoadCaseRecord& lc = namedElement(design.LoadCases, k, "load case");
        const float factor = namedElement(comb.Factors, k, "factor");
        // The order of the five values is the one the program always used.
        comb.Axial = addProduct(factor, lc.Axial, comb.Axial, j, kind);
        comb.ShearX = addProduct(factor, lc.ShearX, comb.ShearX, j, kind);
        comb.MomentZ = addProduct(factor, lc.MomentZ, comb.MomentZ, j, kind);
        comb.ShearZ = addProduct(factor, lc.ShearZ, comb.ShearZ, j, kind);
        comb.MomentX = addProduct(factor, lc.MomentX, comb.MomentX, j, kind);
    }
}

void clearValues(LoadCombinationRecord& comb) {
    comb.Axial = comb.ShearX = comb.MomentZ = comb.ShearZ = comb.MomentX = 0;
}

std::optional<platform::Error> failure(const char* procedure) {
    RecordError(programName, procedure, "modGeneral");
    try {
        throw;
    } catch (const platform::Error& e) {
        return e;
    } catch (const std::exception& e) {
        return platform::Error(platform::ErrorNumber::InvalidProcedureCall, e.what(), procedure);
    }
}

} // namespace

std::optional<platform::Error> GetAllowLoadCombValues(std::int16_t designIndex) {
    return GetAllowLoadCombValues(projectData(), designIndex);
}

std::optional<platform::Error> GetAllowLoadCombValues(ProjectData& project,
                                                      std::int16_t designIndex) {
    try {
        auto& design = namedElement(project.Designs.Items, designIndex, "design");
        auto& state = programState();
        const int n = design.UnfactoredCombCount;
        if (n == 0 || design.LoadCaseCount == 0)
            return std::nullopt;
        if (!state.UnfactoredCombosChecked)
            state.UnfactoredComboMarks.assign(static_cast<std::size_t>(std::max(n, 0)) + 1, 0);
        // Every combination is cleared before any is summed.
        for (int j = 1; j <= n; ++j)
            clearValues(namedElement(design.UnfactoredCombs, j, "unfactored load combination"));
        for (int j = 1; j <= n; ++j) {
            sumCombination(design.UnfactoredCombs[static_cast<std::size_t>(j)], design, j,
                           "unfactored");
            if (!state.UnfactoredCombosChecked)
                namedElement(state.UnfactoredComboMarks, j, "mark") = 0;
        }
        return std::nullopt;
    } catch (...) {
        return failure("GetAllowLoadCombValues");
    }
}

std::optional<platform::Error> GetUltLoadCombValues(std::int16_t designIndex) {
    return GetUltLoadCombValues(projectData(), designIndex);
}

std::optional<platform::Error> GetUltLoadCombValues(ProjectData& project,
                                                    std::int16_t designIndex) {
    try {
        auto& design = namedElement(project.Designs.Items, designIndex, "design");
        const int n = design.UltimateCombCount;
        if (n == 0 || design.LoadCaseCount == 0)
            return std::nullopt;
        for (int j = 1; j <= n; ++j) {
            auto& comb = namedElement(design.UltimateCombs, j, "factored load combination");
            clearValues(comb);
            sumCombination(comb, design, j, "factored");
        }
        return std::nullopt;
    } catch (...) {
        return failure("GetUltLoadCombValues");
    }
}

} // namespace kelvarin
