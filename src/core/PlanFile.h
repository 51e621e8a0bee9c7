#pragma once

#include "L.h"

#include <QByteArray>
#include <QDateTime>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <functional>
#include <optional>

class ModelContext;
class Shoot;

// The plan file: one whole shoot (brief, shots with storyboard images, checklist
// and deliverables) as a JSON document, carried out of the application and back in.
// Reading a file (parse) touches nothing but the clock and may run on any
// thread; writing and inserting read and make records, on the main thread.
namespace PlanFile {

// The exported file type; plan files conform to public JSON.
inline constexpr char typeIdentifier[] = "com.quartenvolbrisk.lomvu.shoot";
inline constexpr char fileExtension[] = ".lomvu.json";
inline constexpr char formatName[] = "lomvu.shoot";
inline constexpr int formatVersion = 1;

// Dates as local wall-clock time to the minute, "yyyy-MM-dd'T'HH:mm" with ASCII
// digits whatever the locale, in the device's zone read at each call, so a shoot
// keeps its clock time across zones. Shared with the cloud shoots document.
class DateFormatter {
public:
    QString string(const QDateTime &date) const;
    // Exactly the written layout; a wall-clock time skipped by a daylight-saving
    // change reads as the same distance past the change.
    std::optional<QDateTime> date(const QString &text) const;
};
const DateFormatter &dateFormatter();

// --- writing ---

// The bytes of a plan file for the shoot, keys sorted and indented. Nothing, with
// the writer's reason, when serialisation fails. Reads the shoot only.
std::optional<QByteArray> exportShoot(const Shoot *shoot, QString *error = nullptr);

// The suggested file name for a title: folded to plain lower-case letters and
// digits joined by single dashes, never empty, always ending in ".lomvu.json".
// Nothing of the title but letters and digits reaches the name, and the part
// before the extension is cut to 200 UTF-8 bytes between characters.
QString fileName(const QString &title);

// --- reading ---

struct Storyboard {
    QString mimeType; // "image/png" or "image/jpeg", as the file says
    QByteArray data;  // never empty
    bool operator==(const Storyboard &) const = default;
};

struct ShotData {
    qint64 order = 0;
    L segment;
    L title;
    QString size;
    QString angle;
    std::optional<QString> moveID; // never empty when present
    QString lens;
    QString priority;   // "mustHave" or "niceToHave"
    qint64 minutes = 5; // at least 1
    bool isVertical = false;
    bool done = false;
    QString notes;
    std::optional<Storyboard> storyboard;
    bool operator==(const ShotData &) const = default;
};

struct ChecklistData {
    QString phase;
    L text;
    bool done = false;
    qint64 order = 0;
    bool operator==(const ChecklistData &) const = default;
};

struct DeliverableData {
    L title;
    L length;
    QString aspect;
    bool delivered = false;
    bool operator==(const DeliverableData &) const = default;
};

// One parsed shoot. Raw vocabulary texts are kept exactly as read.
struct Plan {
    QString title; // trimmed, never empty
    QString client;
    QString type;
    QDateTime date;
    QString locationName;
    bool isIndoor = true;
    bool wantsVertical = false;
    QString medium; // "video" or "photo"
    QString goal;
    QString audience;
    QString notes;
    QList<ShotData> shots;
    QList<ChecklistData> checklist;
    QList<DeliverableData> deliverables;

    bool operator==(const Plan &) const = default;

