#pragma once

#include "models/Technique.h"

#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>
#include <optional>

// How well the user's kit suits a technique: the ideal tool, a workable
// alternative, or nothing yet; one symbol, one colour and one sentence.
class TechniqueKitBadgeLogic : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString techniqueId READ techniqueId WRITE setTechniqueId NOTIFY changed)
    // Raw gear kinds the user owns; unknown text counts as "other".
    Q_PROPERTY(QStringList owned READ owned WRITE setOwned NOTIFY changed)
    // "ideal", "doable" or "needsGear".
    Q_PROPERTY(QString verdict READ verdictName NOTIFY changed)
    Q_PROPERTY(QString symbol READ symbol NOTIFY changed)
    Q_PROPERTY(QString status READ status NOTIFY changed)

public:
    enum class Verdict { ideal, doable, needsGear };

    explicit TechniqueKitBadgeLogic(QObject *parent = nullptr) : QObject(parent) {}

    static Verdict verdict(const Technique &technique, const QSet<GearKind> &owned);
    // The sentence; a doable one names the first (ideal) option's kind.
    static L status(const Technique &technique, const QSet<GearKind> &owned);
    static QString symbol(Verdict verdict);
    static QSet<GearKind> kinds(const QStringList &raw);

    QString techniqueId() const { return m_techniqueId; }
    void setTechniqueId(const QString &id);
    QStringList owned() const { return m_owned; }
    void setOwned(const QStringList &owned);
    QString verdictName() const;
    QString symbol() const;
    QString status() const;

signals:
    void changed();

private:
    Technique technique() const;

    QString m_techniqueId;
    QStringList m_owned;
};
