#include "workbenches/siklik/siklik_tablosu_tezgahi.h"

#include "common/arayuz.h"
#include "common/json_sutun.h"
#include "common/soru_satirlari.h"
#include "common/veritabani.h"

#include <QStringList>

namespace {

const QString DB_DOSYASI = QStringLiteral("grafik_verileri.db");

// A stored value as the entry shows it. This program stores only strings; a number or anything
// else written by another hand is shown in its JSON form rather than dropped.
QString deger_metni(const Json& deger) {
    if (deger.is_string()) return json_metni(deger);
    return QString::fromStdString(deger.dump());
}

void ayarla(Giris* giris, const QVariant& deger) {
    giris->delete_all();
    giris->insert_at_start(deger.toString());
    giris->setCursorPosition(0);  // show the text's start, as after typing into an empty entry
}

}  // namespace

// Appends the whole entry as one row; errors reach the caller and no row of this save stays.
void SiklikTablosuTezgahi::db_kaydet() {
    Veritabani db(DB_DOSYASI);
    db.calistir(QStringLiteral("CREATE TABLE IF NOT EXISTS SiklikTabloV2 (baslik TEXT, sutun_sol TEXT, "
                               "sutun_sag TEXT, veriler TEXT, soru_koku TEXT, sorular TEXT)"));
    Json veriler = Json::object();
    for (const auto& [etiket, kayit] : veri_kontrolleri) veriler[etiket.toStdString()] = json_metin(kayit.adet->text());
    Json sorular = Json::array();
    for (const QString& metin : soru_satirlari_->metinler()) sorular.push_back(json_metin(metin));

    Islem islem(db);
    db.hazirla(QStringLiteral("INSERT INTO SiklikTabloV2 VALUES (?,?,?,?,?,?)"))
        .bagla_hepsi({entry_baslik->text(), entry_sutun_sol->text(), entry_sutun_sag->text(), json_yaz(veriler),
                      entry_soru_koku->text(), json_yaz(sorular)})
        .adim();
    islem.onayla();
    title(QStringLiteral("Sıklık Tablosu Veritabanına Kaydedildi. | ") + site_etiketi());
}

// Silent by design: every failure ends the load where it happened and keeps what was filled.
void SiklikTablosuTezgahi::db_verilerini_yukle() {
    try {
        QVariantList satir;
        {
            Veritabani db(DB_DOSYASI);
            satir = db.tek_satir(QStringLiteral("SELECT * FROM SiklikTabloV2 ORDER BY rowid DESC LIMIT 1"));
        }
        if (satir.isEmpty()) return;
        const auto deger = [&satir](int i) {
            if (i >= satir.size()) throw std::runtime_error("stored row has too few columns");
            return satir.at(i);
        };
        ayarla(entry_baslik, deger(0));
        ayarla(entry_sutun_sol, deger(1));
        ayarla(entry_sutun_sag, deger(2));

        const Json veriler = json_oku(deger(3).toString());
        if (!veriler.is_object()) throw std::runtime_error("veriler is not a JSON object");
        QStringList etiketler;
        for (auto it = veriler.begin(); it != veriler.end(); ++it) etiketler << QString::fromStdString(it.key());
        ayarla(entry_veriler, etiketler.join(QLatin1Char(',')));
        satirlari_olustur();
        for (auto it = veriler.begin(); it != veriler.end(); ++it)
            if (SatirKaydi* kayit = veri_kontrolleri.bul(QString::fromStdString(it.key())))
                kayit->adet->insert_at_start(deger_metni(it.value()));

        ayarla(entry_soru_koku, deger(4));
        soru_satirlari_->hepsini_sil();
        const Json sorular = json_oku(deger(5).toString());
        if (!sorular.is_array()) throw std::runtime_error("sorular is not a JSON array");
        for (const Json& metin : sorular) yeni_soru_satiri(deger_metni(metin));
    } catch (const std::exception&) {
        // The window keeps what it shows; nothing is reported.
    }
}
