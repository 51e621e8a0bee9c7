/*
 * Turns a shoot into the bytes of a plan file, suggests a file name for it, and converts dates to
 * and from the minute-precision local text the file uses. exportShoot passes the shoot's shots,
 * checklist and deliverables through the small object builders in the anonymous namespace. It
 * wraps the result in a header of format name and version and hands it to JsonWriter. The shoot,
 * each shot and each checklist item get a new random id on every export, so two exports of one
 * shoot differ in those ids. fileName folds the title through withoutDiacritics, then maps it to
 * dashes and trims it to a byte-limited stem.
 */
#include "PlanFile.h"

#include "ChecklistItem.h"
#include "Deliverable.h"
#include "JsonWriter.h"
#include "KnownPlace.h"
#include "Shoot.h"
#include "Shot.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTextBoundaryFinder>
#include <QUuid>
#include <algorithm>

namespace {

// Pads to at least two digits but never cuts: 7 gives "07", and 123 stays "123".
QString twoDigits(int n) { return QString::number(n).rightJustified(2, QLatin1Char('0')); }

// Upper-case canonical text of a fresh UUID: a per-file label only.
QString newID() { return QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper(); }

// Writes one text under both the "en" and "pt" keys, the object shape that loc reads back as a
// pair of texts.
QJsonObject both(const QString &text)
{
    return QJsonObject{{QStringLiteral("en"), text}, {QStringLiteral("pt"), text}};
}

QJsonObject storyboardObject(const QByteArray &data)
{
    // Data beginning with these four bytes is labelled PNG; anything else, including empty data,
    // is labelled JPEG whatever it holds. The data goes out as standard padded Base64, the form
    // the reader's isStandardBase64 accepts.
    static const QByteArray pngStart("\x89\x50\x4E\x47", 4);
    return QJsonObject{
        {QStringLiteral("mimeType"),
         data.startsWith(pngStart) ? QStringLiteral("image/png") : QStringLiteral("image/jpeg")},
        {QStringLiteral("data"), QString::fromLatin1(data.toBase64())},
    };
}

QJsonObject shotObject(const Shot *shot)
{
    // Raw vocabulary values (size, angle, priority) are written as the model keeps them. On
    // reading they are kept as read, except priority, which becomes "niceToHave" unless it is
    // exactly "mustHave".
    QJsonObject o{
        {QStringLiteral("id"), newID()},
        {QStringLiteral("order"), shot->order()},
        {QStringLiteral("segment"), both(shot->segment())},
        {QStringLiteral("title"), both(shot->title())},
        {QStringLiteral("size"), shot->sizeRaw()},
        {QStringLiteral("angle"), shot->angleRaw()},
        {QStringLiteral("lens"), shot->lens()},
        {QStringLiteral("priority"), shot->priorityRaw()},
        {QStringLiteral("minutes"), shot->minutes()},
        {QStringLiteral("isVertical"), shot->isVertical()},
        {QStringLiteral("done"), shot->done()},
        {QStringLiteral("notes"), shot->notes()},
    };
    // Optional parts are written only when present: no "moveID" key without a move and no
    // "storyboard" key without an image. The reader treats both the same as a missing value.
    if (const auto moveID = shot->moveID())
        o.insert(QStringLiteral("moveID"), *moveID);
    if (const auto storyboard = shot->storyboard())
        o.insert(QStringLiteral("storyboard"), storyboardObject(*storyboard));
    return o;
}

QJsonObject checklistObject(const ChecklistItem *item)
{
    return QJsonObject{
        {QStringLiteral("id"), newID()},
        {QStringLiteral("phase"), item->phaseRaw()},
        {QStringLiteral("text"), both(item->text())},
        {QStringLiteral("done"), item->done()},
        {QStringLiteral("order"), item->order()},
    };
}

// Unlike the shoot, its shots and its checklist items, a deliverable writes its own id text rather
// than a fresh one.
QJsonObject deliverableObject(const Deliverable &d)
{
    return QJsonObject{
        {QStringLiteral("id"), d.idText()},         {QStringLiteral("title"), both(d.title)},
        {QStringLiteral("length"), both(d.length)}, {QStringLiteral("aspect"), d.aspect},
        {QStringLiteral("delivered"), d.delivered},
    };
}

// Foldings that drop accents: the combining diacritical blocks, not the marks
// that letters of other scripts need.
bool isDiacritic(char32_t c)
{
    return (c >= 0x0300 && c <= 0x036F) || (c >= 0x1AB0 && c <= 0x1AFF) || (c >= 0x1DC0 && c <= 0x1DFF) ||
           (c >= 0x20D0 && c <= 0x20FF) || (c >= 0xFE20 && c <= 0xFE2F);
}

QString withoutDiacritics(const QString &text)
{
    QString out;
    // Decomposing first splits an accented letter into base and mark, e.g. "ã" into "a" and
    // U+0303, so dropping the mark leaves "a". The final NFC recomposes what remains, such as
    // marks outside these blocks.
    for (const char32_t c : text.normalized(QString::NormalizationForm_D).toUcs4())
        if (!isDiacritic(c))
            out += QString::fromUcs4(&c, 1);
    return out.normalized(QString::NormalizationForm_C);
}

// File names stay well inside the usual 255-byte limit, cut between characters.
constexpr qsizetype maxStemBytes = 200;

} // namespace

