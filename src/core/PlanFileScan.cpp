#include "PlanFileScan.h"

#include <QByteArrayView>
#include <cstring>

namespace {

// What a value was, as far as the header checks and the naming of a list need it.
struct Value {
    char kind = 0; // the first character: '"', '{', '[', or another for numbers and literals
    const char *begin = nullptr;
    const char *end = nullptr;
    qint64 objects = 0; // an array's elements that are objects
};

// Where a container stands: the shoot's lists are named when a file holds
// too many values; nothing else of the meaning of members is looked at.
enum class Place : quint8 { other, top, shoot, shots, checklist, deliverables };

// The same grammar as Qt's JSON parser (and no stricter anywhere: where this
// pass accepts less, a file the parser reads would be refused).
class Scanner {
public:
    Scanner(const QByteArray &bytes) : m_bytes(bytes), m_p(bytes.constData()), m_end(bytes.constData() + bytes.size())
    {}

    PlanFile::Scan run()
    {
        PlanFile::Scan out;
        if (m_end - m_p >= 3 && std::memcmp(m_p, "\xEF\xBB\xBF", 3) == 0)
            m_p += 3;
        Value top;
        const bool ok = space() && (*m_p == '{' || *m_p == '[') && value(Place::top, top) && !space();
        out.values = m_values;
        out.listObjects = m_listObjects;
        // Bytes outside strings are ASCII by the grammar, so this holds exactly
        // when every string is UTF-8 as the parser wants it.
        out.wellFormed = ok && QByteArrayView(m_bytes).isValidUtf8();
        if (!out.wellFormed)
            return out;
        if (top.kind == '[') {
            out.header = "[]";
            return out;
        }
        out.header = "{";
        if (m_format.kind)
            out.header += "\"format\":" + headerValue(m_format);
        if (m_version.kind)
            out.header += QByteArray(m_format.kind ? "," : "") + "\"version\":" + headerValue(m_version);
        out.header += '}';
        return out;
    }

private:
    // A value as the header checks need it: long strings and containers fail
    // those checks whatever they hold, so a short stand-in of the same kind does.
    static QByteArray headerValue(const Value &v)
    {
        if (v.kind == '{' || v.kind == '[')
            return "null";
        if (v.kind == '"' && v.end - v.begin > 256)
            return "\"\"";
        return QByteArray(v.begin, v.end - v.begin);
    }

    // Skips white space; false at the end of the bytes.
    bool space()
    {
        while (m_p < m_end && (*m_p == ' ' || *m_p == '\t' || *m_p == '\n' || *m_p == '\r'))
            ++m_p;
        return m_p < m_end;
    }

    // The next structural character after white space, taken; 0 for anything else.
    char token()
    {
        if (!space())
            return 0;
        const char c = *m_p++;
        return std::strchr("[]{}:,\"", c) && c ? c : 0;
    }

