// The anchor database frame of the anchor layout page on the user's copy of the factory anchor
// database: binding to the file and table of the settings with its fallbacks, the table and
// diameter lists, the diameter filter, the product copied into every anchor, the refused 16-bit
// key, the missing-column messages told once, the material labels, the browse command, and a
// picture of the frame.

#include "app/input/anchor_layout/anchor_database_frame.h"

#include "anchordb/connection/connection.h"
#include "anchordb/connection/databasefiles.h"
#include "app/data/program_state.h"
#include "app/data/project_data.h"
#include "app/data/project_file.h"
#include "app/data/project_reset.h"
#include "engine/model/post_installed.h"
#include "platform/folders/folders.h"
#include "platform/settings/settings.h"
#include "platform/text/text.h"
#include "tests/support/qt_application.h"
#include "tests/support/responder.h"
#include "tests/support/settings_reader.h"
#include "tests/support/testsupport.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

using namespace kelvarin;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

const std::vector<std::string> factoryTables = {"English", "HeadedStuds", "Mechanical", "Bonded"};

class DatabaseFrameTest : public ::testing::Test {
protected:
    void SetUp() override {
        programState() = ProgramState{};
        folder = durnixa::defaultDatabaseFolder(); // the test's own copy of the factory file
        dataFile = (folder / durnixa::DefaultDatabaseFileName).string();
        model.AnchorData.NumAnchors = 4;
        redim(model.AnchorData.AnchorProps, 4);
        redim(model.PsiExtraFactors.Values, 3);
        redim(model.PsiExtraFactors.UserFlags, 3);
        frame = std::make_unique<AnchorDatabaseFrame>(model);
        frame->GetSelectedAnchorType = [this] { return type; };
        frame->UpdateInput = [this] { ++refreshes; };
    }
    void TearDown() override {
        frame.reset();
        EXPECT_EQ(responder.pending(), 0u) << "answers scripted but never asked for";
    }

    void saveSetting(const char* key, const std::string& value) {
        platform::SaveSetting(platform::applicationTitle, anchorOptionsSection, key, value);
    }
    std::string setting(const char* key) { return testsupport::setting(anchorOptionsSection, key); }

    // A table of the copy with the factory table's columns but those left out, and its rows.
    void addTable(const std::string& name, const std::vector<std::string>& leftOut,
                  const std::vector<std::vector<platform::FieldValue>>& rows) {
        durnixa::Connection connection;
        connection.DataFile = dataFile;
        auto db = connection.GetConnection();
        std::vector<platform::ColumnInfo> columns;
        for (const auto& c : db->columns("Mechanical"))
            if (std::find(leftOut.begin(), leftOut.end(), c.name) == leftOut.end())
                columns.push_back({c.name, c.declaredType, false});
        db->createTable(name, columns);
        auto data = db->openTable(name);
        for (const auto& row : rows) {
            data->addNew();
            for (std::size_t i = 0; i < row.size(); ++i)
                data->setValue(i, row[i]);
        }
        data->updateBatch();
    }

    std::vector<std::string> items(const platform::ComboBox& combo) {
        std::vector<std::string> list;
        for (int i = 0; i < combo.ListCount(); ++i)
            list.push_back(combo.List(i));
        return list;
    }

    testsupport::Responder responder;
    std::filesystem::path folder;
    std::string dataFile;
    ProjectData model;
    AnchorTypeIndex type = AnchorTypeIndex::HeadedBolt;
    int refreshes = 0;
    std::unique_ptr<AnchorDatabaseFrame> frame;
};

} // namespace

TEST_F(DatabaseFrameTest, BindsToTheDatabaseAndTableWithFallbacks) {
    // Nothing in the settings, no table in the project: the user's copy and "English".
    frame->UpdateDataControls();
    EXPECT_EQ(programState().AnchorDatabaseFolder, folder.string());
    EXPECT_EQ(programState().AnchorDatabaseFileName, "Anchors.mdb");
    EXPECT_EQ(frame->cvPlovane1->DataFileName(), dataFile);
    EXPECT_EQ(frame->cvPlovane1->DisplayField, "Anchor Description");
    EXPECT_EQ(frame->cvPlovane1->MenuTitle, "Anchor Options");
    EXPECT_EQ(frame->cvPlovane1->CurrentTableName(), "English");
    EXPECT_EQ(model.AnchorData.AnchorTableName, "English");
    EXPECT_THAT(items(*frame->cboAnchorTables), testing::ElementsAreArray(factoryTables));
    EXPECT_EQ(frame->cboAnchorTables->Text(), "English");
    EXPECT_EQ(model.AnchorData.AnchorRecordIndex, 0); // no anchor stored yet: no row
    EXPECT_EQ(programState().ProjectChanged, flagTrue);
    EXPECT_THAT(responder.messages(), IsEmpty());

    // A table the database lacks (letter case counts): the picker shows its first table, while
    // the design keeps its own, told so.
    model.AnchorData.AnchorTableName = "bonded";
    responder.acknowledgeMessages = true;
    frame->UpdateDataControls();
    EXPECT_EQ(frame->cvPlovane1->CurrentTableName(), "English");
    EXPECT_EQ(model.AnchorData.AnchorTableName, "bonded");
    EXPECT_EQ(frame->cboAnchorTables->Text(), "bonded");
    EXPECT_THAT(responder.messages(),
                ElementsAre("The anchor database\r\n" + dataFile +
                            "\r\nhas no table \"bonded\", the table of this design.\r\n\r\nThe "
                            "design is left as it was. Choose an anchor in the list to replace it, "
                            "or choose the database that holds the table."));

    // A stored anchor is found again by its material and size; the design keeps the values it
    // stored (an area of 0.16 sq in for the row's 0.1619) until the person chooses the row.
    type = AnchorTypeIndex::PostInstalledMechanical;
    model.AnchorData.AnchorTableName = "Mechanical";
    for (std::size_t i = 1; i <= 4; ++i) {
        auto& p = model.AnchorData.AnchorProps[i];
        p.ASTM = "Sample carbon steel";
        p.Diameter = 0.625f;
        p.MinYield = 80;
        p.MinTensile = 100;
        p.Area = 0.16f;
    }
    model.AnchorData.AnchorRecordIndex = 1;
    frame->UpdateDataControls();
    EXPECT_EQ(frame->cboAnchorTables->ListIndex(), 2);
    EXPECT_EQ(model.AnchorData.AnchorRecordIndex, 3);
    EXPECT_EQ(frame->cvPlovane1->CurrentRecordIndex(), 3);
    EXPECT_FALSE(frame->GetAnchorProperties()); // a row is chosen, and nothing is copied
    EXPECT_FLOAT_EQ(model.AnchorData.AnchorProps[4].Area, 0.16f);
    EXPECT_EQ(model.AnchorData.AnchorProps[4].AnchorDescription, "");
    frame->cvPlovane1->setCurrentRecordIndex(3); // the person's choice
    EXPECT_FLOAT_EQ(model.AnchorData.AnchorProps[4].Area, 0.1619f);
    EXPECT_EQ(model.AnchorData.AnchorProps[4].AnchorDescription, "5/8 in. Sample Wedge Anchor");

    // An empty folder setting: told once, then the default folder.
    saveSetting(anchorDataBasePathKey, "");
    frame->UpdateDataControls();
    ASSERT_EQ(responder.messages().size(), 2u);
    EXPECT_EQ(responder.messages().back(),
              "There was an error locating anchor database.\rLocal database will be used.");
    EXPECT_EQ(frame->cvPlovane1->DataFileName(), dataFile);
}

