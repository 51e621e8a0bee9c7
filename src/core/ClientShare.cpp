/*
 * Builds a standalone HTML shooting plan for a client from a Shoot. Reader walks the shoot once
 * and gathers bounded text, already resolved to one language, into a ClientShare::Content.
 * printBoards turns each shot's storyboard picture into small encoded bytes on a shared thread
 * pool and keeps them in shot order. Writer then builds the escaped page, with the style sheet
 * inline and the pictures as data URLs. Calls go in this order: content first, then the printed
 * boards, then html; the overloads without boards wait for every picture before writing.
 */
#include "ClientShare.h"

#include "Saturating.h"

#include "ChecklistItem.h"
#include "KnownPlace.h"
#include "NumberFormat.h"
#include "Shoot.h"
#include "ShootType.h"
#include "Shot.h"
#include "StoryboardBound.h"
#include "SunCalculator.h"
#include "TechniqueLibrary.h"
#include "TextBounds.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QLocale>
#include <QPromise>
#include <QStringList>
#include <QThread>
#include <QThreadPool>
#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

namespace {

// The document's own words; `in(portuguese)` picks the half.
namespace Label {
const L eyebrow("Shooting plan", "Plano de filmagem");
const L when("When", "Quando");
const L where("Where", "Onde");
const L type("Type", "Tipo");
const L client("Client", "Cliente");
const L light("Light", "Luz");
const L indoors("indoors", "interior");
const L outdoors("outdoors", "exterior");
const L video("Video", "Vídeo");
const L photo("Photo", "Fotografia");
const L sunrise("Sunrise", "Nascer do sol");
const L goldenHour("Golden hour", "Hora dourada");
const L sunset("Sunset", "Pôr do sol");
const L shots("shots", "planos");
const L photos("photos", "fotos");
const L mustHaves("must-haves", "obrigatórios");
const L shooting("shooting", "de rodagem");
const L storyboards("storyboards");
const L goal("Goal", "Objetivo");
const L audience("Audience", "Público");
const L shotList("Shot list & storyboard", "Lista de planos e storyboard");
const L photoList("Photo list", "Lista de fotos");
const L mustHave("Must-have", "Obrigatório");
const L deliverables("What you'll receive", "O que vais receber");
const L beforeTheShoot("Before the shoot", "Antes da filmagem");
const L gear("Gear", "Material");
const L onTheDay("On the day", "No dia");
const L notes("Notes", "Notas");
const L footer("Made with Lomvu", "Feito com o Lomvu");
// How the long date and the short time are joined, as the locale's own full date-time pattern does.
const L dateTimeJoin(" at ", " às ");
} // namespace Label

// Joins the parts of a fact, a meta line and the footer.
const QString dot = QStringLiteral(" · ");
// Used as the line break between HTML blocks, and by escBreaks as the break that becomes <br>.
const QChar lf = QLatin1Char('\n');

// Angles have no shared wording; this document names them itself.
L label(ShotAngle angle)
{
    // Every enumerator returns its own pair; a value outside the enum falls through to a default
    // L.
    switch (angle) {
    case ShotAngle::eye:
        return L("Eye level", "Altura dos olhos");
    case ShotAngle::low:
        return L("Low angle", "Contrapicado");
    case ShotAngle::high:
        return L("High angle", "Picado");
    case ShotAngle::overhead:
        return L("Overhead", "Vista de cima");
    }
    return {};
}

// Escaped, with line breaks kept as breaks.
QString escBreaks(const QString &text)
{
    // Escaping comes first: if the replace ran first, the new <br> would itself be escaped to
    // &lt;br&gt;.
    QString out = ClientShare::esc(text);
    out.replace(lf, QLatin1String("<br>"));
    return out;
}

// Empty parts are dropped so no separator is doubled or left dangling: with no location name the
// row reads "outdoors", not " · outdoors".
QString joinNonEmpty(const QStringList &parts, const QString &separator)
{
    QStringList kept;
    for (const QString &part : parts)
        if (!part.isEmpty())
            kept.append(part);
    return kept.join(separator);
}

// The storyboard box of the style sheet (.board), in CSS pixels, and how many
// image pixels per CSS pixel are worth printing (288 per inch).
constexpr int boardWidth = 96;
constexpr int boardHeight = 171;
// With 96 and 171 CSS pixels, a printed storyboard is at most 288 × 513 image pixels.
constexpr int boardDensity = 3;

// A storyboard as the box shows it: the centre of the picture in the box's
// shape (what object-fit: cover shows), upright, no larger than printing needs,
// encoded here. The print engine only ever sees bytes this program wrote from
// a picture the storyboard bound accepted and Qt's own reader decoded: any
// other bytes (a format we have no reader for, a picture past the bound) are
// left out, since the engine would decode them whole, whatever they claim to be.
ClientShare::PrintedBoard boardAsPrinted(const QByteArray &stored)
{
    // The bound decides whether this picture may be decoded at all; no reader means it was refused
    // and the storyboard is left out.
    StoryboardBound::Picture picture(stored, StoryboardBound::Picture::Use::decode);
    QImageReader *bounded = picture.reader();
    if (!bounded)
        return {};
    QImageReader &reader = *bounded;
    // Auto-transform makes read() return the picture upright, while size() still gives the stored
    // dimensions, hence the transpose below.
    reader.setAutoTransform(true);
    const QSize storedSize = reader.size();
    const bool turned = reader.transformation() & QImageIOHandler::TransformationRotate90;
    // A quarter turn swaps the sides: a stored 3000×4000 picture marked as turned is 4000×3000
    // upright.
    const QSize upright = turned ? storedSize.transposed() : storedSize;

    // The part the box shows, in upright pixels.
    QSize crop = upright;
    // The aspect ratios are compared by cross-multiplying in 64 bits, so nothing overflows or
    // rounds. Example: 4000×3000 is wider than 96:171, so the width is trimmed to
    // lround(3000·96/171) = 1684, giving a 1684×3000 crop.
    if (qint64(upright.width()) * boardHeight > qint64(upright.height()) * boardWidth)
        crop.setWidth(std::max(1, int(std::lround(double(upright.height()) * boardWidth / boardHeight))));
    else
        crop.setHeight(std::max(1, int(std::lround(double(upright.width()) * boardHeight / boardWidth))));
    const QSize most(boardWidth * boardDensity, boardHeight * boardDensity);
    // Pictures are only shrunk, never enlarged: a crop wider than 288 is scaled to fit 288×513 and
    // keeps its shape, and a narrower one keeps its own size.
    const QSize target = crop.width() > most.width() ? crop.scaled(most, Qt::KeepAspectRatio) : crop;

    // Decoded at the size needed only (JPEG decodes straight to a fraction of
    // its size). Qt scales an interlaced PNG while reading it more slowly than
    // it reads it whole, and holds it whole either way: that one is read whole.
    const double factor = double(target.width()) / crop.width();
    // Byte 28 of a PNG is the interlace method in its IHDR header, and nonzero means interlaced;
    // the length check keeps the index in range.
    const bool interlacedPng = reader.format() == "png" && stored.size() > 28 && stored.at(28) != 0;
    if (factor < 1 && !interlacedPng)
        reader.setScaledSize(QSize(std::max(1, int(std::ceil(storedSize.width() * factor))),
                                   std::max(1, int(std::ceil(storedSize.height() * factor)))));
    // A failed decode gives a null image, and the storyboard is then left out.
    QImage image = picture.read();
    if (image.isNull())
        return {};
    // The scale actually reached can differ from the factor asked for (a JPEG decodes to set
    // fractions, and an interlaced PNG is read whole), so the crop is mapped through this scale
    // instead.
    const double read = double(image.width()) / upright.width();
    // Each side is clamped to the image so that rounding up never asks for more than was decoded.
    const QSize shown(std::min(image.width(), std::max(1, int(std::lround(crop.width() * read)))),
                      std::min(image.height(), std::max(1, int(std::lround(crop.height() * read)))));
    // Takes the centred part, as object-fit: cover shows it; odd margins split with integer
    // halves.
    image = image.copy((image.width() - shown.width()) / 2, (image.height() - shown.height()) / 2, shown.width(),
                       shown.height());
    // A last exact resize to the target absorbs rounding and the whole-read PNG case.
    if (image.size() != target)
        image = image.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);

