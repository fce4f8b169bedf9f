#pragma once

#include "workbenches/nesne/nesne_lanczos.h"
#include "workbenches/nesne/nesne_resim_sinirlari.h"

#include <QImage>
#include <QString>

// The pictures of the picture pictograph: a file read as RGBA and resized to 100 x 100 pixels
// (nesne_lanczos.h). Whatever the file's bytes claim, the reading holds a few hundred megabytes
// at most (nesne_resim_sinirlari.h). Its time grows with the file's size and with the size of
// the picture the file claims, which is bounded (NESNE_RESMI_EN_FAZLA_PIKSEL) but may be far
// beyond what the file holds: a progressive JPEG of a few hundred bytes that claims 200
// megapixels is decoded whole, in seconds.

// Reads the file at `yol`, converts it to RGBA and resizes it to 100 x 100. Raises ResimHatasi
// when the path is not a regular file, the file is no picture that can be read (memory running
// out while it is read too), it is too large, or it shrinks while it is read. `iz`, when given,
// records how the pixels were read.
QImage nesne_resmi_oku(const QString& yol, ResimCozumIzi* iz = nullptr);

// Called, when set, once the file's structure has been checked and before its pixels are decoded
// (tests change the file there).
inline void (*nesne_resmi_cozum_oncesi)(const QString& yol) = nullptr;
