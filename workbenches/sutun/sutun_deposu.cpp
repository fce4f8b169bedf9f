#include "workbenches/sutun/sutun_grafigi_tezgahi.h"

#include "common/arayuz.h"
#include "common/ayarlar.h"
#include "common/json_sutun.h"
#include "common/soru_satirlari.h"
#include "common/veritabani.h"

#include <QLineEdit>

#include <stdexcept>

namespace {

const QString VERITABANI = QStringLiteral("grafik_verileri.db");

// A stored value as the text it had in its entry (only strings are written; anything else is
// shown as its JSON text rather than refused).
QString deger_metni(const Json& deger) {
    return deger.is_string() ? json_metni(deger) : QString::fromStdString(deger.dump());
}

// insert(0, text) on an entry; the view stays at the start of the text.
void basa_ekle(QLineEdit* giris, const QString& metin) {
    giris->setText(metin + giris->text());
    giris->setCursorPosition(0);
}

}  // namespace

// Replaces the one stored entry. The drop, the create and the insert are one transaction: a
// save that fails leaves the previous entry as it was.
void SutunGrafigiTezgahi::db_kaydet() {
    Veritabani db(VERITABANI);
    Islem islem(db);
    db.calistir(QStringLiteral("DROP TABLE IF EXISTS SutunGrafik"));
    db.calistir(QStringLiteral(
        "CREATE TABLE SutunGrafik (id INTEGER PRIMARY KEY, baslik TEXT, x_eksen TEXT, y_eksen TEXT, "
        "veriler TEXT, soru_koku TEXT, sorular TEXT)"));

    Json veriler = Json::object();
    for (const auto& [etiket, kayit] : veri_kontrolleri) veriler[etiket.toStdString()] = json_metin(kayit.adet->text());
    Json sorular = Json::array();
    for (const QString& metin : satirlar_->metinler()) sorular.push_back(json_metin(metin));

    db.hazirla(QStringLiteral("INSERT INTO SutunGrafik (baslik, x_eksen, y_eksen, veriler, soru_koku, sorular) "
                              "VALUES (?,?,?,?,?,?)"))
        .bagla_hepsi({entry_baslik->text(), entry_x_eksen->text(), entry_y_eksen->text(), json_yaz(veriler),
                      entry_soru_koku->text(), json_yaz(sorular)})
        .adim();
    islem.onayla();
    title(QStringLiteral("Sütun Grafiği Veritabanına Kaydedildi. | ") + site_etiketi() + QStringLiteral("!"));
}

// Fills a freshly opened window from the stored entry. Before the first save the table does not
// exist and SQLite's own error ("no such table: SutunGrafik") goes to the caller.
void SutunGrafigiTezgahi::db_verilerini_yukle() {
    Veritabani db(VERITABANI);
    Sorgu sorgu = db.hazirla(QStringLiteral("SELECT * FROM SutunGrafik ORDER BY id DESC LIMIT 1"));
    if (!sorgu.adim()) return;
    const QVariantList satir = sorgu.satir();
    if (satir.size() < 7) throw std::runtime_error("SutunGrafik tablosunun sütunları eksik");

    basa_ekle(entry_baslik, satir[1].toString());
    basa_ekle(entry_x_eksen, satir[2].toString());
    basa_ekle(entry_y_eksen, satir[3].toString());
    basa_ekle(entry_soru_koku, satir[5].toString());

    const Json veriler = json_oku(satir[4].toString());
    if (!veriler.is_object()) throw std::runtime_error("veriler bir JSON nesnesi değil");
    QStringList etiketler;
    for (const auto& [etiket, deger] : veriler.items()) etiketler << QString::fromStdString(etiket);
    basa_ekle(entry_veriler, etiketler.join(QLatin1Char(',')));
    satirlari_olustur();
    for (const auto& [etiket, deger] : veriler.items())
        if (SatirKaydi* kayit = veri_kontrolleri.bul(QString::fromStdString(etiket)))
            basa_ekle(kayit->adet, deger_metni(deger));

    const Json sorular = json_oku(satir[6].toString());
    if (!sorular.is_array()) throw std::runtime_error("sorular bir JSON dizisi değil");
    for (const Json& metin : sorular) {
        yeni_soru_satiri();
        basa_ekle(soru_listesi().last(), deger_metni(metin));
    }
}
