#pragma once

#include "ModelContext.h"

#include <QTimer>
#include <memory>

// Whether `changed` is the schema of one of `Types`.
template <class... Types> bool isRecordType(const RecordSchema *changed)
{
    return ((changed == &Types::staticSchema()) || ...);
}

// Runs `onChange` on `receiver` whenever records of one of `Types` change in
// `context`, at once, from inside the change.
template <class... Types, class Receiver, class OnChange>
QMetaObject::Connection whenChanged(ModelContext *context, Receiver *receiver, OnChange onChange)
{
    static_assert(sizeof...(Types) > 0, "name the record types to follow");
    if (!context)
        return {};
    return QObject::connect(context, &ModelContext::didChange, receiver, [=](const RecordSchema *changed) {
        if (isRecordType<Types...>(changed))
            onChange();
    });
}

// Runs `refresh` on `receiver` once after the current event whenever records of
// one of `Types` change in `context`: a burst of changes gives one refresh, and
// a row that changed or deleted its own record is never torn down inside its
// handler.
template <class... Types, class Receiver, class Refresh>
QMetaObject::Connection refreshAfterChanges(ModelContext *context, Receiver *receiver, Refresh refresh)
{
    auto pending = std::make_shared<bool>(false);
    return whenChanged<Types...>(context, receiver, [=] {
        if (*pending)
            return;
        *pending = true;
        QTimer::singleShot(0, receiver, [=] {
            *pending = false;
            refresh();
        });
    });
}
