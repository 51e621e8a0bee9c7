/*
 * Exercises the persistent store end to end. Containers are opened on files in a temporary folder,
 * and records are inserted, fetched, edited and removed through the main context, with saves that
 * are explicit, automatic, or done on close. Large byte fields such as storyboards and thumbnails
 * go to files in the container's external folder. Several tests read the disk directly through
 * separate SQLite connections to see what really reached it. The same executable also serves as a
 * child editor, since main runs runEditor when given --editor and a path, and full disks are
 * simulated with a per-process file size limit or a small drive that is filled up.
 */
#include "ChecklistItem.h"
#include "Clock.h"
#include "Deliverable.h"
#include "GearItem.h"
#include "LessonProgress.h"
#include "ReviewRecord.h"
#include "Shoot.h"
#include "Shot.h"
#include "SmallDrive.h"
#include "store/ModelContainer.h"
#include "store/Query.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QProcess>
#include <QRandomGenerator>
#include <QSet>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>
#include <csignal>
#include <cstdio>
#include <sys/resource.h>

namespace {
// Returns null on failure after logging the reason, so a test can QVERIFY the result and still see
// why it failed.
std::unique_ptr<ModelContainer> openAt(const QString &path)
{
    QString error;
    auto c = ModelContainer::open(path, &error);
    if (!c)
        qWarning() << "open failed:" << error;
    return c;
}

// Creates a shoot with fixed sample fields and no deliverables. It is inserted nowhere, so tests
// either insert it or hold it in a unique_ptr.
Shoot *makeShoot(const QString &title)
{
    return new Shoot(title, QStringLiteral("Client"), ShootType::wedding, QDateTime::currentDateTimeUtc(),
                     QStringLiteral("Porto"), false, true, QStringLiteral("goal"), QStringLiteral("audience"), {});
}

// order sets both the shot's order and its title: makeShot(2) is titled Shot 2.
Shot *makeShot(int order)
{
    return new Shot(order, QStringLiteral("Ceremony"), QStringLiteral("Shot %1").arg(order), ShotSize::wide,
                    ShotAngle::eye, QStringLiteral("pushIn"), QStringLiteral("24-70"), ShotPriority::mustHave, 5,
                    false);
}

// Adds the database to its WAL file, where recent writes sit until they are checkpointed, so data
// written to either one counts.
qint64 fileSizeWithWal(const QString &path)
{
    return QFileInfo(path).size() + QFileInfo(path + QStringLiteral("-wal")).size();
}

// Reads the first gear item's name straight from the file through a separate connection, bypassing
// the container, to prove a change reached the disk. The inner scope destroys the QSqlDatabase
// handle before removeDatabase, which Qt needs in order to drop the connection cleanly. An empty
// result means the query found nothing.
QString peekGearName(const QString &file)
{
    QString name;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("peek"));
        db.setDatabaseName(file);
        db.open();
        QSqlQuery q(db);
        if (q.exec(QStringLiteral("SELECT name FROM gear_item ORDER BY id")) && q.next())
            name = q.value(0).toString();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("peek"));
    return name;
}

// The ledger entries of `scope` as they are on the disk.
QHash<QString, QByteArray> peekLedger(const QString &file, const QString &scope)
{
    // Works like peekGearName: the scope is bound as a parameter and every matching row is
    // collected into the hash.
    QHash<QString, QByteArray> out;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("peek"));
        db.setDatabaseName(file);
        db.open();
        QSqlQuery q(db);
        q.prepare(QStringLiteral("SELECT key, value FROM ledger WHERE scope = ?"));
        q.bindValue(0, scope);
        if (q.exec())
            while (q.next())
                out.insert(q.value(0).toString(), q.value(1).toByteArray());
    }
    QSqlDatabase::removeDatabase(QStringLiteral("peek"));
    return out;
}

// Sizes run from 8 KiB to 32 KiB in 4 KiB steps chosen by n mod 7: n = 10 gives 8192 + 3 × 4096 =
// 20480 bytes.
QByteArray boardBytes(int n)
{
    // Incompressible and of varying size, so writes take varying time.
    QByteArray bytes(8 * 1024 + (n % 7) * 4096, Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes.size(); ++i)
        bytes[i] = char(QRandomGenerator::global()->generate());
    return bytes;
}

