#include "IniText.h"

#include <QDataStream>
#include <QIODevice>
#include <QMap>
#include <QStringList>

namespace IniText {
namespace {

bool isHexDigit(char16_t ch)
{
    return (ch >= '0' && ch <= '9') || (ch >= 'a' && ch <= 'f') || (ch >= 'A' && ch <= 'F');
}

QByteArray hex(uint value, int digits) { return QByteArray::number(value, 16).toUpper().rightJustified(digits, '0'); }

// A key or a group's name: '/' becomes '\', and anything but letters,
// digits, '_', '-' and '.' is written as %XX (or %UXXXX past Latin-1).
void appendKey(const QString &key, QByteArray &out)
{
    for (const QChar c : key) {
        const char16_t ch = c.unicode();
        if (ch == '/')
            out += '\\';
        else if ((ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') || ch == '_' ||
                 ch == '-' || ch == '.')
            out += char(ch);
        else if (ch <= 0xFF)
            out += '%' + hex(ch, 2);
        else
            out += "%U" + hex(ch, 4);
    }
}

// One value's text, escaped as the reader unescapes it. `bytes` says the
// text stands for bytes (each character one byte, as in "@ByteArray(...)"):
// past ASCII they are written as \x escapes, where a text's characters go
// as UTF-8. A hex digit after a numeric escape is escaped too, or the reader
// would take it into that escape. Quoted where a bare value would be read
// otherwise: with ';', ',' or '=' in it, or a space at either end.
void appendValue(const QString &text, bool bytes, QByteArray &out)
{
    const qsizetype start = out.size();
    bool needsQuotes = false;
    bool escapeNextIfDigit = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t ch = text.at(i).unicode();
        if (ch == ';' || ch == ',' || ch == '=')
            needsQuotes = true;
        if (escapeNextIfDigit && isHexDigit(ch)) {
            out += "\\x" + QByteArray::number(ch, 16);
            continue;
        }
        escapeNextIfDigit = false;
        switch (ch) {
        case '\0':
            out += "\\0";
            escapeNextIfDigit = true;
            break;
        case '\a':
            out += "\\a";
            break;
        case '\b':
            out += "\\b";
            break;
        case '\f':
            out += "\\f";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\v':
            out += "\\v";
            break;
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        default:
            if (ch <= 0x1F || (bytes && ch >= 0x7F)) {
                out += "\\x" + QByteArray::number(ch, 16);
                escapeNextIfDigit = true;
            } else if (bytes || ch < 0x80) {
                out += char(ch);
            } else if (QChar::isHighSurrogate(ch) && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
                out += QStringView(text).mid(i, 2).toUtf8();
                ++i;
            } else {
                out += QStringView(text).mid(i, 1).toUtf8();
            }
        }
    }
    if (needsQuotes || (start < out.size() && (out.at(start) == ' ' || out.back() == ' '))) {
        out.insert(start, '"');
        out += '"';
    }
}

// What QSettings makes of a value before escaping it, and whether it stands for bytes.
std::pair<QString, bool> textOf(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::UnknownType:
        return {QStringLiteral("@Invalid()"), false};
    case QMetaType::QString: {
        const QString text = value.toString();
        // A text that starts with '@' would be read as a typed value.
        return {text.startsWith(u'@') ? u'@' + text : text, false};
    }
    case QMetaType::QByteArray: {
        const QByteArray bytes = value.toByteArray();
        return {QStringLiteral("@ByteArray(") + QLatin1String(bytes) + u')', true};
    }
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
        return {value.toString(), false};
    default: {
        QByteArray streamed;
        {
            QDataStream stream(&streamed, QIODevice::WriteOnly);
            stream.setVersion(QDataStream::Qt_4_0);
            stream << value;
        }
        return {QStringLiteral("@Variant(") + QLatin1String(streamed) + u')', true};
    }
    }
}

void appendEntry(const QVariant &value, QByteArray &out)
{
    const int type = value.typeId();
    if (type == QMetaType::QStringList || (type == QMetaType::QVariantList && value.toList().size() != 1)) {
        const QVariantList items = value.toList();
        if (items.isEmpty()) {
            out += "@Invalid()";
            return;
        }
        for (qsizetype i = 0; i < items.size(); ++i) {
            if (i)
                out += ", ";
            const auto [text, bytes] = textOf(items.at(i));
            appendValue(text, bytes, out);
        }
        return;
    }
    const auto [text, bytes] = textOf(type == QMetaType::QVariantList ? value.toList().first() : value);
    appendValue(text, bytes, out);
}

} // namespace

QByteArray of(const QVariantMap &values)
{
    // By group, as QSettings keeps them: keys outside any group under
    // [General], a group of that name under [%General].
    QMap<QString, QVariantMap> groups;
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        const qsizetype slash = it.key().lastIndexOf(u'/');
        groups[slash < 0 ? QString() : it.key().left(slash)].insert(it.key().mid(slash + 1), it.value());
    }
    QByteArray out;
    for (auto group = groups.cbegin(); group != groups.cend(); ++group) {
        if (!out.isEmpty())
            out += '\n';
        out += '[';
        if (group.key().isEmpty())
            out += "General";
        else if (group.key().compare(QLatin1String("General"), Qt::CaseInsensitive) == 0)
            out += '%' + group.key().toLatin1();
        else
            appendKey(group.key(), out);
        out += "]\n";
        for (auto entry = group->cbegin(); entry != group->cend(); ++entry) {
            appendKey(entry.key(), out);
            out += '=';
            appendEntry(entry.value(), out);
            out += '\n';
        }
    }
    return out;
}

} // namespace IniText
