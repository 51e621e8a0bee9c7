/*
 * Exercises the plan file end to end: exporting a Shoot to indented JSON, parsing bytes into a
 * PlanFile::Plan or a refusal with an English and Portuguese message, and inserting a plan into a
 * model context as a new shoot. init gives each test a fresh TempProfile, and cleanup drops it;
 * the time zone is set to Europe/Lisbon for the run and again after each test, because dates
 * travel as local wall-clock text. The anonymous-namespace helpers build plan bytes, spell member
 * names with escapes, describe parsed parts as text and strip ids so that two exports can be
 * compared.
 */
#include "ChecklistItem.h"
#include "Clock.h"
#include "JsonWriter.h"
#include "PlanFile.h"
#include "Preferences.h"
#include "Shoot.h"
#include "Shot.h"
#include "StoryboardPictures.h"
#include "TempProfile.h"
#include "TextBounds.h"

#include <QBuffer>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTest>
#include <ctime>
#include <memory>

namespace {

// Refusal texts expected word for word; tests compare both the English and the Portuguese text.
const L invalidJson("The file couldn't be read: it isn't valid JSON.",
                    "Não foi possível ler o ficheiro: não é JSON válido.");
const L notAPlan("This isn't a Lomvu shooting plan (.lomvu.json).",
                 "Este ficheiro não é um plano de filmagem do Lomvu (.lomvu.json).");
const L noVersion("The plan file has no valid version.", "O ficheiro do plano não tem uma versão válida.");
const L newerVersion("This plan was made by a newer version of Lomvu. Update the app and try again.",
                     "Este plano foi feito numa versão mais recente do Lomvu. Atualiza a app e tenta de novo.");
const L noShoot("The plan file has no shoot inside.", "O ficheiro do plano não tem nenhuma filmagem.");

// Eighteen bytes. Their first four are enough for the exporter to write image/png:
// smallShootIsWrittenExactly exports only those four as PNG, while three of them export as JPEG.
// The explicit lengths keep the embedded zero byte, where a plain C string would end. The bytes
// are no decodable picture, yet the storyboardPixels row that carries them is accepted.
const QByteArray pngBytes = QByteArray("\x89PNG\r\n\x1a\n", 8) + QByteArray("\0\x01\xff pixels", 10);
// Anything that does not start with the PNG bytes is exported as image/jpeg; the 3000 filler bytes
// make this storyboard clearly larger than the PNG one.
const QByteArray jpegBytes = QByteArray("\xff\xd8\xff\xe0", 4) + QByteArray(3000, '\x7f');

void setZone(const char *zone)
{
    // Qt::LocalTime follows the C library's zone, so TZ is changed and tzset applies it at once;
    // the change holds for the whole process until it is set again.
    qputenv("TZ", zone);
    tzset();
}

QDateTime local(int y, int mo, int d, int h, int mi, int s = 0)
{
    // The instant this stands for depends on the zone in force when it is converted, which is what
    // datesKeepTheirWallClock relies on.
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s), Qt::LocalTime);
}

// A plan file with `shoot` as its shoot object.
QByteArray planWith(const QByteArray &shoot)
{
    // Format and version are fixed at the accepted values, and the shoot text is spliced in raw,
    // so it may be malformed, repeated or of any size.
    return R"({"format": "lomvu.shoot", "version": 1, "shoot": )" + shoot + "}";
}

PlanFile::Plan parsed(const QByteArray &bytes)
{
    PlanFile::Failure failure;
    const auto plan = PlanFile::parse(bytes, &failure);
    // On a refusal the reason is logged and a default Plan is returned, so a test expecting parsed
    // fields fails on its comparisons with the cause in the log.
    if (!plan)
        qWarning() << "refused:" << failure.message.en;
    return plan.value_or(PlanFile::Plan{});
}

// One JSON value written as text; "absent" stands for a missing key.
QJsonValue jsonValue(const QByteArray &text)
{
    // "absent" stands for a missing key as an undefined value, the same thing QJsonObject::value
    // returns for a key it lacks.
    if (text == "absent")
        return QJsonValue(QJsonValue::Undefined);
    // Wrapping the text in brackets lets scalars such as 12 or "x" parse as a document; text that
    // fails to parse gives an empty array, and at(0) then returns an undefined value.
    return QJsonDocument::fromJson("[" + text + "]").array().at(0);
}

// One text when both languages agree, "en/pt" otherwise; the shots rows show both forms.
QString describe(const L &l) { return l.en == l.pt ? l.en : l.en + QLatin1Char('/') + l.pt; }

QString describe(const PlanFile::ShotData &s)
{
    // The field order here must match the expected strings in shots_data. An empty moveID shows as
    // "-", and a shot with no storyboard as "no board".
    return QStringList{QString::number(s.order),
                       describe(s.segment),
                       describe(s.title),
                       s.size,
                       s.angle,
                       s.moveID.value_or(QStringLiteral("-")),
                       s.lens,
                       s.priority,
                       QString::number(s.minutes),
                       s.isVertical ? QStringLiteral("vertical") : QStringLiteral("landscape"),
                       s.done ? QStringLiteral("done") : QStringLiteral("open"),
                       s.notes,
                       s.storyboard ? s.storyboard->mimeType : QStringLiteral("no board")}
        .join(QLatin1Char('|'));
}

// The export with what changes between exports and imports taken out: every
// "id" and the creation time.
QByteArray withoutIds(const QByteArray &planFile)
{
    // Shoot and entry ids are fresh on every export, deliverable ids are replaced on insertion,
    // and createdAt is stamped on insertion, so all of them are removed. The rest is written back
    // indented, so two exports compare byte for byte.
    QJsonObject top = QJsonDocument::fromJson(planFile).object();
    QJsonObject shoot = top.value(QStringLiteral("shoot")).toObject();
    shoot.remove(QStringLiteral("id"));
    shoot.remove(QStringLiteral("createdAt"));
    for (const char *key : {"shots", "checklist", "deliverables"}) {
        QJsonArray list;
        for (const QJsonValue &v : shoot.value(QLatin1String(key)).toArray()) {
            QJsonObject o = v.toObject();
            o.remove(QStringLiteral("id"));
            list.append(o);
        }
        shoot.insert(QLatin1String(key), list);
    }
    top.insert(QStringLiteral("shoot"), shoot);
    return JsonWriter::write(top, {.indented = true}).value_or(QByteArray());
}

// A plan whose one part comes to `size`: `path` names it as the reader finds
// it. "deliverables#" is a list of `size` entries; "title" a text of `size`
// characters in the shoot; "shots.notes" that text in one shot;
// "checklist.text.pt" the Portuguese text of one checklist item. Each
// character is "é", two bytes of UTF-8 but one character.
QByteArray planOfSize(const QByteArray &path, int size)
{
    // Examples: "shots#" with 3 gives "shots":[{},{},{}]; "shots.notes" gives
    // "shots":[{"notes":"ééé"}]; "checklist.text.pt" gives "checklist":[{"text":{"pt":"ééé"}}].
    QJsonObject shoot;
    if (path.endsWith('#')) {
        QJsonArray list;
        for (int i = 0; i < size; ++i)
            list.append(QJsonObject());
        shoot.insert(QString::fromLatin1(path.chopped(1)), list);
    } else {
        const QList<QByteArray> steps = path.split('.');
        const QString text(size, QChar(0xE9));
        if (steps.size() == 1) {
            shoot.insert(QString::fromLatin1(steps[0]), text);
        } else {
            const QJsonValue value =
                steps.size() == 3 ? QJsonValue(QJsonObject{{QString::fromLatin1(steps[2]), text}}) : QJsonValue(text);
            shoot.insert(QString::fromLatin1(steps[0]),
                         QJsonArray{QJsonObject{{QString::fromLatin1(steps[1]), value}}});
        }
    }
    // Compact output is used so that oversizedParts can find the exact member text that compact()
    // produces.
    return planWith(QJsonDocument(shoot).toJson(QJsonDocument::Compact));
}

// A member name written with escapes: every letter as \uXXXX (hex digits
// of both cases), or only the first.
QByteArray escapedName(const QByteArray &name, bool whole)
{
    QByteArray out;
    for (qsizetype i = 0; i < name.size(); ++i) {
        if (!whole && i > 0) {
            out += name[i];
            continue;
        }
        const QByteArray hex = QByteArray::number(uchar(name[i]), 16).rightJustified(4, '0');
        out += "\\u" + (i % 2 ? hex.toUpper() : hex);
    }
    return out;
}

// The file with every member name written so.
QByteArray withEscapedNames(const QByteArray &json, bool whole)
{
    // Matches a quoted run of ASCII letters followed directly by a colon, which in compact JSON
    // can only be a member name; the é texts from planOfSize never match.
    static const QRegularExpression name(QStringLiteral("\"([A-Za-z]+)\":"));
    QString text = QString::fromUtf8(json);
    QString out;
    qsizetype at = 0;
    // Text between matches is copied unchanged, and each name is rewritten, so values and
    // structure stay byte for byte.
    for (const QRegularExpressionMatch &m : name.globalMatch(text)) {
        out += text.mid(at, m.capturedStart() - at);
        out += u'"' + QString::fromLatin1(escapedName(m.captured(1).toLatin1(), whole)) + QStringLiteral("\":");
        at = m.capturedEnd();
    }
    out += text.mid(at);
    return out.toUtf8();
}

// One JSON value as the compact writer writes it.
QByteArray compact(const QJsonValue &value)
{
    // The compact writer writes the one-element array as "[value]"; dropping the first and last
    // byte leaves the value exactly as it appears inside a compact document.
    return QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact).chopped(1).sliced(1);
}

// A picture of the given size in the given format, one bit a pixel where the
// format has it, so that large ones stay cheap to make.
QByteArray pictureOfSize(int width, int height, const char *format = "PNG")
{
    // Filling with zero gives every pixel a defined value; quality 10 keeps large JPEGs small, and
    // the size in the header is all the reader has to measure.
    QImage image(width, height, qstrcmp(format, "JPEG") == 0 ? QImage::Format_Grayscale8 : QImage::Format_Mono);
    image.fill(0);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format, 10);
    return bytes;
}

} // namespace

class TestPlanFile : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void fullShootSurvivesWriteReadInsert();
    void smallShootIsWrittenExactly();
    void placeOnlyForAKnownName();
    void storyboardTypeFromTheFirstBytes_data();
    void storyboardTypeFromTheFirstBytes();
    void fileName_data();
    void fileName();
    void datesKeepTheirWallClock();

    void refusals_data();
    void refusals();
    void oversizedParts_data();
    void oversizedParts();
    void limitsFollowTheReader_data();
    void limitsFollowTheReader();
    void aPlanAtEveryListLimitIsRead();
    void storyboardPixels_data();
    void storyboardPixels();
    void storyboardsMeasuredAsDecoded_data();
    void storyboardsMeasuredAsDecoded();
    void textsWithinTheLimitsShowWhole();
    void emptyShootTakesDefaults();
    void titles_data();
    void titles();
    void shots_data();
    void shots();
    void integers_data();
    void integers();
    void texts_data();
    void texts();
    void storyboards_data();
    void storyboards();
    void dates_data();
    void dates();

    void insertionUsesTheLanguageOfTheMoment_data();
    void insertionUsesTheLanguageOfTheMoment();
    void unknownVocabularyIsKeptAsRead();
    void eachInsertionIsANewShoot();

