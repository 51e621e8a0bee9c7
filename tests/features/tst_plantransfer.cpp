// Plan files through the shoot screens' transfer logic: export written whole,
// re-import to an equal shoot across time zones, the duplicate-title choice in
// both languages, the reader's refusals leaving the store untouched, and plan
// files handed over from outside.
#include "ChecklistItem.h"
#include "DriveLooks.h"
#include "FilePickers.h"
#include "FolderListing.h"
#include "PlanFile.h"
#include "PlanOpenRequests.h"
#include "PlanTransfer.h"
#include "Preferences.h"
#include "Shoot.h"
#include "Shot.h"
#include "store/ModelContext.h"

#include "FullDisk.h"
#include "TempProfile.h"

#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <atomic>
#include <condition_variable>
#include <ctime>
#include <memory>
#include <mutex>

namespace {
// Sets the process time zone for both the C library and Qt's local-time conversions. Changing TZ
// alone is not enough: tzset makes the C runtime read the variable again, so later local-time
// conversions follow the new zone.
void setZone(const char *zone)
{
    qputenv("TZ", zone);
    tzset();
}

// Builds a fake picture of exactly `size` bytes. It starts with the eight-byte PNG signature, then
// fills the rest with a repeating byte pattern. For size 5000 that is 8 signature bytes plus 4992
// filler bytes, whose values start 3, 10, 17 and wrap modulo 256. Tests compare these bytes before
// and after a round trip, and the pattern is fixed, so two calls with one size give equal arrays.
QByteArray pngBytes(int size)
{
    QByteArray bytes("\x89PNG\r\n\x1a\n", 8);
    // The loop runs until the array reaches `size`. A size of 8 or less adds nothing, and a size
    // below 8 still returns all eight signature bytes.
    for (int i = 0; bytes.size() < size; ++i)
        bytes.append(char(i * 7 + 3));
    return bytes;
}
} // namespace

// Each test slot gets a fresh temporary profile through init and cleanup. m_files holds fixture
// and export files and lives as long as the test object, so its files carry over from slot to
// slot, and writeFile overwrites files that share a name.
class TestPlanTransfer : public QObject {
    Q_OBJECT

    std::unique_ptr<TempProfile> m_profile;
    // Folder for plan files read or written by the tests. It is kept apart from the profile
    // folder, so profileFiles and storedFiles never count these files.
    QTemporaryDir m_files;

    // Every store access goes through the current profile, which init replaces before each test.
    // Calling this outside a test slot dereferences a null profile.
    ModelContext *context() const { return m_profile->context(); }

    // Files are read on a worker thread: waits until the one asked for is done.
    static bool idle(const PlanTransfer &transfer)
    {
        // Runs the event loop until the transfer stops being busy, giving up after 30 seconds. A
        // false result means the worker never finished, and callers wrap it in QVERIFY.
        return QTest::qWaitFor([&] { return !transfer.isBusy(); }, 30000);
    }

    // Inserts a plain shoot with fixed field values but does not save it. Callers that need it on
    // disk call save themselves, and tests that compare clients, such as the full-disk replace,
    // rely on these fixed values.
    Shoot *addShoot(const QString &title)
    {
        auto *shoot =
            new Shoot(title, QStringLiteral("Ana Silva"), ShootType::wedding,
                      QDateTime(QDate(2026, 5, 14), QTime(9, 30)), QStringLiteral("Lisboa"), false, true,
                      QStringLiteral("Tell the day"), QStringLiteral("Family"), QStringLiteral("Line 1\nLine 2"));
        // Only inserted: the context reports changes until the next save.
        context()->insert(shoot);
        return shoot;
    }

    // Builds a shoot that exercises every field the plan format carries. It has three shots given
    // out of order, unknown raw enum values that must survive a round trip, text with markup-like
    // characters and an ampersand, storyboards with and without the PNG signature, a shot with no
    // storyboard, two checklist items in reverse order, and two deliverables.
    Shoot *richShoot(const QString &title)
    {
        Shoot *shoot = addShoot(title);
        // Created with order 1, while the next shot has order 0, so describe only matches after a
        // round trip if the shots come back sorted by their order value and not by insertion.
        auto *a =
            new Shot(1, QStringLiteral("Ceremony"), QStringLiteral("Rings & vows"), ShotSize::closeUp, ShotAngle::high,
                     QStringLiteral("pushIn"), QStringLiteral("85mm"), ShotPriority::mustHave, 3, true);
        a->setDone(true);
        a->setNotes(QStringLiteral("Quiet <please>"));
        // Storyboard bytes whose 5000-byte length and pattern are checked through describe's hex
        // dump after import.
        a->setStoryboard(pngBytes(5000));
        a->setShoot(shoot);
        auto *b = new Shot(0, QStringLiteral("Arrival"), QStringLiteral("Car"), ShotSize::wide, ShotAngle::eye,
                           QString(), QStringLiteral("24mm"), ShotPriority::niceToHave, 7, false);
        // Storyboard bytes without the PNG signature, so the round trip must keep storyboards that
        // are not PNG.
        b->setStoryboard(QByteArray("\xff\xd8\xff\xe0 jpeg-ish", 14));
        b->setShoot(shoot);
        auto *c = new Shot(2, QStringLiteral("Party"), QStringLiteral("Dance"), ShotSize::medium, ShotAngle::low,
                           std::nullopt, QString(), ShotPriority::niceToHave, 1, false);
        // An unknown raw size must come back unchanged, not be forced to one of the known sizes.
        c->setSizeRaw(QStringLiteral("someFutureSize"));
        c->setShoot(shoot);
        (new ChecklistItem(ChecklistPhase::prep, QStringLiteral("Charge batteries"), 1))->setShoot(shoot);
        // Order 0 after an item with order 1, so describe's sort is what puts them in a stable
        // order.
        auto *done = new ChecklistItem(ChecklistPhase::wrap, QStringLiteral("Back up cards"), 0);
        done->setDone(true);
        done->setShoot(shoot);
        Deliverable film;
        film.title = QStringLiteral("Highlights");
        // Contains a non-ASCII dash, so the exported text must keep its encoding through the round
        // trip.
        film.length = QStringLiteral("3–5 min");
        film.aspect = QStringLiteral("16:9");
        film.delivered = true;
        Deliverable reel;
        reel.title = QStringLiteral("Reel");
        reel.length = QStringLiteral("30 s");
        reel.aspect = QStringLiteral("9:16");
        shoot->setDeliverables({film, reel});
        // Unknown raw shoot type, kept as text like the shot size above.
        shoot->setShootTypeRaw(QStringLiteral("someFutureType"));
        shoot->setMediumRaw(QStringLiteral("photo"));
        return shoot;
    }

