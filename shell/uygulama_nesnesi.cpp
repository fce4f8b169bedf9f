#include "shell/uygulama_nesnesi.h"

#include "common/komut.h"

#include <QByteArray>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <vector>

namespace {

// What Qt says while the application is being built: held back, and given on to the usual
// output once the window system is there.
struct BekleyenIleti {
    QtMsgType tur;
    QByteArray kategori;
    QString metin;
};
std::vector<BekleyenIleti>* bekleyenler = nullptr;

void kurulum_iletisi(QtMsgType tur, const QMessageLogContext& baglam, const QString& metin) {
    if (tur == QtFatalMsg) {
        // Qt gives up on the window system; its first warning says why ("could not connect to
        // display"), its fatal text only suggests reinstalling.
        QString neden = metin.section(QLatin1Char('\n'), 0, 0);
        if (bekleyenler && !bekleyenler->empty()) neden = bekleyenler->front().metin;
        std::fprintf(stderr, "Başlatma durdu (pencere sistemi): Pencere açılamadı: %s\n", neden.trimmed().toUtf8().constData());
        std::fflush(stderr);
        std::_Exit(1);
    }
    if (bekleyenler) bekleyenler->push_back({tur, QByteArray(baglam.category), metin});
}

}  // namespace

UygulamaNesnesi::UygulamaNesnesi(int& argc, char** argv) : QApplication(argc, argv) {}

std::unique_ptr<UygulamaNesnesi> UygulamaNesnesi::olustur(char* program_adi) {
    // QApplication keeps referring to its argc and argv: they live as long as the process.
    static int argc = 1;
    static char* argv[] = {program_adi, nullptr};
    argv[0] = program_adi;

    std::vector<BekleyenIleti> iletiler;
    bekleyenler = &iletiler;
    const QtMessageHandler onceki = qInstallMessageHandler(kurulum_iletisi);
    std::unique_ptr<UygulamaNesnesi> uygulama(new UygulamaNesnesi(argc, argv));
    qInstallMessageHandler(onceki);
    bekleyenler = nullptr;
    for (const BekleyenIleti& i : iletiler)
        qt_message_output(i.tur, QMessageLogContext(nullptr, 0, nullptr, i.kategori.constData()), i.metin);
    return uygulama;
}

bool UygulamaNesnesi::notify(QObject* alici, QEvent* olay) {
    try {
        return QApplication::notify(alici, olay);
    } catch (const std::exception& e) {
        geri_cagirma_hatasi_yaz(hata_turu(e), e.what());
    } catch (...) {
        geri_cagirma_hatasi_yaz("unknown", "unknown error");
    }
    return false;
}
