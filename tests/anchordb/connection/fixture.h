#pragma once
// Shared by the database layer's tests: a responder that answers the prompts in place of a
// person and records what was asked, and a fixture with the user's own copy of the shipped
// anchor database.

#include "anchordb/connection/connection.h"
#include "anchordb/connection/database.h"
#include "anchordb/connection/databasefiles.h"
#include "anchordb/connection/prompts.h"
#include "testsupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace anchordbtest {

struct AskedMessage {
    std::string text;
    durnixa::MessageButtons buttons;
    durnixa::MessageIcon icon;
    std::string title;
};

class Responder : public durnixa::Prompts {
public:
    std::deque<std::string> typed;                   // answers to input boxes, in order
    std::deque<durnixa::MessageAnswer> yesNoAnswers; // answers to Yes/No boxes, in order
    std::vector<std::string> inputTitles;
    std::vector<AskedMessage> messages;

    std::string inputBox(const std::string&, const std::string& title) override {
        inputTitles.push_back(title);
        if (typed.empty())
            return {}; // the person cancels
        std::string answer = typed.front();
        typed.pop_front();
        return answer;
    }
    durnixa::MessageAnswer messageBox(const std::string& text, durnixa::MessageButtons buttons,
                                      durnixa::MessageIcon icon,
                                      const std::string& title) override {
        messages.push_back({text, buttons, icon, title});
        if (buttons != durnixa::MessageButtons::YesNo)
            return durnixa::MessageAnswer::Ok;
        if (yesNoAnswers.empty()) {
            ADD_FAILURE() << "unexpected question: " << text;
            return durnixa::MessageAnswer::No;
        }
        auto answer = yesNoAnswers.front();
        yesNoAnswers.pop_front();
        return answer;
    }
};

class AnchorDatabaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        responder = std::make_shared<Responder>();
        durnixa::setPrompts(responder);
        folder = durnixa::prepareDatabaseFolder(durnixa::shippedDatabaseFolder(),
                                                durnixa::userDatabaseFolder());
        dataFile = (folder / durnixa::DefaultDatabaseFileName).string();
    }
    void TearDown() override { durnixa::setPrompts(nullptr); }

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

    std::shared_ptr<Responder> responder;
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
