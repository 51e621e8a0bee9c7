/*
 * Tests the round trip between gear items in a temporary profile and the gear sync document.
 * gear() builds a JSON list of every item ordered by added time, giving each a sync id once, and
 * applyGear() takes a list of objects back, updating items matched by id, creating the rest and
 * deleting items the list does not name. Each test opens a fresh profile in init and drops it in
 * cleanup; add() makes a camera with empty notes, no model id and not primary, at a chosen time in
 * microseconds.
 */
#include "Clock.h"
#include "GearItem.h"
#include "Preferences.h"
#include "TempProfile.h"
#include "sync/SyncDocuments.h"

#include <QJsonDocument>
#include <QRegularExpression>
#include <QTest>

namespace {

QList<QJsonObject> list(const QByteArray &text)
{
    return SyncDocuments::objects(QJsonDocument::fromJson(text).array());
}

} // namespace

class TestSyncGear : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void buildGivesIdsOnceAndIsStable();
    void buildWritesEveryField();
    void applyMatchesUpdatesCreatesAndDeletes();
    void applyMissingMembers_data();
    void applyMissingMembers();
    void applyAddedAt_data();
    void applyAddedAt();
    void applyDeletesWhatTheListLacks_data();
    void applyDeletesWhatTheListLacks();
    void mistypedElementRemovesNothing();
    void oneNewIdTwiceMakesOneItem();

private:
    ModelContext *context() const { return m_profile->context(); }
    GearItem *add(const QString &name, qint64 addedMicros);

    // Resetting this in cleanup closes the profile before the next init opens another.
    std::unique_ptr<TempProfile> m_profile;
};

void TestSyncGear::init()
{
    m_profile = std::make_unique<TempProfile>(QStringLiteral("system"));
    QVERIFY2(m_profile->isOpen(), qPrintable(m_profile->error()));
}

void TestSyncGear::cleanup() { m_profile.reset(); }

GearItem *TestSyncGear::add(const QString &name, qint64 addedMicros)
{
    auto *item = context()->insert(new GearItem(name, GearKind::camera, {}, std::nullopt, false));
    item->setAddedAtMicros(addedMicros);
    return item;
}