    // Everything a user can see or edit of a shoot, children in order; the
    // shoot's day and time as local clock time.
    static QStringList describe(const Shoot *s)
    {
        // The shoot's own fields come first. The date goes through local time, so a shoot exported
        // in one zone and imported in another compares equal only if its wall-clock day and time
        // are kept, not its instant.
        QStringList out{s->title(),
                        s->client(),
                        s->shootTypeRaw(),
                        s->mediumRaw(),
                        s->date().toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm")),
                        s->locationName(),
                        QString::number(s->isIndoor()),
                        QString::number(s->wantsVertical()),
                        s->goal(),
                        s->audience(),
                        s->notes()};
        // Deliverables stay in stored order, because the order of the list is part of what must
        // come back.
        for (const Deliverable &d : s->deliverables()) {
            out << QStringLiteral("deliverable %1|%2|%3|%4").arg(d.title, d.length, d.aspect).arg(d.delivered);
        }
        // Each shot becomes one pipe-separated line. The first arg fills %1 with the order, the
        // multi-string arg fills %2 to %8, and a second template adds minutes, the vertical flag,
        // the done flag, notes and the storyboard as hex, or "none" when there is none.
        for (const Shot *shot : s->orderedShots())
            out << QStringLiteral("shot %1|%2|%3|%4|%5|%6|%7|%8")
                           .arg(shot->order())
                           .arg(shot->segment(), shot->title(), shot->sizeRaw(), shot->angleRaw(),
                                // The format has no empty technique: it reads as none.
                                shot->moveIDText().isEmpty() ? QStringLiteral("none") : shot->moveIDText(),
                                shot->lens(), shot->priorityRaw()) +
                       QStringLiteral("|%1|%2|%3|%4|%5")
                           .arg(shot->minutes())
                           .arg(shot->isVertical())
                           .arg(shot->done())
                           .arg(shot->notes(), QString::fromLatin1(shot->storyboard().value_or("none").toHex()));
        // The checklist is copied and sorted by order, so a store that returns items in another
        // sequence still gives the same description. The stable sort keeps items with equal orders
        // in their fetched sequence.
        QList<ChecklistItem *> items = s->checklist();
        std::stable_sort(items.begin(), items.end(),
                         [](const ChecklistItem *a, const ChecklistItem *b) { return a->order() < b->order(); });
        for (const ChecklistItem *item : items)
            out << QStringLiteral("check %1|%2|%3|%4")
                       .arg(item->phaseRaw(), item->text())
                       .arg(item->done())
                       .arg(item->order());
        // Two descriptions compare equal only if every visible field and child matches, in the
        // same order.
        return out;
    }

    // Titles of all stored shoots, in fetch order. Callers comparing more than one title sort the
    // list first.
    QStringList titles() const
    {
        QStringList out;
        for (const Shoot *s : context()->fetch<Shoot>())
            out << s->title();
        return out;
    }

    // Writes a fixture file into m_files and returns its full path. A short or failed write aborts
    // the whole test run through qFatal, not just the current test.
    QString writeFile(const QString &name, const QByteArray &bytes)
    {
        const QString path = m_files.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write fixture");
        return path;
    }

    // Gives the bytes of a full exported plan without leaving its shoot behind. The rich shoot is
    // exported, then removed and saved, so the store holds only what the caller adds next. It
    // dereferences the export result, so it assumes export succeeds.
    QByteArray planBytes(const QString &title)
    {
        Shoot *shoot = richShoot(title);
        // Export is synchronous here, unlike PlanTransfer::exportTo.
        const QByteArray bytes = *PlanFile::exportShoot(shoot);
        context()->remove(shoot);
        context()->save();
        return bytes;
    }

    // A plan of `shots` shots, each with a storyboard of `boardBytes` bytes (none when 0).
    static QByteArray bigPlan(const QString &title, int shots, int boardBytes = 0)
    {
        // The storyboard is encoded to base64 once and shared by every shot. Base64 grows bytes by
        // four thirds, so a board of 11 MB takes about 14.7 MB of file.
        const QString board = boardBytes > 0 ? QString::fromLatin1(pngBytes(boardBytes).toBase64()) : QString();
        QJsonArray list;
        for (int i = 0; i < shots; ++i) {
            // Shots carry only order and title. Every other field is left out, so the reader's
            // defaults apply.
            QJsonObject shot{{"order", i}, {"title", QStringLiteral("Shot %1").arg(i + 1)}};
            if (!board.isEmpty())
                shot.insert("storyboard", QJsonObject{{"mimeType", "image/png"}, {"data", board}});
            list.append(shot);
        }
        // Just the fields the reader checks first: format name, numeric version 1 and a shoot
        // object.
        const QJsonObject plan{
            {"format", "lomvu.shoot"}, {"version", 1}, {"shoot", QJsonObject{{"title", title}, {"shots", list}}}};
        // Compact output keeps the file size close to the payload, which matters where a test sits
        // just under the size limit.
        return QJsonDocument(plan).toJson(QJsonDocument::Compact);
    }

    // A plan whose shots have storyboards of these sizes, in order.
    static QByteArray planWithBoards(const QString &title, const QList<int> &boardBytes)
    {
        // Unlike bigPlan, each shot gets its own storyboard size, so full-disk tests can choose
        // which picture stops fitting.
        QJsonArray list;
        for (qsizetype i = 0; i < boardBytes.size(); ++i)
            list.append(QJsonObject{
                {"order", i},
                {"title", QStringLiteral("Shot %1").arg(i + 1)},
                {"storyboard", QJsonObject{{"mimeType", "image/png"},
                                           {"data", QString::fromLatin1(pngBytes(boardBytes.at(i)).toBase64())}}}});
        // Same header as bigPlan, version as a number.
        const QJsonObject plan{
            {"format", "lomvu.shoot"}, {"version", 1}, {"shoot", QJsonObject{{"title", title}, {"shots", list}}}};
        return QJsonDocument(plan).toJson(QJsonDocument::Compact);
    }

    QStringList storedFiles() const
    {
        // Files in the profile container's external folder, which the large-plan and full-disk
        // tests treat as where storyboard pictures are stored. Hidden files are included, so
        // leftover partial files count too.
        return QDir(m_profile->container()->externalFolder()).entryList(QDir::Files | QDir::Hidden);
    }

