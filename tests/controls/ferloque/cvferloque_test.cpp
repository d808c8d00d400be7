// The formula label: the Greek caption, the arrangement of caption, scripts and after-caption
// measured from the fonts in use, fitting the control to its labels, the script-font rule,
// property-change notices and the stored properties.

#include "controls/ferloque/cvferloque.h"
#include "platform/fonts/fonts.h"
#include "platform/units/twips.h"
#include "tests/support/qt_application.h"
#include "testsupport.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <cmath>
#include <vector>

using namespace ferloque;
using platform::twipsToPixels;

namespace {

FormulaLayout sizedLabels(double captionWidth, double captionHeight, double subWidth,
                          double subHeight, double superWidth, double superHeight) {
    FormulaLayout l;
    l.caption = {0, 0, captionWidth, captionHeight};
    l.subscript = {0, 0, subWidth, subHeight};
    l.superscript = {0, 0, superWidth, superHeight};
    l.after = {0, 0, 60, captionHeight};
    return l;
}

QRect pixelsOf(const LabelBox& b) {
    return {twipsToPixels(b.left), twipsToPixels(b.top), twipsToPixels(b.width),
            twipsToPixels(b.height)};
}

// The size, in twips, that a label's text takes in the label's own font.
LabelBox measured(const QLabel& label) {
    QFontMetrics metrics(label.font());
    return {0, 0, platform::pixelsToTwips(metrics.horizontalAdvance(label.text())),
            platform::pixelsToTwips(metrics.height())};
}

void saveForPerson(QWidget& page, const std::string& name) {
    QImage image(page.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    page.render(&painter, {}, {}, QWidget::DrawChildren);
    painter.end();
    // Four times as large, so that a person can see the scripts' places.
    image.scaled(image.size() * 4, Qt::IgnoreAspectRatio, Qt::FastTransformation)
        .save(QString::fromStdString((testsupport::testOutputDir() / name).string()));
}

} // namespace

TEST(FormulaArrangement, ScriptsOnTheCaptionEdgesWithWholeTwipTops) {
    struct Case {
        const char* what;
        double superHeight, captionHeight, subHeight;
        double captionTop, subTop, height; // expected, twips
    };
    // caption top = superscript height / 2; subscript top = caption top + caption height -
    // subscript height / 2, halves to even; height = subscript top + subscript height.
    const Case cases[] = {
        {"scripts of one height", 165, 225, 165, 82.5, 82.5 + 225 - 82.5, 225 + 165},
        {"half twip down to even", 180, 225, 165, 90, 232 /* 232.5 */, 232 + 165},
        {"half twip up to even", 195, 225, 150, 97.5, 248 /* 247.5 */, 248 + 150},
    };
    for (const Case& c : cases) {
        FormulaLayout l =
            arrangeFormula(sizedLabels(120, c.captionHeight, 90, c.subHeight, 0, c.superHeight));
        EXPECT_EQ(l.caption.left, 0) << c.what;
        EXPECT_EQ(l.caption.top, c.captionTop) << c.what;
        EXPECT_EQ(l.superscript.top, 0) << c.what;
        EXPECT_EQ(l.subscript.top, c.subTop) << c.what;
        EXPECT_EQ(l.subscript.left, 120) << c.what;
        EXPECT_EQ(l.superscript.left, 120) << c.what;
        EXPECT_EQ(l.after.top, c.captionTop) << c.what;
        EXPECT_EQ(fittedBox(l).height, c.height) << c.what;
    }
}

TEST(FormulaArrangement, AfterCaptionRightOfTheWiderScript) {
    struct Case {
        double subWidth, superWidth, afterLeft;
    };
    // The caption is 120 twips wide, so both scripts start at 120; the after-caption is 60 wide.
    for (const Case& c : {Case{300, 200, 120 + 300}, Case{200, 300, 120 + 300},
                          Case{0, 150, 120 + 150}, Case{150, 150, 120 + 150}}) {
        FormulaLayout l = arrangeFormula(sizedLabels(120, 225, c.subWidth, 165, c.superWidth, 165));
        EXPECT_EQ(l.after.left, c.afterLeft) << c.subWidth << " " << c.superWidth;
        EXPECT_EQ(fittedBox(l).width, c.afterLeft + 60);
    }
}

TEST(FormulaArrangement, ScriptFontByTheTenPointRule) {
    struct Case {
        double size;
        const char* name;
        double scriptSize;
    };
    // Up to 10 points (the designed 8.25 among them) the small script font; above, 2 points less.
    for (const Case& c :
         {Case{8, "Small Fonts", 7}, Case{8.25, "Small Fonts", 7}, Case{10, "Small Fonts", 7},
          Case{10.5, "MS Sans Serif", 8.5}, Case{14, "MS Sans Serif", 12}}) {
        FontObject script = scriptFontFor(FontObject{"Arial", c.size, true});
        EXPECT_EQ(script.Name, c.name) << c.size;
        EXPECT_EQ(script.Size, c.scriptSize) << c.size;
        EXPECT_FALSE(script.Bold);
    }
}

TEST(cvFerloque, NewInstanceShowsXInTheDialogFont) {
    cvFerloque lbl;
    EXPECT_EQ(lbl.Caption(), "X");
    EXPECT_EQ(lbl.Subscript(), "");
    EXPECT_EQ(lbl.Superscript(), "");
    EXPECT_EQ(lbl.AfterCaption(), "");
    EXPECT_FALSE(lbl.UseGreekSymbol());
    EXPECT_TRUE(lbl.AutoResize());
    ASSERT_NE(lbl.Font(), nullptr);
    EXPECT_EQ(lbl.Font()->Name, "MS Sans Serif");
    EXPECT_EQ(lbl.Font()->Size, 8);
    EXPECT_FALSE(lbl.Font()->Bold);
    // The font object is kept, not applied: the caption keeps its designed 8.25 points.
    EXPECT_EQ(lbl.captionFont().Name, "MS Sans Serif");
    EXPECT_EQ(lbl.captionFont().Size, 8.25);
    EXPECT_EQ(lbl.lblCaption.text(), "X");
    EXPECT_EQ(QFontInfo(lbl.lblCaption.font()).family(), "DejaVu Sans");
    EXPECT_EQ(lbl.size(), pixelsOf(fittedBox(lbl.layout())).size());
}

TEST(cvFerloque, GreekSymbolShowsThePsiInAFontThatHasIt) {
    cvFerloque lbl;
    lbl.setCaption("Y");
    lbl.setUseGreekSymbol(true);
    EXPECT_EQ(lbl.Caption(), "Y"); // the text kept is the symbol font's key
    EXPECT_EQ(lbl.lblCaption.text(), QString(QChar(0x03A8)));
    EXPECT_EQ(lbl.captionFont().Name, "Symbol");
    EXPECT_EQ(lbl.captionFont().Size, 8.25);
    EXPECT_TRUE(QFontMetrics(lbl.lblCaption.font()).inFontUcs4(0x03A8));

    lbl.setUseGreekSymbol(false);
    EXPECT_EQ(lbl.lblCaption.text(), "Y");
    EXPECT_EQ(lbl.captionFont().Name, "MS Sans Serif");
    EXPECT_EQ(QFontInfo(lbl.lblCaption.font()).family(), "DejaVu Sans");
}

// The hosts' labels: the modification factors of the design options and the property pages,
// the C a2 of the shear page, and texts with superscripts (wider and narrower than the subscript).
TEST(cvFerloque, LayoutMeasuredFromTheFontsInUse) {
    struct Case {
        const char* caption;
        bool greek;
        const char* subscript;
        const char* superscript;
        const char* after;
    };
    const Case cases[] = {
        {"Y", true, "ed,N", "", ":"},  {"Y", true, "cp,N", "", ":"}, {"C", false, "a2", "", ""},
        {"f", true, "c", "0.5", " ="}, {"A", false, "Nc", "2", ""},  {"Y", true, "", "", ":"},
        {"X", false, "", "", ""},
    };
    QWidget page;
    page.resize(120, 30 * std::size(cases));
    std::vector<cvFerloque*> labels;
    int row = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.caption) + " " + c.subscript + " " + c.superscript);
        auto* lbl = new cvFerloque(&page);
        labels.push_back(lbl);
        lbl->Move(240, 120 + 450 * row++);
        lbl->setCaption(c.caption);
        lbl->setUseGreekSymbol(c.greek);
        lbl->setSubscript(c.subscript);
        lbl->setSuperscript(c.superscript);
        lbl->setAfterCaption(c.after);

        const FormulaLayout& l = lbl->layout();
        // Every label is as large as its text in its font, and stands where the layout says.
        const std::pair<const QLabel*, const LabelBox*> pairs[] = {
            {&lbl->lblCaption, &l.caption},
            {&lbl->lblSubscript, &l.subscript},
            {&lbl->lblSuperscript, &l.superscript},
            {&lbl->lblAfter, &l.after}};
        for (auto [label, box] : pairs) {
            EXPECT_EQ(box->width, measured(*label).width);
            EXPECT_EQ(box->height, measured(*label).height);
            EXPECT_GT(box->height, 0); // an empty label keeps its line height
            EXPECT_EQ(label->geometry(), pixelsOf(*box));
        }
        // The scripts are the smaller font, the caption and after-caption the dialog font.
        EXPECT_LT(l.subscript.height, l.caption.height);
        EXPECT_EQ(QFontInfo(lbl->lblSubscript.font()).family(), "DejaVu Sans");
        EXPECT_EQ(lbl->lblSubscript.font().pointSizeF(), 6.75);

        EXPECT_EQ(l.caption.left, 0);
        EXPECT_EQ(l.caption.top, l.superscript.height / 2);
        // The scripts' middles lie on the caption's edges, to the nearest twip.
        EXPECT_LE(std::abs(l.subscript.top + l.subscript.height / 2 - l.caption.bottom()), 0.5);
        EXPECT_LE(std::abs(l.superscript.top + l.superscript.height / 2 - l.caption.top), 0.5);
        EXPECT_EQ(l.subscript.top, std::round(l.subscript.top));
        EXPECT_EQ(l.superscript.top, 0);
        EXPECT_EQ(l.subscript.left, l.caption.right());
        EXPECT_EQ(l.superscript.left, l.caption.right());
        EXPECT_EQ(l.after.top, l.caption.top);
        EXPECT_EQ(l.after.left, std::max(l.subscript.right(), l.superscript.right()));
        // The control is fitted around them.
        EXPECT_EQ(lbl->Width(), platform::pixelsToTwips(twipsToPixels(l.after.right())));
        EXPECT_EQ(lbl->Height(), platform::pixelsToTwips(twipsToPixels(l.subscript.bottom())));
        EXPECT_EQ(lbl->Left(), 240);
    }
    // The caption ψ of the first label is the dialog font at 8.25 points, line height and all.
    QFontMetrics dialogFont(platform::makeFont("DejaVu Sans", 8.25));
    EXPECT_EQ(labels[0]->layout().caption.height, platform::pixelsToTwips(dialogFont.height()));
    saveForPerson(page, "cvFerloque-subscripts.png");
}

