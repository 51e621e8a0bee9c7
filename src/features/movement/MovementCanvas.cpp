/*
 * Holds the move, phase and colours common to the movement drawings and turns move and phase into
 * a MovementFrame through MoveAnimations::frame. A move change calls the subclass hook moveSet
 * before refreshing, and setFrame lets C++ set a frame directly. Each change ends in update, which
 * schedules a repaint.
 */
#include "MovementCanvas.h"

#include "core/movement/MoveAnimations.h"

MovementCanvas::MovementCanvas(QQuickItem *parent)
    : QQuickPaintedItem(parent), m_accent(QColor(0xf2, 0xa3, 0x3a)), m_secondary(QColor(60, 60, 67, 153))
{
    setAntialiasing(true);
    // The frame is computed at construction, so a drawing shows the locked-off shot before any
    // property is set.
    refresh();
}

QString MovementCanvas::move() const { return rawValue(m_move); }

void MovementCanvas::setMove(const QString &raw)
{
    const MoveID id = enumFromRaw(raw, MoveID::lockedOff);
    if (id == m_move)
        return;
    m_move = id;
    moveSet();
    refresh();
    emit moveChanged();
}

void MovementCanvas::setPhase(double phase)
{
    if (phase == m_phase)
        return;
    m_phase = phase;
    refresh();
    emit phaseChanged();
}

void MovementCanvas::setAccentColor(const QColor &c)
{
    if (c == m_accent)
        return;
    m_accent = c;
    // Colours do not change the frame, so a repaint is enough.
    update();
    emit colorsChanged();
}

void MovementCanvas::setSecondaryColor(const QColor &c)
{
    if (c == m_secondary)
        return;
    m_secondary = c;
    update();
    emit colorsChanged();
}

void MovementCanvas::setFrame(const MovementFrame &frame)
{
    m_frame = frame;
    update();
}

void MovementCanvas::refresh() { setFrame(MoveAnimations::frame(m_move, m_phase)); }

namespace MovementColors {
QColor grey() { return QColor(142, 142, 147); }
QColor green() { return QColor(52, 199, 89); }
QColor blue() { return QColor(0, 122, 255); }
// Multiplies rather than replaces the opacity: a colour at alpha 0.6 faded by 0.5 ends at 0.3.
QColor faded(QColor c, double alpha)
{
    c.setAlphaF(float(c.alphaF() * alpha));
    return c;
}
} // namespace MovementColors
