#pragma once

#include "FieldText.h"
#include "GearItem.h"
#include "GearModel.h"
#include "TextBounds.h"
#include "store/RecordWatch.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

// The page of one kit item: what it is, its main switch, the quick specs and
// facts of its catalogue model (or general tips for its kind), and linking.
// Every change goes straight into the record; nothing is saved explicitly.
// The name and notes are shown within the bounds every screen keeps (a
// stored text of megabytes would hold the window for seconds); the notes
// field writes the record only when the user edits it (FieldText).
class GearDetailLogic : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(GearItem *item READ item WRITE setItem NOTIFY itemChanged)
    // False once the record has been deleted (from the list beside this page).
    Q_PROPERTY(bool present READ present NOTIFY changed)
    Q_PROPERTY(bool linked READ linked NOTIFY changed)
    Q_PROPERTY(bool canBeMain READ canBeMain NOTIFY changed)
    Q_PROPERTY(QString kindRaw READ kindRaw NOTIFY changed)
    // The name as shown: a line's worth of it.
    Q_PROPERTY(QString name READ name NOTIFY changed)
    // What the notes field shows, and the note under it ("" when shown whole).
    Q_PROPERTY(QString notes READ notes NOTIFY changed)
    Q_PROPERTY(QString notesNote READ notesNote NOTIFY changed)
    Q_PROPERTY(QString kindLabel READ kindLabel NOTIFY changed)
    Q_PROPERTY(QString symbol READ symbol NOTIFY changed)
    Q_PROPERTY(QString summary READ summary NOTIFY changed)
    Q_PROPERTY(QString mainSwitchLabel READ mainSwitchLabel NOTIFY changed)
    // Each: {title, value}.
    Q_PROPERTY(QVariantList quickSpecs READ quickSpecList NOTIFY changed)
    Q_PROPERTY(QString factsHeader READ factsHeader NOTIFY changed)
    // Each: {title, detail}.
    Q_PROPERTY(QVariantList facts READ factList NOTIFY changed)
    Q_PROPERTY(QString linkButtonText READ linkButtonText NOTIFY changed)

public:
    struct SpecRow {
        QString title;
        QString value;

        bool operator==(const SpecRow &) const = default;
    };

    explicit GearDetailLogic(QObject *parent = nullptr) : QObject(parent) {}

    // The rows for a linked model, titles in the current language: body rows
    // when it has a body, else lens rows, else none. Empty for no model.
    static QList<SpecRow> quickSpecs(const GearModel *model);
    // On: the item becomes the only main one of its group. Off: only the item
    // is cleared. Does nothing for an item that cannot be main.
    static void setPrimary(GearItem *item, bool on, const QList<GearItem *> &gear);
    // Links the item to a model: its id, then its kind, then "brand name".
    static void link(GearItem *item, const GearModel &model);
    static L mainSwitchLabel(GearKind kind);

    GearItem *item() const { return m_item; }
    void setItem(GearItem *item);

    bool present() const;
    bool linked() const { return model() != nullptr; }
    bool canBeMain() const;
    QString kindRaw() const;
    QString name() const;
    QString notes() const;
    QString notesNote() const;
    QString kindLabel() const;
    QString symbol() const;
    QString summary() const;
    QString mainSwitchLabel() const;
    QVariantList quickSpecList() const;
    QString factsHeader() const;
    QVariantList factList() const;
    QString linkButtonText() const;

    Q_INVOKABLE void setPrimary(bool on);
    Q_INVOKABLE void unlink();
    // What the notes field holds after a change: the record takes the user's
    // edit of it, nothing when the field holds what it was given.
    Q_INVOKABLE void setNotes(const QString &text);
    // The catalogue picker's choice, by model id.
    Q_INVOKABLE void link(const QString &modelId);

signals:
    void itemChanged();
    void changed();

private:
    const GearModel *model() const;
    GearKind kind() const;

    QPointer<GearItem> m_item;
    RecordWatch m_watch;
    FieldText m_notes{TextBounds::notesLength};
    QMetaObject::Connection m_contextConnection;
};
