#include "workbenches/nesne/nesne_resmi.h"

#include "workbenches/nesne/nesne_buyuk_resim.h"
#include "workbenches/nesne/nesne_resim_basligi.h"
#include "workbenches/nesne/nesne_resim_dosyasi.h"

#include <QImageReader>

#include <algorithm>
#include <new>
#include <optional>

namespace {

QImage resmi_oku(const QString& yol, ResimCozumIzi* iz) {
    ResimCozumIzi yerel;
    ResimCozumIzi& i = iz ? *iz : yerel;
    i = ResimCozumIzi{};
    // Whatever Qt decodes here, by its own reckoning of the size, fits a whole decoding.
    const AyirmaSiniri sinir(NESNE_RESMI_AYIRMA_SINIRI_MIB);
    ResimDosyasi dosya(yol);
    const ResimBasligi baslik = resim_basligi(dosya);
    i.jpeg_taramasi = baslik.jpeg_taramasi;
    std::optional<QImageReader> okuyucu;
    auto qt_okuyucusu = [&]() -> QImageReader& {
        if (!okuyucu) {
            okuyucu.emplace(&dosya.aygit(), qt_bicimi(baslik.tur));
            okuyucu->setAutoTransform(false);
        }
        return *okuyucu;
    };
    QSize boyut = baslik.boyut;
    int bit = baslik.bit;
    // A kind the bytes tell nothing of: the size and depth its decoder reports, under the limit.
    if (!boyut.isValid()) {
        boyut = qt_okuyucusu().size();
        bit = std::max<int>(32, QImage::toPixelFormat(qt_okuyucusu().imageFormat()).bitsPerPixel());
    }
    bool butun = true;
    if (boyut.isValid()) {
        const std::int64_t piksel = static_cast<std::int64_t>(boyut.width()) * boyut.height();
        if (piksel > NESNE_RESMI_EN_FAZLA_PIKSEL || std::max(boyut.width(), boyut.height()) > NESNE_RESMI_EN_UZUN_KENAR)
            throw cok_buyuk_resim(yol, boyut);
        butun = piksel * bit / 8 <= NESNE_RESMI_TAM_COZUM_BAYTI;
        if (!butun && !satir_satir_okunur(baslik.tur)) throw cok_buyuk_resim(yol, boyut);
    }
    if (i.jpeg_taramasi > JPEG_EN_FAZLA_TARAMA) throw okunamayan_resim(yol);
    if (nesne_resmi_cozum_oncesi) nesne_resmi_cozum_oncesi(yol);
    if (!butun) return lanczos_carpilmistan(buyuk_resmi_oku(dosya, baslik.tur, boyut, &i), NESNE_RESMI_KENARI, NESNE_RESMI_KENARI);
    QImage resim = qt_okuyucusu().read();
    // A decoder that met the end of a file which shrank may have given what it had.
    if (resim.isNull() || dosya.kisaldi()) throw okunamayan_resim(yol);
    // The decoded picture and its premultiplied copy.
    i.cozulen = i.ara = resim.size();
    i.en_buyuk_tampon_bayt = resim.sizeInBytes() + 4LL * resim.width() * resim.height();
    return lanczos_boyutlandir(std::move(resim), NESNE_RESMI_KENARI, NESNE_RESMI_KENARI);
}

}  // namespace

QImage nesne_resmi_oku(const QString& yol, ResimCozumIzi* iz) {
    // Memory that runs out anywhere in the reading (in Qt's decoder, in a buffer of ours) leaves
    // a picture that cannot be read, reported as any other.
    try {
        return resmi_oku(yol, iz);
    } catch (const std::bad_alloc&) {
        throw okunamayan_resim(yol);
    }
}
