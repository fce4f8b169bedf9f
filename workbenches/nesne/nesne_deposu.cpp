// Records of kind "NesneGrafigi" in the shared chart store: every save appends one, a load fills
// the window from the newest. Neither catches anything: a failure ends the operation where it
// occurs and keeps what was done before (the callers report it).

#include "workbenches/nesne/nesne_grafigi_tezgahi.h"

#include "common/arayuz.h"
#include "common/ayarlar.h"
#include "common/json_sutun.h"
#include "common/sayilar.h"
#include "common/soru_satirlari.h"
#include "common/grafik_db.h"
#include "workbenches/nesne/nesne_sayilar.h"

#include <QFileInfo>
#include <QLineEdit>

#include <stdexcept>

namespace {

// Kind under which each save appends its record and the load asks for the newest; both sides must
// use the same text.
const QString TUR = QStringLiteral("NesneGrafigi");

// Throws when no store is open; the load calls it before changing anything, the save only after
// reading and checking every entry.
GrafikDB& depo() {
    if (!db_servis) throw std::runtime_error("the chart record store is not open");
    return *db_servis;
}

void yeniden_yaz(QLineEdit* giris, const QString& metin) {
    giris->clear();
    giris->setText(metin);
}

// The stored unit as the unit entry shows it: its whole part (its own text when that is 0), or 1
// for zero and null.
QString birim_metni(const QVariant& birim) {
    if (birim.isNull()) return QStringLiteral("1");
    // Text must be a whole number: "3" gives "3", "0" gives "1", and any other text throws
    // SayiHatasi.
    if (birim.typeId() == QMetaType::QString) {
        const QString s = birim.toString();
        if (s.isEmpty()) return QStringLiteral("1");
        const auto n = tam_sayi_oku(s);
        if (!n) throw SayiHatasi(("invalid literal for int() with base 10: '" + s + "'").toStdString());
        return *n == 0 ? QStringLiteral("1") : QString::number(*n);
    }
    const double d = birim.toDouble();
    if (d == 0.0) return QStringLiteral("1");
    return kayitli_birim_yaz(d);
}

// The whole count of a stored "adet": its text read as a number, 0 for an empty or missing value.
QString adet_metni(const Json& adet) {
    // Null gives "0", booleans "1" or "0", numbers their whole part; an empty object or array
    // gives "0", and any other such value throws.
    switch (adet.type()) {
        case Json::value_t::null: return QStringLiteral("0");
        case Json::value_t::boolean: return adet.get<bool>() ? QStringLiteral("1") : QStringLiteral("0");
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned:
        case Json::value_t::number_float: return tam_kisim_yaz(adet.get<double>());
        case Json::value_t::string: {
            const QString s = json_metni(adet);
            // Stored counts are the entry's raw text: "" gives "0", and other text goes through
            // ondalik_zorunlu.
            return s.isEmpty() ? QStringLiteral("0") : tam_kisim_yaz(ondalik_zorunlu(s));
        }
        default:
            if (adet.empty()) return QStringLiteral("0");
            throw std::runtime_error("stored count is not a number: " + adet.dump());
    }
}

}  // namespace

// Every entry is read and the unit checked before depo(), so a bad unit or a closed store appends
// nothing; a row with no chosen picture stores a null path.
void NesneGrafigiTezgahi::verileri_db_kaydet() {
    Json detaylar = Json::object();
    for (const auto& [isim, kayit] : veri_kontrolleri) {
        Json satir = Json::object();
        satir["resim_yolu"] = kayit.resim_yolu ? json_metin(*kayit.resim_yolu) : Json(nullptr);
        satir["adet"] = json_metin(kayit.adet->text());
        detaylar[isim.toStdString()] = std::move(satir);
    }
    // Empty question rows are not stored.
    Json sorular = Json::array();
    for (const QLineEdit* e : soru_listesi())
        if (!e->text().isEmpty()) sorular.push_back(json_metin(e->text()));

    const QString baslik = entry_baslik->text();
    const QString x = entry_x_eksen->text();
    const QString y = entry_y_eksen->text();
    const QString birim_yazisi = entry_birim_degeri->text();
    const double birim = birim_yazisi.isEmpty() ? 1.0 : ondalik_zorunlu(birim_yazisi);
    saklanacak_birimi_denetle(birim, birim_yazisi);

    const QString etiketler = entry_veriler->text();
    Json paket = Json::object();
    paket["detaylar"] = std::move(detaylar);
    paket["sorular"] = std::move(sorular);
    paket["koku"] = json_metin(entry_soru_koku->text());

    depo().kaydet(TUR, baslik, x, y, birim, etiketler, json_yaz(paket));
    // Reached only after kaydet returned, so the title reports a finished save.
    title(QStringLiteral("Nesne Grafiği Veritabanına Kaydedildi. | ") + site_etiketi());
}