private:
    // The context belongs to the current profile and is only valid until cleanup resets m_profile
    // or reopen replaces its contents.
    ModelContext *context() const { return m_profile->context(); }
    Shoot *fullShoot();
    void reopen();

    // Created in init and destroyed in cleanup, so every test starts on an empty store;
    // eachInsertionIsANewShoot's count of 2 depends on this.
    std::unique_ptr<TempProfile> m_profile;
};

// Set before the first test, because the local() dates in the fixtures are built in this zone.
void TestPlanFile::initTestCase() { setZone("Europe/Lisbon"); }

void TestPlanFile::init()
{
    m_profile = std::make_unique<TempProfile>();
    QVERIFY2(m_profile->isOpen(), qPrintable(m_profile->error()));
}

void TestPlanFile::cleanup()
{
    // datesKeepTheirWallClock moves to Asia/Tokyo, and a failing comparison returns before it
    // moves back, so the zone is reset here for every test.
    setZone("Europe/Lisbon");
    m_profile.reset();
}

// Reopening makes later fetches read what was saved to the store, not what is still held in
// memory.
void TestPlanFile::reopen() { QVERIFY2(m_profile->reopen(), qPrintable(m_profile->error())); }

Shoot *TestPlanFile::fullShoot()
{
    // The quotes in the client's name and the newline, tab and backslash in the notes check that
    // the export escapes them and that reading restores them.
    auto *shoot = new Shoot(QStringLiteral("Casamento Ana & Rui"), QStringLiteral("Ana \"A\" Silva"),
                            ShootType::wedding, local(2026, 5, 14, 9, 30, 45), QStringLiteral("Lisboa"), false, true,
                            QStringLiteral("Um filme de 3 min / highlights"), QStringLiteral("Família"),
                            QStringLiteral("Line one\nline two\ttabbed \\ back"));
    // Raw vocabulary the typed setters may not offer, like the unknown size and phase below, must
    // survive a full round trip.
    shoot->setMediumRaw(QStringLiteral("photo"));
    context()->insert(shoot);

    // Added out of order: the file follows `order`.
    auto *closing = new Shot(2, QStringLiteral("Festa"), QStringLiteral("Bolo"), ShotSize::insert, ShotAngle::high,
                             QStringLiteral("orbit"), QStringLiteral("85mm"), ShotPriority::niceToHave, 10, true);
    closing->setStoryboard(jpegBytes);
    closing->setShoot(shoot);
    auto *opening = new Shot(0, QStringLiteral("Chegada"), QStringLiteral("Igreja"), ShotSize::extremeWide,
                             ShotAngle::low, std::nullopt, QStringLiteral("16-35mm"), ShotPriority::mustHave, 5, false);
    opening->setStoryboard(pngBytes);
    opening->setDone(true);
    opening->setNotes(QStringLiteral("Drone? Não."));
    opening->setShoot(shoot);
    auto *middle = new Shot(1, QStringLiteral("Cerimónia"), QStringLiteral("Votos"), ShotSize::closeUp, ShotAngle::eye,
                            QStringLiteral("pushIn"), QStringLiteral("24-70mm"), ShotPriority::mustHave, 120, false);
    middle->setSizeRaw(QStringLiteral("ultraWide")); // not a size this version knows
    middle->setShoot(shoot);

    // Checklist orders 2, 0, 1, 0 include a tie, which tests that equal orders keep the shoot's
    // own order.
    int n = 0;
    for (int order : {2, 0, 1, 0}) {
        auto *item = new ChecklistItem(ChecklistPhase::setup, QStringLiteral("item %1").arg(n++), order);
        // n was already incremented in arg(n++), so item 0 is open, item 1 done, item 2 open and
        // item 3 done.
        item->setDone(n % 2 == 0);
        item->setShoot(shoot);
    }
    // Index 1 of the shoot's list; its phase becomes a raw value this version does not know.
    shoot->checklist().at(1)->setPhaseRaw(QStringLiteral("gear"));

    Deliverable film;
    film.title = QStringLiteral("Filme");
    film.length = QStringLiteral("3–5 min");
    film.aspect = QStringLiteral("16:9");
    Deliverable reel;
    reel.title = QStringLiteral("Reel");
    reel.length = QStringLiteral("30 s");
    reel.aspect = QStringLiteral("9:16");
    reel.delivered = true;
    shoot->setDeliverables({film, reel});
    return shoot;
}

// Export, parse and insert in sequence. The parsed shots come in `order`: index 0 is the opening
// shot with the PNG, and index 2 the closing shot with the JPEG. The checklist is sorted stably by
// order: from item 0@2, item 1@0, item 2@1, item 3@0 it becomes 1, 3, 2, 0.
void TestPlanFile::fullShootSurvivesWriteReadInsert()
{
    Shoot *original = fullShoot();
    QVERIFY(context()->save());
    const QList<Deliverable> originalDeliverables = original->deliverables();
    const QByteArray written = PlanFile::exportShoot(original).value();

    const auto plan = PlanFile::parse(written);
    QVERIFY(plan);
    QCOMPARE(plan->shots.size(), 3);
    QCOMPARE(plan->shots.at(0).storyboard->mimeType, QStringLiteral("image/png"));
    QCOMPARE(plan->shots.at(0).storyboard->data, pngBytes);
    QCOMPARE(plan->shots.at(2).storyboard->mimeType, QStringLiteral("image/jpeg"));
    QCOMPARE(plan->shots.at(2).storyboard->data, jpegBytes);
    QStringList checklistOrder;
    for (const PlanFile::ChecklistData &item : plan->checklist)
        checklistOrder.append(item.text.en + QLatin1Char('@') + QString::number(item.order));
    // Equal orders keep the order the shoot holds its items in.
    QCOMPARE(checklistOrder, QStringList({"item 1@0", "item 3@0", "item 2@1", "item 0@2"}));

    // Taken before insertion, so a copy stamped no earlier than this shows that insertion sets a
    // new creation time instead of reading one from the file.
    const qint64 before = Clock::nowMicros();
    Shoot *inserted = plan->insert(context());
    QCOMPARE(inserted->context(), context());
    QVERIFY(context()->hasChanges());
    QVERIFY(context()->save());
    reopen();

    const QList<Shoot *> shoots = context()->fetch<Shoot>();
    QCOMPARE(shoots.size(), 2);
    // The fetch lists the original first, so the inserted copy is the second shoot.
    Shoot *copy = shoots.at(1);
    QVERIFY(copy->createdAtMicros() >= before);
    // An inserted shoot and its children start with no sync id, so they count as new records.
    QVERIFY(!copy->syncID());
    for (const Shot *shot : copy->shots())
        QVERIFY(!shot->syncID());
    for (const ChecklistItem *item : copy->checklist())
        QVERIFY(!item->syncID());
    QCOMPARE(copy->orderedShots().at(0)->storyboard().value(), pngBytes);
    // The middle shot was given no storyboard, and none appears after the round trip.
    QCOMPARE(copy->orderedShots().at(1)->storyboard(), std::nullopt);
    QCOMPARE(copy->deliverables().size(), 2);
    QVERIFY(copy->deliverables().at(0).id != originalDeliverables.at(0).id);

    // Everything else the file carries comes back unchanged.
    const QByteArray rewritten = PlanFile::exportShoot(copy).value();
    // With ids and createdAt stripped from both exports, every other value, unknown raw vocabulary
    // included, must come back exactly.
    QCOMPARE(withoutIds(rewritten), withoutIds(written));
}

void TestPlanFile::smallShootIsWrittenExactly()
{
    auto *shoot = new Shoot(QStringLiteral("Tiny"), QStringLiteral("C/O"), ShootType::product,
                            local(2026, 5, 14, 9, 30, 45), QStringLiteral("Lisboa"), true, false, {}, {}, {});
    context()->insert(shoot);
    // 1778747445123999 µs is written as 1778747445123 ms: the last three digits are dropped, so
    // 999 does not round up to 124.
    shoot->setCreatedAtMicros(1778747445123999); // the fraction of a millisecond is cut, not rounded
    auto *shot = new Shot(0, QStringLiteral("Extra"), QStringLiteral("Hero"), ShotSize::closeUp, ShotAngle::overhead,
                          QString(), QStringLiteral("50mm"), ShotPriority::mustHave, 5, false);
    shot->setStoryboard(QByteArray("\x89PNG", 4));
    shot->setShoot(shoot);
    (new ChecklistItem(ChecklistPhase::wrap, QStringLiteral("Back up cards"), 0))->setShoot(shoot);
    Deliverable d;
    d.id = QUuid(QStringLiteral("0f1e2d3c-4b5a-6978-8796-a5b4c3d2e1f0"));
    d.title = QStringLiteral("Stills");
    d.length = QStringLiteral("12 photos");
    d.aspect = QStringLiteral("4:5");
    shoot->setDeliverables({d});

    // Keys are sorted and indented by two spaces, with a closing newline. Plain texts become en/pt
    // objects holding the same text, the date is written to the minute, an empty moveID is written
    // as "", and a place object is added because "Lisboa" is a known name.
    const QByteArray expected = R"({
  "format": "lomvu.shoot",
  "shoot": {
    "audience": "",
    "checklist": [
      {
        "done": false,
        "id": "<id>",
        "order": 0,
        "phase": "wrap",
        "text": {
          "en": "Back up cards",
          "pt": "Back up cards"
        }
      }
    ],
    "client": "C/O",
    "createdAt": 1778747445123,
    "date": "2026-05-14T09:30",
    "deliverables": [
      {
        "aspect": "4:5",
        "delivered": false,
        "id": "0F1E2D3C-4B5A-6978-8796-A5B4C3D2E1F0",
        "length": {
          "en": "12 photos",
          "pt": "12 photos"
        },
        "title": {
          "en": "Stills",
          "pt": "Stills"
        }
      }
    ],
    "goal": "",
    "id": "<id>",
    "isIndoor": true,
    "locationName": "Lisboa",
    "medium": "video",
    "notes": "",
    "place": {
      "latitude": 38.7223,
      "longitude": -9.1393,
      "name": "Lisboa",
      "timeZone": "Europe/Lisbon"
    },
    "shots": [
      {
        "angle": "overhead",
        "done": false,
        "id": "<id>",
        "isVertical": false,
        "lens": "50mm",
        "minutes": 5,
        "moveID": "",
        "notes": "",
        "order": 0,
        "priority": "mustHave",
        "segment": {
          "en": "Extra",
          "pt": "Extra"
        },
        "size": "closeUp",
        "storyboard": {
          "data": "iVBORw==",
          "mimeType": "image/png"
        },
        "title": {
          "en": "Hero",
          "pt": "Hero"
        }
      }
    ],
    "title": "Tiny",
    "type": "product",
    "wantsVertical": false
  },
  "version": 1
}
)";
    // Fresh upper-case ids on every export; only the deliverable keeps its own.
    static const QRegularExpression freshId(
        QStringLiteral("\"id\": \"(?!0F1E2D3C)[0-9A-F]{8}-[0-9A-F]{4}-4[0-9A-F]{3}-[89AB][0-9A-F]{3}-[0-9A-F]{12}\""));
    // Three fresh ids are expected: the shoot's, the shot's and the checklist item's. The
    // lookahead keeps the deliverable's fixed id out of the match.
    const QString first = QString::fromUtf8(PlanFile::exportShoot(shoot).value());
    const QString second = QString::fromUtf8(PlanFile::exportShoot(shoot).value());
    QCOMPARE(first.count(freshId), 3);
    // Two exports of the same shoot differ only in their fresh ids; once each is replaced by
    // "<id>", both match the expected text.
    QVERIFY(first != second);
    QCOMPARE(QString(first).replace(freshId, QStringLiteral("\"id\": \"<id>\"")), QString::fromUtf8(expected));
    QCOMPARE(QString(second).replace(freshId, QStringLiteral("\"id\": \"<id>\"")), QString::fromUtf8(expected));
}

