#pragma once
// Shared by the database layer's tests: a fixture with the user's own copy of the shipped anchor
// database and a responder that answers in place of a person (message boxes with a lone OK
// button are acknowledged and recorded).

#include "anchordb/connection/connection.h"
#include "anchordb/connection/database.h"
#include "anchordb/connection/databasefiles.h"
#include "responder.h"
#include "testsupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace anchordbtest {

class AnchorDatabaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        responder.acknowledgeMessages = true;
        folder = durnixa::prepareDatabaseFolder(durnixa::shippedDatabaseFolder(),
                                                durnixa::userDatabaseFolder());
        dataFile = (folder / durnixa::DefaultDatabaseFileName).string();
    }
    void TearDown() override {
        EXPECT_EQ(responder.pending(), 0u) << "answers scripted but never asked for";
    }

    // The names typed into the next input boxes, in order.
    void type(std::initializer_list<std::string> names) {
        for (const auto& name : names)
            responder.answerInput(name);
    }

    // The message boxes shown so far, in order.
    std::vector<platform::DialogRequest> messages() const {
        std::vector<platform::DialogRequest> shown;
        for (const auto& r : responder.asked())
            if (r.kind == platform::DialogKind::Message)
                shown.push_back(r);
        return shown;
    }

    // A Database on the user's copy whose errors are collected.
    std::unique_ptr<durnixa::Database> openDatabase() {
        auto db = std::make_unique<durnixa::Database>(
            [this](const std::string& message) { errors.push_back(message); });
        db->setDataSource(dataFile);
        return db;
    }

    // The names of the database's tables, read through a connection of its own.
    std::vector<std::string> tables() {
        durnixa::Connection connection;
        connection.DataFile = dataFile;
        auto open = connection.GetConnection();
        return open ? open->tables() : std::vector<std::string>{};
    }

    // One column of a table as the database holds it.
    std::vector<std::string> stored(const std::string& table, const std::string& field) {
        durnixa::Connection connection;
        connection.DataFile = dataFile;
        auto data = connection.GetConnection()->openTable(table);
        std::vector<std::string> texts;
        if (data->recordCount() > 0)
            for (data->moveFirst(); !data->isEof(); data->moveNext())
                texts.push_back(data->field(field) ? data->field(field)->toText() : "<absent>");
        return texts;
    }

    testsupport::Responder responder;
    std::filesystem::path folder;
    std::string dataFile;
    std::vector<std::string> errors;
};

// The error text of the anchor database's classes, five lines each ended by CR, and one more.
inline std::string errorText(const std::string& module, const std::string& procedure,
                             const std::string& error) {
    return "Namespace: Durnixa\rModule: " + module + "\rProcedure: " + procedure +
           "\rLine: <Unspecified>\rError " + error + "\r\r";
}

} // namespace anchordbtest
