/*
 * Checks the client document that ClientShare writes as HTML for a shoot, from its exact bytes for
 * an empty plan down to how each part is ordered, escaped, translated and bounded. Each test makes
 * a fresh TempProfile, builds a Shoot with Shots, checklist items and deliverables in its context,
 * renders it with ClientShare::html and compares against literal markup or against
 * regular-expression captures. Storyboard tests feed real and crafted image bytes through
 * ClientShare::printedBoard and printBoards and look at the data URLs, sizes and colours that come
 * back. The local time zone is process state: it is set to Europe/Lisbon before the tests and
 * restored after each one, because the dates in the document follow it.
 */
#include "ChecklistItem.h"
#include "ClientShare.h"
#include "KnownPlace.h"
#include "NumberFormat.h"
#include "Preferences.h"
#include "Shoot.h"
#include "Shot.h"
#include "StoryboardBound.h"
#include "StoryboardPictures.h"
#include "SunCalculator.h"
#include "TechniqueLibrary.h"
#include "TempProfile.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QTest>
#include <ctime>
#include <memory>

namespace {

// Starts with the 8-byte PNG signature but carries no image after it, so only a reader that
// decodes the whole picture can tell it is not one; the explicit lengths keep the embedded zero
// bytes that a plain C string would cut off.
const QByteArray pngBytes = QByteArray("\x89PNG\r\n\x1a\n", 8) + QByteArray("\0\x01\xff pixels", 10);

// Changes the process time zone for everything that renders dates as Qt::LocalTime.
void setZone(const char *zone)
{
    // The TZ variable alone is read only when tzset runs, so both steps are needed before the new
    // zone takes effect in local-time conversions.
    qputenv("TZ", zone);
    tzset();
}

// The wall-clock time in whatever zone setZone last chose, so the same call names a different
// instant under another TZ.
QDateTime local(int y, int mo, int d, int h, int mi) { return QDateTime(QDate(y, mo, d), QTime(h, mi), Qt::LocalTime); }

// Options with only the language chosen; every other option keeps its default, so tests that need
// gear or on-set blocks switch them on afterwards.
ClientShare::Options language(bool portuguese)
{
    ClientShare::Options options;
    options.portuguese = portuguese;
    return options;
}

// Every capture of `pattern` in `text`, in order.
QStringList captures(const QString &text, const QString &pattern)
{
    // Each match contributes its first capture group, so every pattern passed here must have one;
    // with no match the list is empty.
    QStringList found;
    // QRegularExpression is not in dot-all mode here, so `.` stops at a line feed; patterns that
    // must span lines use `[\s\S]` instead.
    auto it = QRegularExpression(pattern).globalMatch(text);
    while (it.hasNext())
        found.append(it.next().captured(1));
    return found;
}

// The value of one fact row, or a null string when the row is missing.
QString fact(const QString &html, const QString &label)
{
    // The label is spliced into the pattern unescaped, and `[^<]*` stops at the first tag, so a
    // value containing markup would not be captured whole.
    const QStringList values = captures(html, QStringLiteral("<dt>%1</dt><dd>([^<]*)</dd>").arg(label));
    // A missing row gives a null string, which lightRow tells apart from a present but empty value
    // with isNull.
    return values.isEmpty() ? QString() : values.first();
}

// A picture in three upright bands, red | green | blue, as `format` bytes;
// `alpha` makes it half transparent.
QByteArray bands(const QSize &size, const char *format, bool alpha = false)
{
    // The alpha format is needed for the half-transparent case; otherwise a 32-bit opaque image is
    // used.
    QImage image(size, alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // The outer bands are each a third wide and the middle band takes the remainder, so for a
    // 640-wide picture red covers 0–212, green 213–426 and blue 427–639.
    const int third = size.width() / 3;
    // 128 of 255 makes every band half transparent when alpha is asked for.
    const int a = alpha ? 128 : 255;
    painter.fillRect(0, 0, third, size.height(), QColor(255, 0, 0, a));
    painter.fillRect(third, 0, size.width() - 2 * third, size.height(), QColor(0, 255, 0, a));
    painter.fillRect(size.width() - third, 0, third, size.height(), QColor(0, 0, 255, a));
    // The painter must end before the image is saved, or the saved bytes could miss what it drew.
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // The picture is written into the byte array through the buffer in the given format; 92 is the
    // quality argument passed to save.
    image.save(&buffer, format, 92);
    return bytes;
}

} // namespace

// Qt Test runs these private slots in the order they are declared, which the last slot relies on;
// init and cleanup wrap every test so each starts from an empty profile in the Lisbon zone.
class TestClientDocument : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void styleSheetIsTheFixedText();
    void emptyShootIsWrittenExactly_data();
    void emptyShootIsWrittenExactly();
    void escapeReplacesTheFiveCharacters_data();
    void escapeReplacesTheFiveCharacters();
    void userTextsNeverBecomeMarkup();
    void lineFeedsBecomeBreaksOnlyInProse();
    void segmentsFollowRunsOfShots();
    void storyboardsAreEmbedded();
    void picturesAreMadeInShotOrder();
    void storyboardsArePrintedAsTheBoxShowsThem_data();
    void storyboardsArePrintedAsTheBoxShowsThem();
    void storyboardsPastTheBoundAreLeftOut_data();
    void storyboardsPastTheBoundAreLeftOut();
    void figures_data();
    void figures();
    void metaLine_data();
    void metaLine();
    void checklists_data();
    void checklists();
    void deliverablesTable();
    void lightRow_data();
    void lightRow();
    void storedLongTextsArePrintedBounded_data();
    void storedLongTextsArePrintedBounded();
    void longListsArePrintedBounded_data();
    void longListsArePrintedBounded();
    void manyLongNotesShareOneBound();
    // Last: nothing decodes after it in this process.
    void picturesStopOnceTheWindowHasClosed();

private:
    // Every model object the helpers create lives in the current temporary profile's context.
    ModelContext *context() const { return m_profile->context(); }
    // Creates an event shoot titled `title`, dated 14 May 2026 at 09:30 local time, and inserts it
    // into the context; the empty-document test expects this date and its defaults verbatim.
    Shoot *newShoot(const QString &title = QStringLiteral("Plan"));
    // Creates a wide, eye-level, nice-to-have shot with zero minutes in `segment` at position
    // `order`, attached to `shoot` through setShoot.
    Shot *addShot(Shoot *shoot, qint64 order, const QString &segment, const QString &title = QStringLiteral("Shot"));
    // Creates one checklist line in `phase` attached to `shoot`; `order` ranks it among lines of
    // the same phase.
    ChecklistItem *addItem(Shoot *shoot, ChecklistPhase phase, const QString &text, qint64 order = 0);
    // Closes and opens the profile again so objects are read back from storage; fails the test
    // with the profile's error if that cannot be done.
    void reopen();

    // Replaced in every init and released in cleanup, so no test sees another's shoots.
    std::unique_ptr<TempProfile> m_profile;
};

// Lisbon is the zone the expected dates in the fixtures are written for.
void TestClientDocument::initTestCase() { setZone("Europe/Lisbon"); }

void TestClientDocument::init()
{
    // The application speaks English throughout: the document language comes from the options alone.
    m_profile = std::make_unique<TempProfile>();
    // A profile that failed to open would make every later step meaningless, so the test stops
    // here with the reason.
    QVERIFY2(m_profile->isOpen(), qPrintable(m_profile->error()));
}

void TestClientDocument::cleanup()
{
    // lightRow moves the zone to other places; restoring it here keeps the next test's dates in
    // Lisbon time.
    setZone("Europe/Lisbon");
    // Dropping the profile discards its store before the next init makes a new one.
    m_profile.reset();
}

// QVERIFY2 returns from this helper only, so a failed reopen marks the test failed but the caller
// continues.
void TestClientDocument::reopen() { QVERIFY2(m_profile->reopen(), qPrintable(m_profile->error())); }