void TestPlanFile::placeOnlyForAKnownName()
{
    auto *shoot = new Shoot(QStringLiteral("T"), {}, ShootType::event, local(2026, 1, 1, 12, 0),
                            QStringLiteral("lisboa"), true, false, {}, {}, {});
    context()->insert(shoot);
    const auto keys = [&] {
        return QJsonDocument::fromJson(PlanFile::exportShoot(shoot).value())
            .object()
            .value(QStringLiteral("shoot"))
            .toObject()
            .keys();
    };
    // "lisboa" in lower case gets no place, so the name must match exactly.
    QVERIFY(!keys().contains(QStringLiteral("place")));
    shoot->setLocationName(QStringLiteral("Porto"));
    QVERIFY(keys().contains(QStringLiteral("place")));
    // Seventeen keys, the same set as in the full expected text above, so the shoot object always
    // carries every key, empty lists included.
    QCOMPARE(keys().size(), 17);
}

void TestPlanFile::storyboardTypeFromTheFirstBytes_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("mimeType");
    QTest::addColumn<QString>("data");
    QTest::newRow("png") << pngBytes << "image/png" << QString::fromLatin1(pngBytes.toBase64());
    QTest::newRow("jpeg") << QByteArray("\xff\xd8\xff", 3) << "image/jpeg"
                          << "/9j/";
    QTest::newRow("three png bytes") << QByteArray("\x89PN", 3) << "image/jpeg"
                                     << "iVBO";
    QTest::newRow("anything else") << QByteArray("GIF89a") << "image/jpeg"
                                   << "R0lGODlh";
    // Even empty bytes are exported as a storyboard, with image/jpeg and empty data; only the PNG
    // prefix selects image/png.
    QTest::newRow("empty") << QByteArray("") << "image/jpeg"
                           << "";
}

void TestPlanFile::storyboardTypeFromTheFirstBytes()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, mimeType);
    QFETCH(QString, data);
    // The shoot is never inserted into a context, which shows that export does not need one.
    // Parenting the shot to the shoot lets the unique_ptr free both.
    std::unique_ptr<Shoot> shoot(
        new Shoot(QStringLiteral("T"), {}, ShootType::event, local(2026, 1, 1, 12, 0), {}, true, false, {}, {}, {}));
    auto *shot =
        new Shot(0, {}, {}, ShotSize::wide, ShotAngle::eye, std::nullopt, {}, ShotPriority::mustHave, 5, false);
    shot->setParent(shoot.get());
    shot->setStoryboard(bytes);
    shot->setShoot(shoot.get());
    const QJsonObject board = QJsonDocument::fromJson(PlanFile::exportShoot(shoot.get()).value())
                                  .object()[QStringLiteral("shoot")][QStringLiteral("shots")][0]
                                  .toObject()[QStringLiteral("storyboard")]
                                  .toObject();
    QCOMPARE(board.value(QStringLiteral("mimeType")).toString(), mimeType);
    QCOMPARE(board.value(QStringLiteral("data")).toString(), data);
}

// Titles are lower-cased and accents are dropped, decomposed ones too. Runs of other signs,
// separators, dots and emoji become one hyphen, and leading or trailing ones are trimmed. Other
// scripts are kept, and an empty result takes a fixed fallback name.
void TestPlanFile::fileName_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("name");
    QTest::newRow("accents and signs") << "Café & Bar — 2025!"
                                       << "cafe-bar-2025.lomvu.json";
    QTest::newRow("colon") << "Interview: Lisboa Café"
                           << "interview-lisboa-cafe.lomvu.json";
    QTest::newRow("other scripts") << "Tōkyō 東京"
                                   << "tokyo-東京.lomvu.json";
    QTest::newRow("decomposed accent") << "E\u0301VORA"
                                       << "evora.lomvu.json";
    QTest::newRow("empty") << ""
                           << "lomvu-shoot.lomvu.json";
    QTest::newRow("spaces") << "   "
                            << "lomvu-shoot.lomvu.json";
    QTest::newRow("punctuation") << "?!…"
                                 << "lomvu-shoot.lomvu.json";
    QTest::newRow("no path escapes") << "../../etc/passwd"
                                     << "etc-passwd.lomvu.json";
    QTest::newRow("separators and dots") << QStringLiteral("a\\b/c.d") + QChar(0) + "e:f"
                                         << "a-b-c-d-e-f.lomvu.json";
    QTest::newRow("emoji") << "Boda 👰🏽‍♀️ 2026"
                           << "boda-2026.lomvu.json";
    // Twenty-five words are 25 × 7 + 24 hyphens = 199 bytes, and one more word would reach 207.
    // Two hundred "a" fill 200 bytes, and 66 three-byte characters fill 198, so the stem seems to
    // stop at 200 UTF-8 bytes, at a word break where there is one.
    QTest::newRow("long title is cut between words")
        << QStringLiteral("palavra ").repeated(40) << QStringLiteral("palavra-").repeated(24) + "palavra.lomvu.json";
    QTest::newRow("long word is cut between characters")
        << QStringLiteral("ã").repeated(300) << QStringLiteral("a").repeated(200) + ".lomvu.json";
    QTest::newRow("multibyte letters stay whole")
        << QStringLiteral("東").repeated(100) << QStringLiteral("東").repeated(66) + ".lomvu.json";
}

void TestPlanFile::fileName()
{
    QFETCH(QString, title);
    QFETCH(QString, name);
    QCOMPARE(PlanFile::fileName(title), name);
}

void TestPlanFile::datesKeepTheirWallClock()
{
    const PlanFile::DateFormatter &formatter = PlanFile::dateFormatter();
    // Both calls return the same address, so the formatter is one shared instance.
    QCOMPARE(&formatter, &PlanFile::dateFormatter());
    QCOMPARE(formatter.string(local(2026, 5, 14, 9, 30, 45)), QStringLiteral("2026-05-14T09:30"));
    // Years below 1000 are padded to four digits.
    QCOMPARE(formatter.string(local(987, 1, 2, 3, 4)), QStringLiteral("0987-01-02T03:04"));

    // Written in Lisbon, read in Tokyo: the same clock time, another instant.
    const QString text = formatter.string(local(2026, 12, 31, 23, 59));
    // The text carries no zone, so reading it in Tokyo gives 23:59 Tokyo time, the UTC instant
    // 14:59 with Tokyo at UTC+9.
    setZone("Asia/Tokyo");
    const QDateTime read = formatter.date(text).value();
    QCOMPARE(read.toLocalTime().date(), QDate(2026, 12, 31));
    QCOMPARE(read.toLocalTime().time(), QTime(23, 59));
    QCOMPARE(read.toUTC(), QDateTime(QDate(2026, 12, 31), QTime(14, 59), Qt::UTC));

    // A clock time that Lisbon skips in spring lands past the change, not on "now".
    setZone("Europe/Lisbon");
    // In Lisbon the clocks jump from 01:00 to 02:00 on that day, so 01:30 does not exist. It is
    // read as 01:30 UTC, which is 02:30 summer time, one hour on.
    QCOMPARE(formatter.date(QStringLiteral("2026-03-29T01:30")).value().toUTC(),
             QDateTime(QDate(2026, 3, 29), QTime(1, 30), Qt::UTC));
    // A day that does not exist and the hour 24 both give no date at all.
    QVERIFY(!formatter.date(QStringLiteral("2026-02-30T10:00")));
    QVERIFY(!formatter.date(QStringLiteral("2026-05-14T24:00")));
}

