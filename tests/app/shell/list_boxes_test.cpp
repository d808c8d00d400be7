// What a person types into an editable list box is what the program keeps: in every window, the
// start of one of a box's listed entries typed, then Tab, stays as typed and is what the page
// stores (or the page refuses it and says so); the concrete strength typed as 1000 psi is the
// strength the design run uses. The boxes are found in each window, so that a box added later
// is typed into too; a box a person can never reach is named with the reason.

#include "app/data/program_state.h"
#include "app/data/project_data.h"
#include "app/data/windows/dialog_fields.h"
#include "app/design/run_results.h"
#include "app/design/windows/frmoption.h"
#include "app/input/anchor_layout/frmanchorinput.h"
#include "app/input/member/frmpierinput.h"
#include "app/shell/designs.h"
#include "app/shell/frmdocument.h"
#include "app/shell/frmmain.h"
#include "engine/model/anchor.h"
#include "engine/model/capacity.h"
#include "engine/model/main.h"
#include "engine/model/member.h"
#include "list_box_typing.h"
#include "main_window_fixture.h"
#include "person_input.h"
#include "platform/combos/combos.h"
#include "qt_application.h"
#include "tests/fixtures/result_fixtures.h"
#include "window_picture.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

using namespace kelvarin::shell;
using kelvarin::projectData;

namespace {

// The caption a person reads beside the box: the nearest label on its left in the same row.
std::string captionOf(const QComboBox& box) {
    const QLabel* nearest = nullptr;
    for (const QLabel* label :
         box.parentWidget()->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly)) {
        const QRect at = label->geometry();
        if (label->isHidden() || at.right() > box.x() + 4 || at.bottom() < box.y() ||
            at.top() > box.geometry().bottom())
            continue;
        if (!nearest || at.right() > nearest->geometry().right())
            nearest = label;
    }
    const std::string list = box.count() ? " (list " + box.itemText(0).toStdString() + " ..)" : "";
    return (nearest ? "\"" + nearest->text().toStdString() + "\"" : "a box") + list;
}

// Two texts that read as the same number ("1" and "1.0"), or the same text.
bool sameEntry(const QString& shown, const QString& typed) {
    bool a = false, b = false;
    const double x = shown.toDouble(&a), y = typed.toDouble(&b);
    if (a && b)
        return std::fabs(x - y) <= 1e-6 * std::max(1.0, std::fabs(y));
    return shown == typed;
}

bool refused(const QComboBox& box) {
    const auto* ours = dynamic_cast<const platform::ComboBox*>(&box);
    return ours && ours->BackColor() == kelvarin::refusedField;
}

bool usable(const QComboBox& box) {
    return box.isVisible() && box.isEnabled();
}

// A step a person takes to show more of a window: clicks, a pick, a typed entry.
struct PersonStep {
    const char* what;
    std::function<void(QWidget& window)> take;
};

// Each tab of each tab control of the window, clicked in turn.
std::vector<PersonStep> everyTab(QWidget& window) {
    std::vector<PersonStep> steps;
    for (QTabWidget* tabs : window.findChildren<QTabWidget*>())
        for (int i = 0; i < tabs->count(); ++i)
            steps.push_back({"a tab", [tabs, i](QWidget&) {
                                 QTabBar* bar = tabs->tabBar();
                                 QTest::mouseClick(bar, Qt::LeftButton, {},
                                                   bar->tabRect(i).center());
                             }});
    return steps;
}

// A click on the option button, check box or list entry with this text.
PersonStep clickOn(const char* text) {
    return {text, [text](QWidget& window) {
                for (QAbstractButton* b : window.findChildren<QAbstractButton*>())
                    if (b->text() == text && b->isVisible()) {
                        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(8, b->height() / 2));
                        return;
                    }
                for (QListWidget* list : window.findChildren<QListWidget*>()) {
                    const auto found = list->findItems(text, Qt::MatchExactly);
                    if (!found.isEmpty()) {
                        list->scrollToItem(found.front());
                        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                                          list->visualItemRect(found.front()).center());
                        return;
                    }
                }
                ADD_FAILURE() << "nothing to click reads " << text;
            }};
}