// Child process for the crash test: edits and saves in a loop, printing the
// number of each completed save; the parent kills it at a random moment.
// Each round adds an item and a shoot of three shots with storyboards,
// replaces a storyboard now and then and deletes the oldest shoot, so files
// are written, replaced and removed around the kill.
int runEditor(const QString &path)
{
    // Exit code 2 marks an open failure and 3 a save failure. The loop never ends by itself; the
    // parent's kill stops it.
    auto container = openAt(path);
    if (!container)
        return 2;
    ModelContext *ctx = container->mainContext();
    // Numbering resumes after the items already stored, so n matches the item count across
    // successive children.
    for (int n = int(ctx->fetchCount<GearItem>()) + 1;; ++n) {
        ctx->insert(new GearItem(QStringLiteral("item %1").arg(n), GearKind::tripod, {}, {}, false));
        Shoot *shoot = makeShoot(QStringLiteral("shoot %1").arg(n));
        for (int i = 0; i < 3; ++i) {
            Shot *shot = makeShot(i);
            shot->setStoryboard(boardBytes(n + i));
            shoot->addShot(shot);
        }
        ctx->insert(shoot);
        // A fetch without a sort returns insertion order, so first() is the oldest item and
        // at(size - 2) is the second newest shoot.
        const auto items = ctx->fetch<GearItem>();
        items.first()->setNotes(QStringLiteral("edit %1").arg(n));
        const auto shoots = ctx->fetch<Shoot>();
        // Every third round replaces an existing storyboard, which writes a new file and drops the
        // old one.
        if (n % 3 == 0 && shoots.size() > 1)
            shoots.at(shoots.size() - 2)->orderedShots().first()->setStoryboard(boardBytes(n));
        // Every fifth round, once more than three shoots exist, deletes the oldest shoot along
        // with its shots' files.
        if (n % 5 == 0 && shoots.size() > 3)
            ctx->remove(shoots.first());
        if (!ctx->save())
            return 3;
        // The number is printed only after save returns true, and it is flushed at once because a
        // SIGKILL would discard anything still buffered. The parent takes the last printed number
        // as a save known to be complete.
        std::printf("%d\n", n);
        std::fflush(stdout);
    }
}

// What a kill may have left: SQLite's own checks, and files against rows.
QStringList storeFaults(const ModelContainer &c)
{
    QStringList faults;
    // A connection name of its own, so this check cannot clash with the peek helpers' connection.
    const QString connection = QStringLiteral("crash-check");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(c.path());
        if (!db.open())
            return {QStringLiteral("cannot open for checking")};
        QSqlQuery q(db);
        // integrity_check returns the single row ok when the database is sound. Any other value,
        // or no row at all, is reported.
        if (!q.exec(QStringLiteral("PRAGMA integrity_check")) || !q.next() || q.value(0).toString() != "ok")
            faults << QStringLiteral("integrity: ") + q.value(0).toString();
        QSqlQuery fk(db);
        // foreign_key_check returns one row per violation, so any row is a fault.
        if (!fk.exec(QStringLiteral("PRAGMA foreign_key_check")))
            faults << QStringLiteral("foreign key check did not run");
        else if (fk.next())
            faults << QStringLiteral("foreign key: ") + fk.value(0).toString();
        // The storyboard column holds the file name of each shot's external file. The two loops
        // report files that no row names, and names that have no file.
        QSet<QString> named;
        QSqlQuery boards(db);
        boards.exec(QStringLiteral("SELECT storyboard FROM shot WHERE storyboard IS NOT NULL"));
        while (boards.next())
            named.insert(boards.value(0).toString());
        const QDir files(c.externalFolder());
        const QStringList present = files.entryList(QDir::Files);
        for (const QString &name : present)
            if (!named.contains(name))
                faults << QStringLiteral("orphan file ") + name;
        for (const QString &name : named)
            if (!present.contains(name))
                faults << QStringLiteral("row names a missing file ") + name;
    }
    QSqlDatabase::removeDatabase(connection);
    return faults;
}
} // namespace

class TestStore : public QObject {
    Q_OBJECT

private slots:
    void newRecordsTakeTheirDefaults();
    void shootGraphSurvivesReopenAndDeletesWithCascade();
    void childAddedToStoredShootIsStored();
    void storyboardLivesOutsideTheDatabase();
    void replacingExternalBytesRemovesTheOldFile();
    void changesSaveThemselves();
    void burstOfInsertsKeepsOrder();
    void fetchSortsStably_data();
    void fetchSortsStably();
    void queryFollowsChanges();
    void lessonIDIsUnique();
    void newerStoreIsRefused();
    void unusableFolderIsReported();
    void unknownRawValuesStillLoad();
    void emptyOptionalTextIsNotAbsent();
    void deliverablesJson();
    void killedEditorNeverCorruptsTheStore();
    void secondOpenerIsRefused();
    void fullDiskKeepsChangesAndSavesTheRest();
    void fullDiskAtCreationSaysWhy();
    void fullDiskStillOpensAndSavesOnceThereIsRoom();
    void fullDiskStopsAtAStoreToMigrate();

private:
    // Removed with its contents when the test object is destroyed, so each run starts with fresh
    // files.
    QTemporaryDir m_dir;
    QString path(const char *name) const { return m_dir.filePath(QString::fromLatin1(name)); }
};