void TestPlanFile::refusals_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<L>("message"); // empty: the file is accepted

    // The checks run in a fixed order: valid JSON, the format, the version, then the shoot. Each
    // row shows which failure wins when several apply.
    const QByteArray valid = planWith("{}");
    QTest::newRow("empty") << QByteArray() << invalidJson;
    QTest::newRow("text") << QByteArray("hello") << invalidJson;
    QTest::newRow("cut short") << valid.left(valid.size() / 2) << invalidJson;
    QTest::newRow("bare number") << QByteArray("1") << invalidJson;
    QTest::newRow("bare string") << QByteArray("\"lomvu.shoot\"") << invalidJson;
    QTest::newRow("garbage after") << valid + " x" << invalidJson;
    QTest::newRow("broken UTF-8") << QByteArray(R"({"format": "lomvu.shoot", "x": ")"
                                                "\xff\"}")
                                  << invalidJson;
    QTest::newRow("number past double") << QByteArray(R"({"format": "lomvu.shoot", "version": 1e400})") << invalidJson;
    // One hundred thousand open brackets exceed the JSON reader's nesting depth and are refused as
    // invalid JSON.
    QTest::newRow("deep nesting") << QByteArray(100000, '[') << invalidJson;
    // valid is ASCII, so twice its length in bytes covers the whole UTF-16 text.
    QTest::newRow("UTF-16") << QByteArray(reinterpret_cast<const char *>(QString::fromUtf8(valid).utf16()),
                                          valid.size() * 2)
                            << invalidJson;
    QTest::newRow("array") << QByteArray(R"([{"format": "lomvu.shoot", "version": 1, "shoot": {}}])") << notAPlan;
    QTest::newRow("no format") << QByteArray(R"({"version": 1, "shoot": {}})") << notAPlan;
    QTest::newRow("format case") << QByteArray(R"({"format": "Lomvu.shoot", "version": 1, "shoot": {}})") << notAPlan;
    QTest::newRow("format number") << QByteArray(R"({"format": 1, "version": 1, "shoot": {}})") << notAPlan;
    // No version is present, yet the wrong format is reported, so the format is checked first.
    QTest::newRow("format before version") << QByteArray(R"({"format": "other"})") << notAPlan;
    QTest::newRow("no version") << QByteArray(R"({"format": "lomvu.shoot", "shoot": {}})") << noVersion;
    QTest::newRow("version true") << QByteArray(R"({"format": "lomvu.shoot", "version": true, "shoot": {}})")
                                  << noVersion;
    QTest::newRow("version text") << QByteArray(R"({"format": "lomvu.shoot", "version": "1", "shoot": {}})")
                                  << noVersion;
    QTest::newRow("version null") << QByteArray(R"({"format": "lomvu.shoot", "version": null, "shoot": {}})")
                                  << noVersion;
    QTest::newRow("version 0") << QByteArray(R"({"format": "lomvu.shoot", "version": 0, "shoot": {}})") << noVersion;
    QTest::newRow("version -1") << QByteArray(R"({"format": "lomvu.shoot", "version": -1, "shoot": {}})") << noVersion;
    // The version must equal a positive whole number: 0, -1, 0.5 and 1.5 count as no version,
    // while 1.0 and 1e0 below are accepted as 1.
    QTest::newRow("version 0.5") << QByteArray(R"({"format": "lomvu.shoot", "version": 0.5, "shoot": {}})")
                                 << noVersion;
    QTest::newRow("version 1.5") << QByteArray(R"({"format": "lomvu.shoot", "version": 1.5, "shoot": {}})")
                                 << noVersion;
    QTest::newRow("version before shoot") << QByteArray(R"({"format": "lomvu.shoot", "version": 0})") << noVersion;
    QTest::newRow("version 2") << QByteArray(R"({"format": "lomvu.shoot", "version": 2, "shoot": {}})") << newerVersion;
    // Any whole number above 1 counts as newer, even one past the 64-bit range or written as
    // 1e300.
    QTest::newRow("version past 64 bits")
        << QByteArray(R"({"format": "lomvu.shoot", "version": 9223372036854775808, "shoot": {}})") << newerVersion;
    QTest::newRow("version 1e300") << QByteArray(R"({"format": "lomvu.shoot", "version": 1e300, "shoot": {}})")
                                   << newerVersion;
    QTest::newRow("no shoot") << QByteArray(R"({"format": "lomvu.shoot", "version": 1})") << noShoot;
    QTest::newRow("shoot array") << QByteArray(R"({"format": "lomvu.shoot", "version": 1, "shoot": [{}]})") << noShoot;
    QTest::newRow("shoot null") << QByteArray(R"({"format": "lomvu.shoot", "version": 1, "shoot": null})") << noShoot;
    QTest::newRow("shoot text") << QByteArray(R"({"format": "lomvu.shoot", "version": 1, "shoot": "x"})") << noShoot;

    QTest::newRow("accepted") << valid << L();
    QTest::newRow("version 1.0") << QByteArray(R"({"format": "lomvu.shoot", "version": 1.0, "shoot": {}})") << L();
    QTest::newRow("version 1e0") << QByteArray(R"({"format": "lomvu.shoot", "version": 1e0, "shoot": {}})") << L();
    // A UTF-8 byte order mark before the object is skipped.
    QTest::newRow("byte order mark") << "\xEF\xBB\xBF" + valid << L();
    QTest::newRow("unknown keys") << QByteArray(
                                         R"({"format": "lomvu.shoot", "version": 1, "x": [], "shoot": {"y": 1}})")
                                  << L();
}

void TestPlanFile::refusals()
{
    QFETCH(QByteArray, bytes);
    QFETCH(L, message);
    PlanFile::Failure failure;
    const auto plan = PlanFile::parse(bytes, &failure);
    // An empty English text marks a row where the file must be accepted.
    if (message.en.isEmpty()) {
        QVERIFY(plan);
        return;
    }
    QVERIFY(!plan);
    QCOMPARE(failure.message.en, message.en);
    QCOMPARE(failure.message.pt, message.pt);
}

// Every list and text the reader keeps has a limit: a plan at the limit is
// read, one past it is refused with a message that names the part.
void TestPlanFile::oversizedParts_data()
{
    QTest::addColumn<QByteArray>("path");
    QTest::addColumn<int>("limit");
    QTest::addColumn<QString>("en");
    QTest::addColumn<QString>("pt");
    const QString en = QStringLiteral("This plan is too large to import: ");
    const QString pt = QStringLiteral("Este plano é demasiado grande para importar: ");
    // Only the shots message adds the sentence with the general bounds. The Portuguese texts write
    // 2000 with no separator and 20 000 with a no-break space.
    QTest::newRow("shots") << QByteArray("shots#") << 2000
                           << en + "it has more than 2,000 shots. Lomvu imports plans of up to 48 MB, with up to "
                                   "2,000 shots and 32 MB of storyboard images."
                           << pt + "tem mais de 2000 planos. O Lomvu importa planos até 48 MB, com até 2000 planos e "
                                   "32 MB de imagens de storyboard.";
    QTest::newRow("checklist items") << QByteArray("checklist#") << 500 << en + "it has more than 500 checklist items."
                                     << pt + "tem mais de 500 itens de checklist.";
    QTest::newRow("deliverables") << QByteArray("deliverables#") << 200 << en + "it has more than 200 deliverables."
                                  << pt + "tem mais de 200 entregas.";
    QTest::newRow("title") << QByteArray("title") << 200 << en + "its title is longer than 200 characters."
                           << pt + "o título tem mais de 200 caracteres.";
    QTest::newRow("client") << QByteArray("client") << 200 << en + "its client's name is longer than 200 characters."
                            << pt + "o nome do cliente tem mais de 200 caracteres.";
    QTest::newRow("type") << QByteArray("type") << 200 << en + "its shoot type is longer than 200 characters."
                          << pt + "o tipo de filmagem tem mais de 200 caracteres.";
    QTest::newRow("location") << QByteArray("locationName") << 200 << en + "its place is longer than 200 characters."
                              << pt + "o local tem mais de 200 caracteres.";
    QTest::newRow("goal") << QByteArray("goal") << 2000 << en + "its goal is longer than 2,000 characters."
                          << pt + "o objetivo tem mais de 2000 caracteres.";
    QTest::newRow("audience") << QByteArray("audience") << 2000 << en + "its audience is longer than 2,000 characters."
                              << pt + "o público tem mais de 2000 caracteres.";
    QTest::newRow("notes") << QByteArray("notes") << 20000 << en + "its notes are longer than 20,000 characters."
                           << pt + "as notas têm mais de 20\u00a0000 caracteres.";
    QTest::newRow("shot title") << QByteArray("shots.title") << 200
                                << en + "a shot's title is longer than 200 characters."
                                << pt + "o título de um plano tem mais de 200 caracteres.";
    QTest::newRow("shot section in Portuguese")
        << QByteArray("shots.segment.pt") << 200 << en + "a shot's section is longer than 200 characters."
        << pt + "a secção de um plano tem mais de 200 caracteres.";
    QTest::newRow("shot size") << QByteArray("shots.size") << 200 << en + "a shot's size is longer than 200 characters."
                               << pt + "o tamanho de um plano tem mais de 200 caracteres.";
    QTest::newRow("shot angle") << QByteArray("shots.angle") << 200
                                << en + "a shot's angle is longer than 200 characters."
                                << pt + "o ângulo de um plano tem mais de 200 caracteres.";
    QTest::newRow("shot move") << QByteArray("shots.moveID") << 200
                               << en + "a shot's camera move is longer than 200 characters."
                               << pt + "o movimento de câmara de um plano tem mais de 200 caracteres.";
    QTest::newRow("shot lens") << QByteArray("shots.lens") << 200 << en + "a shot's lens is longer than 200 characters."
                               << pt + "a objetiva de um plano tem mais de 200 caracteres.";
    QTest::newRow("shot notes") << QByteArray("shots.notes") << 20000
                                << en + "a shot's notes are longer than 20,000 characters."
                                << pt + "as notas de um plano têm mais de 20\u00a0000 caracteres.";
    QTest::newRow("checklist line in English")
        << QByteArray("checklist.text.en") << 2000 << en + "a checklist item is longer than 2,000 characters."
        << pt + "um item de checklist tem mais de 2000 caracteres.";
    // The checklist text is limited the same way whether it is a plain string or an object with
    // one language.
    QTest::newRow("checklist line") << QByteArray("checklist.text") << 2000
                                    << en + "a checklist item is longer than 2,000 characters."
                                    << pt + "um item de checklist tem mais de 2000 caracteres.";
    QTest::newRow("checklist phase") << QByteArray("checklist.phase") << 200
                                     << en + "a checklist item's phase is longer than 200 characters."
                                     << pt + "a fase de um item de checklist tem mais de 200 caracteres.";
    QTest::newRow("deliverable title") << QByteArray("deliverables.title") << 200
                                       << en + "a deliverable's title is longer than 200 characters."
                                       << pt + "o título de uma entrega tem mais de 200 caracteres.";
    QTest::newRow("deliverable length in Portuguese")
        << QByteArray("deliverables.length.pt") << 200 << en + "a deliverable's length is longer than 200 characters."
        << pt + "a duração de uma entrega tem mais de 200 caracteres.";
    QTest::newRow("deliverable aspect") << QByteArray("deliverables.aspect") << 200
                                        << en + "a deliverable's aspect ratio is longer than 200 characters."
                                        << pt + "o formato de uma entrega tem mais de 200 caracteres.";
}

