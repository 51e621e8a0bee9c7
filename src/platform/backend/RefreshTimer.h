#pragma once

#include <QObject>
#include <QTimer>
#include <chrono>

// What the backend client waits on before it refreshes the session: one
// single-shot wait that reports `fired`. The real one is a QTimer; tests put
// in a manual one so that minutes of token lifetime pass at once.
class RefreshTimer : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;
    virtual void start(std::chrono::milliseconds wait) = 0;
    virtual void stop() = 0;

signals:
    void fired();
};

class QTimerRefreshTimer : public RefreshTimer {
    Q_OBJECT

public:
    explicit QTimerRefreshTimer(QObject *parent = nullptr);
    void start(std::chrono::milliseconds wait) override { m_timer.start(wait); }
    void stop() override { m_timer.stop(); }

private:
    QTimer m_timer;
};
