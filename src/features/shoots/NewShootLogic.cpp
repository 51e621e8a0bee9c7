/*
 * Holds the new-shoot form's choices and texts and turns them into a Shoot. Setters ignore
 * unchanged or invalid values and emit a signal for each field; setType also forces the indoor and
 * vertical switches for some types, and medium with type picks the wording in choiceTexts. All
 * five text fields go through setText, which keeps each within its plan-file limit and tracks
 * which field was last cut, for the note. create() hands the trimmed title, brief and texts to
 * ShootCreation in the given or main context.
 */
#include "NewShootLogic.h"

#include "AppLanguage.h"
#include "Clock.h"
#include "FieldText.h"
#include "GearItem.h"
#include "KnownPlace.h"
#include "L.h"
#include "PlanFile.h"
#include "Playbook.h"
#include "Playbooks.h"
#include "Preferences.h"
#include "Shoot.h"
#include "ShootCreation.h"
#include "ShootTexts.h"
#include "store/ModelContext.h"

#include <QLocale>

NewShootLogic::NewShootLogic(QObject *parent) : QObject(parent), m_date(initialDate(Clock::now())) {}

// Seven days ahead at 10:00 local time: called at 15:00 on a Monday, it gives the next Monday at
// 10:00; if the day or time cannot be formed it falls back to now.
QDateTime NewShootLogic::initialDate(const QDateTime &now)
{
    const QDateTime local = now.toLocalTime();
    const QDate day = local.date().addDays(7);
    if (!day.isValid())
        return now;
    // QDateTime moves a time that falls in a skipped hour forward past the gap.
    const QDateTime at(day, QTime(10, 0));
    return at.isValid() ? at : now;
}

QString NewShootLogic::trimmedTitle(const QString &title)
{
    qsizetype start = 0;
    qsizetype end = title.size();
    // Every kind of space (no-break, ideographic, ...) and tabs; line breaks stay.
    auto blank = [](QChar c) { return c == u'\t' || c.category() == QChar::Separator_Space; };
    while (start < end && blank(title.at(start)))
        ++start;
    while (end > start && blank(title.at(end - 1)))
        --end;
    return title.mid(start, end - start);
}

void NewShootLogic::setMedium(ShootMedium medium)
{
    if (medium == m_medium)
        return;
    m_medium = medium;
    emit mediumChanged();
    emit choiceTextsChanged();
}

void NewShootLogic::setType(ShootType type)
{
    if (type == m_type)
        return;
    m_type = type;
    // Weddings and real estate are forced outdoors and social shoots forced vertical; each forced
    // switch emits its own signal before typeChanged.
    if ((type == ShootType::wedding || type == ShootType::realEstate) && m_isIndoor) {
        m_isIndoor = false;
        emit isIndoorChanged();
    }
    if (type == ShootType::social && !m_wantsVertical) {
        m_wantsVertical = true;
        emit wantsVerticalChanged();
    }
    emit typeChanged();
    emit choiceTextsChanged();
}

QString NewShootLogic::mediumRaw() const { return rawValue(m_medium); }
void NewShootLogic::setMediumRaw(const QString &raw) { setMedium(shootMediumOrVideo(raw)); }
QString NewShootLogic::typeRaw() const { return rawValue(m_type); }

void NewShootLogic::setTypeRaw(const QString &raw)
{
    // Unknown raw text leaves the type unchanged.
    if (const auto type = enumFromRaw<ShootType>(raw))
        setType(*type);
}

void NewShootLogic::setDate(const QDateTime &date)
{
    // Ignoring invalid dates keeps m_date valid, so its local date and time can always be read.
    if (date == m_date || !date.isValid())
        return;
    m_date = date;
    emit dateChanged();
}

void NewShootLogic::setDay(int year, int month, int dayOfMonth)
{
    // Keeps the current time of day; a day that does not exist, such as month 2 day 30, is
    // ignored.
    const QDate day(year, month, dayOfMonth);
    if (day.isValid())
        setDate(QDateTime(day, m_date.toLocalTime().time()));
}

void NewShootLogic::setTime(int hour, int minute)
{
    // Out-of-range parts are clamped, so hour 25 minute 70 gives 23:59 on the same local day.
    setDate(QDateTime(m_date.toLocalTime().date(), QTime(qBound(0, hour, 23), qBound(0, minute, 59))));
}

QString NewShootLogic::dateText() const
{
    const QLocale locale = AppLanguage::locale();
    const QDateTime local = m_date.toLocalTime();
    return locale.toString(local.date(), QStringLiteral("d MMM yyyy")) + QStringLiteral(", ") +
           locale.toString(local.time(), QLocale::ShortFormat);
}