TEST(cvFerloque, ControlTakesTheLabelsSizeOnlyWithAutoResize) {
    QWidget page;
    page.resize(400, 200);
    cvFerloque lbl(&page);
    page.show(); // a shown control hears of every resize at once
    lbl.setCaption("Y");
    lbl.setUseGreekSymbol(true);
    lbl.setSubscript("ec,N");
    const QSize fitted = lbl.size();
    lbl.Move(0, 0, 3000, 900); // a host sizing it otherwise sees it return
    EXPECT_EQ(lbl.size(), fitted);

    lbl.setAutoResize(false);
    lbl.Move(0, 0, 3000, 900);
    lbl.setSubscript("ed,V");
    EXPECT_EQ(lbl.Width(), 3000);
    EXPECT_EQ(lbl.Height(), 900);
    // The labels are still arranged from the top-left corner.
    EXPECT_EQ(lbl.lblCaption.geometry(), pixelsOf(lbl.layout().caption));
    EXPECT_EQ(lbl.layout().caption.left, 0);
    EXPECT_EQ(lbl.layout().caption.top, lbl.layout().superscript.height / 2);

    lbl.setAutoResize(true); // not fitted at once
    EXPECT_EQ(lbl.Width(), 3000);
    lbl.setSubscript("ed,N"); // the next text change fits it
    EXPECT_EQ(lbl.size(), pixelsOf(fittedBox(lbl.layout())).size());

    lbl.setAutoResize(false);
    lbl.Move(0, 0, 3000, 900);
    lbl.setAutoResize(true);
    lbl.Move(0, 0, 2000, 600); // and so does the next resize
    EXPECT_EQ(lbl.size(), pixelsOf(fittedBox(lbl.layout())).size());
}

