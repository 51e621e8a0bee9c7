/*
 * Tests SyncDocuments' lesson progress and settings documents. Progress is built from
 * LessonProgress records and applied back, settings are built from Preferences over a cached base
 * and applied to Preferences, and the apply dispatcher performs a single save. Each test runs on a
 * fresh TempProfile that init makes and cleanup drops. The tables pin down how numbers, booleans
 * and wrongly typed members are converted, truncated or ignored on apply.
 */
#include "Clock.h"
#include "GearItem.h"
#include "LessonProgress.h"
#include "Preferences.h"
#include "TempProfile.h"
#include "sync/SyncDocuments.h"

#include <QJsonDocument>
#include <QSignalSpy>
#include <QTest>

namespace {

// Text that is not a JSON object gives an empty object, so the expected values here must be valid
// objects.
QJsonObject obj(const QByteArray &text) { return QJsonDocument::fromJson(text).object(); }

} // namespace

class TestSyncProgressSettings : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void progressDocumentFromRecords();
    void progressTimesTruncateTowardZero_data();
    void progressTimesTruncateTowardZero();
    void applyProgress_data();
    void applyProgress();
    void applyProgressLeavesOtherLessonsAndSkipsNonObjects();
    void progressRoundTrip();

    void settingsDocument_data();
    void settingsDocument();
    void applySettings_data();
    void applySettings();

    void dispatchBuildsSettingsOnTheCachedBase();
    void dispatchSavesAfterEveryApply_data();
    void dispatchSavesAfterEveryApply();

private:
    ModelContext *context() const { return m_profile->context(); }
    LessonProgress *lesson(const QString &id) const;

    std::unique_ptr<TempProfile> m_profile;
};

void TestSyncProgressSettings::init()
{
    m_profile = std::make_unique<TempProfile>(QStringLiteral("system"));
    QVERIFY2(m_profile->isOpen(), qPrintable(m_profile->error()));
}

// Dropping the profile here means the next init starts from an empty store.
void TestSyncProgressSettings::cleanup() { m_profile.reset(); }

LessonProgress *TestSyncProgressSettings::lesson(const QString &id) const
{
    // Linear scan that returns the first record with this lesson id, or null when there is none.
    for (LessonProgress *p : context()->fetch<LessonProgress>()) {
        if (p->lessonID() == id)
            return p;
    }
    return nullptr;
}

