#pragma once
// The formula label: the symbol of an engineering formula, a main character with a subscript and
// a superscript at its right edge and a text after them (the psi with "ed,N" and a colon of the
// design options). The caption may be written in the Greek-symbol font ("Y" shows the capital
// psi). Four labels sized to their texts are arranged after every change of a text, and the
// control takes their size unless AutoResize is off. It reports no failures: a step that cannot
// be done is skipped.
//
// Places and sizes are kept in twips, as the hosts lay out their windows; the labels are placed
// at the nearest pixel.

#include "platform/events/events.h"
#include "platform/picture/picture.h"
#include "platform/properties/properties.h"

#include <QLabel>
#include <QWidget>

#include <memory>
#include <string>

namespace ferloque {

// A font as a host hands it to the control: shared, so host and control hold one object.
struct FontObject {
    std::string Name = "MS Sans Serif";
    double Size = 8.25; // points
    bool Bold = false;
    bool Italic = false;
};

// A label's place and size in twips.
struct LabelBox {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
    double right() const { return left + width; }
    double bottom() const { return top + height; }
};

struct FormulaLayout {
    LabelBox caption;
    LabelBox subscript;
    LabelBox superscript;
    LabelBox after;
};

// Places labels of the sizes given (their places are ignored): the caption at the left, half a
// superscript below the top; the scripts at the caption's right edge with their middles on its
// bottom and top edges (tops rounded to whole twips, halves to even); the after-caption at the
// caption's top, right of the wider script (of the subscript on equal widths).
FormulaLayout arrangeFormula(FormulaLayout sized);

// The size that holds the arranged labels, in twips: to the after-caption's right edge and the
// subscript's bottom edge.
LabelBox fittedBox(const FormulaLayout& layout);

// The script font for a caption and after-caption font: up to 10 points the scripts are "Small
// Fonts" 7 points, above it "MS Sans Serif" 2 points smaller than the font.
FontObject scriptFontFor(const FontObject& font);

class cvFerloque : public QWidget, public platform::TwipsPlacement {
public:
    // A new instance: caption "X", no scripts or after-caption, AutoResize on, not Greek.
    explicit cvFerloque(QWidget* parent = nullptr);

    std::string Caption() const { return caption_; }
    void setCaption(const std::string& text);
    std::string Subscript() const { return subscript_; }
    void setSubscript(const std::string& text);
    std::string Superscript() const { return superscript_; }
    void setSuperscript(const std::string& text);
    std::string AfterCaption() const { return after_; }
    void setAfterCaption(const std::string& text);
    bool UseGreekSymbol() const { return useGreekSymbol_; }
    void setUseGreekSymbol(bool on);
    // Off, the host sizes the control; on, it is fitted at the next text change or resize, not
    // at once.
    bool AutoResize() const { return autoResize_; }
    void setAutoResize(bool on);
    // The caption and after-caption take the font and the scripts a font made from it; the
    // labels keep their places until the next arrangement. Setting none is ignored.
    std::shared_ptr<FontObject> Font() const { return font_; }
    void setFont(std::shared_ptr<FontObject> font);

    // Raised with the property's name after a host changed it, so that a designer saves it.
    platform::Event<const std::string&> PropertyChanged;

    // The host's stored form data: read when the host loads the control, written when it saves.
    void ReadProperties(const platform::PropertyBag& bag);
    void WriteProperties(platform::PropertyBag& bag) const;

    // Where the labels are, in twips.
    const FormulaLayout& layout() const { return layout_; }
    // The font each label is drawn with (the caption's name follows UseGreekSymbol).
    const FontObject& captionFont() const { return captionFont_; }
    const FontObject& scriptFont() const { return scriptFont_; }
    const FontObject& afterFont() const { return afterFont_; }

    QSize sizeHint() const override;

    QLabel lblCaption{this};
    QLabel lblSubscript{this};
    QLabel lblSuperscript{this};
    QLabel lblAfter{this};

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void arrange();
    void measure();
    void place();
    void fit();
    void releaseSize();
    void showLabel(QLabel& label, const std::string& text, const FontObject& font);

    std::string caption_ = "X";
    std::string subscript_;
    std::string superscript_;
    std::string after_;
    bool useGreekSymbol_ = false;
    bool autoResize_ = true;
    std::shared_ptr<FontObject> font_;
    FontObject captionFont_;
    FontObject scriptFont_;
    FontObject afterFont_;
    FormulaLayout layout_;
};

} // namespace ferloque
