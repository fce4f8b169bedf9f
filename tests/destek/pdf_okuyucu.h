#pragma once

#include <QImage>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <vector>

// Reads a written worksheet back with poppler: pages, text, and where each word sits.
struct PdfKelime {
    QString metin;
    QRectF kutu;  // points, origin at the page's top-left as poppler gives it
};

struct PdfBelge {
    bool acildi = false;
    int sayfa_sayisi = 0;
    double sayfa_yuksekligi = 0;  // points
    double sayfa_genisligi = 0;
    std::vector<QString> sayfa_metinleri;
    std::vector<std::vector<PdfKelime>> kelimeler;
    QStringList fontlar;  // names of the embedded fonts

    // Boxes of every word equal to `metin` on page `sayfa` (0-based).
    std::vector<QRectF> bul(int sayfa, const QString& metin) const;
};

PdfBelge pdf_oku(const QString& yol);

// Page `sayfa` (0-based) rendered at `dpi`, as poppler draws it; a null image when there is none.
QImage sayfa_goruntusu(const QString& yol, int sayfa, double dpi);
