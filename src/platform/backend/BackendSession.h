#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QString>
#include <optional>

// The signed-in user as the backend describes it.
struct BackendUser {
    QString id; // UUID text as sent
    QString email;
    QJsonObject userMetadata;

    static std::optional<BackendUser> fromJson(const QJsonObject &json);
    QJsonObject toJson() const;
    bool operator==(const BackendUser &) const = default;
};

// A backend session: the short-lived access token and the refresh token that
// replaces both. Kept only in the session store, never in a plain file.
struct BackendSession {
    QString accessToken;
    QString refreshToken;
    QDateTime expiresAt; // UTC, on this device's clock
    BackendUser user;
    qint64 lifetime = 0; // seconds the access token was issued for; 0 when unknown

    // How long before expiry the access token is refreshed: a minute, or half
    // its lifetime when that is shorter, so that each token is refreshed once.
    qint64 refreshMargin() const;

    // From a token answer; none when a token or the user is missing. The expiry
    // counts the token's lifetime from `now`, so that a server clock ahead or
    // behind ours cannot make every new token look due at once.
    static std::optional<BackendSession> fromTokenAnswer(const QJsonObject &json, const QDateTime &now);
    static std::optional<BackendSession> fromJson(const QJsonObject &json);
    QJsonObject toJson() const;
    bool operator==(const BackendSession &) const = default;
};
