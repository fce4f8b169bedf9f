/*
 * Checks FigurWidget with a 9 x 5 inch figure holding a red bar and a bold blue text. It tests the
 * widget's size hint, grabs it at two sizes to show that the bar scales with the widget while the
 * text keeps its pixel width, and shows that an empty widget draws nothing red until a figure is
 * set.
 */
#include "common/grafik/figur_widget.h"
#include "common/grafik/renk.h"
#include "grafik_yardim.h"

#include <gtest/gtest.h>

using namespace grafik;
using namespace grafik_test;

namespace {

// The axes span 10% to 90% of the figure each way, and the bar's height equals the y range, so its
// top and bottom fall on those fractions.
Figur metinli_figur() {
    Figur f(9, 5);
    Eksen& ax = f.eksen();
    ax.konum = {0.1, 0.1, 0.9, 0.9};
    ax.x_araligi_ayarla(0, 1);
    ax.y_araligi_ayarla(0, 1);
    ax.ekle(Cubuk{.x = 0.5, .yukseklik = 1, .genislik = 0.2, .dolgu = renk("red")});
    f.metin_ekle({"Grafik", {0.0, 0.0}, {10, true, renk("blue")}});
    return f;
}

}  // namespace

TEST(FigurWidget, BoyutIpucuFigurunDpiBoyutu) {
    FigurWidget w(metinli_figur());
    // 9 x 5 inches at 100 dpi give 900 x 500 pixels.
    EXPECT_EQ(w.sizeHint(), QSize(900, 500));
}

TEST(FigurWidget, FigurPencereyiDoldururYaziBoyuSabit) {
    FigurWidget w(metinli_figur());
    QRect yazi_buyuk, yazi_kucuk;
    // The second size halves the height but not the width, so the bar's checks cover unequal
    // scaling.
    for (QSize boyut : {QSize(900, 500), QSize(600, 300)}) {
        w.resize(boyut);
        const QImage r = w.grab().toImage();
        ASSERT_EQ(r.size(), boyut);
        // The bar keeps its figure fractions: centred, from 10% to 90% of the height.
        const QRect bar = renk_alani(r, renk("red"));
        EXPECT_NEAR(bar.center().x(), boyut.width() / 2.0, 2);
        EXPECT_NEAR(bar.top(), boyut.height() * 0.1, 2);
        EXPECT_NEAR(bar.bottom(), boyut.height() * 0.9, 2);
        const QRect yazi = renk_alani(r, renk("blue"), 60);
        (boyut.width() == 900 ? yazi_buyuk : yazi_kucuk) = yazi;
    }
    // Texts keep their size in points at the figure's 100 dpi, whatever the widget's size.
    EXPECT_NEAR(yazi_buyuk.width(), yazi_kucuk.width(), 1);
    EXPECT_NEAR(yazi_buyuk.width(), 48, 6);  // "Grafik", 10 pt bold, ~35 pt at 100 dpi
}

TEST(FigurWidget, FigurDegisince) {
    // Made with no figure, the widget still paints at 200 x 100 without any red.
    FigurWidget w;
    w.resize(200, 100);
    const QImage bos = w.grab().toImage();
    EXPECT_EQ(renkli_piksel(bos, renk("red")), 0);
    w.figur_ayarla(metinli_figur());
    EXPECT_GT(renkli_piksel(w.grab().toImage(), renk("red")), 100);
}
