#pragma once

#include "backend/BackendError.h"

#include <QEventLoop>
#include <QTimer>
#include <optional>
#include <qcoro/qcorotask.h>
#include <type_traits>

// Runs a coroutine to its end in a nested event loop and keeps its result or
// the BackendError it threw. Gives up after `timeoutMs` (timedOut is set).
namespace TaskRunner {

struct Empty {};

template <typename T> struct Outcome {
    std::optional<std::conditional_t<std::is_void_v<T>, Empty, T>> value;
    std::optional<BackendError> error;
    bool timedOut = false;
    bool ok() const { return value.has_value(); }
};

namespace detail {
template <typename T> QCoro::Task<> drive(QCoro::Task<T> task, Outcome<T> *out, bool *done, QEventLoop *loop)
{
    try {
        if constexpr (std::is_void_v<T>) {
            co_await task;
            out->value = Empty{};
        } else {
            out->value = co_await task;
        }
    } catch (const BackendError &e) {
        out->error = e;
    }
    *done = true;
    loop->quit();
}
} // namespace detail

template <typename T> Outcome<T> run(QCoro::Task<T> task, int timeoutMs = 60000)
{
    Outcome<T> out;
    QEventLoop loop;
    bool done = false;
    detail::drive(std::move(task), &out, &done, &loop);
    if (!done) {
        QTimer::singleShot(timeoutMs, &loop, [&] {
            out.timedOut = true;
            loop.quit();
        });
        loop.exec();
    }
    return out;
}

} // namespace TaskRunner
