// The list box: a list view whose clicks and keys reach the game the way its handlers expect.
#include "platform/ListBox.h"
#include "platform/Shading.h"

#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>

#include "platform/Dispatch.h"

namespace plat {

// The view inside: one item always stays selected once chosen, and clicks are counted per press.
class TListBoxView : public QListWidget {
public:
    explicit TListBoxView(TListBox* owner) : QListWidget(owner), owner_(owner) {
        setSelectionMode(QAbstractItemView::SingleSelection);
        setEditTriggers(QAbstractItemView::NoEditTriggers);
        setUniformItemSizes(true);
        setFocusPolicy(Qt::StrongFocus);
    }

protected:
    // A pick always replaces the selection: neither Ctrl+click nor Ctrl+Space can leave none.
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index, const QEvent* event) const override {
        if (!index.isValid() || (event && event->type() == QEvent::MouseButtonRelease))
            return QItemSelectionModel::NoUpdate;
        return QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows;
    }

    // Only the left button picks; the others leave the selection and the current item alone.
    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton) QListWidget::mousePressEvent(event);
        event->accept();
        Pressed(event);
    }
    // The second press of a double click is no click; the click of the first press stands.
    void mouseDoubleClickEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton) QListWidget::mouseDoubleClickEvent(event);
        event->accept();
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton) QListWidget::mouseReleaseEvent(event);
        event->accept();
        if (event->button() != Qt::LeftButton || !pressedOnItem_) return;
        pressedOnItem_ = false;
        Dispatch([this] { owner_->Click(); });
    }

    void keyPressEvent(QKeyEvent* event) override {
        const QString typed = event->text();
        if (typed.size() == 1 && typed[0].unicode() < 256) {
            char key = static_cast<char>(typed[0].unicode());
            Dispatch([&] {
                if (owner_->OnKeyPress) owner_->OnKeyPress(key);
            });
            if (key == 0) {
                event->accept();
                return;
            }
        }
        const int before = currentRow();
        QListWidget::keyPressEvent(event);
        if (currentRow() != before) Dispatch([this] { owner_->Click(); });
    }

private:
    void Pressed(QMouseEvent* event) {
        pressedOnItem_ = event->button() == Qt::LeftButton && owner_->Enabled() &&
                         itemAt(event->position().toPoint()) != nullptr;
    }

    TListBox* owner_;
    bool pressedOnItem_ = false;
};

void TListBox::AddItem(const QString& text) {
    auto* item = new QListWidgetItem(text, view_);
    item->setSizeHint(QSize(1, itemHeight_));
}

int TListBox::ItemCount() const { return view_->count(); }

QString TListBox::ItemText(int index) const {
    const QListWidgetItem* item = view_->item(index);
    return item ? item->text() : QString();
}

TListBox::TListBox(QWidget* parent) : TFieldControl(parent) {
    view_ = new TListBoxView(this);
    SetInner(view_);
}

TListBox::~TListBox() = default;

void TListBox::Clear() { view_->clear(); }
int TListBox::Count() const { return view_->count(); }
int TListBox::ItemIndex() const { return view_->currentRow(); }

void TListBox::SetItemIndex(int index) {
    if (index < 0 || index >= view_->count()) {
        view_->setCurrentRow(-1);
        view_->clearSelection();
        return;
    }
    view_->setCurrentRow(index);
}

void TListBox::SetItemHeight(int height) {
    itemHeight_ = height;
    for (int i = 0; i < view_->count(); ++i) view_->item(i)->setSizeHint(QSize(1, height));
}

void TListBox::SetBorder(bool framed) { view_->setFrameShape(framed ? QFrame::StyledPanel : QFrame::NoFrame); }

QWidget* TListBox::View() const { return view_; }
QWidget* TListBox::Viewport() const { return view_->viewport(); }
QRect TListBox::ItemRect(int index) const { return view_->visualItemRect(view_->item(index)); }

void TListBox::ApplyLook() {
    TFieldControl::ApplyLook();
    if (!view_) return;
    QPalette palette = view_->palette();
    palette.setColor(QPalette::Highlight, QtColor(clHighlight));
    palette.setColor(QPalette::HighlightedText, QtColor(clHighlightText));
    view_->setPalette(palette);
}

// Clicks that miss the view's items are no clicks of the list.
void TListBox::mousePressEvent(QMouseEvent* event) { event->accept(); }
void TListBox::mouseReleaseEvent(QMouseEvent* event) { event->accept(); }

}  // namespace plat
