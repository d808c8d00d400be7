// Growing controls to their text: the measures of each kind of control, the widening with the
// controls beside it moving along, and the fitters other controls register.

#include "platform/forms/text_fit.h"

#include "platform/forms/forms.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTextDocument>
#include <QToolButton>

#include <algorithm>
#include <map>
#include <vector>

namespace platform {

namespace {

constexpr int rowGap = 2;      // pixels kept between a grown control and the one it moved
constexpr int frameMargin = 6; // pixels kept inside a frame right of its last control
constexpr int textPadding = 2; // pixels either side of a text box's or combo box's text

std::vector<TextFitter>& fitters() {
    static std::vector<TextFitter> list;
    return list;
}

bool fitting = false; // the fitting's own moves and resizes fit nothing again

QString visibleText(const QString& text) {
    QString shown;
    for (int i = 0; i < text.size(); ++i) {
        if (text[i] == '&') {
            if (i + 1 < text.size() && text[i + 1] == '&')
                shown += '&', ++i;
            continue;
        }
        shown += text[i];
    }
    return shown;
}

// A control of a size its owner fixed that arranges its own parts (a formula label's symbol,
// scripts and colon): a part grown in it could only push its neighbours out of sight.
bool arrangesItsParts(const QWidget& w) {
    return !w.isWindow() && !qobject_cast<const QGroupBox*>(&w) &&
           w.minimumSize() == w.maximumSize() && !w.minimumSize().isEmpty();
}

// Widgets that belong to another control's inner working (a combo box's edit, a view's cell
// editor, a menu, the parts of a fixed-size control) are that control's business.
bool isInnerPart(const QWidget& w) {
    for (QWidget* p = w.parentWidget(); p; p = p->parentWidget())
        if (qobject_cast<QComboBox*>(p) || qobject_cast<QAbstractSpinBox*>(p) ||
            qobject_cast<QAbstractItemView*>(p) || qobject_cast<QMenu*>(p) ||
            qobject_cast<QTabBar*>(p) || arrangesItsParts(*p))
            return true;
    return false;
}

bool layoutHolds(const QLayout& layout, const QWidget& w) {
    for (int i = 0; i < layout.count(); ++i) {
        QLayoutItem* item = layout.itemAt(i);
        if (item->widget() == &w || (item->layout() && layoutHolds(*item->layout(), w)))
            return true;
    }
    return false;
}

// Placed by its container's layout (or a layout nested in it).
bool inLayout(const QWidget& w) {
    const QWidget* parent = w.parentWidget();
    return parent && parent->layout() && layoutHolds(*parent->layout(), w);
}

// A window's own frame or a window of its own is never moved as a control.
bool isControl(const QWidget& w) {
    return !w.isWindow() && !qobject_cast<const QMdiSubWindow*>(&w) &&
           !dynamic_cast<const Form*>(&w);
}

int pushButtonWidth(const QPushButton& b) {
    const QString text = b.text();
    if (text.isEmpty())
        return 0;
    const QSize contents = b.fontMetrics().size(Qt::TextShowMnemonic, text);
    int icon = b.icon().isNull() ? 0 : b.iconSize().width() + 4;
    QStyle* s = b.style();
    return contents.width() + icon + s->pixelMetric(QStyle::PM_ButtonMargin, nullptr, &b) +
           2 * s->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &b);
}

int groupBoxWidth(const QGroupBox& g) {
    if (g.title().isEmpty())
        return 0;
    QStyleOptionGroupBox option;
    option.initFrom(&g);
    option.text = g.title();
    option.lineWidth = 1;
    option.midLineWidth = 0;
    option.textAlignment = g.alignment();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    if (g.isCheckable())
        option.subControls |= QStyle::SC_GroupBoxCheckBox;
    option.rect = QRect(0, 0, 100000, std::max(g.height(), 40));
    const QRect label =
        g.style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, &g);
    int left = label.left();
    if (g.isCheckable())
        left = g.style()
                   ->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxCheckBox, &g)
                   .left();
    // The caption starts as far in as it ends short of the frame's other edge.
    return label.right() + 1 + left;
}

int comboBoxWidth(const QComboBox& c) {
    const QString text = c.currentText();
    // A picker whose entries hold columns ("|"-separated) draws them itself.
    if (text.isEmpty() || text.contains('|'))
        return 0;
    // The text stands in the box's edit field (an editable box's text box fills it), short of
    // the text box's own margins, and a text box scrolls a text one pixel wider than its room.
    QStyleOptionComboBox option;
    option.initFrom(&c);
    option.editable = c.isEditable();
    option.currentText = text;
    option.frame = c.hasFrame();
    const QRect field =
        c.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &c);
    int margins = 0;
    if (const QLineEdit* edit = c.lineEdit())
        margins = edit->textMargins().left() + edit->textMargins().right();
    return c.width() - field.width() + margins + 2 * textPadding +
           c.fontMetrics().horizontalAdvance(text) + 1;
}

