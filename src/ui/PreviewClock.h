#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// A shared ten-per-second tick for small animated previews. Every running
// clock fires from one timer, so a screen full of previews changes in one
// frame rather than each in a frame of its own; the timer stops when no
// clock runs.
class PreviewClock : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool running READ running WRITE setRunning NOTIFY runningChanged)

public:
    static constexpr int interval = 100; // ms

    explicit PreviewClock(QObject *parent = nullptr);
    ~PreviewClock() override;

    bool running() const { return m_running; }
    void setRunning(bool running);

signals:
    void runningChanged();
    void triggered();

private:
    bool m_running = false;
};
