/*
 * Declares a list model that shows every record of one type to QML, sorted by one field. Changing
 * recordType, sortBy or ascending refetches the list, and count and records announce the result.
 * The context is held weakly and its change reports are followed through one connection.
 */
#pragma once

#include "ModelContext.h"

#include <QAbstractListModel>
#include <QPointer>

// A live, sorted list of every record of one type. It follows the context's
// change reports; filtering is left to the screens, in memory.
class Query : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(QString recordType READ recordType WRITE setRecordType NOTIFY recordTypeChanged)
    Q_PROPERTY(QString sortBy READ sortBy WRITE setSortBy NOTIFY sortByChanged)
    Q_PROPERTY(bool ascending READ ascending WRITE setAscending NOTIFY ascendingChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(QList<QObject *> records READ recordObjects NOTIFY recordsChanged)

public:
    // The only role, exposed to delegates as "record".
    enum Roles { RecordRole = Qt::UserRole + 1 };

    // Reads ModelContext::main() once, at construction.
    explicit Query(QObject *parent = nullptr);
    Query(ModelContext *context, const QString &recordType, const QString &sortBy = {}, bool ascending = true,
          QObject *parent = nullptr);

    QString recordType() const { return m_type; }
    void setRecordType(const QString &type);
    QString sortBy() const { return m_sortBy; }
    void setSortBy(const QString &field);
    bool ascending() const { return m_ascending; }
    void setAscending(bool ascending);
    int count() const { return int(m_records.size()); }

    const QList<Record *> &records() const { return m_records; }
    QList<QObject *> recordObjects() const;
    Q_INVOKABLE QObject *get(int row) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void recordTypeChanged();
    void sortByChanged();
    void ascendingChanged();
    void countChanged();
    void recordsChanged();

private:
    void attach();
    void refresh();

    // Becomes null if the context is destroyed, and the next refresh then empties the list.
    QPointer<ModelContext> m_context;
    QString m_type;
    QString m_sortBy;
    bool m_ascending = true;
    // In the order fetch returned, which is what refresh compares against.
    QList<Record *> m_records;
    // The one didChange connection, which attach replaces.
    QMetaObject::Connection m_connection;
};
