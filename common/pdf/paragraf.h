#pragma once

#include "common/pdf/yazi_tipleri.h"

#include <QColor>
#include <QString>
#include <QStringList>

#include <vector>

class Tuval;

// A run of text in one font, size and colour. Texts are runs, not markup: "<", ">" and "&"
// print as typed.
struct YaziParcasi {
    QString font;
    double boyut = 10;
    QColor renk;
    QString metin;
};

// A paragraph style: font, size, fixed leading, colour ("Normal" of the sample style sheet,
// left-aligned, no indents).
struct ParagrafStili {
    QString font;
    double boyut = 10;
    double satir_araligi = 12;  // leading, points: lines lie this far apart, whatever the font
    QColor renk;
};

// "SoruStili": the regular worksheet font, 10 pt, leading 12, "#0000FF".
ParagrafStili soru_stili(const CalismaFontlari& fontlar);

// ReportLab's Paragraph over runs: wrap(width) breaks the text into lines greedily at white
// space (runs of blanks count as one, leading and trailing blanks vanish); a word wider than
// the whole width is split between letters, its first piece filling the current line
// (ReportLab's splitLongWords), so nothing runs past the width. Height = lines x leading.
// draw_on(x, y) places the paragraph's lower-left corner at (x, y) like drawOn: the first
// baseline lies the first line's font size below the top (y + height), further lines a leading
// apart (ReportLab's drawPara; checked pixel for pixel against the reference worksheets).
class Paragraf {
public:
    Paragraf(std::vector<YaziParcasi> parcalar, ParagrafStili stil);

    double wrap(double genislik);  // returns the height, points
    double yukseklik() const;      // of the last wrap
    int satir_sayisi() const;
    QStringList satirlar() const;  // the text of every line, for tests

    void draw_on(Tuval& tuval, double x, double y) const;  // lower-left corner
    void ustten_ciz(Tuval& tuval, double x, double ust) const;  // top-left corner (x, ust)

    // One laid-out line: its pieces with their x offset from the paragraph's left edge.
    struct Parca {
        YaziParcasi yazi;
        double x = 0;
        double genislik = 0;
    };
    struct Satir {
        std::vector<Parca> parcalar;
        double genislik = 0;
        double yukseklik = 0;  // ascent of its tallest run, points
    };
    const std::vector<Satir>& satir_duzeni() const;

private:
    std::vector<YaziParcasi> parcalar_;
    ParagrafStili stil_;
    std::vector<Satir> satirlar_;
    double yukseklik_ = 0;
};

// A printed question: "Soru-<numara>:" in red in the bold worksheet font at the style's size, a
// blank, then `metin` exactly as typed in the style's font and colour.
Paragraf soru_paragrafi(int numara, const QString& metin, const ParagrafStili& stil,
                        const CalismaFontlari& fontlar);
