#pragma once

#include <QString>
#include <QUrl>
#include <optional>

// Where the hosted backend lives and the client key it expects. The values
// built into the application (CMake cache LOMVU_BACKEND_URL, LOMVU_BACKEND_KEY)
// are overridden by the environment variables of the same names, for tests and
// self-hosted backends.
struct BackendConfig {
    QUrl url;    // project URL, without a trailing slash
    QString key; // publishable client key

    // The built-in values under the environment's overrides, when usable.
    static std::optional<BackendConfig> fromBuild();

    // A usable configuration: an https URL whose host holds a "." (http only to a
    // loopback address), and a publishable key, never a secret one.
    static std::optional<BackendConfig> make(const QString &url, const QString &key);
};
