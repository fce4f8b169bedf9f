#include "common/arayuz.h"

#include "common/gorunum.h"
#include "common/komut.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QHelpEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QScrollArea>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QStyledItemDelegate>
#include <QTextDocument>
#include <QToolTip>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>

namespace {

const QString KISALTMA = QStringLiteral("…");

// The open list's items as the widget set's drop-down draws them: one grey, the item under the
// pointer a darker one, every text starting at the same place. Qt's menu-like items would move
// the hovered item's text right by a check column.
class ListeOgesi : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const override {
        // The list makes the item under the pointer its current, selected one.
        const bool uzerinde = o.state & QStyle::State_Selected;
        p->save();
        p->fillRect(o.rect, renk(uzerinde ? LISTE_UZERINDE_RENGI : LISTE_ARKA_PLANI));
        p->setPen(renk(LISTE_METIN_RENGI));
        p->setFont(o.font);
        p->drawText(o.rect.adjusted(YAN_BOSLUK, 0, -YAN_BOSLUK, 0), Qt::AlignLeft | Qt::AlignVCenter,
                    i.data(Qt::DisplayRole).toString());
        p->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem& o, const QModelIndex& i) const override {
        const QFontMetrics fm(o.font);
        return {fm.horizontalAdvance(i.data(Qt::DisplayRole).toString()) + 2 * YAN_BOSLUK,
                fm.height() + 2 * DIKEY_BOSLUK};
    }

private:
    static constexpr int YAN_BOSLUK = 8;
    static constexpr int DIKEY_BOSLUK = 5;
};

}  // namespace

QFont yazi_tipi(const QString& aile, int boyut_px, bool kalin, bool italik) {
    QFont f = aile.isEmpty() ? QFont() : QFont(aile);
    f.setPixelSize(boyut_px);
    f.setBold(kalin);
    f.setItalic(italik);
    return f;
}

Giris::Giris(QWidget* parent, int width, const QString& placeholder_text) : QLineEdit(parent), genislik_(width) {
    setFixedSize(width, VARSAYILAN_YUKSEKLIK);
    setPlaceholderText(placeholder_text);
    // QLineEdit's own limit (32767) would cut a long stored text, and the next save would keep the cut.
    setMaxLength(std::numeric_limits<int>::max());
}

void Giris::daralabilir(int en_az) {
    setMinimumWidth(std::min(en_az, genislik_));
    setMaximumWidth(genislik_);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

QSize Giris::sizeHint() const { return {genislik_, VARSAYILAN_YUKSEKLIK}; }

void Giris::text_color(const QString& renk_adi) {
    // The palette, not a style sheet: a sheet's colour tints the placeholder as well.
    QPalette p = palette();
    for (const QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive})
        p.setColor(g, QPalette::Text, renk(renk_adi));
    setPalette(p);
}

Buton::Buton(QWidget* parent, const QString& text, const ButonRenkleri& renkler, int width, int height)
    : QPushButton(text, parent), genislik_(width), yukseklik_(height) {
    // The width is a least width: a longer text widens the button instead of being cut.
    setFixedHeight(height);
    setMinimumWidth(width);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setCursor(Qt::PointingHandCursor);
    configure_colors(renkler);
    QObject::connect(this, &QPushButton::clicked, this, [this] {
        if (komut_) komut_calistir(komut_);
    });
}

void Buton::command(std::function<void()> komut) { komut_ = std::move(komut); }

void Buton::configure_colors(const ButonRenkleri& renkler) {
    renkler_ = renkler;
    const QString fg = renkler.fg_color.isEmpty() ? QString(BUTON_RENGI) : renk(renkler.fg_color).name();
    const QString hover =
        renkler.hover_color.isEmpty() ? QString(BUTON_UZERINDE_RENGI) : renk(renkler.hover_color).name();
    const QString yazi = renkler.text_color.isEmpty() ? QString(BUTON_METIN_RENGI) : renk(renkler.text_color).name();
    // Self-contained, so the button looks the same with or without the application's sheet;
    // its size comes from setFixedSize, not from the sheet.
    setStyleSheet(QStringLiteral("QPushButton { background: %1; color: %2; border: none; border-radius: %4px;"
                                 " padding: 0px 4px; }"
                                 "QPushButton:hover { background: %3; }")
                      .arg(fg, yazi, hover, QString::number(KOSE_YARICAPI)));
}

