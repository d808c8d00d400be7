// Combo boxes: item data, sorted lists, events raised by code, the key filter, typed text kept as
// typed, the refused colour as painted; the multi-column combo over a small in-memory data set
// (bound text, shown column, hidden columns, list open and close).

#include "list_box_typing.h"
#include "platform/combos/combos.h"
#include "qt_application.h"
#include "window_picture.h"

#include <QLineEdit>
#include <QStyleOptionComboBox>
#include <QTableView>
#include <QTest>

#include <map>

using namespace platform;

TEST(Combos, SortedItemsWithDataAndEventsFromCode) {
    ComboBox cbo;
    cbo.Sorted = true;
    for (const char* s : {"ksi", "MPa", "kPa", "psi"})
        cbo.AddItem(s);
    EXPECT_EQ(cbo.ListIndex(), -1); // nothing selected until code or the person selects
    std::vector<std::string> list;
    for (int i = 0; i < cbo.ListCount(); ++i)
        list.push_back(cbo.List(i));
    EXPECT_EQ(list, (std::vector<std::string>{"kPa", "ksi", "MPa", "psi"}));
    cbo.setItemData(2, 1000);
    int clicks = 0;
    cbo.Click.connect([&] { ++clicks; });
    cbo.setListIndex(2);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(cbo.ItemData(cbo.ListIndex()), 1000);
    cbo.setText("PSI"); // a list box selects the item with that text
    EXPECT_EQ(cbo.Text(), "psi");
    EXPECT_EQ(clicks, 2);
}

TEST(Combos, EditableComboFiltersKeysAndRaisesChange) {
    Form page;
    ComboBox cboSteelwt(true, &page);
    cboSteelwt.KeyPress.connect([](std::int16_t& k) {
        if (!(k == 8 || k == 46 || (k >= 48 && k <= 57)))
            k = 0;
    });
    std::vector<std::string> changes;
    cboSteelwt.Change.connect([&] { changes.push_back(cboSteelwt.Text()); });
    cboSteelwt.setText("490");
    page.Show();
    QTest::keyClicks(cboSteelwt.lineEdit(), "-1,.5 ");
    EXPECT_EQ(cboSteelwt.Text(), "4901.5");
    EXPECT_EQ(changes.front(), "490");
    EXPECT_EQ(changes.back(), "4901.5");
}

TEST(Combos, FocusBackColourAndTheSelectionOfTheEditText) {
    Form page;
    ComboBox cboSteelwt(true, &page), cboSteelelas(true, &page);
    cboSteelelas.move(0, 40);
    std::vector<std::string> events;
    cboSteelwt.GotFocus.connect([&] {
        events.push_back("got");
        cboSteelwt.setSelLength(static_cast<int>(cboSteelwt.Text().size()));
    });
    cboSteelwt.LostFocus.connect([&] { events.push_back("lost"); });
    cboSteelwt.setText("490");
    page.Show();
    QApplication::setActiveWindow(&page);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&page));
    cboSteelelas.setFocus();
    events.clear();
    cboSteelwt.setSelStart(0);
    cboSteelwt.setFocus();
    EXPECT_EQ(cboSteelwt.SelStart(), 0);
    EXPECT_EQ(cboSteelwt.SelLength(), 3);
    cboSteelwt.setSelStart(1);
    cboSteelwt.setSelLength(10); // cut at the end of the text
    EXPECT_EQ(cboSteelwt.SelStart(), 1);
    EXPECT_EQ(cboSteelwt.SelLength(), 2);
    cboSteelelas.setFocus();
    EXPECT_EQ(events, (std::vector<std::string>{"got", "lost"}));

    EXPECT_EQ(cboSteelwt.BackColor(), rgb(255, 255, 255));
    cboSteelwt.setBackColor(rgb(0, 255, 0));
    EXPECT_EQ(cboSteelwt.BackColor(), rgb(0, 255, 0));
    EXPECT_EQ(cboSteelwt.lineEdit()->palette().color(QPalette::Base), QColor(0, 255, 0));
}

// A person clicks the box, selects its text, types the start of a listed value and leaves with
// Tab: the box keeps what was typed, and no item is picked for them.
TEST(Combos, ATypedStartOfAListedValueStaysAsTyped) {
    struct Case {
        std::vector<std::string> items;
        std::string typed;
    };
    const std::vector<Case> cases = {
        {{"3000", "4000", "5000", "6000", "7000", "8000", "9000", "10000"}, "1000"}, // f'c, psi
        {{"140", "145", "150", "155", "160", "165", "170"}, "15"},
        {{"Commercial", "Environmental", "Other"}, "Oth"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        Form page;
        auto* box = new ComboBox(true, &page);
        auto* next = new ComboBox(true, &page);
        next->move(0, 40);
        for (const auto& item : c.items)
            box->AddItem(item);
        box->setText(c.items.front());
        int clicks = 0;
        box->Click.connect([&] { ++clicks; });
        page.show();
        QApplication::setActiveWindow(&page);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&page));
        testsupport::typeInto(*box, QString::fromStdString(c.typed));
        EXPECT_EQ(box->Text(), c.typed);
        EXPECT_EQ(box->SelLength(), 0) << "nothing offered after the caret";
        testsupport::keyToFocus(Qt::Key_Tab);
        EXPECT_TRUE(next->hasFocus());
        EXPECT_EQ(box->Text(), c.typed);
        EXPECT_EQ(box->ListIndex(), -1);
        EXPECT_EQ(clicks, 0);
    }
}

