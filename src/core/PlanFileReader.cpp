/*
 * Reads plan files back into Plan values and refuses files that are not plans, are damaged or are
 * over the import limits, with a two-language message for each refusal. parseFile checks what the
 * path leads to, reads it in chunks under the size limit and passes the bytes to parse. parse and
 * parseWhole both go through read, which checks the size and runs the scan pass to count values
 * and find the header before any full parse. It then parses with QJsonDocument and checks the
 * header again. readShoot builds the plan through the public value readers, each falling back to a
 * default, and finishes with the partLimits table and the StoryboardBound checks.
 */
#include "PlanFile.h"

#include "Clock.h"
#include "NumberFormat.h"
#include "PlanFileScan.h"
#include "RegularFile.h"
#include "StoryboardBound.h"
#include "TextBounds.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTextBoundaryFinder>
#include <QVariant>
#include <algorithm>
#include <bit>
#include <cmath>

namespace {

// The refusal texts, each built once; refuse copies the chosen one into the caller's Failure.
const L invalidJson("The file couldn't be read: it isn't valid JSON.",
                    "Não foi possível ler o ficheiro: não é JSON válido.");
const L notAPlan("This isn't a Lomvu shooting plan (.lomvu.json).",
                 "Este ficheiro não é um plano de filmagem do Lomvu (.lomvu.json).");
const L noVersion("The plan file has no valid version.", "O ficheiro do plano não tem uma versão válida.");
const L newerVersion("This plan was made by a newer version of Lomvu. Update the app and try again.",
                     "Este plano foi feito numa versão mais recente do Lomvu. Atualiza a app e tenta de novo.");
const L noShoot("The plan file has no shoot inside.", "O ficheiro do plano não tem nenhuma filmagem.");
const L readFailure("The file couldn't be read.", "Não foi possível ler o ficheiro.");

// Each names the limit passed and states all three, so the user knows what fits.
const char limitsEn[] = " Lomvu imports plans of up to 48 MB, with up to 2,000 shots and 32 MB of storyboard images.";
// The figures in limitsEn and limitsPt are literal text, not drawn from maxFileBytes, maxShots or
// maxStoryboardBytes. A change to those constants needs these sentences changed to match.
const char limitsPt[] = " O Lomvu importa planos até 48 MB, com até 2000 planos e 32 MB de imagens de storyboard.";
const L fileTooLarge(QStringLiteral("This plan is too large to import: the file is over 48 MB.") + limitsEn,
                     QStringLiteral("Este plano é demasiado grande para importar: o ficheiro tem mais de 48 MB.") +
                         limitsPt);
const L tooManyShots(QStringLiteral("This plan is too large to import: it has more than 2,000 shots.") + limitsEn,
                     QStringLiteral("Este plano é demasiado grande para importar: tem mais de 2000 planos.") +
                         limitsPt);
const L storyboardsTooLarge(
    QStringLiteral("This plan is too large to import: its storyboard images come to more than 32 MB.") + limitsEn,
    QStringLiteral("Este plano é demasiado grande para importar: as imagens de storyboard ultrapassam 32 MB.") +
        limitsPt);

// What refuses a plan whose list or text is over its limit: the clause that
// names the part, "%1" standing for the limit.
struct PartLimit {
    PlanFile::Part part;
    qsizetype limit;
    const char *en;
    const char *pt;
};
using PlanFile::Part;
// limit and tooLarge index this table directly by int(part), so there must be one row per Part, in
// enum order; the two static_asserts below enforce this at compile time. The shots row has no
// texts because tooLarge returns tooManyShots before reaching the table.
constexpr PartLimit partLimits[] = {
    {Part::shots, PlanFile::maxShots, nullptr, nullptr}, // the message above
    {Part::checklist, PlanFile::maxChecklistItems, "it has more than %1 checklist items",
     "tem mais de %1 itens de checklist"},
    {Part::deliverables, PlanFile::maxDeliverables, "it has more than %1 deliverables", "tem mais de %1 entregas"},
    {Part::title, PlanFile::maxNameLength, "its title is longer than %1 characters",
     "o título tem mais de %1 caracteres"},
    {Part::client, PlanFile::maxNameLength, "its client's name is longer than %1 characters",
     "o nome do cliente tem mais de %1 caracteres"},
    {Part::type, PlanFile::maxNameLength, "its shoot type is longer than %1 characters",
     "o tipo de filmagem tem mais de %1 caracteres"},
    {Part::locationName, PlanFile::maxNameLength, "its place is longer than %1 characters",
     "o local tem mais de %1 caracteres"},
    {Part::goal, PlanFile::maxTextLength, "its goal is longer than %1 characters",
     "o objetivo tem mais de %1 caracteres"},
    {Part::audience, PlanFile::maxTextLength, "its audience is longer than %1 characters",
     "o público tem mais de %1 caracteres"},
    {Part::notes, PlanFile::maxNotesLength, "its notes are longer than %1 characters",
     "as notas têm mais de %1 caracteres"},
    {Part::shotTitle, PlanFile::maxNameLength, "a shot's title is longer than %1 characters",
     "o título de um plano tem mais de %1 caracteres"},
    {Part::shotSegment, PlanFile::maxNameLength, "a shot's section is longer than %1 characters",
     "a secção de um plano tem mais de %1 caracteres"},
    {Part::shotSize, PlanFile::maxNameLength, "a shot's size is longer than %1 characters",
     "o tamanho de um plano tem mais de %1 caracteres"},
    {Part::shotAngle, PlanFile::maxNameLength, "a shot's angle is longer than %1 characters",
     "o ângulo de um plano tem mais de %1 caracteres"},
    {Part::shotMoveID, PlanFile::maxNameLength, "a shot's camera move is longer than %1 characters",
     "o movimento de câmara de um plano tem mais de %1 caracteres"},
    {Part::shotLens, PlanFile::maxNameLength, "a shot's lens is longer than %1 characters",
     "a objetiva de um plano tem mais de %1 caracteres"},
    {Part::shotNotes, PlanFile::maxNotesLength, "a shot's notes are longer than %1 characters",
     "as notas de um plano têm mais de %1 caracteres"},
    {Part::checklistText, PlanFile::maxTextLength, "a checklist item is longer than %1 characters",
     "um item de checklist tem mais de %1 caracteres"},
    {Part::checklistPhase, PlanFile::maxNameLength, "a checklist item's phase is longer than %1 characters",
     "a fase de um item de checklist tem mais de %1 caracteres"},
    {Part::deliverableTitle, PlanFile::maxNameLength, "a deliverable's title is longer than %1 characters",
     "o título de uma entrega tem mais de %1 caracteres"},
    {Part::deliverableLength, PlanFile::maxNameLength, "a deliverable's length is longer than %1 characters",
     "a duração de uma entrega tem mais de %1 caracteres"},
    {Part::deliverableAspect, PlanFile::maxNameLength, "a deliverable's aspect ratio is longer than %1 characters",
     "o formato de uma entrega tem mais de %1 caracteres"},
};
static_assert(std::size(partLimits) == PlanFile::partCount);
// Compile-time check that row i names the Part whose value is i.
constexpr bool inPartOrder()
{
    for (int i = 0; i < PlanFile::partCount; ++i)
        if (int(partLimits[i].part) != i)
            return false;
    return true;
}
static_assert(inPartOrder(), "limits are looked up by their part");

// Built on each call, with the limit passed through NumberFormat::grouped: false for the English
// text, true for the Portuguese.
L tooManyValues()
{
    return L(QStringLiteral("This plan is too large to import: the file holds more than %1 values.")
                     .arg(NumberFormat::grouped(PlanFile::maxValues, false)) +
                 limitsEn,
             QStringLiteral("Este plano é demasiado grande para importar: o ficheiro tem mais de %1 valores.")
                     .arg(NumberFormat::grouped(PlanFile::maxValues, true)) +
                 limitsPt);
}

// Names the picture's own pixels, width by height, beside the bound.
L storyboardTooManyPixels(qint64 pixels)
{
    // Both the picture's pixel count and the bound pass through NumberFormat::grouped, false for
    // English and true for Portuguese, as in tooManyValues.
    return L(
        QStringLiteral("This plan is too large to import: a shot's storyboard image has %1 pixels, more than %2.")
            .arg(NumberFormat::grouped(pixels, false), NumberFormat::grouped(PlanFile::maxStoryboardPixels, false)),
        QStringLiteral("Este plano é demasiado grande para importar: a imagem de storyboard de um plano tem %1 "
                       "píxeis, mais de %2.")
            .arg(NumberFormat::grouped(pixels, true), NumberFormat::grouped(PlanFile::maxStoryboardPixels, true)));
}

L storyboardTooCostly()
{
    return L(QStringLiteral("This plan can't be imported: a shot's storyboard image is a JPEG made of far more scans "
                            "than any camera or editor writes, which would take minutes to show."),
             QStringLiteral("Não é possível importar este plano: a imagem de storyboard de um plano é um JPEG feito de "
                            "muito mais passagens do que qualquer câmara ou editor escreve, que levaria minutos a "
                            "mostrar."));
}

// A missing key gives an undefined QJsonValue, which every reader below treats as absent and
// answers with its fallback.
QJsonValue member(const QJsonObject &o, const char *key) { return o.value(QLatin1String(key)); }

// The first `count` user-perceived characters, or the whole text when shorter.
QString firstCharacters(const QString &text, int count)
{
    // Each toNextBoundary call moves to the end of one more grapheme; running out before count
    // returns the whole text. Example: a count of 16 on "2024-05-01T10:00:00Z" gives
    // "2024-05-01T10:00".
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
    qsizetype end = 0;
    for (int i = 0; i < count; ++i) {
        const qsizetype next = graphemes.toNextBoundary();
        if (next == -1)
            return text;
        end = next;
    }
    return text.left(end);
}

// Internet date-time: seconds and a zone designator are required.
std::optional<QDateTime> internetDateTime(const QString &text)
{
    // The pattern lets only texts with seconds and a Z or numeric offset reach Qt's ISO parser.
    // The parser then turns away impossible dates such as 2024-02-30.
    static const QRegularExpression layout(QStringLiteral(
        "^[0-9]{4}-[0-9]{2}-[0-9]{2}T[0-9]{2}:[0-9]{2}:[0-9]{2}(\\.[0-9]+)?(Z|[+-][0-9]{2}:?[0-9]{2})$"));
    if (!layout.match(text).hasMatch())
        return std::nullopt;
    const QDateTime parsed = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!parsed.isValid())
        return std::nullopt;
    // Returned in UTC, like the results of DateFormatter::date.
    return parsed.toUTC();
}