void Buton::genislige_yay() {
    setMinimumWidth(0);
    setMaximumWidth(QWIDGETSIZE_MAX);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QSize Buton::sizeHint() const {
    const int metin = fontMetrics().horizontalAdvance(text()) + 2 * 8;
    return {std::max(genislik_, metin), yukseklik_};
}

Etiket::Etiket(QWidget* parent, const QString& text, const QString& text_color_adi, int width)
    : QLabel(parent), genislik_(width) {
    setTextFormat(Qt::PlainText);
    setText(text);
    if (width > 0) setSizePolicy(QSizePolicy::Fixed, sizePolicy().verticalPolicy());
    setAlignment(Qt::AlignCenter);
    text_color(text_color_adi.isEmpty() ? QString(ETIKET_RENGI) : text_color_adi);
    resize(sizeHint());  // its size before any layout has placed it
}

QSize Etiket::sizeHint() const {
    // The widget set's label is 28 px high unless its text needs more.
    QSize s = QLabel::sizeHint();
    return {std::max(s.width(), genislik_), std::max(s.height(), VARSAYILAN_YUKSEKLIK)};
}

QSize Etiket::minimumSizeHint() const {
    const int yukseklik = std::max(QLabel::minimumSizeHint().height(), VARSAYILAN_YUKSEKLIK);
    // A label that may be shortened keeps room for the "…" at least.
    if (kisaltilabilir_) return {std::min(sizeHint().width(), fontMetrics().horizontalAdvance(KISALTMA) + 2 * margin()), yukseklik};
    // Never narrower than its text: a squeezed centred label would lose both ends.
    return {sizeHint().width(), yukseklik};
}

void Etiket::kisaltilabilir(bool sabit) {
    kisaltilabilir_ = true;
    if (sabit) {
        setFixedWidth(genislik_);
    } else {
        setMinimumWidth(0);
        setMaximumWidth(QWIDGETSIZE_MAX);
        // Up to its text's width, and less where the row is short of room.
        setSizePolicy(QSizePolicy::Maximum, sizePolicy().verticalPolicy());
    }
    updateGeometry();
    ipucunu_guncelle();
}

bool Etiket::kisaltilmis() const {
    return kisaltilabilir_ && fontMetrics().horizontalAdvance(text()) > contentsRect().width() - 2 * margin();
}

void Etiket::paintEvent(QPaintEvent* e) {
    if (!kisaltilmis()) {
        QLabel::paintEvent(e);
        return;
    }
    const QRect alan = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    const QString gorunen = fontMetrics().elidedText(text(), Qt::ElideRight, alan.width());
    QPainter p(this);
    style()->drawItemText(&p, alan, QStyle::visualAlignment(layoutDirection(), alignment()), palette(), isEnabled(),
                          gorunen, foregroundRole());
}

bool Etiket::event(QEvent* e) {
    if (e->type() == QEvent::ToolTip && !toolTip().isEmpty()) {
        // Shown as typed: a label such as "<b>x</b>" is letters, not markup.
        QToolTip::showText(static_cast<QHelpEvent*>(e)->globalPos(),
                           Qt::convertFromPlainText(toolTip(), Qt::WhiteSpaceNormal), this);
        return true;
    }
    return QLabel::event(e);
}

void Etiket::resizeEvent(QResizeEvent* e) {
    QLabel::resizeEvent(e);
    ipucunu_guncelle();
}

void Etiket::ipucunu_guncelle() {
    if (kisaltilabilir_) setToolTip(kisaltilmis() ? text() : QString());
}

void Etiket::text_color(const QString& renk_adi) {
    QPalette p = palette();
    p.setColor(QPalette::WindowText, renk(renk_adi));
    setPalette(p);
}

void Etiket::fg_color(const QString& renk_adi) {
    arka_plan_uygula(this, renk_adi);
}

Cerceve::Cerceve(QWidget* parent, const QString& fg_color_adi, int corner_radius)
    : QFrame(parent), renk_(fg_color_adi), yaricap_(corner_radius) {
    if (renk_ == CERCEVE_VARSAYILAN) {
        // A frame inside a frame takes the inner grey, as the widget set does.
        bool icte = false;
        for (QWidget* p = parent; p && !p->isWindow(); p = p->parentWidget())
            if (dynamic_cast<Cerceve*>(p)) icte = true;
        renk_ = icte ? IC_CERCEVE_RENGI : CERCEVE_RENGI;
    }
}

void Cerceve::fg_color(const QString& renk_adi) {
    renk_ = renk_adi;
    update();
}

void Cerceve::paintEvent(QPaintEvent*) {
    const QColor c = renk(renk_);
    if (c.alpha() == 0) return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawRoundedRect(QRectF(rect()), yaricap_, yaricap_);
}

KaydirmaliCerceve::KaydirmaliCerceve(QWidget* parent, const QString& label_text, int width, int height)
    : Cerceve(parent) {
    auto* dis = new QVBoxLayout(this);
    dis->setContentsMargins(3, 3, 3, 3);
    dis->setSpacing(0);
    baslik_ = new Etiket(this, label_text);
    baslik_->setStyleSheet(QStringLiteral("QLabel { background: %1; border-radius: %2px; color: %3; padding: 2px; }")
                               .arg(KAYDIRMA_BASLIK_RENGI, QString::number(KOSE_YARICAPI), ETIKET_RENGI));
    if (label_text.isEmpty()) baslik_->hide();
    dis->addWidget(baslik_);
    alan_ = new QScrollArea(this);
    alan_->setWidgetResizable(true);
    alan_->setFrameShape(QFrame::NoFrame);
    alan_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    icerik_ = new QWidget(alan_);
    icerik_->setObjectName(QStringLiteral("icerik"));
    duzen_ = new QVBoxLayout(icerik_);
    duzen_->setContentsMargins(0, 0, 0, 0);
    duzen_->setSpacing(0);
    duzen_->setAlignment(Qt::AlignTop);
    alan_->setWidget(icerik_);
    // setWidget turns the content's own fill on, which would cover the panel's grey with the
    // window's: the whole panel shows the frame colour, as the widget set fills it.
    icerik_->setAutoFillBackground(false);
    alan_->viewport()->setAutoFillBackground(false);
    dis->addWidget(alan_, 1);
    // A caption longer than the width widens the frame, as the widget set's caption label does.
    if (width > 0) setFixedWidth(std::max(width, baslik_->sizeHint().width()) + 6);
    if (height > 0) setFixedHeight(height + 6 + (label_text.isEmpty() ? 0 : baslik_->sizeHint().height()));
}

void KaydirmaliCerceve::icerigi_temizle() {
    const auto cocuklar = icerik_->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    for (QWidget* w : cocuklar) delete w;
}

SecimMenusu::SecimMenusu(QWidget* parent, const QStringList& values, int width, int height) : QComboBox(parent) {
    addItems(values);
    setFixedSize(width, height);
    view()->setItemDelegate(new ListeOgesi(view()));
    // Any listed value made current (a pick, or set) replaces an unlisted one.
    QObject::connect(this, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (i >= 0) liste_disi_.reset();
    });
    QObject::connect(this, &QComboBox::textActivated, this, [this](const QString& deger) {
        if (komut_) komut_calistir([&] { komut_(deger); });
    });
}

