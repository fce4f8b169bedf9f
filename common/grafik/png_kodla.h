#pragma once

// Inside the chart layer: a small PNG encoder. Qt's writer runs libpng's adaptive filtering and
// takes 100 ms and more for a 300 dpi chart; charts are flat colour, so the "Sub" filter turns
// them into runs of zeros, which a run-only deflate codes in a fraction of that time.

#include <QByteArray>
#include <QImage>

namespace grafik::ic {

// The picture as an 8-bit RGB PNG (alpha dropped: charts are exported on an opaque background),
// with its dots per metre recorded in a pHYs chunk.
QByteArray png_kodla(const QImage& resim);

}  // namespace grafik::ic