Shoot *TestClientDocument::newShoot(const QString &title)
{
    // The date is local Lisbon time because initTestCase and cleanup set that zone.
    auto *shoot = new Shoot(title, QString(), ShootType::event, local(2026, 5, 14, 9, 30), QString(), true, false,
                            QString(), QString(), QString());
    context()->insert(shoot);
    return shoot;
}

Shot *TestClientDocument::addShot(Shoot *shoot, qint64 order, const QString &segment, const QString &title)
{
    auto *shot = new Shot(order, segment, title, ShotSize::wide, ShotAngle::eye, std::nullopt, QString(),
                          ShotPriority::niceToHave, 0, false);
    shot->setShoot(shoot);
    return shot;
}

ChecklistItem *TestClientDocument::addItem(Shoot *shoot, ChecklistPhase phase, const QString &text, qint64 order)
{
    auto *item = new ChecklistItem(phase, text, order);
    item->setShoot(shoot);
    return item;
}

void TestClientDocument::styleSheetIsTheFixedText()
{
    // The style sheet is fixed text, so its length and line count pin it exactly: 2241 characters
    // in 24 lines.
    const QString &css = ClientShare::styleSheet();
    QCOMPARE(css.size(), 2241);
    // Splitting on line feeds gives the lines whose count and ends are compared.
    const QStringList lines = css.split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 24);
    QCOMPARE(lines.first(),
             QStringLiteral(":root{--ink:#111318;--muted:#5b6170;--line:#e3e6eb;--accent:#007aff;--paper:#fff;"
                            "--soft:#f4f6f9}"));
    QCOMPARE(lines.last(),
             QStringLiteral("footer{margin-top:28px;color:var(--muted);font-size:11px;text-align:center}"));
}

void TestClientDocument::emptyShootIsWrittenExactly_data()
{
    QTest::addColumn<bool>("portuguese");
    QTest::addColumn<QString>("expected");

    // The whole document is expected verbatim, style sheet included, so any change to the head or
    // body layout fails here.
    const QString css = ClientShare::styleSheet();
    // Builds the shared head for a given html lang attribute, with the shoot title Plan as the
    // page title, followed by the body text for that language.
    const auto document = [&](const char *lang, const QString &body) {
        return QStringLiteral("<!doctype html><html lang=\"%1\"><head><meta charset=\"utf-8\">\n"
                              "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">"
                              "<title>Plan</title><style>")
                   .arg(QLatin1String(lang)) +
               css + QStringLiteral("</style></head>\n<body><main><header>\n") + body;
    };
    // The six line feeds before the footer are where the optional blocks would go; they stay even
    // when every block is absent.
    QTest::newRow("English") << false
                             << document("en", QStringLiteral(
                                                   "<div class=\"eyebrow\">Shooting plan</div><h1>Plan</h1>\n"
                                                   "<dl class=\"facts\"><dt>When</dt><dd>Thursday, 14 May 2026 at "
                                                   "09:30</dd><dt>Where</dt><dd>indoors</dd><dt>Type</dt><dd>Video · "
                                                   "Event</dd></dl>\n"
                                                   "<div class=\"stats\"><div><b>0</b><span>shots</span></div><div><b>"
                                                   "0</b><span>must-haves</span></div><div><b>~0.0 h</b><span>"
                                                   "shooting</span></div></div></header>\n"
                                                   "<h2>Shot list & storyboard</h2>\n"
                                                   "\n\n\n\n\n\n<footer>Made with Lomvu · lomvu.app</footer>\n"
                                                   "</main></body></html>"));
    // The Portuguese document uses lang pt-PT, Portuguese date wording and labels, and keeps the
    // full stop in ~0.0 h.
    QTest::newRow("Portuguese")
        << true
        << document("pt-PT", QStringLiteral("<div class=\"eyebrow\">Plano de filmagem</div><h1>Plan</h1>\n"
                                            "<dl class=\"facts\"><dt>Quando</dt><dd>quinta-feira, 14 de maio de 2026 "
                                            "às 09:30</dd><dt>Onde</dt><dd>interior</dd><dt>Tipo</dt><dd>Vídeo · "
                                            "Evento</dd></dl>\n"
                                            "<div class=\"stats\"><div><b>0</b><span>planos</span></div><div><b>0</b>"
                                            "<span>obrigatórios</span></div><div><b>~0.0 h</b><span>de rodagem</span>"
                                            "</div></div></header>\n"
                                            "<h2>Lista de planos e storyboard</h2>\n"
                                            "\n\n\n\n\n\n<footer>Feito com o Lomvu · lomvu.app</footer>\n"
                                            "</main></body></html>"));
}

void TestClientDocument::emptyShootIsWrittenExactly()
{
    QFETCH(bool, portuguese);
    QFETCH(QString, expected);

    // A shoot with no shots, no checklist lines and no deliverables.
    const Shoot *shoot = newShoot();
    // Both options on: with no checklist lines they add nothing.
    ClientShare::Options options = language(portuguese);
    // Gear and on-set blocks are asked for but, with no lines to show, produce no markup.
    options.includeGear = options.includeOnSet = true;
    QCOMPARE(ClientShare::html(shoot, options), expected);
}

void TestClientDocument::escapeReplacesTheFiveCharacters_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");

    // Text with none of the five special characters passes through unchanged.
    QTest::newRow("plain") << "Ana e Rui"
                           << "Ana e Rui";
    QTest::newRow("script") << "<script>alert(1)</script>"
                            << "&lt;script&gt;alert(1)&lt;/script&gt;";
    QTest::newRow("quotes") << "say \"hi\" it's"
                            << "say &quot;hi&quot; it&#39;s";
    // Already-escaped entities are escaped again: the ampersand of each becomes &amp;, so stored
    // text is never treated as markup.
    QTest::newRow("entity escaped again") << "&amp; &lt;"
                                          << "&amp;amp; &amp;lt;";
    QTest::newRow("all five") << "&<>\"'"
                              << "&amp;&lt;&gt;&quot;&#39;";
    // Line feeds are not touched by esc; turning them into breaks is left to the places that print
    // prose.
    QTest::newRow("line feed kept") << "a\nb"
                                    << "a\nb";
}

void TestClientDocument::escapeReplacesTheFiveCharacters()
{
    QFETCH(QString, input);
    QFETCH(QString, expected);
    QCOMPARE(ClientShare::esc(input), expected);
}

