#pragma once
// Asking the person: message boxes, the input box and the open and save dialogs, and the request
// and answer types of every dialog the program shows. Every question goes through one responder.
// Until one is installed nobody answers: input boxes and file dialogs are cancelled, message
// boxes give their cancelling answer (Yes/No answers No), so nothing changes without a person's
// consent. The program installs the responder that shows Qt dialogs (platform/dialogs) when it
// starts; tests install a ScriptedResponder that answers in place of a person, records what was
// asked, and fails the test (instead of hanging it) when nothing answers.

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/colours/colours.h"

class QWidget;

namespace platform {

// Message boxes without a title of their own show the program's title (applicationTitle).

enum class MsgButtons { OK, OKCancel, AbortRetryIgnore, YesNoCancel, YesNo, RetryCancel };
enum class MsgIcon { None, Critical, Question, Exclamation, Information };
// The answer codes the program compares with.
enum class MsgResult : int {
    OK = 1,
    Cancel = 2,
    Abort = 3,
    Retry = 4,
    Ignore = 5,
    Yes = 6,
    No = 7
};

// Options of the open and save dialogs.
struct FileDialogOptions {
    std::string title;            // empty: "Open" or "Save As"
    std::string filter;           // "Kelvarin Files (*.kvn)|*.kvn|All Files (*.*)|*.*"
    int filterIndex = 1;          // 1-based pair of the filter chosen at first
    std::string fileName;         // proposed file name or path
    std::string initialFolder;    // empty: the dialog's own choice
    std::string defaultExtension; // added to a typed name without one ("kvn")
    bool overwritePrompt = false;
    bool pathMustExist = false;
    bool fileMustExist = false;
    bool createPrompt = false;
    bool noReadOnlyReturn = false;
    bool helpButton = false;
};

enum class DialogKind {
    Message,
    Input,
    OpenFile,
    SaveFile,
    Colour,
    PrinterSetup,
    PopupMenu,
    ModalWindow
};

// What was asked of the person, as the responder saw it.
struct DialogRequest {
    DialogKind kind = DialogKind::Message;
    std::string title; // as shown: the program's title where the caller gave none
    std::string text;  // message text, input prompt, window caption
    MsgButtons buttons = MsgButtons::OK;
    MsgIcon icon = MsgIcon::None;
    std::string defaultText;        // input box
    FileDialogOptions file;         // open and save dialogs
    OleColour colour = 0;           // colour picker: the colour offered
    std::vector<std::string> items; // pop-up menu: the captions of its shown items
    QWidget* window = nullptr;      // pop-up menu: its owner; modal window: the window
};

// The answer to one request.
struct DialogAnswer {
    MsgResult button = MsgResult::OK;
    std::optional<std::string> text; // input box text or file path; nothing means cancelled
    std::optional<OleColour> colour; // nothing means cancelled
    bool accepted = true;            // printer set-up
    int item = -1;                   // pop-up menu: index among the shown items, -1 none
    int windowResult = 0;            // modal window: its result code
    // Modal window answered by a script: runModal shows the window, plays the person with this
    // action while it is shown, and closes it if still shown. Nothing: the responder already
    // ran the window (or nobody answered and the window is not shown).
    std::optional<std::function<void(QWidget&)>> modalScript;
};

class Responder {
public:
    virtual ~Responder() = default;
    virtual DialogAnswer respond(const DialogRequest& request) = 0;
};

// The responder in use: the installed one, else the one nobody answers.
Responder& responder();
// Installs a responder (nullptr: nobody answers); returns the previous one or nullptr.
Responder* setResponder(Responder* r);

// The answer that backs out of a request: the cancelling button (No for Yes/No, Abort for
// Abort/Retry/Ignore, OK for a lone OK), no text, no colour, nothing chosen, not accepted.
DialogAnswer cancellingAnswer(const DialogRequest& request);

// Message box; the title is the program's when empty.
MsgResult msgBox(const std::string& text, MsgButtons buttons = MsgButtons::OK,
                 MsgIcon icon = MsgIcon::None, const std::string& title = {});

// Input box: the text typed, or nothing when the person cancelled.
std::optional<std::string> inputBox(const std::string& prompt, const std::string& title = {},
                                    const std::string& defaultText = {});

// File dialogs: the chosen path, or nothing when cancelled.
std::optional<std::string> showOpen(const FileDialogOptions& options);
std::optional<std::string> showSave(const FileDialogOptions& options);

// Parses a "Description|pattern|Description|pattern" filter into (description, pattern) pairs.
std::vector<std::pair<std::string, std::string>> parseFilter(const std::string& filter);

// The test responder: answers requests in the order they come from a queue of scripted answers,
// and keeps every request. A request with no answer queued, or with an answer of the wrong kind,
// goes to onUnanswered (by default: printed and the process aborted, so a test fails at once
// instead of waiting for a person) and then gets the cancelling answer.
class ScriptedResponder : public Responder {
public:
    ScriptedResponder();           // installs itself
    ~ScriptedResponder() override; // restores the responder before it
    ScriptedResponder(const ScriptedResponder&) = delete;
    ScriptedResponder& operator=(const ScriptedResponder&) = delete;

    ScriptedResponder& answer(MsgResult button);
    ScriptedResponder& answerInput(const std::string& text);
    ScriptedResponder& cancelInput();
    ScriptedResponder& answerFile(const std::string& path);
    ScriptedResponder& cancelFile();
    ScriptedResponder& answerColour(OleColour colour);
    ScriptedResponder& cancelColour();
    ScriptedResponder& answerPrinterSetup(bool accepted);
    ScriptedResponder& answerPopup(const std::string& caption); // "" chooses nothing
    // A modal window: the action plays the person (clicks, typing) while the window is shown;
    // a window still shown when it returns is closed.
    ScriptedResponder& answerModal(std::function<void(QWidget&)> action);

    // Message boxes with a lone OK button are acknowledged without taking a scripted answer
    // (they ask nothing); they are still kept in asked().
    bool acknowledgeMessages = false;

    const std::vector<DialogRequest>& asked() const { return asked_; }
    const DialogRequest& last() const;
    std::size_t pending() const { return queue_.size(); }
    void clear();

    std::function<void(const DialogRequest&)> onUnanswered;

    DialogAnswer respond(const DialogRequest& request) override;

private:
    struct Scripted {
        DialogKind kind;
        DialogAnswer answer;
        std::string popupCaption;
    };
    std::deque<Scripted> queue_;
    std::vector<DialogRequest> asked_;
    Responder* previous_ = nullptr;
};

// Describes a request in one line, for failure messages.
std::string describe(const DialogRequest& request);

} // namespace platform
