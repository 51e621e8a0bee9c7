/*
 * Passes each QML call to AppLanguage, L and NumberFormat at call time, and formats dates in local
 * time.
 */
#include "Lang.h"

#include "AppLanguage.h"
#include "NumberFormat.h"

QLocale Lang::locale() const { return AppLanguage::locale(); }

QString Lang::t(const QString &en, const QString &pt) { return L(en, pt).text(); }

QString Lang::count(qint64 n) { return NumberFormat::grouped(n).text(); }

QString Lang::date(const QDateTime &dt, const QString &format) const
{
    return AppLanguage::locale().toString(dt.toLocalTime(), format);
}