void TestClientDocument::userTextsNeverBecomeMarkup()
{
    // Each field carries its own name inside a hostile payload, so a field that slips
    // through unescaped or goes missing is named by the failure.
    const auto payload = [](const char *field) {
        // Each payload holds a tag, double quotes, an ampersand and single quotes, so every one of
        // the five escapes is exercised in each field.
        return QStringLiteral("<script>alert(\"%1\" & 'x')</script>").arg(QLatin1String(field));
    };
    Shoot *shoot = newShoot(payload("title"));
    shoot->setClient(payload("client"));
    shoot->setLocationName(payload("location"));
    shoot->setGoal(payload("goal"));
    shoot->setAudience(payload("audience"));
    shoot->setNotes(payload("shoot notes"));
    Shot *shot = addShot(shoot, 0, payload("segment"), payload("shot title"));
    shot->setLens(payload("lens"));
    shot->setNotes(payload("shot notes"));
    // The text names no known technique, so the meta line leaves it out and the payload must not
    // appear at all.
    shot->setMoveIDText(payload("move id")); // names no technique: not shown at all
    addItem(shoot, ChecklistPhase::client, payload("client item"));
    addItem(shoot, ChecklistPhase::gear, payload("gear item"));
    // The rolling phase is printed in the on-set block, which the options below switch on.
    addItem(shoot, ChecklistPhase::rolling, payload("on-set item"));
    Deliverable deliverable;
    deliverable.title = payload("deliverable title");
    deliverable.length = payload("deliverable length");
    deliverable.aspect = payload("deliverable aspect");
    shoot->setDeliverables({deliverable});

    ClientShare::Options options;
    // Gear and on-set blocks must be on, or their payloads would be missing for reasons other than
    // escaping.
    options.includeGear = options.includeOnSet = true;
    const QString html = ClientShare::html(shoot, options);

    // No raw tag and no raw quote from any payload may survive.
    QVERIFY(!html.contains(QLatin1String("<script")));
    QVERIFY(!html.contains(QLatin1String("alert(\"")));
    QVERIFY(!html.contains(QLatin1String("move id")));
    // Every field must appear exactly once in its escaped form: zero means it was dropped, more
    // would mean it was printed twice.
    for (const char *field :
         {"client", "location", "goal", "audience", "shoot notes", "segment", "shot title", "lens", "shot notes",
          "client item", "gear item", "on-set item", "deliverable title", "deliverable length", "deliverable aspect"})
        QVERIFY2(html.count(ClientShare::esc(payload(field))) == 1, field);
    // The shoot title is printed twice, as the page title and as the h1 heading.
    QCOMPARE(html.count(ClientShare::esc(payload("title"))), 2);
    QVERIFY(html.contains(QLatin1String("<title>&lt;script&gt;alert(&quot;title&quot; &amp; &#39;x&#39;)"
                                        "&lt;/script&gt;</title>")));
}

void TestClientDocument::lineFeedsBecomeBreaksOnlyInProse()
{
    // Line feeds go into fields printed as headings or single values and into fields printed as
    // prose, to show which ones get breaks.
    Shoot *shoot = newShoot(QStringLiteral("Two\nlines"));
    shoot->setGoal(QStringLiteral("Launch\nfilm"));
    shoot->setNotes(QStringLiteral("Park <here>\nthen walk"));
    shoot->setClient(QStringLiteral("Ana\nRui"));
    Shot *shot = addShot(shoot, 0, QStringLiteral("Part\none"), QStringLiteral("Wide\nshot"));
    shot->setNotes(QStringLiteral("Slow\npan"));
    // Default options: English, no gear or on-set blocks.
    const QString html = ClientShare::html(shoot, {});

    // Only the goal is given: no audience line.
    QVERIFY(html.contains(QLatin1String("</div><div class=\"brief\"><p><strong>Goal:</strong> Launch<br>film</p>"
                                        "</div></header>")));
    // The notes are escaped first and only then get their breaks, so the angle brackets come out
    // as entities while the inserted br stays markup.
    QVERIFY(html.contains(QLatin1String("<section class=\"block\"><h2>Notes</h2><p class=\"notes\">Park "
                                        "&lt;here&gt;<br>then walk</p></section>")));
    QVERIFY(html.contains(QLatin1String("<p class=\"notes\">Slow<br>pan</p></div></article>")));
    // The title, client, segment and shot title keep their raw line feeds; only goal, audience and
    // notes are turned into breaks.
    QVERIFY(html.contains(QLatin1String("<title>Two\nlines</title>")));
    QVERIFY(html.contains(QLatin1String("<h1>Two\nlines</h1>")));
    QVERIFY(html.contains(QLatin1String("<dd>Ana\nRui</dd>")));
    QVERIFY(html.contains(QLatin1String("<h2>Part\none</h2>")));
    QVERIFY(html.contains(QLatin1String("</span>Wide\nshot</h3>")));

    // With the goal empty and only an audience given, the brief holds just the audience line.
    shoot->setGoal(QString());
    shoot->setAudience(QStringLiteral("Staff"));
    // In Portuguese the audience label reads Público.
    QVERIFY(ClientShare::html(shoot, language(true))
                .contains(QStringLiteral("<div class=\"brief\"><p><strong>Público:</strong> Staff</p></div>")));
}

void TestClientDocument::segmentsFollowRunsOfShots()
{
    Shoot *shoot = newShoot();
    // Added out of order: the document follows `order`.
    addShot(shoot, 3, QStringLiteral("A"), QStringLiteral("fourth"));
    addShot(shoot, 0, QStringLiteral("A"), QStringLiteral("first"));
    addShot(shoot, 2, QStringLiteral("B"), QStringLiteral("third"));
    addShot(shoot, 1, QStringLiteral("A"), QStringLiteral("second"));
    // An empty segment still makes its own section, with an empty heading.
    addShot(shoot, 4, QString(), QStringLiteral("fifth"));
    // Segment names are compared case-sensitively, so a follows A as a separate section.
    addShot(shoot, 5, QStringLiteral("a"), QStringLiteral("sixth"));
    const QString html = ClientShare::html(shoot, {});

    QStringList sections;
    // `[\s\S]*?` lets a section's capture cross line feeds and stop at its own closing tag.
    for (const QString &section : captures(html, QStringLiteral("<section class=\"segment\">([\\s\\S]*?)</section>"))) {
        const QString heading = captures(section, QStringLiteral("<h2>(.*?)</h2>")).value(0);
        // The shot titles here are lowercase words, so `[a-z]+` takes each title right after its
        // number.
        const QStringList titles = captures(section, QStringLiteral("<span class=\"num\">\\d+</span>([a-z]+)"));
        const QStringList numbers = captures(section, QStringLiteral("<span class=\"num\">(\\d+)</span>"));
        // Each section is summed up as heading:numbers=titles, for example A:1,2=first,second.
        sections.append(heading + QLatin1Char(':') + numbers.join(QLatin1Char(',')) + QLatin1Char('=') +
                        titles.join(QLatin1Char(',')));
    }
    // Numbers run from 1 across the whole document rather than restarting in each section, and A
    // appears twice because shot 3 in segment B splits the run.
    QCOMPARE(sections, QStringList({"A:1,2=first,second", "B:3=third", "A:4=fourth", ":5=fifth", "a:6=sixth"}));
    // Sections and the articles inside them are separated by single line feeds.
    QVERIFY(html.contains(QLatin1String("</article>\n<article class=\"shot\">")));
    QVERIFY(html.contains(QLatin1String("</section>\n<section class=\"segment\">")));
    QVERIFY(html.contains(QLatin1String("<h2>Shot list & storyboard</h2>\n<section class=\"segment\"><h2>A</h2>"
                                        "<article class=\"shot\">")));
}

