#pragma once
// Utilities of the main window: whether a window with a given caption is loaded, the background
// brush of the main toolbar's window class, and the busy pointer of a long command.

#include <QBrush>
#include <QObject>

#include <string>
#include <vector>

class QWidget;

namespace kelvarin::shell {

// The toolbar's designed background, RGB(212, 208, 200).
inline constexpr int toolbarRed = 212;
inline constexpr int toolbarGreen = 208;
inline constexpr int toolbarBlue = 200;

// True when a loaded window's caption equals the text exactly (letter case counts).
bool IsFormOpen(const std::string& caption);

// Gives the main toolbar's window class a solid background of the toolbar's colour; the brush
// is made once per run.
void SetToolbarBackground(QWidget& tbrToolbar);

// Makes the brush the class background of the toolbar and repaints it.
void ApplyToolbarBrush(QWidget& tbrToolbar, const QBrush& brush);

// Mode 1: the brush becomes the background of every window of the control's class. Mode 2: the
// same for the class of the first toolbar inside the control. Other modes do nothing. The class
// background applies to every window of that class, not only to the control.
void SetWindowClassBrush(QWidget& control, const QBrush& brush, int mode);

// The wait pointer over the whole program while it lives (a command that may take more than a
// moment: Run, Open); the pointer before it comes back however the command ends. A question or
// message shown meanwhile has the ordinary pointer while it is up.
class BusyPointer : public QObject {
public:
    BusyPointer();
    ~BusyPointer() override;
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::vector<QObject*> asking_; // the modal windows shown with the ordinary pointer
};

} // namespace kelvarin::shell