    // Transparent pictures stay PNG; everything else becomes a JPEG the engine can copy.
    const bool keepPng = image.hasAlphaChannel();
    QByteArray out;
    QBuffer outBuffer(&out);
    outBuffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&outBuffer, keepPng ? "png" : "jpeg");
    if (!keepPng) {
        writer.setQuality(90);
        // The image is turned into plain 32-bit RGB before it is written as JPEG at quality 90.
        image = image.convertToFormat(QImage::Format_RGB32);
    }
    // If encoding fails, the result is empty and the shot shows its numbered box instead.
    if (!writer.write(image))
        return {};
    return {out, keepPng};
}

// A stored picture's file, read by the worker that prints it: one byte past
// the bound is enough for the bound to refuse it (and no more is allocated
// than the file holds).
QByteArray storedFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // An unreadable or empty file gives empty bytes, which the bound then refuses; a file larger
    // than the bound is read only up to maxBytes + 1.
    return file.read(std::min(file.size(), StoryboardBound::maxBytes + 1));
}

// The data URL of a printed storyboard; empty when it is left out.
QString dataUrl(const ClientShare::PrintedBoard &board)
{
    // An empty result means the picture was left out; the shot then shows its numbered box.
    if (board.bytes.isEmpty())
        return {};
    const QLatin1String type(board.png ? "image/png" : "image/jpeg");
    // Base64 is pure ASCII, so reading it as Latin-1 loses nothing.
    return QLatin1String("data:") + type + QLatin1String(";base64,") + QString::fromLatin1(board.bytes.toBase64());
}