void TestStore::newRecordsTakeTheirDefaults()
{
    // These records never enter a store, so their defaults come from the constructors alone.
    std::unique_ptr<Shoot> shoot(makeShoot(QStringLiteral("A")));
    QCOMPARE(shoot->mediumRaw(), QStringLiteral("video"));
    QVERIFY(shoot->deliverables().isEmpty());
    QVERIFY(shoot->shots().isEmpty());
    QVERIFY(shoot->checklist().isEmpty());
    QVERIFY(!shoot->syncID());

    std::unique_ptr<Shot> shot(makeShot(0));
    QCOMPARE(shot->done(), false);
    QCOMPARE(shot->notes(), QString());
    std::unique_ptr<ChecklistItem> item(new ChecklistItem(ChecklistPhase::prep, QStringLiteral("x"), 0));
    QCOMPARE(item->done(), false);

    const qint64 before = QDateTime::currentMSecsSinceEpoch();
    std::unique_ptr<LessonProgress> progress(new LessonProgress(QStringLiteral("composition")));
    QCOMPARE(progress->cardsRead(), false);
    QCOMPARE(progress->bestScore(), 0);
    QCOMPARE(progress->quizTotal(), 0);
    QCOMPARE(progress->drillDone(), false);
    // updatedAt is set to about now at construction; two seconds allows for a slow machine.
    QVERIFY(qAbs(progress->updatedAt().toMSecsSinceEpoch() - before) < 2000);

    std::unique_ptr<ReviewRecord> review(
        new ReviewRecord(QStringLiteral("t"), ReviewKind::photo, {}, {}, {}, {}, {}, {}, std::nullopt, {}));
    QCOMPARE(review->kindRaw(), QStringLiteral("photo"));
    QVERIFY(!review->adviceNoteData());
    // A timeline that JSON cannot carry leaves the field empty, and the record still saves.
    ReviewTimeline bad;
    bad.exposure.append(TimePoint{0, std::numeric_limits<double>::quiet_NaN()});
    std::unique_ptr<ReviewRecord> withBad(
        new ReviewRecord(QStringLiteral("t"), ReviewKind::video, {}, {}, {}, {}, bad, {}, L("a", "b"), {}));
    // The NaN timeline leaves its field empty, while the advice note, given as the ninth argument,
    // is stored.
    QVERIFY(withBad->timelineData().isEmpty());
    QVERIFY(withBad->adviceNoteData());
}

void TestStore::shootGraphSurvivesReopenAndDeletesWithCascade()
{
    const QString file = path("graph.store");
    {
        auto c = openAt(file);
        QVERIFY(c);
        Shoot *shoot = makeShoot(QStringLiteral("Wedding"));
        for (int i = 0; i < 3; ++i) {
            Shot *s = makeShot(i);
            // Each storyboard is different and needs its own external file, which makes three in
            // all after the save.
            s->setStoryboard(QByteArray(1000, char('a' + i)));
            shoot->addShot(s);
        }
        for (int i = 0; i < 5; ++i)
            shoot->addChecklistItem(new ChecklistItem(ChecklistPhase::setup, QStringLiteral("line %1").arg(i), i));
        c->mainContext()->insert(shoot);
        // The shots count in the context as soon as their shoot is inserted, before any save.
        QCOMPARE(c->mainContext()->fetchCount<Shot>(), 3);
        QVERIFY(c->mainContext()->save());
        QCOMPARE(QDir(c->externalFolder()).entryList(QDir::Files).size(), 3);
    }
    {
        auto c = openAt(file);
        QVERIFY(c);
        ModelContext *ctx = c->mainContext();
        const auto shoots = ctx->fetch<Shoot>();
        QCOMPARE(shoots.size(), 1);
        Shoot *shoot = shoots.first();
        QCOMPARE(shoot->title(), QStringLiteral("Wedding"));
        QCOMPARE(shoot->shots().size(), 3);
        QCOMPARE(shoot->checklist().size(), 5);
        // The link from shot back to shoot is restored on reopen.
        QCOMPARE(shoot->shots().at(1)->shoot(), shoot);
        QCOMPARE(shoot->shots().at(2)->storyboard().value(), QByteArray(1000, 'c'));
        QCOMPARE(shoot->checklist().at(4)->text(), QStringLiteral("line 4"));

        // Removing one shot takes it out of its shoot.
        Shot *first = shoot->shots().first();
        ctx->remove(first);
        QCOMPARE(shoot->shots().size(), 2);
        // Removing the shoot also removes its remaining shots and checklist items, and the save
        // deletes their storyboard files.
        ctx->remove(shoot);
        QCOMPARE(ctx->fetchCount<Shoot>() + ctx->fetchCount<Shot>() + ctx->fetchCount<ChecklistItem>(), 0);
        QVERIFY(ctx->save());
        QCOMPARE(QDir(c->externalFolder()).entryList(QDir::Files).size(), 0);
    }
    // A third open confirms the deletions were written to disk, not only applied in memory.
    auto c = openAt(file);
    QVERIFY(c);
    QCOMPARE(c->mainContext()->fetchCount<Shoot>() + c->mainContext()->fetchCount<Shot>() +
                 c->mainContext()->fetchCount<ChecklistItem>(),
             0);
}

void TestStore::childAddedToStoredShootIsStored()
{
    const QString file = path("child.store");
    {
        auto c = openAt(file);
        Shoot *shoot = c->mainContext()->insert(makeShoot(QStringLiteral("S")));
        QVERIFY(c->mainContext()->save());
        // The shot and the item are added after the last explicit save, so closing the container
        // at the end of the block must write them.
        shoot->addShot(makeShot(7));
        shoot->addChecklistItem(new ChecklistItem(ChecklistPhase::wrap, QStringLiteral("Back up cards"), 0));
    }
    auto c = openAt(file);
    Shoot *shoot = c->mainContext()->fetch<Shoot>().first();
    QCOMPARE(shoot->shots().size(), 1);
    QCOMPARE(shoot->shots().first()->order(), 7);
    QCOMPARE(shoot->checklist().size(), 1);
}