QString SecimMenusu::get() const { return liste_disi_ ? *liste_disi_ : currentText(); }

void SecimMenusu::set(const QString& deger) {
    const int i = findText(deger);
    if (i >= 0) {
        liste_disi_.reset();
        setCurrentIndex(i);
    } else {
        // The widget set shows any value set on the menu, listed or not, without listing it.
        liste_disi_ = deger;
        setCurrentIndex(-1);
    }
    update();
}

void SecimMenusu::command(std::function<void(const QString&)> komut) { komut_ = std::move(komut); }

void SecimMenusu::showPopup() {
    QComboBox::showPopup();
    // Qt's style puts the list over the menu with the current item on it. The widget set's list
    // hangs from the menu's lower edge, at its left end; above the menu only where the screen has
    // no room below.
    QWidget* liste = view()->window();
    const QPoint sol_ust = mapToGlobal(QPoint(0, 0));
    QPoint yer(sol_ust.x(), sol_ust.y() + height());
    if (const QScreen* s = screen()) {
        const QRect ekran = s->availableGeometry();
        if (yer.y() + liste->height() > ekran.bottom() + 1 && sol_ust.y() - liste->height() >= ekran.top())
            yer.setY(sol_ust.y() - liste->height());
        yer.setX(std::max(ekran.left(), std::min(yer.x(), ekran.right() + 1 - liste->width())));
    }
    liste->move(yer);
}

void SecimMenusu::paintEvent(QPaintEvent* e) {
    QStyleOptionComboBox opt;
    initStyleOption(&opt);
    if (!liste_disi_) {
        QComboBox::paintEvent(e);
    } else {
        // QComboBox's own painting with the unlisted value as its text.
        QStylePainter painter(this);
        painter.setPen(palette().color(QPalette::Text));
        opt.currentText = *liste_disi_;
        painter.drawComplexControl(QStyle::CC_ComboBox, opt);
        painter.drawControl(QStyle::CE_ComboBoxLabel, opt);
    }
    // The style sheet's arrow area is a plain block: the widget set draws a small downward
    // triangle there, in the text colour, about 9 px wide.
    const QRectF alan = style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxArrow, this);
    const QPointF m = alan.center();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(renk(BUTON_METIN_RENGI));
    p.drawPolygon(QPolygonF{m + QPointF(-4.5, -2.5), m + QPointF(4.5, -2.5), m + QPointF(0, 2.5)});
}
