#include "common/pdf/tuval.h"

#include "common/cikti_yolu.h"
#include "common/pdf/font_kaydi.h"
#include "common/pdf/png_gomme.h"
#include "common/pdf/yazi_tipleri.h"

#include <QBuffer>
#include <QFile>
#include <QGlyphRun>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <atomic>
#include <functional>
#include <map>

namespace {

// Device resolution of the writer: fine enough that nothing is rounded visibly; the painter's
// world transform maps points onto it, so every call below works in points.
constexpr int COZUNURLUK = 300;

std::atomic<bool> png_dogrudan_acik{true};
std::atomic<bool> degistirme_bozuk{false};
std::atomic<std::uint32_t> yer_tutucu_sayaci{0};

// Canvas state as ReportLab keeps it; ReportLab's initial values.
struct Durum {
    QString font = QStringLiteral("Helvetica");
    double boyut = 12;
    QColor dolgu = Qt::black;
    QColor cizgi = Qt::black;
    double kalinlik = 1;
};

// Qt writes the page size in whole points (595 x 842). The layout is ReportLab's exact A4, so the
// MediaBox is set to the exact size; the drawing maps y against Qt's page height, so everything
// keeps its place relative to the bottom-left corner. Same-length replacement: the cross-reference
// offsets stay valid.
void mediabox_duzelt(QByteArray& pdf, double qt_w, double qt_h, double w, double h) {
    auto sayi = [](double v) { return QByteArray::number(v, 'f', 6); };
    const QByteArray eski = "/MediaBox [0 0 " + sayi(qt_w) + ' ' + sayi(qt_h) + ']';
    const QByteArray yeni = "/MediaBox [0 0 " + sayi(w) + ' ' + sayi(h) + ']';
    if (eski.size() != yeni.size()) return;
    for (qsizetype i = pdf.indexOf(eski); i >= 0; i = pdf.indexOf(eski, i + yeni.size()))
        pdf.replace(i, eski.size(), yeni);
}

}  // namespace

struct Tuval::Ic {
    double w = 0, h = 0;      // ReportLab page size, points
    double qt_w = 0, qt_h = 0;  // Qt's page size, points
    QBuffer tampon;
    std::unique_ptr<QPdfWriter> yazici;
    QPainter boyaci;
    Durum durum;
    std::vector<Durum> yigin;
    int sayfa = 1;
    bool sayfa_bekliyor = false;  // show_page was called; the next drawing begins the page
    bool bitti = false;
    QByteArray veri;
    bool kayit = false;
    std::vector<TuvalKaydi> kayitlar;
    // PNGs that go into the file as they are, by placeholder number (png_gomme.h).
    std::map<std::uint32_t, pdf_ic::DogrudanPng> dogrudan;
    // Every state and drawing call, to draw the document again the plain way should the
    // placeholders not be found in Qt's output.
    std::vector<std::function<void(Tuval&)>> gunluk;
    bool tekrar = false;  // drawing again: every picture decoded

    void gunluge(std::function<void(Tuval&)> f) {
        if (!tekrar) gunluk.push_back(std::move(f));
    }

    double qy(double y) const { return qt_h - y; }  // ReportLab y (up) -> painter y (down)