// Only a picture our own reader decoded is embedded, as bytes made here;
// anything else prints an empty box, whatever its first bytes claim. The
// figure counts the shots with a stored picture.
void TestClientDocument::storyboardsAreEmbedded()
{
    Shoot *shoot = newShoot();
    // A 192 x 342 PNG, already the box's shape, decoded by the readers and so printed.
    const QByteArray picture = bands({192, 342}, "png");
    addShot(shoot, 0, QStringLiteral("S"))->setStoryboard(picture);
    // The PNG signature alone, and below plain text: both are stored but neither decodes, so both
    // print empty boxes.
    addShot(shoot, 1, QStringLiteral("S"))->setStoryboard(pngBytes);
    addShot(shoot, 2, QStringLiteral("S"))->setStoryboard(QByteArray("plain words, no picture"));
    addShot(shoot, 3, QStringLiteral("S"));
    // Saved and reopened so the storyboards are read from storage rather than from objects still
    // in memory.
    QVERIFY(context()->save());
    reopen(); // the images come back from the files beside the store

    const QList<Shoot *> shoots = context()->fetch<Shoot>();
    QCOMPARE(shoots.size(), 1);
    const QString html = ClientShare::html(shoots.first(), {});
    // An opaque PNG is printed as a JPEG, which starts with the bytes FF D8 FF.
    const ClientShare::PrintedBoard printed = ClientShare::printedBoard(picture);
    QVERIFY(!printed.png && printed.bytes.startsWith("\xFF\xD8\xFF"));
    // The one decodable picture appears as an inline base64 JPEG at the start of shot 1's article.
    QVERIFY(html.contains(QLatin1String("<article class=\"shot\"><img class=\"board\" src=\"data:image/jpeg;base64,") +
                          QLatin1String(printed.bytes.toBase64()) + QLatin1String("\" alt=\"\"><div class=\"body\">")));
    QCOMPARE(html.count(QLatin1String("<img class=\"board\"")), 1);
    // Shots 2 to 4 show an empty box holding the shot number in place of a picture.
    for (int number = 2; number <= 4; ++number)
        QVERIFY(
            html.contains(QStringLiteral("<article class=\"shot\"><div class=\"board empty\">%1</div>").arg(number)));
    // The storyboards figure counts the three shots with stored bytes, decodable or not, not just
    // the one embedded picture.
    QVERIFY(html.contains(QLatin1String("<div><b>3</b><span>storyboards</span></div></div></header>")));
    // The figure's markup is checked in the Portuguese document too, with the same count.
    QVERIFY(ClientShare::html(shoots.first(), language(true))
                .contains(QLatin1String("<div><b>3</b><span>storyboards</span></div></div></header>")));

    // What the document shows names the stored files and reads none: each is
    // read by the worker that prints it, so a shoot's pictures are never all
    // in memory at once. The document is the one the pictures in memory make.
    const ClientShare::Content content = ClientShare::content(shoots.first(), {});
    // The first three shots carry a file reference and no bytes, so each worker reads its own
    // picture.
    for (const ClientShare::ShotContent &shot : content.shots.first(3))
        QVERIFY(shot.board.isEmpty() && !shot.boardFile.isEmpty());
    // Shot 4 stored nothing, so it has neither bytes nor a file.
    QVERIFY(!content.shots.at(3).hasBoard());
    // Each shot except the one with order 3 returns a storyboard, and building the document again
    // must give exactly the same text.
    for (const Shot *shot : shoots.first()->orderedShots())
        QVERIFY(shot->storyboard() || shot->order() == 3);
    QCOMPARE(ClientShare::html(shoots.first(), {}), html);
}

// Pictures are made on workers, and come back in the shots' order whatever
// order they finish in; the same plan gives the same document every time.
// Cancelled, no further picture is begun.
void TestClientDocument::picturesAreMadeInShotOrder()
{
    ClientShare::Content content;
    const QList<QColor> colours{Qt::red, Qt::green, Qt::blue, Qt::yellow, Qt::cyan, Qt::magenta};
    // 24 shots: even ones get a 4000 x 6000 picture and odd ones 200 x 360, so small pictures tend
    // to finish before the large ones queued ahead of them.
    for (int i = 0; i < 24; ++i) {
        // Large and small pictures in turn, so that later ones finish first.
        QImage image(i % 2 ? QSize(200, 360) : QSize(4000, 6000), QImage::Format_RGB32);
        // Each shot's picture is one colour cycled from six, so a result can be matched to its
        // shot by hue.
        image.fill(colours.at(i % colours.size()));
        QByteArray jpeg;
        QBuffer buffer(&jpeg);
        QVERIFY(buffer.open(QIODevice::WriteOnly) && image.save(&buffer, "JPEG", 90));
        ClientShare::ShotContent shot;
        shot.title = QString::number(i);
        // Every third shot (i = 2, 5, 8, …) has no picture: 8 of 24, leaving 16 to print.
        if (i % 3 != 2) // some shots have none
            shot.board = jpeg;
        content.shots.append(shot);
    }
    // printBoards makes one result per shot that has a picture, as the progress maximum of 16
    // below shows.
    QFuture<ClientShare::PrintedBoard> made = ClientShare::printBoards(content);
    // results() waits for every worker to finish.
    const QList<ClientShare::PrintedBoard> boards = made.results();
    // Only shots with pictures count towards progress, so both maximum and value are 16, not 24.
    QCOMPARE(made.progressMaximum(), 16);
    QCOMPARE(made.progressValue(), 16);
    QCOMPARE(boards.size(), 16);
    // `next` walks the results in step with the shots that have pictures, so result k belongs to
    // the k-th such shot.
    qsizetype next = 0;
    for (int i = 0; i < content.shots.size(); ++i) {
        if (content.shots.at(i).board.isEmpty())
            continue;
        const QImage printed = QImage::fromData(boards.at(next++).bytes, "JPEG");
        // Hue within 8 degrees of the shot's own colour shows the results arrive in shot order,
        // whatever order the workers finished in.
        QVERIFY2(qAbs(printed.pixelColor(10, 10).hue() - colours.at(i % colours.size()).hue()) < 8,
                 qPrintable(QString::number(i)));
    }
    // The document made from the precomputed pictures must match the one html(content) makes for
    // itself.
    const QString html = ClientShare::html(content, boards);
    QCOMPARE(html.count(QLatin1String("<img class=\"board\"")), 16);
    QCOMPARE(ClientShare::html(content), html);

    // Many large pictures, cancelled once the first is made: the rest are never begun.
    ClientShare::Content many;
    // 400 copies of shot 0, each a 4000 x 6000 picture, so making them all would take long enough
    // to cancel midway.
    many.shots = QList<ClientShare::ShotContent>(400, content.shots.first());
    QFuture<ClientShare::PrintedBoard> stopped = ClientShare::printBoards(many);
    // Waits, retrying, until at least one picture has been made before cancelling.
    QTRY_VERIFY(stopped.progressValue() > 0);
    stopped.cancel();
    stopped.waitForFinished();
    QVERIFY(stopped.isCanceled());
    // Fewer than 400 results means pictures not yet begun were skipped after the cancel.
    QVERIFY2(stopped.resultCount() < 400, qPrintable(QString::number(stopped.resultCount())));
}

// The print engine copies whole JPEGs into the PDF but recompresses anything it
// crops: storyboards arrive cut to the box's 96:171 shape, centred, upright and
// no larger than 288 x 513.
void TestClientDocument::storyboardsArePrintedAsTheBoxShowsThem_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("unchanged");
    // True when both edges of the printed picture are green, that is only the middle band survived
    // the crop.
    QTest::addColumn<bool>("centreOnly"); // only the middle band is left
    // A 640 x 360 picture is cut to the box's 96:171 shape around its centre: 360 × 96 / 171 gives
    // a width of 202, so columns 219–420 remain, all inside the green band.
    QTest::newRow("landscape JPEG: its centre")
        << bands({640, 360}, "jpeg") << "jpeg" << QSize(202, 360) << false << true;
    // 1080 x 1920 is cut to the box's shape and scaled down to the 288 x 513 limit; all three
    // bands remain, so the edges are not green.
    QTest::newRow("large portrait JPEG: scaled down")
        << bands({1080, 1920}, "jpeg") << "jpeg" << QSize(288, 513) << false << false;
    // Already the right shape and size, it is still encoded again, so its bytes differ from the
    // stored ones.
    QTest::newRow("JPEG of the box's shape: made again at its size")
        << bands({192, 342}, "jpeg") << "jpeg" << QSize(192, 342) << false << false;
    // An opaque PNG is cropped the same way as the first row and comes out as a JPEG.
    QTest::newRow("opaque PNG: a JPEG") << bands({640, 360}, "png") << "jpeg" << QSize(202, 360) << false << true;
    // A transparent PNG stays a PNG to keep its alpha: 200 × 96 / 171 gives a width of 112, inside
    // the green band.
    QTest::newRow("transparent PNG stays PNG")
        << bands({400, 200}, "png", true) << "png" << QSize(112, 200) << false << true;
}