TEST_F(DatabaseFrameTest, TableChangeListsDiametersAndDropsTheChoice) {
    frame->UpdateDataControls();
    EXPECT_THAT(items(*frame->cboDiameter),
                ElementsAre("0.500", "0.625", "0.750", "0.875", "1.000", "1.125", "1.250", "1.375",
                            "1.500", "1.750", "2.000"));
    EXPECT_EQ(frame->cboDiameter->ListIndex(), -1); // filled, nothing chosen

    // Rows out of order with a repeat: ascending and distinct.
    // Each row a whole product: key, description, diameter, ASTM, Fut, Fy, area, threads and
    // bearing area.
    const auto row = [](int key, const char* description, double diameter) {
        return std::vector<platform::FieldValue>{key, description, diameter, "A", 58,
                                                 36,  0.1,         13,       0.5};
    };
    addTable("Odd", {},
             {row(1, "a", 0.5), row(2, "b", 0.25), row(3, "c", 0.5), row(4, "d", 1),
              row(5, "e", 10), row(6, "f", 8)});
    frame->UpdateDataControls(); // the editor changed the file
    frame->cvPlovane1->setCurrentRecordIndex(1);
    model.PostInstalledAnchorData = std::make_shared<grendolt::clsPostInstalledAnchors>();
    programState().DiameterFilterSet = flagTrue;
    frame->cboAnchorTables->setText("Odd");
    EXPECT_EQ(setting(anchorTableNameKey), "Odd");
    EXPECT_EQ(model.AnchorData.AnchorTableName, "Odd");
    EXPECT_THAT(items(*frame->cboDiameter),
                ElementsAre("0.250", "0.500", "1.000", "8.000", "10.000"));
    EXPECT_EQ(programState().DiameterFilterSet, 0);
    EXPECT_EQ(model.PostInstalledAnchorData, nullptr);
    EXPECT_EQ(frame->cvPlovane1->CurrentRecordIndex(), 0); // no row chosen
    // The records keep the old product until a row is chosen.
    EXPECT_FLOAT_EQ(model.AnchorData.AnchorProps[1].Diameter, 0.5f);
    EXPECT_EQ(model.AnchorData.AnchorProps[1].AnchorDescription, "1/2 in. F1554 Gr. 36 Bolt");

    // The next copy without a choice (a category or concrete change, leaving the page) copies
    // nothing: the design keeps its anchor until the person picks one.
    EXPECT_TRUE(frame->GetAnchorProperties());
    EXPECT_EQ(model.AnchorData.AnchorProps[1].AnchorDescription, "1/2 in. F1554 Gr. 36 Bolt");

    // A design without an anchor yet starts from the table's first row.
    for (auto& props : model.AnchorData.AnchorProps)
        props = AnchorPropertyRecord{};
    EXPECT_FALSE(frame->GetAnchorProperties());
    EXPECT_EQ(model.AnchorData.AnchorProps[1].AnchorDescription, "a");
}

TEST_F(DatabaseFrameTest, DiameterFilterNarrowsThePickerRows) {
    model.AnchorData.AnchorTableName = "English";
    frame->UpdateDataControls();
    frame->cvPlovane1->setCurrentRecordIndex(13); // 5/8 in. Gr. 55
    programState().ProjectChanged = 0;

    // A diameter that holds the chosen anchor stays on it.
    frame->cboDiameter->setListIndex(1); // "0.625"
    const auto rows = frame->cvPlovane1->ItemData();
    EXPECT_EQ(rows->filter(), "Diameter = '0.625'");
    EXPECT_EQ(programState().DiameterFilterSet, flagTrue);
    EXPECT_EQ(programState().ProjectChanged, flagTrue);
    EXPECT_EQ(rows->recordCount(), 3); // Gr. 36, 55 and 105
    EXPECT_EQ(rows->field("Anchor ID")->toText(), "13");

    // Another diameter: past the last row, and the next copy keeps the chosen anchor rather
    // than taking the first of that diameter unasked.
    frame->cboDiameter->setListIndex(0); // "0.500"
    EXPECT_EQ(rows->filter(), "Diameter = '0.5'");
    EXPECT_TRUE(rows->isEof());
    EXPECT_TRUE(frame->GetAnchorProperties());
    EXPECT_EQ(model.AnchorData.AnchorProps[2].AnchorDescription, "5/8 in. F1554 Gr. 55 Bolt");
}

