// The responder that shows Qt dialogs, the test responder, and the calls the windows make.

#include "platform/dialogs/dialogs.h"

#include <QApplication>
#include <QColorDialog>
#include <QCursor>
#include <QDialog>
#include <QEventLoop>
#include <QFileDialog>
#include <QGridLayout>
#include <QInputDialog>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>
#include <QTextDocument>
#include <QTextEdit>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <stdexcept>

namespace platform {

namespace {

QString qs(const std::string& s) {
    return QString::fromStdString(s);
}

QWidget* dialogParent() {
    return QApplication::activeWindow();
}

// A message's text as given, wrapped at its spaces and, inside a word too long for a line (a
// path), wherever the line ends: the box's own label wraps at spaces only and lets such a word run
// past its edge. Nothing is added to the text, so what a person selects and copies, and what a
// screen reader reads, is the message itself. It takes the label's place in the box.
class MessageText : public QTextEdit {
public:
    MessageText(const QString& text, QWidget* parent) : QTextEdit(parent) {
        setReadOnly(true);
        setFrameShape(QFrame::NoFrame);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        // Only a click on the text takes the keys from the box's buttons (to select and copy).
        setFocusPolicy(Qt::ClickFocus);
        viewport()->setAutoFillBackground(false);
        document()->setDocumentMargin(0);
        setPlainText(text);
        QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        policy.setHeightForWidth(true);
        setSizePolicy(policy);
    }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override {
        return static_cast<int>(std::ceil(laidOut(width)->size().height()));
    }
    // As wide as the text on one line, up to the width the box's own label wraps at.
    QSize minimumSizeHint() const override {
        const int natural = static_cast<int>(std::ceil(laidOut(-1)->size().width()));
        const int width = std::min(natural, wrapWidth());
        return {width, heightForWidth(width)};
    }
    QSize sizeHint() const override { return minimumSizeHint(); }

private:
    // The text laid out at a width (-1: unwrapped) in the widget's font.
    std::unique_ptr<QTextDocument> laidOut(int width) const {
        std::unique_ptr<QTextDocument> copy(document()->clone());
        copy->setDefaultFont(font());
        QTextOption option = copy->defaultTextOption();
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        copy->setDefaultTextOption(option);
        copy->setTextWidth(width);
        return copy;
    }
    // Half the screen, and no more than 500 pixels, as the box wraps its label.
    int wrapWidth() const {
        constexpr int widest = 500;
        const QScreen* shown = screen();
        return shown ? std::min(shown->availableGeometry().width() / 2, widest) : widest;
    }
};

// Puts the text in place of the box's label, in the label's cell of its grid.
void showWholeText(QMessageBox& box, const QString& text) {
    auto* label = box.findChild<QLabel*>("qt_msgbox_label");
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!label || !grid)
        return; // another Qt: its label shows the text
    const int index = grid->indexOf(label);
    if (index < 0)
        return;
    int row = 0, column = 0, rows = 0, columns = 0;
    grid->getItemPosition(index, &row, &column, &rows, &columns);
    auto* shown = new MessageText(text, &box);
    shown->setObjectName("messageText");
    label->hide();
    grid->addWidget(shown, row, column, rows, columns);
}

// Ends a local event loop when the watched window hides, closes or is destroyed.
class ModalWatch : public QObject {
public:
    ModalWatch(QWidget& window, QEventLoop& loop) : loop_(loop) { window.installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Hide)
            loop_.quit();
        return false;
    }

private:
    QEventLoop& loop_;
};

QString qtFilter(const std::string& filter) {
    QStringList parts;
    for (const auto& [description, pattern] : parseFilter(filter)) {
        QString d = qs(description);
        QString p = qs(pattern);
        p.replace(';', ' ');
        if (d.endsWith("(" + p + ")"))
            parts << d;
        else
            parts << d + " (" + p + ")";
    }
    return parts.join(";;");
}

