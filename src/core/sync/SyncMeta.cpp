#include "SyncMeta.h"

#include "JsonWriter.h"
#include "Preferences.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {

const char *const mapKeys[] = {"pulled", "synced", "boardSig", "boardAt"};

QMap<QString, QString> SyncMeta::*mapOf(int i)
{
    static QMap<QString, QString> SyncMeta::*const members[] = {&SyncMeta::pulled, &SyncMeta::synced,
                                                                &SyncMeta::boardSig, &SyncMeta::boardAt};
    return members[i];
}

std::optional<QMap<QString, QString>> textMap(const QJsonValue &value)
{
    if (!value.isObject())
        return std::nullopt;
    QMap<QString, QString> out;
    const QJsonObject o = value.toObject();
    for (auto it = o.begin(); it != o.end(); ++it) {
        if (!it.value().isString())
            return std::nullopt;
        out.insert(it.key(), it.value().toString());
    }
    return out;
}

QJsonObject textObject(const QMap<QString, QString> &map)
{
    QJsonObject o;
    for (auto it = map.begin(); it != map.end(); ++it)
        o.insert(it.key(), it.value());
    return o;
}

} // namespace

SyncMeta SyncMeta::fromData(const QByteArray &data)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(data, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return {};
    const QJsonObject o = doc.object();
    SyncMeta meta;
    for (int i = 0; i < 4; ++i) {
        const auto map = textMap(o.value(QLatin1String(mapKeys[i])));
        if (!map)
            return {};
        meta.*mapOf(i) = *map;
    }
    if (const auto leftOut = textMap(o.value(QLatin1String("boardLeftOut"))))
        meta.boardLeftOut = *leftOut;
    if (const auto sent = textMap(o.value(QLatin1String("boardSent"))))
        meta.boardSent = *sent;
    const QJsonValue user = o.value(QStringLiteral("user"));
    if (user.isString())
        meta.user = user.toString();
    else if (!user.isUndefined() && !user.isNull())
        return {}; // a user of another type is no bookkeeping of ours
    return meta;
}

QByteArray SyncMeta::toData() const
{
    QJsonObject o;
    if (user)
        o.insert(QStringLiteral("user"), *user);
    for (int i = 0; i < 4; ++i)
        o.insert(QLatin1String(mapKeys[i]), textObject(this->*mapOf(i)));
    // Written only when there is something in it: bookkeeping without it reads as before.
    if (!boardLeftOut.isEmpty())
        o.insert(QLatin1String("boardLeftOut"), textObject(boardLeftOut));
    if (!boardSent.isEmpty())
        o.insert(QLatin1String("boardSent"), textObject(boardSent));
    return JsonWriter::write(o, {}).value_or(QByteArray());
}

SyncMeta SyncMeta::load() { return fromData(Preferences::instance().syncMeta()); }

void SyncMeta::store() const
{
    const QByteArray data = toData();
    if (data.isEmpty())
        Preferences::instance().remove(QStringLiteral("syncMeta"));
    else
        Preferences::instance().setSyncMeta(data);
}