PlanFile::ShotData readShot(const QJsonObject &o, qsizetype position)
{
    using namespace PlanFile;
    ShotData shot;
    // The fallback order is the shot's position among the kept shot objects, so a file without
    // orders keeps its array order.
    shot.order = integer(member(o, "order"), position);
    shot.segment = loc(member(o, "segment"), QStringLiteral("Extra"));
    shot.title = loc(member(o, "title"), QStringLiteral("Shot"));
    shot.size = string(member(o, "size"), QStringLiteral("medium"));
    shot.angle = string(member(o, "angle"), QStringLiteral("eye"));
    // An empty moveID is stored as none, which keeps ShotData's rule that a present moveID is
    // never empty.
    const QString moveID = string(member(o, "moveID"), QString());
    if (!moveID.isEmpty())
        shot.moveID = moveID;
    shot.lens = string(member(o, "lens"), QString());
    // Anything but the exact string "mustHave", including a missing key or another letter case,
    // becomes "niceToHave".
    shot.priority = member(o, "priority") == QJsonValue(QStringLiteral("mustHave")) ? QStringLiteral("mustHave")
                                                                                    : QStringLiteral("niceToHave");
    // Minutes below 1 are raised to 1, so 0 or -3 become 1; a missing or non-number value gives 5.
    shot.minutes = std::max<qint64>(1, integer(member(o, "minutes"), 5));
    shot.isVertical = boolean(member(o, "isVertical"), false);
    shot.done = boolean(member(o, "done"), false);
    shot.notes = string(member(o, "notes"), QString());
    // A storyboard the reader cannot accept is dropped, and the shot is kept without it.
    shot.storyboard = storyboard(member(o, "storyboard"));
    return shot;
}

