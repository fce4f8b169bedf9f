#pragma once

#include <exception>
#include <functional>
#include <string>

// Runs a button command so that no exception crosses Qt's event loop: a failure is reported on
// standard error, as the widget set reports a failed callback, and the window stays usable.
// Returns false when the command failed.
bool komut_calistir(const std::function<void()>& komut);

// The report written for a failed callback (also used by the application's event safety net).
void geri_cagirma_hatasi_yaz(const std::string& tur, const std::string& mesaj);

// The kind of an error as a reader knows it: the class name without namespaces or the
// compiler's encoding ("VeritabaniHatasi", "runtime_error").
std::string hata_turu(const std::exception& e);

class QString;
// One line on standard output (UTF-8, line break, flushed at once).
void satir_yaz(const QString& satir);