void TestStore::storyboardLivesOutsideTheDatabase()
{
    const QString file = path("blob.store");
    auto c = openAt(file);
    QVERIFY(c);
    Shoot *shoot = makeShoot(QStringLiteral("S"));
    shoot->addShot(makeShot(0));
    c->mainContext()->insert(shoot);
    QVERIFY(c->mainContext()->save());
    // Measured after a save, so the growth below is only what the storyboard adds.
    const qint64 before = fileSizeWithWal(file);

    // Random bytes cannot be compressed, so 2 MiB placed in the database could not hide under the
    // 100 KiB bound.
    QByteArray image(2 * 1024 * 1024, Qt::Uninitialized);
    for (qsizetype i = 0; i < image.size(); ++i)
        image[i] = char(QRandomGenerator::global()->generate());
    shoot->shots().first()->setStoryboard(image);
    QVERIFY(c->mainContext()->save());
    QVERIFY2(fileSizeWithWal(file) - before < 100 * 1024, "the image went into the database");
    // Closing and reopening proves the bytes are read back from the external file.
    c.reset();

    auto again = openAt(file);
    QCOMPARE(again->mainContext()->fetch<Shot>().first()->storyboard().value(), image);
}

void TestStore::replacingExternalBytesRemovesTheOldFile()
{
    auto c = openAt(path("replace.store"));
    auto *review = new ReviewRecord(QStringLiteral("r"), ReviewKind::video, {}, {}, QByteArray("one"), {}, {}, {},
                                    std::nullopt, {});
    c->mainContext()->insert(review);
    QVERIFY(c->mainContext()->save());
    // Replacing the thumbnail must delete the old value's file, leaving one file, and clearing it
    // leaves none.
    review->setThumbnail(QByteArray("two"));
    QVERIFY(c->mainContext()->save());
    QCOMPARE(QDir(c->externalFolder()).entryList(QDir::Files).size(), 1);
    review->setThumbnail(std::nullopt);
    QVERIFY(c->mainContext()->save());
    QCOMPARE(QDir(c->externalFolder()).entryList(QDir::Files).size(), 0);
    QVERIFY(!review->hasThumbnail());
}

void TestStore::changesSaveThemselves()
{
    const QString file = path("auto.store");
    auto c = openAt(file);
    auto *item = c->mainContext()->insert(new GearItem(QStringLiteral("Tripod"), GearKind::tripod, {}, {}, false));
    QVERIFY(c->mainContext()->save());
    item->setName(QStringLiteral("Renamed"));
    QVERIFY(c->mainContext()->hasChanges());
    // No explicit save: the change reaches the disk on its own, read here through a second connection.
    QTRY_VERIFY_WITH_TIMEOUT(!c->mainContext()->hasChanges(), 60000);
    QCOMPARE(peekGearName(file), QStringLiteral("Renamed"));
    // And pending changes are written when the store closes.
    item->setName(QStringLiteral("At quit"));
    // Destroying the container without a save must still write the pending rename.
    c.reset();
    auto reopened = openAt(file);
    QCOMPARE(reopened->mainContext()->fetch<GearItem>().first()->name(), QStringLiteral("At quit"));
}

void TestStore::burstOfInsertsKeepsOrder()
{
    auto c = openAt(path("burst.store"));
    // All fifty are inserted with no save in between.
    for (int i = 0; i < 50; ++i)
        c->mainContext()->insert(new GearItem(QString::number(i), GearKind::other, {}, {}, false));
    QVERIFY(c->mainContext()->save());
    const QString file = c->path();
    c.reset();
    auto again = openAt(file);
    // Sorting by addedAt descending must give 49 down to 0. Because ties keep insertion order in
    // both directions, this holds only if each insert got a later addedAt than the one before it.
    const auto items = again->mainContext()->fetch<GearItem>(QStringLiteral("addedAt"), false);
    QCOMPARE(items.size(), 50);
    for (int i = 0; i < 50; ++i)
        QCOMPARE(items.at(i)->name(), QString::number(49 - i));
}

void TestStore::fetchSortsStably_data()
{
    QTest::addColumn<QString>("sortBy");
    QTest::addColumn<bool>("ascending");
    QTest::addColumn<QStringList>("names");
    // An empty sortBy keeps the order of insertion: b, a, c, d.
    QTest::newRow("insertion order") << "" << true << QStringList{"b", "a", "c", "d"};
    QTest::newRow("by name") << "name" << true << QStringList{"a", "b", "c", "d"};
    QTest::newRow("by name, latest first") << "name" << false << QStringList{"d", "c", "b", "a"};
    // Equal kinds keep the order they were added in, either way.
    QTest::newRow("by kind") << "kindRaw" << true << QStringList{"a", "d", "b", "c"};
    QTest::newRow("by kind, descending") << "kindRaw" << false << QStringList{"b", "c", "a", "d"};
    // A date sorts on its number; b and c were added on the same day, as were a and d.
    QTest::newRow("by date") << "addedAt" << true << QStringList{"a", "d", "b", "c"};
    QTest::newRow("by date, latest first") << "addedAt" << false << QStringList{"b", "c", "a", "d"};
}

