#pragma once

#include <QApplication>

#include <memory>

// The program's QApplication. It is given the program's name alone: the program reads no command
// line, so Qt's own options ("-reverse", "-style", "-platform", ...) change nothing. It is also the
// last safety net of the event loop: an exception escaping any event handler is reported and the
// loop goes on.
class UygulamaNesnesi : public QApplication {
public:
    bool notify(QObject* alici, QEvent* olay) override;

    // Builds the application for the program started as `program_adi` (argv[0]). When no window
    // can be opened (no display), writes one line on standard error and ends the process with
    // status 1 instead of letting Qt abort it.
    static std::unique_ptr<UygulamaNesnesi> olustur(char* program_adi);

private:
    UygulamaNesnesi(int& argc, char** argv);
};
