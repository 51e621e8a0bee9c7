/*
 * Tests PictureExchange::decide, which turns one shot's state into an Action. That state is three
 * things: what the shot holds (Here), what the ledger records (Ledger) and what the remote listing
 * shows (There). The table rows pair enum values with actions directly. The facts rows build a
 * Facts record of optional strings and check both the action and the object that lookedFor names.
 * For any row that decides look, the test then sets holdsLookedFor both ways and requires a
 * different action, so a read always settles it.
 */
#include "sync/PictureExchange.h"

#include <QTest>

using namespace PictureExchange;

// Registered so the four enums can serve as QTest data columns.
Q_DECLARE_METATYPE(PictureExchange::Here)
Q_DECLARE_METATYPE(PictureExchange::Ledger)
Q_DECLARE_METATYPE(PictureExchange::There)
Q_DECLARE_METATYPE(PictureExchange::Action)

namespace {
// Stands for an absent fact in the facts rows.
std::optional<QString> none() { return std::nullopt; }
// Stands for a present fact; the strings here are plain Latin-1.
std::optional<QString> text(const char *t) { return QString::fromLatin1(t); }
} // namespace

// One shot's picture exchange: what the shot holds, what the ledger holds and
// what the listing shows give one action.
class TestPictureExchange : public QObject {
    Q_OBJECT

private slots:
    // Every combination a pass can meet.
    void table_data()
    {
        QTest::addColumn<Here>("here");
        QTest::addColumn<Ledger>("ledger");
        QTest::addColumn<There>("there");
        QTest::addColumn<Action>("action");
        // Adds one named row from Here, Ledger, There and the expected Action, in that order.
        const auto row = [](const char *name, Here h, Ledger l, There t, Action a) {
            QTest::newRow(name) << h << l << t << a;
        };
        using H = Here;
        using L = Ledger;
        using T = There;
        using A = Action;
        // With no ledger entry, an object there is fetched, but a picture here is sent instead.
        row("never exchanged: nothing anywhere", H::none, L::nothing, T::none, A::nothing);
        row("never exchanged: an object there", H::none, L::nothing, T::other, A::fetch);
        row("never exchanged: a picture here", H::changed, L::nothing, T::none, A::send);
        row("never exchanged: a picture here and an object there", H::changed, L::nothing, T::other, A::send);

        // Once exchanged, a change on only one side moves that side's state across. Removal here
        // becomes removeThere, and removal there becomes takeOff.
        row("exchanged: unchanged both sides", H::same, L::exchanged, T::recorded, A::nothing);
        row("exchanged: replaced there", H::same, L::exchanged, T::other, A::fetch);
        row("exchanged: removed there", H::same, L::exchanged, T::none, A::takeOff);
        // In this table every row with H::changed expects send, whatever the ledger or the listing
        // holds.
        row("exchanged: changed here", H::changed, L::exchanged, T::recorded, A::send);
        row("exchanged: changed here, replaced there", H::changed, L::exchanged, T::other, A::send);
        row("exchanged: changed here, removed there", H::changed, L::exchanged, T::none, A::send);
        row("exchanged: removed here", H::none, L::exchanged, T::recorded, A::removeThere);
        row("exchanged: removed here, replaced there", H::none, L::exchanged, T::other, A::fetch);
        row("exchanged: removed both sides", H::none, L::exchanged, T::none, A::nothing);

        // For an unsettled ledger entry, ours settles or removes there, theirs is fetched, and an
        // unreadable other is looked at.
        row("outcome without time: gone there", H::same, L::unsettled, T::none, A::takeOff);
        row("outcome without time: an object to read", H::same, L::unsettled, T::other, A::look);
        row("outcome without time: this device's", H::same, L::unsettled, T::ours, A::settle);
        row("outcome without time: another's since", H::same, L::unsettled, T::theirs, A::fetch);
        row("outcome without time: changed here, gone there", H::changed, L::unsettled, T::none, A::send);
        row("outcome without time: changed here", H::changed, L::unsettled, T::other, A::send);
        row("outcome without time: changed here over this device's", H::changed, L::unsettled, T::ours, A::send);
        row("outcome without time: changed here over another's", H::changed, L::unsettled, T::theirs, A::send);
        row("outcome without time: removed both sides", H::none, L::unsettled, T::none, A::forget);
        row("outcome without time: removed here, an object to read", H::none, L::unsettled, T::other, A::look);
        row("outcome without time: removed here, this device's there", H::none, L::unsettled, T::ours, A::removeThere);
        row("outcome without time: removed here, another's there", H::none, L::unsettled, T::theirs, A::fetch);

        // A mark whose recorded object still stands means the send never arrived, so it is sent
        // again.
        row("mark: the object seen still stands", H::same, L::marked, T::recorded, A::send);
        row("mark: gone since", H::same, L::marked, T::none, A::takeOff);
        row("mark: an object to read", H::same, L::marked, T::other, A::look);
        row("mark: arrived", H::same, L::marked, T::ours, A::settle);
        row("mark: another's since", H::same, L::marked, T::theirs, A::fetch);
        row("mark: changed here, the object seen stands", H::changed, L::marked, T::recorded, A::send);
        row("mark: changed here, gone there", H::changed, L::marked, T::none, A::send);
        row("mark: changed here, an object there", H::changed, L::marked, T::other, A::send);
        row("mark: changed here after it arrived", H::changed, L::marked, T::ours, A::send);
        row("mark: changed here over another's", H::changed, L::marked, T::theirs, A::send);
        // A mark that never arrived, with the shot removed, is simply unmarked.
        row("mark: removed here, never arrived", H::none, L::marked, T::recorded, A::unmark);
        row("mark: removed here, gone there", H::none, L::marked, T::none, A::forget);
        row("mark: removed here, an object to read", H::none, L::marked, T::other, A::look);
        row("mark: removed here after it arrived", H::none, L::marked, T::ours, A::removeThere);
        row("mark: removed here, another's there", H::none, L::marked, T::theirs, A::fetch);

        // A keep over a deletion sends the picture back unless a later object appeared there.
        row("kept over a deletion: removed there", H::same, L::kept, T::none, A::send);
        row("kept over a deletion: still there", H::same, L::kept, T::recorded, A::send);
        row("kept over a deletion: a later object there", H::same, L::kept, T::other, A::fetch);
        row("kept over a deletion: changed here", H::changed, L::kept, T::other, A::send);
        row("kept over a deletion: removed here", H::none, L::kept, T::recorded, A::removeThere);
        row("kept over a deletion: removed here, a later object there", H::none, L::kept, T::other, A::fetch);
        row("kept over a deletion: removed both sides", H::none, L::kept, T::none, A::forget);

        // When the shot is gone, nothing is ever fetched or sent. Objects this side put there are
        // removed, and others are forgotten.
        row("shot gone: never exchanged, an object there", H::gone, L::nothing, T::other, A::nothing);
        row("shot gone: the object exchanged", H::gone, L::exchanged, T::recorded, A::removeThere);
        row("shot gone: another's object since", H::gone, L::exchanged, T::other, A::forget);
        row("shot gone: nothing there", H::gone, L::exchanged, T::none, A::forget);
        row("shot gone after a keep: the object exchanged", H::gone, L::kept, T::recorded, A::removeThere);
        row("shot gone after a keep: another's object since", H::gone, L::kept, T::other, A::forget);
        row("shot gone: an outcome to read", H::gone, L::unsettled, T::other, A::look);
        row("shot gone: this device's outcome", H::gone, L::unsettled, T::ours, A::removeThere);
        row("shot gone: another's over this device's outcome", H::gone, L::unsettled, T::theirs, A::forget);
        row("shot gone: a mark never arrived", H::gone, L::marked, T::recorded, A::unmark);
        row("shot gone: a mark arrived", H::gone, L::marked, T::ours, A::removeThere);
        row("shot gone: another's over a mark", H::gone, L::marked, T::theirs, A::forget);
        row("shot gone: a mark, nothing there", H::gone, L::marked, T::none, A::forget);
    }
    void table()
    {
        QFETCH(Here, here);
        QFETCH(Ledger, ledger);
        QFETCH(There, there);
        QFETCH(Action, action);
        QCOMPARE(decide(here, ledger, there), action);
    }

