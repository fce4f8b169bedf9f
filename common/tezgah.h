#pragma once

#include <QWidget>

class AnaPencere;

// Base of the five workbench windows: a top-level window that stays on top of others, whose
// parent (`master`) is the main window for its whole life. The shell knows workbenches only
// through these operations; all of them also work on a hidden window.
class Tezgah : public QWidget {
public:
    explicit Tezgah(AnaPencere* parent);
    ~Tezgah() override;

    virtual void db_verilerini_yukle() = 0;
    virtual void pdf_olustur() = 0;

    void withdraw();
    // Closes the window and deletes it at once (QWidget's own destroy() does not delete).
    void destroy();

    // Geometry "WxH" of the widget set: the window's size.
    void geometry(int genislik, int yukseklik);
    void title(const QString& baslik) { setWindowTitle(baslik); }
    // "-topmost": on while the window lives, off only while a modal dialog of it is open.
    void ust_katman(bool acik);

    AnaPencere* master = nullptr;
};
