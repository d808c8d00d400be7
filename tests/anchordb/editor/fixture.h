#pragma once
// Shared by the editor's tests: one Qt application for the test program (Qt's database drivers
// are plugins, loaded only while an application object exists), the scripted responder, the user's
// own copy of the shipped anchor database, and reading and writing that copy behind the editor's
// back.

#include "anchordb/connection/connection.h"
#include "anchordb/connection/databasefiles.h"
#include "platform/dialogs/dialogs.h"
#include "platform/odbc/odbc.h"
#include "qt_application.h"
#include "responder.h"
#include "testsupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace editortest {

class EditorTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = durnixa::prepareDatabaseFolder(durnixa::shippedDatabaseFolder(),
                                                durnixa::userDatabaseFolder());
        dataFile = (folder / durnixa::DefaultDatabaseFileName).string();
    }
    void TearDown() override {
        EXPECT_EQ(responder.pending(), 0u) << "answers scripted but never asked for";
    }

    std::shared_ptr<platform::OdbcConnection> open() {
        durnixa::Connection connection;
        connection.DataFile = dataFile;
        auto opened = connection.GetConnection();
        if (!opened)
            ADD_FAILURE() << "the database copy cannot be opened";
        return opened;
    }

    std::vector<std::string> tables() { return open()->tables(); }

    // One column of a table as the file holds it, row by row.
    std::vector<std::string> stored(const std::string& table, const std::string& field) {
        auto data = open()->openTable(table);
        std::vector<std::string> texts;
        if (data->recordCount() > 0)
            for (data->moveFirst(); !data->isEof(); data->moveNext())
                texts.push_back(data->field(field) ? data->field(field)->toText() : "<absent>");
        return texts;
    }

    std::vector<std::string> columns(const std::string& table) {
        std::vector<std::string> names;
        for (const auto& column : open()->columns(table))
            names.push_back(column.name);
        return names;
    }

    // Writes one value of the row whose key is given, behind the editor's back.
    void store(const std::string& table, long key, const std::string& field,
               const platform::FieldValue& value) {
        auto connection = open();
        auto data = connection->openTable(table);
        for (data->moveFirst(); !data->isEof(); data->moveNext())
            if (data->field("Anchor ID")->toInt64() == key)
                data->setValue(field, value);
        data->updateBatch();
    }

    testsupport::Responder responder;
    std::filesystem::path folder;
    std::string dataFile;
    std::vector<std::string> errors;
};

// The editor's error text: five lines each ended by CR, and one more.
inline std::string errorText(const std::string& module, const std::string& procedure,
                             const std::string& error) {
    return "Namespace: Tessikor\rModule: " + module + "\rProcedure: " + procedure +
           "\rLine: <Unspecified>\rError " + error + "\r\r";
}

} // namespace editortest
