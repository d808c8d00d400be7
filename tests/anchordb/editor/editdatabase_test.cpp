// The editor component without its window: the database file and whether it opens, the list of
// its tables, and ShowEditTable on a file that cannot be opened.

#include "fixture.h"

#include "anchordb/editor/editdatabase.h"

using namespace editortest;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

class EditDatabaseTest : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        editor = std::make_unique<tessikor::EditDatabase>(
            [this](const std::string& message) { errors.push_back(message); });
        editor->DatabaseUpdated.connect([this] { ++updates; });
    }
    std::unique_ptr<tessikor::EditDatabase> editor;
    int updates = 0;
};

TEST_F(EditDatabaseTest, TheFileOpensAndItsTablesAreListed) {
    EXPECT_EQ(editor->DataFileName(), "");
    EXPECT_FALSE(editor->Connected());

    editor->setDataFileName(dataFile);
    EXPECT_EQ(editor->DataFileName(), dataFile);
    EXPECT_TRUE(editor->Connected());
    EXPECT_THAT(editor->TableNames(),
                ElementsAre("English", "HeadedStuds", "Mechanical", "Bonded"));
    EXPECT_THAT(errors, IsEmpty());
    EXPECT_EQ(updates, 0);
}

TEST_F(EditDatabaseTest, AMissingFileShowsNoWindowButStillTellsTheHost) {
    editor->setDataFileName(dataFile);
    const std::string missing = (folder / "Missing.mdb").string();
    editor->setDataFileName(missing);
    EXPECT_FALSE(editor->Connected());
    EXPECT_THAT(editor->TableNames(), IsEmpty());
    // The connection's own error text, passed on unchanged.
    EXPECT_THAT(errors, ElementsAre("Namespace: Durnixa\rModule: Connection\rProcedure: "
                                    "GetConnection\rLine: <Unspecified>\rError 53: File not "
                                    "found: '" +
                                    missing + "'\r\r"));

    editor->ShowEditTable(); // a window would go to the responder, which has no answer
    EXPECT_THAT(responder.asked(), IsEmpty());
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(errors.size(), 1u);
}

} // namespace