TEST(cvFerloque, FontGoesToCaptionAndAfterAndScriptsGetTheirOwn) {
    cvFerloque lbl;
    lbl.setCaption("Y");
    lbl.setUseGreekSymbol(true);
    lbl.setSubscript("h,V");
    lbl.setAfterCaption(":");
    std::vector<std::string> changed;
    lbl.PropertyChanged.connect([&](const std::string& name) { changed.push_back(name); });
    const auto designed = lbl.Font();
    lbl.setFont(nullptr); // ignored
    EXPECT_EQ(lbl.Font(), designed);
    EXPECT_TRUE(changed.empty());

    const FormulaLayout before = lbl.layout();
    auto font = std::make_shared<FontObject>(FontObject{"Arial", 14, true});
    lbl.setFont(font);
    EXPECT_EQ(lbl.Font(), font); // the host's own object
    EXPECT_EQ(changed, std::vector<std::string>{"Font"});
    EXPECT_EQ(lbl.captionFont().Name, "Arial");
    EXPECT_EQ(lbl.afterFont().Size, 14);
    EXPECT_TRUE(lbl.afterFont().Bold);
    EXPECT_EQ(lbl.scriptFont().Name, "MS Sans Serif");
    EXPECT_EQ(lbl.scriptFont().Size, 12);
    EXPECT_EQ(lbl.lblSubscript.font().pointSizeF(), 12);
    // Until the next arrangement the labels grow where they stand (and the caption shows the
    // letter of the new family); the control is fitted to them.
    EXPECT_EQ(lbl.layout().subscript.top, before.subscript.top);
    EXPECT_EQ(lbl.layout().after.left, before.after.left);
    EXPECT_GT(lbl.layout().caption.height, before.caption.height);
    EXPECT_EQ(lbl.lblCaption.text(), "Y");
    EXPECT_EQ(lbl.size(), pixelsOf(fittedBox(lbl.layout())).size());

    lbl.setSubscript("c,V");
    // The caption's family follows the symbol switch again; its size and weight stay.
    EXPECT_EQ(lbl.captionFont().Name, "Symbol");
    EXPECT_EQ(lbl.captionFont().Size, 14);
    EXPECT_TRUE(lbl.captionFont().Bold);
    EXPECT_EQ(lbl.lblCaption.text(), QString(QChar(0x03A8)));
    EXPECT_EQ(lbl.layout().caption.top, lbl.layout().superscript.height / 2);
    EXPECT_EQ(lbl.layout().after.left, lbl.layout().subscript.right());
}