namespace {

// The colour that covers most of the rectangle of the picture, as "#rrggbb".
std::string mostOf(const QImage& picture, const QRect& rect) {
    std::map<QRgb, int> seen;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            ++seen[picture.pixel(x, y)];
    const auto most = std::max_element(seen.begin(), seen.end(),
                                       [](auto& a, auto& b) { return a.second < b.second; });
    return QColor::fromRgb(most->first).name().toStdString();
}

} // namespace

// A refused box shows the refused colour behind its text, whether the person types into it or
// picks from its list: the same colour on the screen, not a toned-down button face.
TEST(Combos, ARefusedListOnlyBoxPaintsTheColourOfARefusedEditableBox) {
    const OleColour refused = rgb(0, 255, 0);
    Form page;
    page.resize(200, 120);
    // The editable box comes first and holds the focus: the two list-only boxes look alike.
    ComboBox editable(true, &page), listOnly(false, &page), untouched(false, &page);
    for (ComboBox* box : {&listOnly, &editable, &untouched}) {
        box->AddItem("#5");
        box->setListIndex(0);
        box->resize(120, 24);
    }
    listOnly.move(0, 40);
    untouched.move(0, 80);
    listOnly.setBackColor(refused);
    editable.setBackColor(refused);
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    const QImage picture = page.grab().toImage();
    testsupport::savePicture(picture, "ComboBox-refused.png");

    const auto fieldOf = [&](ComboBox& box) {
        QStyleOptionComboBox option;
        option.initFrom(&box);
        option.editable = box.isEditable();
        const QRect field = box.style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                        QStyle::SC_ComboBoxEditField, &box);
        return field.translated(box.pos());
    };
    EXPECT_EQ(mostOf(picture, fieldOf(editable)), "#00ff00");
    EXPECT_EQ(mostOf(picture, fieldOf(listOnly)), "#00ff00");
    EXPECT_NE(mostOf(picture, fieldOf(untouched)), "#00ff00");

    listOnly.setBackColor(rgb(255, 255, 255)); // accepted again: the box as designed
    const QImage accepted = page.grab().toImage();
    EXPECT_EQ(mostOf(accepted, fieldOf(listOnly)), mostOf(accepted, fieldOf(untouched)));
}

TEST(Combos, MultiColumnComboOverADataSet) {
    DataSet anchors;
    anchors.columns = {"Anchor ID", "Manufacturer", "Anchor Name", "Diameter"};
    anchors.rows = {{"7", "Acme", "Wedge 1/2", "0.5"},
                    {"9", "Acme", "Wedge 5/8", "0.625"},
                    {"12", "Borel", "Sleeve 3/4", "0.75"}};
    MultiColumnCombo cbo;
    std::vector<std::string> journal;
    cbo.Change.connect([&] { journal.push_back("change " + cbo.BoundText()); });
    cbo.DropDown.connect([&] { journal.push_back("dropdown"); });
    cbo.CloseUp.connect([&] { journal.push_back("closeup"); });
    cbo.setListSource(anchors);
    cbo.setBoundColumn("anchor id");
    cbo.setListField("Anchor Name");
    cbo.setColumnHidden(0, true);
    cbo.setColumnWidth(2, 1500);
    cbo.setColumnCaption(3, "Dia.");
    EXPECT_EQ(cbo.BoundText(), "");

    cbo.setBoundText("9");
    EXPECT_EQ(cbo.ListIndex(), 1);
    EXPECT_EQ(cbo.Text(), "Wedge 5/8");
    EXPECT_EQ(cbo.value(1, "Diameter"), "0.625");
    cbo.setBoundText("99"); // no such anchor: nothing selected
    EXPECT_EQ(cbo.ListIndex(), -1);
    EXPECT_EQ(cbo.Text(), "");

    cbo.show();
    cbo.setListOpen(true);
    EXPECT_TRUE(cbo.ListOpen());
    auto* view = static_cast<QTableView*>(cbo.view());
    EXPECT_TRUE(view->isColumnHidden(0));
    EXPECT_EQ(view->columnWidth(2), 100);
    EXPECT_EQ(cbo.model()->headerData(3, Qt::Horizontal).toString(), "Dia.");
    cbo.setListIndex(2);
    cbo.setListOpen(false);
    EXPECT_FALSE(cbo.ListOpen());
    EXPECT_EQ(journal, (std::vector<std::string>{"change ", "change 9", "change ", "dropdown",
                                                 "change 12", "closeup"}));
}
