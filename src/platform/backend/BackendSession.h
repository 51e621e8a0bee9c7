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
    QDateTime expiresAt; // UTC
    BackendUser user;

    // From a token answer; none when a token or the user is missing.
    static std::optional<BackendSession> fromTokenAnswer(const QJsonObject &json, const QDateTime &now);
    static std::optional<BackendSession> fromJson(const QJsonObject &json);
    QJsonObject toJson() const;
    bool operator==(const BackendSession &) const = default;
};
