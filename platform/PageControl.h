// A page control: pages of controls behind tabs, one page shown at a time.
#pragma once

#include <vector>

#include "platform/Control.h"

class QTabWidget;

namespace plat {

class TPageControl;
class TPageTabs;

enum class TBiDiMode { bdLeftToRight, bdRightToLeft };

// One page of a page control; its Caption is the tab's text, exactly as given, blanks included.
// Controls made with the page as their parent lie on it, placed from its top-left corner, and keep
// their state whichever page is shown and whether the window is shown or hidden.
class TTabSheet : public TControl {
    Q_OBJECT
public:
    // Adds the page after the control's other pages.
    explicit TTabSheet(TPageControl* pageControl);

    TPageControl* PageControl() const { return pageControl_; }
    int PageIndex() const;

protected:
    void CaptionChanged() override;
    void paintEvent(QPaintEvent* event) override;

private:
    TPageControl* pageControl_;
};

// The tabs along the top, the selected page below them. The first page is selected when it is
// added; after that only the player selects a page (a click on its tab, or Ctrl+Tab), and the
// selection stays as it is while the window is hidden and shown again. With HotTrack, the caption of
// the tab under the pointer is drawn in the highlight colour. The tabs take the keyboard focus.
class TPageControl : public TControl {
    Q_OBJECT
public:
    explicit TPageControl(QWidget* parent = nullptr);

    int PageCount() const { return static_cast<int>(pages_.size()); }
    TTabSheet* Pages(int index) const { return pages_.at(index); }
    TTabSheet* ActivePage() const;
    int ActivePageIndex() const;

    bool HotTrack() const { return hotTrack_; }
    void SetHotTrack(bool hotTrack);

    // bdRightToLeft runs the tabs from the right, but only on a system whose language is written from
    // right to left; elsewhere they run from the left as usual.
    TBiDiMode BiDiMode() const { return biDiMode_; }
    void SetBiDiMode(TBiDiMode mode);

    // The Qt tab widget inside, for tests that click its tabs.
    QTabWidget* Tabs() const { return tabs_; }

protected:
    void FontChanged() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    friend class TTabSheet;
    friend class TPageTabs;
    void AddPage(TTabSheet* page);
    void HotTabChanged(int index);

    QTabWidget* tabs_ = nullptr;
    TPageTabs* bar_ = nullptr;
    std::vector<TTabSheet*> pages_;
    bool hotTrack_ = false;
    TBiDiMode biDiMode_ = TBiDiMode::bdLeftToRight;
    // The tab whose caption shows hot, -1 for none.
    int hotTab_ = -1;
};

}  // namespace plat
