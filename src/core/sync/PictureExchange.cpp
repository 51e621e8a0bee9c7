#include "PictureExchange.h"

namespace PictureExchange {

namespace {

// A shot no longer here takes from the server only the object this device
// can tell it exchanged or sent; any other was stored by another device since,
// and is that one's to remove once it sees the shot gone. The entries go
// with what stood there.
Action decideGone(Ledger ledger, There there)
{
    switch (ledger) {
    case Ledger::nothing:
        return Action::nothing;
    case Ledger::exchanged:
    case Ledger::kept:
        return there == There::recorded ? Action::removeThere : Action::forget;
    case Ledger::unsettled:
    case Ledger::marked:
        switch (there) {
        case There::recorded:
            // Only a mark has one: its send never arrived, and the shot is
            // decided as before the mark.
            return Action::unmark;
        case There::other:
            return Action::look;
        case There::ours:
            return Action::removeThere;
        case There::none:
        case There::theirs:
            return Action::forget;
        }
    }
    return Action::nothing;
}

} // namespace

Action decide(Here here, Ledger ledger, There there)
{
    if (here == Here::gone)
        return decideGone(ledger, there);
    // A change made here goes up, whatever happened elsewhere: this device's change wins.
    if (here == Here::changed || (here == Here::same && ledger == Ledger::nothing))
        return Action::send;
    const bool present = here == Here::same;
    switch (ledger) {
    case Ledger::nothing:
        return there == There::none ? Action::nothing : Action::fetch;
    case Ledger::exchanged:
        switch (there) {
        case There::recorded:
            // Unchanged on both sides; removed here, and the removal is carried over.
            return present ? Action::nothing : Action::removeThere;
        case There::none:
            // Removed elsewhere since this device last had it.
            return present ? Action::takeOff : Action::nothing;
        default:
            // Replaced elsewhere since: that stands, over a removal here too.
            return Action::fetch;
        }
    case Ledger::kept:
        switch (there) {
        case There::none:
        case There::recorded:
            // Kept here over a deletion whose device may have removed the
            // object: the picture goes again. Removed here since, as after
            // an exchange.
            if (present)
                return Action::send;
            return there == There::none ? Action::forget : Action::removeThere;
        default:
            // Another object was stored since the one last exchanged: a
            // later change elsewhere, which stands.
            return Action::fetch;
        }
    case Ledger::unsettled:
    case Ledger::marked:
        switch (there) {
        case There::recorded:
            // Only a mark has one: the object it saw still stands, so the send
            // never arrived. The picture goes again; removed since, the shot
            // is decided as before the mark.
            if (ledger == Ledger::unsettled)
                return present ? Action::send : Action::nothing;
            return present ? Action::send : Action::unmark;
        case There::none:
            // What stood there went after the send: that removal holds. With
            // nothing here either, only the entries are left.
            return present ? Action::takeOff : Action::forget;
        case There::other:
            return Action::look;
        case There::ours:
            // It arrived; removed here since, it goes there too.
            return present ? Action::settle : Action::removeThere;
        case There::theirs:
            // Written after this device's picture: the later change stands.
            return Action::fetch;
        }
    }
    return Action::nothing;
}

Ledger ledgerOf(const Facts &facts)
{
    if (facts.sent)
        return Ledger::marked;
    if (facts.kept)
        return Ledger::kept;
    if (facts.at)
        return Ledger::exchanged;
    return facts.sig ? Ledger::unsettled : Ledger::nothing;
}

std::optional<QString> lookedFor(const Facts &facts)
{
    if (facts.sent && facts.listed != facts.seen)
        return facts.sent;
    return facts.sig;
}

Action decide(const Facts &facts)
{
    const Ledger ledger = ledgerOf(facts);
    const std::optional<QString> named = ledger == Ledger::marked ? facts.sent : facts.sig;
    Here here = Here::changed;
    if (facts.gone)
        here = Here::gone;
    else if (!facts.here)
        here = Here::none;
    else if (facts.here == named)
        here = Here::same;
    There there = There::other;
    if (ledger == Ledger::marked && facts.listed == facts.seen)
        there = There::recorded;
    else if (!facts.listed)
        there = There::none;
    else if ((ledger == Ledger::exchanged && facts.listed == facts.at) ||
             (ledger == Ledger::kept && facts.listed == facts.kept))
        there = There::recorded;
    else if (facts.holdsLookedFor && (ledger == Ledger::marked || ledger == Ledger::unsettled))
        there = *facts.holdsLookedFor ? There::ours : There::theirs;
    const Action action = decide(here, ledger, there);
    if (action != Action::unmark)
        return action;
    Facts before = facts;
    before.sent.reset();
    before.seen.reset();
    const Action then = decide(before);
    return then == Action::nothing ? Action::unmark : then;
}

} // namespace PictureExchange
