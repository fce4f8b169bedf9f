/*
 * Builds and keeps the question rows of one workbench panel, each row a transparent frame holding
 * a number label, a text entry and a delete button, stacked in the given vertical layout.
 * `soru_listesi` mirrors the rows' entries in order, and every add, delete or rebuild keeps it and
 * the numbering in step with the frames in the layout. Rows are found again by the frame's and
 * label's object names, not by stored pointers, so renumbering always reflects the layout's
 * current order. The memory methods copy the stem and row texts out to a `SoruHafizasi`, or
 * rebuild every row from one.
 */
#include "common/soru_satirlari.h"

#include "common/arayuz.h"
#include "common/soru_hafizasi.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {
// Marks row frames so `satirlar()` can tell them from any other widget in the same layout.
const char* const SATIR_ADI = "soru_satiri";
// Marks the number label so renumbering can find it among a row's children.
const char* const NUMARA_ADI = "soru_numarasi";
}  // namespace

SoruSatirlari::SoruSatirlari(QWidget* konteyner, QVBoxLayout* duzen, SoruSatiriAyarlari ayarlar)
    : konteyner_(konteyner), duzen_(duzen), ayarlar_(std::move(ayarlar)) {}

// For example, with the default prefix and n = 3 this gives "SORU 3:".
QString SoruSatirlari::numara_metni(int n) const { return ayarlar_.onek + QString::number(n) + QLatin1Char(':'); }

QLineEdit* SoruSatirlari::yeni_soru_satiri(const QString& metin) {
    // The new row's number is one past the entries already listed, so it is only right while the
    // list and the rows match.
    const int n = static_cast<int>(soru_listesi.size()) + 1;
    auto* satir = new Cerceve(konteyner_, QStringLiteral("transparent"));
    satir->setObjectName(SATIR_ADI);
    auto* yatay = new QHBoxLayout(satir);
    yatay->setContentsMargins(0, 0, 0, 0);
    yatay->setSpacing(0);

    auto* etiket = new Etiket(satir, numara_metni(n), ayarlar_.etiket_rengi, ayarlar_.etiket_genislik);
    etiket->setObjectName(NUMARA_ADI);
    etiket->setFont(yazi_tipi(ayarlar_.etiket_font, ayarlar_.etiket_boyut, ayarlar_.etiket_kalin));
    etiket->setAlignment(ayarlar_.etiket_sola ? (Qt::AlignLeft | Qt::AlignVCenter) : Qt::AlignCenter);
    // The label's padding and the entry's padding are added together between them, so neighbouring
    // gaps sum as in Tk's pack: 5 + 5 = 10 pixels by default.
    yatay->addSpacing(ayarlar_.etiket_padx);
    yatay->addWidget(etiket);
    yatay->addSpacing(ayarlar_.etiket_padx + ayarlar_.giris_padx);

    auto* giris = new Giris(satir, ayarlar_.giris_genislik, ayarlar_.yer_tutucu);
    giris->setObjectName(QStringLiteral("soru_girisi"));
    if (!ayarlar_.giris_rengi.isEmpty()) giris->text_color(ayarlar_.giris_rengi);
    if (!metin.isEmpty()) giris->insert_at_start(metin);
    // A stretching entry takes stretch factor 1 and has no upper width limit, so it soaks up the
    // row's spare width; otherwise a trailing stretch keeps the row packed to the left.
    if (ayarlar_.giris_genisler) {
        giris->setMinimumWidth(ayarlar_.giris_genislik);
        giris->setMaximumWidth(QWIDGETSIZE_MAX);
        yatay->addWidget(giris, 1);
    } else {
        yatay->addWidget(giris);
    }
    yatay->addSpacing(ayarlar_.giris_padx + ayarlar_.sil_padx);

    auto* sil = new Buton(satir, ayarlar_.sil_metni, {ayarlar_.sil_rengi, ayarlar_.sil_uzerinde_rengi, {}},
                          ayarlar_.sil_genislik, ayarlar_.sil_yukseklik);
    sil->setObjectName(QStringLiteral("soru_sil"));
    // The row frame and entry are captured so the button removes exactly its own row.
    sil->command([this, satir, giris] { soru_satiri_sil(satir, giris); });
    yatay->addWidget(sil);
    yatay->addSpacing(ayarlar_.sil_padx);
    if (!ayarlar_.giris_genisler) yatay->addStretch(1);

    duzen_->addWidget(satir);
    duzen_->setSpacing(0);
    satir->setContentsMargins(ayarlar_.satir_padx, ayarlar_.satir_pady, ayarlar_.satir_padx, ayarlar_.satir_pady);
    // A child widget added after its parent is already shown stays hidden until shown, so the row
    // is shown explicitly.
    satir->show();
    // The entry is listed only after its row is fully built, so it is the list's last element when
    // returned.
    soru_listesi.append(giris);
    return giris;
}

void SoruSatirlari::soru_satiri_sil(QWidget* frame, QLineEdit* entry) {
    soru_listesi.removeOne(entry);
    // The button that asked for this is inside the frame: delete once control has left it.
    frame->hide();
    // Taking the frame out of the layout and away from its parent at once means `satirlar()` and
    // renumbering no longer see it, even though the actual deletion waits for the event loop.
    duzen_->removeWidget(frame);
    frame->setParent(nullptr);
    frame->deleteLater();
    // For example, deleting the second of three rows leaves "SORU 1:" and "SORU 3:", which
    // renumbering turns into "SORU 1:" and "SORU 2:".
    yeniden_numarala();
}

void SoruSatirlari::yeniden_numarala() {
    int konum = 0;
    for (QWidget* satir : satirlar()) {
        ++konum;
        for (QLabel* l : satir->findChildren<QLabel*>(NUMARA_ADI)) l->setText(numara_metni(konum));
    }
}

void SoruSatirlari::hepsini_sil() {
    // Called from buttons outside the rows, so the rows can go at once.
    for (QWidget* satir : satirlar()) delete satir;
    // The listed entries were children of the deleted frames, so the list must be emptied.
    soru_listesi.clear();
}

QList<QWidget*> SoruSatirlari::satirlar() const {
    QList<QWidget*> l;
    for (int i = 0; i < duzen_->count(); ++i)
        if (QWidget* w = duzen_->itemAt(i)->widget(); w && w->objectName() == QLatin1String(SATIR_ADI)) l << w;
    return l;
}

QStringList SoruSatirlari::metinler() const {
    QStringList l;
    for (const QLineEdit* e : soru_listesi) l << e->text();
    return l;
}

void SoruSatirlari::hafizaya_al(SoruHafizasi& hafiza, const QLineEdit& kok, BosMetinler bos) const {
    hafiza.kök = kok.text();
    QStringList sorular;
    for (const QLineEdit* e : soru_listesi)
        if (bos == BosMetinler::alinir || !e->text().isEmpty()) sorular << e->text();
    hafiza.sorular = sorular;
}

bool SoruSatirlari::hafizadan_getir(const SoruHafizasi& hafiza, Giris& kok, BosMetinler bos) {
    // A copy: the memory may be written again while the rows are being built.
    const SoruHafizasi kopya = hafiza;
    // An empty memory returns before anything is cleared, so the panel stays as it was.
    if (kopya.sorular.isEmpty()) return false;
    kok.delete_all();
    kok.insert_at_start(kopya.kök);
    hepsini_sil();
    for (const QString& metin : kopya.sorular)
        if (bos == BosMetinler::alinir || !metin.isEmpty()) yeni_soru_satiri(metin);
    return true;
}
