// The program itself, run as a teacher starts it: without a display it stops with a clear line
// and status 1, and Qt's own command-line options change nothing.

#include "tests/destek/gecici_dizin.h"

#include <QFileInfo>
#include <QProcess>

namespace {

struct Sonuc {
    bool bitti = false;
    QProcess::ExitStatus durum = QProcess::CrashExit;
    int kod = -1;
    QString hata;
};

// Runs the program with these arguments in the working directory, with no display to reach.
Sonuc calistir(const QStringList& argumanlar, bool platform_xcb) {
    QProcess p;
    QProcessEnvironment ortam = QProcessEnvironment::systemEnvironment();
    ortam.remove(QStringLiteral("DISPLAY"));
    ortam.remove(QStringLiteral("WAYLAND_DISPLAY"));
    ortam.remove(QStringLiteral("QT_QPA_PLATFORM"));
    if (platform_xcb) ortam.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    p.setProcessEnvironment(ortam);
    p.start(QStringLiteral(VELMORA_PROGRAMI), argumanlar);
    Sonuc s;
    // A program that took an option would open offscreen and wait in its event loop.
    s.bitti = p.waitForFinished(30000);
    if (!s.bitti) {
        p.kill();
        p.waitForFinished();
    }
    s.durum = p.exitStatus();
    s.kod = p.exitCode();
    s.hata = QString::fromUtf8(p.readAllStandardError());
    return s;
}

const QString SATIR = QStringLiteral("Başlatma durdu (pencere sistemi): Pencere açılamadı: ");

using ProgramSureci = GeciciDizinTesti;

TEST_F(ProgramSureci, EkranYoksaDurum1VeTekSatir) {
    const Sonuc s = calistir({}, true);
    ASSERT_TRUE(s.bitti);
    EXPECT_EQ(s.durum, QProcess::NormalExit) << "aborted";
    EXPECT_EQ(s.kod, 1);
    EXPECT_TRUE(s.hata.startsWith(SATIR)) << s.hata.toStdString();
    EXPECT_TRUE(s.hata.contains(QStringLiteral("display"))) << s.hata.toStdString();
    EXPECT_EQ(s.hata.count(QLatin1Char('\n')), 1) << s.hata.toStdString();
    // It stopped before the splash and the store.
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("grafik_verileri.db")));
}

// "-platform offscreen" would let the program start without a display: it must not.
TEST_F(ProgramSureci, QtSecenekleriOkunmaz) {
    const Sonuc s = calistir({QStringLiteral("-platform"), QStringLiteral("offscreen"), QStringLiteral("-reverse"),
                              QStringLiteral("-style"), QStringLiteral("windows")},
                             false);
    ASSERT_TRUE(s.bitti) << "the program took -platform offscreen";
    EXPECT_EQ(s.durum, QProcess::NormalExit);
    EXPECT_EQ(s.kod, 1);
    EXPECT_TRUE(s.hata.startsWith(SATIR)) << s.hata.toStdString();
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("grafik_verileri.db")));
}

}  // namespace