void TestStore::fetchSortsStably()
{
    QFETCH(QString, sortBy);
    QFETCH(bool, ascending);
    QFETCH(QStringList, names);
    // One store per row, named after the data tag, so rows never see each other's items.
    auto c = openAt(m_dir.filePath(QString::fromLatin1(QTest::currentDataTag()) + QStringLiteral(".store")));
    ModelContext *ctx = c->mainContext();
    const QList<std::pair<const char *, GearKind>> items = {
        {"b", GearKind::tripod}, {"a", GearKind::camera}, {"c", GearKind::tripod}, {"d", GearKind::camera}};
    const QDateTime day(QDate(2026, 5, 2), QTime(9, 0), QTimeZone::utc());
    for (const auto &[name, kind] : items)
        ctx->insert(new GearItem(QString::fromLatin1(name), kind, {}, {}, false))
            ->setAddedAt(kind == GearKind::tripod ? day.addDays(1) : day);
    QStringList got;
    for (const GearItem *g : ctx->fetch<GearItem>(sortBy, ascending))
        got << g->name();
    QCOMPARE(got, names);
}

void TestStore::queryFollowsChanges()
{
    auto c = openAt(path("query.store"));
    ModelContext *ctx = c->mainContext();
    // A live query over gear items sorted by name, watched by the spy below.
    Query query(ctx, QStringLiteral("GearItem"), QStringLiteral("name"));
    QSignalSpy counted(&query, &Query::countChanged);
    auto *b = ctx->insert(new GearItem(QStringLiteral("B"), GearKind::tripod, {}, {}, false));
    ctx->insert(new GearItem(QStringLiteral("A"), GearKind::tripod, {}, {}, false));
    QCOMPARE(query.count(), 2);
    // A sorts before B.
    QCOMPARE(qobject_cast<GearItem *>(query.get(0))->name(), QStringLiteral("A"));
    b->setName(QStringLiteral("0"));
    // After the rename, 0 sorts before A, so the query has re-sorted without being asked.
    QCOMPARE(qobject_cast<GearItem *>(query.get(0))->name(), QStringLiteral("0"));
    ctx->remove(b);
    QCOMPARE(query.count(), 1);
    // The count went from 0 to 1 to 2 on the inserts and from 2 to 1 on the removal. The rename
    // changed no count, which makes three signals.
    QCOMPARE(counted.count(), 3);
}

void TestStore::lessonIDIsUnique()
{
    const QString file = path("lesson.store");
    auto c = openAt(file);
    auto *first = c->mainContext()->insert(new LessonProgress(QStringLiteral("composition")));
    auto *second = new LessonProgress(QStringLiteral("composition"));
    second->setBestScore(3);
    // Inserting a second record with the same lesson ID returns the one already there, which takes
    // on the new best score, so only one record exists.
    QCOMPARE(c->mainContext()->insert(second), first);
    QCOMPARE(first->bestScore(), 3);
    QCOMPARE(c->mainContext()->fetchCount<LessonProgress>(), 1);
    QVERIFY(c->mainContext()->save());
}

void TestStore::newerStoreIsRefused()
{
    const QString file = path("newer.store");
    {
        auto c = openAt(file);
        QVERIFY(c);
    }
    {
        // A separate connection sets the schema version far above anything the store knows.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bump"));
        db.setDatabaseName(file);
        QVERIFY(db.open());
        QSqlQuery(db).exec(QStringLiteral("PRAGMA user_version = 99"));
        db.close();
    }
    // The handle has been closed and its scope left, so no copy of the connection remains when it
    // is removed.
    QSqlDatabase::removeDatabase(QStringLiteral("bump"));
    QString error;
    QVERIFY(!ModelContainer::open(file, &error));
    QVERIFY2(error.contains(QStringLiteral("newer")), qPrintable(error));
}

void TestStore::unusableFolderIsReported()
{
    // A plain file where the folder should be.
    const QString blocker = path("blocker");
    // A regular file named blocker means blocker/sub cannot be created as a folder.
    QFile f(blocker);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    QString error;
    QVERIFY(!ModelContainer::open(blocker + QStringLiteral("/sub/default.store"), &error));
    QVERIFY(!error.isEmpty());
}

void TestStore::unknownRawValuesStillLoad()
{
    const QString file = path("raw.store");
    {
        auto c = openAt(file);
        auto *g = c->mainContext()->insert(new GearItem(QStringLiteral("Ship"), GearKind::other, {}, {}, false));
        // A raw value that no enum knows is stored as written. There is no explicit save, so
        // closing the container writes it.
        g->setKindRaw(QStringLiteral("spaceship"));
    }
    auto c = openAt(file);
    QCOMPARE(c->mainContext()->fetch<GearItem>().first()->kindRaw(), QStringLiteral("spaceship"));
}

