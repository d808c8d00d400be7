#pragma once
// Window tests: the texts of a window that a person cannot read whole, and the controls a person
// cannot see whole. Each shown label, button, check box, option button, frame caption, combo box,
// read-only text box, grid caption (row 0, wrapped where the grid wraps its captions, or the bold
// header rows of a grid that hides it) and explorer node is measured with the font metrics of its
// font against the room its control gives it, across and down (a word-wrapped label by the height
// its lines need at its width); the result names each cut text with the window, the control and
// both measures. Each shown control is also checked against its frame's inner rectangle and
// against the controls beside it: one that leaves its frame or lies on another is cut or hidden
// where they meet. A read-only text box whose tooltip shows its text whole may scroll it.

#include "platform/grid/grid.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSplitter>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QStyleOptionGroupBox>
#include <QTabWidget>
#include <QTextDocument>
#include <QToolButton>
#include <QTreeWidget>

#include <string>
#include <typeinfo>
#include <vector>

namespace testsupport {

namespace detail {

// The pixels a text box keeps free either side of its text.
constexpr int lineEditMargin = 2;

inline QString withoutMnemonics(const QString& text) {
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

inline int widestLine(const QFontMetrics& metrics, const QString& text) {
    int widest = 0;
    for (const QString& line : text.split(QRegularExpression("\\r\\n|\\r|\\n|\\x{2028}")))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
}

inline std::string windowName(const QWidget& window) {
    return window.metaObject()->className() + std::string(" ") + window.windowTitle().toStdString();
}

// `down` for a height, else a width.
inline std::string describe(const QWidget& window, const QWidget& control, const QString& text,
                            int needed, int room, bool down = false) {
    return windowName(window) + ": " + control.metaObject()->className() + " \"" +
           text.toStdString() + "\" needs " + std::to_string(needed) + " px" +
           (down ? " of height" : "") + ", has " + std::to_string(room);
}

// An option button's or a check box's indicator with its text.
inline int optionWidth(const QAbstractButton& button) {
    const QStyle* s = button.style();
    const bool option = qobject_cast<const QRadioButton*>(&button) != nullptr;
    const int indicator =
        s->pixelMetric(option ? QStyle::PM_ExclusiveIndicatorWidth : QStyle::PM_IndicatorWidth,
                       nullptr, &button) +
        s->pixelMetric(option ? QStyle::PM_RadioButtonLabelSpacing
                              : QStyle::PM_CheckBoxLabelSpacing,
                       nullptr, &button);
    return indicator + button.fontMetrics().horizontalAdvance(withoutMnemonics(button.text()));
}

// Where a control draws itself (its controls left out), in its own coordinates.
inline QRect drawnRect(const QWidget& control) {
    QImage image(control.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    const_cast<QWidget&>(control).render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    QRect drawn;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(line[x]) > 0)
                drawn |= QRect(x, y, 1, 1);
    }
    return drawn;
}

// What a person sees of a control: a label's text where its alignment puts it (a label is clear
// around its text), an option's or a check box's indicator and text, the whole of anything else.
inline QRect seenRect(const QWidget& control) {
    const QRect g = control.geometry();
    const QFontMetrics metrics = control.fontMetrics();
    if (auto* label = qobject_cast<const QLabel*>(&control);
        label && label->pixmap().isNull() && !Qt::mightBeRichText(label->text())) {
        const QRect room = label->contentsRect().adjusted(label->margin(), label->margin(),
                                                          -label->margin(), -label->margin());
        const int flags = Qt::TextShowMnemonic | (label->wordWrap() ? Qt::TextWordWrap : 0);
        const QSize text = metrics.boundingRect(room, flags, label->text()).size();
        const QRect at = QStyle::alignedRect(
            label->layoutDirection(),
            QStyle::visualAlignment(label->layoutDirection(), label->alignment()),
            text.boundedTo(room.size()), room);
        return at.translated(g.topLeft());
    }
    // A frame is its lines and caption, which the style may draw in from its edges.
    if (qobject_cast<const QGroupBox*>(&control))
        return drawnRect(control).translated(g.topLeft());
    if (auto* button = qobject_cast<const QAbstractButton*>(&control);
        button &&
        (qobject_cast<const QCheckBox*>(button) || qobject_cast<const QRadioButton*>(button))) {
        const int width = std::min(optionWidth(*button), g.width());
        return QRect(g.topLeft(), QSize(width, g.height()));
    }
    return g;
}

// The text a control shows, or failing that its name, and where it stands in its container.
inline std::string controlName(const QWidget& control) {
    QString text = control.objectName();
    if (auto* label = qobject_cast<const QLabel*>(&control))
        text = label->text();
    else if (auto* button = qobject_cast<const QAbstractButton*>(&control))
        text = button->text();
    else if (auto* frame = qobject_cast<const QGroupBox*>(&control))
        text = frame->title();
    else if (auto* combo = qobject_cast<const QComboBox*>(&control))
        text = combo->currentText();
    else if (auto* edit = qobject_cast<const QLineEdit*>(&control))
        text = edit->text();
    if (text.isEmpty())
        text = control.accessibleName();
    const QRect g = seenRect(control);
    return control.metaObject()->className() + std::string(" \"") +
           withoutMnemonics(text).toStdString() + "\" at " + std::to_string(g.x()) + "," +
           std::to_string(g.y()) + " " + std::to_string(g.width()) + "x" +
           std::to_string(g.height());
}

// The height its text's lines need at its font: each line a line spacing below the last.
inline int linesHeight(const QFontMetrics& metrics, const QString& text) {
    const auto lines = text.split(QRegularExpression("\\r\\n|\\r|\\n|\\x{2028}")).size();
    return static_cast<int>(lines - 1) * metrics.lineSpacing() + metrics.height();
}

inline bool isInnerPart(const QWidget& w) {
    for (QWidget* p = w.parentWidget(); p; p = p->parentWidget())
        if (qobject_cast<QComboBox*>(p) || qobject_cast<QAbstractItemView*>(p) ||
            qobject_cast<QMenu*>(p))
            return true;
    return false;
}

} // namespace detail

// The cut texts among the controls of a window that a person sees (shown within the window).
inline std::vector<std::string> cutTexts(QWidget& window) {
    using namespace detail;
    std::vector<std::string> cut;
    auto check = [&](const QWidget& control, const QString& text, int needed, int room) {
        if (needed > room)
            cut.push_back(describe(window, control, text, needed, room));
    };
    auto checkDown = [&](const QWidget& control, const QString& text, int needed, int room) {
        if (needed > room)
            cut.push_back(describe(window, control, text, needed, room, true));
    };
    for (QWidget* w : window.findChildren<QWidget*>()) {
        if (!w->isVisibleTo(&window) || isInnerPart(*w))
            continue;
        const QFontMetrics metrics = w->fontMetrics();
        if (auto* label = qobject_cast<QLabel*>(w)) {
            if (label->text().isEmpty() || !label->pixmap().isNull())
                continue;
            QString text = label->text();
            if (Qt::mightBeRichText(text)) {
                QTextDocument document;
                document.setHtml(text);
                text = document.toPlainText();
            }
            text = withoutMnemonics(text);
            const int room =
                label->contentsRect().width() - 2 * label->margin() - std::max(label->indent(), 0);
            if (label->wordWrap()) {
                // A word longer than a line (a path) runs past the label's edge.
                const QRect lines(0, 0, std::max(room, 1), 100000);
                check(*label, text, metrics.boundingRect(lines, Qt::TextWordWrap, text).width(),
                      room);
                checkDown(*label, text, label->heightForWidth(label->width()), label->height());
            } else {
                check(*label, text, widestLine(metrics, text), room);
                checkDown(*label, text, linesHeight(metrics, text),
                          label->contentsRect().height() - 2 * label->margin());
            }
        } else if (auto* option = qobject_cast<QAbstractButton*>(w);
                   option && (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)) &&
                   !option->text().isEmpty()) {
            const QString text = withoutMnemonics(option->text());
            check(*w, text, optionWidth(*option), w->width());
            checkDown(*w, text, metrics.height(), w->height());
        } else if (auto* button = qobject_cast<QPushButton*>(w);
                   button && !button->text().isEmpty()) {
            const QString text = withoutMnemonics(button->text());
            const int icon = button->icon().isNull() ? 0 : button->iconSize().width();
            check(*w, text, widestLine(metrics, text) + icon + 4, w->width());
            checkDown(*w, text, linesHeight(metrics, text) + 4, w->height());
        } else if (auto* frame = qobject_cast<QGroupBox*>(w); frame && !frame->title().isEmpty()) {
            QStyleOptionGroupBox option;
            option.initFrom(frame);
            option.text = frame->title();
            option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
            option.rect = QRect(0, 0, 100000, std::max(frame->height(), 40));
            const QRect label = w->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                           QStyle::SC_GroupBoxLabel, w);
            check(*w, frame->title(), label.right() + 1, w->width());
        } else if (auto* combo = qobject_cast<QComboBox*>(w);
                   combo && !combo->currentText().isEmpty() &&
                   !combo->currentText().contains('|')) { // a picker drawing its own columns
            QStyleOptionComboBox option;
            option.initFrom(combo);
            option.editable = combo->isEditable();
            option.frame = combo->hasFrame();
            const QRect field = w->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                           QStyle::SC_ComboBoxEditField, w);
            // An editable box's text box fills the field (and scrolls a text wider than its
            // room, its start out of sight); a list-only box draws its text a pixel in.
            const int advance = metrics.horizontalAdvance(combo->currentText());
            if (const QLineEdit* edit = combo->lineEdit())
                check(*w, combo->currentText(), advance + 1,
                      field.width() - edit->textMargins().left() - edit->textMargins().right() -
                          2 * lineEditMargin);
            else
                check(*w, combo->currentText(), advance, field.width() - 2);
            checkDown(*w, combo->currentText(), metrics.height(), field.height());
        } else if (auto* edit = qobject_cast<QLineEdit*>(w); edit && edit->isReadOnly() &&
                                                             !edit->text().isEmpty() &&
                                                             edit->toolTip() != edit->text()) {
            QStyleOptionFrame option;
            option.initFrom(edit);
            option.lineWidth =
                edit->hasFrame() ? w->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) : 0;
            const QRect contents =
                w->style()->subElementRect(QStyle::SE_LineEditContents, &option, w);
            check(*w, edit->text(), metrics.horizontalAdvance(edit->text()) + 1,
                  contents.width() - edit->textMargins().left() - edit->textMargins().right() -
                      2 * lineEditMargin);
            checkDown(*w, edit->text(), metrics.height(), contents.height());
        } else if (auto* grid = dynamic_cast<platform::Grid*>(w); grid && grid->rowCount() > 0) {
            // The caption row, or where a grid hides it, the bold header rows it starts with.
            std::vector<int> captionRows;
            if (!grid->isRowHidden(0) && grid->rowHeight(0) > 0)
                captionRows.push_back(0);
            else
                for (int r = 1; r < grid->rowCount() && grid->columnCount() > 1; ++r) {
                    if (!grid->Bold(1, r) || grid->isRowHidden(r))
                        break;
                    captionRows.push_back(r);
                }
            for (int r : captionRows)
                for (int c = 0; c < grid->columnCount(); ++c) {
                    const auto textOf = [grid, r](int column) {
                        return QString::fromStdString(grid->Text(column, r)).trimmed();
                    };
                    if (grid->isColumnHidden(c) || textOf(c).isEmpty())
                        continue;
                    int room = 0;
                    const int span = std::max(grid->columnSpan(r, c), 1);
                    for (int s = c; s < c + span && s < grid->columnCount(); ++s)
                        room += grid->isColumnHidden(s) ? 0 : grid->columnWidth(s);
                    if (grid->AllowCellOverflow())
                        for (int n = c + span; n < grid->columnCount(); ++n) {
                            if (!textOf(n).isEmpty())
                                break;
                            room += grid->isColumnHidden(n) ? 0 : grid->columnWidth(n);
                        }
                    const QString text = textOf(c);
                    QFont font = r == 0 ? grid->cellFont(c, r) : grid->font();
                    if (r > 0)
                        font.setBold(grid->Bold(c, r));
                    if (r == 0 && grid->CaptionWrap()) {
                        // Wrapped at its blanks: as wide as its widest line, as tall as its lines.
                        const QRect wrapped = QFontMetrics(font).boundingRect(
                            QRect(0, 0, room - 7, 100000), Qt::TextWordWrap, text);
                        check(*w, text, wrapped.width(), room - 7);
                        check(*w, text, wrapped.height(), grid->rowHeight(0) - 1);
                    } else {
                        check(*w, text, widestLine(QFontMetrics(font), text), room - 4);
                    }
                }
        } else if (auto* tree = qobject_cast<QTreeWidget*>(w)) {
            for (QTreeWidgetItemIterator it(tree); *it; ++it) {
                const QTreeWidgetItem* item = *it;
                if (item->isHidden() || (item->parent() && !item->parent()->isExpanded()))
                    continue;
                int depth = 0;
                for (auto* p = item->parent(); p; p = p->parent())
                    ++depth;
                const int icon = item->icon(0).isNull() ? 0 : tree->iconSize().width() + 4;
                const int needed = depth * tree->indentation() +
                                   (tree->rootIsDecorated() ? tree->indentation() : 0) + icon +
                                   QFontMetrics(item->font(0)).horizontalAdvance(item->text(0));
                check(*w, item->text(0), needed, tree->viewport()->width());
            }
        }
    }
    return cut;
}