void TestClientDocument::storyboardsArePrintedAsTheBoxShowsThem()
{
    QFETCH(QByteArray, stored);
    QFETCH(QString, type);
    QFETCH(QSize, size);
    QFETCH(bool, unchanged);
    QFETCH(bool, centreOnly);
    Shoot *shoot = newShoot();
    addShot(shoot, 0, QStringLiteral("S"))->setStoryboard(stored);
    // The capture holds the image type, then ;base64, then the data, so it can be split on the
    // semicolon and the comma.
    const QStringList urls = captures(ClientShare::html(shoot, {}),
                                      QStringLiteral("<img class=\"board\" src=\"data:image/([a-z]+;base64,[^\"]*)\""));
    QCOMPARE(urls.size(), 1);
    // The text before the semicolon is the image type, jpeg or png.
    QCOMPARE(urls.first().section(u';', 0, 0), type);
    const QByteArray printed = QByteArray::fromBase64(urls.first().section(u',', 1).toLatin1());
    // The fifth column compares the printed bytes with the stored ones; every row above expects
    // them to differ.
    QCOMPARE(printed == stored, unchanged);
    const QImage image = QImage::fromData(printed);
    QCOMPARE(image.size(), size);
    const auto green = [](const QColor &c) { return c.green() > 200 && c.red() < 60 && c.blue() < 60; };
    // Samples one pixel in from each side, halfway down, where the bands decide the colour.
    const QColor left = image.pixelColor(1, size.height() / 2);
    const QColor right = image.pixelColor(size.width() - 2, size.height() / 2);
    QCOMPARE(green(left) && green(right), centreOnly);
    const QColor centre = image.pixelColor(size.width() / 2, size.height() / 2);
    // The centre is always in the green band, whatever the crop.
    QVERIFY2(green(centre), qPrintable(centre.name()));
    if (type == QLatin1String("png"))
        QVERIFY(image.hasAlphaChannel() && centre.alpha() < 200);
}

// A picture the bound refuses, or bytes our readers do not take for a
// storyboard, is neither scaled nor handed to the print engine (which would
// decode it whole): its box prints empty.
void TestClientDocument::storyboardsPastTheBoundAreLeftOut_data()
{
    QTest::addColumn<QByteArray>("stored");
    // 6001 x 4000 is used as a picture the bound refuses, in the JPEG and PNG rows that contain
    // it.
    const QByteArray large = StoryboardPictures::ofSize({6001, 4000}, "JPEG");
    QTest::newRow("JPEG with a stray byte") << StoryboardPictures::withStrayByte(large);
    QTest::newRow("icon holding a large PNG")
        << StoryboardPictures::iconHolding(StoryboardPictures::ofSize({6001, 4000}));
    // A progressive JPEG with 3000 scans, each of which would have to be decoded.
    QTest::newRow("JPEG of thousands of scans") << StoryboardPictures::progressiveJpeg({512, 512}, 3000);
    // No reader of ours knows these: the engine would decode them as whatever they are.
    QTest::newRow("AVIF") << StoryboardPictures::avif({512, 512});
    QTest::newRow("BMP") << bands({300, 500}, "bmp");
    QTest::newRow("PNG signature, no picture") << pngBytes;
    QTest::newRow("JPEG start, no picture") << QByteArray("\xFF\xD8\xFF\xE0 no picture");
}

void TestClientDocument::storyboardsPastTheBoundAreLeftOut()
{
    QFETCH(QByteArray, stored);
    // Empty bytes here can only come from the AVIF helper, so the row is skipped rather than
    // failed.
    if (stored.isEmpty())
        QSKIP("ffmpeg with an AV1 encoder is not installed; scripts/setup.sh installs it");
    Shoot *shoot = newShoot();
    addShot(shoot, 0, QStringLiteral("S"))->setStoryboard(stored);
    // A second, ordinary 640 x 480 JPEG checks that pictures are still printed, so exactly one img
    // must appear.
    addShot(shoot, 1, QStringLiteral("S"))->setStoryboard(StoryboardPictures::ofSize({640, 480}, "JPEG"));
    const QString html = ClientShare::html(shoot, {});
    // Shot 1's box is empty and shows its number.
    QVERIFY(html.contains(QLatin1String("<article class=\"shot\"><div class=\"board empty\">1</div>")));
    QCOMPARE(html.count(QLatin1String("<img class=\"board\"")), 1);
}

void TestClientDocument::figures_data()
{
    QTest::addColumn<bool>("portuguese");
    QTest::addColumn<QString>("medium");
    QTest::addColumn<QStringList>("priorities");
    // Minutes of each shot, summed and shown in hours with one decimal.
    QTest::addColumn<QList<qint64>>("minutes");
    QTest::addColumn<QString>("tiles");
    QTest::addColumn<QString>("listHeading");

    // 5 + 10 + 3 = 18 minutes is 0.3 h; two of the three shots are must-haves.
    QTest::newRow("video, English") << false << "video" << QStringList{"mustHave", "niceToHave", "mustHave"}
                                    << QList<qint64>{5, 10, 3}
                                    << "<div><b>3</b><span>shots</span></div><div><b>2</b><span>must-haves</span></div>"
                                       "<div><b>~0.3 h</b><span>shooting</span></div>"
                                    << "Shot list & storyboard";
    // Only the exact text counts as must-have; the hours keep a full stop in Portuguese.
    QTest::newRow("photo, Portuguese")
        << true << "photo" << QStringList{"mustHave", "MustHave", "must"} << QList<qint64>{60, 30, 0}
        << "<div><b>3</b><span>fotos</span></div><div><b>1</b><span>obrigatórios</span></div>"
           "<div><b>~1.5 h</b><span>de rodagem</span></div>"
        << "Lista de fotos";
    // 45 minutes is 0.75 h, printed as ~0.8 h.
    QTest::newRow("photo, English")
        << false << "photo" << QStringList{"niceToHave"} << QList<qint64>{45}
        << "<div><b>1</b><span>photos</span></div><div><b>0</b><span>must-haves</span></div>"
           "<div><b>~0.8 h</b><span>shooting</span></div>"
        << "Photo list";
    // An unrecognised medium reads as video: shots, video label and video heading.
    QTest::newRow("unknown medium is video")
        << true << "film" << QStringList{} << QList<qint64>{}
        << "<div><b>0</b><span>planos</span></div><div><b>0</b><span>obrigatórios</span></div>"
           "<div><b>~0.0 h</b><span>de rodagem</span></div>"
        << "Lista de planos e storyboard";
    // 1234 minutes is 20.57 h, printed as ~20.6 h, and 1234 is printed with no thousands
    // separator.
    QTest::newRow("many shots, no grouping")
        << false << "video" << QStringList(1234, QStringLiteral("mustHave")) << QList<qint64>(1234, 1)
        << "<div><b>1234</b><span>shots</span></div><div><b>1234</b><span>must-haves</span></div>"
           "<div><b>~20.6 h</b><span>shooting</span></div>"
        << "Shot list & storyboard";
}

void TestClientDocument::figures()
{
    QFETCH(bool, portuguese);
    QFETCH(QString, medium);
    QFETCH(QStringList, priorities);
    QFETCH(QList<qint64>, minutes);
    QFETCH(QString, tiles);
    QFETCH(QString, listHeading);

    Shoot *shoot = newShoot();
    // The raw setter stores the text as given, so unknown values such as film reach the document
    // unchanged.
    shoot->setMediumRaw(medium);
    for (qsizetype i = 0; i < priorities.size(); ++i) {
        // One shot per priority, with order equal to its index.
        Shot *shot = addShot(shoot, i, QStringLiteral("S"));
        shot->setPriorityRaw(priorities.at(i));
        shot->setMinutes(minutes.at(i));
    }
    const QString html = ClientShare::html(shoot, language(portuguese));

    // The stats tiles sit between the stats div and the end of the header.
    QCOMPARE(captures(html, QStringLiteral("<div class=\"stats\">(.*?)</div></header>")).value(0), tiles);
    // The list heading comes right after the header and depends on the medium and the language.
    QCOMPARE(captures(html, QStringLiteral("</header>\n<h2>(.*?)</h2>")).value(0), listHeading);
    // The Type row's first part follows the same rule: photo gives the photo label, anything else
    // the video label.
    const QString mediumLabel =
        medium == QLatin1String("photo") ? (portuguese ? "Fotografia" : "Photo") : (portuguese ? "Vídeo" : "Video");
    QCOMPARE(fact(html, portuguese ? "Tipo" : "Type"), mediumLabel + (portuguese ? " · Evento" : " · Event"));
    // The badge goes with the count.
    const int mustHaves = int(priorities.count(QStringLiteral("mustHave")));
    QCOMPARE(int(html.count(QLatin1String("<span class=\"must\">"))), mustHaves);
    if (mustHaves > 0)
        QVERIFY(html.contains(portuguese ? "<span class=\"must\">Obrigatório</span></h3>"
                                         : "<span class=\"must\">Must-have</span></h3>"));
}

