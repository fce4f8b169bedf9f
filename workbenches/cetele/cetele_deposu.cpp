/*
 * Saves the tally workbench's entries as a new row of the CeteleTablo table and loads the newest
 * row back into the window. Saving writes the title, the stem, the counts as a JSON object keyed
 * by label, the questions as a JSON array and the two column headings. Loading reads the columns
 * by position, rebuilds the label rows before filling their counts, and rebuilds the question
 * rows. A failure while loading is shown through satir_yaz instead of being thrown, and entries
 * filled before the failure keep their new text.
 */
#include "workbenches/cetele/cetele_tablosu_tezgahi.h"

#include "common/arayuz.h"
#include "common/ayarlar.h"
#include "common/json_sutun.h"
#include "common/komut.h"
#include "common/soru_satirlari.h"
#include "common/veritabani.h"

#include <stdexcept>

namespace {

const QString VERITABANI = QStringLiteral("grafik_verileri.db");

// A stored value as an entry shows it: texts as they are, numbers and truth values as written,
// null as nothing (a heading of a row older than the heading columns).
QString deger_metni(const Json& deger) {
    if (deger.is_string()) return json_metni(deger);
    if (deger.is_null()) return {};
    if (deger.is_boolean()) return deger.get<bool>() ? QStringLiteral("True") : QStringLiteral("False");
    if (deger.is_number()) return QString::fromStdString(deger.dump());
    // Arrays and objects have no entry text; this throw is caught by db_verilerini_yukle's handler
    // and shown as a load error.
    throw std::runtime_error("beklenmeyen değer: " + deger.dump());
}

// SQL NULL gives an empty text, so a missing heading clears its entry.
QString sutun_metni(const QVariant& v) { return v.isNull() ? QString() : v.toString(); }

// Clearing first makes the loaded text replace what the entry held instead of joining it.
void girise_yaz(Giris* giris, const QString& metin) {
    giris->delete_all();
    giris->insert_at_start(metin);
}

}  // namespace

void CeteleTablosuTezgahi::db_kaydet() {
    Veritabani db(VERITABANI);
    db.calistir(QStringLiteral(
        "CREATE TABLE IF NOT EXISTS CeteleTablo (baslik TEXT, veriler TEXT, soru_koku TEXT, sorular TEXT)"));
    // The heading columns came later: on every save but the first these fail because they exist.
    try {
        db.calistir(QStringLiteral("ALTER TABLE CeteleTablo ADD COLUMN sutun_sol TEXT"));
    } catch (const VeritabaniHatasi&) {
    }
    try {
        db.calistir(QStringLiteral("ALTER TABLE CeteleTablo ADD COLUMN sutun_sag TEXT"));
    } catch (const VeritabaniHatasi&) {
    }

    // Counts are stored as the text typed in each count entry, not as parsed numbers, keyed by the
    // label's text.
    Json v_data = Json::object();
    for (const auto& [etiket, kayit] : veri_kontrolleri)
        v_data[etiket.toStdString()] = json_metin(kayit.adet->text());
    Json s_data = Json::array();
    for (const QString& s : soru_satirlari_->metinler()) s_data.push_back(json_metin(s));

    // ALTER TABLE adds columns at the end, so the two headings are the fifth and sixth values
    // after the four original columns.
    db.hazirla(QStringLiteral("INSERT INTO CeteleTablo VALUES (?,?,?,?,?,?)"))
        .bagla_hepsi({entry_baslik->text(), json_yaz(v_data), entry_soru_koku->text(), json_yaz(s_data),
                      entry_sutun_sol->text(), entry_sutun_sag->text()})
        .adim();

    title(QStringLiteral("Çetele Tablosu Veritabanına Kaydedildi. | ") + site_etiketi());
}

void CeteleTablosuTezgahi::db_verilerini_yukle() {
    try {
        QVariantList kayit;
        {
            Veritabani db(VERITABANI);
            // The inner scope ends the database handle as soon as the row is read.
            kayit = db.tek_satir(QStringLiteral("SELECT * FROM CeteleTablo ORDER BY rowid DESC LIMIT 1"));
        }
        // With no saved row the window is left as it is.
        if (kayit.isEmpty()) return;
        if (kayit.size() < 4) throw std::runtime_error("CeteleTablo has fewer than four columns");

        girise_yaz(entry_baslik, sutun_metni(kayit[0]));
        // A four-column row leaves the heading entries untouched. A five-column row clears the
        // right heading.
        if (kayit.size() > 4) {
            girise_yaz(entry_sutun_sol, sutun_metni(kayit[4]));
            girise_yaz(entry_sutun_sag, kayit.size() > 5 ? sutun_metni(kayit[5]) : QString());
        }

        const Json v_dict = json_oku(sutun_metni(kayit[1]));
        if (!v_dict.is_object()) throw std::runtime_error("veriler is not a JSON object: " + v_dict.dump());
        QStringList isimler;
        // The stored keys are joined into the label entry and the rows are built from it. Counts
        // are then matched by name, so a key that does not split back into the same label gets no
        // count.
        for (const auto& [isim, deger] : v_dict.items()) isimler << QString::fromStdString(isim);
        girise_yaz(entry_veriler, isimler.join(QLatin1Char(',')));
        satirlari_olustur();
        for (const auto& [isim, deger] : v_dict.items()) {
            if (EtiketSatiri* satir = veri_kontrolleri.bul(QString::fromStdString(isim)))
                satir->adet->insert_at_start(deger_metni(deger));
        }

        girise_yaz(entry_soru_koku, sutun_metni(kayit[2]));
        // Existing question rows go first; stored empty texts get no new row.
        soru_satirlari_->hepsini_sil();
        const Json soru_verisi = json_oku(sutun_metni(kayit[3]));
        if (!soru_verisi.is_array())
            throw std::runtime_error("sorular is not a JSON array: " + soru_verisi.dump());
        for (const Json& s_m : soru_verisi) {
            const QString metin = deger_metni(s_m);
            if (!metin.isEmpty()) yeni_soru_satiri(metin);
        }
    } catch (const std::exception& e) {
        satir_yaz(QStringLiteral("Yükleme hatası: ") + QString::fromUtf8(e.what()));
    }
}