// A click on the check box with this caption unless it is checked.
PersonStep check(const char* caption) {
    return {caption, [caption](QWidget& window) {
                for (QCheckBox* b : window.findChildren<QCheckBox*>())
                    if (b->text() == caption) {
                        if (!b->isChecked())
                            QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(8, b->height() / 2));
                        return;
                    }
                ADD_FAILURE() << "no check box " << caption;
            }};
}

// A whole entry of the box beside this caption, typed as a person picks it.
PersonStep typeEntry(const char* caption, const char* entry) {
    return {entry, [caption, entry](QWidget& window) {
                for (QComboBox* box : window.findChildren<QComboBox*>())
                    if (usable(*box) && captionOf(*box).find(caption) != std::string::npos)
                        return testsupport::typeThenTab(*box, entry);
                ADD_FAILURE() << "no box " << caption;
            }};
}

// An explorer page: the project it shows, the steps that show its other boxes, and the boxes a
// person never reaches.
struct PageCase {
    const char* node;
    resultfixtures::Connection (*project)();
    std::vector<PersonStep> steps;
    std::function<std::vector<QComboBox*>(QWidget& page)> unreachable = [](QWidget&) {
        return std::vector<QComboBox*>{};
    };
};

void PrintTo(const PageCase& c, std::ostream* os) {
    *os << c.node;
}

const std::vector<PageCase>& pageCases() {
    static const std::vector<PageCase> cases = {
        {"Project Information", resultfixtures::castInGrid, {}},
        {"Member Geometry",
         resultfixtures::castInGrid,
         {check("Enable Reinforcement Parameters"), typeEntry("Member Shape", "Circular"),
          typeEntry("Member Shape", "Octagonal"), clickOn("Wall")}},
        {"Anchor Layout",
         resultfixtures::castInGrid,
         {clickOn("Circular")},
         [](QWidget& page) {
             // Kept hidden as designed: no anchor type shows the grout thickness.
             auto& anchors = dynamic_cast<kelvarin::input::frmAnchorInput&>(page);
             return std::vector<QComboBox*>{anchors.cboGroutThickness};
         }},
        // Bonded anchors enable the bond-strength boxes.
        {"Anchor Parameters", resultfixtures::bonded, {}},
    };
    return cases;
}

class ListBoxes : public shelltest::MainWindowTest {
protected:
    std::shared_ptr<frmDocument> document() { return DocumentForms().Item("AD 1"); }
    QTreeWidget& tree() { return *document()->PVExplorer1->tree(); }
    QWidget* shownPage() { return document()->PVExplorer1->upperShown(); }

    std::size_t said() const { return shell.prompts.asked().size(); }

    // What a person typed into a box, and whether the window said something as they did.
    struct Typed {
        QComboBox* box;
        QString start;
        bool told;
    };

    // Types an unlisted start of the box's list and leaves with Tab; the box keeps it. Nothing
    // when the box does not take the keys of the start (a page that takes number keys only).
    std::optional<Typed> typeStart(QComboBox& box) {
        typed.insert(&box);
        const std::size_t before = said();
        const QString start = *testsupport::unlistedStart(box);
        testsupport::typeInto(box, start);
        const bool reached = testsupport::typedPart(box) == start;
        testsupport::keyToFocus(Qt::Key_Tab);
        if (!reached)
            return std::nullopt;
        EXPECT_EQ(box.currentText().toStdString(), start.toStdString())
            << captionOf(box) << " completed what was typed";
        return Typed{&box, start, said() > before};
    }