    static bool isHex(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

    // After the opening quote: to the closing one.
    bool string(Value &out)
    {
        out.kind = '"';
        out.begin = m_p - 1;
        while (m_p < m_end) {
            const char c = *m_p;
            if (c == '"') {
                ++m_p;
                out.end = m_p;
                return true;
            }
            if (c == '\\') {
                if (m_end - m_p < 2)
                    return false;
                if (m_p[1] == 'u') {
                    if (m_end - m_p < 6 || !isHex(m_p[2]) || !isHex(m_p[3]) || !isHex(m_p[4]) || !isHex(m_p[5]))
                        return false;
                    m_p += 6;
                } else {
                    m_p += 2; // any other escaped character stands for itself
                }
                continue;
            }
            ++m_p;
        }
        return false;
    }

    static int hexDigit(char c)
    {
        if (c >= '0' && c <= '9')
            return c - '0';
        return (c | 0x20) - 'a' + 10;
    }

    // Whether a member name (a string this pass accepted) reads `name`, an
    // ASCII word, once its escapes are decoded as the parser decodes them.
    static bool reads(const Value &key, const char *name)
    {
        const char *p = key.begin + 1;
        const char *end = key.end - 1;
        for (; *name; ++name) {
            if (p == end)
                return false;
            char16_t unit = uchar(*p++);
            if (unit == '\\') {
                const char e = *p++;
                if (e == 'u') {
                    unit = char16_t(hexDigit(p[0]) << 12 | hexDigit(p[1]) << 8 | hexDigit(p[2]) << 4 | hexDigit(p[3]));
                    p += 4;
                } else {
                    // The escapes of control characters never match a word; the rest stand for themselves.
                    unit = std::strchr("bfnrt", e) ? 1 : uchar(e);
                }
            }
            if (unit != char16_t(uchar(*name)))
                return false;
        }
        return p == end;
    }

    bool literal(const char *rest)
    {
        const auto n = qsizetype(std::strlen(rest));
        if (m_end - m_p < n || std::memcmp(m_p, rest, n) != 0)
            return false;
        m_p += n;
        return true;
    }

    static bool isDigit(char c) { return c >= '0' && c <= '9'; }

    // Read as the parser reads numbers: the longest run of number characters,
    // then accepted when the C locale's conversion takes it.
    bool number()
    {
        const char *start = m_p;
        bool isInt = true;
        if (m_p < m_end && *m_p == '-')
            ++m_p;
        if (m_p < m_end && *m_p == '0') {
            ++m_p;
        } else {
            while (m_p < m_end && isDigit(*m_p))
                ++m_p;
        }
        if (m_p < m_end && *m_p == '.') {
            ++m_p;
            while (m_p < m_end && isDigit(*m_p)) {
                isInt = isInt && *m_p == '0';
                ++m_p;
            }
        }
        if (m_p < m_end && (*m_p == 'e' || *m_p == 'E')) {
            isInt = false;
            ++m_p;
            if (m_p < m_end && (*m_p == '-' || *m_p == '+'))
                ++m_p;
            while (m_p < m_end && isDigit(*m_p))
                ++m_p;
        }
        const QByteArray text = QByteArray::fromRawData(start, m_p - start);
        bool ok = false;
        if (isInt)
            text.toLongLong(&ok);
        if (!ok)
            text.toDouble(&ok);
        return ok;
    }

    // One value at the current position (white space already skipped).
    bool value(Place place, Value &out)
    {
        ++m_values;
        out.begin = m_p;
        out.kind = *m_p++;
        bool ok = false;
        switch (out.kind) {
        case 'n':
            ok = literal("ull");
            break;
        case 't':
            ok = literal("rue");
            break;
        case 'f':
            ok = literal("alse");
            break;
        case '"':
            ok = string(out);
            break;
        case '{':
            ok = object(place);
            break;
        case '[':
            ok = array(place, out);
            break;
        case ',':
        case ']':
        case '}':
            return false;
        default:
            --m_p;
            ok = number();
        }
        out.end = m_p;
        return ok;
    }

    // What a member's value stands for inside an object at `place`.
    static Place memberPlace(Place place, const Value &key)
    {
        if (place == Place::top && reads(key, "shoot"))
            return Place::shoot;
        if (place != Place::shoot)
            return Place::other;
        if (reads(key, "shots"))
            return Place::shots;
        if (reads(key, "checklist"))
            return Place::checklist;
        if (reads(key, "deliverables"))
            return Place::deliverables;
        return Place::other;
    }

    bool object(Place place)
    {
        if (++m_depth > maxDepth)
            return false;
        char next = token();
        while (next == '"') {
            Value key;
            if (!string(key) || token() != ':' || !space())
                return false;
            Value member;
            if (!value(memberPlace(place, key), member))
                return false;
            // The last of a repeated name is the one the parser keeps.
            if (place == Place::top && reads(key, "format"))
                m_format = member;
            else if (place == Place::top && reads(key, "version"))
                m_version = member;
            next = token();
            if (next != ',')
                break;
            next = token();
            if (next == '}')
                return false;
        }
        if (next != '}')
            return false;
        --m_depth;
        return true;
    }

    bool array(Place place, Value &out)
    {
        if (++m_depth > maxDepth)
            return false;
        if (!space())
            return false;
        if (*m_p == ']') {
            ++m_p;
        } else {
            while (true) {
                if (!space())
                    return false;
                Value v;
                if (!value(Place::other, v))
                    return false;
                out.objects += v.kind == '{';
                const char next = token();
                if (next == ']')
                    break;
                if (next != ',')
                    return false;
            }
        }
        --m_depth;
        if (place >= Place::shots) {
            qint64 &most = m_listObjects[int(place) - int(Place::shots)];
            most = std::max(most, out.objects);
        }
        return true;
    }

    // As deep as the parser goes: it refuses a document nested deeper.
    static constexpr int maxDepth = 1024;

    const QByteArray &m_bytes;
    const char *m_p;
    const char *m_end;
    int m_depth = 0;
    qint64 m_values = 0;
    Value m_format;
    Value m_version;
    std::array<qint64, 3> m_listObjects{};
};

} // namespace

PlanFile::Scan PlanFile::scan(const QByteArray &bytes) { return Scanner(bytes).run(); }