    // The facts a pass holds, read into the table: a mark decided by the
    // object it saw, and a send that never arrived decided as before the mark.
    void facts_data()
    {
        QTest::addColumn<std::optional<QString>>("here");
        QTest::addColumn<std::optional<QString>>("sig");
        QTest::addColumn<std::optional<QString>>("at");
        QTest::addColumn<std::optional<QString>>("sent");
        QTest::addColumn<std::optional<QString>>("seen");
        QTest::addColumn<std::optional<QString>>("listed");
        QTest::addColumn<std::optional<QString>>("kept");
        QTest::addColumn<bool>("gone");
        QTest::addColumn<Action>("action");
        QTest::addColumn<std::optional<QString>>("lookedFor");
        // These are three distinct times, in increasing order, used to compare what was seen and
        // listed.
        const auto t0 = text("2026-01-01T10:00:00.000Z"), tB = text("2026-01-01T11:00:00.000Z"),
                   t1 = text("2026-01-01T12:00:00.000Z");
        // A first pass with nothing seen or listed sends, and looks for no object.
        QTest::newRow("first pass, nothing listed then or now") << text("a") << none() << none() << text("a") << none()
                                                                << none() << none() << false << Action::send << none();
        // The time seen at the mark equals the one listed, so the mark's object still stands, and
        // lookedFor names the ledger's object.
        QTest::newRow("another's object seen at the mark still stands")
            << text("a") << text("o") << t0 << text("a") << tB << tB << none() << false << Action::send << text("o");
        // The listed time differs from the one seen, so the object must be read, and lookedFor
        // names the object sent.
        QTest::newRow("mark against an object of another time")
            << text("a") << text("o") << t0 << text("a") << tB << t1 << none() << false << Action::look << text("a");
        // An object seen at the mark but no longer listed leads to takeOff.
        QTest::newRow("mark whose object went") << text("a") << none() << none() << text("a") << tB << none() << none()
                                                << false << Action::takeOff << text("a");
        QTest::newRow("removed here, never arrived, last exchange stands")
            << none() << text("o") << t0 << text("a") << t0 << t0 << none() << false << Action::removeThere
            << text("o");
        QTest::newRow("removed here, never arrived, another's stands")
            << none() << text("o") << t0 << text("a") << tB << tB << none() << false << Action::fetch << text("o");
        QTest::newRow("removed here, never arrived, nothing there")
            << none() << none() << none() << text("a") << none() << none() << none() << false << Action::unmark
            << none();
        QTest::newRow("removed here, never arrived, an earlier outcome to read")
            << none() << text("o") << none() << text("a") << tB << tB << none() << false << Action::look << text("o");
        // The ledger names an object but no time, so the listed object is read.
        QTest::newRow("outcome without time") << text("a") << text("a") << none() << none() << none() << t1 << none()
                                              << false << Action::look << text("a");
        // An empty time in both the ledger and the listing counts as a match, so nothing is done.
        QTest::newRow("exchange of an object with no time")
            << text("a") << text("a") << text("") << none() << none() << text("") << none() << false << Action::nothing
            << text("a");
        // A kept shot whose listed time equals the kept time is sent again. A later listed time,
        // in the next row, is fetched.
        QTest::newRow("kept, the object last exchanged stands")
            << text("a") << text("a") << none() << none() << none() << t0 << t0 << false << Action::send << text("a");
        QTest::newRow("kept, a later object there")
            << text("a") << text("a") << none() << none() << none() << t1 << t0 << false << Action::fetch << text("a");
        // Gone with the exchanged object still listed removes it there. Another time since, in the
        // next row, forgets it.
        QTest::newRow("gone, the object exchanged stands") << none() << text("a") << t0 << none() << none() << t0
                                                           << none() << true << Action::removeThere << text("a");
        QTest::newRow("gone, another's object since")
            << none() << text("a") << t0 << none() << none() << t1 << none() << true << Action::forget << text("a");
        QTest::newRow("gone, a mark never arrived over the object exchanged")
            << none() << text("o") << t0 << text("a") << t0 << t0 << none() << true << Action::removeThere << text("o");
        QTest::newRow("gone, a mark over another's object")
            << none() << none() << none() << text("a") << tB << t1 << none() << true << Action::look << text("a");
    }
    void facts()
    {
        QFETCH(std::optional<QString>, here);
        QFETCH(std::optional<QString>, sig);
        QFETCH(std::optional<QString>, at);
        QFETCH(std::optional<QString>, sent);
        QFETCH(std::optional<QString>, seen);
        QFETCH(std::optional<QString>, listed);
        QFETCH(std::optional<QString>, kept);
        QFETCH(bool, gone);
        QFETCH(Action, action);
        QFETCH(std::optional<QString>, lookedFor);
        // The seventh field is holdsLookedFor, left unset so that decide can still answer look.
        const Facts facts{here, sig, at, sent, seen, listed, std::nullopt, kept, gone};
        QCOMPARE(decide(facts), action);
        QCOMPARE(PictureExchange::lookedFor(facts), lookedFor);
        // Only look waits on reading the object, so other actions need no further check.
        if (action != Action::look)
            return;
        // What reading the object finds decides it.
        Facts read = facts;
        // Both answers are tried, so neither outcome of the read may leave the shot stuck at look.
        read.holdsLookedFor = true;
        QVERIFY(decide(read) != Action::look);
        read.holdsLookedFor = false;
        QVERIFY(decide(read) != Action::look);
    }
};

// Creates the application object the test run expects, then runs each slot.
QTEST_MAIN(TestPictureExchange)
#include "tst_pictureexchange.moc"
