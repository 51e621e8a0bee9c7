#pragma once

#include <QByteArray>
#include <QFuture>
#include <QList>
#include <QString>
#include <utility>

class Shoot;

// The shoot as a self-contained HTML page for its client: facts, figures, brief,
// shot list with embedded storyboards, deliverables and checklists, in the
// language the caller picks (not the application's). Made in steps: what the
// page shows is read from the records on the main thread, with every text and
// list bounded as the screens bound them; its storyboards are then made at the
// size printed, on workers; the page is written from those alone, on any
// thread. Keeps nothing between calls and cannot fail.
namespace ClientShare {

struct Options {
    bool portuguese = false;   // document language; otherwise English
    bool includeGear = false;  // add the gear checklist
    bool includeOnSet = false; // add the on-the-day checklist
};

// A checklist line as printed.
struct Line {
    QString text;
    bool done = false;
};

// One shot as printed: its texts bounded, its labels in the document's language.
struct ShotContent {
    QString segment;
    QString title;
    QString meta; // its meta line, escaped
    QString notes;
    bool mustHaveBadge = false; // its priority reads as must-have
    // The stored picture, as stored: its bytes when they are in memory
    // already, otherwise the file that holds them, read only by the worker
    // that prints it, so that a shoot's pictures are never all in memory.
    QByteArray board;
    QString boardFile;
    bool hasBoard() const { return !board.isEmpty() || !boardFile.isEmpty(); }
};

// A storyboard as the document prints it: bytes made here from a picture the
// storyboard bound accepted and Qt's reader decoded, cut to the box's shape
// at its printed size; empty when the picture is left out (its box prints
// empty), so the print engine never decodes bytes from outside.
struct PrintedBoard {
    QByteArray bytes;
    bool png = false; // a transparent picture; otherwise a JPEG
};

// A deliverable as printed.
struct DeliverableRow {
    QString title;
    QString length;
    QString aspect;
};

// One list as printed: at most `listLimit` rows, and how many more there are.
template <class T> struct Bounded {
    QList<T> rows;
    qsizetype more = 0;
};

// Everything the document shows, read from the records.
struct Content {
    Options options;
    QString title;
    QList<std::pair<QString, QString>> facts; // label, value
    bool photo = false;
    QString goal;
    QString audience;
    QString notes;
    QList<ShotContent> shots; // at most shotLimit
    qsizetype moreShots = 0;
    // The figures, over all the shots.
    qsizetype shotCount = 0;
    qint64 mustHaves = 0;
    qint64 minutes = 0;
    qint64 boards = 0;
    Bounded<DeliverableRow> deliverables;
    Bounded<Line> clientItems;
    Bounded<Line> gearItems;
    Bounded<Line> onSetItems;
};

// The most rows a list prints; the rest are counted in a closing line.
inline constexpr qsizetype listLimit = 500;
// The most shots printed: as many as a plan file may bring.
inline constexpr qsizetype shotLimit = 2000;
// All the shots' notes together print at most about this many characters: a
// long plan's notes are each cut shorter (never below a line's bound), so
// that a plan of any size prints in reasonable time and pages.
inline constexpr qsizetype notesBudget = 400000;
// The same for all the lines of one checklist.
inline constexpr qsizetype checklistBudget = 100000;

// The product's site, printed in the footer.
inline constexpr char webAddress[] = "lomvu.app";

// The style sheet the document embeds.
const QString &styleSheet();

// What the document of the shoot shows. Main thread: it reads records.
Content content(const Shoot *shoot, const Options &options);
// One stored storyboard as printed. Any thread; the same bytes on any machine.
PrintedBoard printedBoard(const QByteArray &stored);
// The storyboards of `content` as printed, made on workers that use every
// core: one result for each shot that has a picture, in the shots' order
// whatever order they finish in. The future's progress counts the pictures
// made; cancelling it starts no further picture.
QFuture<PrintedBoard> printBoards(const Content &content);
// The whole document from what it shows and its pictures (printBoards' results). Any thread.
QString html(const Content &content, const QList<PrintedBoard> &boards);
// The same, the pictures made on the way (waits for them).
QString html(const Content &content);
// Both steps at once, on the main thread.
QString html(const Shoot *shoot, const Options &options);

// Text made safe for element content and attribute values: & < > " ' become
// entities, ampersands first so existing entities are escaped again.
QString esc(const QString &text);

} // namespace ClientShare
