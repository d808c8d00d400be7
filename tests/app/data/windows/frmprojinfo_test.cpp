// The project information page: its fill from the design's record and the remembered texts, the
// client list kept in "ProjInfoData", the close and the quiet write-back, and every edit marking
// the page and the project as changed.

#include "app/data/program_state.h"
#include "app/data/project_data.h"
#include "app/data/windows/frmprojinfo.h"
#include "combo_items.h"
#include "fake_shell.h"
#include "fresh_program.h"
#include "qt_application.h"
#include "settings_reader.h"
#include "testsupport.h"

#include "platform/folders/folders.h"
#include "platform/settings/settings.h"

#include <QTest>

using kelvarin::flagFalse;
using kelvarin::flagTrue;
using kelvarin::frmProjinfo;
using kelvarin::programState;

using testsupport::listOf;

using testsupport::notWritten;

namespace {

std::string setting(const std::string& key) {
    return testsupport::setting(kelvarin::projInfoSection, key);
}

void remember(const std::string& key, const std::string& value) {
    platform::SaveSetting(platform::applicationTitle, kelvarin::projInfoSection, key, value);
}

class ProjInfoTest : public ::testing::Test {
protected:
    // The project the windows are built on, apart from the program's own.
    kelvarin::ProjectData project;

    void SetUp() override {
        testsupport::freshProgram();
        project.Designs.Count = 1;
        project.Designs.Items.resize(2);
    }
    kelvarin::ProjectInfoRecord& info() { return project.Designs.Items[1].Info; }

