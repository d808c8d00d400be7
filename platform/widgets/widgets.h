#pragma once
// The ordinary controls of the pages, raising their events as the program expects: a value set
// from code raises the same event as the person's change, at once.
//
//   TextBox::Change       QLineEdit::textChanged (any change of text, typed or set by code)
//   CheckBox::Click       QCheckBox::stateChanged (any change of state)
//   OptionButton::Click   QRadioButton::toggled, when it becomes selected
//   ListBox::Click        QListWidget::currentRowChanged (a selection set by code too)
//   TabStrip::Click       QTabWidget::currentChanged
//   CommandButton::Click  QPushButton::clicked
//
// Text boxes raise KeyPress (discard with 0), Validate (cancel keeps the focus), GotFocus,
// LostFocus and Click (a mouse click in the box); the multi-line text box raises the same events.
// Also: frames, labels, an image list, and the resizer that rescales a page's controls with the
// page.

#include "platform/events/events.h"
#include "platform/forms/forms.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QTabWidget>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace platform {

// One colour of a widget's palette, from the program's colour value.
void setPaletteColour(QWidget& widget, QPalette::ColorRole role, OleColour colour);

// What the single-line and the multi-line text box share: the lock, the colours, and the events
// that a page's handlers take.
template <class Edit> class TextControl : public Edit, public KeyPressing, public Validating {
public:
    using Edit::Edit;
    bool Locked() const { return this->isReadOnly(); }
    void setLocked(bool on) { this->setReadOnly(on); }
    OleColour BackColor() const { return back_; }
    void setBackColor(OleColour colour) {
        back_ = colour;
        setPaletteColour(*this, QPalette::Base, colour);
    }
    OleColour ForeColor() const { return fore_; }
    void setForeColor(OleColour colour) {
        fore_ = colour;
        setPaletteColour(*this, QPalette::Text, colour);
    }

    Event<> Change;
    Event<std::int16_t&> KeyPress;
    Event<bool&> Validate;
    Event<> GotFocus;
    Event<> LostFocus;
    Event<> Click;

    void raiseKeyPress(std::int16_t& k) override { KeyPress.raise(k); }
    void raiseValidate(bool& cancel) override { Validate.raise(cancel); }

protected:
    void focusInEvent(QFocusEvent* e) override {
        Edit::focusInEvent(e);
        GotFocus.raise();
    }
    void focusOutEvent(QFocusEvent* e) override {
        Edit::focusOutEvent(e);
        LostFocus.raise();
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        Edit::mouseReleaseEvent(e);
        Click.raise();
    }

private:
    OleColour back_ = 0xFFFFFF;
    OleColour fore_ = 0x000000;
};

class TextBox : public TextControl<QLineEdit> {
public:
    explicit TextBox(QWidget* parent = nullptr);
    std::string Text() const { return text().toStdString(); }
    void setText(const std::string& t) { QLineEdit::setText(QString::fromStdString(t)); }
    void selectAllText() { selectAll(); }
};

// A text box of several lines (addresses, notes), with the events of TextBox. Enter starts a new
// line. The selection runs from SelStart over SelLength characters.
class MultiLineTextBox : public TextControl<QPlainTextEdit> {
public:
    explicit MultiLineTextBox(QWidget* parent = nullptr);
    std::string Text() const { return toPlainText().toStdString(); }
    void setText(const std::string& t);
    int SelStart() const;
    int SelLength() const;
    void setSelStart(int start);
    void setSelLength(int length); // from SelStart, cut at the end of the text
};

class CheckBox : public QCheckBox {
public:
    explicit CheckBox(const std::string& caption = {}, QWidget* parent = nullptr);
    // 0 unchecked, 1 checked, 2 greyed.
    int Value() const;
    void setValue(int value);
    Event<> Click;
};

class OptionButton : public QRadioButton {
public:
    explicit OptionButton(const std::string& caption = {}, QWidget* parent = nullptr);
    bool Value() const { return isChecked(); }
    void setValue(bool on) { setChecked(on); }
    Event<> Click;
};

class CommandButton : public QPushButton {
public:
    explicit CommandButton(const std::string& caption = {}, QWidget* parent = nullptr);
    // The window's cancel button: Escape anywhere in its window clicks it (when it is enabled and
    // shown).
    bool Cancel() const { return cancelKey_ != nullptr; }
    void setCancel(bool on);
    Event<> Click;

private:
    QShortcut* cancelKey_ = nullptr;
};

class Label : public QLabel {
public:
    explicit Label(const std::string& caption = {}, QWidget* parent = nullptr);
    std::string Caption() const { return text().toStdString(); }
    void setCaption(const std::string& c) { setText(QString::fromStdString(c)); }
    OleColour ForeColor() const { return fore_; }
    void setForeColor(OleColour colour);

private:
    OleColour fore_ = 0x000000;
};

class Frame : public QGroupBox {
public:
    explicit Frame(const std::string& caption = {}, QWidget* parent = nullptr);
    std::string Caption() const { return title().toStdString(); }
    void setCaption(const std::string& c) { setTitle(QString::fromStdString(c)); }
    // The colour of the caption; the controls inside keep their own.
    OleColour ForeColor() const { return fore_; }
    void setForeColor(OleColour colour);

private:
    OleColour fore_ = 0x000000;
};

class ListBox : public QListWidget {
public:
    explicit ListBox(QWidget* parent = nullptr);
    void AddItem(const std::string& text, int index = -1);
    void RemoveItem(int index);
    void Clear() { clear(); }
    int ListCount() const { return count(); }
    std::string List(int index) const;
    std::int32_t ItemData(int index) const;
    void setItemData(int index, std::int32_t data);
    int ListIndex() const { return currentRow(); }
    void setListIndex(int index) { setCurrentRow(index); }
    bool Selected(int index) const;
    void setSelected(int index, bool on);
    void setMultiSelect(bool on);
    Event<> Click;
};

class TabStrip : public QTabWidget {
public:
    explicit TabStrip(QWidget* parent = nullptr);
    int Tab() const { return currentIndex(); }
    void setTab(int index) { setCurrentIndex(index); }
    bool TabVisible(int index) const { return isTabVisible(index); }
    void setTabVisible(int index, bool on) { QTabWidget::setTabVisible(index, on); }
    Event<int> Click; // the tab now shown
};

// Pictures by 1-based index or key; index 0 is no picture.
class ImageList {
public:
    int add(const std::string& key, const QPixmap& picture);
    QPixmap picture(int index) const;
    int indexOf(const std::string& key) const; // 0 when absent
    int count() const { return static_cast<int>(pictures_.size()); }

private:
    std::vector<std::pair<std::string, QPixmap>> pictures_;
};

// Rescales the controls of a page with the page: capture() takes the designed layout (call it
// once at load); at every resize each control keeps its share of the page, then AfterResize
// runs (the page redraws its pictures). A control can be left alone by BeforeControlResize.
class Resizer {
public:
    explicit Resizer(QWidget& page);
    ~Resizer();
    Resizer(const Resizer&) = delete;
    Resizer& operator=(const Resizer&) = delete;
    void capture();
    void rescale();
    Event<QWidget*, bool&> BeforeControlResize; // control, skip
    Event<> AfterResize;

private:
    QWidget& page_;
    QSize designed_;
    std::map<QWidget*, QRect> geometry_;
    QObject* watcher_ = nullptr;
};

// An OleColour as a Qt colour, and the reverse.
QColor toQColor(OleColour c);
OleColour oleColourOf(const QColor& c);

} // namespace platform