// The workers that make the printed storyboards: one per core, at most eight,
// as each may hold a whole picture while it reads it (about 100 MB at the
// bound). Owned by the application, so it is waited for at exit; by then
// decoding has been stopped, and what is left ends at its next read.
QThreadPool *boardPool()
{
    // The lambda runs once, on the first call, and every later call returns the same pool.
    static QThreadPool *const pool = [] {
        auto *p = new QThreadPool(QCoreApplication::instance());
        // The worker count stays between 1 and 8: a 16-core machine gets 8, and a reported count
        // of 0 gets 1.
        p->setMaxThreadCount(std::clamp(QThread::idealThreadCount(), 1, 8));
        return p;
    }();
    return pool;
}

// Each of `count` texts gets an equal share of `budget`, within a line's bound and `most`.
qsizetype shareOf(qsizetype budget, qsizetype count, qsizetype most)
{
    // With no texts, each one may take the full `most`.
    if (count <= 0)
        return most;
    // The lower end is itself capped at `most`, so clamp always gets lo ≤ hi. Example: a budget
    // split 4 ways gives each text a quarter, raised to a line's length if it falls below it, and
    // cut to `most` if it goes above.
    return std::clamp(budget / count, std::min(TextBounds::lineLength, most), most);
}

class Reader {
public:
    // The locale is fixed by the chosen language (Portugal Portuguese or UK English), so dates and
    // times do not follow the system locale.
    Reader(const Shoot *shoot, const ClientShare::Options &options)
        : m_shoot(shoot), m_pt(options.portuguese),
          m_locale(options.portuguese ? QLocale(QLocale::Portuguese, QLocale::Portugal)
                                      : QLocale(QLocale::English, QLocale::UnitedKingdom))
    {
        m_content.options = options;
    }

    // Meant to be called once, since it moves m_content out at the end.
    ClientShare::Content read()
    {
        m_content.title = TextBounds::line(m_shoot->title());
        m_content.photo = m_shoot->medium() == ShootMedium::photo;
        // `photo` must be set before facts(), which picks the photo or video word from it.
        m_content.facts = facts();
        m_content.goal = TextBounds::paragraph(m_shoot->goal());
        m_content.audience = TextBounds::paragraph(m_shoot->audience());
        m_content.notes = TextBounds::notes(m_shoot->notes());
        shots();
        deliverables();
        // Client items are always included; gear and on-set items only when the options ask for
        // them.
        m_content.clientItems = checklist({ChecklistPhase::client});
        if (m_content.options.includeGear)
            m_content.gearItems = checklist({ChecklistPhase::gear});
        if (m_content.options.includeOnSet)
            m_content.onSetItems = checklist({ChecklistPhases::onSet.begin(), ChecklistPhases::onSet.end()});
        return std::move(m_content);
    }

private:
    QString text(const L &label) const { return label.in(m_pt); }

    QList<std::pair<QString, QString>> facts() const
    {
        QList<std::pair<QString, QString>> rows;
        // The shoot date is shown in the device's local time, as the long date, the joining word
        // and the short time.
        const QDateTime when = m_shoot->date().toLocalTime();
        rows.append({text(Label::when), m_locale.toString(when.date(), QLocale::LongFormat) +
                                            text(Label::dateTimeJoin) +
                                            m_locale.toString(when.time(), QLocale::ShortFormat)});
        // The location name is bounded to one line and dropped when empty, leaving only indoors or
        // outdoors.
        rows.append({text(Label::where), joinNonEmpty({TextBounds::line(m_shoot->locationName()),
                                                       text(m_shoot->isIndoor() ? Label::indoors : Label::outdoors)},
                                                      dot)});
        rows.append({text(Label::type),
                     text(m_content.photo ? Label::photo : Label::video) + dot + text(label(m_shoot->shootType()))});
        // The client row appears only when a client is set.
        if (!m_shoot->client().isEmpty())
            rows.append({text(Label::client), TextBounds::line(m_shoot->client())});
        // The light row appears only when sunLine finds both a known place and its sun times.
        if (const QString sun = sunLine(); !sun.isEmpty())
            rows.append({text(Label::light), sun});
        return rows;
    }