// An empty optional text (a kit item the user unlinked) stays empty, not
// absent, through a save and a reopen: also an empty text that comes as a
// null string (as JSON and the screens hand them over).
void TestStore::emptyOptionalTextIsNotAbsent()
{
    const QString file = path("empty.store");
    {
        auto c = openAt(file);
        ModelContext *context = c->mainContext();
        // Three kinds of model ID: an empty string, a null string, and no value.
        context->insert(new GearItem(QStringLiteral("Empty"), GearKind::camera, {}, QStringLiteral(""), false));
        context->insert(new GearItem(QStringLiteral("Null"), GearKind::camera, {}, QString(), false));
        context->insert(new GearItem(QStringLiteral("Absent"), GearKind::camera, {}, std::nullopt, false));
        QVERIFY(context->save());
    }
    auto c = openAt(file);
    QHash<QString, std::optional<QString>> ids;
    for (GearItem *g : c->mainContext()->fetch<GearItem>())
        ids.insert(g->name(), g->modelID());
    // QString treats null and empty as equal, so these two lines check that a value is present,
    // not which kind of empty came back.
    QCOMPARE(ids.value(QStringLiteral("Empty")), std::optional<QString>(QString()));
    QCOMPARE(ids.value(QStringLiteral("Null")), std::optional<QString>(QString()));
    QCOMPARE(ids.value(QStringLiteral("Absent")), std::optional<QString>());
}

void TestStore::deliverablesJson()
{
    Deliverable d;
    d.title = QStringLiteral("Film");
    d.length = QStringLiteral("3 min");
    d.aspect = QStringLiteral("16:9");
    const QJsonObject o = d.toJson();
    // Five keys, including delivered; its absence, or a string where a bool belongs, must make
    // decoding fail.
    QCOMPARE(o.keys().size(), 5);
    QCOMPARE(Deliverable::fromJson(o).value(), d);
    QJsonObject missing = o;
    missing.remove(QStringLiteral("delivered"));
    QVERIFY(!Deliverable::fromJson(missing));
    QJsonObject mistyped = o;
    mistyped.insert(QStringLiteral("delivered"), QStringLiteral("yes"));
    QVERIFY(!Deliverable::fromJson(mistyped));

    auto c = openAt(path("deliverables.store"));
    Shoot *shoot = c->mainContext()->insert(makeShoot(QStringLiteral("D")));
    shoot->setDeliverables({d});
    QVERIFY(c->mainContext()->save());
    const QString file = c->path();
    c.reset();
    auto again = openAt(file);
    // The list survives a save and a reopen as part of the shoot.
    QCOMPARE(again->mainContext()->fetch<Shoot>().first()->deliverables(), QList<Deliverable>{d});
}

void TestStore::killedEditorNeverCorruptsTheStore()
{
    // tools/store-soak runs many more kills.
    const int kills = qEnvironmentVariableIsSet("LOMVU_KILLS") ? qEnvironmentVariableIntValue("LOMVU_KILLS") : 12;
    const QString file = path("crash.store");
    int lastCompleted = 0;
    for (int round = 0; round < kills; ++round) {
        QProcess child;
        // The test binary itself is started in editor mode; see main.
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--editor"), file});
        QVERIFY(child.waitForStarted());
        // Let it get some saves done, then kill it wherever it is.
        const int wait = 30 + int(QRandomGenerator::global()->bounded(200));
        QTest::qWait(wait);
        ::kill(pid_t(child.processId()), SIGKILL);
        child.waitForFinished();
        // Only the last non-empty line matters: the number of the last save the child finished.
        const QList<QByteArray> lines = child.readAllStandardOutput().split('\n');
        for (const QByteArray &l : lines)
            if (!l.trimmed().isEmpty())
                lastCompleted = l.trimmed().toInt();

        auto c = openAt(file);
        QVERIFY2(c, "the store did not open after a kill");
        ModelContext *ctx = c->mainContext();
        // Every completed save is there, and every shoot is whole.
        QVERIFY2(ctx->fetchCount<GearItem>() >= lastCompleted, qPrintable(QStringLiteral("round %1").arg(round)));
        // A shoot is inserted together with its three shots in one save, so a shoot with fewer
        // shots, or a shot without its storyboard, means a save was torn.
        for (Shoot *s : ctx->fetch<Shoot>()) {
            QCOMPARE(s->shots().size(), 3);
            for (Shot *shot : s->shots())
                QVERIFY(shot->storyboard().has_value() && !shot->storyboard()->isEmpty());
        }
        const QStringList faults = storeFaults(*c);
        QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("round %1: ").arg(round) + faults.join(u'\n')));
        // The next child numbers from the item count, so the expected minimum continues from here.
        lastCompleted = int(ctx->fetchCount<GearItem>());
    }
    // At least one save must have finished over all rounds, or the rounds proved nothing.
    QVERIFY(lastCompleted > 0);
}

