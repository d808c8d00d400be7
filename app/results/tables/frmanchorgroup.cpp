#include "app/results/tables/frmanchorgroup.h"

#include "app/data/error_reporting.h"
#include "app/data/project_data.h"
#include "app/design/run_results.h"
#include "app/results/tables/result_grid.h"
#include "app/results/tables/result_reading.h"
#include "engine/model/anchor_group.h"
#include "engine/model/capacity.h"
#include "engine/model/loads.h"
#include "platform/fonts/fonts.h"
#include "platform/forms/forms.h"
#include "platform/grid/grid.h"
#include "platform/text/text.h"
#include "platform/widgets/widgets.h"

#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <QHeaderView>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace kelvarin {

namespace {

constexpr const char* kWindow = "frmAnchorGroup";
constexpr platform::OleColour kHeadingBlue = platform::rgb(0, 0, 192);
constexpr platform::OleColour kRemarkRed = platform::rgb(255, 0, 0);
constexpr int kHeadingHeight = 1050; // the grids' own column-header row, in twips
constexpr int kTensionRowHeaderWidth = 705;
constexpr int kShearRowHeaderWidth = 600;
constexpr int kGridGap = 105; // between the tension heading and its grid
constexpr int kGridWidth = 11055;
constexpr int kTensionGridHeight = 3855;
constexpr int kTensionGridBottom = 480 + kTensionGridHeight;
constexpr int kShearHeadingTop = 4440;
constexpr int kShearGridTop = 4800;
constexpr int kShearGridHeight = 3855;
constexpr int kPageHeight = 8715;
constexpr int kNamePadding = 7;       // a cell's text margins and its grid line, in pixels
constexpr int kLeastNameWidth = 1200; // the names' room the remarks leave at least, twips

constexpr int kTension = 1;
constexpr int kShear = 0;

struct Column {
    const char* heading;
    int width;
};

const std::vector<Column> tensionColumns = {{"Load Combination", 3705},
                                            {"Axial Tensile Load", 990},
                                            {"Group Tensile Capacity", 1005},
                                            {"Tensile Ratio", 795},
                                            {"Remarks", 3825}};
const std::vector<Column> shearColumns = {
    {"Load Combination", 2325},      {"Shear Load - X Dir", 870},
    {"Group Shear X Capacity", 870}, {"Shear X Ratio", 630},
    {"Shear Load - Z Dir", 870},     {"Group Shear Z Capacity", 870},
    {"Shear Z Ratio", 600},          {"Tension Shear Combined Interaction Ratio", 840},
    {"All. Interaction Ratio", 840}, {"Remarks", 1860}};

platform::Label* heading(const char* text, QWidget* parent) {
    auto* label = new platform::Label(text, parent);
    label->setFont(platform::makeFont("MS Sans Serif", 8.25, true));
    label->setForeColor(kHeadingBlue);
    return label;
}

platform::Grid* combinationGrid(const std::vector<Column>& columns, int rowHeaderWidth,
                                QWidget* parent) {
    auto* grid = new platform::Grid(parent);
    grid->setFont(platform::makeFont("MS Sans Serif", 8.25));
    grid->setMaxCols(static_cast<int>(columns.size()));
    grid->setColWidth(0, rowHeaderWidth);
    grid->setRowHeight(0, kHeadingHeight);
    // The headings wrap in their tall row, as the narrow columns were designed for.
    grid->setCaptionWrap(true);
    for (int c = 1; c <= grid->MaxCols(); ++c) {
        const Column& column = columns[static_cast<std::size_t>(c - 1)];
        grid->setColWidth(c, column.width);
        grid->setText(c, 0, column.heading);
    }
    return grid;
}

// The width of the widest of the texts at a font. Laying out a text costs far more than adding up
// its characters' widths, so only the texts within a few pixels of the widest sum are laid out
// (kerning makes the two differ a little).
int widestOf(const QFont& font, const std::vector<QString>& texts) {
    constexpr qreal kerningAllowance = 8;
    const QFontMetrics metrics(font);
    const QFontMetricsF characters(font);
    // The texts share a few characters: each one's width is asked of the font once.
    QHash<QChar, qreal> advances;
    const auto advance = [&](QChar c) {
        if (const auto it = advances.constFind(c); it != advances.constEnd())
            return *it;
        return *advances.insert(c, characters.horizontalAdvance(c));
    };
    std::vector<qreal> sums;
    sums.reserve(texts.size());
    qreal widestSum = 0;
    for (const QString& text : texts) {
        qreal sum = 0;
        for (const QChar c : text)
            sum += advance(c);
        widestSum = std::max(widestSum, sum);
        sums.push_back(sum);
    }
    int widest = 0;
    for (std::size_t i = 0; i < texts.size(); ++i)
        if (sums[i] + kerningAllowance >= widestSum)
            widest = std::max(widest, metrics.horizontalAdvance(texts[i]));
    return widest;
}

// The width of the widest of names 1..count at a font.
int widestText(const QFont& font, const std::vector<LoadCombinationRecord>& records, int count) {
    std::vector<QString> names;
    for (int i = 1; i <= count; ++i)
        names.push_back(QString::fromStdString(records.at(static_cast<std::size_t>(i)).Name));
    return widestOf(font, names);
}

// The width of the widest text of a column's data rows.
int widestInColumn(const platform::Grid& grid, int column) {
    std::vector<QString> texts;
    for (int row = 1; row <= grid.MaxRows(); ++row)
        texts.push_back(QString::fromStdString(grid.Text(column, row)));
    return grid.MaxRows() > 0 ? widestOf(grid.cellFont(column, 1), texts) : 0;
}

// The height at which the grid shows every row without scrolling: its rows, its frame and, where
// its columns need more than its width, the sideways scroll bar under the last row.
int heightForRows(const platform::Grid& grid) {
    int height = 2 * grid.frameWidth() + grid.verticalHeader()->length();
    if (grid.horizontalHeader()->length() + 2 * grid.frameWidth() > grid.width())
        height += grid.horizontalScrollBar()->sizeHint().height();
    return height;
}

// The width of the widest remark of the grid (its last column).
int widestRemark(const platform::Grid& grid) {
    const int column = grid.MaxCols();
    int widest = 0;
    for (int row = 1; row <= grid.MaxRows(); ++row)
        if (const std::string text = grid.Text(column, row); !text.empty())
            widest = std::max(widest, QFontMetrics(grid.cellFont(column, row))
                                          .horizontalAdvance(QString::fromStdString(text)));
    return widest;
}

// The remark of a check that fails: "No Good", or of a combination not carried "Not carried,
// see note N".
void noGood(results::ResultCells& cells, int row, int column,
            const std::string& remark = frmAnchorGroup::kNoGood) {
    cells.setText(row, column, remark);
    cells.colour(row, column, kRemarkRed);
}

// |capacity| < |load|, both as stored (single precision); equal is no failure.
bool exceeds(float load, float capacity) {
    return std::fabs(capacity) < std::fabs(load);
}

} // namespace

