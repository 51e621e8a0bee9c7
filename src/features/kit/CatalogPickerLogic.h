#pragma once

#include "GearKind.h"
#include "GearModel.h"

#include <QObject>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <vector>

// The list of catalogue models to match a kit item to: the item's group while
// the search text is short, every group from two characters on.
class CatalogPickerLogic : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The kit item's stored kind; unknown text is `other`.
    Q_PROPERTY(QString kindRaw READ kindRaw WRITE setKindRaw NOTIFY kindRawChanged)
    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY queryChanged)
    // Each: {id, title, kindLabel}.
    Q_PROPERTY(QVariantList models READ modelList NOTIFY modelsChanged)
    // Nothing is listed until the search text reaches every group (an item of
    // a group the catalogue has no models of): the sheet says to type.
    Q_PROPERTY(bool needsSearch READ needsSearch NOTIFY modelsChanged)

public:
    explicit CatalogPickerLogic(QObject *parent = nullptr);

    static std::vector<const GearModel *> models(GearKind kind, const QString &query);
    // Characters as the user sees them (a letter with its accent is one).
    static int characterCount(const QString &text);

    QString kindRaw() const { return m_kindRaw; }
    void setKindRaw(const QString &raw);
    QString query() const { return m_query; }
    void setQuery(const QString &query);
    QVariantList modelList() const;
    bool needsSearch() const;

signals:
    void kindRawChanged();
    void queryChanged();
    void modelsChanged();

private:
    QString m_kindRaw = QStringLiteral("other");
    QString m_query;
};
