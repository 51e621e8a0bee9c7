#pragma once

#include <QString>
#include <optional>

// What one sync pass does with one shot's storyboard picture, decided in one
// place from what the shot holds, what the ledger holds and what the folder
// listing shows. Pure: the pass gathers the facts, asks, and carries it out.
namespace PictureExchange {

// What the shot holds against the picture the ledger names (the one marked
// for sending when there is a mark, else the one last exchanged); gone when
// the shot itself is no longer on this device (deleted here, or by the
// server's copy it took).
enum class Here { none, same, changed, gone };

// What the ledger holds of the shot: nothing; an exchange (a picture and its
// object's time); a mark (a picture whose send began, with the object the
// listing showed then); an outcome without a time (a picture that arrived, in
// a pass that ended before it listed the folder again); a keep (an exchange
// of a shot this device kept over its deletion elsewhere, whose object the
// deleting device may have removed).
enum class Ledger { nothing, exchanged, marked, unsettled, kept };

// What the listing shows against the object the ledger names: none; the one
// recorded (its time, or for a mark the one seen when it was made, none
// included); another, not yet looked at; another that holds this device's
// picture; another that does not.
enum class There { none, recorded, other, ours, theirs };

enum class Action {
    nothing,
    send,        // upload the shot's picture
    fetch,       // download the object over the shot
    removeThere, // remove the object; the entries go
    takeOff,     // take the picture off the shot, once the object is asked for and is not there; the entries go
    settle,      // the object holds this device's picture: record it with its time
    forget,      // nothing here, nothing there: the entries go
    unmark,      // a send that never arrived, and nothing else to do: the mark goes
    look,        // read the object to tell whether it holds this device's picture
};

// The table itself. For a mark whose send never arrived (Here other than
// changed, There recorded) it answers unmark: the shot is then decided again
// as the ledger stood before the mark (see decide(const Facts &)).
Action decide(Here here, Ledger ledger, There there);

// The facts of one shot as the pass holds them. Times are the listing's texts.
struct Facts {
    std::optional<QString> here;        // signature of the shot's picture
    std::optional<QString> sig;         // ledger: the picture last exchanged
    std::optional<QString> at;          // ledger: its object's time
    std::optional<QString> sent;        // ledger: a marked picture
    std::optional<QString> seen;        // ledger: with a mark, the object listed then
    std::optional<QString> listed;      // the listing now: the object's time
    std::optional<bool> holdsLookedFor; // after a look: the object holds lookedFor()
    std::optional<QString> kept;        // ledger: a keep, with the time of the object last exchanged
    bool gone = false;                  // the shot is no longer on this device
};

Ledger ledgerOf(const Facts &facts);
// The picture a look compares the object with, and a settle records: the
// marked one while a mark may have arrived, else the one last exchanged.
std::optional<QString> lookedFor(const Facts &facts);
Action decide(const Facts &facts);

} // namespace PictureExchange
