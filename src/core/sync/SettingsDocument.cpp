#include "SyncDocuments.h"

#include "GearItem.h"
#include "Preferences.h"
#include "store/ModelContext.h"

namespace SyncDocuments {

QJsonObject settings(const QJsonObject &base, ModelContext *context)
{
    // Members this application does not know pass through from the server copy.
    QJsonObject out = base;
    const Preferences &prefs = Preferences::instance();
    out.insert(QStringLiteral("language"), prefs.appLanguage());
    out.insert(QStringLiteral("mode"), rawValue(prefs.appMode()));
    out.insert(QStringLiteral("region"), rawValue(prefs.region()));
    // Never written false: a device with no kit yet must not undo another's onboarding.
    if (context && context->fetchCount<GearItem>() > 0)
        out.insert(QStringLiteral("onboarded"), true);
    return out;
}

void applySettings(const QJsonObject &document)
{
    Preferences &prefs = Preferences::instance();
    auto accepted = [&](const char *member, std::initializer_list<const char *> allowed) -> std::optional<QString> {
        const auto value = string(document.value(QLatin1String(member)));
        if (!value)
            return std::nullopt;
        for (const char *a : allowed) {
            if (*value == QLatin1String(a))
                return value;
        }
        return std::nullopt;
    };
    if (const auto v = accepted("language", {"system", "en", "pt"}))
        prefs.setAppLanguage(*v);
    // A mode or region this version does not know leaves the stored one as it is.
    if (const auto v = string(document.value(QLatin1String("mode"))))
        if (const auto mode = enumFromRaw<AppMode>(*v))
            prefs.setAppMode(*mode);
    if (const auto v = string(document.value(QLatin1String("region"))))
        if (const auto region = enumFromRaw<Region>(*v))
            prefs.setRegion(*region);
}

} // namespace SyncDocuments
