#pragma once

#include <QString>

class QWidget;

// The picture chooser behind a label row's "Resim Seç": Qt's own file dialog, whatever the
// desktop would offer, so that it speaks Turkish to its last word under any system locale: its
// captions and buttons through Qt's translations, and the list's sizes, dates and kinds written
// as a Turkish locale writes them. Returns the chosen file's path, empty when cancelled.
QString resim_secici(QWidget* ebeveyn, const QString& baslik, const QString& filtre);
