// The rules behind the Shoots tab's screens, without QML: upcoming and past,
// deletion by section, the row summary, the new-shoot form, segments, added
// shots, the header, light and sound, deliverables, the shot editor and the
// storyboard bytes.
#include "ChecklistItem.h"
#include "Clock.h"
#include "Deliverable.h"
#include "NewShootLogic.h"
#include "NumberFormat.h"
#include "PlanFile.h"
#include "Preferences.h"
#include "Shoot.h"
#include "ShootDetailLogic.h"
#include "ShootsListLogic.h"
#include "Shot.h"
#include "ShotEditorLogic.h"
#include "StoredPreference.h"
#include "Storyboard.h"
#include "StoryboardBound.h"
#include "StoryboardPick.h"
#include "StoryboardPictures.h"
#include "TextBounds.h"
#include "store/ModelContainer.h"
#include "store/ModelContext.h"

#include "TempProfile.h"
#include <QAbstractItemModelTester>
#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <QTest>
#include <QTimeZone>
#include <limits>
#include <memory>

// Qt Test fixture for the Shoots tab's logic classes. Each slot runs against a fresh TempProfile
// made in init() and dropped in cleanup(), so shoots, shots and preferences stored by one slot
// never reach the next.
class TestShootsLogic : public QObject {
    Q_OBJECT

    std::unique_ptr<TempProfile> m_profile;

    // Valid only between init() and cleanup(), while m_profile holds an open profile; outside that
    // window m_profile is null.
    ModelContext *context() const { return m_profile->context(); }

    // Makes and stores one shoot placed in "Lisboa", with the interview type unless told
    // otherwise. Slots that read the place line back expect such a shoot to be indoors, and they
    // change fields afterwards rather than build a different one.
    Shoot *addShoot(const QString &title, const QDateTime &date, ShootType type = ShootType::interview)
    {
        auto *shoot = new Shoot(title, QString(), type, date, QStringLiteral("Lisboa"), true, false, QString(),
                                QString(), QString());
        // Returns the pointer the context hands back, and callers use that pointer from then on.
        return context()->insert(shoot);
    }
    // Shots as "order|segment|minutes|priority".
    static void addShots(Shoot *shoot, const QStringList &lines)
    {
        // Each line is "order|segment|minutes|priority", and trailing fields may be left out. For
        // example, "1|A" gives order 1, segment A, 5 minutes and nice-to-have.
        for (const QString &line : lines) {
            // QStringList::value returns an empty string for a missing index, so a short line
            // never reads past its end.
            const QStringList f = line.split(u'|');
            // The title is "s" plus the order text, so "3|A" becomes "s3", and the row checks
            // below match on these titles. The minutes default to 5 only when the field is empty,
            // and a non-number parses as 0. Only the exact text "must" makes a must-have.
            auto *shot =
                new Shot(f.value(0).toLongLong(), f.value(1), QStringLiteral("s") + f.value(0), ShotSize::medium,
                         ShotAngle::eye, std::nullopt, QStringLiteral("35mm"),
                         f.value(3) == QLatin1String("must") ? ShotPriority::mustHave : ShotPriority::niceToHave,
                         f.value(2).isEmpty() ? 5 : f.value(2).toLongLong(), false);
            // Linking to the shoot is what makes the shot appear in that shoot's orderedShots(),
            // which every slot reads back from.
            shot->setShoot(shoot);
        }
    }
    // Keeps the list's own order, so a comparison checks both membership and order.
    static QStringList titles(const QList<Shoot *> &shoots)
    {
        QStringList out;
        for (const Shoot *s : shoots)
            out << s->title();
        return out;
    }
    // Order numbers as text, in the order orderedShots() gives them.
    static QStringList orders(const Shoot *shoot)
    {
        QStringList out;
        for (const Shot *s : shoot->orderedShots())
            out << QString::number(s->order());
        return out;
    }
    // Encodes a tiny 8×6 red picture in the named Qt format, which gives a valid image of a known
    // format with no file on disk.
    static QByteArray encoded(const char *format)
    {
        QImage image(8, 6, QImage::Format_RGB32);
        image.fill(Qt::red);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, format);
        return bytes;
    }

