// The splash window.

#include "app/shell/frmsplash.h"

#include "app/data/program_state.h"
#include "app/shell/frmmain.h"
#include "app/shell/string_table.h"
#include "platform/fonts/fonts.h"
#include "platform/units/twips.h"

#include <QFont>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QScreen>

namespace kelvarin::shell {

namespace {

// Designed sizes, in twips.
constexpr int windowWidth = 8910;
constexpr int windowHeight = 5910;
// The picture is 90 twips wider and higher than the window and placed at its origin, so its right
// and bottom edges are cut off by the window.
constexpr int pictureWidth = 9000;
constexpr int pictureHeight = 6000;
// Blue is the high byte here, unlike the red-first order of the QColor values in the picture.
constexpr platform::OleColour versionColour = 0x800000; // dark blue
constexpr int showMilliseconds = 2000;

// The splash picture: the program's name on a steel-and-concrete gradient.
QPixmap splashPicture(QSize size) {
    QPixmap picture(size);
    QPainter painter(&picture);
    QLinearGradient sky(0, 0, 0, size.height());
    sky.setColorAt(0, QColor(226, 232, 240));
    sky.setColorAt(1, QColor(160, 168, 178));
    // A new pixmap holds undefined pixels, so the gradient must cover the whole of it before the
    // rest is painted.
    painter.fillRect(picture.rect(), sky);
    // A concrete block with two anchors, as the program designs them.
    QRect block(size.width() * 55 / 100, size.height() * 55 / 100, size.width() * 38 / 100,
                size.height() * 35 / 100);
    painter.fillRect(block, QColor(190, 190, 186));
    painter.setPen(QPen(QColor(90, 90, 90), 2));
    painter.drawRect(block);
    // The plate lies on the block's top edge, a fifth of the block's width in from either side. In
    // a picture of 600 by 400 the block starts at 330, 220 and measures 228 by 140, so the plate
    // starts at 375, 212 and is 136 wide.
    QRect plate(block.left() + block.width() / 5, block.top() - 8, block.width() * 3 / 5, 8);
    painter.fillRect(plate, QColor(70, 80, 100));
    // Each anchor stands 12 pixels inside an end of the plate and runs from 10 pixels above it to
    // the middle of the block, where a short crossbar forms its foot.
    for (int x : {plate.left() + 12, plate.right() - 12}) {
        painter.setPen(QPen(QColor(40, 40, 60), 4));
        painter.drawLine(x, plate.top() - 10, x, block.top() + block.height() / 2);
        painter.drawLine(x - 8, block.top() + block.height() / 2, x + 8,
                         block.top() + block.height() / 2);
    }
    painter.setPen(QColor(0, 0, 128));
    QFont title = platform::makeFont("Arial", 28, true);
    painter.setFont(title);
    painter.drawText(QRect(0, size.height() / 8, size.width(), size.height() / 4),
                     Qt::AlignHCenter | Qt::AlignVCenter, "Kelvarin");
    QFont subtitle = platform::makeFont("Arial", 11);
    painter.setFont(subtitle);
    painter.drawText(QRect(0, size.height() * 3 / 8, size.width(), size.height() / 10),
                     Qt::AlignHCenter | Qt::AlignVCenter,
                     "Anchoring to concrete, ACI 318 - 2002, 2005 and 2008");
    return picture;
}

} // namespace

std::string versionCaption() {
    return "Version " + std::to_string(programMajorVersion) + "." +
           std::to_string(programMinorVersion) + "." + std::to_string(programRevision);
}

// Builds the controls and sets up the timer without starting it; Form_Load does that once the
// window is shown.
frmSplash::frmSplash() {
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::Tool);
    setFixedSize(platform::twipsToPixels(windowWidth), platform::twipsToPixels(windowHeight));
    // Made before lblVersion, so that the version is stacked over the picture.
    Image1 = new platform::Label({}, this);
    platform::placeTwips(*Image1, 0, 0, pictureWidth, pictureHeight);
    // The picture is drawn to the label's size in pixels, so the label must be placed first.
    Image1->setPixmap(splashPicture(Image1->size()));
    lblVersion = new platform::Label({}, this);
    platform::placeTwips(*lblVersion, 360, 3000, 3375, 375);
    lblVersion->setAttribute(Qt::WA_TranslucentBackground);
    lblVersion->setForeColor(versionColour);
    lblVersion->setFont(platform::makeFont("Arial", 12, true));
    setControlTag(*lblVersion, "");
    Timer1.setInterval(showMilliseconds);
    Timer1.singleShot = true;
    Timer1.Tick.connect([this] { Timer1_Timer(); });
}

// Defined here, where frmMain is a complete type, because the unique_ptr that owns it must be able
// to delete it.
frmSplash::~frmSplash() = default;

void frmSplash::Form_Load() {
    LoadResStrings(*this);
    // Without a screen the form keeps the position it has.
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect area = screen->geometry();
        auto screenWidth = static_cast<int>(platform::pixelsToTwips(area.width()));
        auto screenHeight = static_cast<int>(platform::pixelsToTwips(area.height()));
        // Centred in twips: on a screen 28800 wide, a form 8910 wide gets its left edge at 9945.
        setLeft((screenWidth - Width()) / 2);
        setTop((screenHeight - Height()) / 2);
    }
    setFont(platform::makeFont("Arial", 16, true));
    lblVersion->setCaption(versionCaption());
    Show();
    // Started after Show, so that the two seconds are not spent on loading.
    Timer1.setEnabled(true);
}

void frmSplash::Timer1_Timer() {
    // A main window still held here is not made a second time. It is shown before the splash
    // unloads, so the screen is not left empty between the two.
    if (!main_) {
        main_ = std::make_unique<frmMain>();
        main_->Show();
    }
    Unload();
}

// Leaves main_ empty, so mainWindow() gives nullptr afterwards.
std::unique_ptr<frmMain> frmSplash::takeMainWindow() {
    return std::move(main_);
}

} // namespace kelvarin::shell