TEST_F(DatabaseFrameTest, CopiesThePostInstalledProductIntoEveryAnchor) {
    type = AnchorTypeIndex::PostInstalledMechanical;
    model.AnchorData.AnchorTableName = "Mechanical";
    model.SelectConcreteCondition = flagTrue;
    model.ConcreteUncracked = 1;
    frame->UpdateDataControls();
    refreshes = 0;
    frame->cvPlovane1->setCurrentRecordIndex(2); // 1/2 in. sample wedge anchor
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(model.AnchorData.AnchorRecordIndex, 2);
    for (int i = 1; i <= 4; ++i) {
        const auto& a = model.AnchorData.AnchorProps[i];
        EXPECT_EQ(a.AnchorDescription, "1/2 in. Sample Wedge Anchor");
        EXPECT_FLOAT_EQ(a.Diameter, 0.5f);
        EXPECT_FLOAT_EQ(a.Area, 0.1007f);
        EXPECT_FLOAT_EQ(a.ThreadsPerInch, 0); // cast-in columns only
    }
    // Uncracked concrete: kc from "Effectiveness Factor Kuncr" (24), qualified for both,
    // psi c,N from the product (1), cac 9 in., the uncracked pullout 5.1 kips.
    const auto& product = *model.PostInstalledAnchorData;
    EXPECT_FLOAT_EQ(product.EffectivenessFactorK, 24);
    EXPECT_TRUE(product.IsAnchorQualifiedForBothConcreteTypes);
    EXPECT_FLOAT_EQ(product.TensionCrackingModificationFactorPsicN, 1);
    EXPECT_FLOAT_EQ(product.CritEdgeDistanceCac, 9);
    EXPECT_FLOAT_EQ(product.PullOutStrength, 5.1f);
    EXPECT_FLOAT_EQ(product.SeismicTensionPullOutStrength, 3.3f);
    EXPECT_FLOAT_EQ(product.TensionSteelStrength, 10.07f);
    EXPECT_FLOAT_EQ(product.MinEdgeDistance, 4);
    EXPECT_FLOAT_EQ(model.PsiExtraFactors.Values[3], 24);
    EXPECT_FLOAT_EQ(model.PsiFactorOverrides.PsiCN, 1);
    EXPECT_EQ(frame->lblYieldStrength->Caption(), "Fy = 80; Fut = 100");
    EXPECT_EQ(frame->lblDesignation->Caption(), "Type = Sample carbon steel");
    EXPECT_THAT(responder.messages(), IsEmpty());

    // A cast-in anchor from a cast-in table: threads and bearing area, and the bearing area of
    // the design.
    type = AnchorTypeIndex::HeadedStud;
    frame->cboAnchorTables->setText("HeadedStuds");
    frame->cvPlovane1->setCurrentRecordIndex(3); // 1/2 in. stud, 1 in. head
    EXPECT_FLOAT_EQ(model.AnchorData.AnchorProps[3].ThreadsPerInch, 13);
    EXPECT_FLOAT_EQ(model.DatabaseBearingArea, 0.589f);
    EXPECT_EQ(frame->lblYieldStrength->Caption(), "Fy = 51; Fut = 65");
    EXPECT_EQ(frame->lblDesignation->Caption(), "Type = AWS D1.1 Type B");

    // The labels on their own, and cleared when there is no row.
    frame->lblDesignation->setCaption("Label11");
    frame->DisplayMaterialPropertyValues();
    EXPECT_EQ(frame->lblDesignation->Caption(), "Type = AWS D1.1 Type B");
}

// A designation holding markup (bold, a picture of the local disk, a link) is shown as the text
// it is, as every other place shows it; the label once drew the picture and the link.
TEST_F(DatabaseFrameTest, TheMaterialLabelsShowARowsTextsAsTheyAre) {
    const std::string marked =
        "<b>A193</b> <img src=\"" + dataFile + "\"> <a href=\"https://example.com\">B7</a>";
    {
        durnixa::Connection connection;
        connection.DataFile = dataFile;
        auto rows = connection.GetConnection()->openTable("English");
        rows->setFilter("[Anchor ID] = 2");
        ASSERT_TRUE(rows->hasCurrentRow());
        rows->setValue(anchorcolumn::ASTM, platform::FieldValue(marked));
        rows->updateBatch();
    }
    model.AnchorData.AnchorTableName = "English";
    frame->UpdateDataControls();
    frame->cvPlovane1->setCurrentRecordIndex(2);
    for (platform::Label* label : {frame->lblDesignation, frame->lblYieldStrength})
        EXPECT_EQ(label->textFormat(), Qt::PlainText);
    EXPECT_EQ(frame->lblDesignation->Caption(), "Type = " + marked);
    EXPECT_TRUE(frame->lblDesignation->pixmap().isNull());
}

