/*
 * Picks a text's half at the moment of use, builds count texts and round-trips a text through
 * JSON: toJsonBytes compacts the object from toJson, and fromJsonBytes parses bytes before handing
 * the value to fromJson, which needs both keys as strings.
 */
#include "L.h"

#include "AppLanguage.h"
#include "NumberFormat.h"

#include <QHash>
#include <QJsonDocument>

QString L::text() const { return AppLanguage::resolved() == AppLanguage::pt ? pt : en; }

L L::plural(qint64 n, const L &one, const L &other)
{
    // Only n = 1 takes `one`; 0, 2 and -1 all take `other`.
    const L &chosen = n == 1 ? one : other;
    // Each language gets its own digits: 2000 gives "2,000" in English and "2000" in Portuguese.
    const L count = NumberFormat::grouped(n);
    // The halves are copied first because replace changes the string it is called on.
    return L(QString(chosen.en).replace(QLatin1String("%n"), count.en),
             QString(chosen.pt).replace(QLatin1String("%n"), count.pt));
}

QJsonObject L::toJson() const { return QJsonObject{{QStringLiteral("en"), en}, {QStringLiteral("pt"), pt}}; }

QByteArray L::toJsonBytes() const { return QJsonDocument(toJson()).toJson(QJsonDocument::Compact); }

std::optional<L> L::fromJson(const QJsonValue &value, QString *error)
{
    // The message is stored only when the caller passed a place for it.
    auto fail = [error](const QString &why) -> std::optional<L> {
        if (error)
            *error = why;
        return std::nullopt;
    };
    if (!value.isObject())
        return fail(QStringLiteral("expected an object with \"en\" and \"pt\""));
    const QJsonObject o = value.toObject();
    const QJsonValue en = o.value(QStringLiteral("en"));
    const QJsonValue pt = o.value(QStringLiteral("pt"));
    if (!en.isString())
        return fail(QStringLiteral("\"en\" is missing or not a string"));
    if (!pt.isString())
        return fail(QStringLiteral("\"pt\" is missing or not a string"));
    return L(en.toString(), pt.toString());
}

std::optional<L> L::fromJsonBytes(const QByteArray &bytes, QString *error)
{
    QJsonParseError parseError{};
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        if (error)
            *error = parseError.errorString();
        return std::nullopt;
    }
    // JSON that parses but is not an object, such as an array, becomes an undefined value, so
    // fromJson fails with its "expected an object" message.
    return fromJson(doc.isObject() ? QJsonValue(doc.object()) : QJsonValue(), error);
}

// Both halves are hashed, as operator== compares both.
size_t qHash(const L &l, size_t seed) noexcept { return qHashMulti(seed, l.en, l.pt); }
