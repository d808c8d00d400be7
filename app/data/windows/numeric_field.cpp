#include "app/data/windows/numeric_field.h"

#include "app/data/key_filters.h"
#include "platform/errors/errors.h"
#include "platform/text/text.h"

#include <cmath>

namespace kelvarin {

namespace {

// The number of a whole number's text: no point, no fraction.
std::optional<double> wholeNumber(const std::string& text) {
    const auto read = platform::parseNumber(text);
    if (!read || text.find('.') != std::string::npos || *read != std::trunc(*read))
        return std::nullopt;
    return read;
}

} // namespace

void ValuesBeforeEntry::restore(float& value) const {
    if (const auto before = held_.find(&value); before != held_.end())
        value = before->second;
}

void ValuesBeforeEntry::keep(float& value, std::optional<float> read, bool takes) const {
    if (!takes)
        restore(value);
    else if (read)
        value = *read;
}

NumericField::NumericField(platform::ComboBox* box, Value value, FieldKind kind)
    : box_(box), value_(std::move(value)), kind_(kind) {}

void NumericField::connect(std::function<void(FieldEntry)> entered) {
    box_->Change.connect([entered] { entered(FieldEntry::Change); });
    box_->Click.connect([entered] { entered(FieldEntry::Click); });
    box_->KeyPress.connect([entered](std::int16_t& key) {
        // Every character reaches the text: a letter dropped would join the digits around it
        // into another number; the field marks a text that is no number.
        numberTextKeys(key);
        // Tab and the editing keys do their own work; a paste reaches the field as a change.
        if (key != 0 && !isNavigationOrEditingKey(key))
            entered(FieldEntry::Key);
    });
}

std::optional<float> NumericField::number() const {
    return platform::parseFloat(box_->Text());
}

std::optional<std::int16_t> wholeCount(const std::string& text) {
    if (!wholeNumber(text))
        return std::nullopt;
    return platform::parseInt16(text);
}

std::optional<std::int16_t> NumericField::count() const {
    return wholeCount(box_->Text());
}

bool NumericField::empty() const {
    return box_->Text().empty();
}

bool NumericField::takes() const {
    if (empty())
        return true;
    return kind_ == FieldKind::Count ? count().has_value() : number().has_value();
}

bool NumericField::store() const {
    const auto read = number();
    if (read)
        value() = *read;
    return read.has_value();
}

float NumericField::required() const {
    const auto read = number();
    if (!read)
        platform::raiseError(platform::ErrorNumber::TypeMismatch);
    return *read;
}

std::int16_t NumericField::requiredCount() const {
    if (const auto read = count())
        return *read;
    platform::raiseError(wholeNumber(box_->Text()) ? platform::ErrorNumber::Overflow
                                                   : platform::ErrorNumber::TypeMismatch);
}

void NumericField::show() const {
    show(value());
}

void NumericField::show(float shown) const {
    box_->setText(platform::floatText(shown));
}

void NumericField::refuse() const {
    box_->setBackColor(refusedField);
}

void NumericField::accept() const {
    if (refused())
        box_->setBackColor(white);
}

bool NumericField::refused() const {
    return box_->BackColor() == refusedField;
}

bool NumericField::checkNonZero(bool paint) const {
    const auto read = number();
    if (!empty() && read && *read != 0)
        return true;
    if (paint)
        refuse();
    return false;
}

} // namespace kelvarin