void TestStore::secondOpenerIsRefused()
{
    const QString file = path("locked.store");
    QString error;
    auto first = ModelContainer::open(file, &error);
    QVERIFY2(first, qPrintable(error));
    // A second open in the same process fails while the first container is alive.
    QVERIFY(!ModelContainer::open(file, &error));
    QVERIFY2(error.contains(QLatin1String("already open")), qPrintable(error));
    first.reset();

    // Another process holds it while it edits.
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--editor"), file});
    QVERIFY(child.waitForStarted());
    // The first printed line means the child has opened the store and finished a save, so it holds
    // the store.
    QVERIFY(child.waitForReadyRead(10000));
    error.clear();
    QVERIFY(!ModelContainer::open(file, &error));
    QVERIFY2(error.contains(QLatin1String("already open")), qPrintable(error));
    ::kill(pid_t(child.processId()), SIGKILL);
    child.waitForFinished();
    // Once the child is dead, its hold on the file is gone and the store opens again.
    QVERIFY(ModelContainer::open(file, &error));
}

namespace {
// Files of this process may grow to `bytes` and no further, as on a full disk.
struct FileSizeLimit {
    // The limits in force before, which the destructor puts back.
    rlimit saved{};
    explicit FileSizeLimit(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &saved);
        ::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved;
        // Only the soft limit changes. The hard limit stays, so the destructor can raise the soft
        // limit back.
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() { ::setrlimit(RLIMIT_FSIZE, &saved); }
};

} // namespace

void TestStore::fullDiskKeepsChangesAndSavesTheRest()
{
    const QString file = path("full.store");
    auto c = openAt(file);
    QVERIFY(c);
    ModelContext *ctx = c->mainContext();
    GearItem *item = ctx->insert(new GearItem(QStringLiteral("before"), GearKind::tripod, {}, {}, false));
    Shoot *shoot = makeShoot(QStringLiteral("Boards"));
    shoot->addShot(makeShot(0));
    ctx->insert(shoot);
    QVERIFY(ctx->save());
    Shot *shot = shoot->shots().first();

    // The larger of the store and its WAL file, plus 96 KiB. That leaves room for small writes,
    // while the storyboard, 256 KiB larger than this, cannot fit.
    const qint64 room = std::max(QFileInfo(file).size(), QFileInfo(file + QStringLiteral("-wal")).size()) + 96 * 1024;
    const QByteArray board(int(room) + 256 * 1024, 'b');
    QSignalSpy failures(ctx, &ModelContext::saveFailed);
    const QString scope = QStringLiteral("boards");
    // Saved before the limit is set, so the disk holds kept = before to compare against.
    ctx->setLedgerEntry(scope, QStringLiteral("kept"), QByteArray("before"));
    QVERIFY(ctx->save());
    {
        FileSizeLimit full{rlim_t(room)};
        shot->setStoryboard(board);
        // Bookkeeping of the picture waits for the picture.
        ctx->setLedgerEntry(scope, QStringLiteral("kept"), QByteArray("after"));
        ctx->setLedgerEntry(scope, QStringLiteral("new"), QByteArray("entry"));
        item->setName(QStringLiteral("after"));
        QString error;
        // The save fails as a whole, emits saveFailed exactly once, and leaves the changes
        // pending.
        QVERIFY(!ctx->save(&error));
        // The reason is the system's, not "Unknown error".
        QVERIFY2(error.startsWith(QLatin1String("Could not write a stored file: ")) &&
                     error.contains(QLatin1String("too large"), Qt::CaseInsensitive),
                 qPrintable(error));
        QCOMPARE(failures.count(), 1);
        QVERIFY(ctx->hasChanges());
        QVERIFY(shot->storyboard() == board); // still in memory
        // The unrelated edit reached the disk all the same.
        QCOMPARE(peekGearName(file), QStringLiteral("after"));
        // No storyboard file survives the failed write.
        QVERIFY(!QFileInfo::exists(c->externalFolder()) || QDir(c->externalFolder()).isEmpty());
        // On disk the ledger keeps its old state, while the context still holds both new entries
        // for the next save.
        QCOMPARE(peekLedger(file, scope), (QHash<QString, QByteArray>{{"kept", "before"}}));
        QCOMPARE(ctx->ledger(scope), (QHash<QString, QByteArray>{{"kept", "after"}, {"new", "entry"}}));
    }

    // Space is back: the next change takes the image along.
    item->setNotes(QStringLiteral("space again"));
    // Nothing saves explicitly here: the automatic save must store the notes and the waiting
    // storyboard.
    QTRY_VERIFY(!ctx->hasChanges());
    QVERIFY(ctx->lastError().isEmpty());
    c.reset();
    auto again = openAt(file);
    QVERIFY(again);
    const Shot *stored = again->mainContext()->fetch<Shoot>().first()->shots().first();
    QVERIFY(stored->storyboard() == board);
    QCOMPARE(again->mainContext()->fetch<GearItem>().first()->notes(), QStringLiteral("space again"));
    QCOMPARE(again->mainContext()->ledger(scope), (QHash<QString, QByteArray>{{"kept", "after"}, {"new", "entry"}}));
    // Clearing the scope and saving must leave only the new entry on disk, not the two older ones.
    again->mainContext()->clearLedger(scope);
    again->mainContext()->setLedgerEntry(scope, QStringLiteral("last"), QByteArray("one"));
    QVERIFY(again->mainContext()->save());
    QCOMPARE(peekLedger(file, scope), (QHash<QString, QByteArray>{{"last", "one"}}));
}

