#pragma once
// The page windows of a design (the pages its document's explorer shows). Every page is a
// PageWindow and keeps this life:
// - Load on first touch: the page is created unloaded; showing it or reading its window
//   (hWnd()) loads it, and its Form_Load fills the controls from the project.
// - Unload with write-back: Unload() runs the page's Form_Unload, which writes the controls back
//   into the project (with the page's own checks, messages and node marks, markPageLeft of the
//   program state); the instance stays
//   in its collection and the next touch loads it anew from the project.
// - Write back now: writeBackNow() writes the controls into the project without unloading,
//   quietly (no messages, no explorer marks); the file commands call it before any save. It does
//   nothing on a page that is not loaded, or on a page that shows results only.
// It sits with the data side's windows so that every page folder can derive from it while the
// shell, which creates the pages, stands above them all.

#include "platform/forms/forms.h"

namespace kelvarin {

class PageWindow : public platform::Form {
public:
    using platform::Form::Form;

    void writeBackNow() {
        if (isLoaded())
            WriteBackNow();
    }

protected:
    // The controls into the project, quietly. Input pages override it.
    virtual void WriteBackNow() {}
};

} // namespace kelvarin