frmAnchorGroup::frmAnchorGroup(ProjectData& project, QWidget* parent)
    : PageWindow(parent), project_(project) {
    using platform::placeTwips;
    setCaption("Anchor Group");
    setFont(platform::makeFont("MS Sans Serif", 8.25));
    placeTwips(*this, 0, 0, 11355, 8715);

    // A heading keeps its designed place and grows to its text where the font runs wider.
    auto fit = [](platform::Label& label) {
        label.resize(std::max(label.width(), label.sizeHint().width()), label.height());
    };
    lblLoadComb[1] = heading("Tensile Capacity and Ratio", this);
    placeTwips(*lblLoadComb[1], 4350, 120, 2415, 255);
    fit(*lblLoadComb[1]);
    vaSpreadComb[kTension] = combinationGrid(tensionColumns, kTensionRowHeaderWidth, this);
    placeTwips(*vaSpreadComb[kTension], 120, 480, 11055, kTensionGridHeight);
    scrLoadSharing = new QScrollArea(this);
    scrLoadSharing->setFrameShape(QFrame::NoFrame);
    scrLoadSharing->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrLoadSharing->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    lblLoadSharing = new platform::Label({}, scrLoadSharing);
    lblLoadSharing->setWordWrap(true);
    lblLoadSharing->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblLoadSharing->setForeColor(kRemarkRed);
    scrLoadSharing->setWidget(lblLoadSharing);
    scrLoadSharing->hide();

    lblInteractionRatio = heading("Shear Capacity and Interaction Ratio", this);
    placeTwips(*lblInteractionRatio, 3990, 4440, 3375, 255);
    fit(*lblInteractionRatio);
    vaSpreadComb[kShear] = combinationGrid(shearColumns, kShearRowHeaderWidth, this);
    placeTwips(*vaSpreadComb[kShear], 120, 4800, 11055, 3855);
}