void TestSyncGear::buildGivesIdsOnceAndIsStable()
{
    // With no items the document is an empty list.
    QCOMPARE(SyncDocuments::gear(context()), QJsonArray());
    GearItem *later = add(QStringLiteral("B"), 2'000'000);
    GearItem *first = add(QStringLiteral("A"), 1'000'000);
    // B was added first but has the later time, so A at 1,000,000 microseconds comes first.
    const QJsonArray doc = SyncDocuments::gear(context());
    QCOMPARE(doc.size(), 2);
    QCOMPARE(doc.at(0)["name"].toString(), QStringLiteral("A"));
    const QRegularExpression form(QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$"));
    // Each item gets its own lowercase hyphenated UUID, and the document carries its text as "id".
    QVERIFY(form.match(first->syncIDText()).hasMatch());
    QVERIFY(first->syncID() != later->syncID());
    QCOMPARE(doc.at(1)["id"].toString(), later->syncIDText());
    const QString hash = SyncDocuments::hash(doc);
    // A second build hashes the same, so ids are assigned once and never regenerated.
    QCOMPARE(SyncDocuments::hash(SyncDocuments::gear(context())), hash);
}

void TestSyncGear::buildWritesEveryField()
{
    // 1'700'000'000'123'999 microseconds is written as addedAt 1700000000123 milliseconds,
    // dropping the 999.
    GearItem *item = add(QStringLiteral("Sigma 24-70 / f2.8"), 1'700'000'000'123'999);
    item->setKindRaw(QStringLiteral("notAKind"));
    item->setNotes(QStringLiteral("front cap lost"));
    item->setIsPrimary(true);
    item->setSyncID(QStringLiteral("s1"));
    // -1'500 microseconds is written as -1, so the conversion truncates toward zero instead of
    // flooring to -2.
    GearItem *emptyModel = add(QStringLiteral("M"), -1'500);
    // An empty model id is written as "", while the other item's unset one leaves modelID out.
    emptyModel->setModelID(QString(""));
    emptyModel->setSyncID(QStringLiteral("s2"));
    const QJsonArray doc = SyncDocuments::gear(context());
    // Keys come sorted, the unknown kind "notAKind" is written as stored, and s2 precedes s1 by
    // added time.
    QCOMPARE(QJsonDocument(doc).toJson(QJsonDocument::Compact),
             QByteArray(R"([{"addedAt":-1,"id":"s2","isPrimary":false,"kind":"camera","modelID":"","name":"M",)"
                        R"("notes":""},{"addedAt":1700000000123,"id":"s1","isPrimary":true,"kind":"notAKind",)"
                        R"("name":"Sigma 24-70 / f2.8","notes":"front cap lost"}])"));
}

void TestSyncGear::applyMatchesUpdatesCreatesAndDeletes()
{
    GearItem *kept = add(QStringLiteral("old"), 1'000);
    kept->setSyncID(QStringLiteral("k"));
    GearItem *gone = add(QStringLiteral("gone"), 2'000);
    gone->setSyncID(QStringLiteral("g"));
    // k is matched and updated, "new" is created, and g, missing from the list, is deleted.
    SyncDocuments::applyGear(list(R"([{"id":"k","name":"FX3","kind":"camera","notes":"n","modelID":"sony-fx3",)"
                                  R"("isPrimary":true,"addedAt":5},{"id":"new","name":"Rode","kind":"microphone"}])"),
                             context());
    const QList<GearItem *> items = context()->fetch<GearItem>();
    QCOMPARE(items.size(), 2);
    QVERIFY(items.contains(kept) && !items.contains(gone));
    QCOMPARE(kept->name(), QStringLiteral("FX3"));
    QCOMPARE(kept->modelID(), std::optional<QString>(QStringLiteral("sony-fx3")));
    QVERIFY(kept->isPrimary());
    // addedAt 5 is in milliseconds, stored as 5,000 microseconds.
    QCOMPARE(kept->addedAtMicros(), qint64(5'000));
    // Fetch order is not relied on; the created item is whichever one is not kept.
    GearItem *created = items.at(items.at(0) == kept ? 1 : 0);
    QCOMPARE(created->syncIDText(), QStringLiteral("new"));
    QCOMPARE(created->kindRaw(), QStringLiteral("microphone"));
    // Applying and rebuilding gives the same document back.
    const QJsonArray rebuilt = SyncDocuments::gear(context());
    // Applying a built document and rebuilding gives it back unchanged.
    SyncDocuments::applyGear(SyncDocuments::objects(rebuilt), context());
    QCOMPARE(SyncDocuments::gear(context()), rebuilt);
}

void TestSyncGear::applyMissingMembers_data()
{
    QTest::addColumn<QByteArray>("element");
    QTest::addColumn<QString>("expected"); // name kind notes modelID isPrimary

    // A missing or null member clears notes, model id and isPrimary but leaves name and kind.
    QTest::newRow("only id") << QByteArray(R"({"id":"x"})") << "Old|primeLens||-|0";
    QTest::newRow("null is missing") << QByteArray(R"({"id":"x","name":null,"kind":null,"notes":null,"modelID":null})")
                                     << "Old|primeLens||-|0";
    // Any wrongly typed member rejects the whole element, so the item keeps every value, valid
    // members included.
    QTest::newRow("wrong types leave the item as it is")
        << QByteArray(R"({"id":"x","name":3,"kind":null,"notes":1,"modelID":2,"isPrimary":"true"})")
        << "Old|primeLens|notes|m|1";
    QTest::newRow("one wrong type is enough")
        << QByteArray(R"({"id":"x","name":"New","isPrimary":2})") << "Old|primeLens|notes|m|1";
    // isPrimary 1 reads as true, and an empty modelID is stored as "", not as none.
    QTest::newRow("isPrimary as 1") << QByteArray(R"({"id":"x","isPrimary":1,"modelID":""})") << "Old|primeLens|||1";
    QTest::newRow("unknown kind kept") << QByteArray(R"({"id":"x","kind":"teleporter"})") << "Old|teleporter||-|0";
}

void TestSyncGear::applyMissingMembers()
{
    QFETCH(QByteArray, element);
    QFETCH(QString, expected);
    auto *item = context()->insert(
        new GearItem(QStringLiteral("Old"), GearKind::primeLens, QStringLiteral("notes"), QStringLiteral("m"), true));
    item->setSyncID(QStringLiteral("x"));
    SyncDocuments::applyGear(list("[" + element + "]"), context());
    QCOMPARE(context()->fetchCount<GearItem>(), 1);
    QCOMPARE(QStringList({item->name(), item->kindRaw(), item->notes(), item->modelID().value_or(QStringLiteral("-")),
                          QString::number(item->isPrimary())})
                 .join('|'),
             expected);
    // An unknown kind is kept as raw text but maps to GearKind::other.
    if (item->kindRaw() == QLatin1String("teleporter"))
        QCOMPARE(gearKindOrOther(item->kindRaw()), GearKind::other);
}

void TestSyncGear::applyAddedAt_data()
{
    QTest::addColumn<QByteArray>("addedAt");
    QTest::addColumn<qint64>("micros"); // -7: unchanged
    // addedAt is read as a number and multiplied by 1,000: 1.5 gives 1,500, true reads as 1 and
    // gives 1,000, and a digits string or null leaves the item's -7.
    QTest::newRow("whole") << QByteArray("1700000000123") << qint64(1'700'000'000'123'000);
    QTest::newRow("fraction") << QByteArray("1.5") << qint64(1'500);
    QTest::newRow("true") << QByteArray("true") << qint64(1'000);
    QTest::newRow("digits string") << QByteArray(R"("1500")") << qint64(-7);
    QTest::newRow("null") << QByteArray("null") << qint64(-7);
}

void TestSyncGear::applyAddedAt()
{
    QFETCH(QByteArray, addedAt);
    QFETCH(qint64, micros);
    GearItem *item = add(QStringLiteral("A"), -7);
    item->setSyncID(QStringLiteral("x"));
    SyncDocuments::applyGear(list(R"([{"id":"x","addedAt":)" + addedAt + "}]"), context());
    QCOMPARE(item->addedAtMicros(), micros);
}

void TestSyncGear::applyDeletesWhatTheListLacks_data()
{
    QTest::addColumn<QByteArray>("document");
    // Elements without a string id name no item, so each of these lists deletes everything.
    QTest::newRow("empty list") << QByteArray("[]");
    QTest::newRow("element without id") << QByteArray(R"([{"name":"x"}])");
    QTest::newRow("numeric id") << QByteArray(R"([{"id":1}])");
}

void TestSyncGear::applyDeletesWhatTheListLacks()
{
    QFETCH(QByteArray, document);
    // This item has no sync id yet is still deleted, since the list does not name it.
    add(QStringLiteral("no id"), 1);
    add(QStringLiteral("with id"), 2)->setSyncID(QStringLiteral("1"));
    SyncDocuments::applyGear(list(document), context());
    QCOMPARE(context()->fetchCount<GearItem>(), 0);
}

// An element that cannot be taken as a kit item stands for something: nothing is
// removed for it, and it creates nothing.
void TestSyncGear::mistypedElementRemovesNothing()
{
    add(QStringLiteral("no id"), 1);
    add(QStringLiteral("with id"), 2)->setSyncID(QStringLiteral("1"));
    // A mistyped element with a new id makes applyGear return false, creating and deleting
    // nothing.
    QVERIFY(!SyncDocuments::applyGear(list(R"([{"id":"new","name":7,"kind":[]}])"), context()));
    QCOMPARE(context()->fetchCount<GearItem>(), 2);
    // A valid list returns true and deletes the item it does not name.
    QVERIFY(SyncDocuments::applyGear(list(R"([{"id":"1","name":"kept"}])"), context()));
    QCOMPARE(context()->fetchCount<GearItem>(), 1);
}

void TestSyncGear::oneNewIdTwiceMakesOneItem()
{
    const qint64 before = Clock::nowMicros();
    // Both elements carry the same new id, so one item is created and the later element's values
    // win.
    SyncDocuments::applyGear(list(R"([{"id":"n","name":"first"},{"id":"n","name":"second"}])"), context());
    const QList<GearItem *> items = context()->fetch<GearItem>();
    QCOMPARE(items.size(), 1);
    QCOMPARE(items.at(0)->name(), QStringLiteral("second"));
    // A created item given no kind gets "other".
    QCOMPARE(items.at(0)->kindRaw(), QStringLiteral("other"));
    // Given no addedAt, a created item takes the current time, strictly between the two clock
    // readings.
    QVERIFY(items.at(0)->addedAtMicros() > before && items.at(0)->addedAtMicros() < Clock::nowMicros());
}

QTEST_GUILESS_MAIN(TestSyncGear)
#include "tst_syncgear.moc"
