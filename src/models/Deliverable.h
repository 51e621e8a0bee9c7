#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QUuid>
#include <optional>

// One promised output of a shoot, kept as a list inside the shoot.
struct Deliverable {
    Q_GADGET
    Q_PROPERTY(QString id READ idText)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString length MEMBER length)
    Q_PROPERTY(QString aspect MEMBER aspect)
    Q_PROPERTY(bool delivered MEMBER delivered)

public:
    QUuid id = QUuid::createUuid();
    QString title;
    QString length;
    QString aspect;
    bool delivered = false;

    QString idText() const { return id.toString(QUuid::WithoutBraces).toUpper(); }

    bool operator==(const Deliverable &o) const
    {
        return id == o.id && title == o.title && length == o.length && aspect == o.aspect && delivered == o.delivered;
    }
    bool operator!=(const Deliverable &o) const { return !(*this == o); }

    // Every key always written.
    QJsonObject toJson() const;
    // All five keys required with their types; the decoded id replaces the fresh one.
    static std::optional<Deliverable> fromJson(const QJsonValue &value);

    static QByteArray encodeList(const QList<Deliverable> &list);
    // A list that fails to decode as a whole reads as empty.
    static QList<Deliverable> decodeList(const QByteArray &json);
};

size_t qHash(const Deliverable &d, size_t seed = 0) noexcept;

Q_DECLARE_METATYPE(Deliverable)