PlanFile::ChecklistData readChecklistItem(const QJsonObject &o, qsizetype position)
{
    using namespace PlanFile;
    ChecklistData item;
    item.phase = string(member(o, "phase"), QStringLiteral("prep"));
    item.text = loc(member(o, "text"), QString());
    item.done = boolean(member(o, "done"), false);
    // The fallback order is the item's index among the kept checklist objects.
    item.order = integer(member(o, "order"), position);
    return item;
}

PlanFile::DeliverableData readDeliverable(const QJsonObject &o)
{
    using namespace PlanFile;
    DeliverableData d;
    d.title = loc(member(o, "title"), QString());
    d.length = loc(member(o, "length"), QString());
    d.aspect = string(member(o, "aspect"), QStringLiteral("16:9"));
    d.delivered = boolean(member(o, "delivered"), false);
    return d;
}

// Fills the caller's Failure only when one was passed and always returns no plan, so each refusal
// is a single return.
std::optional<PlanFile::Plan> refuse(PlanFile::Failure *failure, const L &message)
{
    if (failure)
        *failure = PlanFile::Failure{message};
    return std::nullopt;
}

std::optional<PlanFile::Plan> readShoot(const QJsonObject &o, PlanFile::Failure *failure,
                                        const std::function<void(double)> &progress)
{
    using namespace PlanFile;
    // The lists first, before their entries are read: the same counts as on
    // the plan, in the same order.
    const QList<QJsonObject> shotObjects = objects(member(o, "shots"));
    const QList<QJsonObject> items = objects(member(o, "checklist"));
    const QList<QJsonObject> deliverables = objects(member(o, "deliverables"));
    const std::pair<Part, qsizetype> lists[] = {
        {Part::shots, shotObjects.size()},
        {Part::checklist, items.size()},
        {Part::deliverables, deliverables.size()},
    };
    // Checked in the same order as overLimit, so both checks name the same part for a file over
    // several list limits. A huge list is refused before any of its entries is read.
    for (const auto &[part, count] : lists)
        if (count > limit(part))
            return refuse(failure, tooLarge(part).message);

    Plan plan;
    // The title is trimmed, and an empty or missing one becomes "Imported shoot", so Plan::title
    // is never empty.
    plan.title = string(member(o, "title"), QString()).trimmed();
    if (plan.title.isEmpty())
        plan.title = QStringLiteral("Imported shoot");
    plan.client = string(member(o, "client"), QString());
    plan.type = string(member(o, "type"), QStringLiteral("event"));
    plan.date = date(member(o, "date"));
    plan.locationName = string(member(o, "locationName"), QString());
    plan.isIndoor = boolean(member(o, "isIndoor"), true);
    plan.wantsVertical = boolean(member(o, "wantsVertical"), false);
    // Only the exact string "photo" selects photo; anything else gives video.
    plan.medium =
        member(o, "medium") == QJsonValue(QStringLiteral("photo")) ? QStringLiteral("photo") : QStringLiteral("video");
    plan.goal = string(member(o, "goal"), QString());
    plan.audience = string(member(o, "audience"), QString());
    plan.notes = string(member(o, "notes"), QString());

    plan.shots.reserve(shotObjects.size());
    // Storyboard bytes are summed as the shots are read. The total is judged only after every list
    // and text has passed overLimit.
    qint64 storyboardBytes = 0;
    for (const QJsonObject &shot : shotObjects) {
        plan.shots.append(readShot(shot, plan.shots.size()));
        if (const auto &board = plan.shots.last().storyboard)
            storyboardBytes += board->data.size();
        // Progress is reported every 64 shots: 200 shots report 0.32, 0.64 and 0.96, then 1.0 once
        // every check has passed.
        if (progress && plan.shots.size() % 64 == 0)
            progress(double(plan.shots.size()) / double(shotObjects.size()));
    }
    for (qsizetype i = 0; i < items.size(); ++i)
        plan.checklist.append(readChecklistItem(items[i], i));
    for (const QJsonObject &d : deliverables)
        plan.deliverables.append(readDeliverable(d));

    // Text and list limits come before the storyboard total and the per-picture checks, so a plan
    // over both kinds of limit is named for its text or list.
    if (const auto part = overLimit(plan))
        return refuse(failure, tooLarge(*part).message);
    if (storyboardBytes > maxStoryboardBytes)
        return refuse(failure, storyboardsTooLarge);
    // Each picture is judged as every device judges it; one that no reader
    // knows is kept, as its bytes are not otherwise looked at.
    for (const ShotData &shot : plan.shots) {
        if (!shot.storyboard)
            continue;
        // StoryboardBound::Picture judges the decoded bytes, and each of its refusing verdicts
        // maps to one refusal below.
        const StoryboardBound::Picture picture(shot.storyboard->data);
        switch (picture.verdict()) {
        case StoryboardBound::Verdict::tooManyBytes:
            return refuse(failure, storyboardsTooLarge);
        case StoryboardBound::Verdict::tooManyPixels:
            return refuse(failure, storyboardTooManyPixels(StoryboardBound::pixels(picture.size())));
        case StoryboardBound::Verdict::tooCostly:
            return refuse(failure, storyboardTooCostly());
        // Both fits and notAPicture keep the shot as read.
        case StoryboardBound::Verdict::fits:
        case StoryboardBound::Verdict::notAPicture:
            break;
        }
    }
    if (progress)
        progress(1.0);
    return plan;
}

