#include "window/pl.h"

#include <QDesktopServices>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScreen>
#include <QShortcut>
#include <QTimer>
#include <QWindow>
#include <string_view>
#include <utility>

#include "assets/assets.h"
#include "core/layout.h"
#include "text/window_words.h"
#include "ui/amount_edit.h"
#include "ui/copy_note.h"
#include "ui/count_label.h"
#include "ui/error_sink.h"
#include "ui/link_label.h"
#include "ui/picture.h"
#include "ui/radio_group.h"
#include "ui/shape.h"
#include "ui/speed_button.h"
#include "ui/tepanel.h"
#include "ui/text_label.h"
#include "varnel_version.h"

namespace {

QString Caption() {
    return QStringLiteral("Varnel " VARNEL_VERSION " (freeware)") + QString(29, QLatin1Char(' ')) +
           TPl::tr(kRateCaption) + QLatin1Char(' ');
}

QColor Colour(TRgb rgb) {
    return QColor(static_cast<int>(rgb >> 16), static_cast<int>((rgb >> 8) & 0xFF),
                  static_cast<int>(rgb & 0xFF));
}

QFont Tahoma(int pixelSize, bool bold = false) {
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

QFont Tahoma(const TFontLook& look) {
    return Tahoma(look.PixelSize, look.Bold);
}

QRect Geometry(const TBox& box) {
    return {box.Left, box.Top, box.Width, box.Height};
}

QRect Geometry(std::string_view name) {
    return Geometry(PlaceOf(name).Box);
}

QPoint Position(std::string_view name) {
    return {PlaceOf(name).Box.Left, PlaceOf(name).Box.Top};
}

void SetTextColour(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::Text, colour);
    widget->setPalette(palette);
}

template <class TLabel = QLabel>
TLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, const QFont& font,
                  const QColor& colour) {
    auto* label = new TLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setFont(font);
    SetTextColour(label, colour);
    return label;
}

// An auto-sized label: its size follows its text.
template <class TLabel = TTextLabel>
TLabel* MakeAutoLabel(QWidget* parent, const char* name, const QString& text) {
    const TComponentPlace& place = PlaceOf(name);
    TLabel* label =
        MakeLabel<TLabel>(parent, name, text, Tahoma(place.Font), Colour(place.Font.Colour));
    label->move(place.Box.Left, place.Box.Top);
    label->adjustSize();
    return label;
}

QLatin1String Latin1(std::string_view text) {
    return QLatin1String(text.data(), static_cast<qsizetype>(text.size()));
}

// A picture component named after its picture; the picture itself comes with
// ShowPicturesFor, made for the screen's density.
TImage* MakePicture(QWidget* parent, const QString& name, QPoint pos) {
    auto* picture = new TImage(parent);
    picture->setObjectName(name);
    picture->move(pos);
    return picture;
}

}  // namespace

QFont TPl::DefaultFont() {
    return Tahoma(11);
}

TPl::TUrlOpener& TPl::UrlOpener() {
    static TUrlOpener opener = [](const QUrl& url) { return QDesktopServices::openUrl(url); };
    return opener;
}

TPl::TUrlOpener TPl::SetUrlOpener(TUrlOpener opener) {
    return std::exchange(UrlOpener(), std::move(opener));
}

TPl::TPl(QWidget* parent, TClock& clock)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("Pl"));
    setWindowTitle(Caption());
    setFixedSize(kClientWidth, kClientHeight);
    setFont(DefaultFont());
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
    setAutoFillBackground(true);

    CreateComponents(clock);
    CreateFooter();
    SetUpAccessibility();
    CreateCloseKeys();
    // The screen the window will open on; showEvent checks again once it is there.
    ShowPicturesFor(devicePixelRatioF());
    WriteFaces();
    Guarded([this] { FormCreate(); });
}

