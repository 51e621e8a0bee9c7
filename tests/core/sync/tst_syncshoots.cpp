/*
 * Tests SyncDocuments' shoots document: building a JSON array of Shoot records with their shots,
 * checklist items and deliverables, merging keys kept from cached copies, and applying an array
 * back into the store by sync id. initTestCase sets the Europe/Lisbon time zone and cleanup
 * restores it, so local clock times stay fixed even after a test switches zones. init makes a
 * fresh TempProfile, and the helpers create records with fixed field values so that whole expected
 * documents can be written out. The apply tests pin down defaults, type handling, the moving and
 * removal of children, and the rule that damaged lists remove nothing.
 */
#include "ChecklistItem.h"
#include "Clock.h"
#include "PlanFile.h"
#include "Preferences.h"
#include "Shoot.h"
#include "Shot.h"
#include "TempProfile.h"
#include "sync/SyncDocuments.h"

#include <QJsonDocument>
#include <QTest>
#include <ctime>

namespace {

void setZone(const char *zone)
{
    qputenv("TZ", zone);
    // tzset makes the C runtime reread TZ, so local-time conversions follow the new zone at once.
    tzset();
}

QJsonObject obj(const QByteArray &text) { return QJsonDocument::fromJson(text).object(); }
QList<QJsonObject> list(const QByteArray &text)
{
    return SyncDocuments::objects(QJsonDocument::fromJson(text).array());
}
// The value is wrapped in an array because QJsonDocument cannot hold a bare value. Compact output
// gives byte-exact text to compare.
QByteArray compact(const QJsonValue &v) { return QJsonDocument(QJsonArray{v}).toJson(QJsonDocument::Compact); }

// The time is built in the zone that setZone last set.
QDateTime local(int y, int mo, int d, int h, int mi) { return QDateTime(QDate(y, mo, d), QTime(h, mi), Qt::LocalTime); }

} // namespace

class TestSyncShoots : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void emptyStoreGivesEmptyList();
    void freshShootHasExactlyTheTableKeys();
    void buildIsStableAndOrdered();
    void cachedKeysTravelOn();
    void placeStaysOnceExchanged();
    void textRule_data();
    void textRule();
    void damagedCachedShotsAreNotUsed();
    void roundTripAcrossTimeZones();

    void applyEmptyListDeletesEverything();
    void applyShootFields_data();
    void applyShootFields();
    void applyShotFields_data();
    void applyShotFields();
    void applyChecklistAndDeliverables();
    void applyMovesChildrenAndSkipsBadIds();
    void damagedChildListsKeepTheChildren_data();
    void damagedChildListsKeepTheChildren();
    void oneNewIdTwiceMakesOneShoot();

private:
    ModelContext *context() const { return m_profile->context(); }
    Shoot *addShoot(const QString &title, const QString &syncID = {});
    Shot *addShot(Shoot *shoot, qint64 order, const QString &syncID = {});
    Shoot *shootWithID(const QString &id) const;

    std::unique_ptr<TempProfile> m_profile;
};

void TestSyncShoots::initTestCase() { setZone("Europe/Lisbon"); }

void TestSyncShoots::init()
{
    m_profile = std::make_unique<TempProfile>();
    QVERIFY2(m_profile->isOpen(), qPrintable(m_profile->error()));
}

void TestSyncShoots::cleanup()
{
    setZone("Europe/Lisbon");
    m_profile.reset();
}

// Every shoot gets the same fixed fields and a local time of 9:05. With an empty syncID, no id is
// set, and the build is then expected to assign one.
Shoot *TestSyncShoots::addShoot(const QString &title, const QString &syncID)
{
    auto *shoot = context()->insert(new Shoot(title, QStringLiteral("Client"), ShootType::wedding,
                                              local(2026, 5, 14, 9, 5), QStringLiteral("Quinta"), false, true,
                                              QStringLiteral("goal"), QStringLiteral("aud"), QStringLiteral("n")));
    if (!syncID.isEmpty())
        shoot->setSyncID(syncID);
    return shoot;
}

