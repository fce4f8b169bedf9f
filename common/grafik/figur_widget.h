#pragma once

// A widget that shows a figure and follows the widget's size, as the library's Tk canvas does:
// the figure fills the widget and is drawn at the widget's size with the figure's dpi (100 by
// default), so texts keep their point size on screen while the axes keep their figure fractions.
// The widget holds its own copy of the figure; the chart that made it can keep and export its own.

#include "common/grafik/figur.h"

#include <QWidget>

namespace grafik {

class FigurWidget : public QWidget {
    Q_OBJECT
public:
    explicit FigurWidget(QWidget* parent = nullptr);
    explicit FigurWidget(Figur figur, QWidget* parent = nullptr);

    void figur_ayarla(Figur figur);
    const Figur& figur() const { return figur_; }

    // The figure's size at its dpi (e.g. 900 x 500 for 9 x 5 inches at 100 dpi).
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* olay) override;

private:
    Figur figur_;
};

}  // namespace grafik
