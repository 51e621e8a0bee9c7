#pragma once

#include "ChecklistRowModel.h"
#include "Deliverable.h"
#include "DeliverableRowsModel.h"
#include "L.h"
#include "ShootVocabulary.h"
#include "ShotRowsModel.h"
#include "store/RecordWatch.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <optional>

class ModelContext;
class Shoot;
class Shot;
struct SunTimes;
class QTimeZone;

// Shots gathered under one segment text, in shot order.
struct ShotSegment {
    QString title;
    QList<Shot *> shots;
    bool operator==(const ShotSegment &) const = default;
};

// One shoot's screen: the header, the tabs, the shot list by segment, the
// checklists, light and sound advice and deliverables, and the edits made there.
class ShootDetailLogic : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject *shoot READ shootObject WRITE setShoot NOTIFY shootChanged)
    Q_PROPERTY(QString title READ title NOTIFY headerChanged)
    // typeLine, typeSymbol, dateLine, placeLine, goalLine, sun ({sunrise, golden, sunset} or null), stats [{value,
    // label}]
    Q_PROPERTY(QVariantMap header READ header NOTIFY headerChanged)
    // Each: {title, shots (Shot list)}.
    Q_PROPERTY(QVariantList segments READ segmentList NOTIFY segmentsChanged)
    // The same as one flat list for one repeater: {header} rows, then {shot, first, last} rows.
    // The segments as one list model: a header row per segment, then its shots.
    Q_PROPERTY(QAbstractItemModel *shotRows READ shotRows CONSTANT)
    // The gear and the client checklists, each as a list model of its items.
    Q_PROPERTY(QAbstractItemModel *gearItems READ gearItems CONSTANT)
    Q_PROPERTY(QAbstractItemModel *clientItems READ clientItems CONSTANT)
    Q_PROPERTY(QStringList lighting READ lighting NOTIFY headerChanged)
    Q_PROPERTY(QStringList audio READ audio NOTIFY headerChanged)
    // Each: {title, line, delivered}, in stored order.
    Q_PROPERTY(QVariantList deliverables READ deliverableList NOTIFY headerChanged)
    // The same as a list model, for a view that makes only the rows it shows.
    Q_PROPERTY(QAbstractItemModel *deliverableRows READ deliverableRows CONSTANT)
    Q_PROPERTY(QVariantList tabs READ tabs CONSTANT)

public:
    enum class Tab { shots, gear, lightSound, deliver, client };

    explicit ShootDetailLogic(QObject *parent = nullptr);

    // Segments in order of first appearance among the ordered shots; texts compared whole.
    static QList<ShotSegment> segments(const QList<Shot *> &orderedShots);
    // A hand-made shot after the last one (order + 1, its segment), or order 1 in "Extra".
    static Shot *addShot(Shoot *shoot);
    // The three header numbers: shots, must-haves and planned hours.
    static QStringList statValues(const Shoot *shoot);
    static QString typeLine(const Shoot *shoot);
    static QString dateLine(const Shoot *shoot);
    static QString placeLine(const Shoot *shoot);
    // Local times of day in `zone`, cut to the minute: sunrise, golden hour, sunset.
    static QStringList sunLine(const SunTimes &sun, const QTimeZone &zone);
    // The playbook's lighting lines for the shoot's conditions, and its audio lines.
    static QList<L> lightingLines(const Shoot *shoot);
    static QList<L> audioLines(const Shoot *shoot);

    QObject *shootObject() const;
    void setShoot(QObject *shoot);
    QString title() const;
    QVariantMap header() const;
    QVariantList segmentList() const;
    ShotRowsModel *shotRows() { return &m_shotRows; }
    const QList<ShotSegment> &currentSegments() const { return m_segments; }
    ChecklistRowModel *gearItems() { return &m_gearItems; }
    ChecklistRowModel *clientItems() { return &m_clientItems; }
    DeliverableRowsModel *deliverableRows();
    QStringList lighting() const;
    QStringList audio() const;
    QVariantList deliverableList() const;
    QVariantList tabs() const;

    Q_INVOKABLE QObject *addShot();
    Q_INVOKABLE void deleteShot(QObject *shot);
    Q_INVOKABLE void setDelivered(int index, bool delivered);

signals:
    void shootChanged();
    void headerChanged();
    void segmentsChanged();
    // The shoot was deleted (elsewhere, or from the list beside this screen).
    void shootRemoved();

private:
    void scheduleRefresh();
    void refresh();

    QPointer<Shoot> m_shoot;
    QList<ShotSegment> m_segments;
    ShotRowsModel m_shotRows;
    ChecklistRowModel m_gearItems;
    ChecklistRowModel m_clientItems;
    DeliverableRowsModel m_deliverableRows;
    // The page opens on its shots: the deliverables are decoded on a worker
    // meanwhile, and become rows the first time they are asked for, so a long
    // list of them holds neither the first frame nor the tab change.
    void decodeDeliverables();
    bool m_deliverablesShown = false;
    // Bumped whenever the stored deliverables may have changed: a decode
    // started before then is stale.
    int m_deliverablesGeneration = 0;
    std::optional<QList<Deliverable>> m_decodedDeliverables;
    bool m_pending = false;
    bool m_removed = false;
};

// What a shot row shows besides the record's own fields: the size code, the
// technique and the minutes.
class ShotRowLogic : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject *shot READ shotObject WRITE setShot NOTIFY changed)
    Q_PROPERTY(QString sizeCode READ sizeCode NOTIFY changed)
    Q_PROPERTY(QString minutes READ minutes NOTIFY changed)
    Q_PROPERTY(bool mustHave READ mustHave NOTIFY changed)
    // Empty when the move names no library technique.
    Q_PROPERTY(QString techniqueID READ techniqueID NOTIFY changed)
    Q_PROPERTY(QString techniqueName READ techniqueName NOTIFY changed)
    // The row's name for a screen reader: the title, or for a shot without
    // one what the editor's empty title field shows.
    Q_PROPERTY(QString spokenTitle READ spokenTitle NOTIFY changed)

public:
    using QObject::QObject;

    QObject *shotObject() const;
    void setShot(QObject *shot);
    QString sizeCode() const;
    QString spokenTitle() const;
    QString minutes() const;
    bool mustHave() const;
    QString techniqueID() const;
    QString techniqueName() const;

signals:
    void changed();

private:
    QPointer<Shot> m_shot;
    RecordWatch m_watch;
};