// RFC 4648 section 4 as written: whole quartets of the standard alphabet, with
// one or two "=" only at the very end.
bool isStandardBase64(const QByteArray &text)
{
    // Example: "QQ==" counts two padding bytes and checks "QQ". "Q===" counts two and then fails
    // on the "=" left among the checked bytes, and "QQ=" fails the length test. Empty text passes
    // here and is turned away after decoding.
    if (text.size() % 4 != 0)
        return false;
    qsizetype padding = 0;
    // At most two trailing "=" count as padding; any other "=" is checked as an ordinary byte and
    // is not in the alphabet.
    while (padding < 2 && padding < text.size() && text[text.size() - 1 - padding] == '=')
        ++padding;
    for (qsizetype i = 0; i < text.size() - padding; ++i) {
        const char c = text[i];
        const bool inAlphabet =
            (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
        if (!inAlphabet)
            return false;
    }
    return true;
}

} // namespace

// A file of exactly maxFileBytes (48 MiB) is accepted; one byte more is refused.
std::optional<PlanFile::Failure> PlanFile::checkFileSize(qint64 size)
{
    if (size > maxFileBytes)
        return Failure{fileTooLarge};
    return std::nullopt;
}

// Looks the row up by index, which the static_asserts on partLimits keep equal to the part.
qsizetype PlanFile::limit(Part part) { return partLimits[int(part)].limit; }

