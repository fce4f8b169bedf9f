#pragma once

// Qt's own texts on screen in Turkish: the file dialog's buttons and captions and the kinds its
// list gives folders, a line edit's context menu, the standard buttons. Loaded from Qt's
// translations ("qtbase_tr") once, at start-up. The texts that files and pictures give to error
// reports (QIODevice's "Permission denied", "No space left on device", ...) stay as the system
// words them.
//
// Returns the translator installed in the application (the same one on every later call), or
// nullptr, leaving Qt's English texts, where the translations are not installed.
class QTranslator;
QTranslator* qt_cevirilerini_yukle();