void TestSyncProgressSettings::progressDocumentFromRecords()
{
    // With no records, the result is an empty object rather than null.
    QCOMPARE(SyncDocuments::progress(context()), QJsonObject());
    auto *p = context()->insert(new LessonProgress(QStringLiteral("exposure")));
    p->setCardsRead(true);
    p->setBestScore(3);
    p->setQuizTotal(5);
    // Microseconds become milliseconds with the fraction dropped: 1'700'000'000'123'456 gives
    // 1700000000123. drillDone is written as false even though it was never set.
    p->setUpdatedAtMicros(1'700'000'000'123'456);
    QCOMPARE(SyncDocuments::progress(context()),
             obj(R"({"exposure":{"cardsRead":true,"bestScore":3,"quizTotal":5,"drillDone":false,)"
                 R"("updatedAt":1700000000123}})"));
}

void TestSyncProgressSettings::progressTimesTruncateTowardZero_data()
{
    QTest::addColumn<qint64>("micros");
    QTest::addColumn<qint64>("ms");
    QTest::newRow("0.7 ms past a whole one") << qint64(5'000'700) << qint64(5'000);
    // -1'500 µs gives -1 ms, not -2, because the division truncates toward zero like C++ integer
    // division rather than flooring.
    QTest::newRow("1.5 ms before 1970") << qint64(-1'500) << qint64(-1);
    QTest::newRow("epoch") << qint64(0) << qint64(0);
}

void TestSyncProgressSettings::progressTimesTruncateTowardZero()
{
    QFETCH(qint64, micros);
    QFETCH(qint64, ms);
    auto *p = context()->insert(new LessonProgress(QStringLiteral("l")));
    p->setUpdatedAtMicros(micros);
    const QJsonValue at = SyncDocuments::progress(context()).value("l").toObject().value("updatedAt");
    QCOMPARE(at.toInteger(), ms);
}

// Every field is written on each apply; a missing member resets it, one of
// another type leaves it as stored.
void TestSyncProgressSettings::applyProgress_data()
{
    QTest::addColumn<bool>("existing");
    QTest::addColumn<QByteArray>("lesson");
    // Each field is written as a number, so booleans show as 0 or 1. updatedAt shows as
    // milliseconds, or as "kept" when apply left the time alone.
    QTest::addColumn<QString>("expected"); // cardsRead bestScore quizTotal drillDone updatedAt(ms or "kept")

    // A fractional score is truncated: 4.9 becomes 4. Members that are absent take the defaults of
    // 0 or false.
    QTest::newRow("new, only bestScore 4.9") << false << QByteArray(R"({"bestScore":4.9})") << "0 4 0 0 kept";
    QTest::newRow("existing, no cardsRead resets it") << true << QByteArray(R"({"bestScore":2})") << "0 2 0 0 kept";
    // The number 1 counts as true for cardsRead. The string "true" leaves drillDone at its stored
    // true, and the absent scores reset to 0.
    QTest::newRow("1 is true, a string leaves the field as stored")
        << true << QByteArray(R"({"cardsRead":1,"drillDone":"true"})") << "1 0 0 1 kept";
    // The string "9" leaves the stored bestScore of 9 unchanged, and [] leaves drillDone
    // unchanged.
    QTest::newRow("mistyped members keep a read lesson read")
        << true << QByteArray(R"({"cardsRead":"yes","bestScore":"9","quizTotal":5,"drillDone":[]})") << "1 9 5 1 kept";
    QTest::newRow("mistyped members of a new lesson")
        << false << QByteArray(R"({"cardsRead":"yes","bestScore":{}})") << "0 0 0 0 kept";
    // true counts as a score of 1, and -2.7 truncates toward zero to -2.
    QTest::newRow("true as a score") << false << QByteArray(R"({"bestScore":true,"quizTotal":-2.7})")
                                     << "0 1 -2 0 kept";
    // A numeric updatedAt in milliseconds is stored as microseconds. A string of digits is ignored
    // and leaves the time as it was.
    QTest::newRow("updatedAt 1500") << true << QByteArray(R"({"drillDone":true,"updatedAt":1500})") << "0 0 0 1 1500";
    QTest::newRow("updatedAt as digits") << true << QByteArray(R"({"updatedAt":"1500"})") << "0 0 0 0 kept";
    // Numbers outside the qint64 range are clamped to its limits instead of overflowing.
    QTest::newRow("huge score pinned") << false << QByteArray(R"({"bestScore":1e300,"quizTotal":-1e300})")
                                       << "0 9223372036854775807 -9223372036854775808 0 kept";
}

void TestSyncProgressSettings::applyProgress()
{
    QFETCH(bool, existing);
    QFETCH(QByteArray, lesson);
    QFETCH(QString, expected);
    if (existing) {
        auto *p = context()->insert(new LessonProgress(QStringLiteral("l")));
        p->setCardsRead(true);
        p->setBestScore(9);
        p->setQuizTotal(9);
        p->setDrillDone(true);
    }
    // For a new lesson, before is taken just ahead of the apply, so its creation time must fall
    // after it.
    const qint64 before = existing ? this->lesson("l")->updatedAtMicros() : Clock::nowMicros();
    SyncDocuments::applyProgress(QJsonObject{{"l", obj(lesson)}}, context());
    QCOMPARE(context()->fetchCount<LessonProgress>(), 1);
    const LessonProgress *p = this->lesson("l");
    QVERIFY(p);
    // A new record keeps its creation time, which comes after `before`.
    const bool kept = existing ? p->updatedAtMicros() == before
                               : p->updatedAtMicros() > before && p->updatedAtMicros() < Clock::nowMicros();
    const QString at = kept ? QStringLiteral("kept") : QString::number(p->updatedAtMicros() / 1000);
    QCOMPARE(QStringList({QString::number(p->cardsRead()), QString::number(p->bestScore()),
                          QString::number(p->quizTotal()), QString::number(p->drillDone()), at})
                 .join(' '),
             expected);
    // A row expecting 1500 ms must store exactly 1'500'000 µs, with no rounding.
    if (at == QLatin1String("1500"))
        QCOMPARE(p->updatedAtMicros(), qint64(1'500'000));
}

void TestSyncProgressSettings::applyProgressLeavesOtherLessonsAndSkipsNonObjects()
{
    auto *kept = context()->insert(new LessonProgress(QStringLiteral("kept")));
    kept->setBestScore(7);
    // The test expects false when some members are not objects. progressRoundTrip, where every
    // member is an object, expects true.
    QVERIFY(!SyncDocuments::applyProgress(obj(R"({"number":3,"list":[{}],"other":{"cardsRead":true}})"), context()));
    QCOMPARE(context()->fetchCount<LessonProgress>(), 2);
    QVERIFY(!lesson("number") && !lesson("list"));
    // Lessons the document does not name are left as stored, not deleted.
    QCOMPARE(lesson("kept")->bestScore(), 7);
    QVERIFY(lesson("other")->cardsRead());
}

void TestSyncProgressSettings::progressRoundTrip()
{
    // A negative updatedAt of -1 ms is included to check that it comes back unchanged.
    const QJsonObject doc =
        obj(R"({"a":{"cardsRead":true,"bestScore":4,"quizTotal":6,"drillDone":true,"updatedAt":-1}},)"
            R"("b":{"cardsRead":false,"bestScore":0,"quizTotal":0,"drillDone":false,"updatedAt":1700000000999}})");
    QVERIFY(SyncDocuments::applyProgress(doc, context()));
    QCOMPARE(SyncDocuments::progress(context()), doc);
    // Equal documents must also give equal hashes, so rebuilding after an apply does not look like
    // a change.
    QCOMPARE(SyncDocuments::hash(SyncDocuments::progress(context())), SyncDocuments::hash(doc));
}

void TestSyncProgressSettings::settingsDocument_data()
{
    // base is the cached settings object. kit says whether a gear item exists, and expected is the
    // built document.
    QTest::addColumn<QByteArray>("base");
    QTest::addColumn<bool>("kit");
    QTest::addColumn<QByteArray>("expected");

    // Language, mode and region always come from Preferences, even when base holds other values.
    QTest::newRow("nothing stored") << QByteArray("{}") << false
                                    << QByteArray(R"({"language":"system","mode":"video","region":"pal50Hz"})");
    QTest::newRow("onboarded kept with no kit")
        << QByteArray(R"({"onboarded":true})") << false
        << QByteArray(R"({"language":"system","mode":"video","onboarded":true,"region":"pal50Hz"})");
    // Any gear item forces onboarded to true. Unknown keys such as theme pass through, and the
    // cached mode photo gives way to the preference video.
    QTest::newRow("kit makes onboarded true, others pass")
        << QByteArray(R"({"onboarded":false,"theme":{"a":1},"mode":"photo"})") << true
        << QByteArray(R"({"language":"system","mode":"video","onboarded":true,"region":"pal50Hz","theme":{"a":1}})");
}

void TestSyncProgressSettings::settingsDocument()
{
    QFETCH(QByteArray, base);
    QFETCH(bool, kit);
    QFETCH(QByteArray, expected);
    if (kit)
        context()->insert(new GearItem(QStringLiteral("FX3"), GearKind::camera, {}, std::nullopt, true));
    QCOMPARE(SyncDocuments::settings(obj(base), context()), obj(expected));
}

void TestSyncProgressSettings::applySettings_data()
{
    QTest::addColumn<QByteArray>("document");
    // The expected string lists the preferences after apply, separated by spaces.
    QTest::addColumn<QString>("expected"); // language mode region

    QTest::newRow("all valid") << QByteArray(R"({"language":"pt","mode":"photo","region":"ntsc60Hz"})")
                               << "pt photo ntsc60Hz";
    // The upper-case "PT" and the numeric region are not taken, so language stays at the "en" set
    // beforehand.
    QTest::newRow("capitals, number, onboarded")
        << QByteArray(R"({"language":"PT","region":50,"onboarded":false})") << "en video pal50Hz";
    QTest::newRow("only mode") << QByteArray(R"({"mode":"photo"})") << "en photo pal50Hz";
    // "system" is accepted as a language.
    QTest::newRow("system") << QByteArray(R"({"language":"system","mode":"Video"})") << "system video pal50Hz";
}

void TestSyncProgressSettings::applySettings()
{
    QFETCH(QByteArray, document);
    QFETCH(QString, expected);
    Preferences &prefs = Preferences::instance();
    // Setting language to "en" first makes a rejected language visible as "en".
    prefs.setAppLanguage(QStringLiteral("en"));
    SyncDocuments::applySettings(obj(document));
    QCOMPARE(QStringList({prefs.appLanguage(), rawValue(prefs.appMode()), rawValue(prefs.region())}).join(' '),
             expected);
    // Apply never writes onboarded into Preferences, even when the document carries it.
    QVERIFY(!prefs.contains(QStringLiteral("onboarded")));
}

void TestSyncProgressSettings::dispatchBuildsSettingsOnTheCachedBase()
{
    // The region preference differs from the cached pal50Hz, so the test shows the preference
    // winning.
    Preferences::instance().setRegion(Region::ntsc60Hz);
    const QJsonObject fresh = SyncDocuments::document("settings", context(), {}).toObject();
    QCOMPARE(fresh, obj(R"({"language":"system","mode":"video","region":"ntsc60Hz"})"));
    // The cached base adds its unknown "web" key, while its region is overridden by the
    // preference.
    const SyncDocuments::Cache cache{{"settings", obj(R"({"web":"x","region":"pal50Hz"})")}};
    QCOMPARE(SyncDocuments::document("settings", context(), cache).toObject(),
             obj(R"({"language":"system","mode":"video","region":"ntsc60Hz","web":"x"})"));
}

void TestSyncProgressSettings::dispatchSavesAfterEveryApply_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QByteArray>("value");
    // Each row is a value of the wrong shape or a damaged one for its key, plus one valid settings
    // row.
    QTest::newRow("progress as array") << "progress" << QByteArray(R"([{"l":{}}])");
    QTest::newRow("settings") << "settings" << QByteArray(R"({"mode":"photo"})");
    QTest::newRow("gear damaged") << "gear" << QByteArray(R"([{"id":"a"},1])");
    QTest::newRow("shoots not a list") << "shoots" << QByteArray(R"({"id":"a"})");
}

void TestSyncProgressSettings::dispatchSavesAfterEveryApply()
{
    QFETCH(QString, key);
    QFETCH(QByteArray, value);
    auto *p = context()->insert(new LessonProgress(QStringLiteral("mine")));
    context()->insert(new GearItem(QStringLiteral("FX3"), GearKind::camera, {}, std::nullopt, true));
    QVERIFY(context()->save());
    // This change is left unsaved, so the save signal and hasChanges show whether the dispatch
    // saved.
    p->setBestScore(2); // pending until the dispatch saves
    QSignalSpy saved(context(), &ModelContext::saved);
    // The value is wrapped in brackets so that non-array values can be parsed too, then the single
    // element is taken out.
    const QJsonValue v = QJsonDocument::fromJson("[" + value + "]").array().at(0);
    SyncDocuments::apply(key, v, context());
    // Exactly one save per apply, whether or not the value could be used.
    QCOMPARE(saved.count(), 1);
    QVERIFY(!context()->hasChanges());
    // A progress value given as an array does not delete the local lesson.
    QCOMPARE(context()->fetchCount<LessonProgress>(), 1);
    // A damaged kit or shoots document is not an empty one: nothing local goes.
    const auto gear = context()->fetch<GearItem>();
    QVERIFY(std::any_of(gear.begin(), gear.end(), [](GearItem *g) { return g->name() == QLatin1String("FX3"); }));
}

QTEST_GUILESS_MAIN(TestSyncProgressSettings)
#include "tst_syncprogresssettings.moc"