void TestPlanFile::oversizedParts()
{
    QFETCH(QByteArray, path);
    QFETCH(int, limit);
    QFETCH(QString, en);
    QFETCH(QString, pt);
    // Whatever way the names are written: the reader decodes them alike.
    for (const int escaped : {0, 1, 2}) {
        // 0 leaves the names as written, 1 escapes only their first letter, and 2 escapes every
        // letter.
        const auto spelt = [escaped](const QByteArray &json) {
            return escaped ? withEscapedNames(json, escaped == 2) : json;
        };
        PlanFile::Failure failure;
        // At the limit the file is read, and one past it is refused with the exact message, in
        // each spelling.
        QVERIFY2(PlanFile::parse(spelt(planOfSize(path, limit)), &failure), qPrintable(failure.message.en));
        QVERIFY(!PlanFile::parse(spelt(planOfSize(path, limit + 1)), &failure));
        QCOMPARE(failure.message.en, en);
        QCOMPARE(failure.message.pt, pt);
    }

    // A name given twice: the reader keeps the last, and so do the limits,
    // however each is written.
    const QByteArray name = path.endsWith('#') ? path.chopped(1) : path.split('.').last();
    // limit + 1 empty objects, or limit + 1 é characters, written exactly as planOfSize writes the
    // oversized value.
    const QJsonValue tooLarge = path.endsWith('#')
                                    ? QJsonValue(QJsonArray::fromVariantList(QVariantList(limit + 1, QVariantMap())))
                                    : QJsonValue(QString(limit + 1, QChar(0xE9)));
    const QJsonValue small =
        path.endsWith('#') ? QJsonValue(QJsonArray{QJsonObject()}) : QJsonValue(QStringLiteral("é"));
    const QByteArray over = planOfSize(path, limit + 1);
    const QByteArray member = '"' + name + "\":" + compact(tooLarge);
    // Without this check, replace could find nothing and the two parses below would prove nothing.
    QVERIFY(over.contains(member));
    for (const bool whole : {false, true}) {
        const QByteArray repeat = '"' + escapedName(name, whole) + "\":" + compact(small);
        PlanFile::Failure failure;
        QByteArray file = over;
        // The small duplicate placed after the large value wins, so the file is read; placed
        // before it, the large value is the last one, and the file is refused.
        QVERIFY2(PlanFile::parse(file.replace(member, member + ',' + repeat), &failure),
                 qPrintable(failure.message.en));
        file = over;
        QVERIFY(!PlanFile::parse(file.replace(member, repeat + ',' + member), &failure));
        QCOMPARE(failure.message.en, en);
    }
}

// The limits measure what the reader would keep, and only once the file has
// passed the checks that come first.
void TestPlanFile::limitsFollowTheReader_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<L>("message"); // empty: the file is accepted

    const L longTitle("This plan is too large to import: its title is longer than 200 characters.",
                      "Este plano é demasiado grande para importar: o título tem mais de 200 caracteres.");
    const QByteArray tooLong(201, 'x');
    // 601 numbers in the checklist are not objects and are skipped, so they do not count against
    // its limit of 500.
    QTest::newRow("entries that are not objects")
        << planWith(R"({"checklist": [)" + QByteArray("1,").repeated(600) + "1]}") << L();
    QTest::newRow("the last of a repeated name counts")
        << planWith(R"({"title": ")" + tooLong + R"(", "title": "Gala"})") << L();
    QTest::newRow("the last of a repeated name, too long")
        << planWith(R"({"title": "Gala", "title": ")" + tooLong + R"("})") << longTitle;
    QTest::newRow("a name written with escapes") << planWith(R"({"t\u0069tle": ")" + tooLong + R"("})") << longTitle;
    QTest::newRow("only the last shoot counts")
        << QByteArray(R"({"format": "lomvu.shoot", "version": 1, "shoot": {"title": ")" + tooLong +
                      R"("}, "shoot": {"title": "Gala"}})")
        << L();
    // An unknown member is not measured, and a title given as an object is not read as a title
    // (titles_data shows this), so neither long text counts.
    QTest::newRow("long texts the reader skips")
        << planWith(R"({"x": ")" + QByteArray(30000, 'x') + R"(", "title": {"en": ")" + tooLong + R"("}})") << L();
    // 30000 characters of storyboard data are not held to a text limit; an image/gif storyboard is
    // dropped on reading anyway.
    QTest::newRow("an image is measured as one")
        << planWith(R"({"shots": [{"storyboard": {"mimeType": "image/gif", "data": ")" + QByteArray(30000, 'A') +
                    R"("}}]})")
        << L();
    QTest::newRow("an escape is one character")
        << planWith(R"({"title": ")" + QByteArray("\\u00e9").repeated(200) + R"("})") << L();
    QTest::newRow("an escape too many") << planWith(R"({"title": ")" + QByteArray("\\u00e9").repeated(201) + R"("})")
                                        << longTitle;
    // Characters as a reader counts them: an emoji is one, though two UTF-16 units.
    const QByteArray clapper("\xF0\x9F\x8E\xAC");
    // Characters are counted as code points: 200 four-byte characters are accepted, though they
    // make 400 UTF-16 units.
    QTest::newRow("a character past the BMP is one")
        << planWith(R"({"title": ")" + clapper.repeated(200) + R"("})") << L();
    QTest::newRow("one more past the BMP") << planWith(R"({"title": ")" + clapper.repeated(201) + R"("})") << longTitle;
    QTest::newRow("an escaped pair is one")
        << planWith(R"({"title": ")" + QByteArray("\\ud83c\\udfac").repeated(200) + R"("})") << L();
    // Each "e" is followed by a separate accent, and each of the two counts, so 101 pairs make 202
    // characters.
    QTest::newRow("an accent of its own is one more")
        << planWith(R"({"title": ")" + QByteArray("e\xCC\x81").repeated(101) + R"("})") << longTitle;
    // The title is measured as the reader keeps it: trimmed.
    QTest::newRow("a title of spaces") << planWith(R"({"title": ")" + QByteArray(300, ' ') + R"("})") << L();
    // 100 spaces, 200 x and 100 escaped newlines trim to exactly 200 characters.
    QTest::newRow("a title trimmed to its limit")
        << planWith(R"({"title": ")" + QByteArray(100, ' ') + QByteArray(200, 'x') + QByteArray("\\n").repeated(100) +
                    R"("})")
        << L();
    // Inner spaces are not trimmed: 100 x, 100 spaces and one x make 201 characters.
    QTest::newRow("spaces inside a title count")
        << planWith(R"({"title": ")" + QByteArray(100, 'x') + QByteArray(100, ' ') + R"(x"})") << longTitle;
    // Bytes that are not UTF-8 make a file that isn't JSON, however long.
    QTest::newRow("a broken character") << planWith("{\"title\": \"Gala \xC3\"}") << invalidJson;
    QTest::newRow("long text of broken characters")
        << planWith(R"({"title": ")" + QByteArray(300, '\xFF') + R"("})") << invalidJson;
    QTest::newRow("an encoded surrogate") << planWith("{\"notes\": \"\xED\xA0\x80\"}") << invalidJson;
    // The title comes first in the file, yet the 201 deliverables are reported. The limits are
    // checked in a fixed order, not in the order of the file.
    QTest::newRow("the first part in order")
        << planWith(R"({"title": ")" + tooLong + R"(", "deliverables": [)" + QByteArray("{},").repeated(200) + "{}]}")
        << L("This plan is too large to import: it has more than 200 deliverables.",
             "Este plano é demasiado grande para importar: tem mais de 200 entregas.");
    QTest::newRow("not a plan first") << QByteArray(R"({"format": "other", "version": 1, "shoot": {"title": ")" +
                                                    tooLong + R"("}})")
                                      << notAPlan;
    // A format value far too long is still simply not a plan, and that refusal comes before any
    // size refusal.
    QTest::newRow("a format too long to be one")
        << QByteArray(R"({"format": ")" + QByteArray(1000, 'l') + R"(", "shoot": {"title": ")" + tooLong + R"("}})")
        << notAPlan;
    QTest::newRow("no version first")
        << QByteArray(R"({"format": "lomvu.shoot", "version": [1], "shoot": {"title": ")" + tooLong + R"("}})")
        << noVersion;
    // The version is listed before the format and is still judged after it; member order in the
    // file does not matter.
    QTest::newRow("a newer version first")
        << QByteArray(R"({"version": 2, "format": "lomvu.shoot", "shoot": {"title": ")" + tooLong + R"("}})")
        << newerVersion;

    // Values are counted before the file is parsed, whatever their names:
    // past the most a plan holds, the file is refused, naming a list of the
    // shoot when one is too long, and still first for what the file is.
    const L tooManyValues(
        "This plan is too large to import: the file holds more than 150,000 values. Lomvu imports plans of up to "
        "48 MB, with up to 2,000 shots and 32 MB of storyboard images.",
        "Este plano é demasiado grande para importar: o ficheiro tem mais de 150\u00a0000 valores. O Lomvu importa "
        "planos até 48 MB, com até 2000 planos e 32 MB de imagens de storyboard.");
    // count numbers separated by commas; chopped(1) removes the last comma.
    const auto numbers = [](qint64 count) { return QByteArray("1,").repeated(count).chopped(1); };
    // The top level, its three members, the shoot's member "x" and the numbers in it.
    const qint64 atTheBound = PlanFile::maxValues - 5;
    QTest::newRow("as many values as a plan may hold") << planWith(R"({"x": [)" + numbers(atTheBound) + "]}") << L();
    // One value past maxValues refuses the file with the general message.
    QTest::newRow("one value more") << planWith(R"({"x": [)" + numbers(atTheBound + 1) + "]}") << tooManyValues;
    // 5 + 2001 × (one object, one array, 75 numbers) = 154,082 values, more than the 150,000 the
    // message names. Because the list also has more than 2,000 shots, the message names the shots
    // list instead, even with an escaped name.
    QTest::newRow("too many values in shots named with escapes")
        << planWith(R"({"\u0073hots": [)" + (R"({"n": [)" + numbers(75) + "]},").repeated(2001).chopped(1) + "]}")
        << L("This plan is too large to import: it has more than 2,000 shots. Lomvu imports plans of up to 48 MB, "
             "with up to 2,000 shots and 32 MB of storyboard images.",
             "Este plano é demasiado grande para importar: tem mais de 2000 planos. O Lomvu importa planos até 48 MB, "
             "com até 2000 planos e 32 MB de imagens de storyboard.");
    // 5 + 1900 × 82 = 155,805 values, while 1900 shots are within their limit, so the general
    // message is given.
    QTest::newRow("too many values, a list within its limit")
        << planWith(R"({"shots": [)" + (R"({"n": [)" + numbers(80) + "]},").repeated(1900).chopped(1) + "]}")
        << tooManyValues;
    // The escaped name still reads as "format", and "other" is refused as not a plan before the
    // values are counted.
    QTest::newRow("too many values, not a plan")
        << QByteArray(R"({"\u0066ormat": "other", "version": 1, "shoot": {"x": [)" + numbers(200000) + "]}}")
        << notAPlan;
    // The escaped name reads as "format" with the right value, so the file counts as a plan and
    // the count of values refuses it.
    QTest::newRow("too many values, a plan by an escaped name")
        << QByteArray(R"({"f\u006Frmat": "lomvu.shoot", "version": 1, "shoot": {"x": [)" + numbers(200000) + "]}}")
        << tooManyValues;
    QTest::newRow("too many values, a newer version")
        << QByteArray(R"({"format": "lomvu.shoot", "version": 2, "x": [)" + numbers(200000) + "]}") << newerVersion;
    // Bytes that are not UTF-8 and nesting too deep make the file invalid JSON, and that refusal
    // comes before the count of values.
    QTest::newRow("too many values, a broken character")
        << planWith(R"({"x": [)" + numbers(200000) + "], \"title\": \"\xFF\"}") << invalidJson;
    QTest::newRow("too many values, nested too deep")
        << planWith(R"({"x": [)" + numbers(200000) + "], \"y\": " + QByteArray(1030, '[') + QByteArray(1030, ']') + "}")
        << invalidJson;
    // An over-long title is not reported when the JSON around it is broken; validity is judged
    // first.
    QTest::newRow("broken JSON after it")
        << planWith(R"({"title": ")" + tooLong + R"("})").chopped(1) + "," << invalidJson;
    QTest::newRow("a bad escape after it")
        << planWith(R"({"title": ")" + tooLong + R"(", "x": "\u12"})") << invalidJson;
}

