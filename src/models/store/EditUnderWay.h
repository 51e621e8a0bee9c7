#pragma once

#include <QObject>
#include <QString>

class Record;

// Work that writes into a record when it finishes (a picked file being made
// into a shot's picture, say). From its start the record counts as changed
// here, so that taking another device's copy keeps the record rather than
// remove it under the work, whose result would then land nowhere. Each edit
// under way is a child of its record: it goes with the record. It ends when
// ended or destroyed.
class EditUnderWay : public QObject {
    Q_OBJECT

public:
    // `kind` names the work, for those that follow one kind of edit.
    EditUnderWay(Record *record, const QString &kind);

    // No longer under way (right before its result is written): it leaves its
    // record at once and is destroyed at the event loop's next turn, with what
    // it holds.
    void end();

    // Whether an edit of `record` is under way; of `kind` when one is named.
    static bool on(const QObject *record, const QString &kind = QString());
};