    // Makes a new shoot with its shots, checklist items and deliverables in the
    // context, texts in the language resolved now, and returns it. Does not save:
    // the caller does. `replacementTitle`, when given, replaces the plan's title unchanged.
    Shoot *insert(ModelContext *context, const std::optional<QString> &replacementTitle = std::nullopt) const;
};

// Why a file was refused; the message is shown to the user as it is.
struct Failure {
    L message;
    bool operator==(const Failure &) const = default;
};

// The most one import takes. A real plan has tens to a few hundred shots, a
// few dozen checklist lines and a handful of deliverables, names and titles
// of a few words and notes of a few paragraphs; these leave room for ten
// times that, and stop a file that would fill the memory, the disk or the
// store, or lay out a megabyte of text on every screen that shows it.
inline constexpr qint64 maxFileBytes = 48LL * 1024 * 1024;
inline constexpr qsizetype maxShots = 2000;
inline constexpr qint64 maxStoryboardBytes = 32LL * 1024 * 1024;
inline constexpr qsizetype maxChecklistItems = 500;
inline constexpr qsizetype maxDeliverables = 200;
// Lengths in characters, as TextBounds::characters counts them (code points).
inline constexpr qsizetype maxNameLength = 200;    // titles, names and the one-word texts
inline constexpr qsizetype maxTextLength = 2000;   // the goal, the audience, a checklist line
inline constexpr qsizetype maxNotesLength = 20000; // the shoot's and each shot's notes
// Storyboards are sketches and reference frames, shown at most 110 points wide
// and printed a few centimetres wide. A phone's photo (12 MP), a 4K frame
// (8.3 MP) and a 24 MP camera's still (6000 x 4000) all fit; a picture past
// this takes over 96 MB once decoded, and a plan of hundreds of them (small
// files of one colour) would hold every screen that shows them.
inline constexpr qint64 maxStoryboardPixels = 24'000'000;
// JSON values of every kind in the whole file. A plan at every limit above, as
// Lomvu writes it, holds about 48,000; this leaves room for members a later
// version may add, and parses in well under a second. Past it the file is
// refused before it is parsed.
inline constexpr qint64 maxValues = 150'000;

// Every list and text of a plan that has a limit of its own, in the order a
// refusal looks for the one to name.
enum class Part {
    shots,
    checklist,
    deliverables,
    title,
    client,
    type,
    locationName,
    goal,
    audience,
    notes,
    shotTitle,
    shotSegment,
    shotSize,
    shotAngle,
    shotMoveID,
    shotLens,
    shotNotes,
    checklistText,
    checklistPhase,
    deliverableTitle,
    deliverableLength,
    deliverableAspect,
};
inline constexpr int partCount = int(Part::deliverableAspect) + 1;
// How many objects a list, or how many characters a text, may hold.
qsizetype limit(Part part);
// The refusal of a plan whose `part` is over its limit, naming the part and the limit.
Failure tooLarge(Part part);
// The first part of a parsed plan over its limit, in the order of Part; none
// when every list and text fits.
std::optional<Part> overLimit(const Plan &plan);

// The refusal of a file of `size` bytes before it is read; none within the limit.
std::optional<Failure> checkFileSize(qint64 size);

// Reads a plan file. Four checks refuse a file with a Failure (and no plan), and
// so does a file beyond the limits above, measured on what the reader keeps
// (only the file's size and its count of values are judged before it is
// parsed); past them every missing or unusable field takes its default and
// entries of the wrong kind are skipped. Reads the clock for default dates;
// touches nothing else. `progress`, when given, hears the share of the shots
// read so far (0 to 1).
std::optional<Plan> parse(const QByteArray &bytes, Failure *failure = nullptr,
                          const std::function<void(double)> &progress = {});

// Reads the plan file at `path` and parses it as parse() does. Refused before
// a byte is read when it is not a regular file once links are followed (a
// device, a pipe or a folder) or is over the size limit, and held to that
// limit while it is read. `progress` hears 0 to 1 (half of it reading).
std::optional<Plan> parseFile(const QString &path, Failure *failure = nullptr,
                              const std::function<void(double)> &progress = {});

// The value readers, each given the value under one key (undefined when absent).
QDateTime date(const QJsonValue &value);
QList<QJsonObject> objects(const QJsonValue &value);
qint64 integer(const QJsonValue &value, qint64 fallback);
L loc(const QJsonValue &value, const QString &fallback);
bool boolean(const QJsonValue &value, bool fallback);
QString string(const QJsonValue &value, const QString &fallback);
std::optional<Storyboard> storyboard(const QJsonValue &value);

} // namespace PlanFile
