// The page control: a Qt tab widget whose pages are controls, with hot-tracked tab captions.
#include "platform/PageControl.h"

#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QTabBar>
#include <QTabWidget>

#include "platform/Shading.h"

namespace plat {

// The tab bar: reports which tab the pointer is over.
class TPageTabs : public QTabBar {
public:
    explicit TPageTabs(TPageControl* owner) : owner_(owner) {
        // Without tracking, Qt sends move events only while a mouse button is held.
        setMouseTracking(true);
        // Captions are shown whole: the pages' tabs fit side by side.
        setElideMode(Qt::ElideNone);
        setUsesScrollButtons(false);
    }

protected:
    void mouseMoveEvent(QMouseEvent* event) override {
        QTabBar::mouseMoveEvent(event);
        // tabAt gives -1 where there is no tab, which HotTabChanged takes as none.
        owner_->HotTabChanged(tabAt(event->position().toPoint()));
    }
    void leaveEvent(QEvent* event) override {
        QTabBar::leaveEvent(event);
        // No move event follows once the pointer has left, so the hot caption is cleared here.
        owner_->HotTabChanged(-1);
    }

private:
    TPageControl* owner_;
};

namespace {
// QTabWidget takes a tab bar of its own only from a subclass.
class TPageTabWidget : public QTabWidget {
public:
    TPageTabWidget(QWidget* parent, QTabBar* bar) : QTabWidget(parent) { setTabBar(bar); }
};
}  // namespace

// The page starts without a parent; addTab in AddPage puts it into the tab widget, which owns it
// from then on. The page control must not be null.
TTabSheet::TTabSheet(TPageControl* pageControl) : TControl(nullptr), pageControl_(pageControl) {
    pageControl_->AddPage(this);
}

int TTabSheet::PageIndex() const { return pageControl_->tabs_->indexOf(const_cast<TTabSheet*>(this)); }

void TTabSheet::CaptionChanged() { pageControl_->tabs_->setTabText(PageIndex(), Caption()); }

void TTabSheet::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), QtColor(Color()));
}

TPageControl::TPageControl(QWidget* parent) : TControl(parent) {
    // The bar goes in while the tab widget is still empty, because Qt wants its tab bar set before
    // any page is added. FontChanged comes last since it uses tabs_.
    bar_ = new TPageTabs(this);
    tabs_ = new TPageTabWidget(this, bar_);
    tabs_->setGeometry(rect());
    tabs_->show();
    setFocusProxy(bar_);
    FontChanged();
}

// Both lists grow at the end together, so a tab's index is also its page's index in pages_;
// ActivePage relies on this.
void TPageControl::AddPage(TTabSheet* page) {
    pages_.push_back(page);
    tabs_->addTab(page, page->Caption());
}

TTabSheet* TPageControl::ActivePage() const {
    const int index = ActivePageIndex();
    // The index is -1 while there are no pages.
    return index >= 0 ? pages_.at(index) : nullptr;
}

int TPageControl::ActivePageIndex() const { return tabs_->currentIndex(); }

void TPageControl::SetHotTrack(bool hotTrack) {
    hotTrack_ = hotTrack;
    if (!hotTrack) HotTabChanged(-1);
}

void TPageControl::SetBiDiMode(TBiDiMode mode) {
    biDiMode_ = mode;
    const bool rightToLeft = mode == TBiDiMode::bdRightToLeft && QLocale::system().textDirection() == Qt::RightToLeft;
    tabs_->setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
}

void TPageControl::HotTabChanged(int index) {
    if (!hotTrack_) index = -1;
    // Pointer moves within one tab stop here, without recolouring the captions.
    if (index == hotTab_) return;
    hotTab_ = index;
    // An invalid QColor gives a caption back its default colour, so going from tab 0 to tab 2
    // resets 0 and highlights 2.
    for (int i = 0; i < bar_->count(); ++i) bar_->setTabTextColor(i, i == index ? QtColor(clHighlight) : QColor());
}

void TPageControl::FontChanged() { tabs_->setFont(Font().ToQFont()); }

void TPageControl::resizeEvent(QResizeEvent* event) {
    TControl::resizeEvent(event);
    // The tab widget is in no layout, so it has to be resized by hand.
    tabs_->setGeometry(rect());
}

}  // namespace plat
