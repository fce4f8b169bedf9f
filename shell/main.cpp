#include "shell/baslat.h"
#include "shell/uygulama_nesnesi.h"
#include "workbenches/nesne/nesne_resmi.h"

int main(int, char** argv) {
    resim_ayirma_sinirini_kur();
    const auto uygulama = UygulamaNesnesi::olustur(argv[0]);
    return program_calistir(*uygulama);
}
