/*
 * Converts deliverables to and from JSON and hashes them. encodeList writes a compact array of the
 * five-key objects toJson builds, and decodeList reads it back through fromJson on an
 * all-or-nothing basis. qHash covers the same fields that operator== compares, so the two stay
 * consistent.
 */
#include "Deliverable.h"

#include <QHash>
#include <QJsonDocument>

QJsonObject Deliverable::toJson() const
{
    // The id goes out as upper-case text without braces, a form QUuid::fromString reads back.
    return QJsonObject{{QStringLiteral("id"), idText()},
                       {QStringLiteral("title"), title},
                       {QStringLiteral("length"), length},
                       {QStringLiteral("aspect"), aspect},
                       {QStringLiteral("delivered"), delivered}};
}

std::optional<Deliverable> Deliverable::fromJson(const QJsonValue &value)
{
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject o = value.toObject();
    const QJsonValue id = o.value(QStringLiteral("id"));
    const QJsonValue title = o.value(QStringLiteral("title"));
    const QJsonValue length = o.value(QStringLiteral("length"));
    const QJsonValue aspect = o.value(QStringLiteral("aspect"));
    const QJsonValue delivered = o.value(QStringLiteral("delivered"));
    // A missing key reads as Undefined and fails these type tests, as does "delivered" stored as
    // the string "true".
    if (!id.isString() || !title.isString() || !length.isString() || !aspect.isString() || !delivered.isBool())
        return std::nullopt;
    const QUuid uuid = QUuid::fromString(id.toString());
    // Text that is not a uuid parses to the null uuid and rejects the item.
    if (uuid.isNull())
        return std::nullopt;
    Deliverable d;
    d.id = uuid;
    d.title = title.toString();
    d.length = length.toString();
    d.aspect = aspect.toString();
    d.delivered = delivered.toBool();
    return d;
}

QByteArray Deliverable::encodeList(const QList<Deliverable> &list)
{
    QJsonArray array;
    for (const Deliverable &d : list)
        array.append(d.toJson());
    return QJsonDocument(array).toJson(QJsonDocument::Compact);
}

QList<Deliverable> Deliverable::decodeList(const QByteArray &json)
{
    QList<Deliverable> out;
    const QJsonDocument doc = QJsonDocument::fromJson(json);
    // Invalid JSON or a top-level object reads as an empty list.
    if (!doc.isArray())
        return out;
    for (const QJsonValue &v : doc.array()) {
        auto d = fromJson(v);
        // One bad element discards the elements already decoded too.
        if (!d)
            return {};
        out.append(*d);
    }
    return out;
}

size_t qHash(const Deliverable &d, size_t seed) noexcept
{
    // Hashes every field operator== compares, so equal deliverables hash equally.
    return qHashMulti(seed, d.id, d.title, d.length, d.aspect, d.delivered);
}
