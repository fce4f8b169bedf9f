#pragma once

#include <QStringList>

// The folders where the system keeps TrueType fonts, searched with their sub-folders for the
// worksheet fonts: the Windows fonts folder where there is one, the system font folders and the
// user's. Only existing folders are listed.
QStringList font_klasorleri();
