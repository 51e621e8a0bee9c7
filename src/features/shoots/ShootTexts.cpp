/*
 * Maps shoot types, media and shot sizes to display words and symbol names, and formats a shoot's
 * list-row date in the app's locale, using the device's local time.
 */
#include "ShootTexts.h"

#include "AppLanguage.h"

#include <QLocale>

namespace ShootTexts {

QString typeSymbol(ShootType type)
{
    switch (type) {
    case ShootType::interview:
        return QStringLiteral("person.wave.2");
    case ShootType::wedding:
        return QStringLiteral("heart");
    case ShootType::event:
        return QStringLiteral("person.3");
    case ShootType::social:
        return QStringLiteral("iphone");
    case ShootType::realEstate:
        return QStringLiteral("house");
    case ShootType::product:
        return QStringLiteral("cube");
    }
    // A type value outside the listed cases gets the interview symbol.
    return QStringLiteral("person.wave.2");
}

L typeLabel(ShootType type) { return label(type); }

L mediumWord(ShootMedium medium)
{
    return medium == ShootMedium::photo ? L("Photo", "Fotografia") : L("Video", "Vídeo");
}

L shotTitlePlaceholder() { return L("What we see", "O que se vê"); }

QString sizeCode(ShotSize size)
{
    static const char *const codes[] = {"EWS", "WS", "MS", "MCU", "CU", "ECU", "OTS", "INS"};
    // The enum's integer value indexes the table directly, so the table's order must follow
    // ShotSize's declaration order.
    return QString::fromLatin1(codes[int(size)]);
}

QString rowDate(const QDateTime &date)
{
    const QLocale locale = AppLanguage::locale();
    const QDateTime local = date.toLocalTime();
    // The date uses a fixed pattern of day, abbreviated month and year, with month names from the
    // app locale; the time uses the locale's short format.
    return locale.toString(local.date(), QStringLiteral("d MMM yyyy")) + QStringLiteral(", ") +
           locale.toString(local.time(), QLocale::ShortFormat);
}

} // namespace ShootTexts
