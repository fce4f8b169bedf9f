// Renders the picture chart window and its worksheet for a look by eye:
//   nesne_ekran_araci <folder>   writes pencere.png and the worksheet PDF into <folder>.
// Pictures: a PNG with transparency, a wide JPEG and a path whose file is gone.

#include "common/ana_pencere.h"
#include "common/arayuz.h"
#include "common/gorunum.h"
#include "common/grafik_db.h"
#include "workbenches/nesne/nesne_grafigi_tezgahi.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>

int main(int argc, char** argv) {
    QApplication uygulama(argc, argv);
    gorunumu_ayarla(uygulama);
    const QString klasor = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/tmp/nesne_ekran_araci");
    QDir().mkpath(klasor);
    QDir::setCurrent(klasor);
    QFile::remove(VERITABANI_DOSYASI);
    db_servis = std::make_unique<GrafikDB>();

    // A red apple on a transparent background, a wide blue-green banner, a file that will be gone.
    QImage elma(240, 240, QImage::Format_ARGB32);
    elma.fill(Qt::transparent);
    {
        QPainter p(&elma);
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(QColor(210, 30, 40));
        p.setPen(Qt::NoPen);
        p.drawEllipse(QRectF(30, 50, 180, 170));
        p.setBrush(QColor(40, 140, 40));
        p.drawEllipse(QRectF(120, 10, 60, 35));
    }
    elma.save("elma.png");
    QImage afis(900, 150, QImage::Format_RGB32);
    for (int x = 0; x < afis.width(); ++x)
        for (int y = 0; y < afis.height(); ++y) afis.setPixel(x, y, qRgb(20 + x / 6, 90 + y / 2, 200 - x / 8));
    afis.save("afis.jpg");
    elma.save("silinecek.png");

    AnaPencere* ana = new AnaPencere;
    ana->alt_etiket = new QLabel(ana);
    auto* w = new NesneGrafigiTezgahi(ana);
    w->entry_baslik->setText("Sınıftaki Meyveler");
    w->entry_x_eksen->setText("Adet");
    w->entry_y_eksen->setText("Meyve");
    w->entry_birim_degeri->setText("2");
    w->entry_soru_koku->setText("Grafiğe göre soruları cevaplayınız.");
    w->entry_veriler->setText("Elma, Armut, Çilek, Üzüm");
    w->nesne_satirlarini_olustur();
    const QStringList adetler = {"8", "12", "6", "4"};
    const QStringList yollar = {"elma.png", "afis.jpg", "silinecek.png", ""};
    int i = 0;
    for (auto& [isim, k] : w->veri_kontrolleri) {
        k.adet->setText(adetler[i]);
        if (!yollar[i].isEmpty()) {
            const QString yol = QDir(klasor).filePath(yollar[i]);
            w->dosya_sec = [yol](QWidget*, const QString&, const QString&) { return yol; };
            w->resim_sec(isim);
        }
        ++i;
    }
    QFile::remove("silinecek.png");
    for (int s = 1; s <= 9; ++s)
        w->yeni_soru_satiri_ekle(s == 4 ? QString() : QStringLiteral("Kaç tane %1. meyve vardır? Açıklayınız; <, > ve & işaretleri de yazılır.").arg(s));
    w->show();
    w->grafik_ciz();
    uygulama.processEvents();
    w->grab().save("pencere.png");
    w->pdf_olustur();
    std::printf("%s\n", qPrintable(w->windowTitle()));
    w->destroy();
    delete ana;
    db_servis.reset();
    return 0;
}
