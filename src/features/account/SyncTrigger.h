#pragma once

#include "services/sync/SyncLoop.h"

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

// Lives inside the root view: requests a sync each time the window becomes
// active again (not for the state it starts in) and runs the 60-second loop
// for as long as it exists. Rebuilding the root view destroys it, which
// cancels the loop; the next one starts from a full minute.
class SyncTrigger : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged)

public:
    explicit SyncTrigger(QObject *parent = nullptr);
    ~SyncTrigger() override;

    bool active() const { return *m_active; }
    void setActive(bool active);

    void classBegin() override {}
    void componentComplete() override;

    // Replaceable for tests: the sync to request and the clock the loop sleeps on.
    static void setSyncFunction(SyncLoop::SyncFunction fn);
    static void setClockFactory(std::function<std::unique_ptr<SleepClock>()> factory);
    static SyncLoop::SyncFunction syncFunction();

signals:
    void activeChanged();

private:
    std::shared_ptr<bool> m_active = std::make_shared<bool>(false);
    bool m_complete = false;
    QPointer<SyncLoop> m_loop;
};
