// Entries a person makes on the input pages that the design cannot take as typed, followed
// through the main window as a person meets them: typed key by key, pages changed through the
// explorer, the Run button pressed. What the design keeps is what the page shows, a refusal says
// what it refuses, a refused leaving keeps the member type chosen, and the page on screen stays
// there while a refused run is told about.

#include "app/data/member_kind.h"
#include "app/data/program_state.h"
#include "app/data/project_data.h"
#include "app/data/windows/dialog_fields.h"
#include "app/input/anchor_layout/frmanchorinput.h"
#include "app/input/member/frmpierinput.h"
#include "app/shell/designs.h"
#include "app/shell/frmdocument.h"
#include "list_box_typing.h"
#include "main_window_fixture.h"
#include "person_input.h"
#include "platform/text/text.h"
#include "qt_application.h"
#include "responder.h"
#include "tests/fixtures/result_fixtures.h"
#include "window_picture.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QListWidget>
#include <QTest>
#include <QTreeWidget>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace kelvarin::shell;
using kelvarin::projectData;

namespace {

class RefusedEntries : public shelltest::MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        ASSERT_TRUE(testsupport::activateWindow(*main));
    }

    std::shared_ptr<frmDocument> document() { return DocumentForms().Item("AD 1"); }
    QTreeWidget& tree() { return *document()->PVExplorer1->tree(); }
    void visit(const std::string& caption) { testsupport::clickNode(tree(), caption); }

    // File > New, the project before it not saved.
    void newProject() {
        if (kelvarin::programState().ProjectChanged != 0)
            shell.prompts.answer(platform::MsgResult::No);
        main->mnuFileNew->click();
    }

    template <class Page> std::shared_ptr<Page> page(PageKind kind) {
        return std::dynamic_pointer_cast<Page>(pageOf(kind, "AD 1"));
    }

    // A design complete for the Run command: a 2 x 2 grid at 6 in on a 24 x 24 x 36 in pedestal.
    static void completeDesign() {
        resultfixtures::writeProject(resultfixtures::castInGrid());
        projectData().AnchorData.Criteria.AllowableInteractionRatio = 1.2f;
        projectData().MemberData.EnableReinfParameters = 0;
        projectData().MemberData.ReinfParametersSet = kelvarin::flagTrue;
    }

    // The message of the last run, as the run itself tells it.
    std::string runMessage() const {
        for (auto m = shell.messages.rbegin(); m != shell.messages.rend(); ++m)
            if (m->rfind("The design was not run.", 0) == 0)
                return *m;
        return "";
    }
};

// Answers as the test responder does and notes, for each message, whether an input page was in
// sight as a person sees it once the window has laid itself out (a message box's own event loop
// lets it): a page shown, with room beside the explorer's tree.
class Watching : public testsupport::Responder {
public:
    explicit Watching(platform::Explorer& explorer) : explorer_(explorer) {
        acknowledgeMessages = true;
    }
    std::vector<bool> shownWhenTold;

    bool pageShown() const {
        QApplication::processEvents();
        QWidget* now = explorer_.upperShown();
        return now && now->isVisible() && now->width() > 0 &&
               explorer_.tree()->width() < explorer_.width() / 2;
    }
    platform::DialogAnswer respond(const platform::DialogRequest& request) override {
        if (request.kind == platform::DialogKind::Message)
            shownWhenTold.push_back(pageShown());
        return Responder::respond(request);
    }

private:
    platform::Explorer& explorer_;
};

const std::string digits42 = "123456789012345678901234567890123456789012";

} // namespace