int lineEditWidth(const QLineEdit& e) {
    const QString text = e.text();
    if (text.isEmpty() || e.echoMode() != QLineEdit::Normal)
        return 0;
    QStyleOptionFrame option;
    option.initFrom(&e);
    option.lineWidth = e.hasFrame() ? e.style()->pixelMetric(QStyle::PM_DefaultFrameWidth) : 0;
    const QFontMetrics& fm = e.fontMetrics();
    const QMargins margins = e.textMargins();
    const QSize contents(fm.horizontalAdvance(text) + 2 * textPadding + margins.left() +
                             margins.right(),
                         fm.height());
    return e.style()->sizeFromContents(QStyle::CT_LineEdit, &option, contents, &e).width();
}

// The least width at which a word-wrapped label shows its whole text within its height; 0 when
// even one line of it does not fit its height.
int oneLineWidth(const QLabel& l) {
    const int around = l.width() - l.contentsRect().width() + 2 * l.margin() +
                       std::max(l.indent(), 0) + textPadding;
    return l.fontMetrics().horizontalAdvance(visibleText(l.text())) + around;
}

int wrappedLabelWidth(const QLabel& l) {
    const int oneLine = oneLineWidth(l);
    if (l.heightForWidth(l.width()) <= l.height())
        return l.width();
    if (l.heightForWidth(oneLine) > l.height())
        return 0;
    int low = l.width();
    int high = oneLine;
    while (low < high) {
        const int mid = (low + high) / 2;
        if (l.heightForWidth(mid) <= l.height())
            high = mid;
        else
            low = mid + 1;
    }
    return high;
}

// The siblings of a control that a person sees beside it.
std::vector<QWidget*> shownSiblings(QWidget& control) {
    std::vector<QWidget*> siblings;
    if (QWidget* parent = control.parentWidget())
        for (QWidget* s : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (s != &control && !s->isHidden() && isControl(*s))
                siblings.push_back(s);
    return siblings;
}

void growContainerToHold(QWidget& container);

// A control shorter than its text made taller, when that covers nothing below it; false when it
// would.
bool growDown(QWidget& control, int height) {
    if (height <= control.height())
        return true;
    const QRect taller(control.geometry().topLeft(), QSize(control.width(), height));
    const auto siblings = shownSiblings(control);
    if (std::any_of(siblings.begin(), siblings.end(), [&](QWidget* s) {
            return s->geometry().intersects(taller) &&
                   !s->geometry().intersects(control.geometry());
        }))
        return false;
    control.resize(control.width(), height);
    return true;
}

// The height a one-line label's text needs at its font (each further line a line below).
int textHeightNeeded(const QLabel& l) {
    if (l.text().isEmpty() || !l.pixmap().isNull() || Qt::mightBeRichText(l.text()))
        return 0;
    const QFontMetrics& fm = l.fontMetrics();
    const int lines = static_cast<int>(l.text().count('\n')) + 1;
    return (lines - 1) * fm.lineSpacing() + fm.height() + l.height() - l.contentsRect().height() +
           2 * l.margin();
}

// Widens a control by some pixels: towards its left when it is a right-aligned label with free
// room there, else to the right, moving the controls that it then covers (and those they cover in
// turn) along its row.
void widen(QWidget& control, int extra) {
    if (extra <= 0)
        return;
    const QRect before = control.geometry();
    const std::vector<QWidget*> siblings = shownSiblings(control);
    if (auto* label = qobject_cast<QLabel*>(&control);
        label && (label->alignment() & Qt::AlignRight) && before.left() >= extra) {
        const QRect grown = before.adjusted(-extra, 0, 0, 0);
        const bool free = std::none_of(siblings.begin(), siblings.end(), [&](QWidget* s) {
            return s->geometry().intersects(grown) && !s->geometry().intersects(before);
        });
        if (free) {
            control.setGeometry(grown);
            return;
        }
    }
    control.setGeometry(before.adjusted(0, 0, extra, 0));

    // Each moved control remembers where it stood, so that what overlapped it by design (a
    // backdrop, a line under a row) is never taken for something it now covers.
    std::map<QWidget*, QRect> was{{&control, before}};
    std::vector<QWidget*> moved{&control};
    for (std::size_t i = 0; i < moved.size(); ++i) {
        QWidget* pusher = moved[i];
        const QRect now = pusher->geometry();
        const QRect then = was[pusher];
        for (QWidget* s : siblings) {
            const QRect g = s->geometry();
            if (!g.intersects(now))
                continue;
            if (auto it = was.find(s); it != was.end()) {
                // Two controls pushed along one row to the same place: the one that stood
                // further right moves on past the other.
                if (s == pusher || it->second.left() <= then.left())
                    continue;
            } else {
                if (g.left() < then.left() || g.intersects(then))
                    continue;
                was[s] = g;
            }
            s->move(now.right() + 1 + rowGap, g.top());
            moved.push_back(s);
        }
    }
    if (QWidget* parent = control.parentWidget())
        growContainerToHold(*parent);
}

// A frame (a container control, not a window) grows to hold its controls, and is itself widened
// among its own siblings.
void growContainerToHold(QWidget& container) {
    if (!isControl(container) || inLayout(container) || container.layout())
        return;
    int right = 0;
    for (QWidget* c : container.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!c->isHidden() && isControl(*c))
            right = std::max(right, c->geometry().right() + 1);
    const int extra = right + frameMargin - container.width();
    // Only growth that the fitting caused: a frame drawn narrower than its controls by design
    // (a clipped picture) is left alone unless something moved past its edge.
    if (extra > 0 && right > container.width())
        widen(container, extra);
}

void fitControl(QWidget& w) {
    if (!isControl(w) || w.isHidden() || isInnerPart(w))
        return;
    for (const TextFitter& fitter : fitters())
        if (fitter(w))
            return;
    if (auto* label = qobject_cast<QLabel*>(&w); label && label->wordWrap()) {
        if (label->text().isEmpty())
            return;
        // The layout gives the label the height its lines need at the width it gives it (a
        // least height fixed at one width would hold the label that tall at every other).
        if (inLayout(w))
            return;
        const int width = wrappedLabelWidth(*label);
        if (width > 0) {
            widen(w, width - w.width());
            return;
        }
        // Not even one line fits its height: taller, when that covers nothing below it.
        if (!growDown(w, label->heightForWidth(w.width())))
            widen(w, oneLineWidth(*label) - w.width());
        return;
    }
    if (auto* label = qobject_cast<QLabel*>(&w); label && !inLayout(w))
        growDown(w, textHeightNeeded(*label));
    const int needed = textWidthNeeded(w);
    if (inLayout(w)) {
        // Only beyond what the control asks of its layout: a least width of its own replaces
        // that (a frame's, which holds its controls), it does not add to it.
        if (needed > w.minimumSizeHint().width() && needed > w.minimumWidth())
            w.setMinimumWidth(needed);
        return;
    }
    if (needed > w.width())
        widen(w, needed - w.width());
}

} // namespace