QVariantMap NewShootLogic::choiceTexts() const
{
    const bool photo = m_medium == ShootMedium::photo;
    // The intro is empty when no playbook exists for this type and medium.
    const auto playbook = Playbooks::forType(m_type, m_medium);
    return {
        {QStringLiteral("typeHeader"), (photo ? L("What kind of photo shoot?", "Que tipo de sessão fotográfica?")
                                              : L("What kind of shoot?", "Que tipo de filmagem?"))
                                           .text()},
        {QStringLiteral("intro"), playbook ? playbook->intro.text() : QString()},
        {QStringLiteral("verticalLabel"),
         (photo ? L("Vertical crops needed (4:5, Stories)", "São precisos recortes verticais (4:5, Stories)")
                : L("Vertical (9:16) versions needed", "São precisas versões verticais (9:16)"))
             .text()},
        {QStringLiteral("goalPrompt"),
         (photo ? L("Goal: what should the photos achieve?", "Objetivo: o que devem as fotografias conseguir?")
                : L("Goal: what should the video achieve?", "Objetivo: o que deve o vídeo conseguir?"))
             .text()},
    };
}

QVariantList NewShootLogic::media() const
{
    return {
        QVariantMap{{QStringLiteral("medium"), QStringLiteral("video")},
                    {QStringLiteral("label"), L("Video", "Vídeo").text()},
                    {QStringLiteral("symbol"), QStringLiteral("video")}},
        QVariantMap{{QStringLiteral("medium"), QStringLiteral("photo")},
                    {QStringLiteral("label"), L("Photo", "Fotografia").text()},
                    {QStringLiteral("symbol"), QStringLiteral("camera")}},
    };
}

QVariantList NewShootLogic::types() const
{
    QVariantList out;
    for (ShootType type : EnumTraits<ShootType>::all)
        out.append(QVariantMap{{QStringLiteral("type"), rawValue(type)},
                               {QStringLiteral("label"), ShootTexts::typeLabel(type).text()},
                               {QStringLiteral("symbol"), ShootTexts::typeSymbol(type)}});
    return out;
}

QStringList NewShootLogic::places() const
{
    QStringList out;
    for (const KnownPlace &place : KnownPlace::all())
        out.append(place.name);
    return out;
}

void NewShootLogic::appeared()
{
    // Each time the form appears the medium follows the app mode preference: photo mode gives
    // photo, any other mode gives video.
    setMedium(Preferences::instance().appMode() == AppMode::photo ? ShootMedium::photo : ShootMedium::video);
}

QObject *NewShootLogic::create() { return create(ModelContext::main()); }

Shoot *NewShootLogic::create(ModelContext *context)
{
    // Null without a context or while canCreate() is false; every GearItem the context fetches is
    // passed to the new shoot.
    if (!context || !canCreate())
        return nullptr;
    const Brief brief{m_type, m_isIndoor, m_wantsVertical, m_medium};
    return ShootCreation::create(context, trimmedTitle(m_title), m_client, brief, m_date, m_place, m_goal, m_audience,
                                 m_notes, context->fetch<GearItem>());
}

// Names the limit of the field last cut; empty while no field is cut.
QString NewShootLogic::cutNote() const { return m_cutField.isEmpty() ? QString() : FieldText::limitNote(m_cutLimit); }

void NewShootLogic::setText(QString &field, const QString &text, qsizetype limit, void (NewShootLogic::*changed)(),
                            const QString &name)
{
    const QString kept = FieldText::withinLimit(field, text, limit);
    // The note stays under the field until an edit of it is kept whole (the
    // field given back what it keeps reports it again, and changes nothing).
    const bool whole = kept == text && kept != field;
    // Say the title's note shows: an edit kept whole that changes the field clears it, a cut edit
    // moves the note to this field, and the view handing back the kept title (kept, text and field
    // equal) leaves it.
    const QString cut = kept != text ? name : whole && m_cutField == name ? QString() : m_cutField;
    // m_cutLimit changes only with the cut field, so the note keeps the limit of the field it
    // names.
    if (cut != m_cutField) {
        m_cutField = cut;
        m_cutLimit = limit;
        emit cutChanged();
    }
    if (kept == field && kept == text)
        return;
    field = kept;
    // The member pointer picks the field's own signal, so this one helper serves all five text
    // setters.
    emit(this->*changed)();
}

void NewShootLogic::setTitle(const QString &text)
{
    setText(m_title, text, PlanFile::limit(PlanFile::Part::title), &NewShootLogic::titleChanged,
            QStringLiteral("title"));
}

void NewShootLogic::setClient(const QString &text)
{
    setText(m_client, text, PlanFile::limit(PlanFile::Part::client), &NewShootLogic::clientChanged,
            QStringLiteral("client"));
}

void NewShootLogic::setGoal(const QString &text)
{
    setText(m_goal, text, PlanFile::limit(PlanFile::Part::goal), &NewShootLogic::goalChanged, QStringLiteral("goal"));
}

void NewShootLogic::setAudience(const QString &text)
{
    setText(m_audience, text, PlanFile::limit(PlanFile::Part::audience), &NewShootLogic::audienceChanged,
            QStringLiteral("audience"));
}

void NewShootLogic::setNotes(const QString &text)
{
    setText(m_notes, text, PlanFile::limit(PlanFile::Part::notes), &NewShootLogic::notesChanged,
            QStringLiteral("notes"));
}