QString PlanFile::DateFormatter::string(const QDateTime &date) const
{
    // Converted to the device's zone at each call, so one instant writes different wall-clock text
    // on devices in different zones; seconds and below are dropped, not rounded.
    const QDateTime local = date.toLocalTime();
    const QDate day = local.date();
    const QTime time = local.time();
    const int year = day.year();
    // The year is its absolute value padded to four digits, with a minus put back in front: 5
    // gives "0005", -44 gives "-0044", and 12345 stays five digits.
    QString yearText = QString::number(std::abs(year)).rightJustified(4, QLatin1Char('0'));
    if (year < 0)
        yearText.prepend(QLatin1Char('-'));
    return yearText + QLatin1Char('-') + twoDigits(day.month()) + QLatin1Char('-') + twoDigits(day.day()) +
           QLatin1Char('T') + twoDigits(time.hour()) + QLatin1Char(':') + twoDigits(time.minute());
}

std::optional<QDateTime> PlanFile::DateFormatter::date(const QString &text) const
{
    // A four-digit year with no sign, exactly two digits for every other field, and nothing before
    // or after.
    static const QRegularExpression layout(QStringLiteral("^([0-9]{4})-([0-9]{2})-([0-9]{2})T([0-9]{2}):([0-9]{2})$"));
    const QRegularExpressionMatch m = layout.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    const QDate day(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    const QTime time(m.captured(4).toInt(), m.captured(5).toInt());
    // QDate and QTime reject out-of-range fields such as month 13, 31 April or hour 24, so those
    // texts give nothing.
    if (!day.isValid() || !time.isValid())
        return std::nullopt;
    const QDateTime local(day, time, Qt::LocalTime);
    if (local.isValid())
        return local.toUTC();
    // Inside a daylight-saving gap: take the offset in force before the change,
    // which lands the same distance past it.
    const qint64 wallAsUtc = QDateTime(day, time, Qt::UTC).toMSecsSinceEpoch();
    const int offsetBefore =
        QDateTime::fromMSecsSinceEpoch(wallAsUtc - 24 * 3600 * 1000LL, Qt::LocalTime).offsetFromUtc();
    return QDateTime::fromMSecsSinceEpoch(wallAsUtc - offsetBefore * 1000LL, Qt::UTC);
}

const PlanFile::DateFormatter &PlanFile::dateFormatter()
{
    // One shared, stateless instance, made on first use as a function-local static.
    static const DateFormatter formatter;
    return formatter;
}

std::optional<QByteArray> PlanFile::exportShoot(const Shoot *shoot, QString *error)
{
    QJsonArray shots;
    // Shots go out in the order orderedShots gives them.
    for (const Shot *shot : shoot->orderedShots())
        shots.append(shotObject(shot));

    QList<ChecklistItem *> items = shoot->checklist();
    // stable_sort keeps items of equal order in the order checklist() returned them.
    std::stable_sort(items.begin(), items.end(),
                     [](const ChecklistItem *a, const ChecklistItem *b) { return a->order() < b->order(); });
    QJsonArray checklist;
    for (const ChecklistItem *item : items)
        checklist.append(checklistObject(item));

    QJsonArray deliverables;
    for (const Deliverable &d : shoot->deliverables())
        deliverables.append(deliverableObject(d));

    // The date goes through the same formatter that the reader tries first: local wall-clock text
    // to the minute.
    QJsonObject o{
        {QStringLiteral("id"), newID()},
        {QStringLiteral("title"), shoot->title()},
        {QStringLiteral("client"), shoot->client()},
        {QStringLiteral("type"), shoot->shootTypeRaw()},
        {QStringLiteral("date"), dateFormatter().string(shoot->date())},
        {QStringLiteral("locationName"), shoot->locationName()},
        {QStringLiteral("isIndoor"), shoot->isIndoor()},
        {QStringLiteral("wantsVertical"), shoot->wantsVertical()},
        {QStringLiteral("medium"), shoot->mediumRaw()},
        {QStringLiteral("goal"), shoot->goal()},
        {QStringLiteral("audience"), shoot->audience()},
        {QStringLiteral("notes"), shoot->notes()},
        // Whole milliseconds, cut towards zero.
        {QStringLiteral("createdAt"), shoot->createdAtMicros() / 1000},
        {QStringLiteral("shots"), shots},
        {QStringLiteral("checklist"), checklist},
        {QStringLiteral("deliverables"), deliverables},
    };
    // A "place" object is added only when KnownPlace::of yields one for the shoot.
    if (const auto place = KnownPlace::of(*shoot)) {
        o.insert(QStringLiteral("place"), QJsonObject{
                                              {QStringLiteral("name"), place->name},
                                              {QStringLiteral("latitude"), place->latitude},
                                              {QStringLiteral("longitude"), place->longitude},
                                              {QStringLiteral("timeZone"), place->timeZone},
                                          });
    }
    // The reader refuses a file whose "format" differs from formatName or whose version is above
    // formatVersion.
    const QJsonObject top{
        {QStringLiteral("format"), QString::fromLatin1(formatName)},
        {QStringLiteral("version"), formatVersion},
        {QStringLiteral("shoot"), o},
    };
    // A failure, and its reason, come from JsonWriter::write unchanged.
    return JsonWriter::write(top, {.indented = true}, error);
}

QString PlanFile::fileName(const QString &title)
{
    // Example: "Café Noite: Ato 2" loses its accent, folds to "cafe noite: ato 2" and maps to
    // "cafe-noite--ato-2". It splits into cafe, noite, ato and 2, giving
    // "cafe-noite-ato-2.lomvu.json". Case folding can lengthen text, as "ß" becomes "ss".
    const QString folded = withoutDiacritics(title).toCaseFolded().toLower();

    // One dash for every character that is not a letter or a number, judged by
    // the first code point of each user-perceived character.
    QString mapped;
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, folded);
    qsizetype start = 0;
    for (qsizetype end = graphemes.toNextBoundary(); end != -1; end = graphemes.toNextBoundary()) {
        const QStringView cluster = QStringView(folded).mid(start, end - start);
        start = end;
        // A cluster between two boundaries is never empty, so value(0) reads its first code point.
        // An emoji or punctuation cluster becomes a dash, while a letter followed by marks outside
        // the dropped blocks is kept whole.
        const char32_t first = cluster.toUcs4().value(0);
        const QChar::Category category = QChar::category(first);
        const bool letter = category >= QChar::Letter_Uppercase && category <= QChar::Letter_Other;
        const bool number = category >= QChar::Number_DecimalDigit && category <= QChar::Number_Other;
        if (letter || number)
            mapped += cluster;
        else
            mapped += QLatin1Char('-');
    }

    // Splitting on dashes and dropping empty pieces collapses runs of dashes and removes leading
    // and trailing ones.
    QStringList pieces = mapped.split(QLatin1Char('-'), Qt::SkipEmptyParts);
    QString stem;
    for (const QString &piece : pieces) {
        const QString next = stem.isEmpty() ? piece : stem + QLatin1Char('-') + piece;
        // Sizes are measured in UTF-8 bytes, the unit of the file-name limit, so a stem of
        // Cyrillic letters holds about half as many characters as one of ASCII.
        if (next.toUtf8().size() <= maxStemBytes) {
            stem = next;
            continue;
        }
        // Fill what room is left with whole characters of this piece, then stop.
        QTextBoundaryFinder cut(QTextBoundaryFinder::Grapheme, piece);
        QString partial;
        const QString prefix = stem.isEmpty() ? QString() : stem + QLatin1Char('-');
        // Grows the overflowing piece one grapheme at a time and stops before the first grapheme
        // that would pass the limit.
        for (qsizetype end = cut.toNextBoundary(); end != -1; end = cut.toNextBoundary()) {
            if ((prefix + piece.left(end)).toUtf8().size() > maxStemBytes)
                break;
            partial = piece.left(end);
        }
        // If not even the piece's first grapheme fits, the stem stays as it was, with no trailing
        // dash.
        if (!partial.isEmpty())
            stem = prefix + partial;
        // Pieces after an overflowing one are never added, even if they would fit.
        break;
    }
    // A title with no letters or digits, or an empty one, gets this stem.
    if (stem.isEmpty())
        stem = QStringLiteral("lomvu-shoot");
    return stem + QLatin1String(fileExtension);
}