TEST_F(DatabaseFrameTest, MissingColumnsAreToldOncePerCause) {
    const auto null = platform::FieldValue::null();
    // Kcr 17, psi c,N 1, pullout 3 and 5 kips, cac 9 in., seismic 2 and 3 kips, 4 in. and 3 in.
    addTable("NoKuncr", {"Effectiveness Factor Kuncr"},
             {{1, "Anchor one", 0.5,  "Steel", 100,  80, 0.1, 13, 0, 10, 5, 17, 1, 3,
               5, null,         null, 9,       null, 2,  3,   4,  3}});
    std::vector<platform::FieldValue> second(23, null);
    second[0] = 1;
    second[1] = "Anchor two";
    // The values every product gives: diameter, ASTM, Fut, Fy and area.
    second[2] = 0.5;
    second[3] = "Steel";
    second[4] = 100;
    second[5] = 80;
    second[6] = 0.1;
    second[22] = 4; // "Min Edge Distance", the last column left
    addTable("NoMinEmbedment", {"Min Embedment"}, {second});
    responder.acknowledgeMessages = true;
    type = AnchorTypeIndex::PostInstalledMechanical;
    model.SelectConcreteCondition = flagTrue;
    model.ConcreteUncracked = 1;
    model.AnchorData.AnchorTableName = "NoKuncr";
    frame->UpdateDataControls();
    frame->cvPlovane1->setCurrentRecordIndex(1);
    const auto told = responder.messages();
    ASSERT_EQ(told.size(), 2u);
    EXPECT_EQ(told[0], "The selected anchor database table does not contain a column "
                       "\"Effectiveness Factor Kuncr\" necessary to complete the anchor "
                       "design.\rPlease create the appropriate column in the selected anchor "
                       "database table.");
    EXPECT_EQ(told[1], "The selected anchor database table does not contain one or more "
                       "columns necessary to complete the anchor design.\rPlease create the "
                       "appropriate column in the selected anchor database table.");

    // Refreshes (a count change, the page shown again) tell nothing new.
    frame->GetAnchorProperties();
    frame->UpdateDataControls();
    frame->GetAnchorProperties();
    EXPECT_EQ(responder.messages().size(), 2u);

    // Another table with another cause is told.
    frame->cboAnchorTables->setText("NoMinEmbedment");
    frame->cvPlovane1->setCurrentRecordIndex(1);
    frame->GetAnchorProperties();
    EXPECT_EQ(responder.messages().size(), 3u);
    EXPECT_EQ(responder.messages().back(), told[1]);
}

// Two whole products of a headed-bolt table, the second with a key a project cannot store.
const std::vector<std::vector<platform::FieldValue>> bigKeyRows = {
    {5, "Small key", 0.5, "A", 58, 36, 0.1419, 13, 0.467},
    {40000, "Large key", 0.75, "B", 58, 36, 0.3345, 10, 0.911}};

TEST_F(DatabaseFrameTest, AKeyTheProjectCannotHoldIsRefused) {
    addTable("BigKeys", {}, bigKeyRows);
    responder.acknowledgeMessages = true;
    model.AnchorData.AnchorTableName = "BigKeys";
    frame->UpdateDataControls();

    // No row taken yet: refused, and nothing is chosen.
    frame->cvPlovane1->setCurrentRecordIndex(40000);
    ASSERT_EQ(responder.messages().size(), 1u);
    EXPECT_NE(responder.messages()[0].find("40000"), std::string::npos);
    EXPECT_EQ(model.AnchorData.AnchorRecordIndex, 0);
    EXPECT_EQ(model.AnchorData.AnchorProps[1].AnchorDescription, "");
    EXPECT_EQ(frame->cvPlovane1->txtDescription->Text(), "");

    // A row taken before stays taken.
    frame->cvPlovane1->setCurrentRecordIndex(5);
    refreshes = 0;
    frame->cvPlovane1->setCurrentRecordIndex(40000);
    EXPECT_EQ(responder.messages().size(), 2u);
    EXPECT_EQ(model.AnchorData.AnchorRecordIndex, 5);
    EXPECT_EQ(frame->cvPlovane1->CurrentRecordIndex(), 5);
    EXPECT_EQ(frame->cvPlovane1->txtDescription->Text(), "Small key");
    EXPECT_EQ(model.AnchorData.AnchorProps[2].AnchorDescription, "Small key");
    EXPECT_EQ(refreshes, 0);
    frame->GetAnchorProperties();
    EXPECT_FLOAT_EQ(model.AnchorData.AnchorProps[2].Diameter, 0.5f);
}

TEST_F(DatabaseFrameTest, AKeyTheProjectCannotHoldIsRefusedUnderADiameterFilter) {
    addTable("BigKeys", {}, bigKeyRows);
    responder.acknowledgeMessages = true;
    model.AnchorData.AnchorTableName = "BigKeys";
    frame->UpdateDataControls();
    frame->cvPlovane1->setCurrentRecordIndex(5);
    ASSERT_EQ(model.AnchorData.AnchorProps[4].AnchorDescription, "Small key");

    // The person narrows the list to 0.750 in, where only the refused anchor is, and picks it.
    frame->cboDiameter->setListIndex(1); // "0.750"
    frame->cvPlovane1->setCurrentRecordIndex(40000);
    ASSERT_EQ(responder.messages().size(), 1u);
    EXPECT_NE(responder.messages()[0].find("40000"), std::string::npos);
    // The picker stands on no anchor (the one taken is not among those shown); its box shows
    // the anchor the design keeps.
    EXPECT_EQ(frame->cvPlovane1->PVComboBox->ListIndex(), -1);
    EXPECT_EQ(frame->cvPlovane1->txtDescription->Text(), "Small key");
    EXPECT_TRUE(frame->cvPlovane1->ItemData()->isEof());
    // Leaving the page copies nothing: the stored index and the anchors name the same product.
    EXPECT_TRUE(frame->GetAnchorProperties());
    EXPECT_EQ(model.AnchorData.AnchorRecordIndex, 5);
    for (std::size_t i = 1; i <= 4; ++i) {
        EXPECT_EQ(model.AnchorData.AnchorProps[i].AnchorDescription, "Small key");
        EXPECT_FLOAT_EQ(model.AnchorData.AnchorProps[i].Diameter, 0.5f);
    }
}