Shot *TestSyncShoots::addShot(Shoot *shoot, qint64 order, const QString &syncID)
{
    auto *shot =
        new Shot(order, QStringLiteral("Cerimónia"), QStringLiteral("Rings"), ShotSize::closeUp, ShotAngle::low,
                 QStringLiteral("dolly-in"), QStringLiteral("85mm"), ShotPriority::mustHave, 3, false);
    // The shot is only attached to the shoot through setShoot. It is never inserted into the
    // context directly.
    shot->setShoot(shoot);
    if (!syncID.isEmpty())
        shot->setSyncID(syncID);
    return shot;
}

Shoot *TestSyncShoots::shootWithID(const QString &id) const
{
    // Linear scan over the stored shoots by sync id text. Returns null when no shoot matches.
    for (Shoot *s : context()->fetch<Shoot>()) {
        if (s->syncIDText() == id)
            return s;
    }
    return nullptr;
}

void TestSyncShoots::emptyStoreGivesEmptyList() { QCOMPARE(SyncDocuments::shoots(context(), {}), QJsonArray()); }

void TestSyncShoots::freshShootHasExactlyTheTableKeys()
{
    Shoot *shoot = addShoot(QStringLiteral("Wedding"), QStringLiteral("s1"));
    // The extra 900 µs is dropped, not rounded: createdAt is written as 1700000000123.
    shoot->setCreatedAtMicros(1'700'000'000'123'900);
    // The name "Lisboa" leads the build to write a place object with coordinates and a time zone.
    // Another name writes no place.
    shoot->setLocationName(QStringLiteral("Lisboa"));
    // A shot without a moveID has no moveID key in the document.
    addShot(shoot, 0, QStringLiteral("h1"))->setMoveID(std::nullopt);
    auto *item = new ChecklistItem(ChecklistPhase::gear, QStringLiteral("Batteries"), 0);
    item->setShoot(shoot);
    item->setSyncID(QStringLiteral("c1"));
    Deliverable d;
    // The upper-case UUID is written back in lower case without braces.
    d.id = QUuid::fromString(QStringLiteral("ABCDEF01-2345-6789-ABCD-EF0123456789"));
    d.title = QStringLiteral("Film");
    d.length = QStringLiteral("3 min");
    d.aspect = QStringLiteral("16:9");
    shoot->setDeliverables({d});

    const QJsonArray doc = SyncDocuments::shoots(context(), {});
    // Texts are written as objects holding the same stored string under "en" and "pt". The date is
    // written as local clock time without a zone.
    QCOMPARE(
        compact(doc.at(0)),
        QByteArray(R"([{"audience":"aud","checklist":[{"done":false,"id":"c1","order":0,"phase":"gear","text":)"
                   R"({"en":"Batteries","pt":"Batteries"}}],"client":"Client","createdAt":1700000000123,"date":)"
                   R"("2026-05-14T09:05","deliverables":[{"aspect":"16:9","delivered":false,"id":)"
                   R"("abcdef01-2345-6789-abcd-ef0123456789","length":{"en":"3 min","pt":"3 min"},"title":)"
                   R"({"en":"Film","pt":"Film"}}],"goal":"goal","id":"s1","isIndoor":false,"locationName":"Lisboa",)"
                   R"("medium":"video","notes":"n","place":{"latitude":38.7223,"longitude":-9.1393,"name":"Lisboa",)"
                   R"("timeZone":"Europe/Lisbon"},"shots":[{"angle":"low","done":false,"id":"h1","isVertical":false,)"
                   R"("lens":"85mm","minutes":3,"notes":"","order":0,"priority":"mustHave","segment":)"
                   R"({"en":"Cerimónia","pt":"Cerimónia"},"size":"closeUp","title":{"en":"Rings","pt":"Rings"}}],)"
                   R"("title":"Wedding","type":"wedding","wantsVertical":true}])"));
    shoot->setLocationName(QStringLiteral("Somewhere else"));
    QVERIFY(!SyncDocuments::shoots(context(), {}).at(0).toObject().contains("place"));
}

void TestSyncShoots::buildIsStableAndOrdered()
{
    Shoot *later = addShoot(QStringLiteral("later"));
    later->setCreatedAtMicros(2'000'000);
    Shoot *earlier = addShoot(QStringLiteral("earlier"));
    earlier->setCreatedAtMicros(1'000'000);
    addShot(earlier, 2);
    addShot(earlier, 1);
    // Items 0 and 1 get order 5 and item 2 gets order 0, so the sorted checklist reads "2", "0",
    // "1".
    for (int i = 0; i < 3; ++i)
        (new ChecklistItem(ChecklistPhase::prep, QString::number(i), i == 2 ? 0 : 5))->setShoot(earlier);

    const QJsonArray doc = SyncDocuments::shoots(context(), {});
    // Shoots are sorted by creation time, so the shoot added second comes first.
    QCOMPARE(doc.at(0)["title"].toString(), QStringLiteral("earlier"));
    // Building assigns sync ids to shoots and children that had none.
    QVERIFY(!earlier->syncIDText().isEmpty() && !earlier->shots().at(0)->syncIDText().isEmpty());
    QVERIFY(!earlier->checklist().at(0)->syncIDText().isEmpty());
    const QJsonArray shots = doc.at(0)["shots"].toArray();
    QCOMPARE(shots.at(0)["order"].toInt(), 1);
    const QJsonArray checklist = doc.at(0)["checklist"].toArray();
    QCOMPARE(checklist.at(0)["text"]["en"].toString(), QStringLiteral("2"));
    QCOMPARE(checklist.at(1)["text"]["en"].toString(), QStringLiteral("0")); // equal orders keep store order
    QCOMPARE(checklist.at(2)["text"]["en"].toString(), QStringLiteral("1"));
    // A second build gives the same hash, so the ids assigned by the first build are not replaced.
    QCOMPARE(SyncDocuments::hash(SyncDocuments::shoots(context(), {})), SyncDocuments::hash(doc));
}

void TestSyncShoots::cachedKeysTravelOn()
{
    Shoot *shoot = addShoot(QStringLiteral("Wedding"), QStringLiteral("s1"));
    Shot *shot = addShot(shoot, 0, QStringLiteral("h1"));
    shot->setMoveID(std::nullopt);
    (new ChecklistItem(ChecklistPhase::gear, QStringLiteral("x"), 0))->setShoot(shoot);
    shoot->checklist().at(0)->setSyncID(QStringLiteral("c1"));
    // The cached copy carries keys the store does not know, nulls among them. It has a title the
    // record overrides, a shot id listed twice, and deliverables the shoot no longer has.
    const SyncDocuments::Cache cache{
        {"shoot:s1", obj(R"({"id":"s1","webColour":"red","nothing":null,"title":"old","shots":[)"
                         R"({"id":"h1","mood":"calm","gone":null,"moveID":"orbit"},{"id":"h1","mood":"second"}],)"
                         R"("checklist":[{"id":"c1","who":"Ana","blank":null}],)"
                         R"("deliverables":[{"id":"d","extra":1}]})")}};
    const QJsonObject built = SyncDocuments::shoots(context(), cache).at(0).toObject();
    QCOMPARE(built["webColour"].toString(), QStringLiteral("red"));
    // Unknown keys at shoot and checklist level travel on, including those with null values.
    QVERIFY(built.contains("nothing") && built["nothing"].isNull());
    QCOMPARE(built["title"].toString(), QStringLiteral("Wedding"));
    const QJsonObject builtShot = built["shots"][0].toObject();
    // With two cached shots named "h1", the first one supplies the extra keys.
    QCOMPARE(builtShot["mood"].toString(), QStringLiteral("calm"));
    // At shot level, a cached null key is dropped, and moveID is not taken from the cache because
    // the record has none.
    QVERIFY(!builtShot.contains("gone"));
    QVERIFY(!builtShot.contains("moveID"));
    const QJsonObject builtItem = built["checklist"][0].toObject();
    QCOMPARE(builtItem["who"].toString(), QStringLiteral("Ana"));
    QVERIFY(builtItem.contains("blank") && builtItem["blank"].isNull());
    // The shoot has no deliverables, so the cached ones are not carried over.
    QCOMPARE(built["deliverables"].toArray(), QJsonArray());
}

void TestSyncShoots::placeStaysOnceExchanged()
{
    Shoot *shoot = addShoot(QStringLiteral("W"), QStringLiteral("s1"));
    shoot->setLocationName(QStringLiteral("Porto"));
    const QJsonObject lisbon = obj(R"({"name":"Lisboa"})");
    // Once the cache holds a place, whether an object or null, the build repeats it instead of
    // deriving one from the name "Porto".
    for (const QJsonValue &place : {QJsonValue(lisbon), QJsonValue(QJsonValue::Null)}) {
        const SyncDocuments::Cache cache{{"shoot:s1", QJsonObject{{"place", place}}}};
        QCOMPARE(SyncDocuments::shoots(context(), cache).at(0)["place"], place);
    }
}

void TestSyncShoots::textRule_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QByteArray>("cachedSegment");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QByteArray>("expected");

    // The cached segment carries an extra "x" key, so the rows show whether the cached object is
    // reused as is or rebuilt.
    const QByteArray both = R"({"en":"Ceremony","pt":"Cerimónia","x":1})";
    // With language pt, stored text equal to the cached "pt" text keeps the cached object whole,
    // "x" included.
    QTest::newRow("pt reads the same") << "pt" << both << QStringLiteral("Cerimónia") << both;
    // Text stored in decomposed Unicode still counts as equal to the cached composed form.
    QTest::newRow("decomposed stored text") << "pt" << both << QStringLiteral("Cerimo\u0301nia") << both;
    // With language en, the stored text is compared with the cached "en" text. They differ, so
    // both entries are rebuilt from the stored text.
    QTest::newRow("en reads otherwise") << "en" << both << QStringLiteral("Cerimónia")
                                        << QByteArray(R"({"en":"Cerimónia","pt":"Cerimónia"})");
    // A cached plain string is never reused, and it is rebuilt as an en/pt object.
    QTest::newRow("plain cached string") << "en" << QByteArray(R"("Ceremony")") << QStringLiteral("Ceremony")
                                         << QByteArray(R"({"en":"Ceremony","pt":"Ceremony"})");
    QTest::newRow("edited") << "en" << both << QStringLiteral("Vows") << QByteArray(R"({"en":"Vows","pt":"Vows"})");
}