    QString sunLine() const
    {
        const std::optional<KnownPlace> place = KnownPlace::of(*m_shoot);
        if (!place)
            return {};
        const QTimeZone zone = SunCalculator::zone(place->timeZone);
        // Sun times can be absent for a place and day; then there is no light row.
        const std::optional<SunTimes> sun = SunCalculator::times(*place, m_shoot->date());
        if (!sun)
            return {};
        // Times are shown in the place's own time zone, not the device's.
        const auto time = [&](const QDateTime &t) {
            return m_locale.toString(t.toTimeZone(zone).time(), QLocale::ShortFormat);
        };
        // Golden hour is shown as starting one hour before sunset.
        return text(Label::sunrise) + QLatin1Char(' ') + time(sun->sunrise) + dot + text(Label::goldenHour) +
               QLatin1Char(' ') + time(sun->sunset.addSecs(-3600)) + dot + text(Label::sunset) + QLatin1Char(' ') +
               time(sun->sunset);
    }

    // A shot's picture as the document takes it: the bytes the record holds,
    // or the file that holds them, which is not read here.
    static void takeBoard(const Shot *shot, ClientShare::ShotContent &out)
    {
        // Bytes held in the record win; otherwise the path is kept only when its file is
        // non-empty, and QFileInfo gives size 0 for a missing file.
        const Record::StoredBytes stored = shot->storedBytes("storyboard");
        if (stored.bytes)
            out.board = *stored.bytes;
        else if (QFileInfo(stored.path).size() > 0)
            out.boardFile = stored.path;
    }

    void shots()
    {
        // The first pass covers every shot, including those past the shot limit, so the totals
        // describe the whole shoot.
        const QList<Shot *> shots = m_shoot->orderedShots();
        m_content.shotCount = shots.size();
        for (const Shot *shot : shots) {
            if (shot->priorityRaw() == QLatin1String("mustHave"))
                ++m_content.mustHaves;
            // A total past the 64-bit range stays at the nearest end instead of wrapping.
            m_content.minutes = saturatingAdd(m_content.minutes, shot->minutes());
            ClientShare::ShotContent board;
            // takeBoard only notes the bytes or the path here, so counting boards reads no file.
            takeBoard(shot, board);
            if (board.hasBoard())
                ++m_content.boards;
        }
        // Shots past the limit are not listed; only their number is kept, for the "… and N more"
        // line.
        const qsizetype shown = std::min(shots.size(), ClientShare::shotLimit);
        m_content.moreShots = shots.size() - shown;
        qsizetype withNotes = 0;
        for (qsizetype i = 0; i < shown; ++i)
            withNotes += shots.at(i)->notes().isEmpty() ? 0 : 1;
        // Only shown shots that have notes split the notes budget: with three of them, each gets a
        // third of notesBudget, within one line's length and notesLength.
        const qsizetype notesLength = shareOf(ClientShare::notesBudget, withNotes, TextBounds::notesLength);
        m_content.shots.reserve(shown);
        for (qsizetype i = 0; i < shown; ++i) {
            const Shot *shot = shots.at(i);
            ClientShare::ShotContent out;
            out.segment = TextBounds::line(shot->segment());
            out.title = TextBounds::line(shot->title());
            out.meta = meta(shot);
            out.notes = TextBounds::bounded(shot->notes(), notesLength);
            // The badge uses the parsed priority, while the count above compares the raw stored
            // string.
            out.mustHaveBadge = shot->priority() == ShotPriority::mustHave;
            takeBoard(shot, out);
            m_content.shots.append(std::move(out));
        }
    }

    // The meta line's parts, bounded and joined; escaped when written.
    QString meta(const Shot *shot) const
    {
        // A shot may have no technique; its part is then empty and is dropped by the join.
        const std::optional<Technique> technique = TechniqueLibrary::technique(*shot);
        QStringList parts{text(label(shot->size())),
                          text(label(shot->angle())),
                          TextBounds::line(shot->lens()),
                          shot->isVertical() ? QStringLiteral("9:16") : QString(),
                          technique ? text(technique->name) : QString(),
                          NumberFormat::integer(shot->minutes()) + QLatin1String(" min")};
        // Parts are escaped here, so Writer puts meta into the page as it is and must not escape
        // it again.
        for (QString &part : parts)
            part = ClientShare::esc(part);
        return joinNonEmpty(parts, dot);
    }