TEST_F(DatabaseFrameTest, AStoredAnchorNotInTheTableIsKeptAndToldOnceAVisit) {
    // The design's anchor as an earlier project stored it: no row of "English" has this material.
    for (std::size_t i = 1; i <= 4; ++i) {
        auto& p = model.AnchorData.AnchorProps[i];
        p.ASTM = "F1554 Gr. 36";
        p.AnchorDescription = "3/4 in headed bolt";
        p.Diameter = 0.75f;
        p.MinYield = 36;
        p.MinTensile = 58;
        p.Area = 0.334f;
    }
    model.AnchorData.AnchorTableName = "English";
    model.AnchorData.AnchorRecordIndex = 3;
    responder.acknowledgeMessages = true;
    frame->UpdateDataControls();
    ASSERT_EQ(responder.messages().size(), 1u);
    EXPECT_EQ(responder.messages()[0],
              storedAnchorNotInTableMessage(model.AnchorData.AnchorProps[1], "English"));
    EXPECT_NE(responder.messages()[0].find("3/4 in headed bolt"), std::string::npos);
    // The design keeps its anchor with the index it stored (a Save writes it as it was read;
    // it once wrote 0), and the anchor box shows it (it stood empty).
    EXPECT_EQ(model.AnchorData.AnchorRecordIndex, 3);
    EXPECT_EQ(frame->cvPlovane1->txtDescription->Text(), "3/4 in headed bolt");
    EXPECT_TRUE(frame->GetAnchorProperties()); // nothing chosen, nothing copied
    EXPECT_FLOAT_EQ(model.AnchorData.AnchorProps[4].Area, 0.334f);
    EXPECT_EQ(model.AnchorData.AnchorProps[4].ASTM, "F1554 Gr. 36");
    EXPECT_EQ(model.AnchorData.AnchorRecordIndex, 3);

    // Told once a visit: binding again (the page shown again by Run) says nothing more, and the
    // design keeps its index; the person's next visit tells it again.
    frame->UpdateDataControls();
    EXPECT_EQ(responder.messages().size(), 1u);
    EXPECT_EQ(model.AnchorData.AnchorRecordIndex, 3);
    EXPECT_EQ(frame->cvPlovane1->txtDescription->Text(), "3/4 in headed bolt");
    frame->BeginVisit();
    frame->UpdateDataControls();
    ASSERT_EQ(responder.messages().size(), 2u);
    EXPECT_EQ(responder.messages()[1], responder.messages()[0]);
    EXPECT_EQ(model.AnchorData.AnchorRecordIndex, 3);

    // The person picks a row: it replaces the anchor.
    frame->cvPlovane1->setCurrentRecordIndex(3);
    EXPECT_EQ(model.AnchorData.AnchorProps[4].ASTM, "ASTM F1554 Gr. 36");
    EXPECT_FLOAT_EQ(model.AnchorData.AnchorProps[4].Area, 0.3345f);
}

// ---- Values a product row holds that the design cannot use ---------------------------------

// What choosing a row with a damaged cell does: the pick refused by name, or the cell's value
// taken with its own meaning (an empty pullout strength: the product gives none; an empty steel
// strength or a 0 kc: the code's value; an empty cracked bond stress: the least one).
enum class Outcome { Refused, Taken };
constexpr Outcome refused = Outcome::Refused;
constexpr Outcome taken = Outcome::Taken;

// A column the design takes from a table's rows, and what an empty cell and a 0 in it do; every
// text, negative, 1E+308 and "NaN" is refused.
struct TakenCell {
    const char* column;
    Outcome empty;
    Outcome zero;
};

const std::vector<TakenCell> everyAnchorsCells = {
    {anchorcolumn::AnchorDescription, refused, taken}, // a text: "0" names it
    {anchorcolumn::Diameter, refused, refused},
    {anchorcolumn::ASTM, refused, taken},
    {anchorcolumn::MinTensile, refused, refused},
    {anchorcolumn::MinYield, refused, refused},
    {anchorcolumn::Area, refused, refused},
};
const std::vector<TakenCell> castInCells = {
    {anchorcolumn::ThreadsPerInch, refused, refused},
    {anchorcolumn::BearingArea, refused, refused},
};
// Steel strengths, kc and psi c,N: empty or 0, the code's value; pullout and seismic strengths:
// empty, none given, and 0 no strength the design can use.
const std::vector<TakenCell> postInstalledCells = {
    {anchorcolumn::TensionSteelStrength, taken, taken},
    {anchorcolumn::ShearSteelStrength, taken, taken},
    {anchorcolumn::KcCracked, taken, taken},
    {anchorcolumn::KcUncracked, taken, taken},
    {anchorcolumn::SeismicTensionPullout, taken, refused},
    {anchorcolumn::MinEdgeDistance, refused, taken},
    {anchorcolumn::MinEmbedment, refused, taken},
};
const std::vector<TakenCell> mechanicalCells = {
    {anchorcolumn::TensionCrackingFactor, taken, taken},
    {anchorcolumn::PulloutCracked, taken, refused},
    {anchorcolumn::PulloutUncracked, taken, refused},
    {anchorcolumn::CritEdgeDistanceCac, taken, taken},
    {anchorcolumn::SeismicShearSteelStrength, taken, refused},
};
// The cracked bond stress of cracked concrete stands in for an empty one; a bonded anchor
// always needs its uncracked stress (its critical spacing, D.5.5.1).
const std::vector<TakenCell> bondedCells = {
    {anchorcolumn::BondCracked, taken, refused},
    {anchorcolumn::BondUncracked, refused, refused},
    {anchorcolumn::CritEdgeDistanceCacMultiplier, taken, taken},
};

struct FactoryTable {
    const char* name;
    AnchorTypeIndex type;
    const char* firstAnchor; // the row damaged, key 1
    std::vector<std::vector<TakenCell>> cells;
};

void PrintTo(const FactoryTable& t, std::ostream* out) {
    *out << t.name;
}

