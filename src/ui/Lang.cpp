#include "Lang.h"

#include "AppLanguage.h"

bool Lang::portuguese() const { return AppLanguage::isPortuguese(); }

QLocale Lang::locale() const { return AppLanguage::locale(); }

QString Lang::t(const QString &en, const QString &pt) { return AppLanguage::isPortuguese() ? pt : en; }

QString Lang::date(const QDateTime &dt, const QString &format) const
{
    return AppLanguage::locale().toString(dt.toLocalTime(), format);
}