void frmAnchorGroup::Form_Load() {
    ignoringErrors([&] {
        resetGrids();
        PopulateTables();
    });
    widestName_ = 0;
    ignoringErrors([&] {
        widestName_ =
            widestText(vaSpreadComb[kShear]->cellFont(1, 1), currentDesign(project_).UltimateCombs,
                       vaSpreadComb[kTension]->MaxRows());
    });
    // The widest text of each column between the names and the remarks, once a load: a number
    // of ten digits and more (a load of 1e9 kips) shows whole, as do the remarks.
    for (int k : {kTension, kShear}) {
        auto& widest = widestCells_[static_cast<std::size_t>(k)];
        widest.clear();
        ignoringErrors([&] {
            const platform::Grid& grid = *vaSpreadComb[static_cast<std::size_t>(k)];
            for (int column = 2; column < grid.MaxCols(); ++column)
                widest.push_back(widestInColumn(grid, column));
        });
    }
    ignoringErrors([&] { placeGrids(); });
}

void frmAnchorGroup::Form_Resize() {
    ignoringErrors([&] { placeGrids(); });
}

// The verdicts come first: each grid takes the room the page has for its columns, its remarks
// whole (a note's number is what the person looks up, taken from the names' room where the
// remarks need more than designed), and the combination names what room is left, up to the
// widest of them.
void frmAnchorGroup::placeGrids() {
    const std::vector<Column>* columns[2];
    columns[kTension] = &tensionColumns;
    columns[kShear] = &shearColumns;
    for (int k : {kTension, kShear}) {
        platform::Grid& grid = *vaSpreadComb[static_cast<std::size_t>(k)];
        grid.setColumnWidth(1, platform::twipsToPixels(columns[k]->front().width));
        const int remarks = grid.MaxCols();
        const auto& widest = widestCells_[static_cast<std::size_t>(k)];
        for (int column = 2; column < remarks; ++column) {
            const auto index = static_cast<std::size_t>(column - 2);
            const int cells = index < widest.size() ? widest[index] + kNamePadding : 0;
            grid.setColumnWidth(
                column, std::max(platform::twipsToPixels((*columns[k])[index + 1].width), cells));
        }
        grid.setColumnWidth(remarks, platform::twipsToPixels(columns[k]->back().width));
        if (const int missing = widestRemark(grid) + kNamePadding - grid.columnWidth(remarks);
            missing > 0) {
            grid.setColumnWidth(remarks, grid.columnWidth(remarks) + missing);
            grid.setColumnWidth(1, std::max(platform::twipsToPixels(kLeastNameWidth),
                                            grid.columnWidth(1) - missing));
        }
        grid.fitCaptions();
        const int room = width() - 2 * grid.x();
        const int wanted = widestName_ + kNamePadding - grid.columnWidth(1);
        if (const int spare = room - grid.widthForColumns(); wanted > 0 && spare > 0)
            grid.setColumnWidth(1, grid.columnWidth(1) + std::min(wanted, spare));
        results::widenIntoPage(grid, platform::twipsToPixels(kGridWidth));
    }
    placeGridsDown();
    // A grid grown to show every row needs no room for a scroll bar beside them.
    for (platform::Grid* grid : vaSpreadComb)
        results::widenIntoPage(*grid, platform::twipsToPixels(kGridWidth));
}

