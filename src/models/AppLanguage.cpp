/*
 * Maps the language setting to and from its stored strings and turns it into a concrete language
 * and locale. Two function-local slots hold overrides: one replaces the device's reported
 * languages and locale, the other replaces the stored preference that resolved() would read.
 * resolved() checks the shown slot, then the preference, then the device's first preferred
 * language, and locale() builds on resolved() and device().
 */
#include "AppLanguage.h"
#include "ShownLanguage.h"

#include "Preferences.h"

namespace {
std::optional<AppLanguage::Device> &overrideSlot()
{
    static std::optional<AppLanguage::Device> slot;
    return slot;
}

std::optional<QString> &shownSlot()
{
    static std::optional<QString> slot;
    return slot;
}
} // namespace

QString AppLanguage::rawValue(Language language)
{
    switch (language) {
    case en:
        return QStringLiteral("en");
    case pt:
        return QStringLiteral("pt");
    case system:
        break;
    }
    return QStringLiteral("system");
}

// The match is exact and case-sensitive, so "EN" or an empty string yields nullopt.
std::optional<AppLanguage::Language> AppLanguage::fromRaw(const QString &raw)
{
    if (raw == QLatin1String("system"))
        return system;
    if (raw == QLatin1String("en"))
        return en;
    if (raw == QLatin1String("pt"))
        return pt;
    return std::nullopt;
}

AppLanguage::Device AppLanguage::device()
{
    if (overrideSlot())
        return *overrideSlot();
    const QLocale current = QLocale::system();
    return Device{current.uiLanguages(), current};
}

void AppLanguage::setDeviceOverride(std::optional<Device> d) { overrideSlot() = std::move(d); }

void AppLanguage::setShown(std::optional<QString> raw) { shownSlot() = std::move(raw); }

AppLanguage::Language AppLanguage::resolved()
{
    // A shown value, even an empty string, wins over the stored preference; any text other than en
    // or pt falls through to the device.
    const QString stored = shownSlot() ? *shownSlot() : Preferences::instance().appLanguage();
    if (stored == QLatin1String("en"))
        return en;
    if (stored == QLatin1String("pt"))
        return pt;
    const QStringList languages = device().preferredLanguages;
    const QString first = languages.isEmpty() ? QStringLiteral("en") : languages.first();
    // Only the first preferred tag counts: ["pt-BR", "en"] gives pt, ["en-US", "pt-PT"] gives en,
    // and an empty list counts as English.
    return first.startsWith(QLatin1String("pt")) ? pt : en;
}

QLocale AppLanguage::locale() { return locale(resolved()); }

QLocale AppLanguage::locale(Language language)
{
    if (language == pt)
        return QLocale(QStringLiteral("pt_PT"));
    // Every language other than pt takes this branch, system included: an en_US device keeps
    // en_US, a de_DE device gets en_GB.
    const QLocale current = device().current;
    if (current.language() == QLocale::English)
        return current;
    return QLocale(QStringLiteral("en_GB"));
}
