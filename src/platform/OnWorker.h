#pragma once

#include <QFutureWatcher>
#include <QtConcurrent/QtConcurrentRun>
#include <coroutine>
#include <type_traits>
#include <utility>

// `co_await onWorker(f)` runs `f` on the global thread pool and resumes the
// awaiting coroutine on its own thread with the result. The coroutine is
// resumed exactly once, however often the watcher reports the end.
// `f` must work on plain values only: nothing the GUI thread may change.
template <class T> class WorkerResult {
public:
    explicit WorkerResult(QFuture<T> future) : m_future(std::move(future)) {}
    WorkerResult(WorkerResult &&other) noexcept
        : m_future(std::move(other.m_future)), m_watcher(std::exchange(other.m_watcher, nullptr))
    {}
    WorkerResult(const WorkerResult &) = delete;
    WorkerResult &operator=(const WorkerResult &) = delete;
    WorkerResult &operator=(WorkerResult &&) = delete;
    ~WorkerResult() { release(); }

    bool await_ready() const { return m_future.isFinished(); }
    void await_suspend(std::coroutine_handle<> waiting)
    {
        m_watcher = new QFutureWatcher<T>();
        QFutureWatcher<T> *watcher = m_watcher;
        QObject::connect(watcher, &QFutureWatcherBase::finished, watcher, [watcher, waiting] {
            QObject::disconnect(watcher, &QFutureWatcherBase::finished, nullptr, nullptr);
            waiting.resume();
        });
        watcher->setFuture(m_future);
    }
    T await_resume()
    {
        release();
        if constexpr (std::is_void_v<T>)
            m_future.waitForFinished();
        else
            return m_future.result();
    }

private:
    void release()
    {
        if (!m_watcher)
            return;
        QObject::disconnect(m_watcher, &QFutureWatcherBase::finished, nullptr, nullptr);
        m_watcher->deleteLater();
        m_watcher = nullptr;
    }

    QFuture<T> m_future;
    QFutureWatcher<T> *m_watcher = nullptr;
};

template <class F> auto onWorker(F &&f)
{
    using T = std::invoke_result_t<std::decay_t<F>>;
    return WorkerResult<T>(QtConcurrent::run(std::forward<F>(f)));
}

// Lets the global thread pool free a large value (a big JSON tree, say) the
// caller is done with, so that its many small releases do not hold up the
// caller's thread. The value must share nothing the caller's thread changes
// without detaching (implicitly shared Qt values are fine).
template <class T> void releaseOnWorker(T &&value)
{
    auto release = [held = std::forward<T>(value)]() mutable { std::decay_t<T> dropped = std::move(held); };
    (void)QtConcurrent::run(std::move(release));
}
