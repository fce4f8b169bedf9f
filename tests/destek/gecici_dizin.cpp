#include "tests/destek/gecici_dizin.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

#include <cstdio>
#include <iostream>

void GeciciDizinTesti::SetUp() {
    onceki_ = QDir::currentPath();
    dizin_ = std::make_unique<QTemporaryDir>();
    ASSERT_TRUE(dizin_->isValid());
    ASSERT_TRUE(QDir::setCurrent(dizin_->path()));
}

void GeciciDizinTesti::TearDown() {
    // Windows a test left open must not leak into the next case. A workbench window goes with
    // its master, so a window may already be gone when its turn comes.
    QList<QPointer<QWidget>> pencereler;
    for (QWidget* w : QApplication::topLevelWidgets()) pencereler << w;
    for (const QPointer<QWidget>& w : pencereler)
        if (w) delete w.data();
    QDir::setCurrent(onceki_);
    dizin_.reset();
}

CiktiYakala::CiktiYakala(bool hata_akisi) : hata_akisi_(hata_akisi) {
    std::fflush(stdout);
    std::fflush(stderr);
    if (hata_akisi_)
        ::testing::internal::CaptureStderr();
    else
        ::testing::internal::CaptureStdout();
}

std::string CiktiYakala::al() {
    if (!bitti_) {
        std::cout.flush();
        std::cerr.flush();
        std::fflush(stdout);
        std::fflush(stderr);
        metin_ = hata_akisi_ ? ::testing::internal::GetCapturedStderr() : ::testing::internal::GetCapturedStdout();
        bitti_ = true;
    }
    return metin_;
}

CiktiYakala::~CiktiYakala() { al(); }
