#include "common/pdf/paragraf.h"

#include "common/pdf/tuval.h"

#include <algorithm>

namespace {

// ReportLab's white space (paragraph.py _wsc): where words end. The no-break space is not in it.
bool bosluk_mu(char32_t c) {
    switch (c) {
    case 0x09: case 0x0A: case 0x0B: case 0x0C: case 0x0D: case 0x1C: case 0x1D: case 0x1E:
    case 0x1F: case 0x20: case 0x85: case 0x1680: case 0x2028: case 0x2029: case 0x202F:
    case 0x205F: case 0x3000:
        return true;
    default:
        return c >= 0x2000 && c <= 0x200A;
    }
}

// A word: pieces of one or more runs with no white space between them.
struct Kelime {
    std::vector<YaziParcasi> parcalar;
    double genislik = 0;
    bool bolunmus = false;  // a piece of a split word: never split again
};

double parca_genisligi(const YaziParcasi& p) { return metin_genisligi(p.metin, p.font, p.boyut); }

std::vector<Kelime> kelimelere_bol(const std::vector<YaziParcasi>& parcalar) {
    std::vector<Kelime> kelimeler;
    bool kelime_acik = false;
    for (std::size_t i = 0; i < parcalar.size(); ++i) {
        const YaziParcasi& p = parcalar[i];
        const QList<uint> harfler = p.metin.toUcs4();
        for (uint c : harfler) {
            if (bosluk_mu(c)) {
                kelime_acik = false;
                continue;
            }
            if (!kelime_acik) {
                kelimeler.emplace_back();
                kelime_acik = true;
            }
            auto& son = kelimeler.back().parcalar;
            if (son.empty() || son.back().font != p.font || son.back().boyut != p.boyut || son.back().renk != p.renk)
                son.push_back(YaziParcasi{p.font, p.boyut, p.renk, QString()});
            son.back().metin += QString::fromUcs4(reinterpret_cast<const char32_t*>(&c), 1);
        }
        // A run boundary is no word boundary: "a" + "b" stays one word, as in ReportLab.
    }
    for (auto& k : kelimeler)
        for (const auto& p : k.parcalar) k.genislik += parca_genisligi(p);
    return kelimeler;
}

// ReportLab's _splitFragWord: the letters of a word too wide for a whole line, cut into pieces
// that fit: the first into `ilk_genislik` (what the current line has left), the others into
// whole lines.
std::vector<Kelime> uzun_kelimeyi_bol(const Kelime& k, double ilk_genislik, double satir_genisligi) {
    std::vector<Kelime> sonuc(1);
    double sinir = ilk_genislik;
    double satir = 0;
    for (const YaziParcasi& p : k.parcalar) {
        for (uint c : p.metin.toUcs4()) {
            const QString harf = QString::fromUcs4(reinterpret_cast<const char32_t*>(&c), 1);
            const double hg = metin_genisligi(harf, p.font, p.boyut);
            if (satir + hg > sinir) {
                sonuc.emplace_back();
                sinir = satir_genisligi;
                satir = 0;
            }
            auto& parca = sonuc.back().parcalar;
            if (parca.empty() || parca.back().font != p.font || parca.back().boyut != p.boyut ||
                parca.back().renk != p.renk)
                parca.push_back(YaziParcasi{p.font, p.boyut, p.renk, QString()});
            parca.back().metin += harf;
            sonuc.back().genislik += hg;
            satir += hg;
        }
    }
    // An empty first piece (nothing fitted on the current line) is nothing on that line.
    if (sonuc.front().parcalar.empty()) sonuc.erase(sonuc.begin());
    for (auto& parca : sonuc) parca.bolunmus = true;
    return sonuc;
}

}  // namespace

ParagrafStili soru_stili(const CalismaFontlari& fontlar) {
    return ParagrafStili{fontlar.normal, 10, 12, QColor(0x00, 0x00, 0xFF)};
}

Paragraf::Paragraf(std::vector<YaziParcasi> parcalar, ParagrafStili stil)
    : parcalar_(std::move(parcalar)), stil_(std::move(stil)) {}