// Unlike readShoot's early list check, this judges every list and text of any Plan, including one
// built in code.
std::optional<PlanFile::Part> PlanFile::overLimit(const Plan &plan)
{
    // Every part over its limit, as bits; the first in order is named.
    quint32 over = 0;
    const auto text = [&over](Part part, const QString &value) {
        // Never more characters than units, so most texts are judged by their size.
        if (value.size() > limit(part) && TextBounds::characters(value) > limit(part))
            over |= 1u << int(part);
    };
    // Both languages of a two-language text are checked against the same limit.
    const auto both = [&text](Part part, const L &value) {
        text(part, value.en);
        text(part, value.pt);
    };
    const std::pair<Part, qsizetype> lists[] = {
        {Part::shots, plan.shots.size()},
        {Part::checklist, plan.checklist.size()},
        {Part::deliverables, plan.deliverables.size()},
    };
    for (const auto &[part, count] : lists)
        if (count > limit(part))
            over |= 1u << int(part);
    text(Part::title, plan.title);
    text(Part::client, plan.client);
    text(Part::type, plan.type);
    text(Part::locationName, plan.locationName);
    text(Part::goal, plan.goal);
    text(Part::audience, plan.audience);
    text(Part::notes, plan.notes);
    for (const ShotData &shot : plan.shots) {
        both(Part::shotTitle, shot.title);
        both(Part::shotSegment, shot.segment);
        text(Part::shotSize, shot.size);
        text(Part::shotAngle, shot.angle);
        // An absent move counts as empty text and so never passes its limit.
        text(Part::shotMoveID, shot.moveID.value_or(QString()));
        text(Part::shotLens, shot.lens);
        text(Part::shotNotes, shot.notes);
    }
    for (const ChecklistData &item : plan.checklist) {
        both(Part::checklistText, item.text);
        text(Part::checklistPhase, item.phase);
    }
    for (const DeliverableData &d : plan.deliverables) {
        both(Part::deliverableTitle, d.title);
        both(Part::deliverableLength, d.length);
        text(Part::deliverableAspect, d.aspect);
    }
    if (!over)
        return std::nullopt;
    // Each part is the bit of its enum value, all 22 fitting in 32 bits, and the lowest set bit is
    // the earliest part. Example: title (bit 3) and shotNotes (bit 16) both over gives
    // Part::title.
    return Part(std::countr_zero(over));
}