    void deliverables()
    {
        const QList<Deliverable> list = m_shoot->deliverables();
        // Deliverables past listLimit are not listed, only counted in `more`.
        const qsizetype shown = std::min(list.size(), ClientShare::listLimit);
        m_content.deliverables.more = list.size() - shown;
        for (qsizetype i = 0; i < shown; ++i) {
            const Deliverable &d = list.at(i);
            m_content.deliverables.rows.append(
                {TextBounds::line(d.title), TextBounds::line(d.length), TextBounds::line(d.aspect)});
        }
    }

    ClientShare::Bounded<ClientShare::Line> checklist(const QList<ChecklistPhase> &phases) const
    {
        QList<ChecklistItem *> items;
        // Phases are concatenated in the order given before the limit applies, so items of later
        // phases are the first to be cut.
        for (ChecklistPhase phase : phases)
            items += m_shoot->items(phase);
        ClientShare::Bounded<ClientShare::Line> out;
        const qsizetype shown = std::min(items.size(), ClientShare::listLimit);
        out.more = items.size() - shown;
        // The checklist budget is shared among the shown items only.
        const qsizetype length = shareOf(ClientShare::checklistBudget, shown, TextBounds::paragraphLength);
        for (qsizetype i = 0; i < shown; ++i)
            out.rows.append({TextBounds::bounded(items.at(i)->text(), length), items.at(i)->done()});
        return out;
    }

    const Shoot *m_shoot;
    bool m_pt;
    QLocale m_locale;
    ClientShare::Content m_content;
};

class Writer {
public:
    // The boards list has one entry per shot that has a picture. `next` advances only on those
    // shots, which matches the order printBoards builds. If the list is shorter than the number of
    // such shots, the later shots get an empty entry, and so the numbered box.
    Writer(const ClientShare::Content &content, const QList<ClientShare::PrintedBoard> &boards)
        : m_content(content), m_pt(content.options.portuguese)
    {
        // The printed pictures come in the order of the shots that have one.
        qsizetype next = 0;
        m_boards.reserve(content.shots.size());
        for (const ClientShare::ShotContent &shot : content.shots)
            m_boards.append(!shot.hasBoard() || next >= boards.size() ? QString() : dataUrl(boards.at(next++)));
    }

    QString document() const
    {
        const QString title = ClientShare::esc(m_content.title);
        QString out;
        // The language tag follows the chosen language.
        out += QLatin1String(R"(<!doctype html><html lang=")") + QLatin1String(m_pt ? "pt-PT" : "en") +
               QLatin1String(R"("><head><meta charset="utf-8">)") + lf;
        // The style sheet is written inline, so the page needs no other file.
        out += QLatin1String(R"(<meta name="viewport" content="width=device-width, initial-scale=1"><title>)") + title +
               QLatin1String("</title><style>") + ClientShare::styleSheet() + QLatin1String("</style></head>") + lf +
               QLatin1String("<body><main><header>") + lf;
        out += QLatin1String(R"(<div class="eyebrow">)") + text(Label::eyebrow) + QLatin1String("</div><h1>") + title +
               QLatin1String("</h1>") + lf;
        // Every section writer returns an empty string when it has nothing to show, so empty
        // sections leave no heading.
        out += QLatin1String(R"(<dl class="facts">)") + facts() + QLatin1String("</dl>") + lf;
        out += QLatin1String(R"(<div class="stats">)") + tiles() + QLatin1String("</div>");
        out += brief() + QLatin1String("</header>") + lf + QLatin1String("<h2>");
        out += text(m_content.photo ? Label::photoList : Label::shotList) + QLatin1String("</h2>") + lf;
        out += segments();
        out += lf + deliverables();
        out += lf + checklist(Label::beforeTheShoot, m_content.clientItems);
        out += lf + checklist(Label::gear, m_content.gearItems);
        out += lf + checklist(Label::onTheDay, m_content.onSetItems);
        out += lf + notes();
        out += lf + QLatin1String("<footer>") + text(Label::footer) + dot + QLatin1String(ClientShare::webAddress) +
               QLatin1String("</footer>") + lf + QLatin1String("</main></body></html>");
        return out;
    }

private:
    QString text(const L &label) const { return label.in(m_pt); }

