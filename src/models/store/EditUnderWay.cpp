/*
 * Creates, ends and looks up the edits kept as direct children of a record.
 */
#include "EditUnderWay.h"

#include "Record.h"

#include <algorithm>

EditUnderWay::EditUnderWay(Record *record, const QString &kind) : QObject(record) { setObjectName(kind); }

void EditUnderWay::end()
{
    // Detaching first makes on() stop seeing this edit at once, before deferred deletion.
    setParent(nullptr);
    deleteLater();
}

bool EditUnderWay::on(const QObject *record, const QString &kind)
{
    if (!record)
        return false;
    const QList<EditUnderWay *> edits = record->findChildren<EditUnderWay *>(Qt::FindDirectChildrenOnly);
    return std::any_of(edits.cbegin(), edits.cend(),
                       [&kind](const EditUnderWay *edit) { return kind.isEmpty() || edit->objectName() == kind; });
}
