// Ordinary controls: values set from code raise the change and click events at once, text boxes
// filter keys and keep the focus when Validate cancels, tabs hide, the resizer rescales a page's
// controls before the page redraws, and Escape clicks a window's cancel button.

#include "platform/widgets/widgets.h"
#include "qt_application.h"

#include <QTest>

using namespace platform;

TEST(Widgets, ValuesSetFromCodeRaiseTheirEventsAtOnce) {
    QWidget page;
    TextBox txt(&page);
    CheckBox chk("Cracked", &page);
    OptionButton optYes("Yes", &page), optNo("No", &page);
    ListBox lst(&page);
    std::vector<std::string> events;
    txt.Change.connect([&] { events.push_back("txt " + txt.Text()); });
    chk.Click.connect([&] { events.push_back("chk " + std::to_string(chk.Value())); });
    optYes.Click.connect([&] { events.push_back("optYes"); });
    optNo.Click.connect([&] { events.push_back("optNo"); });
    lst.Click.connect([&] { events.push_back("lst " + std::to_string(lst.ListIndex())); });

    txt.setText("12.5");
    txt.setText("12.5"); // no change of text, no event
    chk.setValue(1);
    chk.setValue(1);
    optYes.setValue(true);
    optNo.setValue(true); // the other option is cleared without a Click of its own
    lst.AddItem("#3");
    lst.AddItem("#4");
    lst.setItemData(1, 44);
    lst.setListIndex(1);
    EXPECT_EQ(events, (std::vector<std::string>{"txt 12.5", "chk 1", "optYes", "optNo", "lst 1"}));
    EXPECT_EQ(lst.ItemData(1), 44);
    EXPECT_FALSE(optYes.Value());
}

TEST(Widgets, TextBoxKeyFilterAndValidate) {
    Form page;
    TextBox txtWidth(&page), txtHeight(&page);
    txtWidth.KeyPress.connect([](std::int16_t& k) {
        if (k != 8 && k != '.' && (k < '0' || k > '9'))
            k = 0;
    });
    bool refuse = true;
    int validations = 0;
    txtWidth.Validate.connect([&](bool& cancel) {
        ++validations;
        cancel = refuse;
    });
    page.Show();
    QApplication::setActiveWindow(&page);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&page));
    txtWidth.setFocus();
    QTest::keyClicks(&txtWidth, "2-4.a5");
    EXPECT_EQ(txtWidth.Text(), "24.5");

    txtHeight.setFocus();
    EXPECT_EQ(validations, 1);
    EXPECT_TRUE(txtWidth.hasFocus());
    refuse = false;
    txtHeight.setFocus();
    EXPECT_EQ(validations, 2);
    EXPECT_TRUE(txtHeight.hasFocus());
}

TEST(Widgets, TabsHideAndSelect) {
    TabStrip tabs;
    tabs.addTab(new QWidget, "General");
    tabs.addTab(new QWidget, "Concrete");
    tabs.addTab(new QWidget, "Factors");
    std::vector<int> shown;
    tabs.Click.connect([&](int i) { shown.push_back(i); });
    tabs.setTabVisible(1, false);
    tabs.setTab(2);
    EXPECT_FALSE(tabs.TabVisible(1));
    EXPECT_EQ(tabs.Tab(), 2);
    EXPECT_EQ(shown.back(), 2);
}

TEST(Widgets, ResizerRescalesControlsThenRedraws) {
    QWidget page;
    page.resize(400, 200);
    page.show();
    QWidget grid(&page), picture(&page);
    grid.setGeometry(10, 10, 200, 100);
    picture.setGeometry(220, 10, 100, 100);
    Resizer resizer(page);
    resizer.capture();
    std::vector<std::string> order;
    resizer.BeforeControlResize.connect([&](QWidget* w, bool& skip) { skip = w == &picture; });
    resizer.AfterResize.connect([&] { order.push_back("redraw"); });
    page.resize(800, 300);
    EXPECT_EQ(grid.geometry(), QRect(20, 15, 400, 150)); // twice as wide, 1.5 times as high
    EXPECT_EQ(picture.geometry(), QRect(220, 10, 100, 100));
    EXPECT_EQ(order, (std::vector<std::string>{"redraw"}));
}

TEST(Widgets, ImageListCountsFromOne) {
    ImageList images;
    QPixmap p(16, 16);
    p.fill(Qt::red);
    images.add("Light Blue", QPixmap(16, 16));
    EXPECT_EQ(images.add("Aqua", p), 2);
    EXPECT_EQ(images.indexOf("Aqua"), 2);
    EXPECT_EQ(images.indexOf("Violet"), 0);
    EXPECT_TRUE(images.picture(0).isNull());
    EXPECT_EQ(images.picture(2).toImage().pixelColor(0, 0), QColor(Qt::red));
}

