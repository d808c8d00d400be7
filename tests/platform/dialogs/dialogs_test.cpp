// Message boxes, the input box and the file dialogs through the responder: the scripted answers
// reach the caller, what was asked is recorded, an unanswered request fails instead of hanging,
// and the Qt responder maps the buttons a person clicks to the program's answer codes and shows a
// message naming a long path whole, its text as given.

#include "person_input.h"
#include "platform/dialogs/dialogs.h"
#include "qt_application.h"
#include "responder.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>
#include <QWidget>

#include <cmath>

using namespace platform;

TEST(Dialogs, AnswerCodesAreTheProgramsOwn) {
    EXPECT_EQ(static_cast<int>(MsgResult::OK), 1);
    EXPECT_EQ(static_cast<int>(MsgResult::Cancel), 2);
    EXPECT_EQ(static_cast<int>(MsgResult::Yes), 6);
    EXPECT_EQ(static_cast<int>(MsgResult::No), 7);
    EXPECT_EQ(rgb(0, 225, 225), 0xE1E100u); // &HE1E100: red in the low byte
}

TEST(Dialogs, ScriptedAnswersReachTheCallerAndRequestsAreRecorded) {
    testsupport::Responder person;
    person.answer(MsgResult::Cancel).answerInput("Wind").cancelInput().answer(MsgResult::Yes);

    EXPECT_EQ(msgBox("Save changes?", MsgButtons::YesNoCancel, MsgIcon::Question),
              MsgResult::Cancel);
    EXPECT_EQ(inputBox("Enter the load case name", "Add Load Case", "LC5"),
              std::optional<std::string>("Wind"));
    EXPECT_EQ(inputBox("Enter the load case name"), std::nullopt); // cancel, not ""
    EXPECT_EQ(msgBox("Delete?", MsgButtons::YesNo, MsgIcon::None, "Delete Rebar"), MsgResult::Yes);

    ASSERT_EQ(person.asked().size(), 4u);
    const DialogRequest& box = person.asked()[0];
    EXPECT_EQ(box.kind, DialogKind::Message);
    EXPECT_EQ(box.title, "Corvalin Kelvarin"); // untitled boxes show the program's title
    EXPECT_EQ(box.text, "Save changes?");
    EXPECT_EQ(box.buttons, MsgButtons::YesNoCancel);
    EXPECT_EQ(box.icon, MsgIcon::Question);
    const DialogRequest& input = person.asked()[1];
    EXPECT_EQ(input.kind, DialogKind::Input);
    EXPECT_EQ(input.title, "Add Load Case");
    EXPECT_EQ(input.text, "Enter the load case name");
    EXPECT_EQ(input.defaultText, "LC5");
    EXPECT_EQ(person.asked()[2].title, "Corvalin Kelvarin");
    EXPECT_EQ(person.last().title, "Delete Rebar");
    EXPECT_EQ(person.pending(), 0u);
}

TEST(Dialogs, FileColourAndPrinterDialogsTellCancelFromAChoice) {
    testsupport::Responder person;
    person.answerFile("/tmp/a.kvn").cancelFile();
    FileDialogOptions o;
    o.filter = "Kelvarin Files (*.kvn)|*.kvn|All Files (*.*)|*.*";
    o.overwritePrompt = true;
    o.title = "Save";
    EXPECT_EQ(showSave(o), std::optional<std::string>("/tmp/a.kvn"));
    o.title.clear();
    EXPECT_EQ(showOpen(o), std::nullopt);
    EXPECT_EQ(person.asked()[0].kind, DialogKind::SaveFile);
    EXPECT_EQ(person.asked()[0].title, "Save");
    EXPECT_TRUE(person.asked()[0].file.overwritePrompt);
    EXPECT_EQ(person.asked()[1].title, "Open");

    person.answerColour(rgb(255, 0, 255)).cancelColour().answerPrinterSetup(true);
    EXPECT_EQ(showColour(rgb(0, 0, 0)), std::optional<OleColour>(0xFF00FF));
    EXPECT_EQ(showColour(rgb(1, 2, 3)), std::nullopt);
    EXPECT_EQ(person.last().colour, rgb(1, 2, 3));
    EXPECT_TRUE(showPrinterSetup());

    auto pairs = parseFilter(o.filter);
    ASSERT_EQ(pairs.size(), 2u);
    EXPECT_EQ(pairs[0], (std::pair<std::string, std::string>("Kelvarin Files (*.kvn)", "*.kvn")));
    EXPECT_EQ(pairs[1].second, "*.*");
}

TEST(Dialogs, UnansweredOrMisansweredRequestsFailAndBackOut) {
    ScriptedResponder person;
    std::vector<std::string> failures;
    person.onUnanswered = [&](const DialogRequest& r) { failures.push_back(describe(r)); };

    EXPECT_EQ(msgBox("Exit?", MsgButtons::YesNoCancel), MsgResult::Cancel);
    EXPECT_EQ(msgBox("Remove?", MsgButtons::YesNo), MsgResult::No);
    person.answerInput("x"); // the wrong kind for a message box
    EXPECT_EQ(msgBox("Done", MsgButtons::OK), MsgResult::OK);
    ASSERT_EQ(failures.size(), 3u);
    EXPECT_NE(failures[0].find("Exit?"), std::string::npos);

    QWidget window;
    window.setWindowTitle("Design Options");
    runModal(window); // nobody answers: closed at once, never waits
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(failures.size(), 4u);
}