    // Every file under the profile's folder, with its size.
    QStringList profileFiles() const
    {
        // Path and size of every file, recursively, so any new, removed or grown file changes the
        // list.
        QStringList out;
        QDirIterator it(m_profile->folder(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            it.next();
            out << it.filePath() + u' ' + QString::number(it.fileInfo().size());
        }
        // Sorted, because directory iteration order is not fixed and the list is compared whole.
        out.sort();
        return out;
    }

private slots:
    // Each test starts in one known zone with a fresh, open profile. The zone is reset because
    // data rows of the round-trip test change it.
    void init()
    {
        setZone("Europe/Lisbon");
        m_profile = std::make_unique<TempProfile>();
        QVERIFY(m_profile->isOpen());
    }
    // Destroys the profile first, then restores the zone so a failing test that changed TZ does
    // not leak it into the next one.
    void cleanup()
    {
        m_profile.reset();
        setZone("Europe/Lisbon");
    }

    // Three rows: no zone change, and two crossings with large offsets in opposite directions, so
    // an import that kept the instant and not the wall-clock time would shift the shoot by many
    // hours.
    void exportThenImportGivesAnEqualShootAcrossZones_data()
    {
        QTest::addColumn<QByteArray>("exportZone");
        QTest::addColumn<QByteArray>("importZone");
        QTest::newRow("same zone") << QByteArray("Europe/Lisbon") << QByteArray("Europe/Lisbon");
        QTest::newRow("west to east") << QByteArray("America/New_York") << QByteArray("Asia/Tokyo");
        QTest::newRow("east to west") << QByteArray("Pacific/Auckland") << QByteArray("America/Los_Angeles");
    }
    // The shoot is built and described in the export zone, exported, deleted from the store, then
    // imported in the other zone and described again. The two descriptions must match field for
    // field.
    void exportThenImportGivesAnEqualShootAcrossZones()
    {
        QFETCH(QByteArray, exportZone);
        QFETCH(QByteArray, importZone);
        // Set before the shoot exists, so its date is read as local time in the export zone.
        setZone(exportZone.constData());
        Shoot *original = richShoot(QStringLiteral("Ana & Rui"));
        QVERIFY(context()->save());
        const QStringList before = describe(original);

        PlanTransfer transfer(context());
        QSignalSpy exported(&transfer, &PlanTransfer::exported);
        // The suggested name goes into a subfolder that is created just below, because exporting
        // to a folder that is not there fails.
        const QString target = m_files.filePath(QStringLiteral("out/") + transfer.suggestedFileName(original));
        QDir().mkpath(QFileInfo(target).absolutePath());
        transfer.exportTo(original, QUrl::fromLocalFile(target));
        // exportTo finishes asynchronously, and exported carries the written path.
        QTRY_COMPARE(exported.count(), 1);
        QVERIFY(!transfer.isSaving());
        QCOMPARE(exported.first().first().toString(), target);
        // Shows how suggestedFileName builds the name: "Ana & Rui" becomes lower case, the spaced
        // ampersand collapses to a single hyphen, and the plan extension is added.
        QCOMPARE(QFileInfo(target).fileName(), QStringLiteral("ana-rui.lomvu.json"));
        // Nothing but the finished file is left in the folder.
        QCOMPARE(QDir(QFileInfo(target).absolutePath()).entryList(QDir::Files),
                 QStringList{QFileInfo(target).fileName()});

        // Removes the original and saves before importing, so the import finds no duplicate title
        // and adds the shoot without asking.
        context()->remove(original);
        QVERIFY(context()->save());
        setZone(importZone.constData());

        QSignalSpy imported(&transfer, &PlanTransfer::imported);
        transfer.importFile(QUrl::fromLocalFile(target));
        QVERIFY(idle(transfer));
        QCOMPARE(transfer.error(), QString());
        QVERIFY(!transfer.hasPending());
        QCOMPARE(imported.count(), 1);
        auto *copy = qobject_cast<Shoot *>(imported.first().first().value<QObject *>());
        QVERIFY(copy);
        QCOMPARE(describe(copy), before);
        // The import saves its own changes, so the context is left clean.
        QVERIFY(!context()->hasChanges()); // saved
    }

    // A plan file whose drive stops answering: the window is told so after a
    // moment and may stop waiting, which says the file was not saved. The
    // write held by the drive, once it answers, ends without touching the
    // file, not even over a newer export to it made meanwhile.
    void stoppedExportNeverLandsLate()
    {
        // Only the first look at the target file is held. Later looks pass straight through, so
        // the second export further down can finish while the first is still blocked.
        Shoot *shoot = richShoot(QStringLiteral("Wedding"));
        PlanTransfer transfer(context());
        QSignalSpy exported(&transfer, &PlanTransfer::exported);
        const QString target = writeFile(QStringLiteral("kept.lomvu.json"), "earlier contents");
        // The first look at the file waits until the drive answers.
        std::mutex mutex;
        std::condition_variable answered;
        bool answering = false;
        std::atomic<int> looks = 0;
        // The hook runs on the writer's thread. It blocks on the condition variable until the test
        // sets `answering`, and the predicate guards against wake-ups that come early or are
        // missed.
        DriveLooks::setWait([&](const QString &path) {
            // The post-increment counts every look at the target file, and only the one that saw
            // zero waits.
            if (path != target || looks++ > 0)
                return;
            std::unique_lock lock(mutex);
            answered.wait(lock, [&] { return answering; });
        });
        // Releases the held write and waits for every write to finish on any exit, including an
        // early return from a failed QVERIFY. Without it a worker thread would stay blocked on the
        // mutex and flag, which live on this stack and are destroyed when the test returns.
        const auto answer = qScopeGuard([&] {
            {
                const std::lock_guard lock(mutex);
                answering = true;
            }
            answered.notify_all();
            DriveLooks::setWait({});
            QTRY_COMPARE(DriveLooks::writesUnderWay(), 0);
        });

        transfer.exportTo(shoot, target);
        // Once the first look has started, the export is known to be waiting on the drive.
        QTRY_COMPARE(looks.load(), 1);
        QVERIFY(transfer.isSaving());
        QCOMPARE(transfer.saveProblem(), QString());
        // The not-answering problem is reported only after a delay, so this waits up to ten
        // seconds for it to appear.
        QTRY_VERIFY_WITH_TIMEOUT(!transfer.saveProblem().isEmpty(), 10000);
        QCOMPARE(transfer.saveProblem(), FolderListing::notAnswering());
        // Giving up ends the saving state and clears the problem, and leaves an export error that
        // says the file was not saved.
        transfer.stopSaving();
        QVERIFY(!transfer.isSaving());
        QCOMPARE(transfer.saveProblem(), QString());
        QCOMPARE(transfer.exportError(), QStringLiteral("The file wasn't saved: its drive didn't answer."));
        Preferences::instance().setAppLanguage(QStringLiteral("pt"));
        // The error is formed in the current app language each time it is read, so switching the
        // language changes the text of an error already raised.
        QCOMPARE(transfer.exportError(), QStringLiteral("O ficheiro não foi guardado: a unidade não respondeu."));
        transfer.clearExportError();

        // A newer export of the same file lands; then the drive lets the first go.
        shoot->setTitle(QStringLiteral("Wedding, second day"));
        // A second export to the same path must finish while the first is still held.
        transfer.exportTo(shoot, target);
        QTRY_COMPARE(exported.count(), 1);
        {
            // Sets the flag under the lock, then wakes the held look, so the stale write runs only
            // after the newer file exists.
            const std::lock_guard lock(mutex);
            answering = true;
        }
        answered.notify_all();
        QTRY_COMPARE(DriveLooks::writesUnderWay(), 0);
        QFile file(target);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The file must still hold the newer title, showing that the late write did not replace
        // it.
        const std::optional<PlanFile::Plan> plan = PlanFile::parse(file.readAll());
        QVERIFY(plan);
        QCOMPARE(plan->title, QStringLiteral("Wedding, second day"));
        // The late write gives no second exported signal and no error.
        QCOMPARE(exported.count(), 1);
        QCOMPARE(transfer.exportError(), QString());
        // A wildcard on the file name catches any temporary or partial file left next to the
        // target, and only the finished file may remain.
        QCOMPARE(QDir(m_files.path()).entryList({QStringLiteral("kept.lomvu.json*")}, QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("kept.lomvu.json")});
    }

    void exportIsWholeOrNothing()
    {
        // The target starts with invalid contents, so a good parse at the end shows that the whole
        // new plan replaced it.
        Shoot *shoot = richShoot(QStringLiteral("Wedding"));
        PlanTransfer transfer(context());
        const QString target = m_files.filePath(QStringLiteral("kept.lomvu.json"));
        writeFile(QStringLiteral("kept.lomvu.json"), "earlier contents");

        // A folder that does not exist: the failure is reported and nothing is written.
        QSignalSpy exported(&transfer, &PlanTransfer::exported);
        // The parent folder "missing" does not exist, and the error names that folder, not the
        // file.
        transfer.exportTo(shoot, QUrl::fromLocalFile(m_files.filePath(QStringLiteral("missing/x.lomvu.json"))));
        const QString missing = m_files.filePath(QStringLiteral("missing"));
        QTRY_COMPARE(transfer.exportError(),
                     QStringLiteral("The file couldn't be saved in “%1”: the folder isn't there.").arg(missing));
        QVERIFY(!transfer.isSaving());
        QCOMPARE(exported.count(), 0);
        Preferences::instance().setAppLanguage(QStringLiteral("pt"));
        QCOMPARE(transfer.exportError(),
                 QStringLiteral("Não foi possível guardar o ficheiro em “%1”: a pasta não existe.").arg(missing));
        // Clearing resets the error to an empty string, so the next export starts clean.
        transfer.clearExportError();
        QCOMPARE(transfer.exportError(), QString());

        // Over an existing file: replaced by the whole new plan.
        transfer.exportTo(shoot, target);
        QTRY_COMPARE(exported.count(), 1);
        QCOMPARE(transfer.exportError(), QString());
        QFile file(target);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Parsing proves the file holds a complete plan, not the earlier text and not a partial
        // write.
        QVERIFY(PlanFile::parse(file.readAll()).has_value());
    }

    void exportNames_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("written");
        // Names ending in .json are kept whatever their case. Any other name, with or without an
        // extension, gets .lomvu.json appended, as the last two rows show.
        QTest::newRow("plan name") << "/a/b.lomvu.json"
                                   << "/a/b.lomvu.json";
        QTest::newRow("plain json") << "/a/b.json"
                                    << "/a/b.json";
        QTest::newRow("upper-case json") << "/a/b.JSON"
                                         << "/a/b.JSON";
        QTest::newRow("no extension") << "/a/wedding"
                                      << "/a/wedding.lomvu.json";
        QTest::newRow("other extension") << "/a/wedding.txt"
                                         << "/a/wedding.txt.lomvu.json";
    }
    void exportNames()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, written);
        QCOMPARE(PlanTransfer::exportPath(chosen), written);
    }

    // Which stored titles count as the same as the plan's title. Surrounding spaces, tabs and
    // no-break spaces are ignored and case does not matter, but a space inside or a trailing line
    // break makes a different title. A decomposed accent matches the composed one.
    void duplicateTitles_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("asks");
        QTest::newRow("spaces around") << " wedding " << true;
        QTest::newRow("tabs and no-break spaces") << "\tWEDDING\u00a0" << true;
        QTest::newRow("space inside") << "wed ding" << false;
        QTest::newRow("line break at the end") << "wedding\n" << false;
        QTest::newRow("decomposed accent matches composed") << "Cafe\u0301" << true;
    }
    void duplicateTitles()
    {
        QFETCH(QString, stored);
        QFETCH(bool, asks);
        // The accented row compares "Cafe" plus a combining acute accent with the plan title
        // "café". Every other row uses "Wedding".
        const bool accented = stored.contains(QChar(0x0301));
        const QString planTitle = accented ? QStringLiteral("café") : QStringLiteral("Wedding");
        const QString path = writeFile(QStringLiteral("p.lomvu.json"), planBytes(planTitle));
        addShoot(stored);
        QVERIFY(context()->save());
        PlanTransfer transfer(context());
        // existing() gives the same answer the import acts on, so it is checked first to show both
        // agree.
        QCOMPARE(transfer.existing(planTitle) != nullptr, asks);
        QSignalSpy imported(&transfer, &PlanTransfer::imported);
        transfer.importPath(path);
        QVERIFY(idle(transfer));
        // When the titles match, the import stops at the question and adds nothing. Otherwise it
        // adds a second shoot straight away.
        QCOMPARE(transfer.hasPending(), asks);
        QCOMPARE(imported.count(), asks ? 0 : 1);
        QCOMPARE(context()->fetchCount<Shoot>(), asks ? 1 : 2);
    }

    // The question text follows the app language, and each choice leaves a different set of
    // titles. Sorted lists put " wedding " first because a space sorts before letters.
    void duplicateChoice_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("choice");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QStringList>("titlesAfter");
        const QString en = QStringLiteral("You already have a shoot called “Wedding”. Replace it, or keep both?");
        const QString pt = QStringLiteral("Já tens uma filmagem chamada “Wedding”. Substituir, ou ficar com as duas?");
        QTest::newRow("replace en") << "en"
                                    << "replace" << en << QStringList{"Other", "Wedding"};
        QTest::newRow("keep both en") << "en"
                                      << "keepBoth" << en << QStringList{" wedding ", "Other", "Wedding (copy)"};
        QTest::newRow("keep both pt") << "pt"
                                      << "keepBoth" << pt << QStringList{" wedding ", "Other", "Wedding (cópia)"};
        QTest::newRow("cancel pt") << "pt"
                                   << "cancel" << pt << QStringList{" wedding ", "Other"};
    }
    void duplicateChoice()
    {
        QFETCH(QString, language);
        QFETCH(QString, choice);
        QFETCH(QString, message);
        QFETCH(QStringList, titlesAfter);
        const QString path = writeFile(QStringLiteral("w.lomvu.json"), planBytes(QStringLiteral("Wedding")));
        Preferences::instance().setAppLanguage(language);
        // The stored duplicate has surrounding spaces and lower case, so it is found only through
        // the trimmed, case-blind match. It is a rich shoot, so replacing it must also remove its
        // shots and checklist.
        Shoot *old = richShoot(QStringLiteral(" wedding "));
        addShoot(QStringLiteral("Other"));
        QVERIFY(context()->save());

        PlanTransfer transfer(context());
        QSignalSpy imported(&transfer, &PlanTransfer::imported);
        transfer.importPath(path);
        QVERIFY(idle(transfer));
        QVERIFY(transfer.hasPending());
        QCOMPARE(transfer.pendingMessage(), message);
        // Calls the choice by name, so replace, keepBoth and cancel must all be invokable through
        // the meta-object system.
        QMetaObject::invokeMethod(&transfer, choice.toLatin1().constData());
        QVERIFY(!transfer.hasPending());
        // Cancel adds nothing. Replace and keep both each emit one import.
        QCOMPARE(imported.count(), choice == QLatin1String("cancel") ? 0 : 1);
        QStringList titles = this->titles();
        titles.sort();
        QCOMPARE(titles, titlesAfter);
        if (choice == QLatin1String("replace")) {
            // The old shoot went with its shots and checklist.
            QCOMPARE(context()->fetchCount<Shot>(), 3);
            QCOMPARE(context()->fetchCount<ChecklistItem>(), 2);
        } else {
            // Keep both and cancel leave the old shoot's title as it was.
            QCOMPARE(old->title(), QStringLiteral(" wedding "));
        }
        // Every choice ends saved, cancel included.
        QVERIFY(!context()->hasChanges());
    }

    // The copy title is not numbered: importing the same plan twice and keeping both each time
    // gives two shoots with the same copy title. The first copy's title differs from "Wedding", so
    // the second import still asks about the original.
    void keepBothTwiceMakesTwoCopies()
    {
        const QString path = writeFile(QStringLiteral("w.lomvu.json"), planBytes(QStringLiteral("Wedding")));
        addShoot(QStringLiteral("Wedding"));
        PlanTransfer transfer(context());
        for (int i = 0; i < 2; ++i) {
            transfer.importPath(path);
            QVERIFY(idle(transfer));
            QVERIFY(transfer.hasPending());
            transfer.keepBoth();
        }
        QCOMPARE(titles().count(QStringLiteral("Wedding (copy)")), 2);
    }

    void replaceWhenTheDuplicateIsGone()
    {
        const QString path = writeFile(QStringLiteral("w.lomvu.json"), planBytes(QStringLiteral("Wedding")));
        // Stored as "wedding" while the plan says "Wedding": a case-only match that still raises
        // the question.
        Shoot *old = addShoot(QStringLiteral("wedding"));
        PlanTransfer transfer(context());
        transfer.importPath(path);
        QVERIFY(idle(transfer));
        QVERIFY(transfer.hasPending());
        // The duplicate is removed after the question and before the answer. Replace must still
        // add the plan and not fail on the missing shoot.
        context()->remove(old);
        transfer.replace();
        QCOMPARE(titles(), QStringList{QStringLiteral("Wedding")});
    }

    // Each row is a file the reader refuses, with its English and Portuguese messages. "version as
    // text" gives the version as the string "1", not a number, and "no shoot" gives an array where
    // an object is expected.
    void refusedFilesChangeNothing_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("en");
        QTest::addColumn<QString>("pt");
        QTest::newRow("not JSON") << QByteArray("{\"format\": ") << "The file couldn't be read: it isn't valid JSON."
                                  << "Não foi possível ler o ficheiro: não é JSON válido.";
        QTest::newRow("empty file") << QByteArray() << "The file couldn't be read: it isn't valid JSON."
                                    << "Não foi possível ler o ficheiro: não é JSON válido.";
        QTest::newRow("JSON but not a plan")
            << QByteArray("{\"name\": \"x\"}") << "This isn't a Lomvu shooting plan (.lomvu.json)."
            << "Este ficheiro não é um plano de filmagem do Lomvu (.lomvu.json).";
        QTest::newRow("version as text") << QByteArray(R"({"format":"lomvu.shoot","version":"1","shoot":{}})")
                                         << "The plan file has no valid version."
                                         << "O ficheiro do plano não tem uma versão válida.";
        QTest::newRow("newer version")
            << QByteArray(R"({"format":"lomvu.shoot","version":2,"shoot":{}})")
            << "This plan was made by a newer version of Lomvu. Update the app and try again."
            << "Este plano foi feito numa versão mais recente do Lomvu. Atualiza a app e tenta de novo.";
        QTest::newRow("no shoot") << QByteArray(R"({"format":"lomvu.shoot","version":1,"shoot":[]})")
                                  << "The plan file has no shoot inside."
                                  << "O ficheiro do plano não tem nenhuma filmagem.";
    }
    // A stored shoot is saved first, then a refused file must leave the titles unchanged with no
    // change signal from the context.
    void refusedFilesChangeNothing()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, en);
        QFETCH(QString, pt);
        richShoot(QStringLiteral("Wedding"));
        QVERIFY(context()->save());
        const QString path = writeFile(QStringLiteral("bad.lomvu.json"), bytes);
        PlanTransfer transfer(context());
        QSignalSpy imported(&transfer, &PlanTransfer::imported);
        // didChange counts any change to the store, so zero shows that the refusal happened before
        // anything was inserted.
        QSignalSpy changes(context(), &ModelContext::didChange);
        transfer.importFile(QUrl::fromLocalFile(path));
        QVERIFY(idle(transfer));
        QCOMPARE(transfer.error(), en);
        Preferences::instance().setAppLanguage(QStringLiteral("pt"));
        QCOMPARE(transfer.error(), pt);
        QCOMPARE(imported.count(), 0);
        QCOMPARE(changes.count(), 0);
        QVERIFY(!transfer.hasPending());
        QCOMPARE(titles(), QStringList{QStringLiteral("Wedding")});
        // clearError empties the message, so the screen can stop showing it.
        transfer.clearError();
        QCOMPARE(transfer.error(), QString());
    }

    // Plans past the stated limits are refused with a message naming the part
    // over its limit, before anything reaches the store: no rows, no
    // storyboard files. Among them the small files whose lists or texts would
    // make records too large to show.
    void oversizedPlansWriteNothing_data()
    {
        // "file", "shots" and "boards" rows build their file in the test slot. "bytes" rows carry
        // their file in the bytes column.
        QTest::addColumn<QString>("kind"); // "bytes": the file is `bytes`
        QTest::addColumn<QString>("en");
        QTest::addColumn<QString>("pt");
        QTest::addColumn<QByteArray>("bytes");
        // Every limit message ends with the same sentence about the limits.
        const QString limitsEn =
            " Lomvu imports plans of up to 48 MB, with up to 2,000 shots and 32 MB of storyboard images.";
        const QString limitsPt =
            " O Lomvu importa planos até 48 MB, com até 2000 planos e 32 MB de imagens de storyboard.";
        QTest::newRow("file over 48 MB")
            << "file"
            << "This plan is too large to import: the file is over 48 MB." + limitsEn
            << "Este plano é demasiado grande para importar: o ficheiro tem mais de 48 MB." + limitsPt << QByteArray();
        QTest::newRow("2,001 shots") << "shots"
                                     << "This plan is too large to import: it has more than 2,000 shots." + limitsEn
                                     << "Este plano é demasiado grande para importar: tem mais de 2000 planos." +
                                            limitsPt
                                     << QByteArray();
        QTest::newRow("storyboards over 32 MB")
            << "boards"
            << "This plan is too large to import: its storyboard images come to more than 32 MB." + limitsEn
            << "Este plano é demasiado grande para importar: as imagens de storyboard ultrapassam 32 MB." + limitsPt
            << QByteArray();

        // Small files that would each become a record too large to show.
        const QString en = QStringLiteral("This plan is too large to import: ");
        const QString pt = QStringLiteral("Este plano é demasiado grande para importar: ");
        // Wraps shoot fields in a valid header with a title. The fields are concatenated raw, so
        // each row must pass well-formed JSON.
        auto plan = [](const QByteArray &shoot) {
            return R"({"format": "lomvu.shoot", "version": 1, "shoot": {"title": "Gala", )" + shoot + "}}";
        };
        // Twenty thousand copies of one deliverable. chopped(1) drops the trailing comma, so the
        // array stays valid JSON.
        QTest::newRow("20,000 deliverables (1 MB)")
            << "bytes" << en + "it has more than 200 deliverables." << pt + "tem mais de 200 entregas."
            << plan(R"("deliverables": [)" +
                    QByteArray(R"({"title": "Cut", "length": "1 min", "aspect": "16:9", "delivered": false},)")
                        .repeated(20000)
                        .chopped(1) +
                    "]");
        // Each item is 13 bytes with its comma, so 3,500,000 items make 45,500,000 bytes. The
        // expected message is the checklist count, not the file size.
        QTest::newRow("3,500,000 checklist items (45 MB)")
            << "bytes" << en + "it has more than 500 checklist items." << pt + "tem mais de 500 itens de checklist."
            << plan(R"("checklist": [)" + QByteArray(R"({"text":"x"},)").repeated(3500000).chopped(1) + "]");
        // 40 × 1024 × 1024 = 41,943,040 characters of title, refused by the 200-character title
        // rule.
        QTest::newRow("a 40 MB title") << "bytes" << en + "its title is longer than 200 characters."
                                       << pt + "o título tem mais de 200 caracteres."
                                       << "{\"format\": \"lomvu.shoot\", \"version\": 1, \"shoot\": {\"title\": \"" +
                                              QByteArray(40 * 1024 * 1024, 'T') + "\"}}";
        QTest::newRow("a client's name") << "bytes" << en + "its client's name is longer than 200 characters."
                                         << pt + "o nome do cliente tem mais de 200 caracteres."
                                         << plan("\"client\": \"" + QByteArray(201, 'c') + "\"");
        // 1 << 20 = 1,048,576 characters of notes against 20,000. The Portuguese text groups
        // digits with a no-break space.
        QTest::newRow("notes of a megabyte") << "bytes" << en + "its notes are longer than 20,000 characters."
                                             << pt + "as notas têm mais de 20\u00a0000 caracteres."
                                             << plan("\"notes\": \"" + QByteArray(1 << 20, 'n') + "\"");
        // Small files of pictures that would take gigabytes once decoded.
        QImage bomb(5600, 5600, QImage::Format_Mono);
        bomb.fill(0);
        QByteArray bombBytes;
        QBuffer buffer(&bombBytes);
        buffer.open(QIODevice::WriteOnly);
        bomb.save(&buffer, "PNG");
        // One storyboard object holding the compressed picture as base64, repeated for twenty
        // shots below.
        const QByteArray board =
            "{\"storyboard\": {\"mimeType\": \"image/png\", \"data\": \"" + bombBytes.toBase64() + "\"}}";
        QTest::newRow("storyboard pictures of 5600 x 5600")
            << "bytes" << en + "a shot's storyboard image has 31,360,000 pixels, more than 24,000,000."
            << pt + "a imagem de storyboard de um plano tem 31\u00a0360\u00a0000 píxeis, mais de 24\u00a0000\u00a0000."
            << plan(R"("shots": [)" + (board + ',').repeated(20).chopped(1) + "]");
        // The title is an object rather than a string, with a 300-character member, and the
        // expected message is the title-length one.
        QTest::newRow("a shot's title") << "bytes" << en + "a shot's title is longer than 200 characters."
                                        << pt + "o título de um plano tem mais de 200 caracteres."
                                        << plan(R"("shots": [{"title": {"en": "A", "pt": ")" + QByteArray(300, 'p') +
                                                R"("}}])");
    }
    void oversizedPlansWriteNothing()
    {
        QFETCH(QString, kind);
        QFETCH(QString, en);
        QFETCH(QString, pt);
        QFETCH(QByteArray, bytes);
        richShoot(QStringLiteral("Wedding"));
        QVERIFY(context()->save());
        // A listing of every profile file with sizes, taken before the import, to show that no
        // storyboard or database file was added or grew.
        const QStringList before = profileFiles();

        const QString path = m_files.filePath(QStringLiteral("big.lomvu.json"));
        if (kind == QLatin1String("file")) {
            // A valid plan padded past the size limit with spaces.
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(bigPlan(QStringLiteral("Padded"), 3));
            QVERIFY(file.resize(PlanFile::maxFileBytes + 1));
            file.seek(file.size() - 1);
            file.write(" ");
        } else if (kind == QLatin1String("bytes")) {
            writeFile(QStringLiteral("big.lomvu.json"), bytes);
        } else if (kind == QLatin1String("shots")) {
            // maxShots + 1 shots, one past the count limit. The shots carry no storyboards, so the
            // file stays small.
            writeFile(QStringLiteral("big.lomvu.json"), bigPlan(QStringLiteral("Festival"), PlanFile::maxShots + 1));
        } else {
            // Three boards of 11 MB: 33 MB, in a file still under 48 MB.
            writeFile(QStringLiteral("big.lomvu.json"), bigPlan(QStringLiteral("Boards"), 3, 11 * 1024 * 1024));
            QVERIFY(QFileInfo(path).size() < PlanFile::maxFileBytes);
        }

        PlanTransfer transfer(context());
        QSignalSpy imported(&transfer, &PlanTransfer::imported);
        QSignalSpy changes(context(), &ModelContext::didChange);
        transfer.importPath(path);
        QVERIFY(idle(transfer));
        QCOMPARE(transfer.error(), en);
        Preferences::instance().setAppLanguage(QStringLiteral("pt"));
        QCOMPARE(transfer.error(), pt);
        QCOMPARE(imported.count(), 0);
        // No change signal and no pending changes: nothing of the plan was inserted, not even rows
        // rolled back later.
        QCOMPARE(changes.count(), 0);
        QVERIFY(!context()->hasChanges());
        QCOMPARE(titles(), QStringList{QStringLiteral("Wedding")});
        // The three shots of the earlier rich shoot, unchanged.
        QCOMPARE(context()->fetchCount<Shot>(), 3);
        QCOMPARE(profileFiles(), before);
    }

    // The largest plan taken: every shot stored and saved, progress reported
    // while the worker reads it, ending full.
    void planAtTheShotLimitImportsWithProgress()
    {
        // maxShots shots, each with a 64-byte storyboard, one shot short of the refusal above.
        const QString path = writeFile(QStringLiteral("festival.lomvu.json"),
                                       bigPlan(QStringLiteral("Festival"), PlanFile::maxShots, 64));
        PlanTransfer transfer(context());
        QSignalSpy imported(&transfer, &PlanTransfer::imported);
        QSignalSpy busy(&transfer, &PlanTransfer::busyChanged);
        QList<double> seen;
        // Records every progress value as it is reported, so the test can check that progress
        // never moves backwards and ends at exactly 1.0.
        connect(&transfer, &PlanTransfer::progressChanged, this, [&] { seen << transfer.progress(); });
        transfer.importPath(path);
        // Checked right after the call: the reading has not finished yet, because it runs on a
        // worker thread.
        QVERIFY(transfer.isBusy()); // the file is read off this thread
        QVERIFY(idle(transfer));
        // Two signals: busy turning on and busy turning off.
        QCOMPARE(busy.count(), 2);
        QCOMPARE(transfer.error(), QString());
        QCOMPARE(imported.count(), 1);
        QVERIFY(!seen.isEmpty());
        QVERIFY(std::is_sorted(seen.begin(), seen.end()));
        QCOMPARE(seen.last(), 1.0);
        QCOMPARE(transfer.progress(), 1.0);
        auto *shoot = qobject_cast<Shoot *>(imported.first().first().value<QObject *>());
        QCOMPARE(shoot->shots().size(), PlanFile::maxShots);
        // The last shot in order kept its storyboard, so no shot was dropped at the end of a large
        // import.
        QVERIFY(shoot->orderedShots().last()->hasStoryboard());
        QVERIFY(!context()->hasChanges());
    }

    // The pictures of a large plan go to the disk while this thread keeps
    // handling events: the store's folder is seen part-way filled, before any
    // row of the plan is in the store. Written here in one stretch, it never is.
    void storingALargePlanLeavesTheGuiThreadFree()
    {
        // maxShots shots with 4096-byte boards, one stored picture file per shot.
        const int shots = PlanFile::maxShots;
        const QString path =
            writeFile(QStringLiteral("boards.lomvu.json"), bigPlan(QStringLiteral("Boards"), shots, 4096));
        PlanTransfer transfer(context());
        int partway = 0;
        // An interval of 0 fires on every pass of the event loop while idle() waits. Each pass
        // that finds some but not all picture files, and no Shot rows yet, counts as seeing the
        // import part-way.
        QTimer look;
        look.setInterval(0);
        connect(&look, &QTimer::timeout, this, [&] {
            const qsizetype written = storedFiles().size();
            if (written > 0 && written < shots && context()->fetchCount<Shot>() == 0)
                ++partway;
        });
        look.start();
        transfer.importPath(path);
        QVERIFY(idle(transfer));
        look.stop();
        QCOMPARE(transfer.error(), QString());
        QCOMPARE(context()->fetchCount<Shot>(), shots);
        // A count above zero needs several event-loop passes between the first and last picture
        // written. If the GUI thread were blocked while the pictures were written, no pass would
        // run in that window.
        QVERIFY2(partway > 0, "the pictures were written while the GUI thread waited");
        QVERIFY(!context()->hasChanges());
        QCOMPARE(storedFiles().size(), qsizetype(shots));
        // What was written ahead is what the rows name and read back.
        QCOMPARE(context()->fetch<Shot>().last()->storyboard(), pngBytes(4096));
        // Reopening reads everything back from disk, so the rows and picture files must have been
        // saved and point at each other.
        QVERIFY(m_profile->reopen());
        QCOMPARE(context()->fetchCount<Shot>(), shots);
        QCOMPARE(context()->fetch<Shot>().first()->storyboard(), pngBytes(4096));
    }

    // A full disk during an import: the plan lands whole or not at all. Its
    // pictures may not all fit (none, or the first of three), or all fit but
    // not the rows; either way the store keeps nothing of it, now or after a
    // restart, and the error says why in both languages.
    void fullDiskDuringAnImportKeepsNothing_data()
    {
        // room is the space FullDisk is built with, boards are the picture sizes, and rowsFail
        // marks the row where the pictures fit and the store's save fails.
        QTest::addColumn<int>("room");
        QTest::addColumn<QList<int>>("boards");
        QTest::addColumn<bool>("rowsFail"); // the pictures fit: the store's save fails
        QTest::newRow("no room at all") << 0 << QList<int>{1000, 1000, 1000} << false;
        // With 4096 bytes of room, the first 1000-byte picture fits and the 8000-byte one does
        // not, leaving one picture written that must be removed again.
        QTest::newRow("room for some pictures") << 4096 << QList<int>{1000, 8000, 1000} << false;
        QTest::newRow("room for the pictures, not the rows") << 4096 << QList<int>{1000, 1000, 1000} << true;
    }
    void fullDiskDuringAnImportKeepsNothing()
    {
        QFETCH(int, room);
        QFETCH(QList<int>, boards);
        QFETCH(bool, rowsFail);
        // The failing save logs a warning. ignoreMessage hides it, and the test fails if the
        // warning is never logged.
        if (rowsFail)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^save failed")));
        addShoot(QStringLiteral("Kept"));
        QVERIFY(context()->save());
        // The picture files before the import. Any picture of the plan left behind makes the later
        // compare fail.
        const QStringList before = storedFiles();
        const QString path =
            writeFile(QStringLiteral("full.lomvu.json"), planWithBoards(QStringLiteral("Full"), boards));
        PlanTransfer transfer(context());
        QSignalSpy imported(&transfer, &PlanTransfer::imported);
        {
            // Limits the disk only inside this block. The reopen below runs with normal space.
            FullDisk full(room);
            transfer.importPath(path);
            QVERIFY(idle(transfer));
            // SQLite calls a write the limit cuts short a full disk, or now and
            // then an I/O error: the system's error number says which.
            QCOMPARE(transfer.error(),
                     QStringLiteral("The plan couldn't be stored: the disk is full. Nothing of it was kept."));
            Preferences::instance().setAppLanguage(QStringLiteral("pt"));
            QCOMPARE(transfer.error(),
                     QStringLiteral("Não foi possível guardar o plano: o disco está cheio. Nada dele ficou guardado."));
            // Back to English for tests run after this one.
            Preferences::instance().setAppLanguage(QStringLiteral("en"));
            QCOMPARE(imported.count(), 0);
            QCOMPARE(titles(), QStringList{QStringLiteral("Kept")});
            QCOMPARE(context()->fetchCount<Shot>(), 0);
            // Pictures written before the failure must be gone, not just left without rows.
            QCOMPARE(storedFiles(), before);
            // Nothing of it waits to be saved either: the next save, still on
            // the full disk, has nothing to write.
            QTRY_VERIFY(!context()->hasChanges());
        }
        // After reopening, the store still holds only the shoot saved before, so nothing of the
        // plan reached the database file.
        QVERIFY(m_profile->reopen());
        QCOMPARE(titles(), QStringList{QStringLiteral("Kept")});
        QCOMPARE(context()->fetchCount<Shot>(), 0);
        QCOMPARE(storedFiles(), before);
    }

    // Replacing a shoot on a full disk keeps the shoot it would have replaced.
    void fullDiskKeepsTheShootAPlanWouldReplace()
    {
        // A plan with two pictures and the same title as a stored shoot, so the import stops at
        // the question.
        const QString path =
            writeFile(QStringLiteral("w.lomvu.json"), planWithBoards(QStringLiteral("Wedding"), {1000, 1000}));
        addShoot(QStringLiteral("Wedding"));
        QVERIFY(context()->save());
        PlanTransfer transfer(context());
        transfer.importPath(path);
        QVERIFY(idle(transfer));
        QVERIFY(transfer.hasPending());
        {
            // Built without a room argument, unlike the import test above. The replace must fail
            // to save.
            FullDisk full;
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^save failed")));
            transfer.replace();
            // The failure is reported as an error. The context is left with no pending changes, so
            // a later save cannot write half the replacement.
            QVERIFY(!transfer.error().isEmpty());
            QTRY_VERIFY(!context()->hasChanges());
        }
        QVERIFY(m_profile->reopen());
        const QList<Shoot *> shoots = context()->fetch<Shoot>();
        QCOMPARE(shoots.size(), 1);
        QCOMPARE(shoots.first()->client(), QStringLiteral("Ana Silva")); // the one stored before
        // The old shoot had no shots and none of the plan's two were kept.
        QCOMPARE(context()->fetchCount<Shot>(), 0);
    }

    // Files asked for while another waits for its question are queued: each
    // gets its own question or error, in turn.
    void filesQueueBehindTheQuestion_data()
    {
        // An empty value makes the second file invalid JSON. Otherwise it is a plan with that
        // title, which either matches a stored shoot or is new.
        QTest::addColumn<QString>("second"); // the title of the second plan; empty: not JSON
        QTest::addColumn<QString>("error");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QStringList>("titlesAfter");
        QTest::newRow("an error") << ""
                                  << "The file couldn't be read: it isn't valid JSON."
                                  << "" << QStringList{"Gala", "Wedding"};
        QTest::newRow("another question")
            << "Gala"
            << ""
            << "You already have a shoot called “Gala”. Replace it, or keep both?" << QStringList{"Gala", "Wedding"};
        QTest::newRow("a new plan") << "Studio"
                                    << ""
                                    << "" << QStringList{"Gala", "Studio", "Wedding"};
    }
    void filesQueueBehindTheQuestion()
    {
        QFETCH(QString, second);
        QFETCH(QString, error);
        QFETCH(QString, question);
        QFETCH(QStringList, titlesAfter);
        const QString first = writeFile(QStringLiteral("a.lomvu.json"), planBytes(QStringLiteral("Wedding")));
        const QString next =
            writeFile(QStringLiteral("b.lomvu.json"), second.isEmpty() ? QByteArray("{") : planBytes(second));
        addShoot(QStringLiteral("Wedding"));
        addShoot(QStringLiteral("Gala"));
        QVERIFY(context()->save());

        PlanTransfer transfer(context());
        // Both files are asked for at once. The first raises the question, and the second must
        // wait behind it.
        transfer.importPath(first);
        transfer.importPath(next);
        QVERIFY(idle(transfer));
        // Gives a wrongly started second import time to show up before the checks.
        QTest::qWait(50); // the second stays in line while the question is open
        QVERIFY(transfer.hasPending());
        QCOMPARE(transfer.pendingMessage(),
                 QStringLiteral("You already have a shoot called “Wedding”. Replace it, or keep both?"));
        QCOMPARE(transfer.error(), QString());
        // The second file must not be read while the first question is open.
        QCOMPARE(context()->fetchCount<Shoot>(), 2);

        // Cancelling the first lets the second go ahead. The wait ends at the first of three
        // outcomes: a new question, an error, or a third shoot.
        transfer.cancel();
        QTRY_VERIFY(!transfer.isBusy() &&
                    (transfer.hasPending() || transfer.error() != QString() || context()->fetchCount<Shoot>() == 3));
        QCOMPARE(transfer.error(), error);
        QCOMPARE(transfer.pendingMessage(), question);
        QStringList titles = this->titles();
        titles.sort();
        QCOMPARE(titles, titlesAfter);
    }

    // A new profile may have no documents folder: the export dialog then
    // opens in the home folder, where its suggested name can be saved.
    void exportSuggestsAFolderThatExists()
    {
        // HOME is swapped for an empty temporary folder so the documents and pictures folders
        // start missing. The guard restores it on any exit.
        const QByteArray home = qgetenv("HOME");
        QTemporaryDir fresh;
        qputenv("HOME", fresh.path().toUtf8());
        // Exports made earlier in this process would be remembered as the last folder.
        FilePickers::forgetPlanFolder();
        auto restore = qScopeGuard([&] { qputenv("HOME", home); });
        Shoot *shoot = richShoot(QStringLiteral("Ana & Rui"));
        PlanTransfer transfer(context());
        // Where a file panel opens on `folders`: the first of them that is a folder.
        const auto opensIn = [](const QVariantList &folders) {
            FolderListing listing;
            QSignalSpy listed(&listing, &FolderListing::listed);
            listing.openFirst(folders);
            return listed.wait(10000) ? listing.folder().toLocalFile() : QString();
        };

        // The documents folder does not exist yet, so the plan dialog falls back to home.
        QCOMPARE(opensIn(FilePickers::planFolders()), fresh.path());
        const QString url = QDir(fresh.path()).filePath(transfer.suggestedFileName(shoot));
        QCOMPARE(url, fresh.filePath(QStringLiteral("ana-rui.lomvu.json")));
        QSignalSpy exported(&transfer, &PlanTransfer::exported);
        transfer.exportTo(shoot, QUrl::fromLocalFile(url));
        QTRY_COMPARE(exported.count(), 1);
        QVERIFY(QFileInfo::exists(url));

        // In a later session, once the profile has a documents folder, the
        // dialog opens there.
        QVERIFY(QDir(fresh.path()).mkdir(QStringLiteral("Documents")));
        FilePickers::forgetPlanFolder();
        // The same list now gives the new Documents folder, because it is first among the
        // candidates and exists.
        QCOMPARE(opensIn(FilePickers::planFolders()), fresh.filePath(QStringLiteral("Documents")));

        // The storyboard picker likewise opens in the pictures folder once there is one.
        QCOMPARE(opensIn(FilePickers::picturesFolders()), fresh.path());
        QVERIFY(QDir(fresh.path()).mkdir(QStringLiteral("Pictures")));
        QCOMPARE(opensIn(FilePickers::picturesFolders()), fresh.filePath(QStringLiteral("Pictures")));
    }

    void unreadableFiles_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("en");
        QTest::newRow("missing file") << "gone.lomvu.json"
                                      << "The file couldn't be read.";
        QTest::newRow("a folder") << "folder.lomvu.json"
                                  << "The file couldn't be read.";
        QTest::newRow("not a local file") << ""
                                          << "The file couldn't be opened.";
    }
    void unreadableFiles()
    {
        QFETCH(QString, name);
        QFETCH(QString, en);
        // Creates a directory with a plan file's name for the "a folder" row. It is created in
        // every row and causes no harm in the others.
        QDir(m_files.path()).mkpath(QStringLiteral("folder.lomvu.json"));
        PlanTransfer transfer(context());
        // A URL that is not a local file gives the "couldn't be opened" message. A local path that
        // is missing or is a folder gives "couldn't be read".
        if (name.isEmpty())
            transfer.importFile(QUrl(QStringLiteral("https://example.invalid/a.lomvu.json")));
        else
            transfer.importFile(QUrl::fromLocalFile(m_files.filePath(name)));
        QVERIFY(idle(transfer));
        QCOMPARE(transfer.error(), en);
        QCOMPARE(context()->fetchCount<Shoot>(), 0);
    }

    void filesFromOutside_data()
    {
        // The arguments as a launch would receive them, the first being the program name. The
        // expected plan is a URL string, or empty when no argument names a plan.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("plan");
        const QString here = QDir::currentPath();
        // A relative path resolves against the current folder, and the result is a file URL.
        QTest::newRow("relative path") << QStringList{"lomvu", "a.lomvu.json"}
                                       << QUrl::fromLocalFile(here + "/a.lomvu.json").toString();
        // A file URL is returned exactly as given, and an upper-case plan extension still counts.
        QTest::newRow("file URL") << QStringList{"lomvu", "file:///tmp/My%20Plan.LOMVU.JSON"}
                                  << "file:///tmp/My%20Plan.LOMVU.JSON";
        QTest::newRow("options skipped") << QStringList{"lomvu", "--x", "/tmp/b.lomvu.json"}
                                         << "file:///tmp/b.lomvu.json";
        // A custom-scheme callback and a plain .json file are not plans, so nothing is returned.
        QTest::newRow("sign-in callback") << QStringList{"lomvu", "lomvu://auth-callback#a=b"} << "";
        QTest::newRow("other JSON") << QStringList{"lomvu", "/tmp/data.json"} << "";
        QTest::newRow("nothing") << QStringList{"lomvu"} << "";
    }
    void filesFromOutside()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, plan);
        QCOMPARE(PlanOpenRequests::planArgument(arguments), plan);
        // What a later launch forwards reads back as the same local file.
        if (!plan.isEmpty())
            QVERIFY(PlanOpenRequests::isPlan(QUrl(plan)));
    }
    void forwardedPathsSurviveSpaces()
    {
        // The path holds spaces and a hash. Reading it back whole shows the hash was encoded and
        // not taken as the start of a fragment.
        const QString forwarded = PlanOpenRequests::planArgument({"lomvu", "/tmp/My Plan #1.lomvu.json"});
        QCOMPARE(QUrl(forwarded).toLocalFile(), QStringLiteral("/tmp/My Plan #1.lomvu.json"));
    }

    void requestsQueueUntilTaken()
    {
        // The shared instance lives for the whole run. Taking every request at the end leaves it
        // empty for any later test.
        PlanOpenRequests &requests = PlanOpenRequests::shared();
        QSignalSpy requested(&requests, &PlanOpenRequests::requested);
        // Not a plan, so it is neither signalled nor queued. The two plan files are each signalled
        // once.
        requests.request(QUrl(QStringLiteral("lomvu://auth-callback")));
        requests.request(QUrl::fromLocalFile(QStringLiteral("/tmp/a.lomvu.json")));
        requests.request(QUrl::fromLocalFile(QStringLiteral("/tmp/b.lomvu.json")));
        QCOMPARE(requested.count(), 2);
        // Requests come out as local paths, first in first out, then an empty string when none are
        // left.
        QCOMPARE(requests.take(), QStringLiteral("/tmp/a.lomvu.json"));
        QCOMPARE(requests.take(), QStringLiteral("/tmp/b.lomvu.json"));
        QCOMPARE(requests.take(), QString());
    }
};

// Creates the application and runs every private slot, each between init and cleanup. The moc
// include is needed because a Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestPlanTransfer)
#include "tst_plantransfer.moc"
