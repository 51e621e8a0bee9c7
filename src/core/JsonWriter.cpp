/*
 * Serialises a QJsonValue tree to text in a fixed layout, so the same tree always gives the same
 * bytes. The Writer walks the tree recursively, appending to one QString and recording the first
 * failure. Its value method dispatches on type, and array and object call back into it one level
 * deeper. JsonWriter::write builds a fresh Writer for each call and turns its text into UTF-8 only
 * when the whole walk succeeded. On failure the partial text is dropped.
 */
#include "JsonWriter.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QVariant>
#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

// One Writer writes one tree: m_out only grows and is never reset.
class Writer {
public:
    explicit Writer(const JsonWriter::Options &options) : m_options(options) {}

    // Returns false at the first value that cannot be written, and every caller stops at once and
    // passes the false up, so m_error holds that first reason; `depth` is the nesting level, used
    // only for indentation.
    bool value(const QJsonValue &v, int depth)
    {
        switch (v.type()) {
        case QJsonValue::Null:
            m_out += QLatin1String("null");
            return true;
        case QJsonValue::Bool:
            m_out += v.toBool() ? QLatin1String("true") : QLatin1String("false");
            return true;
        case QJsonValue::Double:
            return number(v);
        case QJsonValue::String:
            string(v.toString());
            return true;
        case QJsonValue::Array:
            return array(v.toArray(), depth);
        case QJsonValue::Object:
            return object(v.toObject(), depth);
        // Undefined breaks out to the error below instead of returning, so it is the only type
        // that fails here.
        case QJsonValue::Undefined:
            break;
        }
        m_error = QStringLiteral("an undefined value cannot be written as JSON");
        return false;
    }

    QString text() const { return m_out; }
    QString error() const { return m_error; }

private:
    // Starts a new line indented two spaces per level: depth 2 gives a line break and four spaces,
    // and the compact layout gets nothing.
    void newline(int depth)
    {
        if (!m_options.indented)
            return;
        m_out += QLatin1Char('\n');
        m_out += QString(depth * 2, QLatin1Char(' '));
    }

    bool number(const QJsonValue &v)
    {
        // Integers that came in as integers keep every digit.
        const QVariant variant = v.toVariant();
        if (variant.typeId() == QMetaType::LongLong) {
            m_out += QString::number(variant.toLongLong());
            return true;
        }
        const double d = v.toDouble();
        // NaN and the infinities have no JSON spelling.
        if (!std::isfinite(d)) {
            m_error = QStringLiteral("a number that is not finite cannot be written as JSON");
            return false;
        }
        // Whole values that a double holds exactly read best without a fraction.
        if (std::trunc(d) == d && std::fabs(d) < 9007199254740992.0) {
            // For example, 3.0 gives "3" and -0.0 gives "0".
            m_out += QString::number(static_cast<long long>(d));
            return true;
        }
        // Shortest text that reads back as the same double, whatever the process locale.
        char buffer[32];
        // For example, 0.1 gives "0.1"; 32 bytes are enough for the shortest form of any finite
        // double.
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, d);
        m_out += QLatin1String(buffer, result.ptr - buffer);
        return true;
    }

    // Works per UTF-16 unit: a surrogate pair passes through as its two units and becomes one
    // four-byte UTF-8 sequence in write.
    void string(const QString &s)
    {
        static const char hex[] = "0123456789abcdef";
        m_out += QLatin1Char('"');
        for (const QChar c : s) {
            const char16_t u = c.unicode();
            switch (u) {
            case u'"':
                m_out += QLatin1String("\\\"");
                break;
            case u'\\':
                m_out += QLatin1String("\\\\");
                break;
            case u'/':
                m_out += m_options.escapeSlash ? QLatin1String("\\/") : QLatin1String("/");
                break;
            case u'\b':
                m_out += QLatin1String("\\b");
                break;
            case u'\f':
                m_out += QLatin1String("\\f");
                break;
            case u'\n':
                m_out += QLatin1String("\\n");
                break;
            case u'\r':
                m_out += QLatin1String("\\r");
                break;
            case u'\t':
                m_out += QLatin1String("\\t");
                break;
            default:
                if (u < 0x20) {
                    m_out += QLatin1String("\\u00");
                    m_out += QLatin1Char(hex[u >> 4]);
                    m_out += QLatin1Char(hex[u & 0xf]);
                } else {
                    m_out += c;
                }
            }
        }
        m_out += QLatin1Char('"');
    }

    bool array(const QJsonArray &a, int depth)
    {
        // Empty containers stay on one line even in the indented layout.
        if (a.isEmpty()) {
            m_out += QLatin1String("[]");
            return true;
        }
        m_out += QLatin1Char('[');
        bool first = true;
        for (const QJsonValue &element : a) {
            // The comma comes before the line break, so the indented layout gives "[\n  1,\n
            // 2\n]".
            if (!first)
                m_out += QLatin1Char(',');
            first = false;
            newline(depth + 1);
            if (!value(element, depth + 1))
                return false;
        }
        // The closing bracket goes back to the container's own indentation.
        newline(depth);
        m_out += QLatin1Char(']');
        return true;
    }

    bool object(const QJsonObject &o, int depth)
    {
        if (o.isEmpty()) {
            m_out += QLatin1String("{}");
            return true;
        }
        // UTF-8 byte order is code-point order; UTF-16 order is not (surrogates
        // sort below U+E000..U+FFFF).
        QList<std::pair<QByteArray, QString>> keys;
        keys.reserve(o.size());
        for (auto it = o.begin(); it != o.end(); ++it)
            keys.append({it.key().toUtf8(), it.key()});
        // For example, with U+FF01 and U+1F600, UTF-16 would put the emoji first (its unit D83D is
        // below FF01), while UTF-8 compares EF with F0 and puts U+FF01 first, as code points do.
        // QJsonObject keys are unique, so there are no ties.
        std::sort(keys.begin(), keys.end(), [](const auto &a, const auto &b) { return a.first < b.first; });

        m_out += QLatin1Char('{');
        bool first = true;
        for (const auto &key : keys) {
            if (!first)
                m_out += QLatin1Char(',');
            first = false;
            newline(depth + 1);
            // Written from the original QString through the same escaping as values; the UTF-8
            // copy serves only for sorting.
            string(key.second);
            m_out += m_options.indented ? QLatin1String(": ") : QLatin1String(":");
            if (!value(o.value(key.second), depth + 1))
                return false;
        }
        newline(depth);
        m_out += QLatin1Char('}');
        return true;
    }

    JsonWriter::Options m_options;
    QString m_out;
    QString m_error;
};

} // namespace

std::optional<QByteArray> JsonWriter::write(const QJsonValue &value, const Options &options, QString *error)
{
    Writer writer(options);
    if (!writer.value(value, 0)) {
        if (error)
            *error = writer.error();
        return std::nullopt;
    }
    QByteArray bytes = writer.text().toUtf8();
    // Compact output ends right after its last bracket or quote.
    if (options.indented)
        bytes += '\n';
    return bytes;
}
