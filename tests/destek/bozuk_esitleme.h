#pragma once

#include <QString>

#include <vector>

// The file writer's data sync (veri_esitle) answering as a failing disk does while the object
// lives, as a network share over its quota or a pulled-out stick reports a lost write only then.
// Call by call it answers with the errnos of `yanitlar` (0: synced for real), the last one for
// every later call. With `klasor` given only files in that folder are touched (it may be made
// later); the others are synced as usual. The writer's own sync comes back afterwards.
class BozukEsitleme {
public:
    struct Cagri {
        QString yol;   // the open file as the system names it ("<folder>/#123 (deleted)" while unnamed)
        qint64 boyut;  // its size when the sync was asked for
    };

    explicit BozukEsitleme(std::vector<int> yanitlar, const QString& klasor = {});
    ~BozukEsitleme();
    BozukEsitleme(const BozukEsitleme&) = delete;
    BozukEsitleme& operator=(const BozukEsitleme&) = delete;

    // Syncs asked for in the folder, in order.
    const std::vector<Cagri>& cagrilar() const { return cagrilar_; }

private:
    static int yanitla(int tanitici);

    std::vector<int> yanitlar_;
    QString klasor_;  // absolute, empty: any folder
    std::vector<Cagri> cagrilar_;
    int (*onceki_)(int);
};
