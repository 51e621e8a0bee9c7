/*
 * Qt Test cases for preferences stored as INI text. They check that the app mode and the region
 * read from stored texts, falling back on anything unknown, and that they are written as their
 * case names. They also check that changes reach the disk at once, that IniText's output reads
 * back the same through QSettings, and that the names QML sees match the stored texts. Before each
 * test the Preferences singleton is pointed at a file in the class's temporary directory.
 * Afterwards the mode and region keys are removed, so each data row starts with neither written.
 */
#include "IniText.h"
#include "Preferences.h"
#include "StoredPreference.h"

#include <QFile>
#include <QMetaEnum>
#include <QMetaProperty>
#include <QPoint>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// Mode and region are typed in the program and case names on disk.
class TestPreferences : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

    // Every test uses this one path, so calling useFile with it again makes the singleton read the
    // same file afresh.
    static QString file(const QTemporaryDir &dir) { return dir.filePath(QStringLiteral("prefs.ini")); }

private slots:
    // Runs before each test function and each data row.
    void init() { Preferences::useFile(file(m_dir)); }
    void cleanup()
    {
        // Without these removals, a value stored by one row would change what the next row reads.
        Preferences::instance().remove(QStringLiteral("appMode"));
        Preferences::instance().remove(QStringLiteral("region"));
    }

    // What a stored text reads as; a null text is a key never written.
    void storedTextReads_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("expected");
        // Expectations are kept as ints because the enum values are compared through int, and the
        // QML property gives an int too.
        const int video = int(AppMode::video), photo = int(AppMode::photo);
        const int pal = int(Region::pal50Hz), ntsc = int(Region::ntsc60Hz);
        // A key never written reads as video. An unknown text, the wrong case or an empty text
        // also falls back to video, as region falls back to pal50Hz.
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
        // A null row writes nothing, leaving the key as cleanup removed it.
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
        // The spy is attached before the setter, so it counts exactly the one emission the write
        // causes.
        QSignalSpy changed(&prefs, mode ? &Preferences::appModeChanged : &Preferences::regionChanged);
        if (mode)
            prefs.setAppMode(AppMode(value));
        else
            prefs.setRegion(Region(value));
        QCOMPARE(changed.count(), 1);
        // The value is stored as its case name.
        QCOMPARE(storedPreferenceText(key), onDisk);

        // Reloading the file shows that the value came from the disk, not from memory.
        Preferences::useFile(QString(file(m_dir))); // a fresh read of the file
        QCOMPARE(mode ? int(prefs.appMode()) : int(prefs.region()), value);
    }

    // The preferences are written by the app and read by QSettings: each value
    // the app keeps (texts, Booleans, byte arrays), and what another version
    // may have left, reads back as it was, under the key it had.
    void iniTextReadsBack_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QVariant>("read"); // what QSettings gives for it; invalid: `value` itself
        // An invalid QVariant in the read column means the value itself must come back.
        const QVariant same;
        QString controls;
        // All 32 control characters, each followed by the characters 7 and f, so every one sits
        // directly before a digit.
        for (char16_t c = 0; c < 0x20; ++c)
            controls += QChar(c) + QStringLiteral("7f");
        QByteArray everyByte;
        // Every byte value from 0 to 255 once, in order.
        for (int b = 0; b < 256; ++b)
            everyByte += char(b);
        QTest::newRow("text") << "appLanguage" << QVariant(QStringLiteral("pt")) << same;
        QTest::newRow("empty text") << "appLanguage" << QVariant(QStringLiteral("")) << same;
        QTest::newRow("spaces at the ends") << "region" << QVariant(QStringLiteral("  pal 50 ")) << same;
        QTest::newRow("separators") << "appMode" << QVariant(QStringLiteral("a;b,c=d [e] #f")) << same;
        QTest::newRow("quotes and backslashes") << "appMode" << QVariant(QStringLiteral("\"x\\y\\\\x41\"")) << same;
        QTest::newRow("typed-looking") << "appMode" << QVariant(QStringLiteral("@ByteArray(x)")) << same;
        QTest::newRow("at") << "appMode" << QVariant(QStringLiteral("@@")) << same;
        QTest::newRow("controls before digits") << "appMode" << QVariant(controls) << same;
        QTest::newRow("beyond ASCII") << "appMode" << QVariant(QStringLiteral("Ação ünd 日本 😀 \u007f")) << same;
        // QSettings reads Booleans back as the texts "true" and "false", hence the read column.
        QTest::newRow("Boolean true") << "gearSeeded" << QVariant(true) << QVariant(QStringLiteral("true"));
        QTest::newRow("Boolean false") << "gearSeeded" << QVariant(false) << QVariant(QStringLiteral("false"));
        QTest::newRow("bytes, JSON") << "syncMeta"
                                     << QVariant(
                                            QByteArray("{\"user\":\"a, b\",\"pulled\":{\"k=1;\":\"\\\\ \\\"t\\\"\"}}"))
                                     << same;
        QTest::newRow("bytes, empty") << "syncMeta" << QVariant(QByteArray("")) << same;
        QTest::newRow("bytes, every one") << "syncMeta" << QVariant(everyByte) << same;
        // Non-ASCII bytes directly followed by digits and letters a to f.
        QTest::newRow("bytes, UTF-8 then digits") << "syncMeta" << QVariant(QByteArray("Aç\xc3\xa3o123abcdef")) << same;
        QTest::newRow("list") << "appMode" << QVariant(QStringList{QStringLiteral("a b"), QStringLiteral("c,d")})
                              << same;
        // Keys with a group part, the group named General, and key characters beyond ASCII letters
        // must all keep their names.
        QTest::newRow("in a group") << "window/size" << QVariant(QStringLiteral("wide")) << same;
        QTest::newRow("group named General") << "General/x" << QVariant(QStringLiteral("1")) << same;
        QTest::newRow("key beyond letters") << "my key/ção" << QVariant(QStringLiteral("v")) << same;
        // A point is neither text, Boolean nor bytes, so it goes through the streamed form.
        QTest::newRow("streamed") << "place" << QVariant(QPoint(3, -4)) << same;
    }
    void iniTextReadsBack()
    {
        QFETCH(QString, key);
        QFETCH(QVariant, value);
        QFETCH(QVariant, read);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("prefs.ini"));
        // Two more keys follow the tested one, so a value that spills over or swallows the next
        // line shows in the key count or in the value of zzz.
        const QVariantMap values{{key, value},
                                 {QStringLiteral("other/z"), QStringLiteral("next")},
                                 {QStringLiteral("zzz"), QStringLiteral("last")}};
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // write returns -1 on failure.
        QVERIFY(file.write(IniText::of(values)) >= 0);
        file.close();
        const QSettings settings(path, QSettings::IniFormat);
        QCOMPARE(settings.status(), QSettings::NoError);
        // Exactly three keys: no value has split into extra keys or lost a neighbour.
        QCOMPARE(settings.allKeys().size(), values.size());
        QCOMPARE(settings.value(key), read.isValid() ? read : value);
        QCOMPARE(settings.value(QStringLiteral("zzz")), QVariant(QStringLiteral("last")));
    }

    // A change is on the disk as soon as it is made, and a change of the same
    // size at once after it reads back too.
    void changesAreOnTheDiskAtOnce()
    {
        Preferences &prefs = Preferences::instance();
        // The values alternate so each write is a change from the one before.
        for (const char *language : {"en", "pt", "en", "pt"}) {
            QVERIFY(prefs.setAppLanguage(QString::fromLatin1(language)));
            // A separate QSettings reading the file shows the value reached the disk, not just the
            // singleton's memory.
            QCOMPARE(QSettings(file(m_dir), QSettings::IniFormat).value(QStringLiteral("appLanguage")).toString(),
                     QString::fromLatin1(language));
            Preferences::useFile(file(m_dir));
            QCOMPARE(prefs.appLanguage(), QString::fromLatin1(language));
        }
    }

    // QML names the values by the enumerations' keys: they must be the stored texts.
    void qmlNamesAreTheStoredTexts()
    {
        const QMetaObject &meta = Preferences::staticMetaObject;
        // The enumeration behind the appMode property gives the names QML uses.
        const QMetaEnum modes = meta.property(meta.indexOfProperty("appMode")).enumerator();
        QVERIFY(modes.isValid());
        // Key counts must match too, so QML has no name the stored texts lack.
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

// A core application is created, but no GUI.
QTEST_GUILESS_MAIN(TestPreferences)
#include "tst_preferences.moc"
