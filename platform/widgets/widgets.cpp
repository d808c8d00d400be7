// Ordinary controls with the program's events, the image list and the resizer.

#include "platform/widgets/widgets.h"

#include <QEvent>
#include <QTextCursor>

#include <QPointer>
#include <algorithm>

namespace platform {

QColor toQColor(OleColour c) {
    return QColor(redOf(c), greenOf(c), blueOf(c));
}
OleColour oleColourOf(const QColor& c) {
    return rgb(c.red(), c.green(), c.blue());
}

void setPaletteColour(QWidget& widget, QPalette::ColorRole role, OleColour colour) {
    QPalette p = widget.palette();
    p.setColor(role, toQColor(colour));
    widget.setPalette(p);
}

TextBox::TextBox(QWidget* parent) : TextControl(parent) {
    QObject::connect(this, &QLineEdit::textChanged, this, [this] { Change.raise(); });
}

MultiLineTextBox::MultiLineTextBox(QWidget* parent) : TextControl(parent) {
    setTabChangesFocus(true);
    QObject::connect(this, &QPlainTextEdit::textChanged, this, [this] { Change.raise(); });
}

void MultiLineTextBox::setText(const std::string& t) {
    QString text = QString::fromStdString(t);
    if (text != toPlainText())
        setPlainText(text);
}

int MultiLineTextBox::SelStart() const {
    return textCursor().selectionStart();
}

int MultiLineTextBox::SelLength() const {
    QTextCursor c = textCursor();
    return c.selectionEnd() - c.selectionStart();
}

void MultiLineTextBox::setSelStart(int start) {
    QTextCursor c = textCursor();
    c.setPosition(std::clamp(start, 0, static_cast<int>(toPlainText().size())));
    setTextCursor(c);
}

void MultiLineTextBox::setSelLength(int length) {
    QTextCursor c = textCursor();
    int start = c.selectionStart();
    int end =
        std::clamp(start + std::max(length, 0), start, static_cast<int>(toPlainText().size()));
    c.setPosition(start);
    c.setPosition(end, QTextCursor::KeepAnchor);
    setTextCursor(c);
}

CheckBox::CheckBox(const std::string& caption, QWidget* parent)
    : QCheckBox(QString::fromStdString(caption), parent) {
    QObject::connect(this, &QCheckBox::stateChanged, this, [this] { Click.raise(); });
}

int CheckBox::Value() const {
    switch (checkState()) {
    case Qt::Checked:
        return 1;
    case Qt::PartiallyChecked:
        return 2;
    default:
        return 0;
    }
}

void CheckBox::setValue(int value) {
    if (value == 2)
        setTristate(true);
    setCheckState(value == 1 ? Qt::Checked : value == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
}

OptionButton::OptionButton(const std::string& caption, QWidget* parent)
    : QRadioButton(QString::fromStdString(caption), parent) {
    QObject::connect(this, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            Click.raise();
    });
}

CommandButton::CommandButton(const std::string& caption, QWidget* parent)
    : QPushButton(QString::fromStdString(caption), parent) {
    QObject::connect(this, &QPushButton::clicked, this, [this] { Click.raise(); });
}

void CommandButton::setCancel(bool on) {
    if (on == Cancel())
        return;
    if (!on) {
        delete cancelKey_;
        cancelKey_ = nullptr;
        return;
    }
    // Owned by the button, so the key follows it into whatever window it sits in.
    cancelKey_ = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    cancelKey_->setContext(Qt::WindowShortcut);
    QObject::connect(cancelKey_, &QShortcut::activated, this, [this] {
        if (isEnabled() && isVisible())
            click();
    });
}

Label::Label(const std::string& caption, QWidget* parent)
    : QLabel(QString::fromStdString(caption), parent) {}

void Label::setForeColor(OleColour colour) {
    fore_ = colour;
    setPaletteColour(*this, QPalette::WindowText, colour);
}

Frame::Frame(const std::string& caption, QWidget* parent)
    : QGroupBox(QString::fromStdString(caption), parent) {}

void Frame::setForeColor(OleColour colour) {
    fore_ = colour;
    // Only the caption: a palette would pass the colour on to the controls inside.
    if (objectName().isEmpty())
        setObjectName(QString("frame%1").arg(reinterpret_cast<quintptr>(this), 0, 16));
    setStyleSheet(
        QString("QGroupBox#%1::title { color: %2; }").arg(objectName(), toQColor(colour).name()));
}

ListBox::ListBox(QWidget* parent) : QListWidget(parent) {
    QObject::connect(this, &QListWidget::currentRowChanged, this, [this] { Click.raise(); });
}

void ListBox::AddItem(const std::string& text, int index) {
    auto* item = new QListWidgetItem(QString::fromStdString(text));
    item->setData(Qt::UserRole, 0);
    if (index < 0 || index > count())
        addItem(item);
    else
        insertItem(index, item);
}

void ListBox::RemoveItem(int index) {
    delete takeItem(index);
}

std::string ListBox::List(int index) const {
    QListWidgetItem* i = item(index);
    return i ? i->text().toStdString() : std::string();
}

std::int32_t ListBox::ItemData(int index) const {
    QListWidgetItem* i = item(index);
    return i ? i->data(Qt::UserRole).toInt() : 0;
}

void ListBox::setItemData(int index, std::int32_t data) {
    if (QListWidgetItem* i = item(index))
        i->setData(Qt::UserRole, data);
}

bool ListBox::Selected(int index) const {
    QListWidgetItem* i = item(index);
    return i && i->isSelected();
}

void ListBox::setSelected(int index, bool on) {
    if (QListWidgetItem* i = item(index)) {
        i->setSelected(on);
        Click.raise();
    }
}

void ListBox::setMultiSelect(bool on) {
    setSelectionMode(on ? QAbstractItemView::MultiSelection : QAbstractItemView::SingleSelection);
}

TabStrip::TabStrip(QWidget* parent) : QTabWidget(parent) {
    QObject::connect(this, &QTabWidget::currentChanged, this, [this](int i) { Click.raise(i); });
}

int ImageList::add(const std::string& key, const QPixmap& picture) {
    pictures_.emplace_back(key, picture);
    return count();
}

QPixmap ImageList::picture(int index) const {
    if (index < 1 || index > count())
        return {};
    return pictures_[index - 1].second;
}

int ImageList::indexOf(const std::string& key) const {
    for (int i = 0; i < count(); ++i)
        if (pictures_[i].first == key)
            return i + 1;
    return 0;
}

namespace {

class ResizeWatcher : public QObject {
public:
    ResizeWatcher(QWidget& page, Resizer& r) : resizer_(r) { page.installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Resize)
            resizer_.rescale();
        return false;
    }

private:
    Resizer& resizer_;
};

} // namespace

Resizer::Resizer(QWidget& page) : page_(page) {}

Resizer::~Resizer() {
    delete watcher_;
}

void Resizer::capture() {
    designed_ = page_.size();
    geometry_.clear();
    for (QWidget* w : page_.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        geometry_[w] = w->geometry();
    if (!watcher_)
        watcher_ = new ResizeWatcher(page_, *this);
}

void Resizer::rescale() {
    if (designed_.width() <= 0 || designed_.height() <= 0)
        return;
    double sx = static_cast<double>(page_.width()) / designed_.width();
    double sy = static_cast<double>(page_.height()) / designed_.height();
    for (auto& [w, g] : geometry_) {
        QPointer<QWidget> control(w);
        if (!control || control->parentWidget() != &page_)
            continue;
        bool skip = false;
        BeforeControlResize.raise(w, skip);
        if (skip)
            continue;
        w->setGeometry(static_cast<int>(g.x() * sx + 0.5), static_cast<int>(g.y() * sy + 0.5),
                       static_cast<int>(g.width() * sx + 0.5),
                       static_cast<int>(g.height() * sy + 0.5));
    }
    AfterResize.raise();
}

} // namespace platform
