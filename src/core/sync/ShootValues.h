#pragma once

#include "Deliverable.h"
#include "SyncDocuments.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <optional>

class Shoot;

// A shoot with its shots and checklist as plain values: read from the records on
// the GUI thread in small steps, then turned into its document on any thread.
namespace SyncDocuments {

struct ShotValues {
    QString id;
    qint64 order = 0;
    QString segment;
    QString title;
    QString sizeRaw;
    QString angleRaw;
    std::optional<QString> moveID;
    QString lens;
    QString priorityRaw;
    qint64 minutes = 0;
    bool isVertical = false;
    bool done = false;
    QString notes;
};

struct ChecklistValues {
    QString id;
    QString text;
    QString phaseRaw;
    bool done = false;
    qint64 order = 0;
};

struct ShootValues {
    QString id;
    QString title;
    QString client;
    QString typeRaw;
    QString date; // in the plan file's date form
    QString locationName;
    std::optional<QJsonObject> place; // the known place the location names, if any
    bool isIndoor = false;
    bool wantsVertical = false;
    QString mediumRaw;
    QString goal;
    QString audience;
    QString notes;
    qint64 createdAtMs = 0;
    QList<ShotValues> shots;          // by order
    QList<ChecklistValues> checklist; // by order
    QList<Deliverable> deliverables;
};

// Reads one shoot; it, its shots and its checklist items get their sync ids here
// when they lack one. GUI thread.
ShootValues shootValues(Shoot *shoot);

// The shoots document of shoots read before, built on the cache, with texts
// compared in the language given. Touches no record or preference, so it runs
// on any thread.
QJsonArray shoots(const QList<ShootValues> &shoots, const Cache &cache, bool portuguese);

} // namespace SyncDocuments
