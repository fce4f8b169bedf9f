#pragma once

// The widget kit: small classes that carry the widget set's options (fg_color, hover_color,
// text_color, corner_radius, width, height, placeholder_text, label_text) onto Qt widgets, so a
// window can be written as its description reads. Widths and heights are the widget set's pixels;
// font sizes given to `yazi_tipi` are pixels too, as the widget set's fonts are.

#include <QComboBox>
#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QScrollArea;
class QVBoxLayout;

// A font of the widget set: family (empty = default), size in pixels, bold or not.
QFont yazi_tipi(const QString& aile, int boyut_px, bool kalin = false, bool italik = false);

// Entry with an optional placeholder; reads as empty while it shows the placeholder. It holds a
// text of any length: a stored text is never shortened on its way in.
class Giris : public QLineEdit {
public:
    explicit Giris(QWidget* parent, int width = 140, const QString& placeholder_text = {});
    // Colours the typed text only; the placeholder stays the theme's grey.
    void text_color(const QString& renk);
    // The widget set's insert(0, text) on an entry.
    void insert_at_start(const QString& metin) { setText(metin + text()); }
    void delete_all() { clear(); }
    // Gives way when its row is short of room: as narrow as `en_az`, never wider than its width.
    void daralabilir(int en_az);
    QSize sizeHint() const override;

private:
    int genislik_;
};

struct ButonRenkleri {
    QString fg_color;     // empty: the theme's blue
    QString hover_color;  // empty: the theme's darker blue, whatever the fill
    QString text_color;   // empty: the theme's light text
};

// Button whose command runs through the command guard.
class Buton : public QPushButton {
public:
    Buton(QWidget* parent, const QString& text, const ButonRenkleri& renkler = {}, int width = 140,
          int height = 28);
    void command(std::function<void()> komut);
    // Changes colours after creation (configure(fg_color=..., text=...)).
    void configure_colors(const ButonRenkleri& renkler);
    // Width stretches with the layout instead of staying fixed (grid sticky "ew").
    void genislige_yay();
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

private:
    std::function<void()> komut_;
    ButonRenkleri renkler_;
    int genislik_;
    int yukseklik_;
};

// Label: transparent background, the theme's text colour unless given. Its text is plain text,
// shown as typed. A width is its least width: a longer text widens the label, never cut.
class Etiket : public QLabel {
public:
    explicit Etiket(QWidget* parent, const QString& text = {}, const QString& text_color = {},
                    int width = 0);
    void text_color(const QString& renk);
    void fg_color(const QString& renk);
    // The label of a label row: where its row has no room for the whole text, the text ends in
    // "…" and the whole of it becomes the tooltip. `sabit`: exactly its width, whatever the text
    // (the row's widgets after it keep their place); otherwise as wide as its text while the row
    // has room, and narrower when it has not.
    void kisaltilabilir(bool sabit);
    bool kisaltilmis() const;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void ipucunu_guncelle();

    int genislik_;
    bool kisaltilabilir_ = false;
};

// Frame with a fill colour and rounded corners, painted by itself so the colour does not leak
// into its children. "transparent" paints nothing.
class Cerceve : public QFrame {
public:
    explicit Cerceve(QWidget* parent, const QString& fg_color = CERCEVE_VARSAYILAN, int corner_radius = 6);
    void fg_color(const QString& renk);
    QString fg_color() const { return renk_; }

    static inline const QString CERCEVE_VARSAYILAN = QStringLiteral("default");  // the theme's frame grey

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QString renk_;
    int yaricap_;
};

// Scrollable frame with a caption (label_text): children go into `icerik()`, stacked top-down.
class KaydirmaliCerceve : public Cerceve {
public:
    KaydirmaliCerceve(QWidget* parent, const QString& label_text, int width = 0, int height = 0);
    QWidget* icerik() const { return icerik_; }
    QVBoxLayout* icerik_duzeni() const { return duzen_; }
    Etiket* baslik() const { return baslik_; }
    // Destroys every widget inside the frame's content.
    void icerigi_temizle();

private:
    Etiket* baslik_ = nullptr;
    QScrollArea* alan_ = nullptr;
    QWidget* icerik_ = nullptr;
    QVBoxLayout* duzen_ = nullptr;
};

// Option menu: a fixed list of values, one selected, a command called with the new value.
// A value set that is not in the list is shown and read back as it is, and the list stays as
// it was given.
class SecimMenusu : public QComboBox {
public:
    SecimMenusu(QWidget* parent, const QStringList& values, int width = 140, int height = 28);
    QString get() const;
    void set(const QString& deger);
    void command(std::function<void(const QString&)> komut);
    // The list opens below the menu, as the widget set's drop-down does.
    void showPopup() override;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    std::function<void(const QString&)> komut_;
    std::optional<QString> liste_disi_;  // the value shown while it is none of the list's
};
