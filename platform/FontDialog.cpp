// The font dialog, built from Qt widgets: Qt's own has neither a colour list nor size limits.
#include "platform/FontDialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>
#include <array>

#include "platform/Dialogs.h"
#include "platform/QtTexts.h"
#include "platform/Shading.h"

namespace plat {

namespace {

// The static is built on the first call, so a hook can be set at any point of start-up. An empty
// function tests false, which Execute takes as no hook set.
TFontDialogHook& Hook() {
    static TFontDialogHook hook;
    return hook;
}

struct NamedColor {
    const char* name;
    TColor color;
};
// The names are UTF-8 text and have to be read with fromUtf8. The order here is the order of the
// colour list.
constexpr std::array<NamedColor, 16> kColors{{
    {"Черный", clBlack}, {"Бордовый", clMaroon}, {"Зеленый", clGreen}, {"Оливковый", clOlive},
    {"Темно-синий", clNavy}, {"Фиолетовый", clPurple}, {"Сине-зеленый", clTeal}, {"Серый", clGray},
    {"Серебристый", clSilver}, {"Красный", clRed}, {"Салатовый", clLime}, {"Желтый", clYellow},
    {"Синий", clBlue}, {"Фуксия", clFuchsia}, {"Голубой", clAqua}, {"Белый", clWhite},
}};

// The styles in the order the list shows them; the index is italic in bit 0 and bold in bit 1.
constexpr std::array<const char*, 4> kStyles{{"Обычный", "Курсив", "Полужирный", "Полужирный курсив"}};
// These are only suggestions for the drop-down: any whole number within the limits can be typed as
// well.
constexpr int kStandardSizes[] = {6, 7, 8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72};
// The upper limit accept uses when no maximum is set.
constexpr int kLargestSize = 999;

QIcon Swatch(TColor color) {
    QPixmap pixmap(24, 12);
    pixmap.fill(QtColor(color));
    return QIcon(pixmap);
}

}  // namespace

void SetFontDialogHook(TFontDialogHook hook) { Hook() = std::move(hook); }
void ResetFontDialogHook() { Hook() = nullptr; }

// The widgets are made without a parent; the layouts hand them to the dialog, which then deletes
// them. ShowSample reads nearly every field, so its signals are connected only after all of them
// exist and are filled.
TFontDialogWindow::TFontDialogWindow(const TFont& font, int minSize, int maxSize, QWidget* parent)
    : QDialog(parent), opened_(font), colorChosen_(font.Color()), minSize_(minSize), maxSize_(maxSize) {
    setWindowTitle(QStringLiteral("Шрифт"));
    setWindowModality(Qt::ApplicationModal);

    face_ = new QComboBox;
    face_->setEditable(true);
    // Without this, pressing Enter in the field would add the typed text to the list as a new
    // item.
    face_->setInsertPolicy(QComboBox::NoInsert);
    face_->addItems(QFontDatabase::families());
    // The match ignores case. A face that is not found gives index -1, which clears the edit text,
    // so the name has to be written after this call.
    face_->setCurrentIndex(face_->findText(font.Name(), Qt::MatchFixedString));
    // A face that is not installed stays as it was named.
    face_->setEditText(font.Name());

    style_ = new QComboBox;
    for (const char* name : kStyles) style_->addItem(QString::fromUtf8(name));
    // Bold counts 2 and italic 1, so a bold italic font selects index 3, the last style.
    // ChosenFont takes the same bits apart again.
    style_->setCurrentIndex(((font.Style() & fsBold) ? 2 : 0) + ((font.Style() & fsItalic) ? 1 : 0));

    size_ = new QComboBox;
    size_->setEditable(true);
    size_->setInsertPolicy(QComboBox::NoInsert);
    for (int points : kStandardSizes)
        if ((minSize <= 0 || points >= minSize) && (maxSize <= 0 || points <= maxSize))
            size_->addItem(QString::number(points));
    // A size missing from the list, such as 13, gives index -1 and an empty field; the next line
    // then writes the number in.
    size_->setCurrentIndex(size_->findText(QString::number(font.Size())));
    size_->setEditText(QString::number(font.Size()));

    underline_ = new QCheckBox(QStringLiteral("Подчеркнутый"));
    underline_->setChecked(font.Style() & fsUnderline);
    strikeOut_ = new QCheckBox(QStringLiteral("Зачеркнутый"));
    strikeOut_->setChecked(font.Style() & fsStrikeOut);

    color_ = new QComboBox;
    for (const NamedColor& c : kColors) color_->addItem(Swatch(c.color), QString::fromUtf8(c.name), c.color);
    int shown = color_->findData(font.Color());
    if (shown < 0) {
        // A colour of no name in the list (a system colour among them) is shown as it is.
        color_->addItem(Swatch(font.Color()), QStringLiteral("Другой"), font.Color());
        shown = color_->count() - 1;
    }
    // Setting the index from code does not emit activated, so colorChosen_ keeps the font's own
    // colour here.
    color_->setCurrentIndex(shown);
    // Only a pick by the player changes the colour; until then the font's own comes back.
    connect(color_, &QComboBox::activated, this, [this](int index) {
        colorChosen_ = color_->itemData(index).toInt();
        ShowSample();
    });

    sample_ = new QLabel(QStringLiteral("АаБбЯя AaBbYy"));
    sample_->setAlignment(Qt::AlignCenter);
    sample_->setMinimumSize(180, 60);

    auto* effects = new QGroupBox(QStringLiteral("Видоизменение"));
    auto* effectsLayout = new QVBoxLayout(effects);
    effectsLayout->addWidget(strikeOut_);
    effectsLayout->addWidget(underline_);
    effectsLayout->addWidget(new QLabel(QStringLiteral("Цвет:")));
    effectsLayout->addWidget(color_);
    auto* sampleBox = new QGroupBox(QStringLiteral("Образец"));
    (new QVBoxLayout(sampleBox))->addWidget(sample_);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("ОК"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Отмена"));
    // OK goes through the overridden accept, so the button alone does not close the dialog.
    connect(buttons, &QDialogButtonBox::accepted, this, &TFontDialogWindow::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &TFontDialogWindow::reject);

    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("Шрифт:")), 0, 0);
    grid->addWidget(new QLabel(QStringLiteral("Начертание:")), 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Размер:")), 0, 2);
    grid->addWidget(face_, 1, 0);
    grid->addWidget(style_, 1, 1);
    grid->addWidget(size_, 1, 2);
    grid->addWidget(effects, 2, 0);
    grid->addWidget(sampleBox, 2, 1, 1, 2);
    grid->addWidget(buttons, 3, 0, 1, 3);

    connect(face_, &QComboBox::currentTextChanged, this, &TFontDialogWindow::ShowSample);
    connect(style_, &QComboBox::currentIndexChanged, this, &TFontDialogWindow::ShowSample);
    connect(size_, &QComboBox::currentTextChanged, this, &TFontDialogWindow::ShowSample);
    connect(underline_, &QCheckBox::toggled, this, &TFontDialogWindow::ShowSample);
    connect(strikeOut_, &QCheckBox::toggled, this, &TFontDialogWindow::ShowSample);
    // Nothing above has drawn the sample yet, as the fields were filled before their signals were
    // connected.
    ShowSample();
}

// Spaces round the number are allowed; an empty field, "8.5" or a number too large for an int
// gives nothing. Zero and negative numbers do come back, so callers check the range themselves.
std::optional<int> TFontDialogWindow::Size() const {
    bool number = false;
    const int points = size_->currentText().trimmed().toInt(&number);
    if (!number) return std::nullopt;
    return points;
}

// Works on a copy of the opened font and changes only what the fields say. Rounding is why size is
// compared first: a height of -14 pixels shows as 11 points, and 11 points written back would make
// it -15. An emptied face field leaves the old name, since SetName ignores an empty one.
TFont TFontDialogWindow::ChosenFont() const {
    TFont font = opened_;
    // An untouched face keeps the name's bytes, which its shown form may not give back.
    if (face_->currentText() != opened_.Name()) font.SetName(face_->currentText());
    TFontStyles style = 0;
    if (style_->currentIndex() & 1) style |= fsItalic;
    if (style_->currentIndex() & 2) style |= fsBold;
    if (underline_->isChecked()) style |= fsUnderline;
    if (strikeOut_->isChecked()) style |= fsStrikeOut;
    font.SetStyle(style);
    // An untouched size keeps the font's exact height, which points only approximate.
    if (const std::optional<int> points = Size(); points && *points > 0 && *points != opened_.Size())
        font.SetSize(*points);
    font.SetColor(colorChosen_);
    return font;
}

// With both limits 0 the range is 1 to 999; with a minimum of 8 alone it is 8 to 999. Returning
// early leaves the dialog running with its fields as they were.
void TFontDialogWindow::accept() {
    const int low = minSize_ > 0 ? minSize_ : 1;
    const int high = maxSize_ > 0 ? maxSize_ : kLargestSize;
    const std::optional<int> points = Size();
    if (!points || *points < low || *points > high) {
        ShowMessage(QStringLiteral("Размер шрифта должен быть целым числом от %1 до %2.").arg(low).arg(high));
        return;
    }
    QDialog::accept();
}

// Draws with the font OK would return. While the size field holds no positive number, the sample
// keeps the opened font's height.
void TFontDialogWindow::ShowSample() {
    const TFont font = ChosenFont();
    sample_->setFont(font.ToQFont());
    // A QFont carries no colour, so the text colour goes in through the label's palette.
    QPalette palette = sample_->palette();
    palette.setColor(QPalette::WindowText, QtColor(font.Color()));
    sample_->setPalette(palette);
}

bool TFontDialog::Execute() {
    if (Hook()) {
        // The size limits are neither passed to the hook nor checked on the font it returns.
        const std::optional<TFont> chosen = Hook()(font_);
        if (chosen) font_ = *chosen;
        return chosen.has_value();
    }
    InstallRussianQtTexts();
    TFontDialogWindow window(font_, minFontSize_, maxFontSize_, QApplication::activeWindow());
    // exec only hides the window, so its fields can still be read afterwards. The window works on
    // its own copy, which leaves font_ untouched on Cancel.
    if (window.exec() != QDialog::Accepted) return false;
    font_ = window.ChosenFont();
    return true;
}

}  // namespace plat