int textWidthNeeded(const QWidget& control) {
    if (auto* label = qobject_cast<const QLabel*>(&control)) {
        if (label->text().isEmpty() || label->wordWrap() || !label->pixmap().isNull())
            return 0;
        return label->sizeHint().width();
    }
    if (qobject_cast<const QToolButton*>(&control))
        return 0;
    if (auto* button = qobject_cast<const QPushButton*>(&control))
        return pushButtonWidth(*button);
    if (qobject_cast<const QCheckBox*>(&control) || qobject_cast<const QRadioButton*>(&control))
        return static_cast<const QAbstractButton&>(control).text().isEmpty()
                   ? 0
                   : control.sizeHint().width();
    if (auto* group = qobject_cast<const QGroupBox*>(&control))
        return groupBoxWidth(*group);
    if (auto* combo = qobject_cast<const QComboBox*>(&control))
        return comboBoxWidth(*combo);
    // A text box the person types into scrolls its text as they type; one that only shows a
    // value shows all of it, unless its tooltip shows it whole (a file's full name, which may be
    // longer than a window is wide).
    if (auto* edit = qobject_cast<const QLineEdit*>(&control);
        edit && edit->isReadOnly() && edit->toolTip() != edit->text())
        return lineEditWidth(*edit);
    return 0;
}

void fitChildrenToText(QWidget& container) {
    if (fitting)
        return;
    QScopedValueRollback<bool> busy(fitting, true);
    // Left to right, so that a control moved along is fitted where it now stands.
    auto children = container.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    std::stable_sort(children.begin(), children.end(),
                     [](QWidget* a, QWidget* b) { return a->x() < b->x(); });
    for (QWidget* c : children)
        fitControl(*c);
}

void fitToText(QWidget& window) {
    if (fitting)
        return;
    // The innermost containers first, so that a frame has grown to its controls before the frame
    // itself is fitted among its siblings.
    std::vector<QWidget*> containers{&window};
    for (std::size_t i = 0; i < containers.size(); ++i)
        for (QWidget* c : containers[i]->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (!c->isWindow() && !isInnerPart(*c))
                containers.push_back(c);
    for (auto it = containers.rbegin(); it != containers.rend(); ++it)
        if (!(*it)->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).isEmpty())
            fitChildrenToText(**it);
}

TextFitPause::TextFitPause() : was_(fitting) {
    fitting = true;
}

TextFitPause::~TextFitPause() {
    fitting = was_;
}

void addTextFitter(TextFitter fitter) {
    fitters().push_back(std::move(fitter));
}

} // namespace platform