void TPl::CreateComponents(TClock& clock) {
    EPanel1 = new TEPanel(this);
    EPanel1->setObjectName(QStringLiteral("EPanel1"));
    EPanel1->setGeometry(Geometry("EPanel1"));

    QHash<QString, QWidget*> byName;
    auto add = [&byName](QWidget* widget) { byName.insert(widget->objectName(), widget); };

    auto createSide = [&](const auto& rows, auto& pictures, auto& overlays, auto& labels,
                          const TFontLook& font, const char* labelPrefix) {
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const TDenominationRow& d = rows[i];
            const QPoint at(d.PictureAt.Left, d.PictureAt.Top);
            pictures[i] = MakePicture(EPanel1, Latin1(d.Picture), at);
            overlays[i] = MakePicture(EPanel1, Latin1(d.Overlay), at);
            overlays[i]->hide();
            // A click on a greyed note is a click on the note under it.
            overlays[i]->setAttribute(Qt::WA_TransparentForMouseEvents);
            pictures[i]->OnClick = [this](TImage* sender, Qt::KeyboardModifiers modifiers) {
                Guarded([&] { PictureClick(sender, modifiers); });
            };
            pictures[i]->setCursor(Qt::PointingHandCursor);
            const QString labelName = QLatin1String(labelPrefix) + QString::number(i + 1);
            labels[i] = MakeLabel<TCountLabel>(EPanel1, "", QStringLiteral("1x"), Tahoma(font),
                                               Colour(font.Colour));
            labels[i]->setObjectName(labelName);
            labels[i]->setGeometry(Geometry(d.LabelAt));
            const bool note = d.Kind == TPieceKind::Note;
            labels[i]->setAlignment((note ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop);
            add(pictures[i]);
            add(overlays[i]);
            add(labels[i]);
        }
    };
    createSide(kSkRows, SkPictures, SkOverlays, SkLabels, kSkCountFont, "l");
    createSide(kEurRows, EurPictures, EurOverlays, EurLabels, kEurCountFont, "le");

    add(MakeAutoLabel(EPanel1, "Label1", QStringLiteral("Sk")));
    add(MakeAutoLabel(EPanel1, "Label2", QStringLiteral("EUR")));

    l0 = MakeLabel(EPanel1, "l0", QStringLiteral("1x"), Tahoma(PlaceOf("l0").Font),
                   Colour(PlaceOf("l0").Font.Colour));
    l0->setGeometry(Geometry("l0"));
    l0->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    add(l0);

    const QString hint = tr(kCopyHint);
    BSk = new TSpeedButton(EPanel1);
    BEur = new TSpeedButton(EPanel1);
    for (auto [button, name] : {std::tuple{BSk, "BSk"}, std::tuple{BEur, "BEur"}}) {
        button->setObjectName(QLatin1String(name));
        button->setGeometry(Geometry(name));
        button->SetHint(hint);
        add(button);
    }
    BSk->OnClick = [this](TSpeedButton* sender) { BSkClick(sender); };
    BEur->OnClick = [this](TSpeedButton* sender) { BEurClick(sender); };

    Image3 = MakePicture(EPanel1, QStringLiteral("Image3"), Position("Image3"));
    Image3->hide();
    add(Image3);

    for (const char* name : {"Shape1", "Shape2"}) {
        auto* shape = new TShape(Colour(kSilverColour), Colour(kGreyColour), EPanel1);
        shape->setObjectName(QLatin1String(name));
        shape->setGeometry(Geometry(name));
        add(shape);
    }

    ESk = new TAmountEdit(EPanel1);
    EEur = new TAmountEdit(EPanel1);
    EEur->SetZeroEmpty(true);
    for (auto [field, name] : {std::tuple{ESk, "ESk"}, std::tuple{EEur, "EEur"}}) {
        field->setObjectName(QLatin1String(name));
        field->setGeometry(Geometry(name));
        field->setFont(Tahoma(PlaceOf(name).Font));
        SetTextColour(field, Colour(PlaceOf(name).Font.Colour));
        add(field);
    }

    RG = new TRadioGroup(EPanel1);
    RG->setObjectName(QStringLiteral("RG"));
    RG->setGeometry(Geometry("RG"));
    // The spaces keep the frame's line off the caption's first and last letters.
    RG->SetCaption(QLatin1Char(' ') + tr(kDecimalsCaption) + QLatin1Char(' '));
    RG->SetItems({QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")});
    RG->SetColumns(3);
    RG->SetItemIndex(0);
    add(RG);

    EClip = new QLineEdit(EPanel1);
    EClip->setObjectName(QStringLiteral("EClip"));
    EClip->setGeometry(Geometry("EClip"));
    EClip->hide();
    add(EClip);

    for (std::string_view name : kPaintOrder) {
        byName.value(Latin1(name))->raise();
    }
    CopyNote = new TCopyNote(EPanel1, clock);

    EPanel1->SetTileAlignment(TTileAlignMent::taTopLeft);
    EPanel1->SetBackImage(Image3);

    // Tab moves between the two amount fields only.
    setTabOrder(ESk, EEur);
    ESk->setFocus();

    // Handlers are attached last: building the window raises no event.
    ESk->OnChange = [this](TAmountEdit* sender) { Prepocet(sender); };
    EEur->OnChange = [this](TAmountEdit* sender) { Prepocet(sender); };
    ESk->OnClick = [this](TAmountEdit* sender) { ESkClick(sender); };
    EEur->OnClick = [this](TAmountEdit* sender) { ESkClick(sender); };
    ESk->OnCopy = [this](TAmountEdit* sender) { ConfirmCopy(sender, sender); };
    EEur->OnCopy = [this](TAmountEdit* sender) { ConfirmCopy(sender, sender); };
    // The field's description goes back to the other amount when the note goes.
    CopyNote->OnHidden = [this] { Guarded([this] { UpdateAccessibleTexts(); }); };
    // The panel is named only while the focus rests on it after a copy; otherwise it is the
    // unnamed background around everything else. Its first paint is also the first frame, after
    // which the window icon is read: the desktop draws it, not the window, so it need not delay
    // the window.
    EPanel1->installEventFilter(this);
    RG->OnPropertiesChange = [this](TRadioGroup* sender) { RGPropertiesChange(sender); };
}

void TPl::CreateCloseKeys() {
    // Ctrl+Q and Ctrl+W close the window as in every desktop program, and so do the platform's
    // own keys for quitting and closing. The Windows key scheme, which the offscreen platform
    // uses too, has no key for quitting.
    QList<QKeySequence> keys = {QKeySequence(Qt::CTRL | Qt::Key_Q),
                                QKeySequence(Qt::CTRL | Qt::Key_W)};
    for (QKeySequence::StandardKey standard : {QKeySequence::Quit, QKeySequence::Close}) {
        for (const QKeySequence& key : QKeySequence::keyBindings(standard)) {
            // One shortcut per key: two for the same key would make it ambiguous.
            if (!keys.contains(key)) {
                keys.append(key);
            }
        }
    }
    auto* shortcut = new QShortcut(this);
    shortcut->setKeys(keys);
    connect(shortcut, &QShortcut::activated, this, &QWidget::close);
}

void TPl::CreateFooter() {
    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(Geometry("Panel1"));
    QPalette palette = Panel1->palette();
    palette.setColor(QPalette::Window, Colour(kNavyColour));
    palette.setColor(QPalette::WindowText, Colour(PlaceOf("Panel1").Font.Colour));
    Panel1->setPalette(palette);
    Panel1->setAutoFillBackground(true);
    Panel1->setFont(Tahoma(PlaceOf("Panel1").Font));

    Image1 = MakePicture(Panel1, QStringLiteral("Image1"), Position("Image1"));
    Image2 = MakePicture(Panel1, QStringLiteral("Image2"), Position("Image2"));

    MakeAutoLabel(Panel1, "Label3", QString::fromUtf8(kAuthorLine));
    LL = MakeAutoLabel<TLinkLabel>(Panel1, "LL", QStringLiteral(VARNEL_WEB_ADDRESS));
    LL->setCursor(Qt::PointingHandCursor);
    LL->installEventFilter(this);

    for (const TProductWords& product : kProducts) {
        MakeAutoLabel(Panel1, product.NameLabel, QString::fromUtf8(product.Name));
        MakeAutoLabel(Panel1, product.DescriptionLabel,
                      QStringLiteral("- ") + tr(product.Description));
    }
    Panel1->findChild<QLabel*>(QStringLiteral("Label6"))->setWordWrap(true);
}

void TPl::ShowPicturesFor(qreal ratio) {
    if (ratio == m_pictureRatio) {
        return;
    }
    m_pictureRatio = ratio;
    for (TImage* picture : findChildren<TImage*>()) {
        picture->SetPicture(AssetPixmap(picture->objectName(), ratio));
    }
    const QPixmap glyph = CopyGlyph(ratio);
    BSk->SetGlyph(glyph);
    BEur->SetGlyph(glyph);
}

void TPl::showEvent(QShowEvent* event) {
    if (!m_screenWatched && windowHandle() != nullptr) {
        m_screenWatched = true;
        // Qt 6.4 sends no event of its own when the density changes; moving to another screen
        // is when it does. The widget's ratio is the one its painting uses.
        connect(windowHandle(), &QWindow::screenChanged, this,
                [this] { Guarded([this] { ShowPicturesFor(devicePixelRatioF()); }); });
        Guarded([this] { ShowPicturesFor(devicePixelRatioF()); });
    }
    if (!m_centred) {
        m_centred = true;
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            QRect frame = frameGeometry();
            frame.moveCenter(screen->availableGeometry().center());
            move(frame.topLeft());
        }
    }
    QWidget::showEvent(event);
}

bool TPl::event(QEvent* event) {
    const bool handled = QWidget::event(event);
    // The remainder line and the faces carry the locale's separators too. The fields re-read theirs
    // first, so that their texts are read with the new separators.
    if (event->type() == QEvent::LocaleChange) {
        // The texts kept for undoing clicks carry the old separators.
        Guarded([this] { ForgetPictureClicks(); });
        QCoreApplication::sendEvent(ESk, event);
        QCoreApplication::sendEvent(EEur, event);
    }
    // The pictures' words follow a new language as their faces follow a new locale.
    if (event->type() == QEvent::LocaleChange || event->type() == QEvent::LanguageChange) {
        Guarded([this] { WriteFaces(); });
        Guarded([this] { UpdateBreakdown(); });
    }
    return handled;
}

bool TPl::eventFilter(QObject* watched, QEvent* event) {
    if (watched == EPanel1 && event->type() == QEvent::Paint && !m_iconRequested) {
        m_iconRequested = true;
        QTimer::singleShot(0, this, [this] { Guarded([this] { setWindowIcon(AppIcon()); }); });
    }
    // Another window or a menu taking the focus for a while leaves it the panel's to return to.
    if (watched == EPanel1 && event->type() == QEvent::FocusOut &&
        static_cast<QFocusEvent*>(event)->reason() != Qt::ActiveWindowFocusReason &&
        static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason) {
        EPanel1->setAccessibleName(QString());
        EPanel1->setAccessibleDescription(QString());
    }
    if (watched == LL && event->type() == QEvent::MouseButtonRelease) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton && LL->rect().contains(mouse->position().toPoint())) {
            Guarded([this] { LLClick(LL); });
        }
    }
    return QWidget::eventFilter(watched, event);
}
