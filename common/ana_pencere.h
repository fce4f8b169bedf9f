#pragma once

#include "common/soru_hafizasi.h"

#include <QWidget>

class QLabel;

// What a workbench window may use of its master: the question memory and the status label.
// The shell's main window derives from this; tests use it bare.
class AnaPencere : public QWidget {
public:
    explicit AnaPencere(QWidget* parent = nullptr);

    SoruHafizasi soru_hafizasi;
    QLabel* alt_etiket = nullptr;
};