TEST(Widgets, ClicksAndTheMultiLineBoxRaiseTheTextBoxEvents) {
    Form page;
    TextBox txtCoName(&page);
    MultiLineTextBox txtCoAdd(&page);
    txtCoAdd.move(0, 40);
    std::vector<std::string> events;
    txtCoName.Click.connect([&] { events.push_back("name click"); });
    txtCoAdd.Click.connect([&] { events.push_back("address click"); });
    txtCoAdd.Change.connect([&] { events.push_back("address " + txtCoAdd.Text()); });
    txtCoAdd.KeyPress.connect([&](std::int16_t& k) {
        if (k == '#')
            k = 0;
    });
    txtCoAdd.GotFocus.connect([&] { events.push_back("address focus"); });
    txtCoAdd.LostFocus.connect([&] { events.push_back("address left"); });
    page.Show();
    QApplication::setActiveWindow(&page);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&page));

    QTest::mouseClick(&txtCoName, Qt::LeftButton);
    txtCoAdd.setFocus();
    QTest::mouseClick(txtCoAdd.viewport(), Qt::LeftButton);
    events.clear();
    QTest::keyClicks(&txtCoAdd, "1#2");
    EXPECT_EQ(txtCoAdd.Text(), "12");
    txtCoAdd.setText("1 Main St\nSpringfield"); // from code: Change too
    txtCoAdd.setSelStart(2);
    txtCoAdd.setSelLength(100); // cut at the end of the text
    EXPECT_EQ(txtCoAdd.SelLength(), 19);
    txtCoName.setFocus();
    EXPECT_EQ(events, (std::vector<std::string>{"address 1", "address 12",
                                                "address 1 Main St\nSpringfield", "address left"}));
    txtCoAdd.setBackColor(rgb(0, 255, 0));
    EXPECT_EQ(txtCoAdd.BackColor(), rgb(0, 255, 0));
}

// True when some pixel of the image has exactly the colour.
static bool hasPixel(const QImage& image, const QColor& colour) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == colour)
                return true;
    return false;
}

TEST(Widgets, ForeColourOfLabelFrameCaptionAndTextBox) {
    const OleColour darkBlue = 0x800000; // &H00800000&: blue 128
    const QColor blue(0, 0, 128);
    Label label("Version 4.3.0");
    label.setForeColor(darkBlue);
    EXPECT_EQ(label.ForeColor(), darkBlue);
    EXPECT_EQ(label.palette().color(QPalette::WindowText), blue);

    TextBox txt;
    txt.setText("12.5");
    txt.setForeColor(rgb(255, 0, 0));
    EXPECT_EQ(txt.ForeColor(), rgb(255, 0, 0));
    EXPECT_EQ(txt.palette().color(QPalette::Text), QColor(255, 0, 0));
    EXPECT_EQ(txt.BackColor(), 0xFFFFFFu); // the back colour is its own

    // The frame's caption takes the colour; a label inside keeps its black text.
    Frame frame("Concrete");
    Label inside("fc", &frame);
    inside.setGeometry(10, 30, 60, 20);
    frame.resize(160, 60);
    frame.setForeColor(darkBlue);
    EXPECT_EQ(frame.ForeColor(), darkBlue);
    QImage caption = frame.grab(QRect(0, 0, 160, 20)).toImage();
    QImage body = inside.grab().toImage();
    EXPECT_TRUE(hasPixel(caption, blue));
    EXPECT_FALSE(hasPixel(body, blue));
}

TEST(Widgets, EscapeClicksTheCancelButtonWhileItCanBeClicked) {
    Form dialog;
    TextBox txtName(&dialog);
    CommandButton cmdOK("&OK", &dialog), cmdCancel("&Cancel", &dialog);
    int cancels = 0, oks = 0;
    cmdCancel.Click.connect([&] { ++cancels; });
    cmdOK.Click.connect([&] { ++oks; });
    cmdCancel.setCancel(true);
    EXPECT_TRUE(cmdCancel.Cancel());
    EXPECT_FALSE(cmdOK.Cancel());
    dialog.Show();
    QApplication::setActiveWindow(&dialog);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    txtName.setFocus();
    QTest::keyClick(&txtName, Qt::Key_Escape); // from any control of the window
    EXPECT_EQ(cancels, 1);
    cmdCancel.setEnabled(false);
    QTest::keyClick(&txtName, Qt::Key_Escape);
    cmdCancel.setEnabled(true);
    cmdCancel.setCancel(false);
    QTest::keyClick(&txtName, Qt::Key_Escape);
    EXPECT_EQ(cancels, 1);
    EXPECT_EQ(oks, 0);
}