const FactoryTable factoryTableCases[] = {
    {"English",
     AnchorTypeIndex::HeadedBolt,
     "1/2 in. F1554 Gr. 36 Bolt",
     {everyAnchorsCells, castInCells}},
    {"HeadedStuds",
     AnchorTypeIndex::HeadedStud,
     "1/4 in. Headed Stud",
     {everyAnchorsCells, castInCells}},
    {"Mechanical",
     AnchorTypeIndex::PostInstalledMechanical,
     "3/8 in. Sample Wedge Anchor",
     {everyAnchorsCells, postInstalledCells, mechanicalCells}},
    {"Bonded",
     AnchorTypeIndex::PostInstalledBonded,
     "3/8 in. Sample Adhesive Anchor",
     {everyAnchorsCells, postInstalledCells, bondedCells}},
};

// A damage of a cell, and how the refusal names the value.
struct Damage {
    platform::FieldValue value;
    const char* named;
};

class DamagedProductRow : public DatabaseFrameTest,
                          public ::testing::WithParamInterface<FactoryTable> {
protected:
    void setCell(const std::string& column, const platform::FieldValue& value) {
        durnixa::Connection connection;
        connection.DataFile = dataFile;
        auto rows = connection.GetConnection()->openTable(GetParam().name);
        rows->setFilter("[Anchor ID] = 1");
        ASSERT_TRUE(rows->hasCurrentRow());
        rows->setValue(column, value);
        rows->updateBatch();
    }
    // A design of two anchors of the table's type in cracked concrete, from its table.
    void designOfTwoAnchorsInCrackedConcrete() {
        ASSERT_EQ(InitializeProjectModel(model), 0);
        model.AnchorData.NumAnchors = 2;
        redim(model.AnchorData.AnchorProps, 2);
        redim(model.AnchorData.Anchors, 2);
        redim(model.AnchorData.AnchorCoords, 2);
        model.SelectConcreteCondition = flagTrue;
        model.ConcreteUncracked = 0;
        type = GetParam().type;
        model.AnchorData.AnchorTableName = GetParam().name;
        responder.acknowledgeMessages = true;
    }
    // What the design held, and the messages told, before the first anchor was chosen.
    struct HeldBefore {
        std::string keptAnchor;
        std::vector<std::uint8_t> image;
        std::size_t told = 0;
    };
    // The first anchor's cell of the column holding `value` (the database edited), the design
    // holding the table's second anchor: the first anchor chosen.
    void chooseFirstAnchorWith(const std::string& column, const platform::FieldValue& value,
                               HeldBefore& held) {
        setCell(column, value);
        frame->UpdateDataControls(); // the database was edited
        frame->cvPlovane1->setCurrentRecordIndex(2);
        ASSERT_EQ(model.AnchorData.AnchorRecordIndex, 2);
        held = {model.AnchorData.AnchorProps[1].AnchorDescription, buildProjectImage(model),
                responder.messages().size()};
        frame->cvPlovane1->setCurrentRecordIndex(1);
    }
    platform::FieldValue cell(const std::string& column) {
        durnixa::Connection connection;
        connection.DataFile = dataFile;
        auto rows = connection.GetConnection()->openTable(GetParam().name);
        rows->setFilter("[Anchor ID] = 1");
        return *rows->field(column);
    }
};

// Each table of the factory database, each column the design takes from its anchors, each cell
// of its first anchor made NULL, a text, 0, a negative, 1E+308 (beyond a float: infinity as the
// design holds it) and the text "NaN" (the database keeps no NaN number), the design in cracked
// concrete holding the table's second anchor: the first anchor chosen is refused by name (the
// file, the table, the anchor, the column and the value), and the design keeps its whole product
// (what Save writes is byte for byte the same), or, where the cell's emptiness or 0 has a meaning
// of its own, it is taken. Once 'abc' in a pullout or bond stress read as "the product gives
// none", and 0, a negative or 1E+308 were taken, the row's name beside them.
TEST_P(DamagedProductRow, IsRefusedByNameOrTakenWithItsMeaning) {
    const FactoryTable& table = GetParam();
    ASSERT_NO_FATAL_FAILURE(designOfTwoAnchorsInCrackedConcrete());
    const Damage damages[] = {{platform::FieldValue::null(), nullptr},
                              {"abc", "the text \"abc\""},
                              {0, "0"},
                              {-0.2, "-0.2"},
                              {1e308, "1E+308"},
                              {"NaN", "the text \"NaN\""}};
    for (const auto& cells : table.cells)
        for (const TakenCell& c : cells) {
            const platform::FieldValue sound = cell(c.column);
            for (const Damage& damage : damages) {
                SCOPED_TRACE(std::string(c.column) + " = " +
                             (damage.named ? damage.named : "NULL"));
                HeldBefore chosen;
                ASSERT_NO_FATAL_FAILURE(chooseFirstAnchorWith(c.column, damage.value, chosen));
                const auto& [keptAnchor, before, told] = chosen;
                const bool isEmpty = !damage.value.hasValue();
                const bool isZero = damage.value == platform::FieldValue(0);
                const Outcome expected = isEmpty ? c.empty : isZero ? c.zero : refused;
                const bool text = std::string(c.column) == anchorcolumn::AnchorDescription ||
                                  std::string(c.column) == anchorcolumn::ASTM;
                if (expected == taken || (text && !isEmpty)) {
                    EXPECT_EQ(model.AnchorData.AnchorRecordIndex, 1);
                    EXPECT_NE(buildProjectImage(model), before);
                } else {
                    EXPECT_EQ(model.AnchorData.AnchorRecordIndex, 2);
                    EXPECT_EQ(model.AnchorData.AnchorProps[1].AnchorDescription, keptAnchor);
                    EXPECT_EQ(buildProjectImage(model), before) << "the design took the row";
                    ASSERT_EQ(responder.messages().size(), told + 1);
                    const std::string message = responder.messages().back();
                    const std::string name =
                        std::string(c.column) == anchorcolumn::AnchorDescription
                            ? "with the Anchor ID 1"
                            : "\"" + std::string(table.firstAnchor) + "\"";
                    EXPECT_EQ(message.rfind("The anchor " + name + " of the table \"" + table.name +
                                                "\" in the anchor database\r\n" + dataFile + "\r\n",
                                            0),
                              0u)
                        << message;
                    const std::string column = "its column \"" + std::string(c.column) + "\"";
                    EXPECT_NE(message.find(damage.named ? std::string("holds ") + damage.named +
                                                              " in " + column
                                                        : "has no value in " + column),
                              std::string::npos)
                        << message;
                    EXPECT_NE(message.find("The design keeps its anchor \"" + keptAnchor + "\"."),
                              std::string::npos)
                        << message;
                }
            }
            setCell(c.column, sound);
        }
}