private slots:
    // Runs before every slot, so each slot starts with an empty store and default preferences.
    void init()
    {
        m_profile = std::make_unique<TempProfile>();
        // If the profile failed to open, the slot stops here with the profile's own error text
        // instead of crashing later on a null context.
        QVERIFY2(m_profile->isOpen(), qPrintable(m_profile->error()));
        // Logic objects that are made without a context, such as ShootRowLogic, ShootDetailLogic
        // and the form, work on whatever context is set as main.
        ModelContext::setMain(context());
    }
    void cleanup()
    {
        // The main context is cleared before the profile is destroyed, so no code is left pointing
        // at a context that is already gone.
        ModelContext::setMain(nullptr);
        m_profile.reset();
        // Puts back the default clock source, so a source set during one slot does not shift "now"
        // for the next.
        Clock::setSource({});
    }

    // --- the list ---

    void upcomingAndPast()
    {
        // "Now" is 15:30, so shoots earlier on the same day have already begun.
        const QDateTime now(QDate(2026, 3, 10), QTime(15, 30));
        const QDate today = now.date();
        // The input is in ascending date order, as the store's query returns it, and the split
        // keeps that order for upcoming but reverses it for past.
        QList<Shoot *> shoots; // date ascending, as the query gives them
        const std::pair<const char *, QDateTime> rows[] = {
            {"-9d", QDateTime(today.addDays(-9), QTime(12, 0))},
            {"-5d", QDateTime(today.addDays(-5), QTime(12, 0))},
            {"-1d", QDateTime(today.addDays(-1), QTime(12, 0))},
            {"yesterday 23:59", QDateTime(today.addDays(-1), QTime(23, 59))},
            {"today 00:00", QDateTime(today, QTime(0, 0))},
            {"today 23:59", QDateTime(today, QTime(23, 59))},
            {"+1d", QDateTime(today.addDays(1), QTime(9, 0))},
            {"+5d", QDateTime(today.addDays(5), QTime(9, 0))},
            {"+9d", QDateTime(today.addDays(9), QTime(9, 0))},
        };
        // Each row's text doubles as the shoot's title, so the expected lists can be written as
        // labels.
        for (const auto &[title, date] : rows)
            shoots << addShoot(QString::fromLatin1(title), date);
        // The split is by calendar day, not by instant. "today 00:00" is fifteen and a half hours
        // before now and still counts as upcoming, while "yesterday 23:59" is past.
        QCOMPARE(titles(ShootsListLogic::upcoming(shoots, now)),
                 QStringList({"today 00:00", "today 23:59", "+1d", "+5d", "+9d"}));
        // Past comes newest first: yesterday 23:59, then the day before, back to nine days ago.
        QCOMPARE(titles(ShootsListLogic::past(shoots, now)), QStringList({"yesterday 23:59", "-1d", "-5d", "-9d"}));
    }

    // An empty section is left out: the first section shown is the one with shoots.
    void sectionsLeaveOutTheEmptyOne()
    {
        // Uses the real clock, because ShootsListLogic reads the time on its own.
        const QDateTime now = Clock::now();
        // Built on an empty store. With no shoots there is no first section, and the model has no
        // rows.
        ShootsListLogic empty(context());
        QVERIFY(empty.isEmpty());
        QCOMPARE(empty.firstSection(), QString());
        QCOMPARE(empty.model()->rowCount(), 0);

        // Three shoots 1, 5 and 9 days back, titled past1, past5 and past9.
        for (int days : {-1, -5, -9})
            addShoot(QStringLiteral("past%1").arg(-days), now.addDays(days));
        ShootsListLogic logic(context());
        // With nothing upcoming, the past section is the first one, and the model reports the same
        // first section as the logic does.
        QCOMPARE(logic.firstSection(), QStringLiteral("past"));
        QCOMPARE(logic.model()->firstSection(), QStringLiteral("past"));
        // Past shoots are listed newest first, matching the static past() split above.
        QCOMPARE(titles(logic.currentPast()), QStringList({"past1", "past5", "past9"}));

        addShoot(QStringLiteral("next"), now.addDays(3));
        // Called by hand before the checks, so the new upcoming shoot is counted without waiting
        // for any store notice.
        logic.refresh();
        QCOMPARE(logic.firstSection(), QStringLiteral("upcoming"));
        // count() covers every section: three past shoots plus one upcoming.
        QCOMPARE(logic.count(), 4);
    }

    // The list model follows the sections row by row: a new shoot is one
    // inserted row, a deleted one a removed row, and nothing is rebuilt.
    void listModelFollowsTheStore()
    {
        const QDateTime now = Clock::now();
        addShoot(QStringLiteral("past"), now.addDays(-2));
        addShoot(QStringLiteral("soon"), now.addDays(1));
        ShootsListLogic logic(context());
        ShootListModel *model = logic.model();
        // The tester checks the model's consistency after every signal it emits, so a bad insert
        // or remove fails the slot at once.
        QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // Each row is read as "section:title", which checks grouping and order together.
        auto rows = [model] {
            QStringList out;
            for (int i = 0; i < model->rowCount(); ++i) {
                const QModelIndex index = model->index(i, 0);
                out << model->data(index, ShootListModel::SectionRole).toString() + u':' +
                           model->data(index, ShootListModel::ShootRole).value<Shoot *>()->title();
            }
            return out;
        };
        // Upcoming rows come before past rows, whatever the insertion order was.
        QCOMPARE(rows(), QStringList({"upcoming:soon", "past:past"}));
        QCOMPARE(logic.firstSection(), QStringLiteral("upcoming"));
        // The raw section key is turned into its display title.
        QCOMPARE(ShootsListLogic::sectionTitle(QStringLiteral("past")), QStringLiteral("Past"));

        // These spies count the structural signals, to prove that changes arrive as single inserts
        // or removes and never as resets.
        QSignalSpy inserted(model, &QAbstractItemModel::rowsInserted);
        QSignalSpy removed(model, &QAbstractItemModel::rowsRemoved);
        QSignalSpy reset(model, &QAbstractItemModel::modelReset);
        Shoot *later = addShoot(QStringLiteral("later"), now.addDays(5));
        // QTRY_COMPARE spins the event loop until it matches, because the model may hear of store
        // changes through queued notices.
        QTRY_COMPARE(rows(), QStringList({"upcoming:soon", "upcoming:later", "past:past"}));
        // Exactly one insertion, so the rows already shown were left in place.
        QCOMPARE(inserted.size(), 1);

        // Deleted through the row's own shoot; a shoot outside the list is refused.
        logic.deleteShoot(context()->fetch<Shoot>(QStringLiteral("date")).first());
        QTRY_COMPARE(rows(), QStringList({"upcoming:soon", "upcoming:later"}));
        QCOMPARE(removed.size(), 1);
        // Once the only past shoot is gone, upcoming is still the first section.
        QCOMPARE(logic.firstSection(), QStringLiteral("upcoming"));
        // A null shoot must be ignored without a crash or a change of rows.
        logic.deleteShoot(nullptr);

        // Moved to another day: it leaves its place and comes back at the right one.
        later->setDate(now.addDays(-30));
        // A date change is handled as a move between sections, with no rebuild of the model.
        QTRY_COMPARE(rows(), QStringList({"upcoming:soon", "past:later"}));
        QCOMPARE(reset.size(), 0);
        // Saves the changes this slot made to the context.
        context()->save();
    }

    // A row follows its own shoot and shots only, so a tap on one shot's
    // done mark refreshes one row however long the list is.
    void rowFollowsOnlyItsOwnShoot()
    {
        // Two shoots, so this can prove that changes to one do not reach the other one's row.
        Shoot *mine = addShoot(QStringLiteral("mine"), QDateTime(QDate(2026, 5, 2), QTime(9, 30)));
        Shoot *other = addShoot(QStringLiteral("other"), QDateTime(QDate(2026, 5, 3), QTime(9, 30)));
        addShots(mine, {QStringLiteral("1|A"), QStringLiteral("2|A")});
        addShots(other, {QStringLiteral("1|A")});
        // The row is made with no context. It follows only the shoot it is given.
        ShootRowLogic row;
        row.setShoot(mine);
        QSignalSpy changed(&row, &ShootRowLogic::changed);

        // A done mark and a rename on the other shoot both have to stay silent.
        other->orderedShots().first()->setDone(true);
        other->setTitle(QStringLiteral("renamed"));
        QCOMPARE(changed.size(), 0);

        // More than one emission is allowed, because the test only asks that the change be
        // noticed.
        mine->orderedShots().first()->setDone(true);
        QVERIFY(changed.size() >= 1);
        // The count reads "done/total": one of two shots is done.
        QCOMPARE(row.count(), QStringLiteral("1/2"));

        // A shot added later is followed too.
        addShots(mine, {QStringLiteral("3|A")});
        // The third shot, added after the row was set up, is counted as well.
        QCOMPARE(row.count(), QStringLiteral("1/3"));
        // Cleared so the next check counts only the signals from the new shot's done mark.
        changed.clear();
        mine->orderedShots().last()->setDone(true);
        QVERIFY(changed.size() >= 1);
        QCOMPARE(row.count(), QStringLiteral("2/3"));
        // The subtitle ends with the place, and it follows a change of place too.
        mine->setLocationName(QStringLiteral("Faro"));
        QVERIFY(row.subtitle().endsWith(QStringLiteral("Faro")));
    }

    // Each row gives the raw shoot type, how many shots to add and how many of them to mark done,
    // and then the expected symbol, count text and all-done flag.
    void rowSummary_data()
    {
        QTest::addColumn<QString>("typeRaw");
        QTest::addColumn<int>("shots");
        QTest::addColumn<int>("done");
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<QString>("count");
        QTest::addColumn<bool>("allDone");
        QTest::newRow("all done") << "realEstate" << 4 << 4 << "house"
                                  << "4/4" << true;
        QTest::newRow("none done") << "wedding" << 4 << 0 << "heart"
                                   << "0/4" << false;
        // With no shots the count text is empty, not "0/0", and allDone is false even though no
        // shot is left undone.
        QTest::newRow("no shots") << "product" << 0 << 0 << "cube"
                                  << "" << false;
        // A raw type with no known meaning still gets a symbol, so a row never has none.
        QTest::newRow("unknown type") << "documentary" << 1 << 0 << "person.wave.2"
                                      << "0/1" << false;
    }

    // Builds one shoot per data row and reads the row summary from a ShootRowLogic set to it.
    void rowSummary()
    {
        QFETCH(QString, typeRaw);
        QFETCH(int, shots);
        QFETCH(int, done);
        Shoot *shoot = addShoot(QStringLiteral("Row"), QDateTime(QDate(2026, 5, 2), QTime(9, 30)));
        // Overrides the interview type that addShoot gives, with any raw text at all.
        shoot->setShootTypeRaw(typeRaw);
        shoot->setLocationName(QString());
        // Orders run from 0 to shots − 1, so orderedShots().at(i) below is the shot with order i.
        for (int i = 0; i < shots; ++i)
            addShots(shoot, {QString::number(i) + QStringLiteral("|A")});
        // Marks the first `done` shots in order.
        for (int i = 0; i < done; ++i)
            shoot->orderedShots().at(i)->setDone(true);
        ShootRowLogic row;
        row.setShoot(shoot);
        // QTEST compares with the data row's column of that name.
        QTEST(row.symbol(), "symbol");
        QTEST(row.count(), "count");
        QTEST(row.allDone(), "allDone");
        // An empty place still leaves the separator.
        QVERIFY(row.subtitle().endsWith(QStringLiteral(" · ")));
    }

    // --- the new-shoot form ---

    void formDefaultsAndMedium_data()
    {
        // The stored appMode preference goes in, and the expected medium and choice texts come
        // out.
        QTest::addColumn<QString>("appMode");
        QTest::addColumn<QString>("medium");
        QTest::addColumn<QString>("header");
        QTest::addColumn<QString>("vertical");
        QTest::newRow("unset") << ""
                               << "video"
                               << "What kind of shoot?"
                               << "Vertical (9:16) versions needed";
        QTest::newRow("video") << "video"
                               << "video"
                               << "What kind of shoot?"
                               << "Vertical (9:16) versions needed";
        QTest::newRow("photo") << "photo"
                               << "photo"
                               << "What kind of photo shoot?"
                               << "Vertical crops needed (4:5, Stories)";
        // "Photo" with a capital letter falls back to video, just as a missing preference does.
        QTest::newRow("other") << "Photo"
                               << "video"
                               << "What kind of shoot?"
                               << "Vertical (9:16) versions needed";
    }

    void formDefaultsAndMedium()
    {
        QFETCH(QString, appMode);
        // An empty data value removes the stored preference, to test the unset case rather than an
        // empty text.
        if (appMode.isEmpty())
            Preferences::instance().remove(QStringLiteral("appMode"));
        else
            storePreferenceText(QStringLiteral("appMode"), appMode);
        // The form reads the preferences when appeared() is called, so the preference is stored
        // first.
        NewShootLogic form;
        // Loads the defaults. The medium is read only after this call.
        form.appeared();
        QTEST(form.mediumRaw(), "medium");
        // Whatever the medium, a new form starts as an interview placed in Lisboa, indoors, with
        // no vertical versions.
        QCOMPARE(form.typeRaw(), QStringLiteral("interview"));
        QCOMPARE(form.property("place").toString(), QStringLiteral("Lisboa"));
        QVERIFY(form.property("isIndoor").toBool());
        QVERIFY(!form.property("wantsVertical").toBool());
        // Nothing can be created until there is a title.
        QVERIFY(!form.canCreate());
        // The header and the vertical label change with the medium, while the intro text is always
        // there.
        QTEST(form.choiceTexts().value("typeHeader").toString(), "header");
        QTEST(form.choiceTexts().value("verticalLabel").toString(), "vertical");
        QVERIFY(!form.choiceTexts().value("intro").toString().isEmpty());
    }

    // Each text of the form takes no more than the plan reader keeps of it,
    // so the new shoot exports as a plan that imports: what a change adds
    // past that is cut, and the form hears of it to show what it kept.
    void formTextsTakeNoMoreThanAPlanHolds_data()
    {
        // Each row names a form property and the PlanFile part whose limit it must keep.
        QTest::addColumn<QByteArray>("property");
        QTest::addColumn<int>("part");
        QTest::newRow("title") << QByteArray("title") << int(PlanFile::Part::title);
        QTest::newRow("client") << QByteArray("client") << int(PlanFile::Part::client);
        QTest::newRow("goal") << QByteArray("goal") << int(PlanFile::Part::goal);
        QTest::newRow("audience") << QByteArray("audience") << int(PlanFile::Part::audience);
        QTest::newRow("notes") << QByteArray("notes") << int(PlanFile::Part::notes);
    }
    void formTextsTakeNoMoreThanAPlanHolds()
    {
        QFETCH(QByteArray, property);
        QFETCH(int, part);
        // The limit is counted in characters, as the plan reader counts them.
        const qsizetype limit = PlanFile::limit(PlanFile::Part(part));
        NewShootLogic form;
        // Builds the text that Qt's SIGNAL() macro makes, with a "2" prefix, such as
        // "2titleChanged()", because the string-based QSignalSpy constructor needs it.
        const QByteArray signal = QByteArray("2") + property + "Changed()";
        QSignalSpy changes(&form, signal.constData());
        // Emoji count once each, as the reader counts them.
        const QString emoji = QStringLiteral("\U0001F3A5");
        // setProperty returns true because the property exists. It does not mean the whole text
        // was kept.
        QVERIFY(form.setProperty(property.constData(), emoji.repeated(limit + 1)));
        QCOMPARE(form.property(property.constData()).toString(), emoji.repeated(limit));
        // One change: limit + 1 emoji went in and exactly limit came out.
        QCOMPARE(changes.count(), 1);
        // One more at the limit is not taken; the field is told to show what was kept.
        QVERIFY(form.setProperty(property.constData(), emoji.repeated(limit) + u'x'));
        QCOMPARE(form.property(property.constData()).toString(), emoji.repeated(limit));
        QCOMPARE(changes.count(), 2);
    }

    void initialDate()
    {
        // At 22:45, the default date is seven days later at 10:00, not a time computed from the
        // current hour.
        const QDateTime now(QDate(2026, 3, 10), QTime(22, 45));
        QCOMPARE(NewShootLogic::initialDate(now), QDateTime(QDate(2026, 3, 17), QTime(10, 0)));
    }

    void dayAndTime()
    {
        // Month numbers start at 1, as QDate's do.
        NewShootLogic form;
        form.setDay(2026, 2, 28);
        form.setTime(7, 45);
        QCOMPARE(form.date(), QDateTime(QDate(2026, 2, 28), QTime(7, 45)));
        // The 30th does not exist in month 2, so the whole call is ignored, and the time set
        // before is kept.
        form.setDay(2026, 2, 30); // no such day: unchanged
        QCOMPARE(form.date().date(), QDate(2026, 2, 28));
        QCOMPARE(form.hour(), 7);
        QCOMPARE(form.minute(), 45);
    }

    void typeCoupling()
    {
        // Picking a type sets isIndoor and wantsVertical to that type's defaults.
        NewShootLogic form;
        form.setType(ShootType::wedding);
        QVERIFY(!form.property("isIndoor").toBool());
        // Switched on by hand, then the same type again: unchanged.
        form.setProperty("isIndoor", true);
        form.setType(ShootType::wedding);
        QVERIFY(form.property("isIndoor").toBool());
        // Social turns vertical versions on, and they are still on after product is picked.
        form.setType(ShootType::social);
        QVERIFY(form.property("wantsVertical").toBool());
        form.setType(ShootType::product);
        QVERIFY(form.property("wantsVertical").toBool());
        form.setType(ShootType::interview);
        QVERIFY(form.property("isIndoor").toBool());
    }

    void trimmedTitle_data()
    {
        // Trimming removes horizontal white space of several kinds but keeps line breaks, so it
        // works differently from QString::trimmed.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::newRow("spaces only") << "   \t "
                                     << "";
        QTest::newRow("one character") << "x"
                                       << "x";
        QTest::newRow("around") << "  Ana \t"
                                << "Ana";
        // No-break, ideographic and figure spaces all count as blank, so this title trims to
        // empty.
        QTest::newRow("no-break and ideographic spaces only") << QStringLiteral("\u00a0\u3000\u2007 ") << "";
        // The narrow no-break space at the end is removed as well.
        QTest::newRow("no-break spaces around") << QStringLiteral("\u00a0Ana\u202f") << "Ana";
        QTest::newRow("line breaks stay") << "\nAna\n"
                                          << "\nAna\n";
    }

    // trimmedTitle is static, so it is tested with no form at all.
    void trimmedTitle()
    {
        QFETCH(QString, typed);
        QTEST(NewShootLogic::trimmedTitle(typed), "stored");
    }

    void createStoresTheAnswers()
    {
        // The photo app mode is set before the form reads it in appeared(), so the shoot stores
        // the photo medium.
        Preferences::instance().setAppMode(AppMode::photo);
        NewShootLogic form;
        form.appeared();
        form.setType(ShootType::wedding);
        // Only the title is trimmed. The client's spaces are stored exactly as typed.
        form.setProperty("title", QStringLiteral("  Ana & Rui  "));
        form.setProperty("client", QStringLiteral(" Ana "));
        form.setProperty("place", QStringLiteral("Porto"));
        form.setProperty("goal", QStringLiteral("Joy"));
        // Read before create(), to show that the form's date is stored as it is.
        const QDateTime date = form.date();
        // A non-blank title is enough to create.
        QVERIFY(form.canCreate());
        Shoot *shoot = form.create(context());
        QVERIFY(shoot);
        QCOMPARE(shoot->title(), QStringLiteral("Ana & Rui"));
        QCOMPARE(shoot->client(), QStringLiteral(" Ana "));
        QCOMPARE(shoot->shootTypeRaw(), QStringLiteral("wedding"));
        QCOMPARE(shoot->mediumRaw(), QStringLiteral("photo"));
        QCOMPARE(shoot->date(), date);
        QCOMPARE(shoot->locationName(), QStringLiteral("Porto"));
        QVERIFY(!shoot->isIndoor());
        QCOMPARE(shoot->goal(), QStringLiteral("Joy"));
        QVERIFY(!shoot->shots().isEmpty()); // planned with an empty kit
        // Exactly one shoot is in the store after the first create.
        QCOMPARE(context()->fetchCount<Shoot>(), 1);
        // A blank title creates nothing.
        form.setProperty("title", QStringLiteral("  "));
        QVERIFY(!form.create(context()));
        QCOMPARE(context()->fetchCount<Shoot>(), 1);
    }

    // --- the detail screen ---

    void segments_data()
    {
        // Each expected entry is "segment:orders", with the orders in shot order.
        QTest::addColumn<QStringList>("shots");
        QTest::addColumn<QStringList>("expected"); // "segment:orders"
        // Groups are whole segments, not runs of neighbouring shots: A collects 0 and 2 across the
        // B in between.
        QTest::newRow("interleaved") << QStringList{"0|A", "1|B", "2|A"} << QStringList{"A:0,2", "B:1"};
        // Segment text is matched case-sensitively.
        QTest::newRow("letter case") << QStringList{"0|Intro", "1|intro"} << QStringList{"Intro:0", "intro:1"};
        // An empty segment is a group of its own, with an empty title.
        QTest::newRow("empty text") << QStringList{"0|", "1|A"} << QStringList{":0", "A:1"};
        // Groups come in the order of their shots' order numbers, not in insertion order.
        QTest::newRow("by order") << QStringList{"5|B", "1|A"} << QStringList{"A:1", "B:5"};
        // The composed "ó" and "o" followed by a combining acute accent fall into one group, and
        // the title is taken from the first shot.
        QTest::newRow("canonical") << QStringList{QString::fromUtf8("0|Cerimónia"),
                                                  QStringLiteral("1|Cerimo") + QChar(0x0301) + QStringLiteral("nia")}
                                   << QStringList{QString::fromUtf8("Cerimónia:0,1")};
    }

    // Turns ShootDetailLogic::segments into comparable text, one "title:orders" entry for each
    // segment.
    void segments()
    {
        QFETCH(QStringList, shots);
        // The date does not matter for grouping.
        Shoot *shoot = addShoot(QStringLiteral("S"), Clock::now());
        addShots(shoot, shots);
        QStringList got;
        // Segments are computed from the ordered shots that are passed in, so the order of the
        // input decides the order of the groups.
        for (const ShotSegment &s : ShootDetailLogic::segments(shoot->orderedShots())) {
            QStringList o;
            for (const Shot *shot : s.shots)
                o << QString::number(shot->order());
            got << s.title + u':' + o.join(u',');
        }
        QTEST(got, "expected");
    }

    // After optional deletions, each row gives the expected order and segment of the shot that is
    // added next.
    void addShot_data()
    {
        QTest::addColumn<QStringList>("shots");
        QTest::addColumn<QList<int>>("deleteOrders");
        QTest::addColumn<int>("order");
        QTest::addColumn<QString>("segment");
        // The new order is the highest order plus one (9 + 1 = 10), and the new shot joins the
        // last shot's segment.
        QTest::newRow("after 9") << QStringList{"0|A", "9|Close"} << QList<int>{} << 10 << "Close";
        // With no shots at all, the new shot gets order 1 and the segment "Extra".
        QTest::newRow("empty shoot") << QStringList{} << QList<int>{} << 1 << "Extra";
        // With orders 3 and 4 deleted, the highest left is 2, so the new order is 3 and it joins
        // segment A.
        QTest::newRow("last two gone") << QStringList{"0|A", "1|A", "2|A", "3|A", "4|B"} << QList<int>{3, 4} << 3
                                       << "A";
        // Deleting 2 leaves a gap that is not filled: the highest order is still 4, so the new
        // shot gets 5 and joins B.
        QTest::newRow("gap kept") << QStringList{"0|A", "1|A", "2|A", "3|A", "4|B"} << QList<int>{2} << 5 << "B";
    }

    // Checks the new shot's order, segment and every default field.
    void addShot()
    {
        QFETCH(QStringList, shots);
        QFETCH(QList<int>, deleteOrders);
        Shoot *shoot = addShoot(QStringLiteral("S"), Clock::now());
        // Set to show that the new shot does not take the shoot's vertical wish.
        shoot->setWantsVertical(true);
        addShots(shoot, shots);
        // Removed through the context before the new shot is added, so addShot sees only the shots
        // that remain.
        for (Shot *s : shoot->orderedShots())
            if (deleteOrders.contains(int(s->order())))
                context()->remove(s);
        // Static, and it works from the shoot alone.
        Shot *shot = ShootDetailLogic::addShot(shoot);
        QVERIFY(shot);
        QTEST(int(shot->order()), "order");
        QTEST(shot->segment(), "segment");
        QCOMPARE(shot->shoot(), shoot);
        QCOMPARE(shot->title(), QStringLiteral("New shot"));
        QCOMPARE(shot->sizeRaw(), QStringLiteral("medium"));
        QCOMPARE(shot->angleRaw(), QStringLiteral("eye"));
        QCOMPARE(shot->moveIDText(), QStringLiteral("lockedOff"));
        QCOMPARE(shot->lens(), QStringLiteral("24-70mm"));
        QCOMPARE(shot->priorityRaw(), QStringLiteral("niceToHave"));
        QCOMPARE(shot->minutes(), 5);
        QVERIFY(!shot->isVertical() && !shot->done() && shot->notes().isEmpty() && !shot->hasStoryboard());
        // The title is localised when the shot is made, so switching to Portuguese changes the
        // next shot's title.
        Preferences::instance().setAppLanguage(QStringLiteral("pt"));
        QCOMPARE(ShootDetailLogic::addShot(shoot)->title(), QStringLiteral("Novo plano"));
    }

    // The stats are the number of shots, the number of must-haves and the total time as "~h.hh"
    // rounded to one decimal.
    void stats_data()
    {
        QTest::addColumn<QStringList>("shots");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("values");
        QTest::newRow("none") << QStringList{} << "en" << QStringList{"0", "0", "~0.0h"};
        // 5 + 10 + 20 = 35 minutes, and 35 / 60 = 0.583, shown as "~0.6h".
        QTest::newRow("35 minutes") << QStringList{"0|A|5|", "1|A|10|must", "2|A|20|"} << "en"
                                    << QStringList{"3", "1", "~0.6h"};
        // 90 minutes is 1.5 hours, and it is shown with a point in Portuguese as well.
        QTest::newRow("90 minutes pt") << QStringList{"0|A|45|must", "1|A|45|must"} << "pt"
                                       << QStringList{"2", "2", "~1.5h"};
    }

    // statValues is static and reads the shoot's shots.
    void stats()
    {
        QFETCH(QStringList, shots);
        QFETCH(QString, language);
        Preferences::instance().setAppLanguage(language);
        Shoot *shoot = addShoot(QStringLiteral("S"), Clock::now());
        addShots(shoot, shots);
        QTEST(ShootDetailLogic::statValues(shoot), "values");
    }

    // Each row gives the language and the raw medium and type, then the expected type line and the
    // first stat's label.
    void headerLines_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("mediumRaw");
        QTest::addColumn<QString>("typeRaw");
        QTest::addColumn<QString>("typeLine");
        QTest::addColumn<QString>("firstStat");
        QTest::newRow("photo wedding en") << "en"
                                          << "photo"
                                          << "wedding"
                                          << "Photo · Wedding"
                                          << "photos";
        QTest::newRow("photo wedding pt") << "pt"
                                          << "photo"
                                          << "wedding"
                                          << "Fotografia · Casamento"
                                          << "fotos";
        // An unknown medium falls back to Video and an unknown type to the corporate/interview
        // label.
        QTest::newRow("fallbacks") << "en"
                                   << "film"
                                   << "documentary"
                                   << "Video · Corporate / interview"
                                   << "shots";
    }

    // Checks the static typeLine and the stat labels inside header().
    void headerLines()
    {
        QFETCH(QString, language);
        Preferences::instance().setAppLanguage(language);
        Shoot *shoot = addShoot(QStringLiteral("S"), Clock::now());
        QFETCH(QString, mediumRaw);
        QFETCH(QString, typeRaw);
        shoot->setMediumRaw(mediumRaw);
        shoot->setShootTypeRaw(typeRaw);
        QTEST(ShootDetailLogic::typeLine(shoot), "typeLine");
        ShootDetailLogic logic;
        logic.setShoot(shoot);
        // header() is a map whose "stats" entry is a list of maps, each with a label.
        const QVariantList stats = logic.header().value("stats").toList();
        QTEST(stats.at(0).toMap().value("label").toString(), "firstStat");
        // The third stat's label depends only on the language, not on the medium.
        QCOMPARE(stats.at(2).toMap().value("label").toString(),
                 language == "pt" ? QString::fromUtf8("a filmar") : QStringLiteral("shooting"));
    }

    // The shot list as a model: a new shot is one inserted row, and the
    // row that closed its group before it is told it no longer does.
    void shotRowsFollowTheShots()
    {
        // Two Arrival shots and one Speech shot, so the model shows two headers.
        Shoot *shoot = addShoot(QStringLiteral("S"), Clock::now());
        addShots(shoot, {QStringLiteral("1|Arrival"), QStringLiteral("2|Arrival"), QStringLiteral("3|Speech")});
        ShootDetailLogic logic;
        logic.setShoot(shoot);
        ShotRowsModel *model = logic.shotRows();
        QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // A header row is read as "#title". A shot row is read as its title, with "<" if it opens
        // its group and ">" if it closes it.
        auto rows = [model] {
            QStringList out;
            for (int i = 0; i < model->rowCount(); ++i) {
                const QModelIndex index = model->index(i, 0);
                if (model->data(index, ShotRowsModel::HeaderRole).toBool()) {
                    out << u'#' + model->data(index, ShotRowsModel::TitleRole).toString();
                    continue;
                }
                QString row = model->data(index, ShotRowsModel::ShotRole).value<Shot *>()->title();
                if (model->data(index, ShotRowsModel::FirstRole).toBool())
                    row += u'<';
                if (model->data(index, ShotRowsModel::LastRole).toBool())
                    row += u'>';
                out << row;
            }
            return out;
        };
        // A group with one shot is both first and last.
        QCOMPARE(rows(), QStringList({"#Arrival", "s1<", "s2>", "#Speech", "s3<>"}));

        QSignalSpy inserted(model, &QAbstractItemModel::rowsInserted);
        QSignalSpy changed(model, &QAbstractItemModel::dataChanged);
        QSignalSpy reset(model, &QAbstractItemModel::modelReset);
        // Order 4 in Arrival is placed after s2 and before the Speech header, because the groups
        // are whole segments.
        addShots(shoot, {QStringLiteral("4|Arrival")});
        QTRY_COMPARE(rows(), QStringList({"#Arrival", "s1<", "s2", "s4>", "#Speech", "s3<>"}));
        QCOMPARE(inserted.size(), 1);
        // One dataChanged, for s2 losing its closing mark. s1 is not touched.
        QCOMPARE(changed.size(), 1); // s2 no longer closes the group
        QCOMPARE(reset.size(), 0);

        // The last shot of a segment removed: its header goes with it.
        context()->remove(shoot->orderedShots().at(2));
        QTRY_COMPARE(rows(), QStringList({"#Arrival", "s1<", "s2", "s4>"}));
        QCOMPARE(reset.size(), 0);
        context()->save();
    }

    // The page opens on its shots and decodes the deliverables on the side:
    // whatever the stored list became meanwhile, the Deliver tab shows the
    // latest, and follows it once shown.
    void deliverableRowsShowTheLatestList()
    {
        // Builds deliverables that differ only in title, so the rows can be compared by title
        // alone.
        auto listOf = [](const QStringList &titles) {
            QList<Deliverable> out;
            for (const QString &t : titles) {
                Deliverable d;
                d.title = t;
                d.length = QStringLiteral("1 min");
                d.aspect = QStringLiteral("16:9");
                out << d;
            }
            return out;
        };
        Shoot *shoot = addShoot(QStringLiteral("S"), Clock::now());
        // The list stored before the detail logic is given the shoot.
        shoot->setDeliverables(listOf({QStringLiteral("Teaser"), QStringLiteral("Film")}));
        ShootDetailLogic logic;
        logic.setShoot(shoot);
        // Replaced right after setShoot, while the decode of the first list may still be under
        // way.
        shoot->setDeliverables(listOf({QStringLiteral("Reel")}));
        // Every decode started so far has finished and reported back.
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();

        DeliverableRowsModel *model = logic.deliverableRows();
        auto rows = [model] {
            QStringList out;
            for (int i = 0; i < model->rowCount(); ++i)
                out << model->data(model->index(i, 0), DeliverableRowsModel::TitleRole).toString();
            return out;
        };
        // Only the latest list shows. The earlier two-deliverable decode must not replace it.
        QTRY_COMPARE(rows(), QStringList({"Reel"}));
        shoot->setDeliverables(listOf({QStringLiteral("Reel"), QStringLiteral("Stills")}));
        // After the first showing, changes to the stored list still reach the model.
        QTRY_COMPARE(rows(), QStringList({"Reel", "Stills"}));
        context()->save();
    }

    void tabTitles()
    {
        // Tab titles are read in the app language at the time the logic is made.
        Preferences::instance().setAppLanguage(QStringLiteral("pt"));
        ShootDetailLogic logic;
        QStringList titles;
        for (const QVariant &v : logic.tabs())
            titles << v.toMap().value("title").toString();
        // Five tabs, in this order.
        QCOMPARE(titles, QStringList({"Planos", "Material", "Luz e som", "Entregas", "Cliente"}));
    }

    void placeSunAndGoal()
    {
        // Noon UTC, so the sun times do not depend on the machine's time zone.
        Shoot *shoot = addShoot(QStringLiteral("S"), QDateTime(QDate(2025, 6, 21), QTime(12, 0), QTimeZone::utc()));
        ShootDetailLogic logic;
        logic.setShoot(shoot);
        // The place line is "place · indoors" or "place · outdoors".
        QCOMPARE(ShootDetailLogic::placeLine(shoot), QStringLiteral("Lisboa · indoors"));
        const QVariantList sun = logic.header().value("sun").toList();
        // Three sun entries for this indoor Lisboa shoot, each with a "time" field.
        QCOMPARE(sun.size(), 3);
        QStringList times;
        for (const QVariant &v : sun)
            times << v.toMap().value("time").toString();
        QCOMPARE(times, QStringList({"06:11", "20:04", "21:04"}));
        // An empty goal gives no goal line at all.
        QVERIFY(logic.header().value("goalLine").toString().isEmpty());

        // After the place is written in lower case and the shoot moved outdoors, the header holds
        // no sun entry. header() is read again, so it follows the shoot's current fields.
        shoot->setLocationName(QStringLiteral("lisboa"));
        shoot->setIsIndoor(false);
        shoot->setGoal(QStringLiteral(" "));
        QVERIFY(!logic.header().value("sun").isValid());
        // A goal of one space is not trimmed: the label is followed by that space.
        QCOMPARE(logic.header().value("goalLine").toString(), QStringLiteral("Goal:  "));
        shoot->setLocationName(QString());
        // An empty place still keeps the separator before "outdoors".
        QCOMPARE(ShootDetailLogic::placeLine(shoot), QStringLiteral(" · outdoors"));
    }

    void lightAndSound()
    {
        // Indoors and video by default, so the first lists come from that pair.
        Shoot *shoot = addShoot(QStringLiteral("S"), Clock::now());
        ShootDetailLogic logic;
        logic.setShoot(shoot);
        const QStringList indoor = logic.lighting();
        QVERIFY(!indoor.isEmpty());
        QVERIFY(!logic.audio().isEmpty());
        shoot->setIsIndoor(false);
        // Moving outdoors changes the lighting list.
        QVERIFY(logic.lighting() != indoor);
        shoot->setMediumRaw(QStringLiteral("photo"));
        // A photo shoot has no audio list.
        QVERIFY(logic.audio().isEmpty());
    }

    void deliverablesAndChecklists()
    {
        // The form is not given appeared() here, yet create() still makes a planned shoot with
        // deliverables and checklists.
        Preferences::instance().setAppMode(AppMode::video);
        NewShootLogic form;
        form.setProperty("title", QStringLiteral("Planned"));
        Shoot *shoot = form.create(context());
        ShootDetailLogic logic;
        logic.setShoot(shoot);
        QVERIFY(!logic.deliverableList().isEmpty());
        // Writes through to the shoot's stored deliverables, and the list handed to the view shows
        // the change.
        logic.setDelivered(0, true);
        QVERIFY(shoot->deliverables().first().delivered);
        QVERIFY(logic.deliverableList().first().toMap().value("delivered").toBool());
        // An index past the end changes nothing and must not crash.
        logic.setDelivered(99, true); // out of range: ignored
        // The gear model shows exactly the shoot's gear-phase items, and every row has that phase.
        QCOMPARE(logic.gearItems()->rowCount(), shoot->items(ChecklistPhase::gear).size());
        for (int row = 0; row < logic.gearItems()->rowCount(); ++row)
            QCOMPARE(logic.gearItems()->itemAt(row)->phaseRaw(), QStringLiteral("gear"));
        for (int row = 0; row < logic.clientItems()->rowCount(); ++row)
            QCOMPARE(logic.clientItems()->itemAt(row)->phaseRaw(), QStringLiteral("client"));
        // The client checklist of a planned shoot is not empty.
        QVERIFY(logic.clientItems()->rowCount() > 0);
    }

    void shotRow()
    {
        // 150 minutes, beyond the editor's 120 cap, to show that the row displays the stored value
        // without clamping it.
        Shoot *shoot = addShoot(QStringLiteral("S"), Clock::now());
        addShots(shoot, {"0|A|150|"});
        Shot *shot = shoot->orderedShots().first();
        ShotRowLogic row;
        row.setShot(shot);
        // Minutes are shown with a prime mark after the number.
        QCOMPARE(row.minutes(), QStringLiteral("150′"));
        // An unknown size falls back to the medium code.
        shot->setSizeRaw(QStringLiteral("huge"));
        QCOMPARE(row.sizeCode(), QStringLiteral("MS"));
        shot->setSizeRaw(QStringLiteral("overShoulder"));
        QCOMPARE(row.sizeCode(), QStringLiteral("OTS"));
        // Priority text is matched case-sensitively, so "musthave" is not a must-have.
        shot->setPriorityRaw(QStringLiteral("musthave"));
        QVERIFY(!row.mustHave());
        shot->setPriorityRaw(QStringLiteral("mustHave"));
        QVERIFY(row.mustHave());
        // No technique before a move is set, and an unknown move id gives no technique either.
        QVERIFY(row.techniqueID().isEmpty());
        shot->setMoveIDText(QStringLiteral("noSuchMove"));
        QVERIFY(row.techniqueID().isEmpty());
        shot->setMoveIDText(QStringLiteral("lockedOff"));
        QCOMPARE(row.techniqueID(), QStringLiteral("lockedOff"));
        QVERIFY(!row.techniqueName().isEmpty());
    }

    // --- the shot editor ---

    void minutesStep_data()
    {
        // Each row gives the starting minutes, the direction of the step and the expected result.
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("direction");
        QTest::addColumn<int>("to");
        // 5 − 5 = 0 is raised to the lower bound of 1.
        QTest::newRow("5 down") << 5 << -1 << 1;
        QTest::newRow("5 up") << 5 << 1 << 10;
        // Steps add 5 to the value and do not snap to multiples: 1 goes to 6.
        QTest::newRow("1 up") << 1 << 1 << 6;
        // 116 + 5 = 121 is held at the upper bound of 120.
        QTest::newRow("116 up") << 116 << 1 << 120;
        QTest::newRow("120 up") << 120 << 1 << 120;
    }

    // Minutes and orders from plan files and sync may sit at the 64-bit ends.
    void outsideNumbersSaturate()
    {
        // Stepping at the 64-bit ends must give the bounds without overflowing.
        constexpr qint64 top = std::numeric_limits<qint64>::max();
        constexpr qint64 bottom = std::numeric_limits<qint64>::min();
        QCOMPARE(ShotEditorLogic::stepped(top, 1), qint64(120));
        // (max − 2) + 5 would overflow, and the result is still 120.
        QCOMPARE(ShotEditorLogic::stepped(top - 2, 1), qint64(120));
        QCOMPARE(ShotEditorLogic::stepped(bottom, -1), qint64(1));
        // (min + 3) − 5 would overflow downwards, and the result is still 1.
        QCOMPARE(ShotEditorLogic::stepped(bottom + 3, -1), qint64(1));

        // One shot with the largest order and largest minutes, and a second with the largest
        // minutes.
        Shoot *shoot = addShoot(QStringLiteral("S"), Clock::now());
        addShots(shoot, {QString::number(top) + QStringLiteral("|A|") + QString::number(top),
                         QStringLiteral("0|A|") + QString::number(top)});
        // The next order after the maximum stays at the maximum instead of wrapping to a negative
        // number.
        QCOMPARE(ShootDetailLogic::addShot(shoot)->order(), top);
        // The two maximum minutes would overflow when summed. The total is held at the maximum, so
        // the hours equal max / 60.
        const QString total = ShootDetailLogic::statValues(shoot).at(2);
        QCOMPARE(total, QStringLiteral("~") + NumberFormat::fixed(double(top) / 60.0, 1) + u'h');

        Shoot *low = addShoot(QStringLiteral("L"), Clock::now());
        // The minimum plus −1 is held at the minimum, so the hours equal min / 60 rather than a
        // wrapped positive value.
        addShots(low, {QStringLiteral("0|A|") + QString::number(bottom), QStringLiteral("1|A|-1")});
        QCOMPARE(ShootDetailLogic::statValues(low).at(2),
                 QStringLiteral("~") + NumberFormat::fixed(double(bottom) / 60.0, 1) + u'h');
    }

    // stepped() is static, so it is called with no shot.
    void minutesStep()
    {
        QFETCH(int, from);
        QFETCH(int, direction);
        QTEST(int(ShotEditorLogic::stepped(from, direction)), "to");
    }

    void editorEntries()
    {
        // Entry lists are maps with "text" and "value", ready for a choice box.
        ShotEditorLogic editor;
        // The size at index 6 is over-the-shoulder, with its code and name joined by " · ".
        QCOMPARE(editor.sizes().at(6).toMap().value("text").toString(), QStringLiteral("OTS · Over the shoulder"));
        QCOMPARE(editor.sizes().at(6).toMap().value("value").toString(), QStringLiteral("overShoulder"));
        const QVariantList moves = editor.moves();
        // The first move entry is "None", with an empty value that stands for no move.
        QCOMPARE(moves.first().toMap().value("value").toString(), QString());
        QCOMPARE(moves.first().toMap().value("text").toString(), QStringLiteral("None"));
        // In each language, the movement techniques are sorted by name compared in NFC form, and
        // all of them are movement techniques.
        for (const QString &language : {QStringLiteral("en"), QStringLiteral("pt")}) {
            Preferences::instance().setAppLanguage(language);
            const QList<Technique> list = ShotEditorLogic::moveTechniques();
            QVERIFY(!list.isEmpty());
            for (qsizetype i = 1; i < list.size(); ++i)
                QVERIFY2(list.at(i - 1).name.text().normalized(QString::NormalizationForm_C) <=
                             list.at(i).name.text().normalized(QString::NormalizationForm_C),
                         qPrintable(language + u' ' + list.at(i).name.text()));
            for (const Technique &t : list)
                QCOMPARE(t.category, TechniqueCategory::movement);
        }
        // Back to English, so the minutes label below can be compared with English text.
        Preferences::instance().setAppLanguage(QStringLiteral("en"));
        Shoot *shoot = addShoot(QStringLiteral("S"), Clock::now());
        addShots(shoot, {"0|A"});
        Shot *shot = shoot->orderedShots().first();
        editor.setShot(shot);
        // There is no narrative until the shot has a known move.
        QVERIFY(editor.narrative().isEmpty());
        shot->setMoveIDText(QStringLiteral("lockedOff"));
        QVERIFY(!editor.narrative().isEmpty());
        QCOMPARE(editor.minutesLabel(), QStringLiteral("Time: 5 min"));
        // From 5, one step down gives 1, written straight to the shot.
        editor.stepMinutes(-1);
        QCOMPARE(shot->minutes(), 1);
    }

    // A field shows its stored text up to a bound and says when it shows
    // less; only a text other than what it showed replaces the stored one.
    void editorFieldsKeepLongStoredTexts_data()
    {
        // Each row gives the field name, the text stored on the shot and how many UTF-16 units the
        // editor shows.
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("shownLength");
        const QString pair = QStringLiteral("\U0001F3A5");
        QTest::newRow("title within its bound") << "title" << QString(300, u't') << 300;
        // A title of a megabyte shows its first 300 characters.
        QTest::newRow("title of a megabyte") << "title" << QString(1 << 20, u't') << 300;
        QTest::newRow("lens over its bound by one") << "lens" << QString(301, u'l') << 300;
        // Characters, not units: 299 letters and two emoji are 301 characters, of which 300 show.
        QTest::newRow("segment cut after a pair") << "segment" << QString(299, u's') + pair + pair << 301;
        // 200 emoji are 200 characters, within the 300 bound, and 400 UTF-16 units, all of them
        // shown.
        QTest::newRow("title of 200 emoji") << "title" << QString(pair).repeated(200) << 400;
        // Notes have a larger bound of 20000 characters.
        QTest::newRow("notes of a megabyte") << "notes" << QString(1 << 20, u'n') << 20000;
    }
    // Stores a long text on the shot, then checks what the editor shows, its note, and what
    // writing back does.
    void editorFieldsKeepLongStoredTexts()
    {
        QFETCH(QString, field);
        QFETCH(QString, stored);
        QFETCH(int, shownLength);
        Shoot *shoot = addShoot(QStringLiteral("S"), Clock::now());
        addShots(shoot, {"0|A"});
        Shot *shot = shoot->orderedShots().first();
        // Written straight to the shot, bypassing the editor, the way plan files or sync would
        // store it.
        shot->setProperty(field.toLatin1(), stored);
        ShotEditorLogic editor;
        editor.setShot(shot);
        // Builds the setter's name from the field name, such as "title" to "setTitle", so that one
        // slot covers every field.
        const QByteArray setter = "set" + field.left(1).toUpper().toLatin1() + field.mid(1).toLatin1();
        const QString shown = editor.property(field.toLatin1()).toString();
        QCOMPARE(shown, stored.left(shownLength));
        const QString note = editor.property((field + QStringLiteral("Note")).toLatin1()).toString();
        // The note appears only when the editor shows less than is stored.
        QCOMPARE(note.isEmpty(), shownLength == stored.size());
        if (!note.isEmpty())
            QVERIFY2(note.contains(NumberFormat::grouped(TextBounds::characters(stored)).text()), qPrintable(note));

        // Writing back exactly what was shown keeps the longer stored text.
        QVERIFY(QMetaObject::invokeMethod(&editor, setter.constData(), Q_ARG(QString, shown)));
        QCOMPARE(shot->property(field.toLatin1()).toString(), stored);
        // Its last character typed over: a text already past the plan's limit
        // may be edited, never lengthened.
        const QString edited = TextBounds::head(shown, TextBounds::characters(shown) - 1) + u'!';
        QVERIFY(QMetaObject::invokeMethod(&editor, setter.constData(), Q_ARG(QString, edited)));
        // A changed text replaces the stored one, even though it is shorter than what was stored.
        QCOMPARE(shot->property(field.toLatin1()).toString(), edited);
        // The field goes on showing what the user typed, past its bound too.
        QCOMPARE(editor.property(field.toLatin1()).toString(), edited);
        // Once the field holds the user's text, there is nothing cut to report.
        QVERIFY(editor.property((field + QStringLiteral("Note")).toLatin1()).toString().isEmpty());
    }

    // --- storyboard ---

    void normalised_data()
    {
        // "same" means the bytes come back unchanged, "none" means no result, and "jpeg" means
        // they were re-encoded as JPEG.
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QString>("expected"); // "same", "none" or "jpeg"
        // Only the leading signature is checked, so junk after it still passes unchanged.
        QTest::newRow("png signature") << (QByteArray::fromHex("89504E47") + "garbage") << "same";
        QTest::newRow("jpeg marker") << (QByteArray::fromHex("FFD8FF") + "garbage") << "same";
        // Three of the four signature bytes are not enough.
        QTest::newRow("three png bytes") << (QByteArray::fromHex("89504E") + "garbage") << "none";
        QTest::newRow("empty") << QByteArray() << "none";
        // A format that is neither PNG nor JPEG but does decode is converted to JPEG.
        QTest::newRow("bmp") << encoded("BMP") << "jpeg";
        QTest::newRow("real png") << encoded("PNG") << "same";
    }

    // normalised() returns an optional byte array.
    void normalised()
    {
        QFETCH(QByteArray, data);
        QFETCH(QString, expected);
        const auto result = StoryboardLogic::normalised(data);
        if (expected == "none") {
            QVERIFY(!result);
        } else if (expected == "same") {
            // value_or("-") makes a missing result fail the comparison instead of reading an empty
            // optional.
            QCOMPARE(result.value_or("-"), data);
        } else {
            // A converted result must start as a JPEG does and must decode to an image.
            QVERIFY(result && result->startsWith(QByteArray::fromHex("FFD8FF")));
            QVERIFY(!QImage::fromData(*result).isNull());
        }
    }

    // setFromBytes returns an empty message on success and a reason on failure.
    void storyboardFromBytes()
    {
        Shoot *shoot = addShoot(QStringLiteral("S"), Clock::now());
        addShots(shoot, {"0|A"});
        Shot *shot = shoot->orderedShots().first();
        const QByteArray png = encoded("PNG");
        // A valid PNG is stored exactly as given.
        QVERIFY(StoryboardLogic::setFromBytes(shot, png).isEmpty());
        QCOMPARE(shot->storyboard().value_or(QByteArray()), png);
        // A file that is no image keeps the image and says why.
        QVERIFY(!StoryboardLogic::setFromBytes(shot, "not an image").isEmpty());
        QCOMPARE(shot->storyboard().value_or(QByteArray()), png);
        // After removal the shot reports no storyboard.
        StoryboardLogic::remove(shot);
        QVERIFY(!shot->hasStoryboard());
    }

    // A picked picture past the bound is stored within it, as a JPEG scaled to
    // the bound's pixels; one that cannot be made to fit leaves the old one.
    void pickedPicturesAreMadeToFit_data()
    {
        // Each row gives the picked bytes and the size expected to be stored. An invalid size
        // means the pick is refused.
        QTest::addColumn<QByteArray>("picked");
        QTest::addColumn<QSize>("stored"); // invalid: refused
        QImage flat(2900, 3000, QImage::Format_ARGB32);
        flat.fill(QColor(20, 120, 200));
        QByteArray heavy;
        QBuffer buffer(&heavy);
        buffer.open(QIODevice::WriteOnly);
        // Big in bytes but only 8.7 MP, so it is stored at full size, re-encoded as a JPEG.
        flat.save(&buffer, "PNG", 100); // stored without compression: 33 MiB
        QTest::newRow("33 MiB PNG") << heavy << QSize(2900, 3000);
        // Too many pixels: it is scaled down with its shape kept, since 6480 / 3703 ≈ 7000 / 4000.
        QTest::newRow("28 MP PNG") << StoryboardPictures::ofSize({7000, 4000}) << QSize(6480, 3703);
        QTest::newRow("28 MP JPEG") << StoryboardPictures::ofSize({7000, 4000}, "JPEG") << QSize(6480, 3703);
        QTest::newRow("JPEG of too many scans") << StoryboardPictures::progressiveJpeg({64, 64}, 500) << QSize();
        // A JPEG whose header states a small size still ends up at the scaled size of its real
        // pixels.
        QTest::newRow("JPEG stating a small size")
            << StoryboardPictures::withStrayByte(StoryboardPictures::ofSize({7000, 4000}, "JPEG")) << QSize(6480, 3703);
        // Whole, in colour, it would pass Qt's allocation limit: decoded at half its size.
        QImage camera(9504, 6336, QImage::Format_RGB32);
        camera.fill(QColor(40, 110, 170));
        QByteArray jpeg;
        QBuffer out(&jpeg);
        out.open(QIODevice::WriteOnly);
        // Quality 10 keeps the encoded file small, although the picture is 61 MP.
        camera.save(&out, "JPEG", 10);
        // Releases the 61 MP picture before the data rows are used.
        camera = QImage();
        // Decoded at half size: 9504 / 2 = 4752 and 6336 / 2 = 3168.
        QTest::newRow("61 MP camera JPEG") << jpeg << QSize(4752, 3168);
    }

    // Starts with a small PNG already stored, so a refusal can be seen to keep it.
    void pickedPicturesAreMadeToFit()
    {
        QFETCH(QByteArray, picked);
        QFETCH(QSize, stored);
        Shoot *shoot = addShoot(QStringLiteral("S"), Clock::now());
        addShots(shoot, {"0|A"});
        Shot *shot = shoot->orderedShots().first();
        const QByteArray before = encoded("PNG");
        shot->setStoryboard(before);
        const QString message = StoryboardLogic::setFromBytes(shot, picked);
        const QByteArray now = shot->storyboard().value_or(QByteArray());
        if (!stored.isValid()) {
            // A refusal names the scan count as the reason and leaves the earlier picture in
            // place.
            QVERIFY(message.contains(QLatin1String("far more scans")));
            QCOMPARE(now, before);
            return;
        }
        // On success the message is empty, and the stored bytes fit the bound, are a JPEG and have
        // the expected pixel size.
        QVERIFY2(message.isEmpty(), qPrintable(message));
        QVERIFY(StoryboardBound::fits(now));
        QVERIFY(now.startsWith(QByteArray::fromHex("FFD8FF")));
        QCOMPARE(QImage::fromData(now).size(), stored);
    }

    // A JPEG of far more scans than any real one is refused before anything
    // decodes it, with the same reason whatever its size: padded past the
    // byte bound (such a pick is decoded from the file) as well as small.
    void manyScansAreRefusedWhateverTheSize_data()
    {
        // A size of 0 leaves the file as written. Any other value pads the file with zeros up to
        // that size.
        QTest::addColumn<qint64>("size"); // zeros after its end marker up to this; 0: none
        QTest::newRow("a few kilobytes") << qint64(0);
        QTest::newRow("padded to 37.7 MB") << qint64(37'700'000);
    }
    void manyScansAreRefusedWhateverTheSize()
    {
        QFETCH(qint64, size);
        // A small progressive JPEG with 2660 scans.
        const QByteArray jpeg = StoryboardPictures::progressiveJpeg({256, 256}, 2660);
        QTemporaryDir dir;
        QFile file(dir.filePath(QStringLiteral("scans.jpg")));
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(jpeg) == jpeg.size());
        // QFile::resize fills the added bytes with zeros, which pushes the file past the byte
        // bound without changing the picture.
        QVERIFY(size == 0 || file.resize(size));
        file.close();
        // Reads from the path, so the padded case goes through the file route rather than a buffer
        // in memory.
        const StoryboardLogic::Picked picked = StoryboardLogic::picked(file.fileName());
        // Refused: no bytes, with the same English and Portuguese reason whatever the size.
        QVERIFY(!picked.bytes);
        QVERIFY2(picked.message.en.startsWith(QLatin1String("That picture would take minutes to show: it is a JPEG "
                                                            "made of far more scans")),
                 qPrintable(picked.message.en));
        QVERIFY2(picked.message.pt.startsWith(QLatin1String("Essa imagem levaria minutos a mostrar")),
                 qPrintable(picked.message.pt));
    }

    // A pick belongs to its shot, not to the screen that started it: it
    // stores its picture after that screen is gone, and a shot deleted
    // meanwhile takes nothing.
    void picksBelongToTheirShot()
    {
        // Two shots: one whose pick must land after its screen is gone, and one deleted while it
        // is being picked.
        Shoot *shoot = addShoot(QStringLiteral("S"), Clock::now());
        addShots(shoot, {"0|A", "1|B"});
        Shot *kept = shoot->orderedShots().at(0);
        // A QPointer becomes null if the shot is deleted, so the final check can tell a deleted
        // shot from a kept one.
        const QPointer<Shot> gone = shoot->orderedShots().at(1);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("board.bmp"));
        // A 640×480 BMP, which the pick converts to JPEG.
        QImage picture(640, 480, QImage::Format_RGB32);
        picture.fill(QColor(200, 80, 40));
        QVERIFY(picture.save(path, "BMP"));
        {
            // The screen is destroyed at the end of this block while its pick is still running.
            StoryboardPick screen;
            screen.setShot(kept);
            screen.pick(QUrl::fromLocalFile(path));
            // The pick is busy as soon as it starts, so the work is off this thread.
            QVERIFY(screen.busy());
        }
        StoryboardPick other;
        other.setShot(gone.data());
        other.pick(QUrl::fromLocalFile(path));
        // picking() is static and keyed by the shot, so it answers without any screen.
        QVERIFY(StoryboardPick::picking(gone.data()));
        // Deleted mid-pick. The pick must store nothing for it.
        context()->remove(gone.data());
        // Waits up to 60 s for both picks to finish. gone.data() may already be null by then.
        QTRY_VERIFY_WITH_TIMEOUT(!StoryboardPick::picking(kept) && !StoryboardPick::picking(gone.data()), 60000);
        // The kept shot holds a JPEG with the BMP's full 640×480 pixels.
        QVERIFY(kept->storyboard().value_or(QByteArray()).startsWith(QByteArray::fromHex("FFD8FF")));
        QCOMPARE(QImage::fromData(kept->storyboard().value_or(QByteArray())).size(), QSize(640, 480));
        // Passes if the shot was deleted or if it holds no storyboard.
        QVERIFY(!gone || !gone->hasStoryboard());
    }

    // Stored bytes (a sync brings what another device stored) are decoded
    // only within the bound, however their headers read.
    void storedPicturesDecodeWithinTheBound_data()
    {
        // Each row gives stored bytes and whether decoding them must produce an image.
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<bool>("decodes");
        // 6001×4000, a little over the bound in pixels, so every wrapper around it must be
        // refused.
        const QByteArray large = StoryboardPictures::ofSize({6001, 4000}, "JPEG");
        QTest::newRow("JPEG with a stray byte") << StoryboardPictures::withStrayByte(large) << false;
        QTest::newRow("icon holding a large PNG")
            << StoryboardPictures::iconHolding(StoryboardPictures::ofSize({6001, 4000})) << false;
        QTest::newRow("JPEG of thousands of scans") << StoryboardPictures::progressiveJpeg({512, 512}, 3000) << false;
        // A modest scan count decodes, so it is the count that is refused, not progressive JPEGs
        // as such.
        QTest::newRow("JPEG of ten scans") << StoryboardPictures::progressiveJpeg({512, 512}, 10) << true;
        // A stray byte on a picture within the bound does not stop it decoding.
        QTest::newRow("small JPEG with a stray byte")
            << StoryboardPictures::withStrayByte(StoryboardPictures::ofSize({640, 480}, "JPEG")) << true;
        // A motion photo: the scans of the clip after the picture are not the picture's.
        QTest::newRow("motion photo") << StoryboardPictures::withClipAfter(
                                             StoryboardPictures::ofSize({640, 480}, "JPEG"), 300)
                                      << true;
        // Past Qt's allocation limit at 16 bits a channel, within it at 8.
        QTest::newRow("20 MP PNG of 16 bits a channel") << StoryboardPictures::png16({5000, 4000}) << true;
    }

    // Whole and at a frame size, decoding must give the same outcome.
    void storedPicturesDecodeWithinTheBound()
    {
        QFETCH(QByteArray, stored);
        QFETCH(bool, decodes);
        QCOMPARE(!StoryboardLogic::decode(stored).isNull(), decodes);
        QCOMPARE(!StoryboardLogic::decode(stored, QSize(80, 142)).isNull(), decodes);
    }

    // A PNG of 16 bits a channel past what Qt's reader holds (16.7 MP at 8
    // bytes a pixel) is decoded to 8 bits, in its colours and transparency,
    // whole or at the size a frame asks for.
    void deepPngsDecodeToTheirColours_data()
    {
        // Each row says whether the 16-bit picture has transparency.
        QTest::addColumn<bool>("alpha");
        QTest::newRow("opaque") << false;
        QTest::newRow("translucent") << true;
    }
    void deepPngsDecodeToTheirColours()
    {
        QFETCH(bool, alpha);
        // Blocks of one colour each, so that the file stays small.
        const QSize size(4400, 4000);
        // Blocks of 550 px give 8 columns across 4400 px and 7 whole rows across 4000 px. The
        // checks use only whole blocks.
        const int block = 550;
        // Every channel stays within 16 bits. At bx = by = 7: red 64000, green 56300, blue 60000 −
        // 44100 = 15900, alpha 58000.
        const auto colour = [alpha](int bx, int by) {
            return QRgba64::fromRgba64(quint16(bx * 9000 + 1000), quint16(by * 8000 + 300),
                                       quint16(60000 - bx * by * 900),
                                       alpha ? quint16(bx * 8000 + 2000) : quint16(65535));
        };
        QByteArray png;
        {
            // 4400×4000 = 17.6 MP, past the 16.7 MP the existing comment gives for Qt's reader at
            // 8 bytes a pixel.
            QImage picture(size, alpha ? QImage::Format_RGBA64 : QImage::Format_RGBX64);
            for (int y = 0; y < size.height(); ++y) {
                // Both 64-bit formats store one QRgba64 per pixel, so a scan line can be written
                // as an array of them.
                auto *line = reinterpret_cast<QRgba64 *>(picture.scanLine(y));
                for (int x = 0; x < size.width(); ++x)
                    line[x] = colour(x / block, y / block);
            }
            QBuffer buffer(&png);
            QVERIFY(buffer.open(QIODevice::WriteOnly) && picture.save(&buffer, "PNG"));
        }
        // Compares with the 16-bit colour reduced to 8 bits by (v + 128) / 257, allowing 1 of
        // rounding error per channel. For example, 65535 gives 255.
        const auto near = [](QRgb got, QRgba64 wanted) {
            const auto eight = [](quint16 v) { return (int(v) + 128) / 257; };
            return qAbs(qRed(got) - eight(wanted.red())) <= 1 && qAbs(qGreen(got) - eight(wanted.green())) <= 1 &&
                   qAbs(qBlue(got) - eight(wanted.blue())) <= 1 && qAbs(qAlpha(got) - eight(wanted.alpha())) <= 1;
        };
        // Decoded whole, it must come back as a 32-bit image at full size, keeping or dropping
        // alpha as the source did.
        const QImage whole = StoryboardLogic::decode(png);
        QCOMPARE(whole.size(), size);
        QCOMPARE(whole.hasAlphaChannel(), alpha);
        QCOMPARE(whole.depth(), 32);
        // Samples each block at its centre, away from its edges.
        for (int by = 0; by < size.height() / block; ++by)
            for (int bx = 0; bx < size.width() / block; ++bx)
                QVERIFY2(near(whole.pixel(bx * block + block / 2, by * block + block / 2), colour(bx, by)),
                         qPrintable(QStringLiteral("block %1, %2").arg(bx).arg(by)));
        // Asked for 440×400, a tenth of each side, it must come back at exactly that size.
        const QImage small = StoryboardLogic::decode(png, QSize(440, 400));
        QCOMPARE(small.size(), QSize(440, 400));
        // A block of little transparency: colours scaled through premultiplied
        // values lose precision where the picture is nearly clear.
        QVERIFY2(near(small.pixel(412, 27), colour(7, 0)), qPrintable(QString::number(small.pixel(412, 27), 16)));
    }

    // A picture far larger than its frame is decoded off this thread, at the
    // size the frame shows it; a larger frame has it decoded again, larger.
    void framesDecodeAtTheirSizeOffThisThread()
    {
        // A shot holding a large grayscale PNG.
        Shoot *shoot = addShoot(QStringLiteral("S"), Clock::now());
        addShots(shoot, {"0|A"});
        Shot *shot = shoot->orderedShots().first();
        QImage huge(4800, 4800, QImage::Format_Grayscale8);
        huge.fill(90);
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        QVERIFY(huge.save(&buffer, "PNG"));
        // Frees the 23 MP picture. Only the PNG bytes are kept.
        huge = QImage();
        shot->setStoryboard(png);

        // The frame size is set before the shot, so the first decode is already at the frame's
        // size.
        StoryboardImage image;
        image.setSize(QSizeF(44, 80));
        image.setShot(shot);
        // Right after setShot nothing is decoded yet, because the work runs on another thread.
        QVERIFY(!image.decoded());                        // not on this thread
        QTRY_VERIFY_WITH_TIMEOUT(image.decoded(), 60000); // a whole picture decoded, on a busy machine too
        // A 44×80 frame needs a square of 80×80, set by the longer side, to cover it.
        QCOMPARE(image.decodedSize(), QSize(80, 80));     // the square picture covering the frame
        // A larger frame starts a new decode: 110×200 needs 200×200.
        image.setSize(QSizeF(110, 200));
        QTRY_COMPARE_WITH_TIMEOUT(image.decodedSize(), QSize(200, 200), 60000);
        // A frame made smaller draws the pixels it has.
        image.setSize(QSizeF(44, 80));
        // Shrinking the frame keeps the larger pixels and does not decode again.
        QCOMPARE(image.decodedSize(), QSize(200, 200));
    }

    void frameGeometry()
    {
        // At 80 the radius is 6, and at 81 it jumps to 14.
        QCOMPARE(StoryboardLogic::cornerRadius(80), 6.0);
        QCOMPARE(StoryboardLogic::cornerRadius(81), 14.0);
        // frameHeight(110) is 195.56 to two places, which equals 110 × 16 / 9.
        QCOMPARE(qRound(StoryboardLogic::frameHeight(110) * 100), 19556);
    }

    // Once the window has closed, a decode waiting or under way gives up (at
    // its next read), so that none holds the exit. Last of all: nothing
    // decodes after it in this process.
    void decodesStopOnceTheWindowHasClosed()
    {
        // At the bound, and long to decode.
        const QByteArray slow = StoryboardPictures::progressiveJpeg({6000, 4000}, 100);
        // The picture fits the bound, so only the stop can turn it away.
        QVERIFY(StoryboardBound::fits(slow));
        // A small decode works before the stop, so the later null result comes from the stop and
        // not from the input.
        QVERIFY(!StoryboardLogic::decode(StoryboardPictures::ofSize({64, 64}, "JPEG")).isNull());
        // Runs on the global pool, as frame decodes do.
        QFuture<QImage> underWay = QtConcurrent::run([slow] { return StoryboardLogic::decode(slow, QSize(44, 80)); });
        StoryboardBound::stopDecoding();
        // The decode under way gives up and returns a null image.
        QVERIFY(underWay.result().isNull());
        // After the stop even a small picture decodes to null. Slots run in declaration order, so
        // this one has to stay last.
        QVERIFY(StoryboardLogic::decode(StoryboardPictures::ofSize({64, 64}, "JPEG")).isNull());
    }
};

// QTEST_MAIN makes the application object and runs the private slots in the order they are
// declared, with init() before each slot and cleanup() after it.
QTEST_MAIN(TestShootsLogic)
#include "tst_shootslogic.moc"
