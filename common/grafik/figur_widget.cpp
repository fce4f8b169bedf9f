/*
 * Shows a Figur copy that the widget owns. Each paint draws the whole figure into the widget's
 * rectangle at the figure's dpi, so resizing changes the figure's size in inches instead of
 * stretching it. figur_ayarla swaps the figure and asks for new geometry and a repaint.
 */
#include "common/grafik/figur_widget.h"

#include <QPainter>

#include <cmath>

namespace grafik {

FigurWidget::FigurWidget(QWidget* parent) : FigurWidget(Figur(), parent) {}

FigurWidget::FigurWidget(Figur figur, QWidget* parent) : QWidget(parent), figur_(std::move(figur)) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // Qt does not clear the background first, so each paint must cover the whole widget.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void FigurWidget::figur_ayarla(Figur figur) {
    figur_ = std::move(figur);
    // Needed because sizeHint depends on the figure's size and dpi.
    updateGeometry();
    update();
}

QSize FigurWidget::sizeHint() const {
    return QSize(static_cast<int>(std::lround(figur_.genislik_inc() * figur_.dpi())),
                 static_cast<int>(std::lround(figur_.yukseklik_inc() * figur_.dpi())));
}

QSize FigurWidget::minimumSizeHint() const { return QSize(50, 30); }

void FigurWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    figur_.paint(p, QRectF(rect()), figur_.dpi());
}

}  // namespace grafik