PlanFile::Failure PlanFile::tooLarge(Part part)
{
    // Shots have their own sentence, tooManyShots, which also states the overall limits. Every
    // other part gets the fixed opening, then the row's clause with the grouped limit in place of
    // %1, then a full stop.
    if (part == Part::shots)
        return Failure{tooManyShots};
    const PartLimit &p = partLimits[int(part)];
    return Failure{L(QStringLiteral("This plan is too large to import: ") +
                         QString::fromUtf8(p.en).arg(NumberFormat::grouped(p.limit, false)) + u'.',
                     QStringLiteral("Este plano é demasiado grande para importar: ") +
                         QString::fromUtf8(p.pt).arg(NumberFormat::grouped(p.limit, true)) + u'.')};
}

namespace {

// The checks of the top level, in their order: a plan file, of a version this reads.
const L *headerFailure(const QJsonDocument &document)
{
    // document.object() is empty when the document is not an object, so the format test fails and
    // gives notAPlan either way.
    const QJsonObject top = document.object();
    if (!document.isObject() || member(top, "format") != QJsonValue(QLatin1String(PlanFile::formatName)))
        return &notAPlan;
    const QJsonValue version = member(top, "version");
    if (!version.isDouble())
        return &noVersion;
    // Example: version 1 passes, 1.5 and 0 give noVersion, the string "1" gives noVersion, and 2
    // gives newerVersion.
    const double v = version.toDouble();
    if (v != std::round(v) || v < 1)
        return &noVersion;
    // Past the signed 64-bit range a whole number is simply newer.
    if (v > PlanFile::formatVersion)
        return &newerVersion;
    return nullptr;
}

} // namespace