// Without a record the window stays untouched. Header entries come first, then the rows are
// rebuilt; a failure after that leaves those restored entries and fresh rows.
void NesneGrafigiTezgahi::db_verilerini_yukle() {
    const auto kayit = depo().son_kaydi_getir(TUR);
    if (!kayit) return;
    // By position, 2 to 7: a table made before the `tarih` column holds the same records.
    const QVariantList& r = *kayit;

    yeniden_yaz(entry_baslik, r.value(2).toString());
    yeniden_yaz(entry_x_eksen, r.value(3).toString());
    yeniden_yaz(entry_y_eksen, r.value(4).toString());
    entry_birim_degeri->clear();
    // The entry is cleared before birim_metni runs, so an unreadable unit leaves it empty.
    entry_birim_degeri->setText(birim_metni(r.value(5)));
    yeniden_yaz(entry_veriler, r.value(6).toString());
    // Needs the labels and unit restored first: a stored unit of 5 gives each new row the count
    // "5" until its stored count replaces it.
    nesne_satirlarini_olustur();

    if (r.value(7).isNull()) throw std::runtime_error("the record holds no details");
    const Json paketi = json_oku(r.value(7).toString());
    if (!paketi.is_object()) throw std::runtime_error("the record's details are not a JSON object");
    // No "detaylar" fills no row.
    const Json detaylar = paketi.contains("detaylar") ? paketi["detaylar"] : Json::object();
    if (!detaylar.is_object()) throw std::runtime_error("the record's per-label details are not a JSON object");

    for (auto it = detaylar.begin(); it != detaylar.end(); ++it) {
        NesneKaydi* satir = veri_kontrolleri.bul(QString::fromStdString(it.key()));
        // Stored labels without a current row are skipped.
        if (!satir) continue;
        const Json& degerler = it.value();
        if (!degerler.is_object()) throw std::runtime_error("details of '" + it.key() + "' are not a JSON object");

        std::optional<QString> resim_yolu;
        if (degerler.contains("resim_yolu") && !degerler["resim_yolu"].is_null())
            resim_yolu = json_metni(degerler["resim_yolu"]);
        // The path is kept even when the file is gone; only an existing file turns the button
        // green.
        satir->resim_yolu = resim_yolu;
        if (resim_yolu && !resim_yolu->isEmpty() && QFileInfo::exists(*resim_yolu)) {
            satir->buton->setText(QStringLiteral("Seçildi"));
            satir->buton->configure_colors({QStringLiteral("#2ecc71"), {}, QStringLiteral("white")});
        }

        satir->adet->clear();
        // The count is cleared first, so a missing "adet" throws with this row's count empty.
        if (!degerler.contains("adet")) throw std::runtime_error("'adet'");
        satir->adet->setText(adet_metni(degerler["adet"]));
    }

    if (paketi.contains("koku")) yeniden_yaz(entry_soru_koku, json_metni(paketi["koku"]));

    // Questions are removed even when the record holds none, and a "sorular" that is not an array
    // throws after that.
    soru_satirlari_->hepsini_sil();
    if (paketi.contains("sorular")) {
        const Json& sorular = paketi["sorular"];
        if (!sorular.is_array()) throw std::runtime_error("the record's questions are not a JSON array");
        for (const Json& s : sorular) yeni_soru_satiri_ekle(json_metni(s));
    }

    title(QStringLiteral("Nesne Grafiği Tezgâhı v1.0 | ") + site_etiketi());
}
