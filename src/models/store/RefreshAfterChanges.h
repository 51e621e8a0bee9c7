#pragma once

#include "ModelContext.h"

#include <QTimer>
#include <memory>

// Runs `refresh` on `receiver` once after the current event whenever records of
// `type` change in `context`: a burst of changes gives one refresh, and a row
// that changed or deleted its own record is never torn down inside its handler.
template <class Receiver, class Refresh>
void refreshAfterChanges(ModelContext *context, const QString &type, Receiver *receiver, Refresh refresh)
{
    if (!context)
        return;
    auto pending = std::make_shared<bool>(false);
    QObject::connect(context, &ModelContext::didChange, receiver, [=](const QString &changed) {
        if (changed != type || *pending)
            return;
        *pending = true;
        QTimer::singleShot(0, receiver, [=] {
            *pending = false;
            refresh();
        });
    });
}
