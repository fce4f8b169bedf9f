#include "tests/nesne/nesne_yardim.h"

#include "common/arayuz.h"

#include <QLineEdit>

void NesneTesti::SetUp() {
    GeciciDizinTesti::SetUp();
    db_servis = std::make_unique<GrafikDB>();
    ana = new AnaPencere;
    durum = new QLabel(ana);
    ana->alt_etiket = durum;
    w = new NesneGrafigiTezgahi(ana);
    w->dosya_sec = [this](QWidget*, const QString&, const QString&) { return secilecek; };
}

void NesneTesti::TearDown() {
    if (w) w->destroy();
    w = nullptr;
    db_servis.reset();
    GeciciDizinTesti::TearDown();
}

void NesneTesti::satirlari_kur(const QString& etiketler, const QString& birim) {
    w->entry_birim_degeri->setText(birim);
    w->entry_veriler->setText(etiketler);
    w->nesne_satirlarini_olustur();
}

QLineEdit* NesneTesti::adet(const QString& isim) {
    auto* k = w->veri_kontrolleri.bul(isim);
    return k ? k->adet : nullptr;
}

void NesneTesti::resim_sec(const QString& isim, const QString& yol) {
    secilecek = yol;
    w->resim_sec(isim);
}

QList<QWidget*> NesneTesti::satirlar() const {
    QList<QWidget*> l;
    for (QWidget* c : w->nesne_scroll_frame->icerik()->findChildren<QWidget*>(QStringLiteral("satir"), Qt::FindDirectChildrenOnly))
        l << c;
    return l;
}

QImage seffaf_resim(int genislik, int yukseklik) {
    QImage r(genislik, yukseklik, QImage::Format_ARGB32);
    for (int y = 0; y < yukseklik; ++y)
        for (int x = 0; x < genislik; ++x)
            r.setPixel(x, y, x < genislik / 2 ? qRgba(0, 0, 0, 0) : qRgba(220, 40, 40, 255));
    return r;
}

QImage opak_resim(int genislik, int yukseklik) {
    QImage r(genislik, yukseklik, QImage::Format_RGB32);
    for (int y = 0; y < yukseklik; ++y)
        for (int x = 0; x < genislik; ++x) r.setPixel(x, y, qRgb((x * 255) / genislik, 120, (y * 255) / yukseklik));
    return r;
}