    // Names and values are escaped here; Reader only bounds them.
    QString facts() const
    {
        QString out;
        for (const auto &[name, value] : m_content.facts)
            out += QLatin1String("<dt>") + ClientShare::esc(name) + QLatin1String("</dt><dd>") +
                   ClientShare::esc(value) + QLatin1String("</dd>");
        return out;
    }

    // Totals cover all shots, not only the listed ones. Minutes are shown as hours with one
    // decimal: 90 minutes gives "~1.5 h".
    QString tiles() const
    {
        QString out =
            tile(NumberFormat::integer(m_content.shotCount), m_content.photo ? Label::photos : Label::shots) +
            tile(NumberFormat::integer(m_content.mustHaves), Label::mustHaves) +
            tile(QLatin1Char('~') + NumberFormat::fixed(double(m_content.minutes) / 60.0, 1) + QLatin1String(" h"),
                 Label::shooting);
        // The storyboard tile appears only when at least one shot has a picture.
        if (m_content.boards > 0)
            out += tile(NumberFormat::integer(m_content.boards), Label::storyboards);
        return out;
    }

    QString tile(const QString &figure, const L &label) const
    {
        return QLatin1String("<div><b>") + figure + QLatin1String("</b><span>") + text(label) +
               QLatin1String("</span></div>");
    }

    QString brief() const
    {
        // The brief block is skipped entirely when both goal and audience are empty.
        if (m_content.goal.isEmpty() && m_content.audience.isEmpty())
            return {};
        QString out = QLatin1String(R"(<div class="brief">)");
        const auto line = [&](const L &label, const QString &value) {
            if (!value.isEmpty())
                out += QLatin1String("<p><strong>") + text(label) + QLatin1String(":</strong> ") + escBreaks(value) +
                       QLatin1String("</p>");
        };
        line(Label::goal, m_content.goal);
        line(Label::audience, m_content.audience);
        return out + QLatin1String("</div>");
    }

    // Consecutive shots of one segment share a section; a segment that returns opens a new one.
    QString segments() const
    {
        // Example: segments A, A, B, A give three sections (A, B, A). Numbers run on across
        // sections, and the shot index also indexes m_boards.
        const QList<ClientShare::ShotContent> &shots = m_content.shots;
        QStringList sections;
        int number = 0;
        for (qsizetype start = 0; start < shots.size();) {
            const QString &segment = shots.at(start).segment;
            QStringList articles;
            qsizetype i = start;
            for (; i < shots.size() && shots.at(i).segment == segment; ++i)
                articles.append(article(shots.at(i), m_boards.at(i), ++number));
            sections.append(QLatin1String(R"(<section class="segment"><h2>)") + ClientShare::esc(segment) +
                            QLatin1String("</h2>") + articles.join(lf) + QLatin1String("</section>"));
            start = i;
        }
        if (m_content.moreShots > 0)
            sections.append(QLatin1String(R"(<p class="meta">)") + moreLine(m_content.moreShots) +
                            QLatin1String("</p>"));
        return sections.join(lf);
    }

    QString article(const ClientShare::ShotContent &shot, const QString &board, int number) const
    {
        // The same number goes in the placeholder box and in the title's badge.
        const QString num = QString::number(number);
        QString out = QLatin1String(R"(<article class="shot">)");
        if (!board.isEmpty())
            out += QLatin1String(R"(<img class="board" src=")") + board + QLatin1String(R"(" alt="">)");
        else
            out += QLatin1String(R"(<div class="board empty">)") + num + QLatin1String("</div>");
        out += QLatin1String(R"(<div class="body"><h3><span class="num">)") + num + QLatin1String("</span>") +
               ClientShare::esc(shot.title);
        if (shot.mustHaveBadge)
            out += QLatin1String(R"(<span class="must">)") + text(Label::mustHave) + QLatin1String("</span>");
        // The meta line was already escaped by Reader.
        out += QLatin1String(R"(</h3><p class="meta">)") + shot.meta + QLatin1String("</p>");
        if (!shot.notes.isEmpty())
            out += QLatin1String(R"(<p class="notes">)") + escBreaks(shot.notes) + QLatin1String("</p>");
        return out + QLatin1String("</div></article>");
    }

    // "… and 20 more", when the list has more rows than it prints.
    QString moreLine(qsizetype more) const
    {
        // %1 is replaced by the count, grouped in the language's own way.
        const L words(QStringLiteral("… and %1 more"), QStringLiteral("… e mais %1"));
        return text(words).arg(NumberFormat::grouped(more, m_pt));
    }