    // In each state, each shown box not typed into yet, in rounds: a box that an entry before it
    // hid waits for the next round. `typedInto` follows each round, and the state is taken again.
    void typeIntoEveryBox(QWidget& window, const std::vector<PersonStep>& steps,
                          const std::function<void(const std::vector<Typed>&)>& typedInto) {
        std::vector<PersonStep> all = {{"as opened", [](QWidget&) {}}};
        all.insert(all.end(), steps.begin(), steps.end());
        const auto waiting = [&] {
            std::vector<QComboBox*> boxes;
            for (QComboBox* box : testsupport::editableListBoxes(window))
                if (usable(*box) && !typed.count(box))
                    boxes.push_back(box);
            return boxes;
        };
        for (const PersonStep& step : all) {
            SCOPED_TRACE(step.what);
            step.take(window);
            QApplication::processEvents();
            for (auto boxes = waiting(); !boxes.empty(); boxes = waiting()) {
                std::vector<Typed> round;
                for (QComboBox* box : boxes)
                    if (usable(*box))
                        if (const auto entry = typeStart(*box))
                            round.push_back(*entry);
                if (!round.empty())
                    typedInto(round);
                step.take(window);
                QApplication::processEvents();
            }
        }
    }

    // The boxes of the window never typed into, with their captions.
    std::vector<std::string> missed(QWidget& window, const std::vector<QComboBox*>& unreachable) {
        std::vector<std::string> left;
        for (QComboBox* box : testsupport::editableListBoxes(window))
            if (!typed.count(box) &&
                std::find(unreachable.begin(), unreachable.end(), box) == unreachable.end())
                left.push_back(captionOf(*box));
        return left;
    }

    std::set<QComboBox*> typed;
};

// A test's name from a caption.
std::string alphanumeric(const char* caption) {
    std::string name;
    for (const char* c = caption; *c; ++c)
        if (std::isalnum(static_cast<unsigned char>(*c)))
            name += *c;
    return name;
}

std::string listed(const std::vector<std::string>& texts) {
    std::string all;
    for (const auto& t : texts)
        all += "\n  " + t;
    return all;
}

class ListBoxesOfAPage : public ListBoxes, public ::testing::WithParamInterface<PageCase> {};

// The boxes are typed into, the page left through the explorer and shown again: each shows what
// it stored. The boxes then get the first entry of their lists, so that the page keeps its state.
TEST_P(ListBoxesOfAPage, KeepWhatWasTyped) {
    const PageCase& c = GetParam();
    resultfixtures::writeProject(c.project());
    document()->Show();
    ASSERT_TRUE(testsupport::activateWindow(*main));
    const std::string elsewhere =
        c.node == std::string("Project Information") ? "Member Geometry" : "Project Information";
    testsupport::clickNode(tree(), c.node);
    QWidget* page = shownPage();
    ASSERT_NE(page, nullptr);
    std::vector<PersonStep> steps = everyTab(*page);
    steps.insert(steps.end(), c.steps.begin(), c.steps.end());
    typeIntoEveryBox(*page, steps, [&](const std::vector<Typed>& round) {
        testsupport::clickNode(tree(), elsewhere);
        // Refused as typed, or painted by the check of the page as it was left.
        std::vector<bool> refusedOpenly;
        for (const Typed& entry : round)
            refusedOpenly.push_back(entry.told || refused(*entry.box));
        testsupport::clickNode(tree(), c.node);
        ASSERT_EQ(shownPage(), page);
        QApplication::processEvents(); // the explorer gives its tree the focus once a page shows
        for (std::size_t i = 0; i < round.size(); ++i) {
            const Typed& entry = round[i];
            if (!refusedOpenly[i]) {
                EXPECT_TRUE(sameEntry(entry.box->currentText(), entry.start))
                    << captionOf(*entry.box) << " typed " << entry.start.toStdString() << ", shows "
                    << entry.box->currentText().toStdString() << " after the page was shown again";
            }
            // Back to an entry of its list, so that the page keeps its state; a box that an
            // entry before it hid shows again as that one goes back.
            if (usable(*entry.box))
                testsupport::pickFirstEntry(*entry.box);
        }
    });
    const auto left = missed(*page, c.unreachable(*page));
    EXPECT_TRUE(left.empty()) << "boxes a person can reach that no step shows:" << listed(left);
}

INSTANTIATE_TEST_SUITE_P(Pages, ListBoxesOfAPage, ::testing::ValuesIn(pageCases()),
                         [](const ::testing::TestParamInfo<PageCase>& info) {
                             return alphanumeric(info.param.node);
                         });