// On a page of the designed height each grid keeps its designed place and height, its rows
// scrolling. A taller page gives its room below to the grids whose rows need it, the tension grid
// first (its notes, the shear heading and the shear grid move down with it), then to the notes,
// line by line up to all of them, so that no row or note waits behind a scroll bar while the page
// has room.
void frmAnchorGroup::placeGridsDown() {
    using platform::twipsToPixels;
    int spare = std::max(0, height() - twipsToPixels(kPageHeight));
    platform::Grid& tension = *vaSpreadComb[kTension];
    const int bottom = twipsToPixels(kTensionGridBottom);
    const bool notesShown = !scrLoadSharing->isHidden();
    const int notes = notesShown ? notesHeight_ + twipsToPixels(kGridGap) : 0;
    const int designed = std::max(0, bottom - notes - tension.y());
    const int down = std::min(spare, std::max(0, heightForRows(tension) - designed));
    spare -= down;
    tension.resize(tension.width(), designed + down);
    platform::Grid& shear = *vaSpreadComb[kShear];
    const int shearHeight = twipsToPixels(kShearGridHeight);
    const int shearMore = std::min(spare, std::max(0, heightForRows(shear) - shearHeight));
    spare -= shearMore;
    int notesMore = 0;
    if (notesShown) {
        const int line = noteLineHeight();
        notesMore =
            std::min(spare / line * line, std::max(0, lblLoadSharing->height() - notesHeight_));
        scrLoadSharing->setGeometry(scrLoadSharing->x(), bottom + down - notesHeight_,
                                    scrLoadSharing->width(), notesHeight_ + notesMore);
    }
    lblInteractionRatio->move(lblInteractionRatio->x(),
                              twipsToPixels(kShearHeadingTop) + down + notesMore);
    shear.move(shear.x(), twipsToPixels(kShearGridTop) + down + notesMore);
    shear.resize(shear.width(), shearHeight + shearMore);
}

int frmAnchorGroup::noteLineHeight() const {
    return std::max(1, QFontMetrics(lblLoadSharing->font()).lineSpacing());
}

// Each load starts from the window as designed: empty rows, no remark left by an earlier load.
// A grid holds a row for each combination of the design, so that a page without results (a
// refused run) shows them empty rather than the hundreds of rows the window was drawn with.
void frmAnchorGroup::resetGrids() {
    int rows = 0;
    ignoringErrors([&] { rows = std::max(0, int{currentDesign(project_).UltimateCombCount}); });
    for (platform::Grid* grid : vaSpreadComb) {
        grid->setMaxRows(rows);
        const platform::Block data{1, 1, grid->MaxCols(), grid->MaxRows()};
        grid->clearText(data);
        grid->setForeColor(data, 0);
        grid->setDataRowHeight(results::kRowHeight);
        // Each row's caption is its number.
        grid->provideCells({0, -1, 0, -1}, [](int, int row) { return std::to_string(row); });
        // Nothing on the page is read back: the grids take no typing.
        grid->setLock({1, 1, grid->MaxCols(), grid->MaxRows()}, true);
        grid->setProtect(true);
    }
}

