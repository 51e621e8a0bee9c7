#include "sync/PictureExchange.h"

#include <QTest>

using namespace PictureExchange;

Q_DECLARE_METATYPE(PictureExchange::Here)
Q_DECLARE_METATYPE(PictureExchange::Ledger)
Q_DECLARE_METATYPE(PictureExchange::There)
Q_DECLARE_METATYPE(PictureExchange::Action)

namespace {
std::optional<QString> none() { return std::nullopt; }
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
        const auto row = [](const char *name, Here h, Ledger l, There t, Action a) {
            QTest::newRow(name) << h << l << t << a;
        };
        using H = Here;
        using L = Ledger;
        using T = There;
        using A = Action;
        row("never exchanged: nothing anywhere", H::none, L::nothing, T::none, A::nothing);
        row("never exchanged: an object there", H::none, L::nothing, T::other, A::fetch);
        row("never exchanged: a picture here", H::changed, L::nothing, T::none, A::send);
        row("never exchanged: a picture here and an object there", H::changed, L::nothing, T::other, A::send);

        row("exchanged: unchanged both sides", H::same, L::exchanged, T::recorded, A::nothing);
        row("exchanged: replaced there", H::same, L::exchanged, T::other, A::fetch);
        row("exchanged: removed there", H::same, L::exchanged, T::none, A::takeOff);
        row("exchanged: changed here", H::changed, L::exchanged, T::recorded, A::send);
        row("exchanged: changed here, replaced there", H::changed, L::exchanged, T::other, A::send);
        row("exchanged: changed here, removed there", H::changed, L::exchanged, T::none, A::send);
        row("exchanged: removed here", H::none, L::exchanged, T::recorded, A::removeThere);
        row("exchanged: removed here, replaced there", H::none, L::exchanged, T::other, A::fetch);
        row("exchanged: removed both sides", H::none, L::exchanged, T::none, A::nothing);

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
        row("mark: removed here, never arrived", H::none, L::marked, T::recorded, A::unmark);
        row("mark: removed here, gone there", H::none, L::marked, T::none, A::forget);
        row("mark: removed here, an object to read", H::none, L::marked, T::other, A::look);
        row("mark: removed here after it arrived", H::none, L::marked, T::ours, A::removeThere);
        row("mark: removed here, another's there", H::none, L::marked, T::theirs, A::fetch);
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
        QTest::addColumn<Action>("action");
        QTest::addColumn<std::optional<QString>>("lookedFor");
        const auto t0 = text("2026-01-01T10:00:00.000Z"), tB = text("2026-01-01T11:00:00.000Z"),
                   t1 = text("2026-01-01T12:00:00.000Z");
        QTest::newRow("first pass, nothing listed then or now")
            << text("a") << none() << none() << text("a") << none() << none() << Action::send << none();
        QTest::newRow("another's object seen at the mark still stands")
            << text("a") << text("o") << t0 << text("a") << tB << tB << Action::send << text("o");
        QTest::newRow("mark against an object of another time")
            << text("a") << text("o") << t0 << text("a") << tB << t1 << Action::look << text("a");
        QTest::newRow("mark whose object went")
            << text("a") << none() << none() << text("a") << tB << none() << Action::takeOff << text("a");
        QTest::newRow("removed here, never arrived, last exchange stands")
            << none() << text("o") << t0 << text("a") << t0 << t0 << Action::removeThere << text("o");
        QTest::newRow("removed here, never arrived, another's stands")
            << none() << text("o") << t0 << text("a") << tB << tB << Action::fetch << text("o");
        QTest::newRow("removed here, never arrived, nothing there")
            << none() << none() << none() << text("a") << none() << none() << Action::unmark << none();
        QTest::newRow("removed here, never arrived, an earlier outcome to read")
            << none() << text("o") << none() << text("a") << tB << tB << Action::look << text("o");
        QTest::newRow("outcome without time")
            << text("a") << text("a") << none() << none() << none() << t1 << Action::look << text("a");
        QTest::newRow("exchange of an object with no time")
            << text("a") << text("a") << text("") << none() << none() << text("") << Action::nothing << text("a");
    }
    void facts()
    {
        QFETCH(std::optional<QString>, here);
        QFETCH(std::optional<QString>, sig);
        QFETCH(std::optional<QString>, at);
        QFETCH(std::optional<QString>, sent);
        QFETCH(std::optional<QString>, seen);
        QFETCH(std::optional<QString>, listed);
        QFETCH(Action, action);
        QFETCH(std::optional<QString>, lookedFor);
        const Facts facts{here, sig, at, sent, seen, listed, std::nullopt};
        QCOMPARE(decide(facts), action);
        QCOMPARE(PictureExchange::lookedFor(facts), lookedFor);
        if (action != Action::look)
            return;
        // What reading the object finds decides it.
        Facts read = facts;
        read.holdsLookedFor = true;
        QVERIFY(decide(read) != Action::look);
        read.holdsLookedFor = false;
        QVERIFY(decide(read) != Action::look);
    }
};

QTEST_MAIN(TestPictureExchange)
#include "tst_pictureexchange.moc"
