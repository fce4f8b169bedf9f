/*
 * Returns the publisher label fixed at build time by the VELMORA_SITE_ETIKETI definition.
 */
#include "common/ayarlar.h"

QString site_etiketi() { return QStringLiteral(VELMORA_SITE_ETIKETI); }
