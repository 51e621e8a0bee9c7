#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

// The field guide's list for a search text, as one flat list of section
// headers and card rows, and one card's detail.
class FieldGuideLogic : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY queryChanged)
    // {header: true, key, title} then {header: false, id, symbol, problem, symptom} per card.
    Q_PROPERTY(QVariantList rows READ rows NOTIFY queryChanged)
    Q_PROPERTY(int cardCount READ cardCount NOTIFY queryChanged)

public:
    using QObject::QObject;

    QString query() const { return m_query; }
    void setQuery(const QString &query);
    QVariantList rows() const;
    int cardCount() const;

    // {id, symbol, problem, symptom, fixes: [{number, text}]}; empty for an unknown id.
    Q_INVOKABLE static QVariantMap card(const QString &id);

signals:
    void queryChanged();

private:
    QString m_query;
};