// Each table of the factory database, a column of each kind the design takes from its anchors
// held at its bounds (the sizes, areas and strengths some anchor has; kc no more than the 24 of
// ACI 318-08 D.5.2.2), the design in cracked concrete holding the table's second anchor: the first
// anchor with a value at either bound is taken; one just beyond a bound, or 1E-308 (a float's 0,
// once told as "not above 0"), is refused as too small or too large, naming the column, the
// value and the bounds, and the design keeps its whole product. A kc of 1E+30 was taken, and the
// breakout it gave never governed.
TEST_P(DamagedProductRow, AValueBeyondItsColumnsBoundsIsRefusedAsTooSmallOrTooLarge) {
    const FactoryTable& table = GetParam();
    ASSERT_NO_FATAL_FAILURE(designOfTwoAnchorsInCrackedConcrete());
    const bool castIn =
        table.type == AnchorTypeIndex::HeadedBolt || table.type == AnchorTypeIndex::HeadedStud;
    const bool bonded = table.type == AnchorTypeIndex::PostInstalledBonded;
    struct Bounded {
        const char* column;
        double lowest, highest;
        const char* bounds; // as the refusal states them
    };
    std::vector<Bounded> columns = {
        {anchorcolumn::Diameter, 0.125, 6,
         "a number from 0.125 to 6 in, the diameters anchors are made in"},
        {anchorcolumn::Area, 0.005, 30,
         "a number from 0.005 to 30 sq in, the steel areas of anchors up to 6 in across"},
    };
    if (castIn)
        columns.push_back({anchorcolumn::BearingArea, 0.01, 600,
                           "a number from 0.01 to 600 sq in, the bearing areas of anchor heads, "
                           "nuts and plates"});
    else
        columns.insert(
            columns.end(),
            {{anchorcolumn::KcCracked, 1, 24,
              "0 or a number from 1 to 24, as ACI 318-08 D.5.2.2 permits no kc above 24"},
             {anchorcolumn::MinEmbedment, 0.5, 120,
              "0 or a number from 0.5 to 120 in, the embedments anchors need"}});
    if (table.type == AnchorTypeIndex::PostInstalledMechanical)
        columns.push_back({anchorcolumn::PulloutCracked, 0.01, 7500,
                           "a number from 0.01 to 7500 kips, the strengths anchors have"});
    if (bonded)
        columns.push_back({anchorcolumn::BondCracked, 0.01, 10,
                           "a number from 0.01 to 10 ksi, the bond stresses adhesives have"});
    for (const Bounded& c : columns) {
        const platform::FieldValue sound = cell(c.column);
        struct Value {
            double value;
            const char* named;
            const char* beyond; // none: taken
        };
        const Value values[] = {{c.lowest, nullptr, nullptr},
                                {c.highest, nullptr, nullptr},
                                {c.lowest * 0.99, nullptr, "too small"},
                                {c.highest * 1.01, nullptr, "too large"},
                                {1e-308, "1E-308", "too small"}};
        for (const Value& v : values) {
            SCOPED_TRACE(std::string(c.column) + " = " + platform::doubleText(v.value));
            HeldBefore chosen;
            ASSERT_NO_FATAL_FAILURE(chooseFirstAnchorWith(c.column, v.value, chosen));
            const auto& [keptAnchor, before, told] = chosen;
            if (!v.beyond) {
                EXPECT_EQ(responder.messages().size(), told);
                EXPECT_EQ(model.AnchorData.AnchorRecordIndex, 1);
                EXPECT_EQ(model.AnchorData.AnchorProps[1].AnchorDescription, table.firstAnchor);
                continue;
            }
            EXPECT_EQ(model.AnchorData.AnchorRecordIndex, 2);
            EXPECT_EQ(buildProjectImage(model), before) << "the design took the row";
            ASSERT_EQ(responder.messages().size(), told + 1);
            const std::string held = v.named ? v.named : platform::doubleText(v.value);
            EXPECT_EQ(responder.messages().back(),
                      "The anchor \"" + std::string(table.firstAnchor) + "\" of the table \"" +
                          table.name + "\" in the anchor database\r\n" + dataFile + "\r\nholds " +
                          held + " in its column \"" + c.column + "\", " + v.beyond +
                          " for the design to use: it needs " + c.bounds +
                          ", so it cannot be chosen.\r\n\r\nThe design keeps its anchor \"" +
                          keptAnchor +
                          "\". Correct the value with Tools > Edit Anchor Database, or choose "
                          "another anchor.");
        }
        setCell(c.column, sound);
    }
}

