// The two-picture button: its two pictures, its fixed size and caption place, the picture shown
// while a mouse button is held and the Click on release (pressed through the window as a person
// would), the caption's access letter, property-change notices and the stored properties.

#include "controls/nappelo/cvnappelo.h"
#include "controls/nappelo/pictures.h"
#include "platform/units/twips.h"
#include "tests/support/qt_application.h"
#include "testsupport.h"

#include <QPainter>
#include <QTest>
#include <QWindow>

#include <vector>

using namespace nappelo;

namespace {

bool samePicture(const QImage& a, const QImage& b) {
    return a.convertToFormat(QImage::Format_ARGB32) == b.convertToFormat(QImage::Format_ARGB32);
}

QImage shown(const cvNappelo& btn) {
    return btn.img.pixmap().toImage();
}

// The button as it looks on a white window, four times as large.
void saveForPerson(cvNappelo& btn, const std::string& name) {
    QImage image(btn.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    btn.render(&painter, {}, {}, QWidget::DrawChildren);
    painter.end();
    image.scaled(image.size() * 4, Qt::IgnoreAspectRatio, Qt::FastTransformation)
        .save(QString::fromStdString((testsupport::testOutputDir() / name).string()));
}

} // namespace

TEST(NappeloPictures, TransparentCornersAndTheLampAlone) {
    const QImage up = upPicture();
    const QImage down = downPicture();
    QRect differs;
    for (const QImage* picture : {&up, &down}) {
        ASSERT_EQ(picture->size(), QSize(128, 25));
        int transparent = 0;
        for (int y = 0; y < 25; ++y)
            for (int x = 0; x < 128; ++x) {
                int alpha = qAlpha(picture->pixel(x, y));
                EXPECT_TRUE(alpha == 0 || alpha == 255) << x << "," << y;
                if (alpha == 0) {
                    ++transparent;
                    // Only in the four rounded corners.
                    EXPECT_TRUE((x < 11 || x > 116) && (y < 11 || y > 13)) << x << "," << y;
                }
            }
        EXPECT_EQ(transparent, 92);
    }
    for (int y = 0; y < 25; ++y)
        for (int x = 0; x < 128; ++x)
            if (up.pixel(x, y) != down.pixel(x, y))
                differs |= QRect(x, y, 1, 1);
    EXPECT_EQ(differs, QRect(QPoint(2, 2), QPoint(13, 22)));

    // The lamp is lit red at rest and green while pressed.
    const QColor rest = up.pixelColor(8, 15), pressed = down.pixelColor(8, 15);
    EXPECT_GT(rest.red(), 2 * rest.green());
    EXPECT_GT(pressed.green(), 2 * pressed.red());
    // A sunken frame (shadow above, light below) and a face lighter above than below.
    EXPECT_LT(qGray(up.pixel(64, 0)), qGray(up.pixel(64, 24)));
    EXPECT_GT(qGray(up.pixel(64, 6)), qGray(up.pixel(64, 18)));
}

TEST(cvNappelo, KeepsItsPictureSizeWhateverTheHostAsks) {
    QWidget page;
    cvNappelo cmdRun(&page);
    cmdRun.Move(9960, 240, 3000, 600);
    EXPECT_EQ(cmdRun.Left(), 9960);
    EXPECT_EQ(cmdRun.Top(), 240);
    EXPECT_EQ(cmdRun.Width(), 1920);
    EXPECT_EQ(cmdRun.Height(), 375);
    cmdRun.resize(40, 10);
    EXPECT_EQ(cmdRun.size(), QSize(128, 25));
    EXPECT_EQ(cmdRun.img.geometry(), QRect(0, 0, 128, 25));
    // The caption is 195 twips high, across the whole width, (375 - 195) / 2 = 90 twips down.
    EXPECT_EQ(cmdRun.lblCaption.geometry(),
              QRect(0, platform::twipsToPixels(90), 128, platform::twipsToPixels(195)));
    EXPECT_TRUE(samePicture(shown(cmdRun), upPicture()));
    EXPECT_EQ(cmdRun.focusPolicy(), Qt::NoFocus); // no keys: Click comes from the mouse only
}

TEST(cvNappelo, PressShowsTheDownPictureAndEveryReleaseClicks) {
    struct Case {
        const char* what;
        Qt::MouseButton button;
        QPoint press;   // in the button
        QPoint release; // in the button; the element pressed keeps the mouse until then
    };
    const Case cases[] = {
        {"left button on the picture", Qt::LeftButton, {100, 3}, {100, 3}},
        {"right button on the caption", Qt::RightButton, {64, 12}, {64, 12}},
        {"caption pressed, released over the picture", Qt::LeftButton, {64, 12}, {120, 2}},
        {"caption pressed, released outside", Qt::LeftButton, {64, 12}, {300, 90}},
        {"transparent corner pixel", Qt::LeftButton, {0, 0}, {0, 0}},
    };
    QWidget page;
    page.resize(500, 200);
    cvNappelo cmdRun(&page);
    cmdRun.setObjectName("cmdRun");
    cmdRun.move(20, 20);
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    QWindow* window = page.windowHandle();
    const QPoint origin = cmdRun.pos();

    int clicks = 0;
    bool upWhenClicked = false;
    cmdRun.Click.connect([&] {
        ++clicks;
        upWhenClicked = samePicture(shown(cmdRun), upPicture());
    });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clicks = 0;
        QTest::mousePress(window, c.button, {}, origin + c.press);
        EXPECT_TRUE(samePicture(shown(cmdRun), downPicture()));
        EXPECT_EQ(clicks, 0);
        QTest::mouseRelease(window, c.button, {}, origin + c.release);
        EXPECT_EQ(clicks, 1);
        EXPECT_TRUE(upWhenClicked);
        EXPECT_TRUE(samePicture(shown(cmdRun), upPicture()));
    }
}

