#pragma once

#include <QString>

class QWidget;

// Title-bar styling exists only on Windows; elsewhere the call is accepted and does nothing.
void apply_style(QWidget* pencere, const QString& stil);
