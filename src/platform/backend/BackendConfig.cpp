/*
 * Builds and checks the backend configuration. fromBuild takes each value from its environment
 * variable, or else from the compiled-in default. make trims both values, returns none for an
 * unusable key or URL, and strips trailing slashes from the URL's path.
 */
#include "BackendConfig.h"

#include <QHostAddress>

#ifndef LOMVU_BACKEND_URL_DEFAULT
#define LOMVU_BACKEND_URL_DEFAULT ""
#endif
#ifndef LOMVU_BACKEND_KEY_DEFAULT
#define LOMVU_BACKEND_KEY_DEFAULT ""
#endif

namespace {
const QLatin1String publishablePrefix("sb_");
const QLatin1String secretPrefix("sb_secret_");

// An environment variable that is unset and one set to the empty string both give the built-in
// value, so the environment can replace a value but cannot blank it.
QString setting(const char *variable, const char *builtIn)
{
    const QByteArray env = qgetenv(variable);
    return env.isEmpty() ? QString::fromUtf8(builtIn) : QString::fromUtf8(env);
}
} // namespace

std::optional<BackendConfig> BackendConfig::fromBuild()
{
    return make(setting("LOMVU_BACKEND_URL", LOMVU_BACKEND_URL_DEFAULT),
                setting("LOMVU_BACKEND_KEY", LOMVU_BACKEND_KEY_DEFAULT));
}

std::optional<BackendConfig> BackendConfig::make(const QString &urlText, const QString &keyText)
{
    const QString key = keyText.trimmed();
    // A secret key also starts with the publishable prefix, so it needs its own test. A key that
    // is only the three-character prefix is refused as well.
    if (!key.startsWith(publishablePrefix) || key.startsWith(secretPrefix) || key.size() <= publishablePrefix.size())
        return std::nullopt;
    // Header values must stay on one line.
    for (QChar c : key)
        if (c.unicode() < 0x21 || c.unicode() > 0x7e)
            return std::nullopt;

    QUrl url(urlText.trimmed(), QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty() || !url.host().contains(u'.'))
        return std::nullopt;
    if (!url.userInfo().isEmpty() || url.hasQuery() || url.hasFragment())
        return std::nullopt;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("http")) {
        // Plain http would carry tokens in the clear: only to this machine.
        if (!QHostAddress(url.host()).isLoopback())
            return std::nullopt;
    } else if (scheme != QLatin1String("https")) {
        return std::nullopt;
    }
    QString path = url.path();
    while (path.endsWith(u'/'))
        path.chop(1);
    url.setPath(path);
    return BackendConfig{url, key};
}