void TestSyncShoots::textRule()
{
    QFETCH(QString, language);
    QFETCH(QByteArray, cachedSegment);
    QFETCH(QString, stored);
    QFETCH(QByteArray, expected);
    Preferences::instance().setAppLanguage(language);
    Shoot *shoot = addShoot(QStringLiteral("W"), QStringLiteral("s1"));
    addShot(shoot, 0, QStringLiteral("h1"))->setSegment(stored);
    // The cached shoot is built by pasting the row's segment JSON into a shots list.
    const SyncDocuments::Cache cache{{"shoot:s1", obj(R"({"shots":[{"id":"h1","segment":)" + cachedSegment + "}]}")}};
    const QJsonValue segment = SyncDocuments::shoots(context(), cache).at(0)["shots"][0]["segment"];
    QCOMPARE(compact(segment), compact(QJsonDocument::fromJson("[" + expected + "]").array().at(0)));
}

void TestSyncShoots::damagedCachedShotsAreNotUsed()
{
    Shoot *shoot = addShoot(QStringLiteral("W"), QStringLiteral("s1"));
    addShot(shoot, 0, QStringLiteral("h1"));
    // One non-object element in the cached shots stops every cached shot from being used, so
    // "mood" is not carried over.
    const SyncDocuments::Cache cache{{"shoot:s1", obj(R"({"shots":[{"id":"h1","mood":"calm"},3]})")}};
    QVERIFY(!SyncDocuments::shoots(context(), cache).at(0)["shots"][0].toObject().contains("mood"));
}

