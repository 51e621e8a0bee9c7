#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

// The field guide's list for a search text, the cards in the order of their
// sections (each card names its section), and one card's detail.
class FieldGuideLogic : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY queryChanged)
    // {id, symbol, problem, symptom, area, areaTitle} per card, section by section.
    Q_PROPERTY(QVariantList cards READ cards NOTIFY queryChanged)
    Q_PROPERTY(int cardCount READ cardCount NOTIFY queryChanged)

public:
    using QObject::QObject;

    QString query() const { return m_query; }
    void setQuery(const QString &query);
    QVariantList cards() const;
    int cardCount() const;

    // {id, symbol, problem, symptom, fixes: [{number, text}]}; empty for an unknown id.
    Q_INVOKABLE static QVariantMap card(const QString &id);

signals:
    void queryChanged();

private:
    QString m_query;
};
