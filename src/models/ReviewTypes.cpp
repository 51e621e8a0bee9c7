/*
 * This file gives the raw names of the three review enums and the JSON encoding of checks, time
 * points and timelines. Decoders are strict: they stop at the first bad value, return nullopt, and
 * write a message into the optional error string through failWith. enumMember and textMember read
 * one member each, and parse turns bytes into a document. Each name table is indexed by int(enum),
 * and enumFromRaw reads back by scanning EnumTraits::all against these names. Each table must
 * therefore follow its enum's declaration order exactly.
 */
#include "ReviewTypes.h"

#include <QHash>
#include <QJsonDocument>
#include <cmath>

const char *EnumTraits<CheckID>::raw(CheckID id)
{
    // There are 18 names indexed by int(id), so adding a CheckID case needs a name in the same
    // position here and a larger count in EnumTraits<CheckID>::all.
    static const char *const names[] = {
        "exposure",   "highlights", "exposureStability", "whiteBalance",    "shake",         "smoothness",
        "holds",      "horizon",    "framing",           "faceFocus",       "audioClipping", "audioLevel",
        "audioNoise", "duration",   "frameRate",         "handheldShutter", "highISO",       "file",
    };
    return names[int(id)];
}

const char *EnumTraits<CheckStatus>::raw(CheckStatus status)
{
    // For example, int(CheckStatus::pass) is 2, which gives "pass".
    static const char *const names[] = {"fail", "warn", "pass", "info"};
    return names[int(status)];
}

const char *EnumTraits<ReviewKind>::raw(ReviewKind kind)
{
    // These names match the literals that ReviewRecord's initializer writes into kindRaw.
    static const char *const names[] = {"video", "photo"};
    return names[int(kind)];
}

namespace {
// The error pointer may be null, and callers that pass nullptr only get the nullopt.
template <class T> std::optional<T> failWith(QString *error, const QString &why)
{
    if (error)
        *error = why;
    return std::nullopt;
}

// The two failures give different messages: {"id": 3} is reported as missing or not a string.
// {"id": "Exposure"} is reported as an unknown value, because the match is case-sensitive.
template <class E> std::optional<E> enumMember(const QJsonObject &o, const QString &key, QString *error)
{
    const QJsonValue v = o.value(key);
    if (!v.isString())
        return failWith<E>(error, QStringLiteral("\"%1\" is missing or not a string").arg(key));
    const auto e = enumFromRaw<E>(v.toString());
    if (!e)
        return failWith<E>(error, QStringLiteral("\"%1\" has an unknown value \"%2\"").arg(key, v.toString()));
    return e;
}

// L's own message is prefixed with the key, giving the form "\"why\": <message from L>".
std::optional<L> textMember(const QJsonObject &o, const QString &key, QString *error)
{
    QString why;
    auto l = L::fromJson(o.value(key), &why);
    if (!l)
        return failWith<L>(error, QStringLiteral("\"%1\": %2").arg(key, why));
    return l;
}

// This only parses; whether the document is an array or an object is checked by each caller.
std::optional<QJsonDocument> parse(const QByteArray &bytes, QString *error)
{
    QJsonParseError parseError{};
    QJsonDocument doc = QJsonDocument::fromJson(bytes, &parseError);
    if (parseError.error != QJsonParseError::NoError)
        return failWith<QJsonDocument>(error, parseError.errorString());
    return doc;
}
} // namespace

QJsonObject ReviewCheck::toJson() const
{
    QJsonObject o{
        {QStringLiteral("id"), rawValue(id)},      {QStringLiteral("status"), rawValue(status)},
        {QStringLiteral("value"), value.toJson()}, {QStringLiteral("what"), what.toJson()},
        {QStringLiteral("why"), why.toJson()},
    };
    // The "fix" key is written only when there is advice, so an absent fix leaves no key at all.
    if (fix)
        o.insert(QStringLiteral("fix"), fix->toJson());
    return o;
}

std::optional<ReviewCheck> ReviewCheck::fromJson(const QJsonValue &json, QString *error)
{
    if (!json.isObject())
        return failWith<ReviewCheck>(error, QStringLiteral("a check must be an object"));
    const QJsonObject o = json.toObject();
    ReviewCheck c;
    // The id is checked before the status, so when both are bad the error names "id".
    const auto id = enumMember<CheckID>(o, QStringLiteral("id"), error);
    if (!id)
        return std::nullopt;
    const auto status = enumMember<CheckStatus>(o, QStringLiteral("status"), error);
    if (!status)
        return std::nullopt;
    c.id = *id;
    c.status = *status;
    // Each pair links a JSON key to a pointer to a member, and the first of value, what and why
    // that fails decides the error.
    for (auto [key, field] : {std::pair{"value", &ReviewCheck::value}, std::pair{"what", &ReviewCheck::what},
                              std::pair{"why", &ReviewCheck::why}}) {
        auto l = textMember(o, QString::fromLatin1(key), error);
        if (!l)
            return std::nullopt;
        c.*field = *l;
    }
    const QJsonValue fix = o.value(QStringLiteral("fix"));
    // A missing or JSON-null "fix" leaves fix absent; any other value must decode as L, or the
    // whole check fails.
    if (!fix.isUndefined() && !fix.isNull()) {
        auto l = textMember(o, QStringLiteral("fix"), error);
        if (!l)
            return std::nullopt;
        c.fix = *l;
    }
    return c;
}

