#pragma once

#include <QColor>
#include <QString>

class QApplication;
class QPalette;
class QWidget;

// The widget set's "Light" look with its "blue" theme: default colours and sizes of every widget.
inline constexpr const char* PENCERE_ARKA_PLANI = "#EBEBEB";
inline constexpr const char* CERCEVE_RENGI = "#DBDBDB";
inline constexpr const char* IC_CERCEVE_RENGI = "#CFCFCF";
inline constexpr const char* ETIKET_RENGI = "#1A1A1A";
inline constexpr const char* GIRIS_ARKA_PLANI = "#F9F9FA";
inline constexpr const char* GIRIS_KENARI = "#979DA2";
inline constexpr const char* YER_TUTUCU_RENGI = "#858585";
inline constexpr const char* BUTON_RENGI = "#3B8ED0";
inline constexpr const char* BUTON_UZERINDE_RENGI = "#36719F";
inline constexpr const char* BUTON_METIN_RENGI = "#DCE4EE";
inline constexpr const char* KAYDIRMA_BASLIK_RENGI = "#C7C7C7";
// The open list of an option menu: gray90 behind gray10 text, the item under the pointer gray75.
inline constexpr const char* LISTE_ARKA_PLANI = "#E5E5E5";
inline constexpr const char* LISTE_METIN_RENGI = "#1A1A1A";
inline constexpr const char* LISTE_UZERINDE_RENGI = "#BFBFBF";
// Texts of a disabled widget: gray60.
inline constexpr const char* PASIF_METIN_RENGI = "#999999";
inline constexpr int KOSE_YARICAPI = 6;
inline constexpr int VARSAYILAN_YUKSEKLIK = 28;
inline constexpr int VARSAYILAN_GENISLIK = 140;

// Puts the whole application into the light look (step 4 of start-up). Idempotent.
void gorunumu_ayarla(QApplication& uygulama);

// The light palette with every role of every colour group set, so nothing of a dark desktop
// theme shows through a role the widgets happen to use.
QPalette acik_palet();

// A colour as the widgets are given it: "#RRGGBB", a CSS name, or "transparent".
QColor renk(const QString& ad);

// Paints a widget's own background (used for top-level windows with a colour of their own).
void arka_plan_uygula(QWidget* w, const QString& renk_adi);
