#include "PlanFileScan.h"

#include <QByteArrayView>
#include <array>
#include <cstring>

namespace {

using PlanFile::Part;

// What a value means where it stands.
enum class Role : quint8 { none, top, shoot, text, loc, list, item };
enum class Kind : quint8 { none, shot, checklistItem, deliverable };

struct Slot {
    Role role = Role::none;
    Kind kind = Kind::none;
    Part part = Part::shots;
};

struct Member {
    const char *key;
    Slot slot;
};

// The members the reader keeps, by the object they belong to.
constexpr Member topMembers[] = {
    {"shoot", {Role::shoot}},
};
constexpr Member shootMembers[] = {
    {"title", {Role::text, Kind::none, Part::title}},
    {"client", {Role::text, Kind::none, Part::client}},
    {"type", {Role::text, Kind::none, Part::type}},
    {"locationName", {Role::text, Kind::none, Part::locationName}},
    {"goal", {Role::text, Kind::none, Part::goal}},
    {"audience", {Role::text, Kind::none, Part::audience}},
    {"notes", {Role::text, Kind::none, Part::notes}},
    {"shots", {Role::list, Kind::shot, Part::shots}},
    {"checklist", {Role::list, Kind::checklistItem, Part::checklist}},
    {"deliverables", {Role::list, Kind::deliverable, Part::deliverables}},
};
constexpr Member shotMembers[] = {
    {"title", {Role::loc, Kind::none, Part::shotTitle}},    {"segment", {Role::loc, Kind::none, Part::shotSegment}},
    {"size", {Role::text, Kind::none, Part::shotSize}},     {"angle", {Role::text, Kind::none, Part::shotAngle}},
    {"moveID", {Role::text, Kind::none, Part::shotMoveID}}, {"lens", {Role::text, Kind::none, Part::shotLens}},
    {"notes", {Role::text, Kind::none, Part::shotNotes}},
};
constexpr Member checklistMembers[] = {
    {"text", {Role::loc, Kind::none, Part::checklistText}},
    {"phase", {Role::text, Kind::none, Part::checklistPhase}},
};
constexpr Member deliverableMembers[] = {
    {"title", {Role::loc, Kind::none, Part::deliverableTitle}},
    {"length", {Role::loc, Kind::none, Part::deliverableLength}},
    {"aspect", {Role::text, Kind::none, Part::deliverableAspect}},
};
// A text given in both languages: the part is the one of the field that holds it.
constexpr Member locMembers[] = {
    {"en", {Role::text}},
    {"pt", {Role::text}},
};
constexpr qsizetype maxMembers = std::size(shootMembers);

std::pair<const Member *, qsizetype> membersOf(const Slot &slot)
{
    switch (slot.role) {
    case Role::top:
        return {topMembers, qsizetype(std::size(topMembers))};
    case Role::shoot:
        return {shootMembers, qsizetype(std::size(shootMembers))};
    case Role::loc:
        return {locMembers, qsizetype(std::size(locMembers))};
    case Role::item:
        switch (slot.kind) {
        case Kind::shot:
            return {shotMembers, qsizetype(std::size(shotMembers))};
        case Kind::checklistItem:
            return {checklistMembers, qsizetype(std::size(checklistMembers))};
        case Kind::deliverable:
            return {deliverableMembers, qsizetype(std::size(deliverableMembers))};
        case Kind::none:
            break;
        }
        break;
    default:
        break;
    }
    return {nullptr, 0};
}

quint32 bit(Part part) { return quint32(1) << int(part); }

// What one value came to.
struct Value {
    char kind = 0; // the first character: '"', '{', '[', or another for numbers and literals
    const char *begin = nullptr;
    const char *end = nullptr;
    // A string's characters that are certain from its bytes: printable ASCII,
    // neither white space nor written as an escape. The text the reader keeps
    // has at least these, trimmed or not.
    qint64 certain = 0;
    quint32 over = 0; // the parts of this value over their limits
};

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
        const bool ok = space() && (*m_p == '{' || *m_p == '[') && value(Slot{Role::top}, top) && !space();
        out.values = m_values;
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
        for (int i = 0; i < PlanFile::partCount; ++i)
            if (m_shootOver & bit(Part(i))) {
                out.overLimit = Part(i);
                break;
            }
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
        qint64 certain = 0;
        while (m_p < m_end) {
            const char c = *m_p;
            if (c == '"') {
                ++m_p;
                out.end = m_p;
                out.certain = certain;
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
            certain += c > ' ' && c < '\x7F';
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
    bool value(const Slot &slot, Value &out)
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
            ok = object(slot, out);
            break;
        case '[':
            ok = array(slot, out);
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
        if (ok)
            measure(slot, out);
        return ok;
    }

    // What the value means for the limits.
    void measure(const Slot &slot, Value &v)
    {
        switch (slot.role) {
        case Role::text:
        case Role::loc:
            if (v.kind == '"' && v.certain > PlanFile::limit(slot.part))
                v.over = bit(slot.part);
            else if (v.kind != '{' || slot.role != Role::loc)
                v.over = 0;
            break;
        case Role::list:
            if (v.kind != '[')
                v.over = 0;
            break;
        case Role::shoot:
            // The last "shoot" is the one read.
            m_shootOver = v.kind == '{' ? v.over : 0;
            break;
        default:
            break;
        }
    }

    // What a member's value stands for inside an object of `slot`.
    static std::pair<qsizetype, Slot> memberSlot(const Slot &slot, const Value &key)
    {
        const auto [members, count] = membersOf(slot);
        for (qsizetype i = 0; i < count; ++i) {
            if (!reads(key, members[i].key))
                continue;
            Slot child = members[i].slot;
            if (slot.role == Role::loc)
                child.part = slot.part;
            return {i, child};
        }
        return {-1, Slot{}};
    }

    bool object(const Slot &slot, Value &out)
    {
        if (++m_depth > maxDepth)
            return false;
        // Per member the last occurrence counts, as for the parser.
        std::array<quint32, maxMembers> over{};
        char next = token();
        while (next == '"') {
            Value key;
            if (!string(key) || token() != ':' || !space())
                return false;
            const auto [index, child] = memberSlot(slot, key);
            Value member;
            if (!value(child, member))
                return false;
            if (index >= 0)
                over[index] = member.over;
            if (slot.role == Role::top && reads(key, "format"))
                m_format = member;
            else if (slot.role == Role::top && reads(key, "version"))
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
        out.over = 0;
        for (const quint32 o : over)
            out.over |= o;
        return true;
    }

    bool array(const Slot &slot, Value &out)
    {
        if (++m_depth > maxDepth)
            return false;
        const Slot element = slot.role == Role::list ? Slot{Role::item, slot.kind, slot.part} : Slot{};
        out.over = 0;
        qint64 objects = 0;
        if (!space())
            return false;
        if (*m_p == ']') {
            ++m_p;
        } else {
            while (true) {
                if (!space())
                    return false;
                Value v;
                if (!value(*m_p == '{' ? element : Slot{}, v))
                    return false;
                if (v.kind == '{') {
                    ++objects;
                    out.over |= v.over;
                }
                const char next = token();
                if (next == ']')
                    break;
                if (next != ',')
                    return false;
            }
        }
        --m_depth;
        if (slot.role == Role::list && objects > PlanFile::limit(slot.part))
            out.over |= bit(slot.part);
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
    quint32 m_shootOver = 0;
};

} // namespace

PlanFile::Scan PlanFile::scan(const QByteArray &bytes) { return Scanner(bytes).run(); }
