#pragma once

#include "Record.h"

#include <QObject>

// One record followed by one receiver: `onChange` runs after any stored field of
// the record changes and once more when the record object goes away. Watching
// another record (or none) drops the previous one; so does destroying the watch
// or the receiver.
class RecordWatch {
public:
    RecordWatch() = default;
    RecordWatch(const RecordWatch &) = delete;
    RecordWatch &operator=(const RecordWatch &) = delete;
    ~RecordWatch() { reset(); }

    template <class Receiver, class Slot> void watch(const Record *record, Receiver *receiver, Slot onChange)
    {
        reset();
        if (!record)
            return;
        m_changed = QObject::connect(record, &Record::changed, receiver, onChange);
        m_destroyed = QObject::connect(record, &QObject::destroyed, receiver, onChange);
    }

    void reset()
    {
        QObject::disconnect(m_changed);
        QObject::disconnect(m_destroyed);
    }

private:
    QMetaObject::Connection m_changed;
    QMetaObject::Connection m_destroyed;
};