class QtResponder : public Responder {
public:
    DialogAnswer respond(const DialogRequest& r) override {
        DialogAnswer a;
        switch (r.kind) {
        case DialogKind::Message:
            a.button = message(r);
            break;
        case DialogKind::Input: {
            bool ok = false;
            QString text = QInputDialog::getText(dialogParent(), qs(r.title), qs(r.text),
                                                 QLineEdit::Normal, qs(r.defaultText), &ok);
            if (ok)
                a.text = text.toStdString();
            break;
        }
        case DialogKind::OpenFile:
        case DialogKind::SaveFile:
            a.text = file(r);
            break;
        case DialogKind::Colour: {
            QColor c =
                QColorDialog::getColor(QColor(redOf(r.colour), greenOf(r.colour), blueOf(r.colour)),
                                       dialogParent(), qs(r.title));
            if (c.isValid())
                a.colour = rgb(c.red(), c.green(), c.blue());
            break;
        }
        case DialogKind::PrinterSetup: {
            QPrinter printer;
            QPrintDialog dialog(&printer, dialogParent());
            dialog.setWindowTitle(qs(r.title));
            a.accepted = dialog.exec() == QDialog::Accepted;
            break;
        }
        case DialogKind::PopupMenu: {
            QMenu menu(r.window);
            // A "-" item is the line between groups of items.
            for (std::size_t i = 0; i < r.items.size(); ++i) {
                if (r.items[i] == "-")
                    menu.addSeparator();
                else
                    menu.addAction(qs(r.items[i]))->setData(static_cast<int>(i));
            }
            QAction* chosen = menu.exec(QCursor::pos());
            a.item = chosen ? chosen->data().toInt() : -1;
            break;
        }
        case DialogKind::ModalWindow:
            a.windowResult = modal(*r.window);
            break;
        }
        return a;
    }

private:
    static MsgResult message(const DialogRequest& r) {
        QMessageBox box(dialogParent());
        box.setWindowTitle(qs(r.title));
        box.setTextFormat(Qt::PlainText);
        box.setText(qs(r.text));
        switch (r.icon) {
        case MsgIcon::None:
            box.setIcon(QMessageBox::NoIcon);
            break;
        case MsgIcon::Critical:
            box.setIcon(QMessageBox::Critical);
            break;
        case MsgIcon::Question:
            box.setIcon(QMessageBox::Question);
            break;
        case MsgIcon::Exclamation:
            box.setIcon(QMessageBox::Warning);
            break;
        case MsgIcon::Information:
            box.setIcon(QMessageBox::Information);
            break;
        }
        struct Pair {
            QMessageBox::StandardButton qt;
            MsgResult result;
        };
        std::vector<Pair> pairs;
        switch (r.buttons) {
        case MsgButtons::OK:
            pairs = {{QMessageBox::Ok, MsgResult::OK}};
            break;
        case MsgButtons::OKCancel:
            pairs = {{QMessageBox::Ok, MsgResult::OK}, {QMessageBox::Cancel, MsgResult::Cancel}};
            break;
        case MsgButtons::AbortRetryIgnore:
            pairs = {{QMessageBox::Abort, MsgResult::Abort},
                     {QMessageBox::Retry, MsgResult::Retry},
                     {QMessageBox::Ignore, MsgResult::Ignore}};
            break;
        case MsgButtons::YesNoCancel:
            pairs = {{QMessageBox::Yes, MsgResult::Yes},
                     {QMessageBox::No, MsgResult::No},
                     {QMessageBox::Cancel, MsgResult::Cancel}};
            break;
        case MsgButtons::YesNo:
            pairs = {{QMessageBox::Yes, MsgResult::Yes}, {QMessageBox::No, MsgResult::No}};
            break;
        case MsgButtons::RetryCancel:
            pairs = {{QMessageBox::Retry, MsgResult::Retry},
                     {QMessageBox::Cancel, MsgResult::Cancel}};
            break;
        }
        QMessageBox::StandardButtons buttons;
        for (const auto& p : pairs)
            buttons |= p.qt;
        box.setStandardButtons(buttons);
        box.setDefaultButton(pairs.front().qt);
        showWholeText(box, qs(r.text));
        int clicked = box.exec();
        for (const auto& p : pairs)
            if (clicked == p.qt)
                return p.result;
        // Closed without a button: the cancelling answer where there is one.
        for (const auto& p : pairs)
            if (p.result == MsgResult::Cancel || p.result == MsgResult::No)
                return p.result;
        return pairs.front().result;
    }

