/*
 * Saves and restores the workbench's fields as one record. The title, axis names, unit and label
 * text are passed to db_servis as separate values, while each label's shape and count, the
 * non-empty questions and the stem are packed into one JSON text. A load fills the entries first,
 * rebuilds the label rows through sekil_listele from the restored label text, and only then
 * applies the stored shape and count to rows whose label still exists. The helpers below build the
 * error texts that a bad stored value raises.
 */
#include "workbenches/sekil/sekil_grafigi_tezgahi.h"

#include "common/arayuz.h"
#include "common/ayarlar.h"
#include "common/json_sutun.h"
#include "common/sayilar.h"
#include "common/soru_satirlari.h"
#include "common/grafik_db.h"

#include <QLineEdit>

#include <stdexcept>

// Records of kind "SekilGrafigi" in the shared table `grafikler`, reached only through
// db_servis. Every save appends one record; a load reads the newest. Neither catches anything:
// a load that fails half-way leaves what it had already filled in.

namespace {

const QString TUR = QStringLiteral("SekilGrafigi");

// The message for a text that is no decimal number, with the text put in single quotes exactly as
// it stands, with no escaping.
QString sayi_degil(const QString& metin) {
    return QStringLiteral("could not convert string to float: '%1'").arg(metin);
}

// A stored count as the load reads it: an empty text (or nothing) is 0, otherwise a decimal number.
double kayitli_adet(const Json& adet) {
    // A stored string goes through ondalik_oku, so "3" and "2.5" both read as numbers and any
    // other text raises SayiHatasi.
    if (adet.is_string()) {
        const QString metin = json_metni(adet);
        if (metin.isEmpty()) return 0.0;
        const auto sayi = ondalik_oku(metin);
        if (!sayi) throw SayiHatasi(sayi_degil(metin).toStdString());
        return *sayi;
    }
    if (adet.is_number()) return adet.get<double>();
    // Null and false give 0 and true gives 1; an array or object falls through to the error below,
    // which names its JSON type.
    if (adet.is_null() || (adet.is_boolean() && !adet.get<bool>())) return 0.0;
    if (adet.is_boolean()) return 1.0;
    throw std::runtime_error("float() argument must be a string or a real number, not '" +
                             std::string(adet.type_name()) + "'");
}

// Member `anahtar` of a stored row: a value that is no object raises, and a missing key raises
// with the key in quotes, so a row without "sekil" or "adet" stops the load there.
const Json& uye(const Json& nesne, const char* anahtar) {
    if (!nesne.is_object()) throw std::runtime_error(std::string("'") + nesne.type_name() + "' object has no attribute 'get'");
    auto it = nesne.find(anahtar);
    if (it == nesne.end()) throw std::runtime_error(std::string("'") + anahtar + "'");
    return *it;
}

}  // namespace

// Each label row becomes {sekil, adet} under its label, in the order of veri_kontrolleri; the
// count is kept as the typed text without checking, so the load must parse it.
void SekilGrafigiTezgahi::verileri_db_kaydet() {
    Json detaylar = Json::object();
    for (const auto& [etiket, kayit] : veri_kontrolleri) {
        Json satir = Json::object();
        satir["sekil"] = json_metin(kayit.sekil->get());
        satir["adet"] = json_metin(kayit.adet->text());
        detaylar[etiket.toStdString()] = std::move(satir);
    }
    // Empty question rows are dropped here, so they are gone after the next load.
    Json soru_metinleri = Json::array();
    for (const QLineEdit* e : soru_listesi())
        if (!e->text().isEmpty()) soru_metinleri.push_back(json_metin(e->text()));

    const QString baslik = entry_baslik->text();
    const QString x = entry_x_eksen->text();
    const QString y = entry_y_eksen->text();

    // An empty unit entry saves 1; any other text must parse, and a bad one throws before
    // db_servis is called, so nothing is appended.
    double birim = 1.0;
    const QString birim_metni = entry_birim_degeri->text();
    if (!birim_metni.isEmpty()) {
        const auto sayi = ondalik_oku(birim_metni);
        if (!sayi) throw SayiHatasi(sayi_degil(birim_metni).toStdString());
        birim = *sayi;
        saklanacak_birimi_denetle(birim, birim_metni);
    }

    Json paket = Json::object();
    paket["detaylar"] = std::move(detaylar);
    paket["sorular"] = std::move(soru_metinleri);
    paket["koku"] = json_metin(entry_soru_koku->text());

    db_servis->kaydet(TUR, baslik, x, y, birim, entry_veriler->text(), json_yaz(paket));
    title(QStringLiteral("Şekil Grafiği Veritabanına Kaydedildi. | ") + site_etiketi());
}

