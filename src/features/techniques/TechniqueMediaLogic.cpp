/*
 * Picks the single thing a technique's media area shows from three inputs: a technique id, an
 * optional clip name that overrides the technique's media, and a preview flag. `choose` works
 * through fallbacks: the named clip; then the technique's own video, where a preview tries the
 * lighter ".thumb" clip first, or its image; then the animated preview of its move, if the
 * movement library knows it; and last the category placeholder. Each setter calls `update`, which
 * runs `choose` again and emits `choiceChanged` only when the result differs. All read properties
 * come from `m_choice`. Two static helpers time the animated preview's loop.
 */
#include "TechniqueMediaLogic.h"

#include "PreviewClock.h"
#include "TechniqueAssets.h"
#include "content/MovementLibrary.h"
#include "content/TechniqueLibrary.h"
#include "models/Clock.h"

#include <cmath>

namespace {
using Choice = TechniqueMediaLogic::Choice;

// What a technique without recorded media shows.
Choice withoutMedia(const Technique &technique)
{
    // A move id the movement library cannot find falls to the placeholder, like a technique with
    // no move id.
    if (technique.moveID && MovementLibrary::move(*technique.moveID))
        return Choice{Choice::Kind::animated, {}, {}, technique.moveID, {}};
    return Choice{Choice::Kind::placeholder, {}, {}, std::nullopt, symbol(technique.category)};
}

std::optional<Choice> clipChoice(const QString &name)
{
    // A clip that is not installed yields `nullopt`, so the caller moves on to its next fallback.
    if (const auto path = TechniqueAssets::clipPath(name))
        return Choice{Choice::Kind::video, name, *path, std::nullopt, {}};
    return std::nullopt;
}
} // namespace

TechniqueMediaLogic::TechniqueMediaLogic(QObject *parent) : QObject(parent) { update(); }

Choice TechniqueMediaLogic::choose(const Technique &technique, const QString &clip, bool preview)
{
    // An explicit clip is played exactly as named, preview or not.
    if (!clip.isEmpty())
        return clipChoice(clip).value_or(withoutMedia(technique));

    switch (technique.media.kind) {
    case TechniqueMedia::Kind::video: {
        // For a clip named "dolly", a preview tries "dolly.thumb" first and then "dolly". A
        // missing full clip falls through to what a technique without media shows.
        const QString thumb = technique.media.name + QStringLiteral(".thumb");
        if (preview)
            if (auto lighter = clipChoice(thumb))
                return *lighter;
        return clipChoice(technique.media.name).value_or(withoutMedia(technique));
    }
    case TechniqueMedia::Kind::image:
        if (const auto path = TechniqueAssets::imagePath(technique.media.name))
            return Choice{Choice::Kind::image, technique.media.name, *path, std::nullopt, {}};
        return withoutMedia(technique);
    // `none` leaves the switch, so the closing return also covers any value outside the enum.
    case TechniqueMedia::Kind::none:
        break;
    }
    return withoutMedia(technique);
}

double TechniqueMediaLogic::previewPhaseAt(qint64 micros)
{
    constexpr double referenceDate = 978307200; // 2001-01-01T00:00:00Z in Unix seconds
    const double t = double(micros) / 1e6 - referenceDate;
    // Seconds since the reference date, divided by the loop period, keep only their fractional
    // part: t = 8.25 gives 1.5, so the phase is 0.5.
    return std::fmod(t / previewPeriod, 1.0);
}

// The period in milliseconds divided by the clock interval, in the same unit, rounded to the
// nearest whole frame.
int TechniqueMediaLogic::previewFrames() { return int(std::lround(previewPeriod * 1000 / PreviewClock::interval)); }

double TechniqueMediaLogic::previewPhase() { return previewPhaseAt(Clock::nowMicros()); }

void TechniqueMediaLogic::setTechniqueId(const QString &id)
{
    if (id == m_techniqueId)
        return;
    m_techniqueId = id;
    update();
}

void TechniqueMediaLogic::setClipName(const QString &clip)
{
    if (clip == m_clip)
        return;
    m_clip = clip;
    update();
}

void TechniqueMediaLogic::setPreview(bool preview)
{
    if (preview == m_preview)
        return;
    m_preview = preview;
    update();
}

QString TechniqueMediaLogic::kind() const
{
    switch (m_choice.kind) {
    case Choice::Kind::video:
        return QStringLiteral("video");
    case Choice::Kind::image:
        return QStringLiteral("image");
    case Choice::Kind::animated:
        return QStringLiteral("animated");
    case Choice::Kind::placeholder:
        break;
    }
    return QStringLiteral("placeholder");
}

QUrl TechniqueMediaLogic::source() const
{
    // Animated and placeholder choices carry no path, so QML gets an empty URL for them.
    return m_choice.path.isEmpty() ? QUrl() : TechniqueAssets::urlFor(m_choice.path);
}

QString TechniqueMediaLogic::move() const { return m_choice.move ? rawValue(*m_choice.move) : QString(); }

void TechniqueMediaLogic::update()
{
    // An unknown id shows what an empty technique shows: the placeholder of its section.
    const Technique technique = TechniqueLibrary::technique(m_techniqueId).value_or(Technique{});
    // All three inputs are read on every update, whichever setter called it.
    Choice next = choose(technique, m_clip, m_preview);
    // Reporting an unchanged choice would restart a playing clip.
    if (next == m_choice)
        return;
    m_choice = std::move(next);
    emit choiceChanged();
}
