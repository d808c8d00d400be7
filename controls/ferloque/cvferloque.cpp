// The formula label.

#include "controls/ferloque/cvferloque.h"

#include "platform/fonts/fonts.h"
#include "platform/text/text.h"
#include "platform/units/twips.h"

#include <QFontMetrics>
#include <QResizeEvent>

namespace ferloque {

namespace {

// The fonts the labels were designed with; the caption's name is replaced at every arrangement.
const FontObject designedCaptionFont{"MS Reference Sans Serif", 8.25};
const FontObject designedScriptFont{"Small Fonts", 6.75};
// The control's standard font, which the after-caption keeps until a host sets Font.
const FontObject standardFont{"MS Sans Serif", 8.25};

constexpr double scriptThresholdPoints = 10;
constexpr double smallScriptPoints = 7;
constexpr double scriptReductionPoints = 2;

// Script tops are whole twips; a half goes to the even twip.
double wholeTwips(double twips) {
    return platform::toInt32(twips);
}

} // namespace

FormulaLayout arrangeFormula(FormulaLayout l) {
    l.caption.left = 0;
    l.caption.top = l.superscript.height / 2;
    // The subscript's middle on the caption's bottom edge, the superscript's on its top edge.
    l.subscript.left = l.caption.right();
    l.subscript.top = wholeTwips(l.caption.bottom() - l.subscript.height / 2);
    l.superscript.left = l.caption.right();
    l.superscript.top = wholeTwips(l.caption.top - l.superscript.height / 2);
    l.after.top = l.caption.top;
    l.after.left =
        l.subscript.width < l.superscript.width ? l.superscript.right() : l.subscript.right();
    return l;
}

LabelBox fittedBox(const FormulaLayout& layout) {
    return LabelBox{0, 0, layout.after.right(), layout.subscript.bottom()};
}

FontObject scriptFontFor(const FontObject& font) {
    if (font.Size <= scriptThresholdPoints)
        return FontObject{"Small Fonts", smallScriptPoints};
    return FontObject{"MS Sans Serif", font.Size - scriptReductionPoints};
}

cvFerloque::cvFerloque(QWidget* parent)
    : QWidget(parent), TwipsPlacement(this),
      font_(std::make_shared<FontObject>(FontObject{"MS Sans Serif", 8})),
      captionFont_(designedCaptionFont), scriptFont_(designedScriptFont), afterFont_(standardFont) {
    for (QLabel* label : {&lblCaption, &lblSubscript, &lblSuperscript, &lblAfter}) {
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setAutoFillBackground(false);
        label->setFrameShape(QFrame::NoFrame);
        label->setMargin(0);
        label->setIndent(0);
    }
    arrange();
}

void cvFerloque::setCaption(const std::string& text) {
    caption_ = text;
    arrange();
    PropertyChanged("Caption");
}

void cvFerloque::setSubscript(const std::string& text) {
    subscript_ = text;
    arrange();
    PropertyChanged("Subscript");
}

void cvFerloque::setSuperscript(const std::string& text) {
    superscript_ = text;
    arrange();
    PropertyChanged("Superscript");
}

void cvFerloque::setAfterCaption(const std::string& text) {
    after_ = text;
    arrange();
    PropertyChanged("AfterCaption");
}

void cvFerloque::setUseGreekSymbol(bool on) {
    useGreekSymbol_ = on;
    arrange();
    PropertyChanged("UseGreekSymbol");
}

void cvFerloque::setAutoResize(bool on) {
    autoResize_ = on;
    if (!on)
        releaseSize();
    PropertyChanged("AutoResize");
}

void cvFerloque::setFont(std::shared_ptr<FontObject> font) {
    if (!font)
        return;
    font_ = std::move(font);
    scriptFont_ = scriptFontFor(*font_);
    captionFont_ = *font_;
    afterFont_ = *font_;
    showLabel(lblCaption, caption_, captionFont_);
    showLabel(lblSubscript, subscript_, scriptFont_);
    showLabel(lblSuperscript, superscript_, scriptFont_);
    showLabel(lblAfter, after_, afterFont_);
    // The labels take their new sizes where they stand.
    measure();
    place();
    if (autoResize_)
        fit();
    PropertyChanged("Font");
}

void cvFerloque::ReadProperties(const platform::PropertyBag& bag) {
    caption_ = bag.ReadProperty("Caption", "X");
    after_ = bag.ReadProperty("AfterCaption", "");
    subscript_ = bag.ReadProperty("Subscript", "");
    superscript_ = bag.ReadProperty("Superscript", "");
    if (auto on = bag.ReadBoolean("UseGreekSymbol", false))
        useGreekSymbol_ = *on;
    if (auto on = bag.ReadBoolean("AutoResize", true))
        autoResize_ = *on;
    if (!autoResize_)
        releaseSize();
    arrange();
}

void cvFerloque::WriteProperties(platform::PropertyBag& bag) const {
    // The texts are written even when empty or equal to their defaults.
    bag.WriteProperty("Caption", caption_, "X", true);
    bag.WriteProperty("AfterCaption", after_, "", true);
    bag.WriteProperty("Subscript", subscript_, "", true);
    bag.WriteProperty("Superscript", superscript_, "", true);
    bag.WriteBoolean("UseGreekSymbol", useGreekSymbol_, false);
    bag.WriteBoolean("AutoResize", autoResize_, true);
}

QSize cvFerloque::sizeHint() const {
    if (!autoResize_)
        return size();
    LabelBox box = fittedBox(layout_);
    return {platform::twipsToPixels(box.width), platform::twipsToPixels(box.height)};
}

void cvFerloque::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (autoResize_ && size() != sizeHint())
        fit();
}