TEST(cvFerloque, EverySetterTellsTheHost) {
    cvFerloque lbl;
    std::vector<std::string> changed;
    lbl.PropertyChanged.connect([&](const std::string& name) { changed.push_back(name); });
    lbl.setAutoResize(false);
    lbl.setCaption("Y");
    lbl.setSubscript("1");
    lbl.setSuperscript("2");
    lbl.setUseGreekSymbol(true);
    lbl.setAfterCaption(":");
    EXPECT_EQ(changed, (std::vector<std::string>{"AutoResize", "Caption", "Subscript",
                                                 "Superscript", "UseGreekSymbol", "AfterCaption"}));
}

TEST(cvFerloque, StoredPropertiesWrittenAndReadBack) {
    cvFerloque lbl;
    lbl.setCaption("Y");
    lbl.setUseGreekSymbol(true);
    lbl.setSubscript("cp,N");
    platform::PropertyBag bag;
    lbl.WriteProperties(bag);
    // The four texts always, even when empty; the flags only when not their defaults.
    using Entries = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(bag.entries(), (Entries{{"aftercaption", ""},
                                      {"caption", "Y"},
                                      {"subscript", "cp,N"},
                                      {"superscript", ""},
                                      {"usegreeksymbol", "True"}}));

    cvFerloque loaded;
    loaded.ReadProperties(bag);
    EXPECT_EQ(loaded.Caption(), "Y");
    EXPECT_EQ(loaded.Subscript(), "cp,N");
    EXPECT_TRUE(loaded.UseGreekSymbol());
    EXPECT_TRUE(loaded.AutoResize());
    EXPECT_EQ(loaded.lblCaption.text(), QString(QChar(0x03A8)));
    EXPECT_EQ(loaded.layout().subscript.left, loaded.layout().caption.right());

    loaded.setAutoResize(false);
    loaded.setUseGreekSymbol(false);
    loaded.WriteProperties(bag);
    EXPECT_EQ(bag.ReadProperty("AutoResize"), "False");
    EXPECT_FALSE(bag.contains("UseGreekSymbol"));
    cvFerloque again;
    again.ReadProperties(bag);
    EXPECT_FALSE(again.AutoResize());
    EXPECT_FALSE(again.UseGreekSymbol());

    // A form without the keys gives the defaults; a flag that cannot be read stays as it was.
    platform::PropertyBag sparse;
    sparse.WriteProperty("usegreeksymbol", "perhaps");
    again.setUseGreekSymbol(true);
    again.ReadProperties(sparse);
    EXPECT_EQ(again.Caption(), "X");
    EXPECT_EQ(again.Subscript(), "");
    EXPECT_TRUE(again.UseGreekSymbol());
    EXPECT_TRUE(again.AutoResize());
}

TEST(cvFerloque, PictureOfTheDesignOptionsLabels) {
    // The nine modification factors of the design options for ACI 318-05, with a superscript
    // case beside them, for a person to look at.
    const char* subscripts[] = {"ec,N", "ed,N", "c,N", "c,P", "cp,N", "ec,V", "ed,V", "c,V", "h,V"};
    QWidget page;
    page.resize(260, 130);
    int i = 0;
    for (const char* s : subscripts) {
        auto* lbl = new cvFerloque(&page);
        lbl->Move(120 + 1800 * (i / 5), 120 + 360 * (i % 5));
        lbl->setCaption("Y");
        lbl->setUseGreekSymbol(true);
        lbl->setSubscript(s);
        lbl->setAfterCaption(":");
        ++i;
    }
    auto* power = new cvFerloque(&page);
    power->Move(1920, 1560);
    power->setCaption("f");
    power->setUseGreekSymbol(true);
    power->setSubscript("c");
    power->setSuperscript("0.5");
    power->setAfterCaption(" =");
    saveForPerson(page, "cvFerloque-designoptions.png");
    EXPECT_TRUE(
        std::filesystem::exists(testsupport::testOutputDir() / "cvFerloque-designoptions.png"));
}