    void cizime_hazirla() {
        if (bitti) throw PdfHatasi("Tuval kapandı: belge bitirildikten sonra çizim yapılamaz");
        if (sayfa_bekliyor) {
            yazici->newPage();
            ++sayfa;
            sayfa_bekliyor = false;
        }
    }
    QPen kalem() const {
        QPen p(durum.cizgi, durum.kalinlik, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
        p.setCosmetic(false);
        return p;
    }
    TuvalKaydi kayit_baslat(TuvalKaydiTuru tur) const {
        TuvalKaydi k;
        k.tur = tur;
        k.sayfa = sayfa;
        k.dolgu_rengi = durum.dolgu;
        k.cizgi_rengi = durum.cizgi;
        k.cizgi_kalinligi = durum.kalinlik;
        return k;
    }
    void kaydet(TuvalKaydi k) {
        if (kayit) kayitlar.push_back(std::move(k));
    }

    // A string with its left end at (x, y) on the baseline, glyph by glyph at the font's design
    // advances: the same widths the layout measured (no kerning, no shaping).
    void yazi_ciz(double x, double y, const QString& metin) {
        cizime_hazirla();
        const FontKaydi& f = font_kaydi(durum.font);
        double genislik = 0;
        if (!metin.isEmpty()) {
            const QList<quint32> glifler = f.ham.glyphIndexesForString(metin);
            const QList<QPointF> ilerleme = f.ham.advancesForGlyphIndexes(glifler, QRawFont::UseDesignMetrics);
            QList<QPointF> konumlar;
            konumlar.reserve(glifler.size());
            for (const QPointF& a : ilerleme) {
                konumlar.append(QPointF(genislik, 0));
                genislik += a.x();
            }
            QGlyphRun dizi;
            dizi.setRawFont(f.ham);
            dizi.setGlyphIndexes(glifler);
            dizi.setPositions(konumlar);
            boyaci.save();
            boyaci.translate(x, qy(y));
            boyaci.scale(durum.boyut / f.birim, durum.boyut / f.birim);
            boyaci.setPen(durum.dolgu);
            boyaci.drawGlyphRun(QPointF(0, 0), dizi);
            boyaci.restore();
        }
        auto k = kayit_baslat(TuvalKaydiTuru::yazi);
        k.kutu = QRectF(x, y, genislik * durum.boyut / f.birim, 0);
        k.metin = metin;
        k.font = durum.font;
        k.boyut = durum.boyut;
        k.dolgu_var = true;
        kaydet(std::move(k));
    }
};

Tuval::Tuval(double genislik, double yukseklik) : d(std::make_unique<Ic>()) {
    d->w = genislik;
    d->h = yukseklik;
    d->tampon.open(QIODevice::WriteOnly);
    d->yazici = std::make_unique<QPdfWriter>(&d->tampon);
    d->yazici->setCreator(QStringLiteral("Velmora"));
    d->yazici->setPageSize(QPageSize(QSizeF(genislik, yukseklik), QPageSize::Point, QString(),
                                     QPageSize::FuzzyMatch));
    d->yazici->setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Point);
    d->yazici->setResolution(COZUNURLUK);  // before the painter starts
    const QRectF sayfa = d->yazici->pageLayout().fullRect(QPageLayout::Point);
    d->qt_w = sayfa.width();
    d->qt_h = sayfa.height();
    if (!d->boyaci.begin(d->yazici.get())) throw PdfHatasi("PDF belgesi başlatılamadı");
    // Without it QPdfWriter stores pictures as JPEG; set before the first picture.
    d->boyaci.setRenderHint(QPainter::LosslessImageRendering, true);
    d->boyaci.setRenderHint(QPainter::Antialiasing, true);
    const double olcek = COZUNURLUK / 72.0;  // device pixels per point
    d->boyaci.setWorldTransform(QTransform::fromScale(olcek, olcek));
}

Tuval::~Tuval() {
    if (d->boyaci.isActive()) d->boyaci.end();
}

double Tuval::genislik() const { return d->w; }
double Tuval::yukseklik() const { return d->h; }
int Tuval::sayfa() const { return d->sayfa + (d->sayfa_bekliyor ? 1 : 0); }

void Tuval::set_font(const QString& ad, double boyut) {
    font_kaydi(ad);  // an unknown name fails here, as setFont does
    d->durum.font = ad;
    d->durum.boyut = boyut;
    d->gunluge([=](Tuval& t) { t.set_font(ad, boyut); });
}
QString Tuval::font_adi() const { return d->durum.font; }
double Tuval::font_boyutu() const { return d->durum.boyut; }
void Tuval::set_fill_color(const QColor& renk) {
    d->durum.dolgu = renk;
    d->gunluge([=](Tuval& t) { t.set_fill_color(renk); });
}
void Tuval::set_stroke_color(const QColor& renk) {
    d->durum.cizgi = renk;
    d->gunluge([=](Tuval& t) { t.set_stroke_color(renk); });
}
void Tuval::set_line_width(double kalinlik) {
    d->durum.kalinlik = kalinlik;
    d->gunluge([=](Tuval& t) { t.set_line_width(kalinlik); });
}
void Tuval::save_state() {
    d->yigin.push_back(d->durum);
    d->gunluge([](Tuval& t) { t.save_state(); });
}
void Tuval::restore_state() {
    d->gunluge([](Tuval& t) { t.restore_state(); });
    if (d->yigin.empty()) return;
    d->durum = d->yigin.back();
    d->yigin.pop_back();
}

