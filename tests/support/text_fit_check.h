#pragma once
// Window tests: the texts of a window that a person cannot read whole. Each shown label, button,
// check box, option button, frame caption, combo box, read-only text box, grid caption (row 0,
// wrapped where the grid wraps its captions, or the bold header rows of a grid that hides it) and
// explorer node is measured with the font metrics of its font against the room its control gives
// it; the result names each cut text with the window, the control and both widths.

#include "platform/grid/grid.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>
#include <QTextDocument>
#include <QToolButton>
#include <QTreeWidget>

#include <string>
#include <vector>

namespace testsupport {

namespace detail {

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

inline std::string describe(const QWidget& window, const QWidget& control, const QString& text,
                            int needed, int room) {
    return window.metaObject()->className() + std::string(" ") +
           window.windowTitle().toStdString() + ": " + control.metaObject()->className() + " \"" +
           text.toStdString() + "\" needs " + std::to_string(needed) + " px, has " +
           std::to_string(room);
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
            if (label->wordWrap())
                check(*label, text, label->heightForWidth(label->width()), label->height());
            else
                check(*label, text, widestLine(metrics, text), room);
        } else if (auto* check_ = qobject_cast<QCheckBox*>(w);
                   check_ && !check_->text().isEmpty()) {
            const QStyle* s = w->style();
            const int indicator = s->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, w) +
                                  s->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, w);
            const QString text = withoutMnemonics(check_->text());
            check(*w, text, indicator + metrics.horizontalAdvance(text), w->width());
        } else if (auto* option = qobject_cast<QRadioButton*>(w);
                   option && !option->text().isEmpty()) {
            const QStyle* s = w->style();
            const int indicator = s->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, w) +
                                  s->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, w);
            const QString text = withoutMnemonics(option->text());
            check(*w, text, indicator + metrics.horizontalAdvance(text), w->width());
        } else if (auto* button = qobject_cast<QPushButton*>(w);
                   button && !button->text().isEmpty()) {
            const QString text = withoutMnemonics(button->text());
            const int icon = button->icon().isNull() ? 0 : button->iconSize().width();
            check(*w, text, widestLine(metrics, text) + icon + 4, w->width());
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
            check(*w, combo->currentText(), metrics.horizontalAdvance(combo->currentText()),
                  field.width());
        } else if (auto* edit = qobject_cast<QLineEdit*>(w);
                   edit && edit->isReadOnly() && !edit->text().isEmpty()) {
            check(*w, edit->text(), metrics.horizontalAdvance(edit->text()),
                  edit->contentsRect().width() - 4);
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

} // namespace testsupport