void TestPlanFile::limitsFollowTheReader()
{
    QFETCH(QByteArray, bytes);
    QFETCH(L, message);
    PlanFile::Failure failure;
    const auto plan = PlanFile::parse(bytes, &failure);
    if (message.en.isEmpty()) {
        QVERIFY2(plan, qPrintable(failure.message.en));
        return;
    }
    QVERIFY(!plan);
    QCOMPARE(failure.message.en, message.en);
    QCOMPARE(failure.message.pt, message.pt);
}

// The count of values that refuses a file before it is parsed leaves room for
// the largest plan Lomvu writes, every field of every entry filled.
void TestPlanFile::aPlanAtEveryListLimitIsRead()
{
    // One entry of each list as Lomvu writes it, repeated to the list's limit.
    auto *shoot = new Shoot(QStringLiteral("Festival"), QStringLiteral("Client"), ShootType::event,
                            local(2026, 7, 1, 10, 0), QStringLiteral("Porto"), false, true, QStringLiteral("Goal"),
                            QStringLiteral("Audience"), QStringLiteral("Notes"));
    context()->insert(shoot);
    auto *shot = new Shot(0, QStringLiteral("Segment"), QStringLiteral("Shot"), ShotSize::wide, ShotAngle::eye,
                          QStringLiteral("pushIn"), QStringLiteral("35mm"), ShotPriority::mustHave, 5, false);
    shot->setNotes(QStringLiteral("Notes"));
    shot->setStoryboard(pngBytes);
    shot->setShoot(shoot);
    (new ChecklistItem(ChecklistPhase::setup, QStringLiteral("Item"), 0))->setShoot(shoot);
    Deliverable film;
    film.title = QStringLiteral("Film");
    film.length = QStringLiteral("3 min");
    film.aspect = QStringLiteral("16:9");
    shoot->setDeliverables({film});
    // One exported entry of each list, so every field the writer writes is present.
    QJsonObject top = QJsonDocument::fromJson(*PlanFile::exportShoot(shoot)).object();
    QJsonObject written = top.value("shoot").toObject();
    // The first pair's explicit type sets the element type of the whole list; the counts are the
    // limits the reader enforces.
    for (const auto &[key, count] : {std::pair{"shots", PlanFile::maxShots},
                                     {"checklist", PlanFile::maxChecklistItems},
                                     {"deliverables", PlanFile::maxDeliverables}}) {
        const QJsonValue entry = written.value(QLatin1String(key)).toArray().at(0);
        QVERIFY(entry.isObject());
        QJsonArray list;
        for (qsizetype i = 0; i < count; ++i)
            list.append(entry);
        written.insert(QLatin1String(key), list);
    }
    top.insert("shoot", written);

    PlanFile::Failure failure;
    const auto plan = PlanFile::parse(QJsonDocument(top).toJson(), &failure);
    QVERIFY2(plan, qPrintable(failure.message.en));
    QCOMPARE(plan->shots.size(), PlanFile::maxShots);
    // The last shot's move shows that the final entry was read whole, not just counted.
    QCOMPARE(plan->shots.last().moveID, QStringLiteral("pushIn"));
    QCOMPARE(plan->checklist.size(), PlanFile::maxChecklistItems);
    QCOMPARE(plan->deliverables.size(), PlanFile::maxDeliverables);
}

// A picture is measured by its header, width by height however many bytes
// a pixel it holds, and a refusal names its pixels; one that no reader knows
// is kept, as any other bytes are.
void TestPlanFile::storyboardPixels_data()
{
    QTest::addColumn<QList<QByteArray>>("pictures");
    QTest::addColumn<QString>("pixels"); // as the refusal names them; empty: accepted
    // 6000 × 4000 = 24,000,000 pixels, exactly the bound. Two of them are accepted, so the bound
    // applies to each picture, not to their sum.
    const QByteArray atTheBound = pictureOfSize(6000, 4000);
    const QByteArray bomb = pictureOfSize(5600, 5600);
    QTest::newRow("at the bound") << QList<QByteArray>{atTheBound, atTheBound} << QString();
    // 4001 × 6000 = 24,006,000; 5600 × 5600 = 31,360,000; 6001 × 4000 = 24,004,000 in the rows
    // below.
    QTest::newRow("past the bound") << QList<QByteArray>{pictureOfSize(4001, 6000)} << "24,006,000";
    QTest::newRow("one bomb among small ones")
        << QList<QByteArray>{pictureOfSize(64, 64), bomb, pngBytes} << "31,360,000";
    QTest::newRow("a JPEG") << QList<QByteArray>{pictureOfSize(640, 480, "JPEG")} << QString();
    QTest::newRow("a JPEG past the bound") << QList<QByteArray>{pictureOfSize(6001, 4000, "JPEG")} << "24,004,000";
    QTest::newRow("another format past the bound")
        << QList<QByteArray>{pictureOfSize(6001, 4000, "BMP")} << "24,004,000";
    QTest::newRow("a picture no reader knows") << QList<QByteArray>{pngBytes, jpegBytes} << QString();
    // 8 bytes a pixel once Qt decodes it, 13,230,000 pixels all the same.
    QTest::newRow("13 MP of 16 bits a channel")
        << QList<QByteArray>{StoryboardPictures::png16({4410, 3000})} << QString();
}

void TestPlanFile::storyboardPixels()
{
    QFETCH(QList<QByteArray>, pictures);
    QFETCH(QString, pixels);
    const bool accepted = pixels.isEmpty();
    QJsonArray shots;
    // Every picture is declared image/png whatever its real format, so the JPEG and BMP rows show
    // that it is measured from its own bytes.
    for (const QByteArray &picture : pictures)
        shots.append(QJsonObject{
            {"storyboard", QJsonObject{{"mimeType", "image/png"}, {"data", QString::fromLatin1(picture.toBase64())}}}});
    PlanFile::Failure failure;
    const auto plan = PlanFile::parse(
        planWith(QJsonDocument(QJsonObject{{"shots", shots}}).toJson(QJsonDocument::Compact)), &failure);
    if (accepted) {
        QVERIFY2(plan, qPrintable(failure.message.en));
        QCOMPARE(plan->shots.size(), pictures.size());
        QCOMPARE(plan->shots.last().storyboard->data, pictures.last());
        return;
    }
    QVERIFY(!plan);
    QCOMPARE(failure.message.en, QStringLiteral("This plan is too large to import: a shot's storyboard image has %1 "
                                                "pixels, more than 24,000,000.")
                                     .arg(pixels));
    // The Portuguese message groups digits with no-break spaces where the English one uses commas,
    // so the same pixel count is converted before comparing.
    QCOMPARE(failure.message.pt, QStringLiteral("Este plano é demasiado grande para importar: a imagem de storyboard "
                                                "de um plano tem %1 píxeis, mais de 24\u00a0000\u00a0000.")
                                     .arg(QString(pixels).replace(u',', QChar(0xa0))));
}

// A picture is measured as its decoder reads it, whatever a header read on
// the side would say, and one that would take minutes to decode is refused.
void TestPlanFile::storyboardsMeasuredAsDecoded_data()
{
    QTest::addColumn<QByteArray>("picture");
    QTest::addColumn<QString>("refusal"); // empty: accepted
    const QString pixels = QStringLiteral("24,004,000 pixels, more than 24,000,000");
    const QString costly = QStringLiteral("a JPEG made of far more scans");
    const QByteArray largeJpeg = StoryboardPictures::ofSize({6001, 4000}, "JPEG");
    // A stray byte after the JPEG's start does not hide its 24,004,000 pixels; a small JPEG with
    // the same stray byte is accepted.
    QTest::newRow("a JPEG with a stray byte after its start") << StoryboardPictures::withStrayByte(largeJpeg) << pixels;
    QTest::newRow("a small JPEG with a stray byte")
        << StoryboardPictures::withStrayByte(StoryboardPictures::ofSize({64, 64}, "JPEG")) << QString();
    // A large PNG held inside an icon is measured as decoded and refused.
    QTest::newRow("an icon holding a large PNG")
        << StoryboardPictures::iconHolding(StoryboardPictures::ofSize({6001, 4000})) << pixels;
    QTest::newRow("a JPEG of thousands of scans") << StoryboardPictures::progressiveJpeg({256, 256}, 5000) << costly;
    // The number of scans decides, not the size: 100 scans are accepted, 101 are refused even at
    // 64 × 64, and 24 MP in ten scans is accepted.
    QTest::newRow("a JPEG of 101 scans") << StoryboardPictures::progressiveJpeg({64, 64}, 101) << costly;
    QTest::newRow("a JPEG of 100 scans") << StoryboardPictures::progressiveJpeg({64, 64}, 100) << QString();
    QTest::newRow("24 MP in ten scans") << StoryboardPictures::progressiveJpeg({6000, 4000}, 10) << QString();
    QTest::newRow("24 MP in 101 scans") << StoryboardPictures::progressiveJpeg({6000, 4000}, 101) << costly;
}

void TestPlanFile::storyboardsMeasuredAsDecoded()
{
    QFETCH(QByteArray, picture);
    QFETCH(QString, refusal);
    const QJsonArray shots{QJsonObject{
        {"storyboard", QJsonObject{{"mimeType", "image/jpeg"}, {"data", QString::fromLatin1(picture.toBase64())}}}}};
    PlanFile::Failure failure;
    const auto plan = PlanFile::parse(
        planWith(QJsonDocument(QJsonObject{{"shots", shots}}).toJson(QJsonDocument::Compact)), &failure);
    if (refusal.isEmpty()) {
        QVERIFY2(plan, qPrintable(failure.message.en));
        // An accepted picture is kept byte for byte, stray byte included.
        QCOMPARE(plan->shots.first().storyboard->data, picture);
        return;
    }
    QVERIFY(!plan);
    QVERIFY2(failure.message.en.contains(refusal), qPrintable(failure.message.en));
    // Refusals of costly pictures may use either Portuguese opening; only the start is checked.
    QVERIFY(failure.message.pt.startsWith(QStringLiteral("Este plano é demasiado grande para importar")) ||
            failure.message.pt.startsWith(QStringLiteral("Não é possível importar este plano")));
}