// A document built in Lisbon and applied in New York keeps the clock time; so
// does every other field survive a trip into a fresh store and back.
void TestSyncShoots::roundTripAcrossTimeZones()
{
    Shoot *shoot = addShoot(QStringLiteral("Wedding"));
    // A photo medium, a done shot and a shot without a moveID give fields beyond the defaults to
    // round-trip.
    shoot->setMediumRaw(QStringLiteral("photo"));
    addShot(shoot, 0)->setDone(true);
    addShot(shoot, 1)->setMoveID(std::nullopt);
    (new ChecklistItem(ChecklistPhase::wrap, QStringLiteral("Backup"), 0))->setShoot(shoot);
    Deliverable d;
    d.title = QStringLiteral("Reel");
    shoot->setDeliverables({d});
    const QJsonArray doc = SyncDocuments::shoots(context(), {});

    setZone("America/New_York");
    // The profile reopens on a different store file, so the apply below starts from an empty
    // store.
    QVERIFY2(m_profile->reopen(QStringLiteral("other.store")), qPrintable(m_profile->error()));
    SyncDocuments::applyShoots(SyncDocuments::objects(doc), context());
    Shoot *copy = shootWithID(doc.at(0)["id"].toString());
    QVERIFY(copy);
    // The shoot was built at 9:05 in Lisbon and is still 9:05 local time in New York.
    QCOMPARE(copy->date().toLocalTime().time(), QTime(9, 5));
    QCOMPARE(copy->shots().size(), 2);
    QCOMPARE(copy->deliverables().at(0).id, d.id);
    // Building from the new store must give the very document that was applied.
    QCOMPARE(SyncDocuments::shoots(context(), {}), doc);
}