void TestStore::fullDiskAtCreationSaysWhy()
{
    QString error;
    std::unique_ptr<ModelContainer> c;
    {
        // 2048 bytes is less than creating a store needs, so the open fails. The limit is lifted
        // at the end of the block, before the checks.
        FileSizeLimit full(2048);
        c = ModelContainer::open(path("tiny.store"), &error);
    }
    QVERIFY(!c);
    // SQLite calls it an I/O error; the system said the file may not grow.
    QVERIFY2(error.startsWith(QLatin1String("Could not create the data store: the disk is full. Free some space on "
                                            "that disk and start Lomvu again (")),
             qPrintable(error));
}

// A store on a disk that filled up while Lomvu was closed: SQLite cannot
// grow the index it keeps beside the store, and calls that an I/O error.
// The store opens all the same, its records all there; a save fails,
// saying the disk is full, changes nothing on the disk and keeps the
// change; once there is room the next save stores it.
void TestStore::fullDiskStillOpensAndSavesOnceThereIsRoom()
{
    const QString folder = path("small-disk");
    // A 2 MiB drive at folder. why() explains when one cannot be made here, and the test then
    // skips.
    SmallDrive disk(folder, 2 * 1024 * 1024);
    if (!disk.why().isEmpty())
        QSKIP(qPrintable(QStringLiteral("no disk can be made here: ") + disk.why()));
    const QString file = folder + QStringLiteral("/default.store");
    {
        auto c = openAt(file);
        QVERIFY(c);
        c->mainContext()->insert(new GearItem(QStringLiteral("Canon R5"), GearKind::camera, {}, {}, false));
        QVERIFY(c->mainContext()->save());
    }
    // SHA-256 of the store file, or empty bytes if it cannot be read, used to show that a failed
    // save changed nothing.
    auto digest = [&file] {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256)
                                           : QByteArray();
    };
    const QByteArray before = digest();
    QVERIFY(!before.isEmpty());
    // Fills the drive so no file on it can grow.
    QVERIFY(disk.fill());

    QString error;
    auto c = ModelContainer::open(file, &error);
    QVERIFY2(c, qPrintable(error));
    ModelContext *ctx = c->mainContext();
    QCOMPARE(ctx->fetchCount<GearItem>(), 1);
    GearItem *item = ctx->fetch<GearItem>().first();
    QCOMPARE(item->name(), QStringLiteral("Canon R5"));
    item->setName(QStringLiteral("Canon R6"));
    // The rename must fail to save, stay in memory, and leave the file's bytes as they were.
    QVERIFY(!ctx->save(&error));
    QVERIFY2(ctx->lastFailure().text().startsWith(QLatin1String("the disk is full (")),
             qPrintable(ctx->lastFailure().text()));
    QVERIFY(ctx->hasChanges());
    QCOMPARE(item->name(), QStringLiteral("Canon R6"));
    QCOMPARE(digest(), before);

    // Deleting the filler file frees the drive, and the same pending change now saves.
    QVERIFY(QFile::remove(folder + QStringLiteral("/filler")));
    QVERIFY2(ctx->save(&error), qPrintable(error));
    QVERIFY(!ctx->hasChanges());
    c.reset();
    auto again = openAt(file);
    QVERIFY(again);
    QCOMPARE(again->mainContext()->fetch<GearItem>().first()->name(), QStringLiteral("Canon R6"));
}

// A store of an earlier version on a full disk cannot be brought up to date,
// nor shown as it is: the start stops, saying the disk is full, that the
// store was not changed, and that freeing space lets Lomvu open it.
void TestStore::fullDiskStopsAtAStoreToMigrate()
{
    const QString folder = path("small-disk-older");
    SmallDrive disk(folder, 2 * 1024 * 1024);
    if (!disk.why().isEmpty())
        QSKIP(qPrintable(QStringLiteral("no disk can be made here: ") + disk.why()));
    const QString file = folder + QStringLiteral("/default.store");
    QVERIFY(openAt(file));
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("older"));
        db.setDatabaseName(file);
        QVERIFY(db.open());
        // user_version 1 marks the store as an earlier version, so opening it needs an upgrade
        // that the full disk blocks.
        QVERIFY(QSqlQuery(db).exec(QStringLiteral("PRAGMA user_version = 1")));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("older"));
    QVERIFY(disk.fill());

    QString error;
    QVERIFY(!ModelContainer::open(file, &error));
    QVERIFY2(error.startsWith(QLatin1String("Could not open the data store: the disk is full. Nothing in it was "
                                            "changed: free some space on that disk and start Lomvu again (")),
             qPrintable(error));
}

int main(int argc, char **argv)
{
    // QProcess, QSignalSpy and the QTRY waits need an application object and its event loop.
    QCoreApplication app(argc, argv);
    // Exactly two arguments, --editor and a path, run the child editor instead of the tests.
    if (argc == 3 && qstrcmp(argv[1], "--editor") == 0)
        return runEditor(QString::fromLocal8Bit(argv[2]));
    TestStore test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_store.moc"
