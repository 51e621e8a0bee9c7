#pragma once

// One device of a sync test: its own store, preferences and cache file in a
// temporary folder, and its own sync pass talking to a shared stand-in server.
// Only one device is "in use" at a time: the preferences follow the last one used.

#include "GearItem.h"
#include "MemorySyncServer.h"
#include "Preferences.h"
#include "Shoot.h"
#include "Shot.h"
#include "TempProfile.h"
#include "services/sync/SyncPass.h"
#include "sync/SyncCache.h"
#include "sync/SyncDocuments.h"
#include "sync/SyncMeta.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <memory>
#include <qcoro/qcorotask.h>

class SyncDevice {
public:
    explicit SyncDevice(std::unique_ptr<SyncBackend> client) : m_client(std::move(client))
    {
        m_pass.setCachePath(m_profile.filePath(QStringLiteral("sync-cache.json")));
    }
    ~SyncDevice() { m_profile.close(); }

    bool isOpen() const { return m_profile.isOpen(); }
    QString error() const { return m_profile.error(); }
    ModelContext *context() const { return m_profile.context(); }
    SyncPass &pass() { return m_pass; }
    SyncBackend *client() const { return m_client.get(); }
    void setClient(std::unique_ptr<SyncBackend> client) { m_client = std::move(client); }

    // Points the process's preferences at this device.
    void use() { m_profile.usePreferences(); }

    // One pass to its end; whether it succeeded.
    bool sync()
    {
        use();
        QCoro::waitFor(m_pass.run(m_client.get(), context()));
        return m_pass.state() == SyncPass::State::idle;
    }

    SyncMeta meta()
    {
        use();
        return SyncMeta::load();
    }
    SyncDocuments::Cache cache() const { return SyncCache::loadCache(m_pass.cachePath()); }

    // The device's documents in a form that compares across devices: list items
    // ordered by id at every depth.
    QJsonValue document(const QString &key)
    {
        use();
        return canonical(SyncDocuments::document(key, context(), cache()));
    }

    // Storyboard signatures by shot sync id.
    QMap<QString, QByteArray> images() const
    {
        QMap<QString, QByteArray> out;
        for (Shot *shot : context()->fetch<Shot>()) {
            if (const auto image = shot->storyboard())
                out.insert(shot->syncIDText(), *image);
        }
        return out;
    }

    static QJsonValue canonical(const QJsonValue &value)
    {
        if (value.isObject()) {
            QJsonObject o = value.toObject();
            for (auto it = o.begin(); it != o.end(); ++it)
                it.value() = canonical(it.value());
            return o;
        }
        if (!value.isArray())
            return value;
        QList<QJsonValue> items;
        for (const QJsonValue &v : value.toArray())
            items.append(canonical(v));
        std::stable_sort(items.begin(), items.end(), [](const QJsonValue &a, const QJsonValue &b) {
            return a.toObject().value(QLatin1String("id")).toString() <
                   b.toObject().value(QLatin1String("id")).toString();
        });
        QJsonArray out;
        for (const QJsonValue &v : items)
            out.append(v);
        return out;
    }

private:
    TempProfile m_profile;
    SyncPass m_pass;
    std::unique_ptr<SyncBackend> m_client;
};