QByteArray ReviewCheck::listToJsonBytes(const QList<ReviewCheck> &checks)
{
    QJsonArray array;
    for (const ReviewCheck &c : checks)
        array.append(c.toJson());
    // This is compact output, so an empty list encodes as "[]".
    return QJsonDocument(array).toJson(QJsonDocument::Compact);
}

std::optional<QList<ReviewCheck>> ReviewCheck::listFromJsonBytes(const QByteArray &bytes, QString *error)
{
    const auto doc = parse(bytes, error);
    if (!doc)
        return std::nullopt;
    if (!doc->isArray())
        return failWith<QList<ReviewCheck>>(error, QStringLiteral("expected an array of checks"));
    QList<ReviewCheck> checks;
    const QJsonArray array = doc->array();
    checks.reserve(array.size());
    for (const QJsonValue &v : array) {
        // The error message comes from the bad element and does not say which index it was.
        auto c = fromJson(v, error);
        if (!c)
            return std::nullopt;
        checks.append(*c);
    }
    return checks;
}

size_t qHash(const ReviewCheck &c, size_t seed) noexcept
{
    // Both has_value and value_or(L()) are hashed, so an absent fix and a present default L hash
    // differently, which is consistent with operator==.
    return qHashMulti(seed, int(c.id), int(c.status), c.value, c.what, c.why, c.fix.has_value(), c.fix.value_or(L()));
}

QJsonObject TimePoint::toJson() const { return QJsonObject{{QStringLiteral("t"), t}, {QStringLiteral("v"), v}}; }

std::optional<TimePoint> TimePoint::fromJson(const QJsonValue &json, QString *error)
{
    if (!json.isObject())
        return failWith<TimePoint>(error, QStringLiteral("a time point must be an object"));
    const QJsonObject o = json.toObject();
    const QJsonValue t = o.value(QStringLiteral("t"));
    const QJsonValue v = o.value(QStringLiteral("v"));
    // Only JSON numbers are accepted, so "1.5" written as a string is rejected.
    if (!t.isDouble())
        return failWith<TimePoint>(error, QStringLiteral("\"t\" is missing or not a number"));
    if (!v.isDouble())
        return failWith<TimePoint>(error, QStringLiteral("\"v\" is missing or not a number"));
    return TimePoint{t.toDouble(), v.toDouble()};
}

namespace {
// These are parallel arrays: entry i pairs a JSON key with the ReviewTimeline member, and the
// loops below run over all three.
const char *const seriesKeys[] = {"exposure", "motion", "audio"};
constexpr QList<TimePoint> ReviewTimeline::*seriesFields[] = {&ReviewTimeline::exposure, &ReviewTimeline::motion,
                                                              &ReviewTimeline::audio};
} // namespace

std::optional<QJsonObject> ReviewTimeline::toJson() const
{
    QJsonObject o;
    for (int i = 0; i < 3; ++i) {
        QJsonArray array;
        for (const TimePoint &p : this->*seriesFields[i]) {
            // One non-finite point in any series discards the whole object, not only that series.
            if (!std::isfinite(p.t) || !std::isfinite(p.v))
                return std::nullopt;
            array.append(p.toJson());
        }
        o.insert(QString::fromLatin1(seriesKeys[i]), array);
    }
    return o;
}

QByteArray ReviewTimeline::toJsonBytes() const
{
    const auto o = toJson();
    // A timeline that cannot be encoded gives empty bytes, never partial JSON.
    return o ? QJsonDocument(*o).toJson(QJsonDocument::Compact) : QByteArray();
}

std::optional<ReviewTimeline> ReviewTimeline::fromJson(const QJsonValue &json, QString *error)
{
    if (!json.isObject())
        return failWith<ReviewTimeline>(error, QStringLiteral("a timeline must be an object"));
    const QJsonObject o = json.toObject();
    ReviewTimeline timeline;
    for (int i = 0; i < 3; ++i) {
        const QString key = QString::fromLatin1(seriesKeys[i]);
        const QJsonValue series = o.value(key);
        if (!series.isArray())
            return failWith<ReviewTimeline>(error, QStringLiteral("\"%1\" is missing or not an array").arg(key));
        // The reference points into the timeline's own member, so the appended points land in the
        // result directly.
        QList<TimePoint> &points = timeline.*seriesFields[i];
        for (const QJsonValue &v : series.toArray()) {
            auto p = TimePoint::fromJson(v, error);
            if (!p)
                return std::nullopt;
            points.append(*p);
        }
    }
    return timeline;
}

std::optional<ReviewTimeline> ReviewTimeline::fromJsonBytes(const QByteArray &bytes, QString *error)
{
    const auto doc = parse(bytes, error);
    if (!doc)
        return std::nullopt;
    // A document that is not an object is passed as an undefined value, so fromJson reports "a
    // timeline must be an object".
    return fromJson(doc->isObject() ? QJsonValue(doc->object()) : QJsonValue(), error);
}
