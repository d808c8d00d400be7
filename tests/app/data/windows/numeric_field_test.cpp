// The number field: the keys it lets through to its box, what it reports to its page, and the
// reading of its text into the record's value, refused with the refused colour when the text is
// no number a 32-bit float holds.

#include "app/data/windows/numeric_field.h"
#include "platform/forms/forms.h"
#include "qt_application.h"
#include "testsupport.h"

#include "platform/errors/errors.h"

#include <QLineEdit>
#include <QTest>

#include <optional>
#include <string>
#include <vector>

using kelvarin::FieldEntry;
using kelvarin::FieldKind;
using kelvarin::NumericField;

namespace {

class NumericFieldTest : public ::testing::Test {
protected:
    platform::Form window;
    platform::ComboBox* box = new platform::ComboBox(true, &window);
    platform::ComboBox* next = new platform::ComboBox(true, &window);
    float stored = 7;
    std::vector<FieldEntry> entries;

    NumericField makeField(FieldKind kind = FieldKind::Number) {
        return NumericField(
            box, [this]() -> float& { return stored; }, kind);
    }
    void show() {
        QWidget::setTabOrder(box, next);
        window.show();
        box->setFocus();
    }
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(window.focusWidget(), key, modifiers);
    }
};

TEST_F(NumericFieldTest, KeysReachTheTextAndAreReportedAsATextBoxWouldTakeThem) {
    auto field = makeField();
    field.connect([this](FieldEntry entry) { entries.push_back(entry); });
    show();
    // Every character reaches the text: a letter dropped would join the digits around it
    // ("1e300" into 1300); the text is then no number, which the page marks.
    QTest::keyClicks(window.focusWidget(), "a-1.5x");
    EXPECT_EQ(box->Text(), "a-1.5x");
    EXPECT_FALSE(field.takes());
    const std::vector<FieldEntry> keys(6, FieldEntry::Key);
    std::vector<FieldEntry> typed;
    for (auto e : entries)
        if (e == FieldEntry::Key)
            typed.push_back(e);
    EXPECT_EQ(typed, keys) << "every key typed";

    // Ctrl+A selects, so retyping replaces; Tab moves on and is no entry of the field.
    entries.clear();
    press(Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(window.focusWidget(), "40");
    EXPECT_EQ(box->Text(), "40");
    press(Qt::Key_Tab);
    EXPECT_TRUE(next->isAncestorOf(window.focusWidget()) || window.focusWidget() == next);
    QTest::keyClicks(window.focusWidget(), "9");
    EXPECT_EQ(box->Text(), "40");
}

// A count holds whole numbers: a point typed into it reaches the text (dropped, "4.5" would read
// 45), and a text with a point, a fraction or beyond 16 bits is none the count takes.
TEST_F(NumericFieldTest, ACountTakesOnlyAWholeNumberWithinSixteenBits) {
    auto field = makeField(FieldKind::Count);
    field.connect([](FieldEntry) {});
    show();
    QTest::keyClicks(window.focusWidget(), "4.5");
    EXPECT_EQ(box->Text(), "4.5");
    struct Case {
        const char* text;
        std::optional<std::int16_t> count;
        bool takes;
    };
    const Case cases[] = {
        {"45", 45, true},
        {" 12 ", 12, true},
        {"32767", 32767, true},
        {"", std::nullopt, true}, // nothing entered yet
        {"4.5", std::nullopt, false},
        {"4.", std::nullopt, false},
        {"0.0001", std::nullopt, false},
        {"1e-1", std::nullopt, false},
        {"32768", std::nullopt, false},
        {"1000000000000", std::nullopt, false},
        {"x", std::nullopt, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        box->setText(c.text);
        EXPECT_EQ(field.count(), c.count);
        EXPECT_EQ(field.takes(), c.takes);
    }
    box->setText("7.5");
    EXPECT_EQ(testsupport::errorOf([&] { field.requiredCount(); }),
              platform::ErrorNumber::TypeMismatch)
        << "never rounded to 8";
    box->setText("40000");
    EXPECT_EQ(testsupport::errorOf([&] { field.requiredCount(); }),
              platform::ErrorNumber::Overflow);
}

TEST_F(NumericFieldTest, OnlyANumberAFloatHoldsIsStored) {
    auto field = makeField();
    struct Case {
        std::string text;
        bool stores;
        float value;
    };
    const std::vector<Case> cases{
        {"12.5", true, 12.5f},
        {" 3 ", true, 3.0f},
        {"", false, 7},
        {"abc", false, 7},
        {"1.5x", false, 7},
        {"1e44", false, 7},
        {std::string(42, '9'), false, 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        stored = 7;
        box->setText(c.text);
        EXPECT_EQ(field.store(), c.stores);
        EXPECT_EQ(stored, c.value);
        if (!c.stores) {
            EXPECT_THROW(field.required(), platform::Error);
        }
    }
    box->setText("40000");
    EXPECT_EQ(field.count(), std::nullopt) << "beyond 16 bits";
    EXPECT_THROW(field.requiredCount(), platform::Error);

    stored = 36;
    field.show();
    EXPECT_EQ(box->Text(), "36");
}

TEST_F(NumericFieldTest, ARefusedFieldShowsTheRefusedColourUntilAccepted) {
    auto field = makeField();
    for (const char* text : {"", "0", "x"}) {
        SCOPED_TRACE(text);
        box->setBackColor(kelvarin::white);
        box->setText(text);
        EXPECT_FALSE(field.checkNonZero(false));
        EXPECT_EQ(box->BackColor(), kelvarin::white) << "a quiet check paints nothing";
        EXPECT_FALSE(field.checkNonZero(true));
        EXPECT_EQ(box->BackColor(), kelvarin::refusedField);
        field.accept();
        EXPECT_EQ(box->BackColor(), kelvarin::white);
    }
    box->setText("2.5");
    EXPECT_TRUE(field.checkNonZero(true));
    EXPECT_EQ(box->BackColor(), kelvarin::white);
}

} // namespace
