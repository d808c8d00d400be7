// The responder in use, the calls that ask the person, and the test responder.

#include "platform/prompts/prompts.h"

#include "platform/folders/folders.h"

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace platform {

namespace {

// Turns each question for the person into a DialogRequest, passes it to the responder in use and
// hands back the part of the DialogAnswer its caller needs. The shared state is one pointer: while
// it is null, a built-in responder gives the cancelling answer. ScriptedResponder puts itself at
// that pointer when constructed, so a test queues answers, runs the code that asks, then looks at
// the recorded requests. Queued answers are used first in, first out, and their kind must match
// the request.
std::string titleOrApplication(const std::string& title) {
    return title.empty() ? std::string(applicationTitle) : title;
}

class NobodyAnswers : public Responder {
public:
    DialogAnswer respond(const DialogRequest& request) override {
        return cancellingAnswer(request);
    }
};

// Not owned: nothing here deletes it, so a responder must stay alive for as long as it is
// installed.
Responder* installed = nullptr;

const char* kindName(DialogKind k) {
    switch (k) {
    case DialogKind::Message:
        return "message box";
    case DialogKind::Input:
        return "input box";
    case DialogKind::OpenFile:
        return "open dialog";
    case DialogKind::SaveFile:
        return "save dialog";
    case DialogKind::Colour:
        return "colour picker";
    case DialogKind::PrinterSetup:
        return "printer set-up";
    case DialogKind::PopupMenu:
        return "pop-up menu";
    case DialogKind::ModalWindow:
        return "modal window";
    }
    return "dialog";
}

} // namespace

Responder& responder() {
    static NobodyAnswers nobody;
    return installed ? *installed : nobody;
}

Responder* setResponder(Responder* r) {
    Responder* before = installed;
    installed = r;
    return before;
}

// For requests other than message boxes, buttons normally keeps its default, so button comes back
// as OK; there the refusal is carried by accepted, the absent text and colour, and item -1.
DialogAnswer cancellingAnswer(const DialogRequest& request) {
    DialogAnswer a;
    a.accepted = false;
    switch (request.buttons) {
    case MsgButtons::OK:
        a.button = MsgResult::OK;
        break;
    case MsgButtons::YesNo:
        a.button = MsgResult::No;
        break;
    case MsgButtons::AbortRetryIgnore:
        a.button = MsgResult::Abort;
        break;
    // The remaining sets, OKCancel, YesNoCancel and RetryCancel, all have a Cancel button.
    default:
        a.button = MsgResult::Cancel;
        break;
    }
    return a;
}

MsgResult msgBox(const std::string& text, MsgButtons buttons, MsgIcon icon,
                 const std::string& title) {
    DialogRequest r;
    r.kind = DialogKind::Message;
    r.text = text;
    r.title = titleOrApplication(title);
    r.buttons = buttons;
    r.icon = icon;
    // Only button is read, so a responder that leaves it at its default has answered OK.
    return responder().respond(r).button;
}

std::optional<std::string> inputBox(const std::string& prompt, const std::string& title,
                                    const std::string& defaultText) {
    DialogRequest r;
    r.kind = DialogKind::Input;
    r.text = prompt;
    r.title = titleOrApplication(title);
    r.defaultText = defaultText;
    return responder().respond(r).text;
}

std::optional<std::string> showOpen(const FileDialogOptions& options) {
    DialogRequest r;
    r.kind = DialogKind::OpenFile;
    r.file = options;
    // An empty title falls back to the dialog's own name here, not to the application's title as
    // in msgBox.
    r.title = options.title.empty() ? "Open" : options.title;
    r.text = options.fileName;
    return responder().respond(r).text;
}

std::optional<std::string> showSave(const FileDialogOptions& options) {
    DialogRequest r;
    r.kind = DialogKind::SaveFile;
    r.file = options;
    r.title = options.title.empty() ? "Save As" : options.title;
    r.text = options.fileName;
    return responder().respond(r).text;
}

// Splits at every bar, then pairs the parts by position: "Text|*.txt|All|*.*" gives four parts and
// the pairs (Text, *.txt) and (All, *.*). An empty filter gives one empty part and so no pairs.
std::vector<std::pair<std::string, std::string>> parseFilter(const std::string& filter) {
    std::vector<std::string> parts;
    std::string current;
    for (char c : filter) {
        if (c == '|') {
            parts.push_back(current);
            current.clear();
        } else {
            current += c;
        }
    }
    // The last part has no bar after it, so the loop has not stored it yet.
    parts.push_back(current);
    std::vector<std::pair<std::string, std::string>> pairs;
    // Testing i + 1 drops a description left without a pattern, such as the empty part after a
    // closing bar; a pair with an empty pattern is skipped too.
    for (std::size_t i = 0; i + 1 < parts.size(); i += 2)
        if (!parts[i + 1].empty())
            pairs.emplace_back(parts[i], parts[i + 1]);
    return pairs;
}

std::string describe(const DialogRequest& r) {
    std::string s = std::string(kindName(r.kind)) + " \"" + r.title + "\"";
    if (!r.text.empty())
        s += ": \"" + r.text + "\"";
    return s;
}

// ---- ScriptedResponder ----

ScriptedResponder::ScriptedResponder() {
    previous_ = setResponder(this);
    onUnanswered = [](const DialogRequest& r) {
        std::fprintf(stderr, "No scripted answer for %s\n", describe(r).c_str());
        std::fflush(stderr);
        std::abort();
    };
}

ScriptedResponder::~ScriptedResponder() {
    // Restores only while this responder is still the installed one, so that one installed later
    // is not displaced.
    if (installed == this)
        setResponder(previous_);
}

ScriptedResponder& ScriptedResponder::answer(MsgResult button) {
    Scripted s{DialogKind::Message, {}, {}};
    s.answer.button = button;
    queue_.push_back(std::move(s));
    return *this;
}

ScriptedResponder& ScriptedResponder::answerInput(const std::string& text) {
    Scripted s{DialogKind::Input, {}, {}};
    s.answer.text = text;
    queue_.push_back(std::move(s));
    return *this;
}

ScriptedResponder& ScriptedResponder::cancelInput() {
    // The answer's text stays unset, which inputBox returns as a cancelled box.
    queue_.push_back(Scripted{DialogKind::Input, {}, {}});
    return *this;
}

ScriptedResponder& ScriptedResponder::answerFile(const std::string& path) {
    // Queued as OpenFile for both file dialogs; respond maps a SaveFile request to this kind.
    Scripted s{DialogKind::OpenFile, {}, {}};
    s.answer.text = path;
    queue_.push_back(std::move(s));
    return *this;
}

ScriptedResponder& ScriptedResponder::cancelFile() {
    queue_.push_back(Scripted{DialogKind::OpenFile, {}, {}});
    return *this;
}

ScriptedResponder& ScriptedResponder::answerColour(OleColour colour) {
    Scripted s{DialogKind::Colour, {}, {}};
    s.answer.colour = colour;
    queue_.push_back(std::move(s));
    return *this;
}

ScriptedResponder& ScriptedResponder::cancelColour() {
    queue_.push_back(Scripted{DialogKind::Colour, {}, {}});
    return *this;
}

ScriptedResponder& ScriptedResponder::answerPrinterSetup(bool accepted) {
    Scripted s{DialogKind::PrinterSetup, {}, {}};
    s.answer.accepted = accepted;
    queue_.push_back(std::move(s));
    return *this;
}

ScriptedResponder& ScriptedResponder::answerPopup(const std::string& caption) {
    // Only the caption is kept, because the menu's items are not known until respond looks it up
    // among them.
    queue_.push_back(Scripted{DialogKind::PopupMenu, {}, caption});
    return *this;
}

ScriptedResponder& ScriptedResponder::answerModal(std::function<void(QWidget&)> action) {
    Scripted s{DialogKind::ModalWindow, {}, {}};
    s.answer.modalScript = std::move(action);
    queue_.push_back(std::move(s));
    return *this;
}

const DialogRequest& ScriptedResponder::last() const {
    // Calling back() on an empty vector is undefined, hence the exception.
    if (asked_.empty())
        throw std::logic_error("nothing was asked");
    return asked_.back();
}

// Forgets answers and records only; the responder stays installed, with its handler and
// acknowledgeMessages unchanged.
void ScriptedResponder::clear() {
    queue_.clear();
    asked_.clear();
}

DialogAnswer ScriptedResponder::respond(const DialogRequest& request) {
    // Recorded before any return, so acknowledged and unanswered requests also appear in asked().
    asked_.push_back(request);
    if (acknowledgeMessages && request.kind == DialogKind::Message &&
        request.buttons == MsgButtons::OK)
        return cancellingAnswer(request);
    DialogKind expected =
        request.kind == DialogKind::SaveFile ? DialogKind::OpenFile : request.kind;
    // An entry of the wrong kind stays at the front of the queue, so it can still answer a later
    // request of its own kind.
    if (queue_.empty() || queue_.front().kind != expected) {
        if (onUnanswered)
            onUnanswered(request);
        // The cancelling answer, so that the caller backs out.
        return cancellingAnswer(request);
    }
    Scripted s = std::move(queue_.front());
    queue_.pop_front();
    DialogAnswer a = std::move(s.answer);
    // Turns the caption into an index: with items Cut, Copy, Paste, the caption "Copy" gives 1. If
    // captions repeat, the last match wins.
    if (request.kind == DialogKind::PopupMenu) {
        a.item = -1;
        for (std::size_t i = 0; i < request.items.size(); ++i)
            if (request.items[i] == s.popupCaption)
                a.item = static_cast<int>(i);
        // An empty caption means choosing nothing on purpose, so only a named caption that is not
        // in the menu is reported. If the handler returns, item stays -1.
        if (a.item < 0 && !s.popupCaption.empty() && onUnanswered)
            onUnanswered(request);
    }
    if (request.kind == DialogKind::ModalWindow && !a.modalScript)
        a.modalScript = std::function<void(QWidget&)>();
    return a;
}

} // namespace platform
