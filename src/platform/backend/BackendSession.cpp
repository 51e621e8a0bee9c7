/*
 * Converts between the backend's JSON and the user and session values. fromTokenAnswer reads a
 * fresh token answer and fixes its expiry on the local clock. fromJson and toJson round-trip the
 * form kept in the session store. Both readers refuse a session that lacks either token or a user
 * id.
 */
#include "BackendSession.h"

#include <QTimeZone>
#include <algorithm>

std::optional<BackendUser> BackendUser::fromJson(const QJsonObject &json)
{
    const QString id = json.value(QLatin1String("id")).toString();
    // A user without an id counts as no user. Email and metadata may be absent and then read as
    // empty.
    if (id.isEmpty())
        return std::nullopt;
    return BackendUser{id, json.value(QLatin1String("email")).toString(),
                       json.value(QLatin1String("user_metadata")).toObject()};
}

QJsonObject BackendUser::toJson() const
{
    QJsonObject json{{QStringLiteral("id"), id}, {QStringLiteral("user_metadata"), userMetadata}};
    if (!email.isEmpty())
        json.insert(QStringLiteral("email"), email);
    return json;
}

std::optional<BackendSession> BackendSession::fromTokenAnswer(const QJsonObject &json, const QDateTime &now)
{
    BackendSession s;
    s.accessToken = json.value(QLatin1String("access_token")).toString();
    s.refreshToken = json.value(QLatin1String("refresh_token")).toString();
    const auto user = BackendUser::fromJson(json.value(QLatin1String("user")).toObject());
    if (s.accessToken.isEmpty() || s.refreshToken.isEmpty() || !user)
        return std::nullopt;
    s.user = *user;
    const QJsonValue in = json.value(QLatin1String("expires_in"));
    const QJsonValue at = json.value(QLatin1String("expires_at"));
    // expires_in is preferred: 3600 received at 12:00 local gives 13:00, whatever the server clock
    // says. expires_at is used only when expires_in is missing, and an expiry already past gives a
    // lifetime of 0.
    if (in.isDouble() && in.toInteger() > 0) {
        s.lifetime = in.toInteger();
        s.expiresAt = now.toUTC().addSecs(s.lifetime);
    } else if (at.isDouble()) {
        s.expiresAt = QDateTime::fromSecsSinceEpoch(at.toInteger(), Qt::UTC);
        s.lifetime = std::max<qint64>(0, now.secsTo(s.expiresAt));
    } else {
        // When neither field is usable, an hour is assumed.
        s.lifetime = 3600;
        s.expiresAt = now.toUTC().addSecs(s.lifetime);
    }
    return s;
}

qint64 BackendSession::refreshMargin() const
{
    constexpr qint64 most = 60;
    // A lifetime of 3600 gives 60 seconds, 90 gives 45, and an unknown lifetime of 0 gives the
    // full 60.
    return lifetime > 0 ? std::min(most, lifetime / 2) : most;
}

std::optional<BackendSession> BackendSession::fromJson(const QJsonObject &json)
{
    BackendSession s;
    s.accessToken = json.value(QLatin1String("access_token")).toString();
    s.refreshToken = json.value(QLatin1String("refresh_token")).toString();
    // A stored blob without expires_at reads as 0, the start of the epoch, so its access token
    // looks long expired.
    s.expiresAt = QDateTime::fromSecsSinceEpoch(json.value(QLatin1String("expires_at")).toInteger(), Qt::UTC);
    s.lifetime = std::max<qint64>(0, json.value(QLatin1String("expires_in")).toInteger());
    const auto user = BackendUser::fromJson(json.value(QLatin1String("user")).toObject());
    if (s.accessToken.isEmpty() || s.refreshToken.isEmpty() || !user)
        return std::nullopt;
    s.user = *user;
    return s;
}

QJsonObject BackendSession::toJson() const
{
    return {{QStringLiteral("access_token"), accessToken},
            {QStringLiteral("refresh_token"), refreshToken},
            {QStringLiteral("expires_at"), expiresAt.toSecsSinceEpoch()},
            {QStringLiteral("expires_in"), lifetime},
            {QStringLiteral("user"), user.toJson()}};
}
