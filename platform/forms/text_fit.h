#pragma once
// Controls that grow to their text at the font in use. The windows were placed for a narrower
// dialog font than this desktop's: without this, a caption longer than its control is cut off.
//
// Every loaded window is fitted when it loads, shows and resizes, and a control's container again
// whenever the control's text, font or visibility changes. A label, button, check box, option
// button, frame caption, combo box or read-only text box narrower than its text is widened (a
// right-aligned label towards its left while there is free room there); the controls beside it on
// its row move along to the right so that none is covered, keeping their order, and a frame that
// no longer holds its controls grows with them. A word-wrapped label is widened until its text
// fits its lines, or made taller when nothing is below it; a label lower than its text's line
// is made taller likewise. A combo box holds its text within its edit field's margins. A control
// placed by a layout gets its text's width as its least width instead. The fitting only grows:
// a window that wants its controls back after a shorter text places them again and refits. Other
// kinds of control (the grid's caption row, the explorer's tree) fit themselves through a fitter
// they register here. A read-only text box whose tooltip shows its text whole (a file's full
// name, which may be longer than a window is wide) scrolls it, as one the person types into.

#include <functional>

class QWidget;

namespace platform {

// The width a control needs to show its whole text (one line) at its font; 0 for a control
// without text of its own or of a kind this does not fit.
int textWidthNeeded(const QWidget& control);

// Fits the controls inside a window, not the window itself.
void fitToText(QWidget& window);

// Fits the direct children of a container (the controls whose text may just have changed).
void fitChildrenToText(QWidget& container);

// While one lives no control is fitted: a window that puts its controls back where it placed
// them (undoing what an earlier fitting moved for a longer text) fits them once, afterwards.
class TextFitPause {
public:
    TextFitPause();
    ~TextFitPause();
    TextFitPause(const TextFitPause&) = delete;
    TextFitPause& operator=(const TextFitPause&) = delete;

private:
    bool was_;
};

// A fitter for a kind of control: true when it took the control (and fitted it).
using TextFitter = std::function<bool(QWidget&)>;
void addTextFitter(TextFitter fitter);

} // namespace platform
