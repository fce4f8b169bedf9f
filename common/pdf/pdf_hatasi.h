#pragma once

#include <stdexcept>

// Raised by the worksheet layer: an unknown font, an unreadable picture, a file that cannot be
// written. The message is the whole report.
class PdfHatasi : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