    QString deliverables() const
    {
        const auto &list = m_content.deliverables;
        if (list.rows.isEmpty())
            return {};
        QString out = QLatin1String(R"(<section class="block"><h2>)") + text(Label::deliverables) +
                      QLatin1String(R"(</h2><table class="deliver">)");
        for (const ClientShare::DeliverableRow &d : list.rows)
            out += QLatin1String("<tr><td>") + ClientShare::esc(d.title) + QLatin1String("</td><td>") +
                   ClientShare::esc(d.length) + QLatin1String("</td><td>") + ClientShare::esc(d.aspect) +
                   QLatin1String("</td></tr>");
        if (list.more > 0)
            out += QLatin1String(R"(<tr><td colspan="3">)") + moreLine(list.more) + QLatin1String("</td></tr>");
        return out + QLatin1String("</table></section>");
    }

    QString checklist(const L &heading, const ClientShare::Bounded<ClientShare::Line> &list) const
    {
        if (list.rows.isEmpty())
            return {};
        QString rows;
        for (const ClientShare::Line &line : list.rows)
            rows += QLatin1String(R"(<li class=")") + QLatin1String(line.done ? "done" : "") + QLatin1String(R"(">)") +
                    ClientShare::esc(line.text) + QLatin1String("</li>");
        if (list.more > 0)
            rows += QLatin1String(R"(<li class="">)") + moreLine(list.more) + QLatin1String("</li>");
        return QLatin1String(R"(<section class="block"><h2>)") + ClientShare::esc(text(heading)) +
               QLatin1String(R"(</h2><ul class="checks">)") + rows + QLatin1String("</ul></section>");
    }

    QString notes() const
    {
        if (m_content.notes.isEmpty())
            return {};
        return QLatin1String(R"(<section class="block"><h2>)") + text(Label::notes) +
               QLatin1String(R"(</h2><p class="notes">)") + escBreaks(m_content.notes) +
               QLatin1String("</p></section>");
    }

    const ClientShare::Content &m_content;
    bool m_pt;
    QStringList m_boards;
};

} // namespace

const QString &ClientShare::styleSheet()
{
    // Built once, on the first call. The .board width and height match boardWidth and boardHeight,
    // which size the printed pictures, so change both together.
    static const QString sheet = QStringLiteral(
        R"(:root{--ink:#111318;--muted:#5b6170;--line:#e3e6eb;--accent:#007aff;--paper:#fff;--soft:#f4f6f9})"
        "\n"
        R"(*{box-sizing:border-box})"
        "\n"
        R"(body{margin:0;background:#fff;color:var(--ink);-webkit-print-color-adjust:exact;print-color-adjust:exact;font:13px/1.5 -apple-system,"SF Pro Text",sans-serif})"
        "\n"
        R"(main{padding:0})"
        "\n"
        R"(header .eyebrow{font:600 11px/1 ui-monospace,"SF Mono",Menlo,monospace;letter-spacing:.08em;text-transform:uppercase;color:var(--accent)})"
        "\n"
        R"(h1{font-size:28px;line-height:1.1;letter-spacing:-.02em;margin:8px 0 14px})"
        "\n"
        R"(.facts{display:grid;grid-template-columns:100px 1fr;gap:4px 14px;margin:0 0 16px})"
        "\n"
        R"(.facts dt{color:var(--muted)}.facts dd{margin:0})"
        "\n"
        R"(.stats{display:flex;gap:8px;flex-wrap:wrap;margin:0 0 18px})"
        "\n"
        R"(.stats div{background:var(--soft);border-radius:12px;padding:8px 12px;min-width:96px})"
        "\n"
        R"(.stats b{display:block;font-size:19px}.stats span{color:var(--muted);font-size:12px})"
        "\n"
        R"(.brief p{margin:0 0 6px}.brief strong{color:var(--muted);font-weight:600})"
        "\n"
        R"(h2{font-size:17px;margin:24px 0 10px;padding-bottom:5px;border-bottom:1px solid var(--line);page-break-after:avoid})"
        "\n"
        R"(.shot{display:flex;gap:14px;padding:10px 0;border-bottom:1px solid var(--line);page-break-inside:avoid})"
        "\n"
        R"(.board{width:96px;height:171px;object-fit:cover;border-radius:8px;background:var(--soft);flex:none;border:1px solid var(--line)})"
        "\n"
        R"(.board.empty{display:flex;align-items:center;justify-content:center;color:#b6bcc6;font-size:20px;font-weight:700})"
        "\n"
        R"(h3{margin:0 0 3px;font-size:14px})"
        "\n"
        R"(.num{display:inline-block;min-width:20px;height:20px;line-height:20px;text-align:center;border-radius:10px;background:var(--accent);color:#fff;font-size:11px;padding:0 5px;margin-right:6px})"
        "\n"
        R"(.must{font-size:10px;font-weight:600;color:#a05a00;background:#fff4d6;border-radius:6px;padding:1px 6px;margin-left:6px})"
        "\n"
        R"(.meta{margin:0 0 4px;color:var(--muted);font-size:12px}.notes{margin:0;font-size:12.5px})"
        "\n"
        R"(.checks{padding-left:18px;margin:0}.checks li{margin:3px 0}.checks li.done{color:var(--muted);text-decoration:line-through})"
        "\n"
        R"(.deliver{border-collapse:collapse;width:100%}.deliver td{padding:6px 4px;border-bottom:1px solid var(--line)})"
        "\n"
        R"(.deliver td:nth-child(2),.deliver td:nth-child(3){color:var(--muted);white-space:nowrap})"
        "\n"
        R"(footer{margin-top:28px;color:var(--muted);font-size:11px;text-align:center})");
    return sheet;
}