// Every page of the explorer with an editable list box is one of the cases above.
TEST_F(ListBoxes, EveryPageWithAListBoxIsTypedInto) {
    resultfixtures::writeProject(resultfixtures::castInGrid());
    document()->Show();
    ASSERT_TRUE(testsupport::activateWindow(*main));
    std::vector<std::string> pages;
    std::set<QWidget*> seen;
    for (QTreeWidgetItemIterator it(&tree()); *it; ++it) {
        testsupport::clickNode(tree(), (*it)->text(0).toStdString());
        // A node without a page of its own leaves the page before it shown.
        QWidget* page = shownPage();
        if (page && seen.insert(page).second && !testsupport::editableListBoxes(*page).empty())
            pages.push_back((*it)->text(0).toStdString());
    }
    std::vector<std::string> cases;
    for (const PageCase& c : pageCases())
        cases.push_back(c.node);
    EXPECT_EQ(pages, cases);
}

// A window of its own: how a person opens it (a modal one through the responder), hands it to
// the person, and closes it so that it applies what was typed.
struct DialogCase {
    const char* name;
    std::function<void(frmMain& main, platform::ScriptedResponder& prompts,
                       const std::function<void(QWidget&)>& person)>
        open;
    // Opened again, it shows what it stored.
    bool showsWhatItStored = true;
    int toolsItem = -1; // the item of the Tools menu that opens it
};

void PrintTo(const DialogCase& c, std::ostream* os) {
    *os << c.name;
}

// The Tools menu's item, answered by the person as its modal window shows.
DialogCase toolsItem(const char* name, int item) {
    return {name,
            [item](frmMain& main, platform::ScriptedResponder& prompts,
                   const std::function<void(QWidget&)>& person) {
                prompts.answerModal([&person](QWidget& window) {
                    person(window);
                    for (QPushButton* b : window.findChildren<QPushButton*>())
                        if (b->text().remove('&') == "OK")
                            return b->click();
                });
                main.mnuOptions->arrayItem(item).click();
            },
            true, item};
}

const std::vector<DialogCase>& dialogCases() {
    static const std::vector<DialogCase> cases = {
        toolsItem("Reinforcement Tables", 0),
        toolsItem("Design Options", 3),
        // The concrete and reinforcement defaults: no command opens it. Closing writes the
        // settings, and it opens again from the design's values.
        {"Concrete and Reinforcement Options",
         [](frmMain&, platform::ScriptedResponder&, const std::function<void(QWidget&)>& person) {
             kelvarin::design::frmOption window(projectData());
             window.Load();
             window.Show();
             person(window);
             window.Unload();
         },
         false},
    };
    return cases;
}

class ListBoxesOfADialog : public ListBoxes, public ::testing::WithParamInterface<DialogCase> {};

// Every box of each tab is typed into, the window closed as it applies and opened again: it shows
// what it stored, unless it refused the entry and said so.
TEST_P(ListBoxesOfADialog, KeepWhatWasTyped) {
    const DialogCase& c = GetParam();
    resultfixtures::writeProject(resultfixtures::castInGrid());
    std::map<qsizetype, QString> kept; // by position among the window's combo boxes
    std::size_t saidWhenTyped = 0;
    std::vector<std::string> left;
    c.open(*main, shell.prompts, [&](QWidget& window) {
        ASSERT_TRUE(testsupport::activateWindow(window));
        const auto boxes = window.findChildren<QComboBox*>();
        typeIntoEveryBox(window, everyTab(window), [&](const std::vector<Typed>& round) {
            for (const Typed& entry : round)
                if (!entry.told)
                    kept[boxes.indexOf(entry.box)] = entry.start;
        });
        left = missed(window, {});
        saidWhenTyped = said();
    });
    EXPECT_TRUE(left.empty()) << "boxes a person can reach that no tab shows:" << listed(left);
    EXPECT_FALSE(typed.empty());
    if (said() > saidWhenTyped || !c.showsWhatItStored)
        kept.clear(); // the window refused what it was closed with, said so and applied nothing
    if (kept.empty())
        return;
    c.open(*main, shell.prompts, [&](QWidget& window) {
        const auto boxes = window.findChildren<QComboBox*>();
        for (const auto& [at, start] : kept)
            EXPECT_TRUE(sameEntry(boxes[at]->currentText(), start))
                << captionOf(*boxes[at]) << " typed " << start.toStdString() << ", shows "
                << boxes[at]->currentText().toStdString() << " when opened again";
    });
}

