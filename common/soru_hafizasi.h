#pragma once

#include <QString>
#include <QStringList>

// The main window's question memory: texts only, shared by every workbench window, never saved.
struct SoruHafizasi {
    QString kök;
    QStringList sorular;
};
