#include "StoryboardPick.h"

#include "Shot.h"
#include "Storyboard.h"
#include "store/EditUnderWay.h"

#include <QCoreApplication>
#include <QFutureWatcher>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

namespace {

// A pick under way is an edit of its shot under way, of this kind.
const QString kind = QStringLiteral("storyboardPick");

} // namespace

QThreadPool *StoryboardPick::pool()
{
    // One picture at a time: each may take a few hundred megabytes while decoded.
    static QThreadPool *pool = [] {
        auto *p = new QThreadPool(QCoreApplication::instance());
        p->setMaxThreadCount(1);
        return p;
    }();
    return pool;
}

StoryboardPicks *StoryboardPicks::instance()
{
    static auto *picks = new StoryboardPicks(QCoreApplication::instance());
    return picks;
}

StoryboardPick::StoryboardPick(QObject *parent) : QObject(parent)
{
    connect(StoryboardPicks::instance(), &StoryboardPicks::changed, this, &StoryboardPick::update);
}

QObject *StoryboardPick::shotObject() const { return m_shot; }

void StoryboardPick::setShot(QObject *shot)
{
    auto *s = qobject_cast<Shot *>(shot);
    if (s == m_shot)
        return;
    m_shot = s;
    emit shotChanged();
    update(s);
}

bool StoryboardPick::busy() const { return m_busy; }

bool StoryboardPick::picking(const QObject *shot) { return EditUnderWay::on(shot, kind); }

void StoryboardPick::update(QObject *shot)
{
    if (shot != m_shot)
        return;
    const bool busy = picking(m_shot);
    if (busy == m_busy)
        return;
    m_busy = busy;
    emit busyChanged();
}

void StoryboardPick::pick(const QUrl &file)
{
    Shot *shot = m_shot;
    if (!shot)
        return;
    const QString path = file.isLocalFile() ? file.toLocalFile() : file.toString();
    // Under way from now on: a sync pass that reaches the shot before the
    // picture lands keeps the shot as changed here.
    auto *edit = new EditUnderWay(shot, kind);
    auto *job = new QFutureWatcher<StoryboardLogic::Picked>(edit);
    const QPointer<StoryboardPick> from(this);
    connect(job, &QFutureWatcherBase::finished, shot, [job, edit, shot, from] {
        const QFuture<StoryboardLogic::Picked> future = job->future();
        const StoryboardLogic::Picked outcome = future.resultCount() > 0 ? future.result() : StoryboardLogic::Picked{};
        // No longer under way before the picture lands, so that what shows it
        // finds the pick over.
        edit->end();
        // A shot removed from the store but not yet let go takes nothing.
        if (outcome.bytes && !shot->isDeleted())
            shot->setStoryboard(*outcome.bytes);
        emit StoryboardPicks::instance()->changed(shot);
        if (from)
            emit from->finished(outcome.message.text());
    });
    job->setFuture(QtConcurrent::run(pool(), [path] { return StoryboardLogic::picked(path); }));
    emit StoryboardPicks::instance()->changed(shot);
}