void TestSyncShoots::applyEmptyListDeletesEverything()
{
    Shoot *shoot = addShoot(QStringLiteral("W"), QStringLiteral("s1"));
    addShot(shoot, 0);
    (new ChecklistItem(ChecklistPhase::gear, QStringLiteral("x"), 0))->setShoot(shoot);
    addShoot(QStringLiteral("no id"));
    // An empty list deletes every shoot, including one without a sync id, together with its shots
    // and checklist items.
    SyncDocuments::applyShoots({}, context());
    QCOMPARE(context()->fetchCount<Shoot>(), 0);
    QCOMPARE(context()->fetchCount<Shot>(), 0);
    QCOMPARE(context()->fetchCount<ChecklistItem>(), 0);
}

void TestSyncShoots::applyShootFields_data()
{
    QTest::addColumn<bool>("existing");
    QTest::addColumn<QByteArray>("element");
    // Each row checks the fields of a single shoot after apply, separated by "|". "now" means a
    // time taken during the test.
    QTest::addColumn<QString>("expected"); // title|type|date|isIndoor|wantsVertical|medium|createdAt(ms)

    // A bare element resets title to empty, isIndoor to true and wantsVertical to false, and
    // medium to video. It keeps the stored type, date and createdAt.
    QTest::newRow("existing, bare") << true << QByteArray(R"({"id":"s"})")
                                    << "|wedding|2026-05-14T09:05|1|0|video|1000";
    // An unknown type is stored as given. The numeric 0 counts as false, and createdAt 1500 is
    // read as milliseconds.
    QTest::newRow("existing, all given")
        << true
        << QByteArray(R"({"id":"s","title":"T","type":"notAType","date":"2027-01-02T03:04:59Z","isIndoor":0,)"
                      R"("wantsVertical":true,"medium":"photo","createdAt":1500,"place":{"name":"Porto"}})")
        << "T|notAType|2027-01-02T03:04|0|1|photo|1500";
    // A date without a time, and a numeric type, are ignored and leave the stored values.
    QTest::newRow("plain day not usable") << true << QByteArray(R"({"id":"s","date":"2027-01-02","type":3})")
                                          << "|wedding|2026-05-14T09:05|1|0|video|1000";
    // A new shoot whose date cannot be read gets the type event and the current time for both its
    // date and createdAt.
    QTest::newRow("new shoot defaults") << false << QByteArray(R"({"id":"s","date":"junk"})")
                                        << "|event|now|1|0|video|now";
}