void cvFerloque::arrange() {
    // Only the caption's family follows the symbol switch; its size and weight stay.
    captionFont_.Name = useGreekSymbol_ ? "Symbol" : "MS Sans Serif";
    showLabel(lblCaption, caption_, captionFont_);
    showLabel(lblSubscript, subscript_, scriptFont_);
    showLabel(lblSuperscript, superscript_, scriptFont_);
    showLabel(lblAfter, after_, afterFont_);
    measure();
    layout_ = arrangeFormula(layout_);
    place();
    if (autoResize_)
        fit();
}

// Each label is as wide as its text and one line high in its own font (an empty label keeps
// its line height, so an absent superscript still lowers the caption).
void cvFerloque::measure() {
    auto size = [](const QLabel& label, LabelBox& box) {
        QFontMetrics metrics(label.font());
        box.width = platform::pixelsToTwips(metrics.horizontalAdvance(label.text()));
        box.height = platform::pixelsToTwips(metrics.height());
    };
    size(lblCaption, layout_.caption);
    size(lblSubscript, layout_.subscript);
    size(lblSuperscript, layout_.superscript);
    size(lblAfter, layout_.after);
}

void cvFerloque::place() {
    auto put = [](QLabel& label, const LabelBox& box) {
        label.setGeometry(platform::twipsToPixels(box.left), platform::twipsToPixels(box.top),
                          platform::twipsToPixels(box.width), platform::twipsToPixels(box.height));
    };
    put(lblCaption, layout_.caption);
    put(lblSubscript, layout_.subscript);
    put(lblSuperscript, layout_.superscript);
    put(lblAfter, layout_.after);
}

// The fitted size is held as the only size the control can take, so that a host's resize is
// undone at once, shown or not.
void cvFerloque::fit() {
    setFixedSize(sizeHint());
}

// Without AutoResize the host sizes the control as it likes.
void cvFerloque::releaseSize() {
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}

void cvFerloque::showLabel(QLabel& label, const std::string& text, const FontObject& font) {
    label.setFont(platform::makeFont(font.Name, font.Size, font.Bold, font.Italic));
    // Text in the Greek-symbol font is shown as the Greek letters it stands for.
    const std::string shown = platform::isSymbolFont(font.Name) ? platform::symbolText(text) : text;
    label.setText(QString::fromStdString(shown));
}

} // namespace ferloque
