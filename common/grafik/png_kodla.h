#pragma once

// Inside the chart layer: a small PNG encoder. Qt's writer runs libpng's adaptive filtering and
// takes 100 ms and more for a 300 dpi chart; charts are flat colour, for which the "Sub" filter
// and zlib's fastest level give nearly the same file size in a fraction of the time.

#include <QByteArray>
#include <QImage>

namespace grafik::ic {

// The picture as an 8-bit RGB PNG (alpha dropped: charts are exported on an opaque background),
// with its dots per metre recorded in a pHYs chunk.
QByteArray png_kodla(const QImage& resim);

}  // namespace grafik::ic