void TestClientDocument::metaLine_data()
{
    QTest::addColumn<bool>("portuguese");
    QTest::addColumn<QString>("size");
    QTest::addColumn<QString>("angle");
    QTest::addColumn<QString>("lens");
    QTest::addColumn<bool>("vertical");
    QTest::addColumn<QString>("moveID");
    QTest::addColumn<qint64>("minutes");
    QTest::addColumn<QString>("expected");

    // The pushIn technique must exist in the library; value() fails otherwise, and its names give
    // the expected text.
    const Technique pushIn = TechniqueLibrary::technique(QStringLiteral("pushIn")).value();
    // A vertical shot adds 9:16; size, angle, lens and minutes are each joined by a middle dot.
    QTest::newRow("vertical medium") << false << "medium"
                                     << "eye"
                                     << "35mm" << true << "" << qint64(5) << "Medium · Eye level · 35mm · 9:16 · 5 min";
    // Without a lens the lens part is left out; the technique name is escaped like any other text.
    QTest::newRow("technique, Portuguese")
        << true << "closeUp"
        << "low"
        << "" << false << "pushIn" << qint64(0)
        << "Grande plano · Contrapicado · " + ClientShare::esc(pushIn.name.pt) + " · 0 min";
    QTest::newRow("technique, English") << false << "insert"
                                        << "overhead"
                                        << "100mm macro" << false << "pushIn" << qint64(12)
                                        << "Insert / detail · Overhead · 100mm macro · " +
                                               ClientShare::esc(pushIn.name.en) + " · 12 min";
    // Unknown size and angle read as medium and eye level, and a move id naming no technique is
    // left out.
    QTest::newRow("unknown vocabulary") << true << "ultraWide"
                                        << "dutch"
                                        << "" << true << "noSuchMove" << qint64(3)
                                        << "Plano médio · Altura dos olhos · 9:16 · 3 min";
    // The lens is stored text and is escaped: < becomes &lt; and the quotes &quot;.
    QTest::newRow("high, escaped lens") << false << "extremeWide"
                                        << "high"
                                        << "24<35 \"L\"" << false << "" << qint64(1)
                                        << "Extreme wide · High angle · 24&lt;35 &quot;L&quot; · 1 min";
    QTest::newRow("over the shoulder, Portuguese")
        << true << "overShoulder"
        << "overhead"
        << "50mm" << false << "" << qint64(2) << "Por cima do ombro · Vista de cima · 50mm · 2 min";
}

void TestClientDocument::metaLine()
{
    QFETCH(bool, portuguese);
    QFETCH(QString, size);
    QFETCH(QString, angle);
    QFETCH(QString, lens);
    QFETCH(bool, vertical);
    QFETCH(QString, moveID);
    QFETCH(qint64, minutes);
    QFETCH(QString, expected);

    Shoot *shoot = newShoot();
    Shot *shot = addShot(shoot, 0, QStringLiteral("S"));
    shot->setSizeRaw(size);
    shot->setAngleRaw(angle);
    shot->setLens(lens);
    shot->setIsVertical(vertical);
    shot->setMoveIDText(moveID);
    shot->setMinutes(minutes);
    const QString html = ClientShare::html(shoot, language(portuguese));
    // Exactly one meta line, since the shoot has one shot.
    QCOMPARE(captures(html, QStringLiteral("<p class=\"meta\">(.*?)</p>")), QStringList{expected});
}

void TestClientDocument::checklists_data()
{
    QTest::addColumn<bool>("portuguese");
    QTest::addColumn<bool>("includeGear");
    QTest::addColumn<bool>("includeOnSet");
    // When false, the shoot has no gear lines at all, so the gear block has nothing to show even
    // when asked for.
    QTest::addColumn<bool>("gearLines");
    QTest::addColumn<QStringList>("headings");

    // The client block is always printed; gear and on-day blocks appear only when asked for and
    // when they have lines.
    QTest::newRow("neither") << false << false << false << true << QStringList{"Before the shoot"};
    QTest::newRow("gear") << false << true << false << true << QStringList{"Before the shoot", "Gear"};
    QTest::newRow("on the day") << false << false << true << true << QStringList{"Before the shoot", "On the day"};
    QTest::newRow("both") << false << true << true << true << QStringList{"Before the shoot", "Gear", "On the day"};
    QTest::newRow("both, Portuguese") << true << true << true << true
                                      << QStringList{"Antes da filmagem", "Material", "No dia"};
    // Gear is asked for but there are no gear lines, so no Gear heading appears.
    QTest::newRow("gear asked, none listed") << false << true << false << false << QStringList{"Before the shoot"};
}

void TestClientDocument::checklists()
{
    QFETCH(bool, portuguese);
    QFETCH(bool, includeGear);
    QFETCH(bool, includeOnSet);
    QFETCH(bool, gearLines);
    QFETCH(QStringList, headings);

    Shoot *shoot = newShoot();
    // Wrap, prep and setup lines belong to the on-the-day block; client lines to the block before
    // the shoot.
    addItem(shoot, ChecklistPhase::wrap, QStringLiteral("Back up cards"), 0)->setDone(true);
    addItem(shoot, ChecklistPhase::prep, QStringLiteral("Charge batteries"), 2);
    addItem(shoot, ChecklistPhase::setup, QStringLiteral("Light the chair"), 0);
    addItem(shoot, ChecklistPhase::client, QStringLiteral("Send the brief"), 0);
    // Its phase is replaced with unknown text, which is read as preparation; its order of 1 places
    // it before Charge batteries at 2.
    addItem(shoot, ChecklistPhase::prep, QStringLiteral("Stray line"), 1)->setPhaseRaw(QStringLiteral("later"));
    if (gearLines) {
        addItem(shoot, ChecklistPhase::gear, QStringLiteral("Tripod & head"), 1);
        // Gear lines are ordered by `order`, so Lav mics at 0 comes before Tripod & head at 1; a
        // done line gets class done.
        addItem(shoot, ChecklistPhase::gear, QStringLiteral("Lav mics"), 0)->setDone(true);
    }
    ClientShare::Options options = language(portuguese);
    options.includeGear = includeGear;
    options.includeOnSet = includeOnSet;
    const QString html = ClientShare::html(shoot, options);

    // The headings of the checklist blocks, in the order they appear.
    QCOMPARE(captures(html, QStringLiteral("<section class=\"block\"><h2>([^<]*)</h2><ul")), headings);
    // The blocks keep their place in the line structure whether present or not.
    QCOMPARE(html.count(QLatin1Char('\n')), 14 + ClientShare::styleSheet().count(QLatin1Char('\n')));
    // An undone line gets an empty class attribute rather than none.
    QVERIFY(html.contains(QLatin1String("<ul class=\"checks\"><li class=\"\">Send the brief</li></ul></section>\n")));
    if (headings.contains(QLatin1String("Gear")))
        QVERIFY(html.contains(QLatin1String("<h2>Gear</h2><ul class=\"checks\"><li class=\"done\">Lav mics</li>"
                                            "<li class=\"\">Tripod &amp; head</li></ul></section>\n")));
    // Day phases in the order they happen; an unknown phase reads as preparation.
    if (includeOnSet)
        QVERIFY(html.contains(QLatin1String("<ul class=\"checks\"><li class=\"\">Stray line</li><li class=\"\">Charge "
                                            "batteries</li><li class=\"\">Light the chair</li><li class=\"done\">Back "
                                            "up cards</li></ul></section>\n")));
}