QString ClientShare::esc(const QString &text)
{
    QString out = text;
    // The ampersand has to be replaced first; otherwise the entities added after it would be
    // escaped again. Example: "a<b" gives "a&lt;b".
    out.replace(QLatin1Char('&'), QLatin1String("&amp;"));
    out.replace(QLatin1Char('<'), QLatin1String("&lt;"));
    out.replace(QLatin1Char('>'), QLatin1String("&gt;"));
    out.replace(QLatin1Char('"'), QLatin1String("&quot;"));
    out.replace(QLatin1Char('\''), QLatin1String("&#39;"));
    return out;
}

ClientShare::Content ClientShare::content(const Shoot *shoot, const Options &options)
{
    // A null shoot gives a default Content.
    if (!shoot)
        return {};
    return Reader(shoot, options).read();
}

// Runs on the caller's thread, one picture at a time.
ClientShare::PrintedBoard ClientShare::printedBoard(const QByteArray &stored) { return boardAsPrinted(stored); }

QFuture<ClientShare::PrintedBoard> ClientShare::printBoards(const Content &content)
{
    // Each pair holds the bytes or the path of one shot that has a picture, in shot order; the
    // path is read only when it is set.
    QList<std::pair<QByteArray, QString>> stored;
    for (const ShotContent &shot : content.shots)
        if (shot.hasBoard())
            stored.append({shot.board, shot.boardFile});
    // One task a picture, so that every worker has one until the last (a
    // mapped run hands out several at a time, and the last of them then wait
    // on one worker). Each result is placed by its shot.
    struct Run {
        QPromise<PrintedBoard> promise;
        std::atomic<int> done{0};
    };
    // Shared ownership keeps the promise and the counter alive in the tasks after this function
    // returns.
    const auto run = std::make_shared<Run>();
    const int count = int(stored.size());
    run->promise.start();
    run->promise.setProgressRange(0, count);
    QFuture<PrintedBoard> future = run->promise.future();
    // With no pictures the future is finished at once; otherwise nothing would ever finish it.
    if (count == 0) {
        run->promise.finish();
        return future;
    }
    for (int i = 0; i < count; ++i) {
        // The stored pair is copied into the task, so the task does not depend on `stored`, which
        // ends when this function returns.
        boardPool()->start([run, board = stored.at(i), i, count] {
            // After a cancel, a task skips the work but still counts itself, so the promise is
            // still finished.
            if (!run->promise.isCanceled())
                run->promise.addResult(boardAsPrinted(board.second.isEmpty() ? board.first : storedFile(board.second)),
                                       i);
            // The atomic count lets exactly one task, the last to end, finish the promise.
            const int done = ++run->done;
            run->promise.setProgressValue(done);
            if (done == count)
                run->promise.finish();
        });
    }
    return future;
}

QString ClientShare::html(const Content &content, const QList<PrintedBoard> &boards)
{
    return Writer(content, boards).document();
}

// results() waits until every picture is printed, so this blocks the caller.
QString ClientShare::html(const Content &content) { return html(content, printBoards(content).results()); }

QString ClientShare::html(const Shoot *shoot, const Options &options)
{
    // A null shoot gives an empty string, not an empty page.
    if (!shoot)
        return {};
    return html(content(shoot, options));
}