double Tuval::string_width(const QString& metin) const {
    return metin_genisligi(metin, d->durum.font, d->durum.boyut);
}

void Tuval::draw_string(double x, double y, const QString& metin) {
    d->yazi_ciz(x, y, metin);
    d->gunluge([=](Tuval& t) { t.draw_string(x, y, metin); });
}
void Tuval::draw_right_string(double x, double y, const QString& metin) {
    d->yazi_ciz(x - string_width(metin), y, metin);
    d->gunluge([=](Tuval& t) { t.draw_right_string(x, y, metin); });
}
void Tuval::draw_centred_string(double x, double y, const QString& metin) {
    d->yazi_ciz(x - string_width(metin) / 2.0, y, metin);
    d->gunluge([=](Tuval& t) { t.draw_centred_string(x, y, metin); });
}

void Tuval::line(double x1, double y1, double x2, double y2) {
    d->cizime_hazirla();
    d->boyaci.setPen(d->kalem());
    d->boyaci.drawLine(QPointF(x1, d->qy(y1)), QPointF(x2, d->qy(y2)));
    auto k = d->kayit_baslat(TuvalKaydiTuru::cizgi);
    k.cizgi = QLineF(x1, y1, x2, y2);
    k.cizgi_var = true;
    d->kaydet(std::move(k));
    d->gunluge([=](Tuval& t) { t.line(x1, y1, x2, y2); });
}

void Tuval::rect(double x, double y, double w, double h, bool stroke, bool fill) {
    d->cizime_hazirla();
    d->boyaci.setPen(stroke ? d->kalem() : QPen(Qt::NoPen));
    d->boyaci.setBrush(fill ? QBrush(d->durum.dolgu) : QBrush(Qt::NoBrush));
    d->boyaci.drawRect(QRectF(x, d->qy(y + h), w, h).normalized());
    auto k = d->kayit_baslat(TuvalKaydiTuru::dikdortgen);
    k.kutu = QRectF(x, y, w, h);
    k.cizgi_var = stroke;
    k.dolgu_var = fill;
    d->kaydet(std::move(k));
    d->gunluge([=](Tuval& t) { t.rect(x, y, w, h, stroke, fill); });
}

void Tuval::round_rect(double x, double y, double w, double h, double radius, bool stroke, bool fill) {
    d->cizime_hazirla();
    d->boyaci.setPen(stroke ? d->kalem() : QPen(Qt::NoPen));
    d->boyaci.setBrush(fill ? QBrush(d->durum.dolgu) : QBrush(Qt::NoBrush));
    d->boyaci.drawRoundedRect(QRectF(x, d->qy(y + h), w, h).normalized(), radius, radius, Qt::AbsoluteSize);
    auto k = d->kayit_baslat(TuvalKaydiTuru::yuvarlak_dikdortgen);
    k.kutu = QRectF(x, y, w, h);
    k.cizgi_var = stroke;
    k.dolgu_var = fill;
    k.yaricap = radius;
    d->kaydet(std::move(k));
    d->gunluge([=](Tuval& t) { t.round_rect(x, y, w, h, radius, stroke, fill); });
}