namespace detail {

// The part of a container that shows its controls whole: inside a frame's line and below its
// caption.
inline QRect innerRect(const QWidget& container) {
    auto* frame = qobject_cast<const QGroupBox*>(&container);
    if (!frame)
        return container.contentsRect();
    QStyleOptionGroupBox option;
    option.initFrom(frame);
    option.text = frame->title();
    option.lineWidth = 1;
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    QRect inner = frame->rect().adjusted(option.lineWidth, option.lineWidth, -option.lineWidth,
                                         -option.lineWidth);
    if (!frame->title().isEmpty())
        inner.setTop(
            frame->style()
                ->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, frame)
                .bottom() +
            1);
    return inner;
}

// A container of a window's controls (the window, a frame, a tab's page, a plain panel), as
// against a control, whose own children are parts of it (a picker's edit over its list, a
// button's face under its caption).
inline bool isContainer(const QWidget& w, const QWidget& window) {
    return &w == &window || qobject_cast<const QGroupBox*>(&w) ||
           qobject_cast<const QTabWidget*>(&w) || qobject_cast<const QStackedWidget*>(&w) ||
           qobject_cast<const QSplitter*>(&w) || typeid(w) == typeid(QWidget) ||
           typeid(w) == typeid(QFrame);
}

// A control of the window's own design: shown, inside containers all the way up to the window,
// and not the toolkit's own furniture (a scroll area's corner).
inline bool isDesignedControl(const QWidget& w, const QWidget& window) {
    if (&w == &window || w.isWindow() || !w.isVisibleTo(&window) || isInnerPart(w) ||
        w.objectName().startsWith("qt_") || w.width() <= 0 || w.height() <= 0)
        return false;
    for (const QWidget* p = w.parentWidget(); p && p != &window; p = p->parentWidget())
        if (!isContainer(*p, window))
            return false;
    return true;
}

} // namespace detail

