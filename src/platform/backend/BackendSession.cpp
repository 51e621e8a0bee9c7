#include "BackendSession.h"

#include <QTimeZone>

std::optional<BackendUser> BackendUser::fromJson(const QJsonObject &json)
{
    const QString id = json.value(QLatin1String("id")).toString();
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
    const QJsonValue at = json.value(QLatin1String("expires_at"));
    const qint64 expiresIn = json.value(QLatin1String("expires_in")).toInteger(3600);
    s.expiresAt =
        at.isDouble() ? QDateTime::fromSecsSinceEpoch(at.toInteger(), Qt::UTC) : now.toUTC().addSecs(expiresIn);
    return s;
}

std::optional<BackendSession> BackendSession::fromJson(const QJsonObject &json)
{
    BackendSession s;
    s.accessToken = json.value(QLatin1String("access_token")).toString();
    s.refreshToken = json.value(QLatin1String("refresh_token")).toString();
    s.expiresAt = QDateTime::fromSecsSinceEpoch(json.value(QLatin1String("expires_at")).toInteger(), Qt::UTC);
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
            {QStringLiteral("user"), user.toJson()}};
}
