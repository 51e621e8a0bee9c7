#pragma once

#include "core/movement/MovementFrame.h"
#include "models/CameraMove.h"

#include <QColor>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

// Common ground of the three movement drawings: one frame of a camera move,
// set either from QML as a move id and a loop phase or directly from C++.
class MovementCanvas : public QQuickPaintedItem {
    Q_OBJECT
    QML_ANONYMOUS
    // Raw move id ("pushIn"); an unknown id draws the locked-off shot.
    Q_PROPERTY(QString move READ move WRITE setMove NOTIFY moveChanged)
    Q_PROPERTY(double phase READ phase WRITE setPhase NOTIFY phaseChanged)
    // Screens bind these two to Theme.accent and Theme.secondaryLabel.
    Q_PROPERTY(QColor accentColor READ accentColor WRITE setAccentColor NOTIFY colorsChanged)
    Q_PROPERTY(QColor secondaryColor READ secondaryColor WRITE setSecondaryColor NOTIFY colorsChanged)
    // What a screen reader says about the drawing; bind Accessible.name to it.
    Q_PROPERTY(QString accessibleLabel READ accessibleLabel CONSTANT)

public:
    explicit MovementCanvas(QQuickItem *parent = nullptr);

    QString move() const;
    void setMove(const QString &raw);
    double phase() const { return m_phase; }
    void setPhase(double phase);
    QColor accentColor() const { return m_accent; }
    void setAccentColor(const QColor &c);
    QColor secondaryColor() const { return m_secondary; }
    void setSecondaryColor(const QColor &c);
    virtual QString accessibleLabel() const { return {}; }

    const MovementFrame &frame() const { return m_frame; }
    void setFrame(const MovementFrame &frame);

signals:
    void moveChanged();
    void phaseChanged();
    void colorsChanged();

protected:
    // Called when the move changes (not on every phase change).
    virtual void moveSet() {}
    MoveID moveId() const { return m_move; }

private:
    void refresh();

    MoveID m_move = MoveID::lockedOff;
    double m_phase = 0;
    MovementFrame m_frame;
    QColor m_accent;
    QColor m_secondary;
};

// Fixed colours the drawings use besides the themeable accent and secondary ones.
namespace MovementColors {
QColor grey();
QColor green();
QColor blue();
// The colour with its opacity multiplied by `alpha`.
QColor faded(QColor c, double alpha);
} // namespace MovementColors
