// The two-picture button.

#include "controls/nappelo/cvnappelo.h"

#include "controls/nappelo/pictures.h"
#include "platform/fonts/fonts.h"
#include "platform/units/twips.h"

#include <QEvent>
#include <QPixmap>

namespace nappelo {

namespace {

constexpr double captionHeightTwips = 195;

// The caption as rich text: "&x" underlines x, "&&" is one ampersand, a lone "&" at the end
// shows nothing; the rest is shown as it is.
QString accessText(const std::string& caption) {
    const QString text = QString::fromStdString(caption);
    QString shown;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != QLatin1Char('&')) {
            shown += QString(text[i]).toHtmlEscaped();
        } else if (i + 1 < text.size()) {
            ++i;
            if (text[i] == QLatin1Char('&'))
                shown += QStringLiteral("&amp;");
            else
                shown += QStringLiteral("<u>") + QString(text[i]).toHtmlEscaped() +
                         QStringLiteral("</u>");
        }
    }
    return shown;
}

} // namespace

cvNappelo::cvNappelo(QWidget* parent) : QWidget(parent), TwipsPlacement(this) {
    imgUp.setPixmap(QPixmap::fromImage(upPicture()));
    imgDown.setPixmap(QPixmap::fromImage(downPicture()));
    imgUp.hide();
    imgDown.hide();
    img.setScaledContents(false);
    img.setPixmap(imgUp.pixmap());
    img.resize(img.pixmap().size());

    lblCaption.setTextFormat(Qt::RichText);
    lblCaption.setTextInteractionFlags(Qt::NoTextInteraction);
    lblCaption.setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblCaption.setAutoFillBackground(false);
    lblCaption.setFrameShape(QFrame::NoFrame);
    lblCaption.setFont(platform::makeFont("MS Sans Serif", 8.25));
    lblCaption.raise();
    caption_ = "Run";
    lblCaption.setText(accessText(caption_));

    img.installEventFilter(this);
    lblCaption.installEventFilter(this);

    // The control is always as large as its picture.
    setFixedSize(img.size());
    arrange();
}

void cvNappelo::setCaption(const std::string& text) {
    caption_ = text;
    lblCaption.setText(accessText(caption_));
    PropertyChanged("Caption");
}

void cvNappelo::setFontBold(bool on) {
    QFont font = lblCaption.font();
    font.setBold(on);
    lblCaption.setFont(font);
    PropertyChanged("FontBold");
}

void cvNappelo::ReadProperties(const platform::PropertyBag& bag) {
    caption_ = bag.ReadProperty("Caption", objectName().toStdString());
    lblCaption.setText(accessText(caption_));
    if (auto bold = bag.ReadBoolean("FontBold", true)) {
        QFont font = lblCaption.font();
        font.setBold(*bold);
        lblCaption.setFont(font);
    }
}

void cvNappelo::WriteProperties(platform::PropertyBag& bag) const {
    bag.WriteProperty("Caption", caption_, objectName().toStdString());
    bag.WriteBoolean("FontBold", FontBold(), true);
}

QSize cvNappelo::sizeHint() const {
    return img.size();
}

void cvNappelo::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    arrange();
}

bool cvNappelo::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &img && watched != &lblCaption)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: // the second press of a double click presses again
        img.setPixmap(imgDown.pixmap());
        return true;
    case QEvent::MouseButtonRelease:
        // The release comes to the element that took the press, wherever the pointer is now.
        img.setPixmap(imgUp.pixmap());
        Click();
        return true;
    default:
        return QWidget::eventFilter(watched, event);
    }
}

// The picture at the top-left corner and the caption across the middle.
void cvNappelo::arrange() {
    img.move(0, 0);
    const double innerHeight = platform::pixelsToTwips(height());
    const double top = (innerHeight - captionHeightTwips) / 2;
    lblCaption.setGeometry(0, platform::twipsToPixels(top), width(),
                           platform::twipsToPixels(captionHeightTwips));
}

} // namespace nappelo