double Paragraf::wrap(double genislik) {
    satirlar_.clear();
    std::vector<Kelime> kelimeler = kelimelere_bol(parcalar_);

    // ReportLab's breakLines for paragraphs of fragments: greedy, one blank (in the font of the
    // word's last piece) between words; a word wider than a whole line is split, not overflowed.
    std::vector<std::vector<Kelime>> satirlar;
    std::vector<Kelime> satir;
    double su_an = 0;
    for (std::size_t i = 0; i < kelimeler.size(); ++i) {
        const Kelime& k = kelimeler[i];
        const YaziParcasi& son = k.parcalar.back();
        const double bosluk = satir.empty() ? 0 : metin_genisligi(QStringLiteral(" "), son.font, son.boyut);
        const double yeni = su_an + bosluk + k.genislik;
        if (yeni <= genislik) {
            satir.push_back(k);
            su_an = yeni;
            continue;
        }
        if (!k.bolunmus && k.genislik > genislik) {
            // Too wide for any line: split it and go on with its pieces.
            std::vector<Kelime> parcalar = uzun_kelimeyi_bol(k, genislik - bosluk - su_an, genislik);
            kelimeler.erase(kelimeler.begin() + static_cast<std::ptrdiff_t>(i));
            kelimeler.insert(kelimeler.begin() + static_cast<std::ptrdiff_t>(i), parcalar.begin(), parcalar.end());
            --i;
            continue;
        }
        if (!satir.empty()) satirlar.push_back(std::move(satir));
        satir = {k};
        su_an = k.genislik;
    }
    if (!satir.empty()) satirlar.push_back(std::move(satir));

    for (const auto& s : satirlar) {
        Satir ds;
        double x = 0;
        for (std::size_t j = 0; j < s.size(); ++j) {
            const Kelime& k = s[j];
            if (j > 0) {
                const YaziParcasi& son = k.parcalar.back();
                x += metin_genisligi(QStringLiteral(" "), son.font, son.boyut);
            }
            for (const YaziParcasi& p : k.parcalar) {
                const double g = parca_genisligi(p);
                ds.parcalar.push_back(Parca{p, x, g});
                ds.yukseklik = std::max(ds.yukseklik, p.boyut);
                x += g;
            }
        }
        ds.genislik = x;
        satirlar_.push_back(std::move(ds));
    }
    yukseklik_ = static_cast<double>(satirlar_.size()) * stil_.satir_araligi;
    return yukseklik_;
}

double Paragraf::yukseklik() const { return yukseklik_; }
int Paragraf::satir_sayisi() const { return static_cast<int>(satirlar_.size()); }
const std::vector<Paragraf::Satir>& Paragraf::satir_duzeni() const { return satirlar_; }

QStringList Paragraf::satirlar() const {
    QStringList sonuc;
    for (const Satir& s : satirlar_) {
        QString metin;
        double son_bitis = 0;
        for (std::size_t j = 0; j < s.parcalar.size(); ++j) {
            const Parca& p = s.parcalar[j];
            if (j > 0 && p.x > son_bitis + 1e-9) metin += QLatin1Char(' ');
            metin += p.yazi.metin;
            son_bitis = p.x + p.genislik;
        }
        sonuc << metin;
    }
    return sonuc;
}

void Paragraf::draw_on(Tuval& tuval, double x, double y) const {
    // ReportLab's drawPara: the first baseline lies the first line's font size below the top,
    // every further one a leading lower.
    if (satirlar_.empty()) return;
    tuval.save_state();
    double taban = y + yukseklik_ - satirlar_.front().yukseklik;
    for (const Satir& s : satirlar_) {
        // Neighbouring pieces of one style are drawn as one string, blanks included.
        std::size_t j = 0;
        while (j < s.parcalar.size()) {
            const Parca& ilk = s.parcalar[j];
            QString metin = ilk.yazi.metin;
            double bitis = ilk.x + ilk.genislik;
            std::size_t m = j + 1;
            for (; m < s.parcalar.size(); ++m) {
                const Parca& p = s.parcalar[m];
                if (p.yazi.font != ilk.yazi.font || p.yazi.boyut != ilk.yazi.boyut || p.yazi.renk != ilk.yazi.renk) break;
                if (p.x > bitis + 1e-9) metin += QLatin1Char(' ');
                metin += p.yazi.metin;
                bitis = p.x + p.genislik;
            }
            tuval.set_font(ilk.yazi.font, ilk.yazi.boyut);
            tuval.set_fill_color(ilk.yazi.renk);
            tuval.draw_string(x + ilk.x, taban, metin);
            j = m;
        }
        taban -= stil_.satir_araligi;
    }
    tuval.restore_state();
}

void Paragraf::ustten_ciz(Tuval& tuval, double x, double ust) const { draw_on(tuval, x, ust - yukseklik_); }

Paragraf soru_paragrafi(int numara, const QString& metin, const ParagrafStili& stil, const CalismaFontlari& fontlar) {
    std::vector<YaziParcasi> parcalar;
    parcalar.push_back(YaziParcasi{fontlar.kalin, stil.boyut, QColor(0xFF, 0x00, 0x00),
                                   QStringLiteral("Soru-") + QString::number(numara) + QLatin1Char(':')});
    parcalar.push_back(YaziParcasi{stil.font, stil.boyut, stil.renk, QLatin1Char(' ') + metin});
    return Paragraf(std::move(parcalar), stil);
}
