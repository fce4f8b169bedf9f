#include "common/etiket_satiri.h"

#include "common/arayuz.h"

#include <QHBoxLayout>

Etiket* etiket_satiri_kur(QWidget* satir, const QString& metin, const QString& etiket_adi,
                          const EtiketSatiriBicimi& bicim, std::initializer_list<SatirOgesi> ogeler) {
    auto* duzen = new QHBoxLayout(satir);
    duzen->setContentsMargins(0, 0, 0, 0);
    duzen->setSpacing(0);

    auto* etiket = new Etiket(satir, metin, {}, bicim.etiket_genislik);
    etiket->setObjectName(etiket_adi);
    if (bicim.etiket_sola) etiket->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Widgets packed after the label start where the label's width ends, in every row alike;
    // widgets at the right end leave the label all the room up to them.
    etiket->kisaltilabilir(!bicim.saga_yasli);

    // Tk's padx is blank space on both sides of a widget; neighbours' paddings add up.
    duzen->addSpacing(bicim.etiket_padx);
    duzen->addWidget(etiket);
    duzen->addSpacing(bicim.etiket_padx);
    if (bicim.saga_yasli) duzen->addStretch(1);
    for (const SatirOgesi& o : ogeler) {
        duzen->addSpacing(o.padx);
        duzen->addWidget(o.widget, 0, Qt::AlignVCenter);
        duzen->addSpacing(o.padx);
    }
    if (!bicim.saga_yasli) duzen->addStretch(1);
    return etiket;
}
