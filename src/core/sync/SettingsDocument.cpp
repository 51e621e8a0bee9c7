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
    out.insert(QStringLiteral("mode"), prefs.appMode());
    out.insert(QStringLiteral("region"), prefs.region());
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
    if (const auto v = accepted("mode", {"video", "photo"}))
        prefs.setAppMode(*v);
    if (const auto v = accepted("region", {"pal50Hz", "ntsc60Hz"}))
        prefs.setRegion(*v);
}

} // namespace SyncDocuments