TEST(cvNappelo, CaptionShowsItsAccessLetter) {
    cvNappelo cmdRun;
    EXPECT_EQ(cmdRun.Caption(), "Run");
    EXPECT_FALSE(cmdRun.FontBold()); // the designed regular weight
    std::vector<std::string> changed;
    cmdRun.PropertyChanged.connect([&](const std::string& name) { changed.push_back(name); });
    struct Case {
        const char* caption;
        const char* shown;
    };
    for (const Case& c : {Case{"&Run", "<u>R</u>un"}, Case{"R&un", "R<u>u</u>n"},
                          Case{"Save && Run", "Save &amp; Run"}, Case{"a<b>&", "a&lt;b&gt;"}}) {
        cmdRun.setCaption(c.caption);
        EXPECT_EQ(cmdRun.Caption(), c.caption);
        EXPECT_EQ(cmdRun.lblCaption.text().toStdString(), c.shown);
    }
    cmdRun.setFontBold(true);
    EXPECT_TRUE(cmdRun.lblCaption.font().bold());
    EXPECT_EQ(changed,
              (std::vector<std::string>{"Caption", "Caption", "Caption", "Caption", "FontBold"}));

    cmdRun.setCaption("&Run");
    saveForPerson(cmdRun, "cvNappelo-up.png");
    cmdRun.img.setPixmap(cmdRun.imgDown.pixmap()); // as held down
    saveForPerson(cmdRun, "cvNappelo-down.png");
}

TEST(cvNappelo, StoredPropertiesDefaultToTheHostsNameAndBold) {
    using Entries = std::vector<std::pair<std::string, std::string>>;
    cvNappelo cmdRun;
    cmdRun.setObjectName("cmdRun");
    platform::PropertyBag form;
    cmdRun.ReadProperties(form); // a form without entries
    EXPECT_EQ(cmdRun.Caption(), "cmdRun");
    EXPECT_TRUE(cmdRun.FontBold());
    cmdRun.WriteProperties(form);
    EXPECT_EQ(form.entries(), Entries{}); // both equal to their defaults

    cmdRun.setCaption("&Run");
    cmdRun.setFontBold(false);
    cmdRun.WriteProperties(form);
    EXPECT_EQ(form.entries(), (Entries{{"caption", "&Run"}, {"fontbold", "False"}}));

    cvNappelo loaded;
    loaded.setObjectName("cmdRun");
    loaded.ReadProperties(form);
    EXPECT_EQ(loaded.Caption(), "&Run");
    EXPECT_FALSE(loaded.FontBold());

    // A value that cannot be read leaves the flag as it was.
    form.WriteProperty("FontBold", "sometimes");
    loaded.ReadProperties(form);
    EXPECT_FALSE(loaded.FontBold());
}
