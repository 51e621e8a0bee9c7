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

#include <QDir>
#include <QFile>
#include <QFileInfo>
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

    // The bookkeeping as the next pass will read it.
    SyncMeta meta()
    {
        use();
        return SyncMeta::load(context());
    }

    // What a kill (a crash, the power gone) would leave at this moment, copied
    // to `folder`: the store as last committed with its stored files, the
    // preferences as written out so far (at each change) and the cache file. Called while this device is
    // in use, in the middle of its pass.
    void killSnapshot(const QString &folder) { copyProfile(m_profile.folder(), folder); }
    // Starts this device again from such a copy, as after the kill: whatever
    // was not on the disk then is gone.
    bool restartFrom(const QString &folder)
    {
        use();
        Preferences::instance().sync();
        m_profile.close();
        QDir here(m_profile.folder());
        for (const QString &name : profileFiles()) {
            if (QFileInfo(here.filePath(name)).isDir())
                QDir(here.filePath(name)).removeRecursively();
            else
                QFile::remove(here.filePath(name));
        }
        QFile::remove(here.filePath(QStringLiteral("default.store-shm")));
        copyProfile(folder, m_profile.folder());
        use();
        return m_profile.reopen();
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
    // What a device keeps on the disk; SQLite rebuilds the "-shm" index itself.
    static QStringList profileFiles()
    {
        return {QStringLiteral("default.store"), QStringLiteral("default.store-wal"),
                QStringLiteral("default.store-files"), QStringLiteral("prefs.ini"), QStringLiteral("sync-cache.json")};
    }
    static void copyProfile(const QString &from, const QString &to)
    {
        const QDir source(from), target(to);
        QDir().mkpath(to);
        for (const QString &name : profileFiles()) {
            const QFileInfo info(source.filePath(name));
            if (info.isDir()) {
                QDir().mkpath(target.filePath(name));
                for (const QString &file : QDir(info.filePath()).entryList(QDir::Files))
                    QFile::copy(QDir(info.filePath()).filePath(file), QDir(target.filePath(name)).filePath(file));
            } else if (info.exists()) {
                QFile::copy(info.filePath(), target.filePath(name));
            }
        }
    }

    TempProfile m_profile;
    SyncPass m_pass;
    std::unique_ptr<SyncBackend> m_client;
};
