#pragma once

#include <QDir>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

// Every case runs in a fresh working directory: the program's files are relative names.
class GeciciDizinTesti : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    QString yol(const QString& ad) const { return dizin_->filePath(ad); }
    QString dizin() const { return dizin_->path(); }

private:
    std::unique_ptr<QTemporaryDir> dizin_;
    QString onceki_;
};

// Captures what the code under test writes to standard output / standard error.
class CiktiYakala {
public:
    explicit CiktiYakala(bool hata_akisi = false);
    ~CiktiYakala();
    std::string al();

private:
    bool hata_akisi_;
    bool bitti_ = false;
    std::string metin_;
};
