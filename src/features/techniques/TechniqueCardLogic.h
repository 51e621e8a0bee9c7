#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The card of one technique: the name laid over its media, in capitals.
class TechniqueCardLogic : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString techniqueId READ techniqueId WRITE setTechniqueId NOTIFY techniqueChanged)
    // The name in the current language, for the screen reader.
    Q_PROPERTY(QString name READ name NOTIFY techniqueChanged)
    Q_PROPERTY(QString title READ title NOTIFY techniqueChanged)

public:
    explicit TechniqueCardLogic(QObject *parent = nullptr) : QObject(parent) {}

    QString techniqueId() const { return m_id; }
    void setTechniqueId(const QString &id);
    QString name() const;
    QString title() const { return name().toUpper(); }

signals:
    void techniqueChanged();

private:
    QString m_id;
};