namespace {

std::optional<PlanFile::Plan> read(const QByteArray &bytes, PlanFile::Failure *failure,
                                   const std::function<void(double)> &progress, bool refuseEarly)
{
    using namespace PlanFile;
    // The size check comes first, so an oversized buffer is refused without being scanned.
    if (const auto tooLarge = checkFileSize(bytes.size()))
        return refuse(failure, tooLarge->message);
    // The scan judges whether the bytes are well formed, counts the values and finds the header
    // and any part over its limit, all before the full parse.
    const Scan scanned = scan(bytes);
    if (!scanned.wellFormed)
        return refuse(failure, invalidJson);
    // Only parse asks for early refusal by part. parseWhole still refuses too many values before
    // parsing but leaves part limits to readShoot.
    const bool early = refuseEarly && scanned.overLimit;
    // The header is judged from the scanned header alone, so a file of another format or a newer
    // version gets that message rather than a size one.
    if (early || scanned.values > maxValues) {
        // Still refused for what the file is first, as any other file would be.
        if (const L *header = headerFailure(QJsonDocument::fromJson(scanned.header)))
            return refuse(failure, *header);
        if (early)
            return refuse(failure, tooLarge(*scanned.overLimit).message);
        return refuse(failure, tooManyValues());
    }

    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    // The scan's verdict is not relied on alone; a parse error from Qt also gives invalidJson.
    if (error.error != QJsonParseError::NoError || document.isNull())
        return refuse(failure, invalidJson);
    if (const L *header = headerFailure(document))
        return refuse(failure, *header);
    const QJsonValue shoot = member(document.object(), "shoot");
    // A missing shoot, or one that is an array, text or number, is refused as noShoot.
    if (!shoot.isObject())
        return refuse(failure, noShoot);
    return readShoot(shoot.toObject(), failure, progress);
}

} // namespace

std::optional<PlanFile::Plan> PlanFile::parse(const QByteArray &bytes, Failure *failure,
                                              const std::function<void(double)> &progress)
{
    // Asks read to refuse early on any part limit the scan finds.
    return read(bytes, failure, progress, true);
}

std::optional<PlanFile::Plan> PlanFile::parseWhole(const QByteArray &bytes, Failure *failure)
{
    // Takes the same path as parse, without progress and without early refusal on the scan's part
    // limits.
    return read(bytes, failure, {}, false);
}

std::optional<PlanFile::Plan> PlanFile::parseFile(const QString &path, Failure *failure,
                                                  const std::function<void(double)> &progress)
{
    // What the path leads to is asked first: a pipe would wait for a writer,
    // and a device never ends.
    QFile file(path);
    // Either a problem with what the path leads to or a failed open gives the general readFailure.
    if (RegularFile::check(path) != RegularFile::Problem::none || !file.open(QIODevice::ReadOnly))
        return refuse(failure, readFailure);
    // Refused before a byte is read: the size is all it takes.
    if (const auto tooLarge = checkFileSize(file.size()))
        return refuse(failure, tooLarge->message);
    const qint64 size = file.size();
    QByteArray bytes;
    // The reported size is already known to be within maxFileBytes, so reserving it is bounded.
    bytes.reserve(size);
    // Reads in 1 MiB chunks, so progress and the size limit are checked as data arrives.
    constexpr qint64 chunk = 1 << 20;
    while (!file.atEnd()) {
        const QByteArray part = file.read(chunk);
        // An empty read before atEnd, or any device error, refuses with readFailure.
        if (part.isEmpty() || file.error() != QFileDevice::NoError)
            return refuse(failure, readFailure);
        bytes.append(part);
        // A file that grows while it is read is held to the same limit.
        if (const auto tooLarge = checkFileSize(bytes.size()))
            return refuse(failure, tooLarge->message);
        // Reading fills the first half of progress; the size > 0 test keeps an empty file from
        // dividing by zero.
        if (progress && size > 0)
            progress(0.5 * double(bytes.size()) / double(size));
    }
    // parse's shares are mapped into the second half: a share of 0.32 reports 0.66.
    return parse(bytes, failure, [&progress](double share) {
        if (progress)
            progress(0.5 + 0.5 * share);
    });
}

QString PlanFile::string(const QJsonValue &value, const QString &fallback)
{
    // Only JSON strings are taken; an empty string is kept as empty, not replaced by the fallback.
    return value.isString() ? value.toString() : fallback;
}