void frmAnchorGroup::PopulateTables() {
    try {
        using results::valueText;
        const auto run = design::lastRun();
        const DesignRecord& design = currentDesign(project_);
        const int n = design.UltimateCombCount;
        const float allowable = project_.AnchorData.Criteria.AllowableInteractionRatio;
        auto combination = [&](int i) -> const grendolt::cLoads& {
            return results::require(results::require(run.resolvedCombinations()).Item(i));
        };

        vaSpreadComb[kTension]->setMaxRows(n);
        {
            results::ResultCells tension(*vaSpreadComb[kTension], 1, 5, n);
            for (int i = 1; i <= n; ++i) {
                tension.setText(i, 1, design.UltimateCombs.at(static_cast<std::size_t>(i)).Name);
                const grendolt::cLoads& load = combination(i);
                const grendolt::cAnchorCapacity& r = results::capacityAt(run, i);
                const float axial =
                    run.anchors() ? run.anchors()->AxialLoadShown(load) : load.Axial;
                tension.setNumber(i, 2, axial);
                // The capacity with the sign of a tensile load, beside the load.
                tension.setNumber(i, 3, -r.GovernTensileCapacity);
                tension.setNumber(i, 4, run.tensionRatio(i));
                if (axial < 0 && exceeds(axial, r.GovernTensileCapacity))
                    noGood(tension, i, 5);
                if (const std::string notCarried = results::notCarriedText(run, i);
                    !notCarried.empty())
                    noGood(tension, i, 5, notCarried);
            }
        }

        vaSpreadComb[kShear]->setMaxRows(n);
        {
            results::ResultCells shear(*vaSpreadComb[kShear], 1, 10, n);
            const std::string allowed = platform::floatText(allowable);
            for (int i = 1; i <= n; ++i) {
                const LoadCombinationRecord& c =
                    design.UltimateCombs.at(static_cast<std::size_t>(i));
                const grendolt::cAnchorCapacity& r = results::capacityAt(run, i);
                shear.setText(i, 1, c.Name);
                shear.setNumber(i, 2, c.ShearX);
                shear.setNumber(i, 3, r.GovernShearCapacityX);
                shear.setNumber(i, 4, r.ShearInteractionRatioX);
                // The shear checks take no account of the direction of the load.
                if (exceeds(c.ShearX, r.GovernShearCapacityX))
                    noGood(shear, i, 10);
                shear.setNumber(i, 5, c.ShearZ);
                shear.setNumber(i, 6, r.GovernShearCapacityZ);
                shear.setNumber(i, 7, r.ShearInteractionRatioZ);
                if (exceeds(c.ShearZ, r.GovernShearCapacityZ))
                    noGood(shear, i, 10);
                const float sum = run.interactionSum(i);
                shear.setNumber(i, 8, sum);
                shear.setText(i, 9, allowed);
                if (sum > allowable)
                    noGood(shear, i, 10);
                // A combination not carried has no combined ratio: its remark says why.
                if (const std::string notCarried = results::notCarriedText(run, i);
                    !notCarried.empty()) {
                    shear.setText(i, 8, kNotCarried);
                    noGood(shear, i, 10, notCarried);
                }
            }
        }
        PositionTensionGrid();
    } catch (...) {
        RecordError("Kelvarin", "PopulateTables", kWindow);
    }
    ignoringErrors([&] { ShowLoadSharingNotes(); });
}

void frmAnchorGroup::ShowLoadSharingNotes() {
    std::string text;
    for (const std::string& note : results::loadSharingNotes(design::lastRun()))
        text += (text.empty() ? "" : "\n") + note;
    lblLoadSharing->setCaption(text);
    if (text.empty()) {
        scrLoadSharing->hide();
        return;
    }
    // The notes take the foot of the tension grid's room, whole lines of at most a third of it;
    // more of them scroll (a line cut in half showed its top only). The grid keeps what is left
    // above them: its heading and some rows. placeGridsDown places them, and gives them more
    // lines where the page has room.
    const platform::Grid& grid = *vaSpreadComb[kTension];
    const int bottom = platform::twipsToPixels(kTensionGridBottom);
    const int width = platform::twipsToPixels(kGridWidth);
    const int room = std::max(0, bottom - grid.y());
    const int line = noteLineHeight();
    const int most = std::max(line, room / 3 / line * line);
    const int scrollBar = lblLoadSharing->heightForWidth(width) > most
                              ? scrLoadSharing->verticalScrollBar()->sizeHint().width()
                              : 0;
    lblLoadSharing->resize(width - scrollBar, lblLoadSharing->heightForWidth(width - scrollBar));
    notesHeight_ = std::min(lblLoadSharing->height(), most);
    scrLoadSharing->setGeometry(grid.x(), bottom - notesHeight_, width, notesHeight_);
    scrLoadSharing->show();
}

void frmAnchorGroup::PositionTensionGrid() {
    ignoringErrors([&] {
        const QRect under = lblLoadComb[1]->geometry();
        vaSpreadComb[kTension]->move(vaSpreadComb[kShear]->x(),
                                     under.bottom() + 1 + platform::twipsToPixels(kGridGap));
    });
}

} // namespace kelvarin
