#pragma once
// The two-picture button: a picture with a caption centred on it, which shows the up picture at
// rest and the down picture while a mouse button is held down on it, and raises Click when that
// button comes up (wherever the pointer is then, whichever button it was). It takes no keys, and
// it always has its picture's size, whatever size a host asks for. It reports no failures.

#include "platform/events/events.h"
#include "platform/picture/picture.h"
#include "platform/properties/properties.h"

#include <QLabel>
#include <QWidget>

#include <string>

namespace nappelo {

class cvNappelo : public QWidget, public platform::TwipsPlacement {
public:
    // A new instance: the up picture, the caption "Run" in the regular weight.
    explicit cvNappelo(QWidget* parent = nullptr);

    // An ampersand underlines the letter after it ("&Run" shows "Run" with the R underlined);
    // "&&" shows one ampersand.
    std::string Caption() const { return caption_; }
    void setCaption(const std::string& text);
    bool FontBold() const { return lblCaption.font().bold(); }
    void setFontBold(bool on);

    platform::Event<> Click;
    // Raised with the property's name after a host changed it, so that a designer saves it.
    platform::Event<const std::string&> PropertyChanged;

    // The host's stored form data. The caption's default is the host's name for the control
    // (its object name, such as "cmdRun"); the bold flag's default is True.
    void ReadProperties(const platform::PropertyBag& bag);
    void WriteProperties(platform::PropertyBag& bag) const;

    QSize sizeHint() const override;

    QLabel img{this};        // the picture shown
    QLabel imgUp{this};      // holds the up picture; never shown
    QLabel imgDown{this};    // holds the down picture; never shown
    QLabel lblCaption{this}; // over the picture

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void arrange();
    std::string caption_;
};

} // namespace nappelo