qint64 PlanFile::integer(const QJsonValue &value, qint64 fallback)
{
    if (!value.isDouble())
        return fallback;
    // Integers the parser kept exact stay exact.
    const QVariant exact = value.toVariant();
    // A LongLong variant means Qt kept the number as a whole integer, so it is returned without
    // passing through a double.
    if (exact.typeId() == QMetaType::LongLong)
        return exact.toLongLong();
    // Example: 2.5 gives 3, -2.5 gives -3 and 4.4 gives 4.
    const double rounded = std::round(value.toDouble()); // halves away from zero
    // 2^63 is the first double past the range; -2^63 is still in it.
    if (!std::isfinite(rounded) || rounded >= 9223372036854775808.0 || rounded < -9223372036854775808.0)
        return fallback;
    return static_cast<qint64>(rounded);
}

// Only JSON true and false count; the string "true" or the number 1 gives the fallback.
bool PlanFile::boolean(const QJsonValue &value, bool fallback) { return value.isBool() ? value.toBool() : fallback; }

L PlanFile::loc(const QJsonValue &value, const QString &fallback)
{
    if (value.isString())
        return L::both(value.toString());
    if (!value.isObject())
        return L::both(fallback);
    const QJsonObject o = value.toObject();
    const QJsonValue en = member(o, "en");
    const QJsonValue pt = member(o, "pt");
    // Example: "Hi" gives Hi in both languages, {"en":"Hi"} gives Hi in both, and {"pt":"Olá"}
    // gives Olá in both. An empty object or a number gives the fallback in both.
    const QString english = en.isString() ? en.toString() : pt.isString() ? pt.toString() : fallback;
    return L(english, pt.isString() ? pt.toString() : english);
}

QList<QJsonObject> PlanFile::objects(const QJsonValue &value)
{
    QList<QJsonObject> out;
    // A non-array gives an empty list, and elements that are not objects are skipped, so later
    // positions count only the kept objects.
    for (const QJsonValue &element : value.toArray())
        if (element.isObject())
            out.append(element.toObject());
    return out;
}

std::optional<PlanFile::Storyboard> PlanFile::storyboard(const QJsonValue &value)
{
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject o = value.toObject();
    const QJsonValue mimeType = member(o, "mimeType");
    // The type must be exactly one of the two strings; the data's own bytes are not compared with
    // it here.
    if (mimeType != QJsonValue(QStringLiteral("image/png")) && mimeType != QJsonValue(QStringLiteral("image/jpeg")))
        return std::nullopt;
    const QJsonValue data = member(o, "data");
    if (!data.isString())
        return std::nullopt;

    QByteArray base64;
    const QString text = data.toString();
    base64.reserve(text.size());
    // Whitespace is dropped so that wrapped Base64 is read. Any non-ASCII character becomes a zero
    // byte, which the alphabet check then refuses.
    for (const QChar c : text)
        if (!c.isSpace())
            base64.append(c.unicode() <= 0x7F ? char(c.unicode()) : '\0');
    if (!isStandardBase64(base64))
        return std::nullopt;
    auto decoded = QByteArray::fromBase64Encoding(base64, QByteArray::AbortOnBase64DecodingErrors);
    // Decoding failures and empty data give no storyboard, which keeps Storyboard::data never
    // empty.
    if (!decoded || decoded.decoded.isEmpty())
        return std::nullopt;
    return Storyboard{mimeType.toString(), std::move(decoded.decoded)};
}

QDateTime PlanFile::date(const QJsonValue &value)
{
    if (value.isString()) {
        const QString text = value.toString();
        // Only the first 16 characters, the length of the written layout, are tried as local
        // wall-clock time, so "2024-05-01T10:00:00Z" reads as 10:00 local time. The internet form
        // is tried when that fails. The current time is the fallback for anything else, including
        // a non-string.
        if (const auto local = dateFormatter().date(firstCharacters(text, 16)))
            return *local;
        if (const auto instant = internetDateTime(text))
            return *instant;
    }
    return Clock::now();
}
