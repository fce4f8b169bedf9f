#include "tests/destek/kucuk_disk.h"

#include <QApplication>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdlib>

// One QApplication for every test binary; offscreen so no display is needed.
int main(int argc, char** argv) {
    kucuk_disk_hazirla();  // while the process has one thread
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt's settings (the file dialog's columns and last folder, shared by every Qt program) start
    // empty in each test process and never reach the user's own.
    const QTemporaryDir ayarlar;
    if (ayarlar.isValid()) qputenv("XDG_CONFIG_HOME", QFile::encodeName(ayarlar.path()));
    QLocale::setDefault(QLocale::c());
    QApplication uygulama(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
