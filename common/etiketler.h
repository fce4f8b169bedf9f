#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

// The labels of a label entry: split at ",", each piece stripped, empty pieces dropped, order kept.
QStringList etiketleri_ayir(const QString& metin);

// `veri_kontrolleri`: label -> record of its row, in the order of each label's first occurrence.
// A label given again keeps its first place and takes the later row's record.
template <typename Kayit>
class SiraliSozluk {
public:
    void ekle(const QString& anahtar, Kayit kayit) {
        auto it = dizin_.constFind(anahtar);
        if (it != dizin_.constEnd()) {
            ogeler_[*it].second = std::move(kayit);
            return;
        }
        dizin_.insert(anahtar, static_cast<int>(ogeler_.size()));
        ogeler_.emplace_back(anahtar, std::move(kayit));
    }
    Kayit* bul(const QString& anahtar) {
        auto it = dizin_.constFind(anahtar);
        return it == dizin_.constEnd() ? nullptr : &ogeler_[*it].second;
    }
    const Kayit* bul(const QString& anahtar) const {
        auto it = dizin_.constFind(anahtar);
        return it == dizin_.constEnd() ? nullptr : &ogeler_[*it].second;
    }
    bool icerir(const QString& anahtar) const { return dizin_.contains(anahtar); }
    void clear() {
        ogeler_.clear();
        dizin_.clear();
    }
    std::size_t size() const { return ogeler_.size(); }
    bool empty() const { return ogeler_.empty(); }
    QStringList anahtarlar() const {
        QStringList l;
        for (const auto& o : ogeler_) l << o.first;
        return l;
    }
    auto begin() { return ogeler_.begin(); }
    auto end() { return ogeler_.end(); }
    auto begin() const { return ogeler_.begin(); }
    auto end() const { return ogeler_.end(); }

private:
    std::vector<std::pair<QString, Kayit>> ogeler_;
    QHash<QString, int> dizin_;
};