    testsupport::FakeShell shell;
    frmProjinfo page{project};
};

TEST_F(ProjInfoTest, ShowsTheRecordAndTheRememberedTextsWhereItIsEmpty) {
    for (auto [key, value] : {std::pair{"CompanyName", "Corvalin Engineers"},
                              {"CompanyAdd", "1 Quay St\nPortsmouth"},
                              {"ProjName", "Pier 4"},
                              {"ProjLoc", "Harbour"},
                              {"ClientName", "Port Authority"},
                              {"ProjNo", "P-17"},
                              {"PlantType", "Industrial"},
                              {"ProjYear", "2008"},
                              {"JobType", "Revamp"}})
        remember(key, value);
    info().CompanyName = "   "; // not empty: shown as it is
    info().ProjectName = "Pier 5";
    info().DesignedBy = "  A. Smith ";
    info().CheckedBy = "   ";
    info().ProjectDescription = "  base plate ";
    page.hWnd();

    EXPECT_EQ(page.txtCoName->Text(), "   ");
    EXPECT_EQ(page.txtCoAdd->Text(), "1 Quay St\nPortsmouth");
    EXPECT_EQ(page.txtProjname->Text(), "Pier 5");
    EXPECT_EQ(page.txtlocation->Text(), "Harbour");
    EXPECT_EQ(page.cboClient->Text(), "Port Authority");
    EXPECT_EQ(page.txtProjno->Text(), "P-17");
    EXPECT_EQ(page.cboPlantype->Text(), "Industrial");
    EXPECT_EQ(page.txtPlantyear->Text(), "2008");
    EXPECT_EQ(page.cboJobtype->Text(), "Revamp");
    EXPECT_EQ(page.txtEngineer->Text(), "A. Smith");
    EXPECT_EQ(page.txtChecker->Text(), "");
    EXPECT_EQ(page.txtProjDesc->Text(), "  base plate ");
    EXPECT_FALSE(page.bDirty);
    EXPECT_EQ(programState().ProjectChanged, flagFalse) << "showing the page is no edit";
    EXPECT_EQ(info().ProjectLocation, "") << "the record changes only when the page closes";
}

TEST_F(ProjInfoTest, StoredClientCountsAndTheClientList) {
    struct Case {
        const char* count;
        std::vector<std::pair<const char*, const char*>> clients;
        std::vector<std::string> listed;
    };
    const Case cases[] = {
        {"2.5",
         {{"Client1", "Zeta"}, {"Client2", "Alpha"}, {"Client3", "Beta"}},
         {"Alpha", "Zeta"}},
        {"3.5",
         {{"Client1", "a"}, {"Client2", "b"}, {"Client3", "c"}, {"Client4", "d"}},
         {"a", "b", "c", "d"}},
        {"abc", {{"Client1", "Zeta"}}, {}},
        {"3", {{"Client1", "Beta"}, {"Client3", "Alpha"}}, {"", "Alpha", "Beta"}},
        {"70000", {{"Client1", "Zeta"}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        remember("NoOfClients", c.count);
        for (auto [key, value] : c.clients)
            remember(key, value);
        shell.reports.clear();
        page.hWnd();
        EXPECT_EQ(listOf(*page.cboClient), c.listed);
        if (std::string(c.count) == "70000") {
            ASSERT_EQ(shell.reports.size(), 1u) << "a count beyond the 16-bit range is reported";
            EXPECT_TRUE(shell.reportsOnlyFrom("Form_Load", "frmProjinfo"));
        } else {
            EXPECT_TRUE(shell.reports.empty());
        }
        page.Unload();
        for (int i = 1; i <= 4; ++i)
            remember("Client" + std::to_string(i), "");
    }
}

TEST_F(ProjInfoTest, ClosingWritesTheRecordAndTheSettingsAndAddsANewClient) {
    remember("NoOfClients", "2");
    remember("Client1", "Harbour Board");
    remember("Client2", "Port Authority");
    remember("Client7", "left over");
    page.hWnd();
    page.txtCoName->setText("Corvalin Engineers");
    page.txtCoAdd->setText("1 Quay St\nPortsmouth");
    page.txtEngineer->setText(" A. Smith ");
    page.txtChecker->setText("B. Jones");
    page.txtProjname->setText("Pier 4");
    page.txtlocation->setText("Berth 2\nNorth quay");
    page.cboClient->setText("port authority"); // differs in letter case only: a new client
    page.txtProjno->setText("P-17");
    page.cboPlantype->setListIndex(3);
    page.txtProjDesc->setText(" base plates ");
    page.txtPlantyear->setText("2008");
    page.cboJobtype->setText("Grass Roots");
    page.Unload();

    const kelvarin::ProjectInfoRecord& r = info();
    EXPECT_EQ(r.CompanyName, "Corvalin Engineers");
    EXPECT_EQ(r.CompanyAddress, "1 Quay St\nPortsmouth");
    EXPECT_EQ(r.DesignedBy, " A. Smith ") << "taken as typed";
    EXPECT_EQ(r.CheckedBy, "B. Jones");
    EXPECT_EQ(r.ProjectName, "Pier 4");
    EXPECT_EQ(r.ProjectLocation, "Berth 2\nNorth quay");
    EXPECT_EQ(r.Client, "port authority");
    EXPECT_EQ(r.ProjectNumber, "P-17");
    EXPECT_EQ(r.ProjectType, "Industrial");
    EXPECT_EQ(r.ProjectDescription, " base plates ");
    EXPECT_EQ(r.YearEngineered, "2008");
    EXPECT_EQ(r.ProjectCategory, "Grass Roots");

    for (auto [key, value] : {std::pair{"CompanyName", "Corvalin Engineers"},
                              {"CompanyAdd", "1 Quay St\nPortsmouth"},
                              {"ProjName", "Pier 4"},
                              {"ProjLoc", "Berth 2\nNorth quay"},
                              {"ClientName", "port authority"},
                              {"ProjNo", "P-17"},
                              {"PlantType", "Industrial"},
                              {"ProjYear", "2008"},
                              {"JobType", "Grass Roots"},
                              {"NoOfClients", "3"},
                              {"Client1", "Harbour Board"},
                              {"Client7", "left over"}})
        EXPECT_EQ(setting(key), value) << key;
    // Sorted letter case aside; the two spellings are both kept.
    EXPECT_EQ((std::vector{setting("Client2"), setting("Client3")}),
              (std::vector<std::string>{"Port Authority", "port authority"}))
        << "either order of the two spellings would do; this is the list's";
    EXPECT_EQ(setting("DesignedBy"), notWritten);
    EXPECT_EQ(shell.resultsOutOfDate, 1);
    EXPECT_EQ(shell.pagesLeft,
              (std::vector<std::pair<std::string, bool>>{{"Project Information", false}}));
    EXPECT_FALSE(page.bDirty);

    // The same client again, and an empty one, add nothing; the keys are all written again.
    page.hWnd();
    EXPECT_EQ(page.cboClient->Text(), "port authority");
    page.Unload();
    EXPECT_EQ(setting("NoOfClients"), "3");
    page.hWnd();
    page.cboClient->setText("");
    page.Unload();
    EXPECT_EQ(setting("NoOfClients"), "3");
    EXPECT_EQ(setting("ClientName"), "");
    EXPECT_EQ(info().Client, "");
    EXPECT_TRUE(shell.messages.empty());
    EXPECT_TRUE(shell.reports.empty());
}

TEST_F(ProjInfoTest, EveryEditMarksThePageAndTheProject) {
    page.Show();
    QApplication::setActiveWindow(&page);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&page));
    struct Edit {
        const char* what;
        std::function<void()> act;
    };
    auto typeInto = [](QWidget* w, const char* text) {
        w->setFocus();
        QTest::keyClicks(w, text);
    };
    const Edit edits[] = {
        {"company name", [&] { typeInto(page.txtCoName, "C"); }},
        {"address", [&] { typeInto(page.txtCoAdd, "A"); }},
        {"designed by", [&] { typeInto(page.txtEngineer, "E"); }},
        {"checked by", [&] { typeInto(page.txtChecker, "K"); }},
        {"project name", [&] { typeInto(page.txtProjname, "N"); }},
        {"location", [&] { typeInto(page.txtlocation, "L"); }},
        {"client", [&] { typeInto(page.cboClient->lineEdit(), "Q"); }},
        {"number", [&] { typeInto(page.txtProjno, "7"); }},
        {"type from the list", [&] { page.cboPlantype->setListIndex(2); }},
        {"type typed", [&] { typeInto(page.cboPlantype->lineEdit(), "x"); }},
        {"description", [&] { typeInto(page.txtProjDesc, "D"); }},
        {"category from the list", [&] { page.cboJobtype->setListIndex(1); }},
        {"year", [&] { typeInto(page.txtPlantyear, "9"); }},
        {"a click in a box", [&] { QTest::mouseClick(page.txtChecker, Qt::LeftButton); }},
        {"a click in the address",
         [&] { QTest::mouseClick(page.txtCoAdd->viewport(), Qt::LeftButton); }},
    };
    for (const Edit& e : edits) {
        SCOPED_TRACE(e.what);
        page.bDirty = false;
        programState().ProjectChanged = flagFalse;
        e.act();
        EXPECT_TRUE(page.bDirty);
        EXPECT_EQ(programState().ProjectChanged, flagTrue);
    }
    page.Unload();
    EXPECT_EQ(info().ProjectNumber, "7");
    EXPECT_EQ(info().ProjectCategory, "Partial Revamp");
}

TEST_F(ProjInfoTest, WritesBackNowQuietlyAndStaysShown) {
    page.writeBackNow(); // not loaded: nothing
    EXPECT_EQ(setting("CompanyName"), notWritten);

    page.hWnd();
    page.txtCoName->setText("Corvalin Engineers");
    page.cboClient->setText("Harbour Board");
    page.writeBackNow();
    EXPECT_TRUE(page.isLoaded());
    EXPECT_EQ(info().CompanyName, "Corvalin Engineers");
    EXPECT_EQ(setting("CompanyName"), "Corvalin Engineers");
    EXPECT_EQ(setting("NoOfClients"), "1");
    EXPECT_EQ(shell.resultsOutOfDate, 0);
    EXPECT_TRUE(shell.pagesLeft.empty());
    EXPECT_TRUE(shell.messages.empty());
}

TEST_F(ProjInfoTest, PictureOfThePage) {
    info().CompanyName = "Corvalin Engineers";
    info().CompanyAddress = "1 Quay Street\nPortsmouth";
    info().DesignedBy = "A. Smith";
    info().CheckedBy = "B. Jones";
    info().ProjectName = "Pier 4 anchors";
    info().ProjectLocation = "Berth 2, north quay";
    info().Client = "Harbour Board";
    info().ProjectNumber = "P-17";
    info().ProjectType = "Industrial";
    info().ProjectDescription = "Crane rail base plates";
    info().YearEngineered = "2008";
    info().ProjectCategory = "Revamp";
    page.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    page.grab().save(
        QString::fromStdString((testsupport::testOutputDir() / "frmProjinfo-filled.png").string()));
}

} // namespace
