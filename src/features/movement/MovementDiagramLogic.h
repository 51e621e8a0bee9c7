#pragma once

#include "models/CameraMove.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// State and timing of MovementDiagramView: plays the move's loop from the
// clock, freezes it into the scrub value on pause, and resumes from there.
class MovementDiagramLogic : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // Raw move id ("pushIn"); an unknown id shows the locked-off shot.
    Q_PROPERTY(QString move READ move WRITE setMove NOTIFY moveChanged)
    Q_PROPERTY(bool sideView READ sideView NOTIFY moveChanged)
    Q_PROPERTY(double period READ period NOTIFY moveChanged)
    Q_PROPERTY(bool playing READ playing NOTIFY playingChanged)
    Q_PROPERTY(double scrub READ scrub WRITE setScrub NOTIFY scrubChanged)
    Q_PROPERTY(double scrubMaximum READ scrubMaximum CONSTANT)
    Q_PROPERTY(double phase READ phase NOTIFY phaseChanged)
    Q_PROPERTY(bool holdVisible READ holdVisible NOTIFY phaseChanged)
    Q_PROPERTY(QString playPauseLabel READ playPauseLabel NOTIFY playingChanged)
    Q_PROPERTY(QString holdText READ holdText CONSTANT)
    Q_PROPERTY(QString helpText READ helpText CONSTANT)

public:
    explicit MovementDiagramLogic(QObject *parent = nullptr);

    QString move() const;
    void setMove(const QString &raw);
    MoveID moveId() const { return m_move; }
    bool sideView() const { return m_sideView; }
    double period() const;
    bool playing() const { return m_playing; }
    double scrub() const { return m_scrub; }
    // Moves the slider; the shown phase follows it only while paused.
    void setScrub(double scrub);
    double scrubMaximum() const;
    double phase() const { return m_phase; }
    bool holdVisible() const;
    QString playPauseLabel() const;
    QString holdText() const;
    QString helpText() const;

    // One display frame: while playing, the phase follows the clock.
    Q_INVOKABLE void advance();
    // Pause freezes the shown phase into the slider; play resumes from it.
    Q_INVOKABLE void togglePlaying();

    // The same with an explicit clock reading (microseconds since the epoch).
    void advanceAt(qint64 nowMicros);
    void togglePlayingAt(qint64 nowMicros);

signals:
    void moveChanged();
    void playingChanged();
    void scrubChanged();
    void phaseChanged();

private:
    double elapsedAt(qint64 nowMicros) const;
    void setPhase(double phase);

    MoveID m_move = MoveID::lockedOff;
    bool m_sideView = false;
    bool m_playing = true;
    double m_scrub = 0;
    double m_phase = 0;
    qint64 m_startMicros = 0;
};
