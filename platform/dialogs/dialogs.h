#pragma once
// Message boxes, the input box, the file, colour and printer dialogs, pop-up menus and modal
// windows. Every one of them goes through one responder: in the program it shows the Qt dialog
// and waits for the person; tests install a ScriptedResponder that answers in place of a person,
// records what was asked, and fails the test (instead of hanging it) when nothing answers.

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/colours/colours.h"
#include "platform/folders/folders.h"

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
    QWidget* window = nullptr;      // modal window
};

// The answer to one request.
struct DialogAnswer {
    MsgResult button = MsgResult::OK;
    std::optional<std::string> text; // input box text or file path; nothing means cancelled
    std::optional<OleColour> colour; // nothing means cancelled
    bool accepted = true;            // printer set-up
    int item = -1;                   // pop-up menu: index among the shown items, -1 none
    int windowResult = 0;            // modal window: its result code
};

class Responder {
public:
    virtual ~Responder() = default;
    virtual DialogAnswer respond(const DialogRequest& request) = 0;
};

// The responder in use: the installed one, else the one that shows Qt dialogs.
Responder& responder();
// Installs a responder (nullptr restores the Qt one); returns the previous one or nullptr.
Responder* setResponder(Responder* r);

// Message box; the title is the program's when empty.
MsgResult msgBox(const std::string& text, MsgButtons buttons = MsgButtons::OK,
                 MsgIcon icon = MsgIcon::None, const std::string& title = {});

// Input box: the text typed, or nothing when the person cancelled.
std::optional<std::string> inputBox(const std::string& prompt, const std::string& title = {},
                                    const std::string& defaultText = {});

// File dialogs: the chosen path, or nothing when cancelled.
std::optional<std::string> showOpen(const FileDialogOptions& options);
std::optional<std::string> showSave(const FileDialogOptions& options);

// Colour picker: the chosen colour, or nothing when cancelled.
std::optional<OleColour> showColour(OleColour initial, const std::string& title = {});

// Printer set-up: true when the person confirmed.
bool showPrinterSetup(const std::string& title = {});

// Pop-up menu of the given captions at the pointer: the chosen index, or -1.
int popupMenu(const std::vector<std::string>& captions, QWidget* owner);

// Runs a window modally until it is hidden or closed; returns the window's result code (the
// dialog result for a QDialog, else 0). The window must already be laid out and loaded.
int runModal(QWidget& window, const std::string& caption = {});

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
        std::function<void(QWidget&)> modalAction;
    };
    std::deque<Scripted> queue_;
    std::vector<DialogRequest> asked_;
    Responder* previous_ = nullptr;
};

// Describes a request in one line, for failure messages.
std::string describe(const DialogRequest& request);

} // namespace platform