TEST(Dialogs, ModalWindowIsPlayedByTheScriptedPerson) {
    testsupport::Responder person;
    QDialog dialog;
    dialog.setWindowTitle("About Corvalin Kelvarin");
    bool wasShown = false;
    person.answerModal([&](QWidget& w) {
        wasShown = w.isVisible();
        static_cast<QDialog&>(w).accept();
    });
    EXPECT_EQ(runModal(dialog), QDialog::Accepted);
    EXPECT_TRUE(wasShown);
    EXPECT_EQ(person.last().kind, DialogKind::ModalWindow);
    EXPECT_EQ(person.last().text, "About Corvalin Kelvarin");
}

TEST(Dialogs, PopupMenuAnswerIsChosenByCaption) {
    testsupport::Responder person;
    person.answerPopup("Copy Loads").answerPopup("");
    std::vector<std::string> items = {"Add Load Case", "Cut Loads", "Copy Loads"};
    EXPECT_EQ(popupMenu(items, nullptr), 2);
    EXPECT_EQ(popupMenu(items, nullptr), -1);
    EXPECT_EQ(person.asked()[0].items, items);
}

// The Qt responder: a person clicks in the real box (played by a timer here).
TEST(Dialogs, QtMessageBoxMapsTheClickedButton) {
    ASSERT_EQ(setResponder(nullptr), nullptr);
    QtDialogs qt;
    struct Case {
        MsgButtons buttons;
        QMessageBox::StandardButton click;
        MsgResult expected;
    };
    for (Case c : {Case{MsgButtons::YesNoCancel, QMessageBox::No, MsgResult::No},
                   Case{MsgButtons::YesNoCancel, QMessageBox::Cancel, MsgResult::Cancel},
                   Case{MsgButtons::YesNo, QMessageBox::Yes, MsgResult::Yes},
                   Case{MsgButtons::OK, QMessageBox::Ok, MsgResult::OK}}) {
        QString seenTitle;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            seenTitle = box->windowTitle();
            box->button(c.click)->click();
        });
        EXPECT_EQ(msgBox("Question", c.buttons, MsgIcon::Exclamation), c.expected);
        EXPECT_EQ(seenTitle, "Corvalin Kelvarin");
    }
}

// A message naming a long path, which has no space to wrap at: the box shows the text as given,
// wrapped inside the path where a line ends, whole inside the box. A person who clicks the text,
// selects it all and copies it (Ctrl+A, Ctrl+C) gets the text exactly, with no character added
// for the wrapping; the box's buttons keep the keys until then.
TEST(Dialogs, QtMessageBoxShowsALongPathWholeAndCopiesTheTextAsGiven) {
    QtDialogs qt;
    const std::string text =
        "No spreadsheet program could be started to open the workbook. It was saved as:\n"
        "/home/engineer/Projects/NorthPumpStation_FoundationAnchors_BasePlates_RevisionB_"
        "2024-03-18_CheckedByTheEngineerOfRecord_IssuedForConstruction/Kelvarin Report "
        "20240318-101502.xlsx";
    std::string shown, copied;
    int neededWidth = 0, neededHeight = 0;
    QSize room;
    bool inside = false;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        auto* message = box->findChild<QTextEdit*>();
        ASSERT_NE(message, nullptr);
        ASSERT_TRUE(message->isVisible());
        shown = message->toPlainText().toStdString();
        const QTextDocument& laidOut = *message->document();
        neededWidth = static_cast<int>(std::ceil(laidOut.idealWidth()));
        neededHeight = static_cast<int>(std::ceil(laidOut.size().height()));
        room = message->viewport()->size();
        inside = box->rect().contains(message->geometry());
        ASSERT_TRUE(testsupport::activateWindow(*box));
        EXPECT_NE(QApplication::focusWidget(), message);
        QTest::mouseClick(message->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
        ASSERT_EQ(QApplication::focusWidget(), message);
        testsupport::keyToFocus(Qt::Key_A, Qt::ControlModifier);
        testsupport::keyToFocus(Qt::Key_C, Qt::ControlModifier);
        copied = QApplication::clipboard()->text().toStdString();
        box->button(QMessageBox::Ok)->click();
    });
    msgBox(text, MsgButtons::OK, MsgIcon::Exclamation, "Kelvarin");
    EXPECT_EQ(shown, text);
    EXPECT_LE(neededWidth, room.width());
    EXPECT_LE(neededHeight, room.height());
    EXPECT_TRUE(inside);
    EXPECT_EQ(copied, text);
}

TEST(Dialogs, QtInputBoxReturnsTheTypedTextOrNothing) {
    QtDialogs qt;
    for (bool accept : {true, false}) {
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            dialog->setTextValue("Seismic");
            accept ? dialog->accept() : dialog->reject();
        });
        auto text = inputBox("Name?", "Rename", "LC1");
        EXPECT_EQ(text, accept ? std::optional<std::string>("Seismic") : std::nullopt);
    }
}