void SekilGrafigiTezgahi::db_verilerini_yukle() {
    const auto kayit = db_servis->son_kaydi_getir(TUR);
    // When no record of this kind exists, every field keeps its current value.
    if (!kayit) return;
    const QVariantList& k = *kayit;

    // Columns 2 to 7 of the record are read as title, x name, y name, unit, label text and the
    // JSON package. Each entry is cleared first, so insert_at_start sets its whole text.
    for (Giris* e : {entry_baslik, entry_x_eksen, entry_y_eksen, entry_birim_degeri, entry_veriler}) e->clear();
    entry_baslik->insert_at_start(k.value(2).toString());
    entry_x_eksen->insert_at_start(k.value(3).toString());
    entry_y_eksen->insert_at_start(k.value(4).toString());

    const QVariant birim = k.value(5);
    QString birim_temiz = QStringLiteral("1");
    // A null or zero unit shows as 1; any other value is written back through kayitli_birim_yaz.
    if (!birim.isNull() && birim.toDouble() != 0.0) birim_temiz = kayitli_birim_yaz(birim.toDouble());
    entry_birim_degeri->insert_at_start(birim_temiz);

    entry_veriler->insert_at_start(k.value(6).toString());
    // The label rows must be rebuilt before the stored shapes are applied. sekil_listele discards
    // every row along with its typed values.
    sekil_listele();

    // The package must be an object. A missing "detaylar" key counts as no rows, but a present one
    // that is no object raises.
    const Json detaylar_paketi = json_oku(k.value(7).toString());
    if (!detaylar_paketi.is_object())
        throw std::runtime_error(std::string("'") + detaylar_paketi.type_name() + "' object has no attribute 'get'");
    Json detaylar_dict = Json::object();
    if (auto it = detaylar_paketi.find("detaylar"); it != detaylar_paketi.end()) detaylar_dict = *it;
    if (!detaylar_dict.is_object())
        throw std::runtime_error(std::string("'") + detaylar_dict.type_name() + "' object has no attribute 'items'");

    // Stored labels with no current row are skipped. A stored row with a missing key throws,
    // leaving the rows before it already set.
    for (auto it = detaylar_dict.begin(); it != detaylar_dict.end(); ++it) {
        SatirKaydi* satir = veri_kontrolleri.bul(QString::fromStdString(it.key()));
        if (!satir) continue;
        const Json& veri = it.value();
        satir->sekil->set(json_metni(uye(veri, "sekil")));
        satir->adet->clear();
        const double adet = kayitli_adet(uye(veri, "adet"));
        // The parsed count is written through tam_kisim_yaz, not as the stored text.
        satir->adet->insert_at_start(tam_kisim_yaz(adet));
    }

    // The stem is replaced only when the package holds "koku"; otherwise the current stem stays.
    if (auto it = detaylar_paketi.find("koku"); it != detaylar_paketi.end()) {
        const QString koku = json_metni(*it);
        entry_soru_koku->clear();
        entry_soru_koku->insert_at_start(koku);
    }

    // All question rows are removed even when the package holds no "sorular", so such a record
    // loads with no questions.
    soru_satirlari_->hepsini_sil();
    if (auto it = detaylar_paketi.find("sorular"); it != detaylar_paketi.end()) {
        if (!it->is_array()) throw std::runtime_error(std::string("'") + it->type_name() + "' is not a list");
        for (const Json& metin : *it) {
            const QString soru = json_metni(metin);
            // Each stored question gets a fresh row, and its text is put in front of whatever the
            // new row already holds.
            yeni_soru_satiri_ekle();
            QLineEdit* e = soru_listesi().last();
            e->setText(soru + e->text());
        }
    }

    title(QStringLiteral("Şekil Grafiği İşlem Tezgahı v1.0 - ") + site_etiketi());
}