    static std::optional<std::string> file(const DialogRequest& r) {
        const FileDialogOptions& o = r.file;
        bool save = r.kind == DialogKind::SaveFile;
        QFileDialog dialog(dialogParent(), qs(r.title), qs(o.initialFolder));
        dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        dialog.setFileMode(save || !o.fileMustExist ? QFileDialog::AnyFile
                                                    : QFileDialog::ExistingFile);
        QString filter = qtFilter(o.filter);
        if (!filter.isEmpty()) {
            QStringList filters = filter.split(";;");
            dialog.setNameFilters(filters);
            if (o.filterIndex >= 1 && o.filterIndex <= filters.size())
                dialog.selectNameFilter(filters[o.filterIndex - 1]);
        }
        if (!o.defaultExtension.empty())
            dialog.setDefaultSuffix(qs(o.defaultExtension));
        if (!o.overwritePrompt)
            dialog.setOption(QFileDialog::DontConfirmOverwrite);
        if (!o.fileName.empty())
            dialog.selectFile(qs(o.fileName));
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return std::nullopt;
        return dialog.selectedFiles().front().toStdString();
    }

    static int modal(QWidget& window) {
        QPointer<QWidget> guard(&window);
        if (auto* dialog = qobject_cast<QDialog*>(&window))
            return dialog->exec();
        Qt::WindowModality before = window.windowModality();
        window.setWindowModality(Qt::ApplicationModal);
        QEventLoop loop;
        ModalWatch watch(window, loop);
        QObject::connect(&window, &QObject::destroyed, &loop, &QEventLoop::quit);
        window.show();
        if (window.isVisible())
            loop.exec();
        if (guard) {
            guard->removeEventFilter(&watch);
            guard->setWindowModality(before);
        }
        return 0;
    }
};

} // namespace

Responder& qtResponder() {
    static QtResponder r;
    return r;
}

QtDialogs::QtDialogs() : previous_(setResponder(&qtResponder())) {}

QtDialogs::~QtDialogs() {
    if (&responder() == &qtResponder())
        setResponder(previous_);
}

std::optional<OleColour> showColour(OleColour initial, const std::string& title) {
    DialogRequest r;
    r.kind = DialogKind::Colour;
    r.colour = initial;
    r.title = title.empty() ? "Color" : title;
    return responder().respond(r).colour;
}

bool showPrinterSetup(const std::string& title) {
    DialogRequest r;
    r.kind = DialogKind::PrinterSetup;
    r.title = title.empty() ? "Print Setup" : title;
    return responder().respond(r).accepted;
}

int popupMenu(const std::vector<std::string>& captions, QWidget* owner) {
    DialogRequest r;
    r.kind = DialogKind::PopupMenu;
    r.items = captions;
    r.window = owner;
    int item = responder().respond(r).item;
    return item >= 0 && item < static_cast<int>(captions.size()) ? item : -1;
}

int runModal(QWidget& window, const std::string& caption) {
    DialogRequest r;
    r.kind = DialogKind::ModalWindow;
    r.window = &window;
    r.text = caption.empty() ? window.windowTitle().toStdString() : caption;
    r.title = r.text;
    QPointer<QWidget> guard(&window);
    DialogAnswer a = responder().respond(r);
    if (!a.modalScript) {
        // Shown and closed by the responder, or nobody answered: the window is not left shown.
        if (guard && guard->isVisible())
            guard->hide();
        return a.windowResult;
    }
    // A scripted person: the window is shown while the script plays, then closed.
    guard->show();
    if (*a.modalScript)
        (*a.modalScript)(*guard);
    if (guard) {
        if (auto* dialog = qobject_cast<QDialog*>(guard.data())) {
            a.windowResult = dialog->result();
            if (dialog->isVisible())
                dialog->reject();
        } else if (guard->isVisible()) {
            guard->hide();
        }
    }
    return a.windowResult;
}

} // namespace platform
