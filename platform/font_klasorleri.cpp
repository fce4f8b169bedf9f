/*
 * Gathers candidate font folders for the running platform and keeps only those that exist, each
 * listed once, in candidate order.
 */
#include "platform/font_klasorleri.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

QStringList font_klasorleri() {
    QStringList adaylar;
#ifdef Q_OS_WIN
    // Falls back to the usual Windows folder when WINDIR is unset.
    const QString windir = qEnvironmentVariable("WINDIR", QStringLiteral("C:/Windows"));
    adaylar << windir + QStringLiteral("/Fonts");
    adaylar << QDir::homePath() + QStringLiteral("/AppData/Local/Microsoft/Windows/Fonts");
#else
    adaylar << QStringLiteral("/usr/share/fonts") << QStringLiteral("/usr/local/share/fonts");
    adaylar << QDir::homePath() + QStringLiteral("/.fonts");
    adaylar << QDir::homePath() + QStringLiteral("/.local/share/fonts");
#ifdef Q_OS_MACOS
    adaylar << QStringLiteral("/Library/Fonts") << QStringLiteral("/System/Library/Fonts");
    adaylar << QDir::homePath() + QStringLiteral("/Library/Fonts");
#endif
#endif
    QStringList klasorler;
    for (const QString& k : adaylar)
        if (QFileInfo(k).isDir() && !klasorler.contains(k)) klasorler << k;
    return klasorler;
}