INSTANTIATE_TEST_SUITE_P(Dialogs, ListBoxesOfADialog, ::testing::ValuesIn(dialogCases()),
                         [](const ::testing::TestParamInfo<DialogCase>& info) {
                             return alphanumeric(info.param.name);
                         });

// Every window of the Tools menu with an editable list box is one of the cases above.
TEST_F(ListBoxes, EveryToolsWindowWithAListBoxIsTypedInto) {
    resultfixtures::writeProject(resultfixtures::castInGrid());
    std::vector<std::string> windows;
    for (platform::MenuItem* item : main->mnuOptions->items()) {
        if (!item->Visible() || item->action()->isSeparator())
            continue;
        shell.prompts.answerModal([&](QWidget& window) {
            if (!testsupport::editableListBoxes(window).empty())
                windows.push_back(window.windowTitle().toStdString());
        });
        item->click();
    }
    std::vector<std::string> cases;
    for (const DialogCase& c : dialogCases())
        if (c.toolsItem >= 0)
            cases.push_back(c.name);
    EXPECT_EQ(windows, cases);
}

// The concrete strength as a person types it: 1000 psi lies within what the run takes (1,000 to
// 20,000 psi), so the run computes with it; the list's 10000 would put ten times the pullout
// strength on the unsafe side.
TEST_F(ListBoxes, ConcreteStrengthTypedAs1000IsWhatTheRunUses) {
    resultfixtures::writeProject(resultfixtures::castInGrid());
    auto& project = projectData();
    project.AnchorData.Criteria.AllowableInteractionRatio = 1.2f;
    // The member page saved before, without bars: f'c 4000 psi, 145 pcf, cover 2 in.
    project.MemberData.ReinfParametersSet = kelvarin::flagTrue;
    project.MemberData.EnableReinfParameters = 0;
    const auto settings = [&]() -> kelvarin::DesignSettings& {
        return project.Designs.Items[1].Settings;
    };
    settings().ConcreteStrength = 4000;
    settings().ConcreteUnitWeight = 145;
    settings().ClearCover = 2;
    settings().RebarYieldStrength = 60000;
    document()->Show();
    ASSERT_TRUE(testsupport::activateWindow(*main));
    testsupport::clickNode(tree(), "Member Geometry");
    QApplication::processEvents();
    auto* page = dynamic_cast<kelvarin::input::frmPierInput*>(shownPage());
    ASSERT_NE(page, nullptr);
    platform::ComboBox& fc = *page->cboConcreteCompressiveStrength;
    ASSERT_GE(fc.findText("10000"), 0);

    testsupport::typeThenTab(fc, "1000");
    EXPECT_EQ(fc.Text(), "1000");
    EXPECT_NE(fc.BackColor(), kelvarin::refusedField);
    EXPECT_TRUE(testsupport::saveWindowPicture(*page, "frmPierInput-typed-strength.png"));
    EXPECT_EQ(project.AnchorData.Concrete.CompressiveStrength, 1000.0f);
    EXPECT_EQ(settings().ConcreteStrength, 1000.0f);

    pressRun();
    EXPECT_EQ(shell.prompts.asked().size(), 0u) << shell.prompts.last().text;
    const kelvarin::design::RunResults run = kelvarin::design::lastRun();
    ASSERT_TRUE(run.available());
    EXPECT_EQ(run.engine()->Concrete()->CompressiveStrength, 1000.0f);
    // ACI 318 D.5.3.4: Np = 8 Abrg f'c = 8 x 0.654 x 1000 / 1000 = 5.232 kips.
    ASSERT_NE(run.anchor(1), nullptr);
    EXPECT_NEAR(run.anchor(1)->Capacity->TensilePullOutStrength, 5.232, 0.001);
}

} // namespace