void TestSyncShoots::applyShootFields()
{
    QFETCH(bool, existing);
    QFETCH(QByteArray, element);
    QFETCH(QString, expected);
    if (existing)
        addShoot(QStringLiteral("old"), QStringLiteral("s"))->setCreatedAtMicros(1'000'000);
    const QDateTime before = Clock::now();
    SyncDocuments::applyShoots(list("[" + element + "]"), context());
    QCOMPARE(context()->fetchCount<Shoot>(), 1);
    const Shoot *s = shootWithID("s");
    QVERIFY(s);
    auto when = [&](const QDateTime &t, const QString &text) {
        // "now" is printed only for new shoots whose time falls within the span of the test.
        return t >= before && t <= Clock::now() && !existing ? QStringLiteral("now") : text;
    };
    QCOMPARE(QStringList({s->title(), s->shootTypeRaw(), when(s->date(), PlanFile::dateFormatter().string(s->date())),
                          QString::number(s->isIndoor()), QString::number(s->wantsVertical()), s->mediumRaw(),
                          when(s->createdAt(), QString::number(s->createdAtMicros() / 1000))})
                 .join('|'),
             expected);
    // A place member in the element never sets locationName.
    QCOMPARE(s->locationName(), QString());
}

void TestSyncShoots::applyShotFields_data()
{
    QTest::addColumn<QByteArray>("shots");
    QTest::addColumn<QString>("language");
    // Each row checks the fields of one shot after apply, separated by "|". "-" stands for no
    // moveID.
    QTest::addColumn<QString>("expected"); // order|segment|size|angle|moveID|priority|minutes|done

    // A bare shot takes its order from its index, 0. Its other fields go back to medium, eye,
    // niceToHave and 5 minutes, not done.
    QTest::newRow("bare existing shot resets") << QByteArray(R"([{"id":"h"}])") << "en"
                                               << "0||medium|eye|-|niceToHave|5|0";
    // The order comes from the element's position, 3, counting the skipped elements before it. The
    // string "9" is ignored.
    QTest::newRow("index counts skipped elements")
        << QByteArray(R"([{"x":1},5,{"id":3},{"id":"h","order":"9"}])") << "en"
        << "3||medium|eye|-|niceToHave|5|0";
    // Fractions truncate, so 2.7 becomes 2 and 12.9 becomes 12. done:1 counts as true, and unknown
    // sizes are stored as given.
    QTest::newRow("fraction order, all given")
        << QByteArray(R"([{"id":"h","order":2.7,"segment":"Vows","size":"giant","angle":"high","moveID":"orbit",)"
                      R"("priority":"mustHave","minutes":12.9,"done":1}])")
        << "en"
        << "2|Vows|giant|high|orbit|mustHave|12|1";
    QTest::newRow("bilingual pt") << QByteArray(R"([{"id":"h","segment":{"en":"Ceremony","pt":"Cerimónia"}}])") << "pt"
                                  << "0|Cerimónia|medium|eye|-|niceToHave|5|0";
    QTest::newRow("bilingual en") << QByteArray(R"([{"id":"h","segment":{"en":"Ceremony","pt":"Cerimónia"}}])") << "en"
                                  << "0|Ceremony|medium|eye|-|niceToHave|5|0";
    // With language en and only a "pt" entry present, the segment becomes empty.
    QTest::newRow("only pt in en") << QByteArray(R"([{"id":"h","segment":{"pt":"Cerimónia"}}])") << "en"
                                   << "0||medium|eye|-|niceToHave|5|0";
}

