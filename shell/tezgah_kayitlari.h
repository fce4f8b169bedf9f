#pragma once

#include <QString>

#include <functional>
#include <vector>

class AnaPencere;
class Tezgah;

// One workbench as the shell knows it. The list is in batch order.
struct TezgahKaydi {
    QString menu_adi;   // the menu button's text, also the prefix of a failed opening's line
    QString sinif_adi;  // named in the batch's error lines
    bool korumali;      // opening guarded by the shell
    std::function<Tezgah*(AnaPencere*)> uret;  // empty while the workbench is not built
};

const std::vector<TezgahKaydi>& tezgah_kayitlari();
