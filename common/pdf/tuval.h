#pragma once

#include "common/pdf/pdf_hatasi.h"

#include <QColor>
#include <QLineF>
#include <QRectF>
#include <QString>

#include <memory>
#include <vector>

// ReportLab's units: lengths are PDF points (1/72 inch). `cm` and `mm` as reportlab.lib.units.
inline constexpr double inch = 72.0;
inline constexpr double cm = inch / 2.54;
inline constexpr double mm = cm * 0.1;
// A4 portrait as reportlab.lib.pagesizes.A4 (210 x 297 mm), bit for bit.
inline constexpr double A4_GENISLIK = 210 * mm;
inline constexpr double A4_YUKSEKLIK = 297 * mm;

// One drawing call, as recorded when recording is on (tests read the page back from these).
enum class TuvalKaydiTuru { yazi, cizgi, dikdortgen, yuvarlak_dikdortgen, resim };
struct TuvalKaydi {
    TuvalKaydiTuru tur;
    int sayfa = 1;           // 1-based page the call drew on
    QRectF kutu;             // rect, round rect, image: lower-left corner and size;
                             // text: x of its left end, y of its baseline, width = text width, height 0
    QLineF cizgi;            // line: its two ends
    QString metin;           // text
    QString font;            // text: font name as given to set_font
    double boyut = 0;        // text: font size
    QColor dolgu_rengi;      // fill colour at the time of the call
    QColor cizgi_rengi;      // stroke colour at the time of the call
    double cizgi_kalinligi = 0;
    bool cizgi_var = false;  // outlined (rects); true for lines
    bool dolgu_var = false;  // filled (rects, texts)
    double yaricap = 0;      // round rect
    QString resim_yolu;      // image
};

// The worksheet canvas, ReportLab's pdfgen.Canvas in the few calls the worksheets use:
// A4 portrait, origin at the page's bottom-left corner, y upwards, lengths in points.
// Strings stand on a baseline. State (font, colours, line width) persists until changed and is
// reset to ReportLab's initial state (black, line width 1, Helvetica 12) by show_page.
// The document is built in memory: nothing reaches the disk before save(), which writes the
// whole file at once or throws (no partial file stays behind).
// Built on QPdfWriter + QPainter; fonts are the worksheet fonts registered in yazi_tipleri.h,
// always embedded, so Turkish letters print and extract.
class Tuval {
public:
    explicit Tuval(double genislik = A4_GENISLIK, double yukseklik = A4_YUKSEKLIK);
    ~Tuval();
    Tuval(const Tuval&) = delete;
    Tuval& operator=(const Tuval&) = delete;

    double genislik() const;   // W, points
    double yukseklik() const;  // H, points
    int sayfa() const;         // number of the page being drawn, from 1

    // State. The font name must be registered (yazi_tipleri.h): "Arial", "Arial-Bold",
    // "Helvetica", "Helvetica-Bold"; an unknown name raises PdfHatasi as ReportLab does.
    void set_font(const QString& ad, double boyut);
    QString font_adi() const;
    double font_boyutu() const;
    void set_fill_color(const QColor& renk);    // "red", "#099369", QColor(...)
    void set_stroke_color(const QColor& renk);
    void set_line_width(double kalinlik);       // points
    void save_state();                          // canvas.saveState / restoreState
    void restore_state();

    // Texts on the baseline y: left end at x / right end at x / centred on x. Drawn as typed,
    // no wrapping, in the fill colour.
    void draw_string(double x, double y, const QString& metin);
    void draw_right_string(double x, double y, const QString& metin);
    void draw_centred_string(double x, double y, const QString& metin);
    // Width of a text in the current font, points (canvas.stringWidth).
    double string_width(const QString& metin) const;

    void line(double x1, double y1, double x2, double y2);
    // Lower-left corner (x, y), width and height in points; stroke in the stroke colour,
    // fill in the fill colour. Defaults as ReportLab: outlined, not filled.
    void rect(double x, double y, double w, double h, bool stroke = true, bool fill = false);
    void round_rect(double x, double y, double w, double h, double radius, bool stroke = true,
                    bool fill = false);
    // A picture file stretched to the box (its proportions are not kept); its alpha stays as a
    // soft mask (ReportLab's mask='auto'); stored losslessly. Raises PdfHatasi when the file
    // cannot be read. An 8-bit RGB or grey PNG without transparency (the charts' PNGs) goes
    // into the file as its compressed data, neither decoded nor compressed again.
    void draw_image(const QString& yol, double x, double y, double w, double h);

    // Ends the page; the next drawing call starts a new one (never an empty last page).
    void show_page();
    // Finishes the document and returns the PDF bytes; the canvas takes no drawing afterwards.
    QByteArray bitir();
    // bitir() and write the file in one piece (common/cikti_yolu.h dosyaya_yaz): raises
    // CiktiHatasi with a clear message when the path cannot be written; no partial file.
    void save(const QString& yol);

    // For tests and measurements, process-wide: false decodes every picture (the path of all
    // other pictures); the second makes the placeholder replacement fail, so bitir() draws the
    // document again the plain way.
    static void png_dogrudan_gomulsun(bool acik);
    static void yer_degistirme_basarisiz_olsun(bool bozuk);

    // Recording for tests: every drawing call from now on is kept as a TuvalKaydi.
    void kaydi_ac(bool acik = true);
    const std::vector<TuvalKaydi>& kayitlar() const;
    // The recorded line segments (the tally marks), of one page or, with 0, of all pages.
    std::vector<QLineF> cizgiler(int sayfa = 0) const;
    // The recorded calls of one kind on one page (0: every page).
    std::vector<TuvalKaydi> kayitlar(TuvalKaydiTuru tur, int sayfa = 0) const;

private:
    struct Ic;
    std::unique_ptr<Ic> d;
};
