// The reinforcing-bar tables.

#include "app/data/bar_tables.h"
#include "app/data/element.h"

#include "app/data/error_reporting.h"
#include "platform/errors/errors.h"
#include "platform/folders/folders.h"
#include "platform/prompts/prompts.h"
#include "platform/settings/settings.h"
#include "platform/text/text.h"

#include <cmath>
#include <functional>
#include <limits>

namespace kelvarin {
namespace {

constexpr const char* reportProgram = "Kelvarin";
constexpr double pi = 3.14159;                // as the tables have always taken it
constexpr double steelUnitWeight = 490.0;     // lb per cubic foot
constexpr double squareInchesPerFoot = 144.0; // weight per foot = area (sq in) * w / 144
constexpr double squareMmPerSquareInch = 645.16;
constexpr double steelUnitWeightSI = 76.97; // kN per cubic metre (490 lb per cubic foot)
constexpr int builtInEngRows = 11;

// Rows 7 to 11 of the built-in English table: #9, #10, #11, #14 and #18.
struct FixedBar {
    double diameter, area, weight;
};
constexpr FixedBar fixedEngBars[] = {{1.128, 1.00, 3.4},
                                     {1.27, 1.27, 4.303},
                                     {1.41, 1.56, 5.313},
                                     {1.693, 2.25, 7.65},
                                     {2.257, 4.00, 13.6}};

void showMessage(const std::string& text) {
    try {
        platform::msgBox(text, platform::MsgButtons::OK, platform::MsgIcon::None,
                         platform::applicationTitle);
    } catch (...) {
        // A message that cannot be shown changes nothing of the outcome.
    }
}

// Element i of a working array; a row outside it is an error of its own.
template <class T> T& at(std::vector<T>& values, long i) {
    return element(values, i);
}
template <class T> const T& at(const std::vector<T>& values, long i) {
    return element(values, i);
}

// A stored value is read as text with the built-in value, written as text, for its default,
// then converted: counts and sizes to 16-bit integers (half to even), the rest to single
// precision. A text that is no number, or a number out of range, fails.
double readNumber(const char* section, const std::string& key, double defaultValue) {
    std::string text = platform::GetSetting(platform::applicationTitle, section, key,
                                            platform::doubleText(defaultValue));
    auto number = platform::parseNumber(text);
    if (!number)
        platform::raiseError(platform::ErrorNumber::TypeMismatch);
    return *number;
}

float toSingle(double value) {
    if (!std::isfinite(value) || std::fabs(value) > std::numeric_limits<float>::max())
        platform::raiseError(platform::ErrorNumber::Overflow);
    return static_cast<float>(value);
}

std::int16_t readInt16(const char* section, const std::string& key, double defaultValue) {
    return platform::toInt16(readNumber(section, key, defaultValue));
}

float readSingle(const char* section, const std::string& key, double defaultValue) {
    return toSingle(readNumber(section, key, defaultValue));
}

std::string rowKey(const char* prefix, long row) {
    return prefix + std::to_string(row);
}

// Weight per foot of a bar of the given area (sq in) and steel unit weight (pcf), rounded to
// single precision.
double barWeight(double area, double unitWeight) {
    return static_cast<double>(toSingle(area * unitWeight / squareInchesPerFoot));
}

// Weight per metre (kN/m) of a bar of the given area (sq mm) of steel, rounded to single
// precision: 10 mm, 78.54 sq mm, gives 0.00605 kN/m.
double metricBarWeight(double areaSquareMm) {
    return static_cast<double>(toSingle(areaSquareMm * 1e-6 * steelUnitWeightSI));
}

// The English rows 1 to 11 from the settings, each assignment one step. The module's load runs
// every step and only reports the ones that fail; the dialog's load stops at the first.
template <class Step> void loadEngRows(Step&& step, const std::function<double()>& unitWeight) {
    BarTableState& s = barTableState();
    for (long i = 1; i <= 9; ++i) {
        step([&] { at(s.EngBarIds, i) = static_cast<std::int16_t>(i); });
        step([&] { at(s.EngBarSizes, i) = readInt16(engRebarSection, rowKey("Bsize", i), i + 2); });
    }
    step([&] { at(s.EngBarIds, 10) = 10; });
    step([&] { at(s.EngBarSizes, 10) = readInt16(engRebarSection, "Bsize10", 14); });
    step([&] { at(s.EngBarIds, 11) = 11; });
    step([&] { at(s.EngBarSizes, 11) = readInt16(engRebarSection, "Bsize11", 18); });
    // Rows 1 to 6 (#3 to #8): diameter = size / 8 in, then the area of that diameter, then the
    // weight of that area, each default taken from the value just read for the row.
    for (long i = 1; i <= 6; ++i) {
        step([&] {
            double defaultValue = at(s.EngBarSizes, i) / 8.0;
            at(s.EngBarDiameters, i) = readSingle(engRebarSection, rowKey("Bdia", i), defaultValue);
        });
        step([&] {
            double d = at(s.EngBarDiameters, i);
            at(s.EngBarAreas, i) = readSingle(engRebarSection, rowKey("Barea", i), d * d * pi / 4);
        });
        step([&] {
            double defaultValue = barWeight(at(s.EngBarAreas, i), unitWeight());
            at(s.EngBarWeights, i) = readSingle(engRebarSection, rowKey("Bwt", i), defaultValue);
        });
    }
    for (long i = 7; i <= builtInEngRows; ++i) {
        const FixedBar& bar = fixedEngBars[i - 7];
        step([&] {
            at(s.EngBarDiameters, i) = readSingle(engRebarSection, rowKey("Bdia", i), bar.diameter);
        });
        step([&] {
            at(s.EngBarAreas, i) = readSingle(engRebarSection, rowKey("Barea", i), bar.area);
        });
        step([&] {
            at(s.EngBarWeights, i) = readSingle(engRebarSection, rowKey("Bwt", i), bar.weight);
        });
    }
}

// The module's English load, called by SetRebarSizes: never fails as a whole.
void loadEngRowsReportingEachFailure() {
    auto step = [](auto&& assignment) {
        try {
            assignment();
        } catch (...) {
            RecordError(reportProgram, "GetDefaultEngBarValues", "modGeneral");
        }
    };
    loadEngRows(step, [] { return steelUnitWeight; });
}

template <class T> void recreate(std::vector<T>& values, std::int16_t count) {
    values.assign(static_cast<std::size_t>(count) + 1, T{});
}

// The row of the other table taken as the equivalent of a bar of area c: for areas that rise
// with the row, the first bar whose area is at least c, or the last bar when c exceeds all.
long equivalentRow(float c, const std::vector<float>& areas, long count) {
    const float first = at(areas, 1);
    const float last = at(areas, count);
    if (first < c && c < last) {
        for (long k = 1; k < count; ++k) {
            if (at(areas, k) == c)
                return k;
            if (at(areas, k) < c && c < at(areas, k + 1))
                return k + 1;
        }
    }
    if (c <= first)
        return 1;
    if (c > last)
        return count;
    for (long k = 1; k <= count; ++k)
        if (at(areas, k) == c)
            return k;
    return count;
}

// A bar value that fails its check: the message names the value, the row and the table.
struct BadBarValue {
    std::string message;
};

void checkRows(const std::vector<std::int16_t>& ids, const std::vector<std::int16_t>& sizes,
               const std::vector<float>& areas, const std::vector<float>& diameters,
               const std::vector<float>& weights, long count, std::vector<RebarRecord>& rows,
               const char* tableName) {
    auto fail = [&](const char* what, long row) {
        throw BadBarValue{std::string("Please enter a non-zero positive value of the bar ") + what +
                          "\rfor bar no. " + std::to_string(row) + " in the " + tableName +
                          " bar table."};
    };
    for (long i = 1; i <= count; ++i) {
        RebarRecord& row = at(rows, i);
        row.Id = at(ids, i);
        if (at(sizes, i) < 1)
            fail("size", i);
        row.Size = at(sizes, i);
        if (!(at(areas, i) > 0))
            fail("area", i);
        row.Area = at(areas, i);
        if (!(at(diameters, i) > 0))
            fail("diameter", i);
        row.Diameter = at(diameters, i);
        if (!(at(weights, i) > 0))
            fail("weight", i);
        row.Weight = at(weights, i);
    }
}

template <class Collection>
std::shared_ptr<Collection> filledCollection(const std::vector<RebarRecord>& rows, long count,
                                             const char* keyPrefix) {
    auto collection = std::make_shared<Collection>();
    for (long c = 1; c <= count; ++c) {
        const std::string key = rowKey(keyPrefix, c);
        collection->Add(key, "");
        auto bar = collection->Item(c);
        const RebarRecord& row = at(rows, c);
        bar->Key = key;
        bar->Id = row.Id;
        bar->Size = row.Size;
        bar->Area = row.Area;
        bar->Diameter = row.Diameter;
        bar->Weight = row.Weight;
    }
    collection->SaveRebarParameters();
    return collection;
}

} // namespace

BarTableState& barTableState() {
    static BarTableState state;
    return state;
}

bool SetRebarSizes(std::int16_t& engBarCount, std::int16_t& metBarCount) {
    BarTableState& s = barTableState();
    try {
        std::int16_t n = readInt16(engRebarSection, engBarCountKey, defaultEngBarCount);
        if (n <= 0)
            n = defaultEngBarCount;
        engBarCount = n;
        for (auto* column : {&s.EngBarIds, &s.EngBarSizes})
            recreate(*column, n);
        for (auto* column : {&s.EngBarDiameters, &s.EngBarAreas, &s.EngBarWeights})
            recreate(*column, n);
        loadEngRowsReportingEachFailure();

        std::int16_t m = readInt16(metRebarSection, metBarCountKey, defaultMetBarCount);
        if (m <= 0)
            m = defaultMetBarCount;
        metBarCount = m;
        for (auto* column : {&s.MetBarIds, &s.MetBarSizes})
            recreate(*column, m);
        for (auto* column : {&s.MetBarDiameters, &s.MetBarAreas, &s.MetBarWeights})
            recreate(*column, m);
        // Metric row i defaults to a bar of 2i + 8 mm, with the area of that diameter and the
        // weight of that area in kN/m.
        for (long i = 1; i <= m; ++i) {
            at(s.MetBarIds, i) = static_cast<std::int16_t>(i);
            at(s.MetBarSizes, i) = readInt16(metRebarSection, rowKey("MBsize", i), 2.0 * i + 8);
            at(s.MetBarDiameters, i) =
                readSingle(metRebarSection, rowKey("MBdia", i), at(s.MetBarSizes, i));
            double d = at(s.MetBarDiameters, i);
            at(s.MetBarAreas, i) = readSingle(metRebarSection, rowKey("MBarea", i), pi * d * d / 4);
            at(s.MetBarWeights, i) = readSingle(metRebarSection, rowKey("MBwt", i),
                                                metricBarWeight(at(s.MetBarAreas, i)));
        }
        return true;
    } catch (...) {
        showMessage("There was an error setting rebar sizes.");
        RecordError(reportProgram, "SetRebarSizes", "modGeneral");
        return false;
    }
}

bool AddRebarsToCollection(std::int16_t engBarCount, std::int16_t metBarCount) {
    return AddRebarsToCollection(projectData(), engBarCount, metBarCount);
}

bool AddRebarsToCollection(ProjectData& project, std::int16_t engBarCount,
                           std::int16_t metBarCount) {
    const long n = engBarCount, m = metBarCount;
    if (n == 0) {
        showMessage("Missing English bars.");
        return false;
    }
    if (m == 0) {
        showMessage("Missing Metric bars.");
        return false;
    }
    const BarTableState& s = barTableState();
    try {
        if (n < 0 || m < 0)
            platform::raiseError(platform::ErrorNumber::SubscriptOutOfRange);
        // Built aside and taken only when everything passed, so that a failed check never
        // leaves the tables in use (which the project file stores) half filled.
        RebarTables tables;
        tables.EngBarCount = engBarCount;
        tables.MetBarCount = metBarCount;
        tables.EngBars.assign(static_cast<std::size_t>(n) + 1, RebarRecord{});
        tables.EngToMetBars.assign(static_cast<std::size_t>(n) + 1, RebarRecord{});
        tables.MetBars.assign(static_cast<std::size_t>(m) + 1, RebarRecord{});
        tables.MetToEngBars.assign(static_cast<std::size_t>(m) + 1, RebarRecord{});

        checkRows(s.EngBarIds, s.EngBarSizes, s.EngBarAreas, s.EngBarDiameters, s.EngBarWeights, n,
                  tables.EngBars, "English");
        checkRows(s.MetBarIds, s.MetBarSizes, s.MetBarAreas, s.MetBarDiameters, s.MetBarWeights, m,
                  tables.MetBars, "Metric");

        for (long i = 1; i <= n; ++i) {
            float c = toSingle(static_cast<double>(at(s.EngBarAreas, i)) * squareMmPerSquareInch);
            long picked = equivalentRow(c, s.MetBarAreas, m);
            at(tables.EngToMetBars, i) = at(tables.MetBars, picked);
            at(tables.EngToMetBars, i).Id = static_cast<std::int16_t>(picked);
        }
        for (long j = 1; j <= m; ++j) {
            float c = toSingle(static_cast<double>(at(s.MetBarAreas, j)) / squareMmPerSquareInch);
            long picked = equivalentRow(c, s.EngBarAreas, n);
            at(tables.MetToEngBars, j) = at(tables.EngBars, picked);
            at(tables.MetToEngBars, j).Id = static_cast<std::int16_t>(picked);
        }

        auto engCollection = filledCollection<hovattel::collEngRebars>(tables.EngBars, n, "EB");
        auto metCollection = filledCollection<hovattel::collMetRebars>(tables.MetBars, m, "MB");

        project.BarTables = std::move(tables);
        BarTableState& state = barTableState();
        state.EngRebarCollection = std::move(engCollection);
        state.MetRebarCollection = std::move(metCollection);
        return true;
    } catch (const BadBarValue& bad) {
        showMessage(bad.message);
        return false;
    } catch (...) {
        showMessage("There was an error adding rebars to the collection.");
        RecordError(reportProgram, "AddRebarsToCollection", "modGeneral");
        return false;
    }
}

std::int16_t GetBarID(const std::vector<RebarRecord>& bars, std::int16_t barSize) {
    try {
        if (bars.empty()) // never dimensioned
            platform::raiseError(platform::ErrorNumber::SubscriptOutOfRange);
        for (std::size_t i = 1; i < bars.size(); ++i)
            if (bars[i].Size == barSize)
                return bars[i].Id;
        return 0;
    } catch (...) {
        RecordError(reportProgram, "GetBarID", "modGeneral");
        return 0;
    }
}

std::int16_t englishBarRow(const RebarTables& tables, std::int16_t barNumber) {
    if (tables.EngBars.empty())
        return 0;
    const std::int16_t id = GetBarID(tables.EngBars, barNumber);
    return id > 0 && static_cast<std::size_t>(id) < tables.EngBars.size() ? id : std::int16_t{0};
}

void SetBarTableIndexes(const ProjectData& project, ProgramState& state) {
    const auto& r = project.AnchorData.Reinforcement;
    state.LongBarTableIndex = englishBarRow(project.BarTables, r.LongBarSize);
    state.TieBarTableIndex = englishBarRow(project.BarTables, r.TieBarSize);
}

std::int16_t GetBarSize(float requiredArea) {
    try {
        if (requiredArea == 0)
            return 0;
        const RebarTables& tables = projectData().BarTables;
        if (requiredArea < at(tables.EngBars, 1).Area)
            return 1;
        const long count = tables.EngBarCount;
        if (requiredArea <= at(tables.EngBars, count).Area) {
            for (long i = 1; i <= count; ++i)
                if (at(tables.EngBars, i).Area >= requiredArea)
                    return static_cast<std::int16_t>(i);
        }
        // No single bar provides the area: the caller tries two bars of half the area.
        return 0;
    } catch (...) {
        RecordError(reportProgram, "GetBarSize", "modGeneral");
        return 0;
    }
}

namespace {

// "True" or "False" in any letter case, or a number (non-zero is true).
bool readTruthValue(const char* section, const char* key, const char* defaultText) {
    std::string text = platform::GetSetting(platform::applicationTitle, section, key, defaultText);
    std::string word = platform::toLower(text);
    while (!word.empty() && (word.front() == ' ' || word.front() == '\t'))
        word.erase(word.begin());
    while (!word.empty() && (word.back() == ' ' || word.back() == '\t'))
        word.pop_back();
    if (word == "true")
        return true;
    if (word == "false")
        return false;
    auto number = platform::parseNumber(text);
    if (!number)
        platform::raiseError(platform::ErrorNumber::TypeMismatch);
    return *number != 0;
}

} // namespace

bool GetDefaultEngBarValues(const std::string& steelUnitWeightText) {
    BarTableState& s = barTableState();
    try {
        bool customised = readTruthValue(engRebarSection, engBarTableCustomisedKey, "False");
        s.EngBarTableCustomised = toFlag(customised);
        if (customised)
            return false;
        auto step = [](auto&& assignment) { assignment(); };
        loadEngRows(step, [&] {
            auto w = platform::parseNumber(steelUnitWeightText);
            if (!w)
                platform::raiseError(platform::ErrorNumber::TypeMismatch);
            return *w;
        });
        return true;
    } catch (const platform::Error& e) {
        showMessage("There was an error getting default English rebar values.\rError - " +
                    e.description() + " " + std::to_string(e.number()));
        RecordError(reportProgram, "GetDefaultEngBarValues", "frmRebarTable");
        return false;
    } catch (const std::exception& e) {
        showMessage("There was an error getting default English rebar values.\rError - " +
                    std::string(e.what()) + " 0");
        RecordError(reportProgram, "GetDefaultEngBarValues", "frmRebarTable");
        return false;
    }
}

} // namespace kelvarin