void Tuval::draw_image(const QString& yol, double x, double y, double w, double h) {
    const QRectF hedef(x, d->qy(y + h), w, h);
    std::optional<pdf_ic::DogrudanPng> png;
    QByteArray dosya;
    if (png_dogrudan_acik && !d->tekrar) {
        QFile f(yol);
        if (f.open(QIODevice::ReadOnly)) {
            dosya = f.readAll();
            png = pdf_ic::dogrudan_png(dosya);
        }
    }
    if (png) {
        d->cizime_hazirla();
        // Qt writes the placement and a tiny image object; bitir() puts the PNG's data in its place.
        const std::uint32_t no = (yer_tutucu_sayaci++ & 0xffffffu);
        d->boyaci.drawImage(hedef, pdf_ic::yer_tutucu(no));
        d->dogrudan[no] = std::move(*png);
        d->gunluge([=](Tuval& t) {
            QImage r = QImage::fromData(dosya, "PNG");
            if (r.isNull()) throw PdfHatasi(("Resim okunamadı: '" + yol + "'").toStdString());
            t.d->cizime_hazirla();
            t.d->boyaci.drawImage(QRectF(x, t.d->qy(y + h), w, h), r);
        });
    } else {
        QImage resim(yol);
        if (resim.isNull()) throw PdfHatasi(("Resim okunamadı: '" + yol + "'").toStdString());
        d->cizime_hazirla();
        // Alpha kept: QPdfWriter writes it as a soft mask (ReportLab's mask='auto').
        if (resim.hasAlphaChannel()) resim.convertTo(QImage::Format_ARGB32);
        d->boyaci.drawImage(hedef, resim);
        d->gunluge([=](Tuval& t) {
            t.d->cizime_hazirla();
            t.d->boyaci.drawImage(QRectF(x, t.d->qy(y + h), w, h), resim);
        });
    }
    auto k = d->kayit_baslat(TuvalKaydiTuru::resim);
    k.kutu = QRectF(x, y, w, h);
    k.resim_yolu = yol;
    d->kaydet(std::move(k));
}

void Tuval::show_page() {
    if (d->bitti) return;
    if (d->sayfa_bekliyor) {  // a page with nothing on it still counts, as in ReportLab
        d->yazici->newPage();
        ++d->sayfa;
    }
    d->sayfa_bekliyor = true;
    d->durum = Durum();
    d->yigin.clear();
    d->gunluge([](Tuval& t) { t.show_page(); });
}

QByteArray Tuval::bitir() {
    if (!d->bitti) {
        d->bitti = true;
        if (!d->boyaci.end()) throw PdfHatasi("PDF belgesi tamamlanamadı");
        d->yazici.reset();
        d->veri = d->tampon.data();
        d->tampon.close();
        if (!d->dogrudan.empty()) {
            std::optional<QByteArray> yeni;
            if (!degistirme_bozuk) yeni = pdf_ic::yer_tutuculari_degistir(d->veri, d->dogrudan);
            if (yeni) {
                d->veri = std::move(*yeni);
            } else {
                // Qt's output is not as expected: the whole document once more, pictures decoded.
                d->veri.clear();  // never the file with placeholders, even after a throw below
                const auto gunluk = std::move(d->gunluk);
                d->gunluk.clear();
                d->dogrudan.clear();
                Tuval yedek(d->w, d->h);
                yedek.d->tekrar = true;
                for (const auto& f : gunluk) f(yedek);
                d->veri = yedek.bitir();
                return d->veri;
            }
        }
        d->dogrudan.clear();
        d->gunluk.clear();
        mediabox_duzelt(d->veri, d->qt_w, d->qt_h, d->w, d->h);
    }
    return d->veri;
}

void Tuval::save(const QString& yol) { dosyaya_yaz(yol, bitir()); }

void Tuval::png_dogrudan_gomulsun(bool acik) { png_dogrudan_acik = acik; }
void Tuval::yer_degistirme_basarisiz_olsun(bool bozuk) { degistirme_bozuk = bozuk; }

void Tuval::kaydi_ac(bool acik) { d->kayit = acik; }
const std::vector<TuvalKaydi>& Tuval::kayitlar() const { return d->kayitlar; }

std::vector<TuvalKaydi> Tuval::kayitlar(TuvalKaydiTuru tur, int sayfa) const {
    std::vector<TuvalKaydi> sonuc;
    for (const auto& k : d->kayitlar)
        if (k.tur == tur && (sayfa == 0 || k.sayfa == sayfa)) sonuc.push_back(k);
    return sonuc;
}

std::vector<QLineF> Tuval::cizgiler(int sayfa) const {
    std::vector<QLineF> sonuc;
    for (const auto& k : kayitlar(TuvalKaydiTuru::cizgi, sayfa)) sonuc.push_back(k.cizgi);
    return sonuc;
}
