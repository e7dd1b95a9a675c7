// The main window's definition: every control with its design values, and the forwarding commands.
#include "ui/Unit1.h"

#include <QImage>
#include <array>

#include "platform/GradBtn.h"
#include "platform/GradPan.h"
#include "platform/JPanelTexture.h"
#include "platform/MaxGradPanel.h"
#include "platform/MediaPlayer.h"
#include "platform/Menus.h"
#include "platform/StdCtrls.h"
#include "tasks/core/CellRoles.h"

namespace tolvi {

// Starts null, and the constructor below does not set it.
TForm1* Form1 = nullptr;

// White, with a one-pixel black outline around the 49 × 49 square at its top-left corner, so its last
// row and column stay white.
QImage BoardDesignPicture() {
    constexpr int kSquare = 49;
    // QImage leaves new pixels uninitialised, so the fill has to come before the outline. The
    // image is 50 × 50 and the outline runs along indices 0 and 48, which leaves index 49 white.
    QImage picture(kSquare + 1, kSquare + 1, QImage::Format_RGB32);
    picture.fill(Qt::white);
    // Each pass sets one pixel on each of the four sides; the corners are simply written twice.
    for (int i = 0; i < kSquare; ++i) {
        picture.setPixel(i, 0, qRgb(0, 0, 0));
        picture.setPixel(i, kSquare - 1, qRgb(0, 0, 0));
        picture.setPixel(0, i, qRgb(0, 0, 0));
        picture.setPixel(kSquare - 1, i, qRgb(0, 0, 0));
    }
    return picture;
}

using plat::TMenuItem;

// Builds the whole window in an order that matters. The main menu comes first, because the context
// menu copies pointers to its items, and each panel exists before the controls placed in it. The
// window's own event handlers are attached last.
TForm1::TForm1() {
    SetCaption(QStringLiteral("TOLVI"));
    SetBorderStyle(plat::TBorderStyle::bsSizeable);
    SetBorderIcons(true, true, true);
    SetColor(plat::clBtnFace);

    // Main menu: "-" lines are separators; the handlers are this window's.
    MainMenu1 = new plat::TMainMenu(this);
    // Creates one item, appends it to the given menu and stores it in the member passed by
    // reference. Items appear in the order of the calls.
    auto item = [this](TMenuItem*& variable, TMenuItem* menu, const char* caption, QKeySequence key,
                       void (TForm1::*handler)()) {
        variable = menu->Add(new TMenuItem(QString::fromUtf8(caption), key));
        // Separators pass a null handler and get no OnClick. The handler is captured by value
        // because the parameter is gone by the time the item is clicked.
        if (handler) variable->OnClick = [this, handler] { (this->*handler)(); };
    };
    N1 = MainMenu1->Add(new TMenuItem(QStringLiteral("&Файл")));
    item(Next, N1, "Следующее задание", Qt::Key_F4, &TForm1::NextClick);
    item(Prev, N1, "Предыдущее задание", Qt::Key_F3, &TForm1::PrevClick);
    item(N4, N1, kShowSampleCaption, Qt::Key_F2, &TForm1::N4Click);
    item(N13, N1, "-", {}, nullptr);
    item(N5, N1, "Следующее нерешенное задание", Qt::Key_F6, &TForm1::N5Click);
    item(N6, N1, "Предыдущее нерешенное задание", Qt::Key_F5, &TForm1::N6Click);
    item(N7, N1, "-", {}, nullptr);
    item(N8, N1, "Выбор задания", Qt::Key_F7, &TForm1::N8Click);
    item(N19, N1, "Выбор нерешенного задания", Qt::Key_F8, &TForm1::N19Click);
    item(N9, N1, "-", {}, nullptr);
    item(N10, N1, "Выход", QKeySequence(Qt::CTRL | Qt::Key_X), &TForm1::N10Click);
    N2 = MainMenu1->Add(new TMenuItem(QStringLiteral("&Опции")));
    item(N3, N2, "Настройки", Qt::Key_F9, &TForm1::N3Click);
    item(N11, N2, "Звук", Qt::Key_F10, &TForm1::N11Click);
    item(N18, N2, "Строка состояния", Qt::Key_F11, &TForm1::N18Click);
    N14 = MainMenu1->Add(new TMenuItem(QStringLiteral("&Помощь")));
    item(N15, N14, "Справка", Qt::Key_F1, &TForm1::N15Click);
    item(N16, N14, "-", {}, nullptr);
    item(N17, N14, "О программе", Qt::Key_F12, &TForm1::N17Click);
    SetMenu(MainMenu1);

    // Context menu: each item clicks its main-menu twin, so a disabled command does nothing here too.
    PMenu1 = new plat::TBarPopupMenu(this);
    struct TPopupRow {
        TMenuItem** variable;
        const char* caption;
        TMenuItem* target;
    };
    // The rows copy the present values of Next, Prev and the others, so this table must stay below
    // the main menu's set-up; above it, every target would be null. Row order is menu order.
    const auto popupItems = std::to_array<TPopupRow>({
        {&N20, "Следующее задание", Next},
        {&N21, "Предыдущее задание", Prev},
        {&N22, "Показать образец - возврат в игру", N4},
        {&N23, "Следующее нерешенное задание", N5},
        {&N24, "Предыдущее нерешенное задание", N6},
        {&N25, "Выбор задания", N8},
        {&N26, "Выбор нерешенного задания", N19},
        {&N27, "Настройки", N3},
        {&N12, "Звук", N11},
        {&N30, "Строка состояния", N18},
        {&N31, "О программе", N17},
        {&N32, "Выход", N10},
    });
    // A row added or removed here must be matched by kContextItemCount in the header, or the build
    // stops.
    static_assert(popupItems.size() == kContextItemCount, "one row per context-menu item");
    for (const auto& p : popupItems) {
        // A local copy lets the lambda hold the item pointer itself; the table and p are gone once
        // the constructor returns.
        TMenuItem* target = p.target;
        *p.variable = PMenu1->Add(new TMenuItem(QString::fromUtf8(p.caption), {}, [target] { target->Click(); }));
    }

    // The system-menu commands, shown in the window's own window menu.
    SysPopupMenu1 = new plat::TSysPopupMenu(this);
    // Unlike the context menu's handlers, these read N8 and N19 through the window at the moment
    // of the click.
    N28 = SysPopupMenu1->Add(new TMenuItem(QStringLiteral("Выбор задания"), {}, [this] { N8->Click(); }));
    N29 = SysPopupMenu1->Add(new TMenuItem(QStringLiteral("Выбор нерешенного задания"), {}, [this] { N19->Click(); }));

    // Backgrounds: a left click on either shows or hides the sample.
    JPanelTexture1 = new plat::TJPanelTexture(this);
    JPanelTexture1->SetAlign(plat::TAlign::alClient);
    JPanelTexture1->SetCaption(QStringLiteral(" "));
    JPanelTexture1->SetJStyleTexture(plat::txNone);
    JPanelTexture1->SetJTransparent(false);
    JPanelTexture1->SetPopupMenu(PMenu1);
    // Goes through the menu item instead of calling N4Click directly, so a disabled N4 stops this
    // click too.
    JPanelTexture1->OnClick = [this] { N4->Click(); };

    // A child of the texture panel that is also aligned to fill it, so it needs the same popup
    // menu and click handler for both backgrounds to behave alike.
    MaxGradPanel1 = new plat::TMaxGradPanel(JPanelTexture1);
    MaxGradPanel1->SetAlign(plat::TAlign::alClient);
    MaxGradPanel1->SetCaption(QStringLiteral(" "));
    MaxGradPanel1->SetColor(plat::clBtnShadow);
    MaxGradPanel1->SetDirection(plat::Max_Vertical);
    MaxGradPanel1->SetHigherColor(plat::clBlue);
    MaxGradPanel1->SetLowerColor(plat::clBlack);
    MaxGradPanel1->SetPopupMenu(PMenu1);
    MaxGradPanel1->OnClick = [this] { N4->Click(); };

    // The board panel, first in its parent's tab order, with the full 7 × 7 board at design time.
    Panel1 = new plat::TGradPan(MaxGradPanel1);
    Panel1->SetBounds(72, 40, BoardPanelExtent(kGridSide), BoardPanelExtent(kGridSide));
    Panel1->SetBevelInner(plat::bvLowered);
    Panel1->SetBorderWidth(6);
    Panel1->SetCaption(QStringLiteral(" "));
    Panel1->SetPicture(BoardDesignPicture());
    Panel1->SetBackGroundEffect(plat::bdHorzOut);
    Panel1->SetColorEnd(plat::clSilver);
    Panel1->SetColorShadow(plat::clScrollBar);

    // Cells are numbered from 1, as in SB(n) and SBClick(n), while the array counts from 0: cell
    // 49 is stored at index 48.
    for (int n = 1; n <= kCellCount; ++n) {
        auto* cell = new plat::TGradBtn(Panel1);
        cell->setObjectName(QStringLiteral("SB%1").arg(n));
        cell->SetBounds(HomeLeft(n), HomeTop(n), kCellSize, kCellSize);
        cell->SetCaption(QString::number(n));
        cell->SetFont(plat::TFont(QStringLiteral("Comic Sans MS"), -16, plat::clNavy));
        cell->SetSwapColors(false);
        cell->SetShowFocus(false);
        cell->SetTextShadeType(plat::stHeavy);
        // Cells 1 to 8 turn gray when disabled and cell 49 green; cells 9 to 48 keep the button's
        // default disabled colour.
        if (n <= 8) cell->SetDisabledColor(plat::clGray);
        if (n == kCellCount) cell->SetDisabledColor(plat::clGreen);
        // Hides only cell 49, so the board starts with 48 visible cells and one free place in the
        // last corner.
        cell->SetVisible(n != kCellCount);
        // The number is captured by value, so each cell keeps its own; a reference to the loop
        // variable would dangle after the loop.
        cell->OnClick = [this, n] { SBClick(n); };
        cells_[n - 1] = cell;
    }

    StB1 = new plat::TStatusBar(MaxGradPanel1);
    StB1->AddPanel(92, QStringLiteral("Задание 100 +++"));
    StB1->AddPanel(50, QStringLiteral("Решено 17 заданий из 115"));

    // Procedure buttons: hidden buttons whose Click runs the operation bound to them.
    const struct {
        // The address of the window's member, filled in by the loop below. A new procedure button
        // needs its member and handler declared in the header and a row here.
        plat::TButton** variable;
        void (TForm1::*handler)();
    } procedures[] = {
        {&SgProv1, &TForm1::SgProv1Click}, {&Sg1, &TForm1::Sg1Click},       {&Rfr, &TForm1::RfrClick},
        {&RfrColor, &TForm1::RfrColorClick}, {&Pan1, &TForm1::Pan1Click}, {&N56E, &TForm1::N56EClick},
        {&B1, &TForm1::B1Click},           {&B2, &TForm1::B2Click},         {&B3, &TForm1::B3Click},
        {&B4, &TForm1::B4Click},
    };
    for (const auto& p : procedures) {
        auto* button = new plat::TButton(MaxGradPanel1);
        button->SetVisible(false);
        // Copied out of the row because the table is local to the constructor, while the button's
        // handler runs long after it.
        const auto handler = p.handler;
        button->OnClick = [this, handler] { (this->*handler)(); };
        *p.variable = button;
    }

    // Carries text looks only, so it gets no OnClick and stays out of the procedure table.
    Grb = new plat::TGradBtn(MaxGradPanel1);
    Grb->SetVisible(false);
    Grb->SetBounds(0, 0, 33, 25);
    Grb->SetCaption(QStringLiteral("Grb"));
    Grb->SetFont(plat::TFont(QStringLiteral("MS Sans Serif"), -11, plat::clBlack));

    MedP1 = new plat::TMediaPlayer(this);

    // Placed where designed; the creation handler then restores the stored placement.
    SetMinOuterSize(kMinOuterWidth, kMinOuterHeight);
    // Width and height equal the minimum set just above, so the window starts at its smallest
    // size, 446 × 436, and can only grow from there.
    SetLeft(197);
    SetTop(85);
    SetWidth(kMinOuterWidth);
    SetHeight(kMinOuterHeight);

    // Attached after the placement above, so no size change made during construction can reach
    // FormResize while controls are still missing. The constructor itself does not call
    // FormCreate.
    OnCreate = [this] { FormCreate(); };
    OnClose = [this](plat::TCloseAction& action) { FormClose(action); };
    OnResize = [this] { FormResize(); };
}

// The members are plain pointers, so this destructor deletes none of the controls by itself; each
// was created with the window, a panel or a menu as its parent or holder.
TForm1::~TForm1() = default;

}  // namespace tolvi