void TestClientDocument::deliverablesTable()
{
    Shoot *shoot = newShoot();
    Deliverable film;
    film.title = QStringLiteral("Highlights film");
    // The en dash passes through unchanged, since esc touches only the five special characters.
    film.length = QStringLiteral("3–5 min");
    film.aspect = QStringLiteral("16:9");
    // The delivered flag does not appear in the table.
    film.delivered = true; // not shown
    Deliverable reel;
    reel.title = QStringLiteral("Reel");
    reel.length = QStringLiteral("30 s");
    reel.aspect = QStringLiteral("9:16");
    shoot->setDeliverables({film, reel});

    // Rows keep the order given: title, length and aspect, each in its own cell.
    const QString rows = QStringLiteral("<table class=\"deliver\"><tr><td>Highlights film</td><td>3–5 min</td><td>16:9"
                                        "</td></tr><tr><td>Reel</td><td>30 s</td><td>9:16</td></tr></table></section>");
    // The block sits on its own line, with a line feed before and after.
    QVERIFY(ClientShare::html(shoot, {}).contains(
        QStringLiteral("\n<section class=\"block\"><h2>What you'll receive</h2>") + rows + QLatin1Char('\n')));
    // Only the heading changes in Portuguese; the rows are the same.
    QVERIFY(ClientShare::html(shoot, language(true))
                .contains(QStringLiteral("<section class=\"block\"><h2>O que vais receber</h2>") + rows));
}

void TestClientDocument::lightRow_data()
{
    QTest::addColumn<QString>("deviceZone");
    QTest::addColumn<QString>("location");
    QTest::addColumn<bool>("indoor");
    QTest::addColumn<bool>("portuguese");
    QTest::addColumn<QString>("where");
    QTest::addColumn<QString>("when");

    QTest::newRow("Lisboa") << "Europe/Lisbon"
                            << "Lisboa" << false << false << "Lisboa · outdoors"
                            << "Wednesday, 1 July 2026 at 18:00";
    // The date row follows the device's zone, the sun times the place's.
    QTest::newRow("Funchal, device far away") << "Asia/Tokyo"
                                              << "Funchal" << true << true << "Funchal · interior"
                                              << "quinta-feira, 2 de julho de 2026 às 02:00";
    QTest::newRow("Ponta Delgada") << "Europe/Lisbon"
                                   << "Ponta Delgada" << false << true << "Ponta Delgada · exterior"
                                   << "quarta-feira, 1 de julho de 2026 às 18:00";
    // The lowercase name is not found as a known place, so no Light row is printed.
    QTest::newRow("not the exact name") << "Europe/Lisbon"
                                        << "lisboa" << false << false << "lisboa · outdoors"
                                        << "Wednesday, 1 July 2026 at 18:00";
    // The name with a leading space is not found either and is printed as entered.
    QTest::newRow("untrimmed name") << "Europe/Lisbon"
                                    << " Porto" << true << false << " Porto · indoors"
                                    << "Wednesday, 1 July 2026 at 18:00";
}

void TestClientDocument::lightRow()
{
    QFETCH(QString, deviceZone);
    QFETCH(QString, location);
    QFETCH(bool, indoor);
    QFETCH(bool, portuguese);
    QFETCH(QString, where);
    QFETCH(QString, when);

    // The zone must change before the shoot is rendered, since its date row is shown in local
    // time.
    setZone(deviceZone.toUtf8().constData());
    Shoot *shoot = newShoot();
    // 18:00 in Lisbon on a summer day; the "When" row shows the device's clock.
    shoot->setDate(QDateTime(QDate(2026, 7, 1), QTime(18, 0), QTimeZone("Europe/Lisbon")));
    shoot->setLocationName(location);
    shoot->setIsIndoor(indoor);
    const QString html = ClientShare::html(shoot, language(portuguese));

    QCOMPARE(fact(html, portuguese ? "Onde" : "Where"), where);
    QCOMPARE(fact(html, portuguese ? "Quando" : "When"), when);

    const QString light = fact(html, portuguese ? "Luz" : "Light");
    // With no known place for the name, the Light row must be missing entirely, not merely empty.
    const std::optional<KnownPlace> place = KnownPlace::named(location);
    if (!place) {
        QVERIFY(light.isNull());
        return;
    }
    // Sun times are shown in the place's own zone, not the device's.
    const QTimeZone zone(place->timeZone.toUtf8());
    // value() fails the test if no sun times can be computed for that place and date.
    const SunTimes sun = SunCalculator::times(*place, shoot->date()).value();
    const auto clock = [&](const QDateTime &t) { return t.toTimeZone(zone).toString(QStringLiteral("HH:mm")); };
    const QString expected = portuguese ? QStringLiteral("Nascer do sol %1 · Hora dourada %2 · Pôr do sol %3")
                                        : QStringLiteral("Sunrise %1 · Golden hour %2 · Sunset %3");
    // Golden hour is printed as the sunset less one hour (3600 seconds).
    QCOMPARE(light, expected.arg(clock(sun.sunrise), clock(sun.sunset.addSecs(-3600)), clock(sun.sunset)));
    // In the place's own zone a summer sunrise comes early in the morning and the sunset in the evening.
    QVERIFY2(clock(sun.sunrise) >= QLatin1String("05:30") && clock(sun.sunrise) <= QLatin1String("07:45"),
             qPrintable(light));
    QVERIFY2(clock(sun.sunset) >= QLatin1String("20:00") && clock(sun.sunset) <= QLatin1String("21:45"),
             qPrintable(light));
    // The row comes last, after the type.
    QVERIFY(html.contains(QStringLiteral(" · Evento</dd><dt>Luz</dt>")) ||
            html.contains(QStringLiteral(" · Event</dd><dt>Light</dt>")));
}

// The longest run of `c` in the text.
qsizetype longestRun(const QString &text, QChar c)
{
    // Holds the longest run seen so far; the text is walked once.
    qsizetype longest = 0;
    qsizetype run = 0;
    for (QChar ch : text) {
        // Any other character resets the run to zero.
        run = ch == c ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    return longest;
}

// A stored text of a megabyte (from a sync or an older version) is printed as
// the screens show it: up to its bound, then an ellipsis.
void TestClientDocument::storedLongTextsArePrintedBounded_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("bound");
    // Single-line fields are cut at 300 characters.
    for (const char *field : {"title", "client", "location", "segment", "shot title", "lens", "deliverable title",
                              "deliverable length", "deliverable aspect"})
        QTest::newRow(field) << QString::fromLatin1(field) << 300;
    // Goal, audience and checklist lines are cut at 2000 characters.
    for (const char *field : {"goal", "audience", "checklist line"})
        QTest::newRow(field) << QString::fromLatin1(field) << 2000;
    // Notes are cut at 20000 characters.
    for (const char *field : {"shoot notes", "shot notes"})
        QTest::newRow(field) << QString::fromLatin1(field) << 20000;
}