void TestSyncShoots::applyShotFields()
{
    QFETCH(QByteArray, shots);
    QFETCH(QString, language);
    QFETCH(QString, expected);
    Preferences::instance().setAppLanguage(language);
    Shoot *shoot = addShoot(QStringLiteral("W"), QStringLiteral("s"));
    Shot *shot = addShot(shoot, 7, QStringLiteral("h"));
    // A storyboard is set so the test can show that apply leaves it alone.
    shot->setStoryboard(QByteArray("png"));
    SyncDocuments::applyShoots(list(R"([{"id":"s","shots":)" + shots + "}]"), context());
    // The same Shot object is updated in place, not replaced.
    QCOMPARE(shoot->shots(), QList<Shot *>{shot});
    QCOMPARE(QStringList({QString::number(shot->order()), shot->segment(), shot->sizeRaw(), shot->angleRaw(),
                          shot->moveID().value_or(QStringLiteral("-")), shot->priorityRaw(),
                          QString::number(shot->minutes()), QString::number(shot->done())})
                 .join('|'),
             expected);
    QCOMPARE(shot->storyboard(), std::optional<QByteArray>("png"));
}

void TestSyncShoots::applyChecklistAndDeliverables()
{
    Shoot *shoot = addShoot(QStringLiteral("W"), QStringLiteral("s"));
    const QUuid upper = QUuid::fromString(QStringLiteral("ABCDEF01-2345-6789-ABCD-EF0123456789"));
    SyncDocuments::applyShoots(
        list(
            R"([{"id":"s","checklist":[{"id":"c","text":{"en":"Pack"}},{"id":"d","phase":"wrap","order":9,"done":true}],)"
            R"("deliverables":[{"id":"ABCDEF01-2345-6789-ABCD-EF0123456789","title":{"en":"Film"},"length":"3"},)"
            R"({"id":"not-a-uuid"},{}]}])"),
        context());
    // A checklist line without a phase or an order gets prep and its index, 0.
    QCOMPARE(shoot->checklist().size(), 2);
    const ChecklistItem *c = shoot->checklist().at(0);
    QCOMPARE(QStringList({c->phaseRaw(), c->text(), QString::number(c->order()), QString::number(c->done())}),
             QStringList({"prep", "Pack", "0", "0"}));
    const ChecklistItem *d = shoot->checklist().at(1);
    QCOMPARE(QStringList({d->phaseRaw(), QString::number(d->order()), QString::number(d->done())}),
             QStringList({"wrap", "9", "1"}));
    const QList<Deliverable> ds = shoot->deliverables();
    // A deliverable with an upper-case UUID keeps that id. Ones without a UUID or with no id at
    // all get fresh, distinct ids, and a missing aspect becomes 16:9.
    QCOMPARE(ds.size(), 3);
    QCOMPARE(ds.at(0).id, upper);
    QCOMPARE(QStringList({ds.at(0).title, ds.at(0).length, ds.at(0).aspect}), QStringList({"Film", "3", "16:9"}));
    QVERIFY(!ds.at(1).id.isNull() && !ds.at(2).id.isNull() && ds.at(1).id != ds.at(2).id);
    // Ids that are no UUID text are new on every apply.
    const QUuid first = ds.at(1).id;
    SyncDocuments::applyShoots(list(R"([{"id":"s","deliverables":[{"id":"not-a-uuid"}]}])"), context());
    QVERIFY(shoot->deliverables().at(0).id != first);
    // No checklist member: the stored lines stay.
    QCOMPARE(shoot->checklist().size(), 2);
}