// Anchor Layout, Anchor Spacing X-Dir: Ctrl+A, a 1 and twelve 0s typed key by key, Tab. The
// spacing is a length, not a count: the design keeps the 10^12 in the box (once it kept the
// 10000 of four keys earlier, the last text a 16-bit count could read), shows it again on the
// next visit and the Run names it. 42 digits lie beyond a 32-bit float: the keys that would go
// beyond are taken back, the box is marked, and the design keeps what the box shows.
TEST_F(RefusedEntries, AnAnchorSpacingIsKeptAsShownAndTheRunNamesWhatItCannotUse) {
    completeDesign();
    auto& a = projectData().AnchorData;
    main->showNormal();
    main->resize(1600, 900); // the whole page in the picture
    visit("Anchor Layout");
    auto layout = page<kelvarin::input::frmAnchorInput>(PageKind::AnchorInput);
    ASSERT_TRUE(layout && layout->isLoaded());
    platform::ComboBox& spacing = *layout->cboSpacing[0];
    ASSERT_TRUE(spacing.isEnabled());

    testsupport::typeThenTab(spacing, "1000000000000");
    EXPECT_EQ(spacing.Text(), "1000000000000");
    EXPECT_EQ(a.SpacingX, 1e12f);
    EXPECT_NE(spacing.BackColor(), kelvarin::refusedField);
    visit("Anchor Parameters");
    visit("Anchor Layout");
    EXPECT_EQ(platform::parseFloat(spacing.Text()), 1e12f) << spacing.Text();
    EXPECT_EQ(a.SpacingX, 1e12f);
    shell.messages.clear();
    pressRun();
    // ACI 318 gives no anchor group a spacing of 10^12 in: the run refuses it by name.
    EXPECT_NE(runMessage().find("The anchor spacing along X is 1e+12, which the design cannot use"),
              std::string::npos)
        << runMessage();
    EXPECT_EQ(kelvarin::programState().ResultsAvailable, 0);

    visit("Anchor Layout");
    testsupport::typeThenTab(spacing, QString::fromStdString(digits42));
    // 39 digits (1.23e38) is the longest start a float holds.
    EXPECT_EQ(spacing.Text(), digits42.substr(0, 39));
    EXPECT_EQ(spacing.BackColor(), kelvarin::refusedField);
    EXPECT_EQ(a.SpacingX, platform::parseFloat(spacing.Text()));
    EXPECT_TRUE(testsupport::saveWindowPicture(*main, "frmAnchorInput-spacing-42-digits.png"));
    shell.messages.clear();
    pressRun();
    EXPECT_NE(runMessage().find("The anchor spacing along X is 1.23457e+38"), std::string::npos)
        << runMessage();
    // Typed again as a spacing the design takes, the box is no longer marked.
    testsupport::typeThenTab(spacing, "6");
    EXPECT_EQ(a.SpacingX, 6.0f);
    EXPECT_NE(spacing.BackColor(), kelvarin::refusedField);
}

// New project, Member Geometry: a member type chosen, its sizes typed and the reinforcement left
// on and empty (or switched off with the height left out): Load Cases refuses the page's leaving
// ("The highlighted input values are invalid or incomplete."). Back on Member Geometry the page
// shows what was chosen; once every type came back as a pedestal, the sizes kept.
TEST_F(RefusedEntries, ARefusedLeavingKeepsTheMemberTypeChosen) {
    struct Case {
        const char* type;
        bool reinforcement;
        const char* height;
    };
    const Case cases[] = {{"Pedestal", true, "12"}, {"Column", true, "12"},
                          {"Wall", true, "12"},     {"Beam", true, "12"},
                          {"Footing", true, "12"},  {"Footing", false, ""}};
    const std::string refused = "The highlighted input values are invalid or incomplete.";
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.type) + (c.reinforcement ? "" : ", no reinforcement"));
        newProject();
        visit("Member Geometry");
        auto member = page<kelvarin::input::frmPierInput>(PageKind::PierInput);
        ASSERT_TRUE(member && member->isLoaded());
        QListWidget& types = *member->lstMemberType;
        const auto item = types.findItems(c.type, Qt::MatchExactly);
        ASSERT_EQ(item.size(), 1);
        QTest::mouseClick(types.viewport(), Qt::LeftButton, {},
                          types.visualItemRect(item.front()).center());
        if (!c.reinforcement) {
            QCheckBox& box = *member->chkEnableReinfParam;
            QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(8, box.height() / 2));
        }
        for (auto [box, size] : {std::pair{member->cboPierHeight, c.height},
                                 {member->cboPierDimX, "48"},
                                 {member->cboPierDimZ, "48"}})
            testsupport::typeThenTab(*box, size);
        shell.messages.clear();
        visit("Load Cases");
        EXPECT_EQ(shell.messages, std::vector<std::string>{refused});
        if (!page<kelvarin::PageWindow>(PageKind::AppLoads)->isLoaded())
            visit("Load Cases");
        visit("Member Geometry");
        ASSERT_TRUE(member->isLoaded());
        EXPECT_EQ(types.currentItem() ? types.currentItem()->text().toStdString() : "", c.type);
        EXPECT_EQ(std::string(kelvarin::trimmedMemberType(projectData().MemberData)), c.type);
        EXPECT_EQ(member->chkEnableReinfParam->Value(), c.reinforcement ? 1 : 0);
        EXPECT_EQ(member->cboPierDimX->Text(), "48");
        EXPECT_EQ(member->cboPierDimZ->Text(), "48");
    }
    EXPECT_TRUE(testsupport::saveWindowPicture(*main, "frmPierInput-refused-footing-kept.png"));
}