// The controls a person cannot see whole: one reaching past its frame's inner rectangle, a text
// reaching past the control that arranges it, and each pair of controls beside each other that
// lie one on the other.
inline std::vector<std::string> strayControls(QWidget& window) {
    using namespace detail;
    std::vector<std::string> stray;
    std::vector<QWidget*> containers{&window};
    for (QWidget* w : window.findChildren<QWidget*>())
        if (isDesignedControl(*w, window) && isContainer(*w, window))
            containers.push_back(w);
    // The texts that a control arranges inside itself (a formula label's scripts) stay inside it.
    for (QLabel* part : window.findChildren<QLabel*>()) {
        QWidget* control = part->parentWidget();
        if (control && part->isVisibleTo(&window) && !part->text().isEmpty() &&
            !isInnerPart(*part) && isDesignedControl(*control, window) &&
            !isContainer(*control, window) && !control->rect().contains(seenRect(*part)))
            stray.push_back(windowName(window) + ": " + controlName(*part) +
                            " leaves its control " + controlName(*control));
    }
    for (QWidget* container : containers) {
        std::vector<QWidget*> controls;
        std::vector<QRect> seen;
        for (QWidget* c : container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (isDesignedControl(*c, window)) {
                controls.push_back(c);
                seen.push_back(seenRect(*c));
            }
        const QRect inner = innerRect(*container);
        const bool frame = qobject_cast<QGroupBox*>(container) != nullptr;
        for (std::size_t i = 0; i < controls.size(); ++i) {
            // A window's page may be larger than the pane that shows it and scroll; a frame
            // never does.
            if (frame && !inner.contains(seen[i]))
                stray.push_back(windowName(window) + ": " + controlName(*controls[i]) +
                                " leaves its frame " + controlName(*container));
            for (std::size_t j = i + 1; j < controls.size(); ++j)
                if (seen[i].intersects(seen[j]))
                    stray.push_back(windowName(window) + ": " + controlName(*controls[i]) +
                                    " lies on " + controlName(*controls[j]));
        }
    }
    return stray;
}

} // namespace testsupport