// What a plan may bring in, the screens show whole: both count characters alike.
void TestPlanFile::textsWithinTheLimitsShowWhole()
{
    // One code point that takes two UTF-16 units, so every count below is in characters, not
    // units.
    const QString clapper = QString::fromUtf8("\xF0\x9F\x8E\xAC");
    const QString name = clapper.repeated(PlanFile::maxNameLength);
    const QString text = clapper.repeated(PlanFile::maxTextLength);
    const QString notes = clapper.repeated(PlanFile::maxNotesLength);
    const PlanFile::Plan plan = parsed(planWith(
        QJsonDocument(QJsonObject{{"title", name}, {"goal", text}, {"notes", notes}}).toJson(QJsonDocument::Compact)));
    QCOMPARE(plan.title, name);
    QCOMPARE(TextBounds::line(plan.title), name);
    QCOMPARE(TextBounds::paragraph(plan.goal), text);
    QCOMPARE(TextBounds::notes(plan.notes), notes);
    // Past its bound a text is cut between characters.
    const QString longer = clapper.repeated(TextBounds::lineLength + 1);
    // lineLength + 1 characters are cut to lineLength of them, followed by an ellipsis.
    QCOMPARE(TextBounds::line(longer), clapper.repeated(TextBounds::lineLength) + QChar(0x2026));
    // With "x" in front, 2 × lineLength − 2 units are lineLength − 1 whole pairs, which with the x
    // make lineLength characters; the cut never splits a pair.
    QCOMPARE(TextBounds::line(QStringLiteral("x") + longer),
             QStringLiteral("x") + longer.left(2 * TextBounds::lineLength - 2) + QChar(0x2026));
}

void TestPlanFile::emptyShootTakesDefaults()
{
    // The clock source gives microseconds: 1778747445000000 µs becomes the default date of
    // 1778747445000 ms in UTC. The source is cleared at once so that later tests use the real
    // clock.
    Clock::setSource([] { return qint64(1778747445000000); });
    const PlanFile::Plan plan = parsed(planWith("{}"));
    Clock::setSource({});
    QCOMPARE(plan.title, QStringLiteral("Imported shoot"));
    QCOMPARE(plan.type, QStringLiteral("event"));
    QCOMPARE(plan.medium, QStringLiteral("video"));
    QCOMPARE(plan.isIndoor, true);
    QCOMPARE(plan.wantsVertical, false);
    QCOMPARE(plan.date, QDateTime::fromMSecsSinceEpoch(1778747445000, Qt::UTC));
    QVERIFY(plan.client.isEmpty() && plan.goal.isEmpty() && plan.audience.isEmpty() && plan.notes.isEmpty());
    QVERIFY(plan.shots.isEmpty() && plan.checklist.isEmpty() && plan.deliverables.isEmpty());

    // Wrong types fall back to their defaults. 0 and 1 are not booleans, "Photo" in the wrong case
    // becomes video, and a number is no client, while an unknown type such as "drone" is kept as
    // written.
    const PlanFile::Plan lenient = parsed(planWith(R"({"isIndoor": 0, "wantsVertical": 1, "medium": "Photo",
        "type": "drone", "client": 7, "checklist": [1, {"text": {"pt": "Baterias"}}, {"order": 9}],
        "deliverables": {"title": "x"}})"));
    QCOMPARE(lenient.isIndoor, true);
    QCOMPARE(lenient.wantsVertical, false);
    QCOMPARE(lenient.medium, QStringLiteral("video"));
    QCOMPARE(lenient.type, QStringLiteral("drone"));
    QCOMPARE(lenient.client, QString());
    // The number entry is skipped. A text in one language fills both; the phase defaults to prep
    // and the order to 0.
    QCOMPARE(lenient.checklist.size(), 2);
    QCOMPARE(lenient.checklist.at(0), (PlanFile::ChecklistData{"prep", L("Baterias"), false, 0}));
    QCOMPARE(lenient.checklist.at(1), (PlanFile::ChecklistData{"prep", L(""), false, 9}));
    // Deliverables given as an object rather than a list give none.
    QVERIFY(lenient.deliverables.isEmpty());

    const PlanFile::Plan delivered =
        parsed(planWith(R"({"deliverables": [{"id": "x", "title": "Film"}, {"aspect": "1:1", "delivered": true}]})"));
    // Field order: title, length, aspect, delivered. An aspect defaults to 16:9, and the id in the
    // file is not kept.
    QCOMPARE(delivered.deliverables,
             (QList<PlanFile::DeliverableData>{{L("Film"), L(""), "16:9", false}, {L(""), L(""), "1:1", true}}));
}

void TestPlanFile::titles_data()
{
    QTest::addColumn<QByteArray>("title");
    QTest::addColumn<QString>("expected");
    QTest::newRow("trimmed") << QByteArray(R"("  Wedding \n")") << "Wedding";
    QTest::newRow("inner spaces stay") << QByteArray(R"("A  B")") << "A  B";
    QTest::newRow("blank") << QByteArray(R"(" \t\n\r ")") << "Imported shoot";
    // No-break and line-separator characters count as blank, just as spaces and control whitespace
    // do.
    QTest::newRow("no-break space only") << QByteArray(R"("\u00a0\u2028")") << "Imported shoot";
    // A title must be a string; an object or a number gives the default title.
    QTest::newRow("text object") << QByteArray(R"({"en": "Wedding", "pt": "Casamento"})") << "Imported shoot";
    QTest::newRow("number") << QByteArray("12") << "Imported shoot";
}

void TestPlanFile::titles()
{
    QFETCH(QByteArray, title);
    QFETCH(QString, expected);
    QCOMPARE(parsed(planWith(R"({"title": )" + title + "}")).title, expected);
}

void TestPlanFile::shots_data()
{
    QTest::addColumn<QByteArray>("shots");
    QTest::addColumn<QStringList>("expected");
    // Non-objects are skipped. Without a usable order, a shot takes its position among the kept
    // shots, so these two get 0 and 1.
    QTest::newRow("skips non-objects") << QByteArray(R"([5, {"title": "A"}, "x", {}])")
                                       << QStringList{
                                              "0|Extra|A|medium|eye|-||niceToHave|5|landscape|open||no board",
                                              "1|Extra|Shot|medium|eye|-||niceToHave|5|landscape|open||no board"};
    QTest::newRow("not a list") << QByteArray(R"({"title": "A"})") << QStringList{};
    // A negative order is kept as given, 2.5 minutes round to 3, and the id in the file is
    // ignored.
    QTest::newRow("all fields")
        << QByteArray(R"([{"order": -4, "segment": {"en": "Arrival", "pt": "Chegada"}, "title": "T", "size": "wide",
            "angle": "dutch", "moveID": "orbit", "lens": "35mm", "priority": "mustHave", "minutes": 2.5,
            "isVertical": true, "done": true, "notes": "n", "id": 3,
            "storyboard": {"mimeType": "image/png", "data": "iVBORw=="}}])")
        << QStringList{"-4|Arrival/Chegada|T|wide|dutch|orbit|35mm|mustHave|3|vertical|done|n|image/png"};
    // A string order and the 1e300 order fall back to the position. Minutes given as text or as
    // 1e300 become 5, while 0 and −3 become 1. An empty or numeric move is dropped, and a priority
    // in the wrong case becomes niceToHave.
    QTest::newRow("lenient values")
        << QByteArray(R"([{"order": "2", "segment": 42, "size": 1, "moveID": "", "priority": "MustHave",
            "minutes": "10", "isVertical": 1, "done": "true"}, {"minutes": 0, "moveID": 4}, {"minutes": -3},
            {"minutes": 1e300, "order": 1e300}])")
        << QStringList{"0|Extra|Shot|medium|eye|-||niceToHave|5|landscape|open||no board",
                       "1|Extra|Shot|medium|eye|-||niceToHave|1|landscape|open||no board",
                       "2|Extra|Shot|medium|eye|-||niceToHave|1|landscape|open||no board",
                       "3|Extra|Shot|medium|eye|-||niceToHave|5|landscape|open||no board"};
}

void TestPlanFile::shots()
{
    QFETCH(QByteArray, shots);
    QFETCH(QStringList, expected);
    QStringList described;
    for (const PlanFile::ShotData &shot : parsed(planWith(R"({"shots": )" + shots + "}")).shots)
        described.append(describe(shot));
    QCOMPARE(described, expected);
}

void TestPlanFile::integers_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<qint64>("expected"); // the fallback is 7
    QTest::newRow("integer") << QByteArray("12") << qint64(12);
    // Halves round away from zero: 2.5 becomes 3 and −2.5 becomes −3.
    QTest::newRow("half up") << QByteArray("2.5") << qint64(3);
    QTest::newRow("half down") << QByteArray("-2.5") << qint64(-3);
    QTest::newRow("below half") << QByteArray("4.4") << qint64(4);
    QTest::newRow("exponent") << QByteArray("1e2") << qint64(100);
    QTest::newRow("largest") << QByteArray("9223372036854775807") << std::numeric_limits<qint64>::max();
    QTest::newRow("smallest") << QByteArray("-9223372036854775808") << std::numeric_limits<qint64>::min();
    // The full qint64 range is accepted; one past it, or any huge double, takes the fallback
    // instead of being clamped.
    QTest::newRow("past the range") << QByteArray("9223372036854775808") << qint64(7);
    QTest::newRow("huge") << QByteArray("1e300") << qint64(7);
    QTest::newRow("huge negative") << QByteArray("-1e300") << qint64(7);
    // Only JSON numbers count: numeric text, true, null and a missing key all take the fallback.
    QTest::newRow("numeric text") << QByteArray("\"5\"") << qint64(7);
    QTest::newRow("true") << QByteArray("true") << qint64(7);
    QTest::newRow("null") << QByteArray("null") << qint64(7);
    QTest::newRow("absent") << QByteArray("absent") << qint64(7);
}

void TestPlanFile::integers()
{
    QFETCH(QByteArray, value);
    QFETCH(qint64, expected);
    QCOMPARE(PlanFile::integer(jsonValue(value), 7), expected);
}

void TestPlanFile::texts_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QString>("en");
    QTest::addColumn<QString>("pt"); // the fallback is "Extra"
    QTest::newRow("string") << QByteArray("\"Arrival\"") << "Arrival"
                            << "Arrival";
    QTest::newRow("both") << QByteArray(R"({"en": "Arrival", "pt": "Chegada"})") << "Arrival"
                          << "Chegada";
    // A text in only one language fills the other, and a member that is not a string counts as
    // absent.
    QTest::newRow("pt only") << QByteArray(R"({"pt": "Chegada"})") << "Chegada"
                             << "Chegada";
    QTest::newRow("pt not text") << QByteArray(R"({"en": "Arrival", "pt": 7})") << "Arrival"
                                 << "Arrival";
    QTest::newRow("en null") << QByteArray(R"({"en": null, "pt": "Chegada"})") << "Chegada"
                             << "Chegada";
    // Nothing usable gives the fallback in both languages.
    QTest::newRow("empty object") << QByteArray("{}") << "Extra"
                                  << "Extra";
    QTest::newRow("number") << QByteArray("42") << "Extra"
                            << "Extra";
    QTest::newRow("list") << QByteArray(R"(["Arrival"])") << "Extra"
                          << "Extra";
    QTest::newRow("absent") << QByteArray("absent") << "Extra"
                            << "Extra";
}

