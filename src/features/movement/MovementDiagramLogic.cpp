/*
 * Keeps a move's diagram loop in time with a clock. While playing, each advance derives the phase
 * from the seconds since m_startMicros through MovementLoop::runningPhase. Pausing turns the
 * elapsed time into a scrub value and shows that; resuming moves m_startMicros back so the running
 * phase continues from the scrub position. The At variants take the clock reading as an argument.
 */
#include "MovementDiagramLogic.h"

#include "MovementLibrary.h"
#include "core/movement/MovementLoop.h"
#include "models/Clock.h"
#include "models/L.h"

#include <algorithm>
#include <cmath>

namespace {
bool drawsSideOn(MoveID id)
{
    // A move with no library entry is drawn top-down.
    const auto description = MovementLibrary::move(id);
    return description && description->diagram == CameraMove::DiagramView::side;
}
} // namespace

// The loop starts at phase 0 the moment the diagram is made.
MovementDiagramLogic::MovementDiagramLogic(QObject *parent) : QObject(parent), m_startMicros(Clock::nowMicros())
{
    // Set here because setMove returns early for the default move id.
    m_sideView = drawsSideOn(m_move);
}

QString MovementDiagramLogic::move() const { return rawValue(m_move); }

void MovementDiagramLogic::setMove(const QString &raw)
{
    const MoveID id = enumFromRaw(raw, MoveID::lockedOff);
    if (id == m_move)
        return;
    m_move = id;
    m_sideView = drawsSideOn(id);
    emit moveChanged();
    emit phaseChanged(); // the hold badge depends on the move too
}

double MovementDiagramLogic::period() const { return MovementLoop::period(m_move); }

void MovementDiagramLogic::setScrub(double scrub)
{
    // Clamped before the comparison, so a slider value beyond the range that clamps to the current
    // scrub emits nothing.
    scrub = std::clamp(scrub, 0.0, MovementLoop::scrubMaximum);
    if (scrub == m_scrub)
        return;
    m_scrub = scrub;
    emit scrubChanged();
    // While playing, the clock sets the phase; the scrub only takes effect on the next resume.
    if (!m_playing)
        setPhase(m_scrub);
}

double MovementDiagramLogic::scrubMaximum() const { return MovementLoop::scrubMaximum; }

bool MovementDiagramLogic::holdVisible() const { return MovementLoop::isHolding(m_move, m_phase); }

QString MovementDiagramLogic::playPauseLabel() const
{
    return m_playing ? L("Pause", "Pausa").text() : L("Play", "Reproduzir").text();
}

QString MovementDiagramLogic::holdText() const { return L("HOLD", "SEGURA").text(); }

QString MovementDiagramLogic::helpText() const
{
    return L("Pause and drag to scrub through the move. The amber dot marks the holds at the start and end.",
             "Pausa e arrasta para percorrer o movimento. O ponto âmbar marca as pausas no início e no fim.")
        .text();
}

void MovementDiagramLogic::advance() { advanceAt(Clock::nowMicros()); }

void MovementDiagramLogic::togglePlaying() { togglePlayingAt(Clock::nowMicros()); }

// 2,500,000 microseconds after the start gives 2.5 seconds.
double MovementDiagramLogic::elapsedAt(qint64 nowMicros) const { return double(nowMicros - m_startMicros) / 1e6; }

void MovementDiagramLogic::advanceAt(qint64 nowMicros)
{
    // Paused, the phase stays where the scrub put it.
    if (m_playing)
        setPhase(MovementLoop::runningPhase(elapsedAt(nowMicros), period()));
}

void MovementDiagramLogic::togglePlayingAt(qint64 nowMicros)
{
    if (m_playing) {
        // Freeze exactly what is on screen now; the slider cannot show a
        // phase outside its range, so the frozen value is kept inside it.
        const double frozen = MovementLoop::scrubOnPause(elapsedAt(nowMicros), period());
        m_playing = false;
        if (frozen != m_scrub) {
            m_scrub = frozen;
            emit scrubChanged();
        }
        // m_playing is already false, so later advance calls leave this phase alone.
        setPhase(m_scrub);
    } else {
        // Backdates the start so the elapsed time at nowMicros equals the offset for the scrub; an
        // offset of 1.2 s puts the start 1,200,000 microseconds before now.
        m_startMicros = nowMicros - std::llround(MovementLoop::startOffsetForScrub(m_scrub, period()) * 1e6);
        m_playing = true;
        // Set at once so the shown phase does not wait for the next advance.
        setPhase(MovementLoop::runningPhase(elapsedAt(nowMicros), period()));
    }
    emit playingChanged();
}

void MovementDiagramLogic::setPhase(double phase)
{
    // Exact comparison: an unchanged phase on consecutive frames emits nothing.
    if (phase == m_phase)
        return;
    m_phase = phase;
    emit phaseChanged();
}