// A circular member's diameter of 10^12 in, typed key by key, is named by the run as the
// diameter, the size its page asks for (once as the member width and length, which that page does
// not show); and the page stays on screen after the run that refused it.
TEST_F(RefusedEntries, TheRunNamesTheDiameterOfARoundMember) {
    completeDesign();
    auto& c = projectData().AnchorData.Concrete;
    c.MemberShape = 1;
    c.Diameter = 24;
    visit("Member Geometry");
    auto member = page<kelvarin::input::frmPierInput>(PageKind::PierInput);
    ASSERT_TRUE(member->cboPierDiameter->isVisible());
    testsupport::typeThenTab(*member->cboPierDiameter, "1000000000000");
    ASSERT_EQ(c.Width, 1e12f);
    // The run refuses the member: the page stays in sight while that is told.
    Watching watching(*document()->PVExplorer1);
    pressRun();
    // The page marks the diameter as it is left, then the run names it.
    ASSERT_GE(watching.messages().size(), 1u);
    EXPECT_EQ(watching.shownWhenTold, std::vector<bool>(watching.shownWhenTold.size(), true));
    const std::string told = watching.messages().back();
    EXPECT_EQ(told.rfind("The design was not run.", 0), 0u) << told;
    EXPECT_NE(told.find("The member diameter is 1e+12, which the design cannot use"),
              std::string::npos)
        << told;
    EXPECT_EQ(told.find("member width"), std::string::npos) << told;
    EXPECT_EQ(told.find("member length"), std::string::npos) << told;
    EXPECT_TRUE(member->isLoaded());
    EXPECT_EQ(document()->PVExplorer1->upperShown(), member->frame());
}

// A Run refused for incomplete input, pressed with an input page on screen: the page writes its
// entries back, and stays in sight while each message is up and after them (once the explorer
// filled the window until a click elsewhere).
TEST_F(RefusedEntries, AnInputPageStaysWhileARefusedRunIsToldAbout) {
    for (const char* caption : {"Member Geometry", "Anchor Layout", "Load Cases"}) {
        SCOPED_TRACE(caption);
        newProject();
        visit(caption);
        platform::Explorer& explorer = *document()->PVExplorer1;
        QWidget* shown = explorer.upperShown();
        ASSERT_NE(shown, nullptr);
        Watching watching(explorer);
        pressRun();
        ASSERT_GE(watching.shownWhenTold.size(), 1u);
        EXPECT_EQ(watching.shownWhenTold, std::vector<bool>(watching.shownWhenTold.size(), true));
        EXPECT_TRUE(watching.pageShown());
        EXPECT_EQ(explorer.SelectedNode()->Caption(), caption);
        EXPECT_EQ(kelvarin::programState().ResultsAvailable, 0);
    }
    EXPECT_TRUE(testsupport::saveWindowPicture(*main, "frmMain-refused-run-page-stays.png"));
}
