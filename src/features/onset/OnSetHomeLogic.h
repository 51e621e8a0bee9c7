#pragma once

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class ModelContext;
class Shoot;

// The On Set home's choice of shoot: the first whose day is today or later,
// else the latest; the others in date order beneath it.
class OnSetHomeLogic : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // {kind: "nextHeader" | "next" | "othersHeader" | "other" | "empty", shoot?}, in screen order.
    Q_PROPERTY(QVariantList rows READ rows NOTIFY rowsChanged)
    Q_PROPERTY(QObject *next READ nextObject NOTIFY rowsChanged)
    Q_PROPERTY(bool isEmpty READ isEmpty NOTIFY rowsChanged)

public:
    explicit OnSetHomeLogic(QObject *parent = nullptr);
    explicit OnSetHomeLogic(ModelContext *context, QObject *parent = nullptr);

    // `shoots` sorted by date, oldest first.
    static Shoot *next(const QList<Shoot *> &shoots, const QDateTime &now);

    QVariantList rows() const;
    QObject *nextObject() const;
    bool isEmpty() const { return m_shoots.isEmpty(); }
    const QList<Shoot *> &shoots() const { return m_shoots; }

    // Re-reads the store and the clock (the day may have turned).
    Q_INVOKABLE void refresh();

signals:
    void rowsChanged();

private:
    QPointer<ModelContext> m_context;
    QList<Shoot *> m_shoots;
    Shoot *m_next = nullptr;
};
