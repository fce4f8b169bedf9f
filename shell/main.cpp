/*
 * Builds the application from the program's name alone, then runs start-up.
 */
#include "shell/baslat.h"
#include "shell/uygulama_nesnesi.h"

int main(int, char** argv) {
    const auto uygulama = UygulamaNesnesi::olustur(argv[0]);
    return program_calistir(*uygulama);
}
