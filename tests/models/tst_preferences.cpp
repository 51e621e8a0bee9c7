#include "Preferences.h"
#include "StoredPreference.h"

#include <QMetaEnum>
#include <QMetaProperty>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// Mode and region are typed in the program and case names on disk.
class TestPreferences : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

    static QString file(const QTemporaryDir &dir) { return dir.filePath(QStringLiteral("prefs.ini")); }

private slots:
    void init() { Preferences::useFile(file(m_dir)); }
    void cleanup()
    {
        Preferences::instance().remove(QStringLiteral("appMode"));
        Preferences::instance().remove(QStringLiteral("region"));
    }

    // What a stored text reads as; a null text is a key never written.
    void storedTextReads_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("expected");
        const int video = int(AppMode::video), photo = int(AppMode::photo);
        const int pal = int(Region::pal50Hz), ntsc = int(Region::ntsc60Hz);
        QTest::newRow("mode, none") << "appMode" << QString() << video;
        QTest::newRow("mode, video") << "appMode"
                                     << "video" << video;
        QTest::newRow("mode, photo") << "appMode"
                                     << "photo" << photo;
        QTest::newRow("mode, other case") << "appMode"
                                          << "Photo" << video;
        QTest::newRow("mode, unknown") << "appMode"
                                       << "cinema" << video;
        QTest::newRow("mode, empty") << "appMode"
                                     << "" << video;
        QTest::newRow("region, none") << "region" << QString() << pal;
        QTest::newRow("region, PAL") << "region"
                                     << "pal50Hz" << pal;
        QTest::newRow("region, NTSC") << "region"
                                      << "ntsc60Hz" << ntsc;
        QTest::newRow("region, other case") << "region"
                                            << "NTSC60HZ" << pal;
        QTest::newRow("region, unknown") << "region"
                                         << "secam" << pal;
    }
    void storedTextReads()
    {
        QFETCH(QString, key);
        QFETCH(QString, stored);
        QFETCH(int, expected);
        if (!stored.isNull())
            storePreferenceText(key, stored);
        const Preferences &prefs = Preferences::instance();
        QCOMPARE(key == QLatin1String("appMode") ? int(prefs.appMode()) : int(prefs.region()), expected);
        // Reading never rewrites what is stored.
        QCOMPARE(storedPreferenceText(key), stored);
        // QML reads the same through the property.
        QCOMPARE(prefs.property(qPrintable(key)).toInt(), expected);
    }

    // Each value is written as its case name and reads back the same from the
    // file, as a restart would read it.
    void writtenValuesRoundTrip_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("onDisk");
        QTest::newRow("video") << "appMode" << int(AppMode::video) << "video";
        QTest::newRow("photo") << "appMode" << int(AppMode::photo) << "photo";
        QTest::newRow("PAL") << "region" << int(Region::pal50Hz) << "pal50Hz";
        QTest::newRow("NTSC") << "region" << int(Region::ntsc60Hz) << "ntsc60Hz";
    }
    void writtenValuesRoundTrip()
    {
        QFETCH(QString, key);
        QFETCH(int, value);
        QFETCH(QString, onDisk);
        Preferences &prefs = Preferences::instance();
        const bool mode = key == QLatin1String("appMode");
        // From the other value, so that the write is a change.
        storePreferenceText(key, QStringLiteral("unknown"));
        QSignalSpy changed(&prefs, mode ? &Preferences::appModeChanged : &Preferences::regionChanged);
        if (mode)
            prefs.setAppMode(AppMode(value));
        else
            prefs.setRegion(Region(value));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(storedPreferenceText(key), onDisk);

        Preferences::useFile(QString(file(m_dir))); // a fresh read of the file
        QCOMPARE(mode ? int(prefs.appMode()) : int(prefs.region()), value);
    }

    // QML names the values by the enumerations' keys: they must be the stored texts.
    void qmlNamesAreTheStoredTexts()
    {
        const QMetaObject &meta = Preferences::staticMetaObject;
        const QMetaEnum modes = meta.property(meta.indexOfProperty("appMode")).enumerator();
        QVERIFY(modes.isValid());
        QCOMPARE(modes.keyCount(), int(EnumTraits<AppMode>::all.size()));
        for (AppMode m : EnumTraits<AppMode>::all)
            QCOMPARE(QString::fromLatin1(modes.valueToKey(int(m))), rawValue(m));
        const QMetaEnum regions = meta.property(meta.indexOfProperty("region")).enumerator();
        QVERIFY(regions.isValid());
        QCOMPARE(regions.keyCount(), int(EnumTraits<Region>::all.size()));
        for (Region r : EnumTraits<Region>::all)
            QCOMPARE(QString::fromLatin1(regions.valueToKey(int(r))), rawValue(r));
    }
};

QTEST_GUILESS_MAIN(TestPreferences)
#include "tst_preferences.moc"
