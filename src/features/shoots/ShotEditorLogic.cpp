/*
 * Exposes one Shot to the shot editor as choice lists and text properties, and writes the editor's
 * changes back to that shot. setShot picks the shot, resets the four field states and emits both
 * signals, so every property bound to changed is read again. Each text getter passes the shot's
 * stored text through its FieldText, and each setter sends the user's text back through the same
 * FieldText before storing it. Every getter and setter returns an empty value or does nothing
 * while no shot is set.
 */
#include "ShotEditorLogic.h"

#include "Saturating.h"

#include "L.h"
#include "ShootTexts.h"
#include "Shot.h"
#include "TechniqueLibrary.h"
#include "TextBounds.h"

#include <algorithm>

namespace {

// One choice entry: value is what the shot stores, text is what the list shows.
QVariantMap entry(const QString &value, const QString &text)
{
    return {{QStringLiteral("value"), value}, {QStringLiteral("text"), text}};
}

} // namespace

// Sorted on every call. The sort is stable, so techniques whose normalised names are equal keep
// the library's order.
QList<Technique> ShotEditorLogic::moveTechniques()
{
    QList<Technique> list = TechniqueLibrary::byCategory(TechniqueCategory::movement);
    std::stable_sort(list.begin(), list.end(), [](const Technique &a, const Technique &b) {
        return a.name.text().normalized(QString::NormalizationForm_C) <
               b.name.text().normalized(QString::NormalizationForm_C);
    });
    return list;
}

// The sum saturates before the clamp, so a value near the qint64 limits cannot wrap. A direction
// of 0 counts as up. For example, 118 up gives 123, clamped to 120; 3 down gives -2, clamped to 1.
qint64 ShotEditorLogic::stepped(qint64 minutes, int direction)
{
    return std::clamp<qint64>(saturatingAdd(minutes, direction < 0 ? -5 : 5), 1, 120);
}

QObject *ShotEditorLogic::shotObject() const { return m_shot; }

// qobject_cast yields null for any object that is not a Shot, so passing one clears the editor,
// just as null does.
void ShotEditorLogic::setShot(QObject *shot)
{
    auto *s = qobject_cast<Shot *>(shot);
    if (s == m_shot)
        return;
    m_shot = s;
    // Field states belong to the previous shot and are cleared before the new shot's texts are
    // shown.
    for (FieldText *field : {&m_title, &m_segment, &m_lens, &m_notes})
        field->clear();
    // m_watch is given the new shot, with changed as the signal it emits from this object.
    m_watch.watch(s, this, &ShotEditorLogic::changed);
    emit shotChanged();
    emit changed();
}

QVariantList ShotEditorLogic::sizes() const
{
    QVariantList out;
    // Each entry shows the size's code and its label, for example "code · label", and stores
    // rawValue(size).
    for (ShotSize size : EnumTraits<ShotSize>::all)
        out.append(entry(rawValue(size), ShootTexts::sizeCode(size) + QStringLiteral(" · ") + label(size).text()));
    return out;
}

QVariantList ShotEditorLogic::angles() const
{
    return {
        entry(QStringLiteral("eye"), L("Eye level", "Altura dos olhos").text()),
        entry(QStringLiteral("low"), L("Low angle", "Contrapicado").text()),
        entry(QStringLiteral("high"), L("High angle", "Picado").text()),
        entry(QStringLiteral("overhead"), L("Overhead", "Vista de cima").text()),
    };
}

QVariantList ShotEditorLogic::priorities() const
{
    return {
        entry(QStringLiteral("mustHave"), L("Must-have", "Obrigatório").text()),
        entry(QStringLiteral("niceToHave"), L("Nice to have", "Se houver tempo").text()),
    };
}

QVariantList ShotEditorLogic::moves() const
{
    // The empty value comes first and stands for a shot with no move.
    QVariantList out{entry(QString(), L("None", "Nenhum").text())};
    for (const Technique &t : moveTechniques())
        out.append(entry(t.id, t.name.text()));
    return out;
}

QString ShotEditorLogic::narrative() const
{
    if (!m_shot)
        return {};
    // Empty both when the shot has no technique and when there is no shot.
    const auto technique = TechniqueLibrary::technique(*m_shot);
    return technique ? technique->narrative.text() : QString();
}

QString ShotEditorLogic::titlePlaceholder() { return ShootTexts::shotTitlePlaceholder().text(); }

QString ShotEditorLogic::minutesLabel() const
{
    // Shows 0 while no shot is set, which gives "Time: 0 min".
    const QString n = QString::number(m_shot ? m_shot->minutes() : 0);
    return L("Time: ", "Tempo: ").text() + n + QStringLiteral(" min");
}

void ShotEditorLogic::stepMinutes(int direction)
{
    if (m_shot)
        m_shot->setMinutes(stepped(m_shot->minutes(), direction));
}

QString ShotEditorLogic::title() const { return m_shot ? m_title.shown(m_shot->title()) : QString(); }

QString ShotEditorLogic::titleNote() const { return m_shot ? m_title.note(m_shot->title()) : QString(); }

QString ShotEditorLogic::segment() const { return m_shot ? m_segment.shown(m_shot->segment()) : QString(); }

QString ShotEditorLogic::segmentNote() const { return m_shot ? m_segment.note(m_shot->segment()) : QString(); }

QString ShotEditorLogic::lens() const { return m_shot ? m_lens.shown(m_shot->lens()) : QString(); }

QString ShotEditorLogic::lensNote() const { return m_shot ? m_lens.note(m_shot->lens()) : QString(); }

QString ShotEditorLogic::notes() const { return m_shot ? m_notes.shown(m_shot->notes()) : QString(); }

QString ShotEditorLogic::notesNote() const { return m_shot ? m_notes.note(m_shot->notes()) : QString(); }

// When what the field would show for the stored text differs from what the user typed (for
// example, text cut at the limit), changed is emitted so the field reads back what was kept.
void ShotEditorLogic::refuseBeyondLimit(const FieldText &field, const QString &text, const QString &stored)
{
    // The field holds more than it took: it is given back what it keeps.
    if (field.shown(stored) != text)
        emit changed();
}

void ShotEditorLogic::setTitle(const QString &text)
{
    if (!m_shot)
        return;
    // edit returns nothing when there is nothing to store, and then the shot is left untouched.
    if (const auto edited = m_title.edit(text, m_shot->title()))
        m_shot->setTitle(*edited);
    // Runs after the store, so the comparison uses the text the shot now holds.
    refuseBeyondLimit(m_title, text, m_shot->title());
}

void ShotEditorLogic::setSegment(const QString &text)
{
    if (!m_shot)
        return;
    if (const auto edited = m_segment.edit(text, m_shot->segment()))
        m_shot->setSegment(*edited);
    refuseBeyondLimit(m_segment, text, m_shot->segment());
}

void ShotEditorLogic::setLens(const QString &text)
{
    if (!m_shot)
        return;
    if (const auto edited = m_lens.edit(text, m_shot->lens()))
        m_shot->setLens(*edited);
    refuseBeyondLimit(m_lens, text, m_shot->lens());
}

void ShotEditorLogic::setNotes(const QString &text)
{
    if (!m_shot)
        return;
    if (const auto edited = m_notes.edit(text, m_shot->notes()))
        m_shot->setNotes(*edited);
    refuseBeyondLimit(m_notes, text, m_shot->notes());
}
