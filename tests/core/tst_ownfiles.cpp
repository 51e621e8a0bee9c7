// The files the app keeps for itself (the preferences, the sync cache, the
// store's stored files) on a drive with no room, or with one block of room,
// the files small enough that a buffered write would only meet the full
// drive when it is closed: each is whole after the write, the old or the
// new, the writer says which, and nothing is left beside it.
#include "Preferences.h"
#include "SmallDrive.h"
#include "store/ModelContext.h"
#include "store/StoreError.h"
#include "sync/SyncCache.h"

#include <QDir>
#include <QFile>
#include <QJsonObject>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>

namespace {
enum Writer { preferences, syncCache, storedFile };

QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
}

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

SyncDocuments::Cache cacheOf(const QString &text)
{
    SyncDocuments::Cache cache;
    cache.insert(QStringLiteral("settings"), QJsonObject{{QStringLiteral("note"), text}});
    return cache;
}

// What the preferences file holds under "syncMeta", read as a restart reads it.
QByteArray storedMeta(const QString &file)
{
    return QSettings(file, QSettings::IniFormat).value(QStringLiteral("syncMeta")).toByteArray();
}
} // namespace

class TestOwnFiles : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    void wholeOnAFullDrive_data()
    {
        QTest::addColumn<int>("writer");
        QTest::addColumn<qint64>("room");
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("fits");
        const std::pair<const char *, int> writers[] = {
            {"preferences", preferences}, {"sync cache", syncCache}, {"stored file", storedFile}};
        for (const auto &[name, writer] : writers) {
            QTest::addRow("%s, no room, small", name) << writer << qint64(0) << 900 << false;
            QTest::addRow("%s, no room, under 16 KB", name) << writer << qint64(0) << 9000 << false;
            QTest::addRow("%s, one block, small", name) << writer << qint64(4096) << 900 << true;
            QTest::addRow("%s, one block, under 16 KB", name) << writer << qint64(4096) << 9000 << false;
        }
    }
    void wholeOnAFullDrive()
    {
        QFETCH(int, writer);
        QFETCH(qint64, room);
        QFETCH(int, size);
        QFETCH(bool, fits);
        const QString folder = m_dir.filePath(QString::fromLatin1(QTest::currentDataTag()));
        SmallDrive drive(folder, 256 * 1024);
        if (!drive.why().isEmpty())
            QSKIP(qPrintable(drive.why()));
        const QDir here(folder);
        const QString oldText(700, u'o'), newText(size, u'n');

        // The old file, written while there was room.
        const QString prefs = here.filePath(QStringLiteral("prefs.ini"));
        const QString cache = here.filePath(QStringLiteral("sync-cache.json"));
        const StoredFiles stored(here.filePath(QStringLiteral("files")));
        std::optional<QString> oldId;
        QByteArray before;
        switch (writer) {
        case preferences:
            Preferences::useFile(prefs);
            QVERIFY(Preferences::instance().setAppLanguage(QStringLiteral("pt")));
            QVERIFY(Preferences::instance().setSyncMeta(oldText.toLatin1()));
            before = contents(prefs);
            break;
        case syncCache:
            QCOMPARE(SyncCache::saveCache(cacheOf(oldText), cache), 0);
            before = contents(cache);
            break;
        case storedFile:
            oldId = stored.write(oldText.toLatin1(), nullptr);
            QVERIFY(oldId);
            break;
        }
        QStringList expected = entries(folder) << QStringLiteral("filler");
        expected.sort();
        QVERIFY(drive.fill(room));

        bool written = false;
        switch (writer) {
        case preferences:
            written = Preferences::instance().setSyncMeta(newText.toLatin1());
            QCOMPARE(written ? 0 : Preferences::instance().writeError(), written ? 0 : ENOSPC);
            // As a restart reads it: whole, with the language it held.
            QCOMPARE(storedMeta(prefs), (written ? newText : oldText).toLatin1());
            QCOMPARE(QSettings(prefs, QSettings::IniFormat).value(QStringLiteral("appLanguage")).toString(),
                     QStringLiteral("pt"));
            if (!written)
                QCOMPARE(contents(prefs), before);
            Preferences::useFile(QString());
            break;
        case syncCache: {
            const int error = SyncCache::saveCache(cacheOf(newText), cache);
            written = error == 0;
            QCOMPARE(error, written ? 0 : ENOSPC);
            QCOMPARE(SyncCache::loadCache(cache), cacheOf(written ? newText : oldText));
            if (!written)
                QCOMPARE(contents(cache), before);
            break;
        }
        case storedFile: {
            StoreError error;
            const std::optional<QString> id = stored.write(newText.toLatin1(), &error);
            written = id.has_value();
            if (written)
                QCOMPARE(contents(QDir(here.filePath(QStringLiteral("files"))).filePath(*id)), newText.toLatin1());
            else
                QCOMPARE(error.reason.en, QStringLiteral("the disk is full"));
            QCOMPARE(contents(QDir(here.filePath(QStringLiteral("files"))).filePath(*oldId)), oldText.toLatin1());
            QCOMPARE(QDir(here.filePath(QStringLiteral("files"))).entryList(QDir::Files).size(), written ? 2 : 1);
            break;
        }
        }
        QCOMPARE(written, fits);
        // Nothing is left beside the file, whatever came of the write.
        QCOMPARE(entries(folder), expected);
    }
};

QTEST_GUILESS_MAIN(TestOwnFiles)
#include "tst_ownfiles.moc"