INSTANTIATE_TEST_SUITE_P(DatabaseFrame, DamagedProductRow, ::testing::ValuesIn(factoryTableCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A table made again without its key (a person's copy of a table): two rows share the Anchor ID
// 1. The picker stands on the first row of a key, so that choosing the second took the first
// without a word; choosing either is refused, naming both, and the design keeps its anchor.
TEST_F(DatabaseFrameTest, RowsSharingAKeyAreNeverTaken) {
    addTable("Copied", {},
             {{1, "First bolt", 0.5, "A", 58, 36, 0.1419, 13, 0.467},
              {1, "Second bolt", 0.75, "B", 58, 36, 0.3345, 10, 0.911},
              {2, "Third bolt", 0.625, "C", 58, 36, 0.226, 11, 0.671}});
    responder.acknowledgeMessages = true;
    model.AnchorData.AnchorTableName = "Copied";
    frame->UpdateDataControls();
    frame->cvPlovane1->setCurrentRecordIndex(2);
    ASSERT_EQ(model.AnchorData.AnchorProps[1].AnchorDescription, "Third bolt");
    ASSERT_THAT(responder.messages(), IsEmpty());

    frame->cvPlovane1->setCurrentRecordIndex(1);
    EXPECT_THAT(
        responder.messages(),
        ElementsAre("The anchors \"First bolt\" and \"Second bolt\" of the table \"Copied\" "
                    "in the anchor database\r\n" +
                    dataFile +
                    "\r\nall have the Anchor ID 1, by which the design finds its anchor, so "
                    "none of them can be chosen: the design could take another of them "
                    "than the one chosen.\r\n\r\nThe design keeps its anchor \"Third "
                    "bolt\". Give each anchor an Anchor ID of its own with Tools > Edit "
                    "Anchor Database, or choose another anchor."));
    EXPECT_EQ(model.AnchorData.AnchorRecordIndex, 2);
    for (std::size_t i = 1; i <= 4; ++i) {
        EXPECT_EQ(model.AnchorData.AnchorProps[i].AnchorDescription, "Third bolt");
        EXPECT_FLOAT_EQ(model.AnchorData.AnchorProps[i].Area, 0.226f);
    }
    EXPECT_EQ(frame->cvPlovane1->txtDescription->Text(), "Third bolt");
}

// The design's table loses its column "Area": binding tells it. The column back (the sound file
// copied over the damaged one), binding tells nothing; lost again, it is told again, where once
// the page said nothing more of a cause it had told.
TEST_F(DatabaseFrameTest, ADamageMendedAndComeBackIsToldAgain) {
    const std::vector<std::vector<platform::FieldValue>> withoutArea = {
        {1, "One bolt", 0.5, "A", 58, 36, 13, 0.467}};
    const std::vector<std::vector<platform::FieldValue>> withArea = {
        {1, "One bolt", 0.5, "A", 58, 36, 0.1419, 13, 0.467}};
    const auto remake = [&](const std::vector<std::string>& leftOut,
                            const std::vector<std::vector<platform::FieldValue>>& rows) {
        durnixa::Connection connection;
        connection.DataFile = dataFile;
        connection.GetConnection()->dropTable("Studs");
        addTable("Studs", leftOut, rows);
    };
    addTable("Studs", {"Area"}, withoutArea);
    responder.acknowledgeMessages = true;
    model.AnchorData.AnchorTableName = "Studs";
    const std::string told =
        unusableAnchorTableMessage(dataFile, "Studs", std::string(anchorcolumn::Area), "");
    frame->UpdateDataControls();
    EXPECT_THAT(responder.messages(), ElementsAre(told));
    frame->UpdateDataControls(); // the page shown again: nothing new
    EXPECT_EQ(responder.messages().size(), 1u);

    remake({}, withArea);
    frame->UpdateDataControls();
    EXPECT_EQ(responder.messages().size(), 1u);

    remake({"Area"}, withoutArea);
    frame->UpdateDataControls();
    EXPECT_THAT(responder.messages(), ElementsAre(told, told));
}

TEST_F(DatabaseFrameTest, BrowseSavesTheChosenFileAndBindsToIt) {
    const auto other = testsupport::testHome() / "Data";
    std::filesystem::create_directories(other);
    std::filesystem::copy_file(dataFile, other / "Mine.db");

    responder.cancelFile();
    frame->cmdDatabasePath->click();
    EXPECT_EQ(setting(anchorDataBaseNameKey), testsupport::notWritten);

    const std::string chosen = (other / "Mine.db").string();
    responder.answerFile(chosen);
    frame->cmdDatabasePath->click();
    const auto& request = responder.asked().back();
    EXPECT_EQ(request.file.filter, "All files(*.*)|*.*");
    EXPECT_TRUE(request.file.createPrompt);
    EXPECT_EQ(frame->txtDatabasePathAndName->Text(), chosen);
    EXPECT_EQ(setting(anchorDataBasePathKey), other.string() + "/");
    EXPECT_EQ(setting(anchorDataBaseNameKey), "Mine.db");
    EXPECT_EQ(programState().AnchorDatabaseFolder, other.string() + "/");
    // The separator is always put in: a doubled one the file system takes.
    EXPECT_EQ(frame->cvPlovane1->DataFileName(), other.string() + "//Mine.db");
    EXPECT_EQ(frame->cvPlovane1->CurrentTableName(), "English");

    EXPECT_EQ(AnchorDatabaseFrame::GetDirNameFromFilePath("/data/anchors/a.mdb"), "/data/anchors/");
    EXPECT_EQ(AnchorDatabaseFrame::GetDirNameFromFilePath("a.mdb"), "");
}

TEST_F(DatabaseFrameTest, PictureOfTheFrame) {
    type = AnchorTypeIndex::PostInstalledMechanical;
    model.AnchorData.AnchorTableName = "Mechanical";
    frame->ShowDatabasePathAndName();
    frame->UpdateDataControls();
    frame->cvPlovane1->setCurrentRecordIndex(2);
    frame->DisplayMaterialPropertyValues();
    frame->resize(380, frame->sizeHint().height());
    frame->show();
    const auto path = testsupport::testOutputDir() / "frmAnchorInput-database.png";
    ASSERT_TRUE(frame->grab().save(QString::fromStdString(path.string())));
}