void TestClientDocument::storedLongTextsArePrintedBounded()
{
    QFETCH(QString, field);
    QFETCH(int, bound);
    // 1,048,576 characters of z, far past every bound.
    const QString huge(1 << 20, QLatin1Char('z'));
    Shoot *shoot = newShoot();
    // The shot, lens and deliverable are filled in so that each field's block is printed whichever
    // field is long.
    Shot *shot = addShot(shoot, 0, QStringLiteral("Ceremony"));
    shot->setLens(QStringLiteral("35mm"));
    Deliverable film;
    film.title = QStringLiteral("Film");
    film.length = QStringLiteral("3 min");
    film.aspect = QStringLiteral("16:9");
    if (field == QLatin1String("title"))
        shoot->setTitle(huge);
    else if (field == QLatin1String("client"))
        shoot->setClient(huge);
    else if (field == QLatin1String("location"))
        shoot->setLocationName(huge);
    else if (field == QLatin1String("goal"))
        shoot->setGoal(huge);
    else if (field == QLatin1String("audience"))
        shoot->setAudience(huge);
    else if (field == QLatin1String("shoot notes"))
        shoot->setNotes(huge);
    else if (field == QLatin1String("segment"))
        shot->setSegment(huge);
    else if (field == QLatin1String("shot title"))
        shot->setTitle(huge);
    else if (field == QLatin1String("lens"))
        shot->setLens(huge);
    else if (field == QLatin1String("shot notes"))
        shot->setNotes(huge);
    else if (field == QLatin1String("checklist line"))
        addItem(shoot, ChecklistPhase::client, huge);
    else if (field == QLatin1String("deliverable title"))
        film.title = huge;
    else if (field == QLatin1String("deliverable length"))
        film.length = huge;
    else
        film.aspect = huge;
    // The deliverable is set after its field may have been replaced with the long text.
    shoot->setDeliverables({film});

    const QString html = ClientShare::html(shoot, {});
    // The longest run of z equals the bound, so the field was cut exactly there and no other field
    // carries z's.
    QCOMPARE(longestRun(html, QLatin1Char('z')), qsizetype(bound));
    // The cut text is followed by the ellipsis character U+2026.
    QVERIFY(html.contains(QString(bound, QLatin1Char('z')) + QChar(0x2026)));
    // With one field cut, the whole document stays under 100,000 characters.
    QVERIFY2(html.size() < 100000, qPrintable(QString::number(html.size())));
}

// A list longer than any plan brings prints its first rows and says how many
// more there are, in the document's language, grouped as it writes numbers
// ("19,500", "19 500").
void TestClientDocument::longListsArePrintedBounded_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("portuguese");
    QTest::newRow("20,000 deliverables") << "deliverables" << 20000 << false;
    QTest::newRow("20,000 deliverables, pt") << "deliverables" << 20000 << true;
    QTest::newRow("600 gear lines") << "gear" << 600 << false;
    QTest::newRow("501 lines before the shoot, pt") << "client" << 501 << true;
    QTest::newRow("500 lines before the shoot: all") << "client" << 500 << false;
}

void TestClientDocument::longListsArePrintedBounded()
{
    QFETCH(QString, list);
    QFETCH(int, count);
    QFETCH(bool, portuguese);
    Shoot *shoot = newShoot();
    if (list == QLatin1String("deliverables")) {
        // `count` default deliverables, all titled Row.
        QList<Deliverable> all(count);
        for (Deliverable &d : all)
            d.title = QStringLiteral("Row");
        shoot->setDeliverables(all);
    } else {
        // Only gear and client lines are made; gear is switched on in the options below.
        const ChecklistPhase phase = list == QLatin1String("gear") ? ChecklistPhase::gear : ChecklistPhase::client;
        for (int i = 0; i < count; ++i)
            addItem(shoot, phase, QStringLiteral("Row"), i);
    }
    ClientShare::Options options = language(portuguese);
    options.includeGear = true;
    const QString html = ClientShare::html(shoot, options);
    const QString row = list == QLatin1String("deliverables") ? QStringLiteral("<tr><td>Row</td>")
                                                              : QStringLiteral("<li class=\"\">Row</li>");
    // Lists are cut at 500 rows: 20,000 deliverables show 500 and 19,500 more; 501 client lines
    // show 500 and 1 more; exactly 500 show all.
    const int shown = std::min(count, 500);
    QCOMPARE(html.count(row), shown);
    // The count after the cut is grouped as the document's language writes numbers, and the line
    // is written in that language.
    const QString more = count > shown ? (portuguese ? QStringLiteral("… e mais %1") : QStringLiteral("… and %1 more"))
                                             .arg(NumberFormat::grouped(count - shown, portuguese))
                                       : QString();
    if (more.isEmpty())
        QVERIFY(!html.contains(QChar(0x2026)));
    else
        QCOMPARE(html.count(more), 1);
}

// The notes of a plan of 2,000 shots with 20,000 characters each print
// shortened alike, so that the document stays a size a printer lays out in
// seconds; each keeps at least a line's worth and says it was cut.
void TestClientDocument::manyLongNotesShareOneBound()
{
    Shoot *shoot = newShoot();
    // 2000 shots of 20,000 characters each would put 40 million characters of notes in the
    // document.
    const QString notes(20000, QLatin1Char('n'));
    for (int i = 0; i < 2000; ++i)
        addShot(shoot, i, QStringLiteral("Day"))->setNotes(notes);
    const QString html = ClientShare::html(shoot, {});
    // The whole document stays under two million characters.
    QVERIFY2(html.size() < 2000000, qPrintable(QString::number(html.size())));
    QCOMPARE(html.count(QStringLiteral("<p class=\"notes\">")), 2000);
    // With this many long notes each is cut to 300 characters.
    QCOMPARE(longestRun(html, QLatin1Char('n')), qsizetype(300));
    // Each cut note ends with one ellipsis, and nothing else in this document has one.
    QCOMPARE(html.count(QChar(0x2026)), 2000);
    // A plan of a few shots keeps its notes whole.
    Shoot *small = newShoot(QStringLiteral("Small"));
    for (int i = 0; i < 3; ++i)
        addShot(small, i, QStringLiteral("Day"))->setNotes(notes);
    // Three notes fit within the shared bound, so each stays at its full 20000 characters.
    QCOMPARE(longestRun(ClientShare::html(small, {}), QLatin1Char('n')), qsizetype(20000));
}

// Once the window has closed, pictures under way stop at their next read and
// the rest are not made, so that none holds the exit.
void TestClientDocument::picturesStopOnceTheWindowHasClosed()
{
    // At the bound, and long to decode.
    const QByteArray slow = StoryboardPictures::progressiveJpeg({6000, 4000}, 100);
    // Within the bound, so it is decoded rather than refused outright.
    QVERIFY(StoryboardBound::fits(slow));
    ClientShare::Content content;
    ClientShare::ShotContent shot;
    shot.board = slow;
    // 64 copies, enough that not all can be made before decoding stops.
    content.shots = QList<ClientShare::ShotContent>(64, shot);
    QFuture<ClientShare::PrintedBoard> made = ClientShare::printBoards(content);
    // Waits up to a minute for the first picture, since each is slow to decode.
    QTRY_VERIFY_WITH_TIMEOUT(made.progressValue() > 0, 60000);
    // Stops decoding for the rest of the process, which is why this test runs last.
    StoryboardBound::stopDecoding();
    // Still one result per shot: those stopped or never begun come back with empty bytes.
    const QList<ClientShare::PrintedBoard> boards = made.results();
    QCOMPARE(boards.size(), 64);
    const auto printed = std::count_if(boards.cbegin(), boards.cend(),
                                       [](const ClientShare::PrintedBoard &board) { return !board.bytes.isEmpty(); });
    // At least one picture was stopped or never made.
    QVERIFY2(printed < 64, qPrintable(QString::number(printed)));
    // After the stop even a small picture is not decoded.
    QVERIFY(ClientShare::printedBoard(StoryboardPictures::ofSize({64, 64}, "JPEG")).bytes.isEmpty());
}

// Builds the test main on a QCoreApplication, with no GUI application, and runs every private slot
// above.
QTEST_GUILESS_MAIN(TestClientDocument)
#include "tst_clientdocument.moc"