void TestPlanFile::texts()
{
    QFETCH(QByteArray, value);
    QFETCH(QString, en);
    QFETCH(QString, pt);
    QCOMPARE(PlanFile::loc(jsonValue(value), QStringLiteral("Extra")), L(en, pt));
}

void TestPlanFile::storyboards_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QString>("mimeType"); // empty: no storyboard
    QTest::addColumn<QByteArray>("data");
    QTest::newRow("png") << QByteArray(R"({"mimeType": "image/png", "data": "iVBORw=="})") << "image/png"
                         << QByteArray("\x89PNG");
    // The declared type is kept even when the bytes are of another kind.
    QTest::newRow("type need not match") << QByteArray(R"({"mimeType": "image/jpeg", "data": "iVBORw=="})")
                                         << "image/jpeg" << QByteArray("\x89PNG");
    // Whitespace, line separators included, is removed before the base64 is decoded.
    QTest::newRow("broken across lines") << QByteArray(R"({"mimeType": "image/png", "data": " iVBO\r\n Rw\t==\u2028"})")
                                         << "image/png" << QByteArray("\x89PNG");
    // Only image/png and image/jpeg in lower case are accepted.
    QTest::newRow("other type") << QByteArray(R"({"mimeType": "image/gif", "data": "iVBORw=="})") << "" << QByteArray();
    QTest::newRow("type case") << QByteArray(R"({"mimeType": "IMAGE/PNG", "data": "iVBORw=="})") << "" << QByteArray();
    QTest::newRow("no type") << QByteArray(R"({"data": "iVBORw=="})") << "" << QByteArray();
    // Empty or blank data gives no storyboard, as do short padding, a stray character, padding
    // inside the text, the URL alphabet and non-ASCII letters.
    QTest::newRow("empty data") << QByteArray(R"({"mimeType": "image/png", "data": ""})") << "" << QByteArray();
    QTest::newRow("blank data") << QByteArray(R"({"mimeType": "image/png", "data": " \n "})") << "" << QByteArray();
    QTest::newRow("truncated") << QByteArray(R"({"mimeType": "image/png", "data": "iVBORw="})") << "" << QByteArray();
    QTest::newRow("no padding") << QByteArray(R"({"mimeType": "image/png", "data": "iVBORw"})") << "" << QByteArray();
    QTest::newRow("one stray character") << QByteArray(R"({"mimeType": "image/png", "data": "iVBORw==i"})") << ""
                                         << QByteArray();
    QTest::newRow("padding inside") << QByteArray(R"({"mimeType": "image/png", "data": "iV=ORw=="})") << ""
                                    << QByteArray();
    QTest::newRow("url alphabet") << QByteArray(R"({"mimeType": "image/png", "data": "-_-_"})") << "" << QByteArray();
    QTest::newRow("non-ASCII") << QByteArray(R"({"mimeType": "image/png", "data": "iVBORwé="})") << "" << QByteArray();
    QTest::newRow("data not text") << QByteArray(R"({"mimeType": "image/png", "data": [1]})") << "" << QByteArray();
    QTest::newRow("not an object") << QByteArray(R"("iVBORw==")") << "" << QByteArray();
}

void TestPlanFile::storyboards()
{
    QFETCH(QByteArray, value);
    QFETCH(QString, mimeType);
    QFETCH(QByteArray, data);
    const auto board = PlanFile::storyboard(jsonValue(value));
    QCOMPARE(board.has_value(), !mimeType.isEmpty());
    if (board)
        QCOMPARE(*board, (PlanFile::Storyboard{mimeType, data}));
}

void TestPlanFile::dates_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QDateTime>("expected"); // invalid: the current time
    // The plan layout is read as a local wall-clock time in the current zone.
    QTest::newRow("plan layout") << QByteArray(R"("2026-05-14T09:30")") << local(2026, 5, 14, 9, 30);
    // Seconds and any offset or Z are ignored: the clock digits are kept as local time.
    QTest::newRow("seconds and zone ignored")
        << QByteArray(R"("2026-05-14T09:30:59+09:00")") << local(2026, 5, 14, 9, 30);
    QTest::newRow("winter") << QByteArray(R"("2026-01-02T23:05Z")") << local(2026, 1, 2, 23, 5);
    QTest::newRow("day first") << QByteArray(R"("14/05/2026 09:30")") << QDateTime();
    QTest::newRow("date only") << QByteArray(R"("2026-05-14")") << QDateTime();
    QTest::newRow("no such day") << QByteArray(R"("2026-02-30T09:30")") << QDateTime();
    // Only ASCII digits are read.
    QTest::newRow("other digits") << QByteArray(R"("٢٠٢٦-05-14T09:30")") << QDateTime();
    QTest::newRow("number") << QByteArray("1778747445") << QDateTime();
    QTest::newRow("absent") << QByteArray("absent") << QDateTime();
}

void TestPlanFile::dates()
{
    QFETCH(QByteArray, value);
    QFETCH(QDateTime, expected);
    // A fixed clock of 1700000000000000 µs; any value that cannot be read gives that instant,
    // 1700000000000 ms in UTC.
    Clock::setSource([] { return qint64(1700000000000000); });
    const QDateTime read = PlanFile::date(jsonValue(value));
    Clock::setSource({});
    QCOMPARE(read, expected.isValid() ? expected : QDateTime::fromMSecsSinceEpoch(1700000000000, Qt::UTC));
}

void TestPlanFile::insertionUsesTheLanguageOfTheMoment_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("en") << "en" << QStringList{"Arrival", "Wide", "Batteries", "Film", "3 min"};
    QTest::newRow("pt") << "pt" << QStringList{"Chegada", "Geral", "Baterias", "Filme", "3 min"};
}

void TestPlanFile::insertionUsesTheLanguageOfTheMoment()
{
    QFETCH(QString, language);
    QFETCH(QStringList, texts);
    // The language is read when the plan is inserted, not when it is parsed, so the same parse
    // could yield either set of texts.
    Preferences::instance().setAppLanguage(language);
    const PlanFile::Plan plan = parsed(planWith(R"({
        "shots": [{"segment": {"en": "Arrival", "pt": "Chegada"}, "title": {"en": "Wide", "pt": "Geral"}}],
        "checklist": [{"text": {"en": "Batteries", "pt": "Baterias"}}],
        "deliverables": [{"title": {"en": "Film", "pt": "Filme"}, "length": "3 min"}]})"));
    Shoot *shoot = plan.insert(context());
    const Shot *shot = shoot->shots().at(0);
    const Deliverable d = shoot->deliverables().at(0);
    // A length given as one string has the same text in both languages.
    QCOMPARE((QStringList{shot->segment(), shot->title(), shoot->checklist().at(0)->text(), d.title, d.length}), texts);
}

void TestPlanFile::unknownVocabularyIsKeptAsRead()
{
    const QByteArray file = planWith(R"({"type": "drone", "medium": "photo",
        "shots": [{"size": "ultraWide", "angle": "dutch", "priority": "mustHave"}],
        "checklist": [{"phase": "teardown"}]})");
    Shoot *shoot = parsed(file).insert(context());
    // Raw values are kept as read, while the typed accessors fall back on values they do not know:
    // interview, medium, eye and prep here.
    QCOMPARE(shoot->shootTypeRaw(), QStringLiteral("drone"));
    QCOMPARE(shoot->shootType(), ShootType::interview);
    QCOMPARE(shoot->mediumRaw(), QStringLiteral("photo"));
    const Shot *shot = shoot->shots().at(0);
    QCOMPARE(shot->sizeRaw(), QStringLiteral("ultraWide"));
    QCOMPARE(shot->size(), ShotSize::medium);
    QCOMPARE(shot->angleRaw(), QStringLiteral("dutch"));
    QCOMPARE(shot->angle(), ShotAngle::eye);
    QCOMPARE(shot->priority(), ShotPriority::mustHave);
    QCOMPARE(shoot->checklist().at(0)->phaseRaw(), QStringLiteral("teardown"));
    QCOMPARE(shoot->checklist().at(0)->phase(), ChecklistPhase::prep);

    const QJsonObject again =
        QJsonDocument::fromJson(PlanFile::exportShoot(shoot).value()).object()[QStringLiteral("shoot")].toObject();
    // Exporting writes the raw values back, so nothing unknown is lost on a round trip.
    QCOMPARE(again[QStringLiteral("type")].toString(), QStringLiteral("drone"));
    QCOMPARE(again[QStringLiteral("shots")][0][QStringLiteral("size")].toString(), QStringLiteral("ultraWide"));
    QCOMPARE(again[QStringLiteral("checklist")][0][QStringLiteral("phase")].toString(), QStringLiteral("teardown"));
}

void TestPlanFile::eachInsertionIsANewShoot()
{
    const PlanFile::Plan plan =
        parsed(planWith(R"({"title": "Wedding", "deliverables": [{"id": "0F1E2D3C-4B5A-6978-8796-A5B4C3D2E1F0"}]})"));
    Shoot *first = plan.insert(context());
    // The second argument replaces the title and is kept untrimmed.
    Shoot *second = plan.insert(context(), QStringLiteral("  Wedding (copy) "));
    QVERIFY(first != second);
    QCOMPARE(first->title(), QStringLiteral("Wedding"));
    QCOMPARE(second->title(), QStringLiteral("  Wedding (copy) "));
    // Every insertion gives deliverables new ids, so neither copy keeps the id the file carried.
    QVERIFY(first->deliverables().at(0).id != second->deliverables().at(0).id);
    QVERIFY(first->deliverables().at(0).id != QUuid(QStringLiteral("0F1E2D3C-4B5A-6978-8796-A5B4C3D2E1F0")));
    QCOMPARE(context()->fetchCount<Shoot>(), 2);
    QVERIFY(!first->syncID() && !second->syncID());

    // Inserting does not save; the caller does.
    QVERIFY(context()->hasChanges());
    QVERIFY(context()->save());
    reopen();
    QCOMPARE(context()->fetchCount<Shoot>(), 2);

    // A plan with no entries inserts a shoot with empty shots, checklist and deliverables.
    Shoot *empty = parsed(planWith("{}")).insert(context());
    QVERIFY(empty->shots().isEmpty() && empty->checklist().isEmpty() && empty->deliverables().isEmpty());
}

QTEST_GUILESS_MAIN(TestPlanFile)
#include "tst_planfile.moc"