void TestSyncShoots::applyMovesChildrenAndSkipsBadIds()
{
    Shoot *a = addShoot(QStringLiteral("A"), QStringLiteral("a"));
    Shoot *b = addShoot(QStringLiteral("B"), QStringLiteral("b"));
    // This shoot's sync id is "7", which only the element with the numeric id 7 could name.
    addShoot(QStringLiteral("named by a bad element only"), QStringLiteral("7"));
    Shot *moving = addShot(a, 0, QStringLiteral("m"));
    // This shot has no sync id, so no element can name it, and it is deleted.
    addShot(a, 1); // no sync id: unnamed, so deleted
    SyncDocuments::apply(
        QStringLiteral("shoots"),
        QJsonDocument::fromJson(R"([{"id":"a","shots":[]},{"id":"b","shots":[{"id":"m"}]},{"id":7}])").array(),
        context());
    // The element with a bad id could be the third shoot: it stays.
    QCOMPARE(context()->fetchCount<Shoot>(), 3);
    QCOMPARE(a->shots().size(), 0);
    QCOMPARE(b->shots().size(), 1);
    // The test expects a new Shot under b with the same sync id, and only one Shot in the store.
    QVERIFY(b->shots().at(0) != moving);
    QCOMPARE(b->shots().at(0)->syncIDText(), QStringLiteral("m"));
    QCOMPARE(context()->fetchCount<Shot>(), 1);
}

// A child list that is present but damaged keeps what is stored instead of emptying it.
void TestSyncShoots::damagedChildListsKeepTheChildren_data()
{
    QTest::addColumn<QByteArray>("members");
    QTest::addColumn<int>("shots");
    QTest::addColumn<int>("deliverables");
    // Child members that are not arrays leave the stored shots and deliverables as they are.
    QTest::newRow("not arrays") << QByteArray(R"("shots":"x","checklist":null,"deliverables":{})") << 2 << 1;
    // The damaged element might stand for either stored shot: nothing is removed.
    QTest::newRow("one bad element") << QByteArray(R"("shots":[{"id":"h1"},3],"deliverables":[2,{"title":"R"}])") << 2
                                     << 1;
    // Elements without a text id cannot be matched either, so both stored shots stay.
    QTest::newRow("elements without ids") << QByteArray(R"("shots":[{"title":"x"},{"id":4}])") << 2 << 1;
    QTest::newRow("missing") << QByteArray(R"("checklist":[])") << 2 << 1;
    // Only empty arrays given outright remove the stored children.
    QTest::newRow("explicit empty lists") << QByteArray(R"("shots":[],"deliverables":[])") << 0 << 0;
}

void TestSyncShoots::damagedChildListsKeepTheChildren()
{
    QFETCH(QByteArray, members);
    QFETCH(int, shots);
    QFETCH(int, deliverables);
    Shoot *shoot = addShoot(QStringLiteral("W"), QStringLiteral("s"));
    addShot(shoot, 0, QStringLiteral("h1"));
    addShot(shoot, 1, QStringLiteral("h2"));
    shoot->setDeliverables({Deliverable{}});
    // The row's members are pasted into a single shoot element with the id "s".
    SyncDocuments::applyShoots(list(R"([{"id":"s",)" + members + "}]"), context());
    QCOMPARE(shoot->shots().size(), shots);
    QCOMPARE(shoot->deliverables().size(), deliverables);
}

void TestSyncShoots::oneNewIdTwiceMakesOneShoot()
{
    // The same new shoot id appears twice, and its first element also lists one shot id twice.
    SyncDocuments::applyShoots(list(R"([{"id":"n","title":"first","shots":[{"id":"h"},{"id":"h","minutes":9}]},)"
                                    R"({"id":"n","title":"second"}])"),
                               context());
    QCOMPARE(context()->fetchCount<Shoot>(), 1);
    // The later element's fields win for the one shoot that is created.
    QCOMPARE(shootWithID("n")->title(), QStringLiteral("second"));
    // The second element has no shots member, which removes nothing: the shot the first made stays.
    QCOMPARE(context()->fetchCount<Shot>(), 1);
}

QTEST_GUILESS_MAIN(TestSyncShoots)
#include "tst_syncshoots.moc"
