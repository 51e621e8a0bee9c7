/*
 * Reads device facts from a movie's metadata entries or a photo's tags, and from a camera XML
 * block that may sit near either end of a movie file. detect takes the metadata entries first,
 * then merges in the parsed XML, which fills only the fields still absent. Both detect and
 * fromPhoto pass their result through known, which strips control characters from every text and
 * drops a source that names no make or model. The XML is read with regular expressions over
 * attribute pairs, so only double-quoted attributes inside a named element's opening tag are seen.
 */
#include "CaptureSource.h"

#include "MediaReader.h"
#include "PhotoReader.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QStringDecoder>
#include <cmath>
#include <cstdlib>

namespace {

constexpr qint64 xmlWindow = 2 * 1024 * 1024;

QHash<QString, QString> attributesIn(const QString &text)
{
    // Names are made of letters only, and values are taken raw, with entities left undecoded; a
    // repeated name keeps its last value.
    static const QRegularExpression pair(QStringLiteral(R"re(([A-Za-z]+)="([^"]*)")re"));
    QHash<QString, QString> out;
    for (auto it = pair.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        out.insert(m.captured(1), m.captured(2));
    }
    return out;
}

// Attributes of the first element of that name.
QHash<QString, QString> attributesOf(const QString &element, const QString &xml)
{
    // The element's name must be followed by a space, so a tag with no attributes isn't found, and
    // a longer name that merely starts the same way isn't mistaken for it.
    const qsizetype open = xml.indexOf(QLatin1Char('<') + element + QLatin1Char(' '));
    if (open < 0)
        return {};
    // The tag is taken to end at the first '>' after it opens.
    const qsizetype close = xml.indexOf(QLatin1Char('>'), open);
    if (close < 0)
        return {};
    return attributesIn(xml.mid(open, close - open));
}

// "119.88p" -> 119.88, "100p" -> 100; nothing for an empty or malformed
// number, for 0, and for a number written with an exponent that does not fit
// ("1e400p" is not a rate of 1400).
std::optional<double> rate(const QHash<QString, QString> &attributes, const QString &key)
{
    const auto it = attributes.find(key);
    if (it == attributes.end())
        return std::nullopt;
    // A number with an exponent is read whole by strtod, because stripping non-digits would turn
    // "1e400" into 1400. strtod gives infinity there, which the finite check refuses.
    static const QRegularExpression scientific(QStringLiteral("^\\s*([+-]?(?:\\d+\\.?\\d*|\\.\\d+)[eE][+-]?\\d+)"));
    double v = 0;
    if (const QRegularExpressionMatch m = scientific.match(*it); m.hasMatch()) {
        const QByteArray number = m.captured(1).toLatin1();
        v = std::strtod(number.constData(), nullptr);
    } else {
        QString digits;
        for (const QChar c : *it)
            if (c.isDigit() || c == QLatin1Char('.'))
                digits.append(c);
        bool ok = false;
        v = digits.toDouble(&ok);
        if (!ok)
            return std::nullopt;
    }
    // Zero, negative values (possible only through the exponent path) and infinities all count as
    // absent.
    if (!std::isfinite(v) || v <= 0)
        return std::nullopt;
    return v;
}

std::optional<QString> value(const QHash<QString, QString> &attributes, const QString &key)
{
    const auto it = attributes.find(key);
    return it == attributes.end() ? std::nullopt : std::optional(*it);
}

// Texts from a file reach the report and the store: control characters
// (escape sequences, NULs) are dropped, line breaks and tabs kept as text.
void keepPrintable(std::optional<QString> &text)
{
    if (!text)
        return;
    const qsizetype before = text->size();
    // Control characters and unassigned code points are removed; format characters and every other
    // category stay.
    text->removeIf([](QChar c) {
        if (c == u'\n' || c == u'\r' || c == u'\t')
            return false;
        const QChar::Category category = c.category();
        return category == QChar::Other_Control || category == QChar::Other_NotAssigned;
    });
    // A text made only of removed characters becomes absent, so it neither blocks merge nor counts
    // toward isKnown; a text that was empty to begin with stays empty.
    if (text->isEmpty() && before > 0)
        text.reset();
}

std::optional<CaptureSource> known(CaptureSource source)
{
    for (std::optional<QString> *text : {&source.make, &source.model, &source.lens, &source.software, &source.gamma})
        keepPrintable(*text);
    return source.isKnown() ? std::optional(source) : std::nullopt;
}

} // namespace

std::optional<CaptureSource> CaptureSource::detect(const QList<MediaMetadataItem> &items, const QString &path)
{
    CaptureSource source;
    for (const MediaMetadataItem &item : items) {
        // Empty values never overwrite a field, but a later non-empty entry for the same field
        // does.
        if (item.value.isEmpty())
            continue;
        const QString i = item.identifier.toLower();
        const QString &c = item.commonKey;
        // A key is recognised by its common key or by the end of its lowercased identifier, and
        // the first test that matches wins.
        if (c == u"make" || i.endsWith(u"/make") || i.endsWith(u".make"))
            source.make = item.value;
        else if (c == u"model" || i.endsWith(u"/model") || i.endsWith(u".model"))
            source.model = item.value;
        else if (c == u"software" || i.endsWith(u"software"))
            source.software = item.value;
        else if (i.contains(u"lens_model") || i.contains(u"lensmodel"))
            source.lens = item.value;
    }
    // The file is searched even when the entries already named everything; the XML's values only
    // go into fields still absent.
    if (const auto xml = embeddedSonyXML(path))
        source.merge(parseSonyXML(*xml));
    return known(source);
}

std::optional<CaptureSource> CaptureSource::fromPhoto(const PhotoData &photo)
{
    CaptureSource source;
    source.make = photo.make;
    source.model = photo.model;
    source.software = photo.software;
    // A present EXIF lens model is chosen over the auxiliary one, even when it is empty.
    source.lens = photo.lensModel ? photo.lensModel : photo.auxLensModel;
    return known(source);
}

std::optional<QString> CaptureSource::embeddedSonyXML(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const qint64 size = file.size();
    QList<qint64> offsets{0};
    // A file of at most 2 MiB is read once from its start; a bigger file is also read from its
    // last 2 MiB, and below 4 MiB the two windows overlap.
    if (size > xmlWindow)
        offsets.append(size - xmlWindow);
    for (const qint64 offset : offsets) {
        file.seek(offset);
        const QByteArray bytes = file.read(xmlWindow);
        // A read that returns nothing from a non-empty file moves on to the next window.
        if (bytes.isEmpty() && size > 0)
            continue;
        // The markers are plain ASCII: found in the bytes, so that only the
        // XML itself is decoded, not megabytes of pictures around it.
        const qsizetype begin = bytes.indexOf("<NonRealTimeMeta");
        if (begin < 0)
            continue;
        const QByteArray endMarker("</NonRealTimeMeta>");
        // The end marker is searched only after the start marker, so a block must lie whole inside
        // one window to be found.
        const qsizetype end = bytes.indexOf(endMarker, begin);
        if (end < 0)
            continue;
        // The block is decoded as UTF-8, from the start marker through the end marker inclusive.
        return QString::fromUtf8(bytes.mid(begin, end + endMarker.size() - begin));
    }
    return std::nullopt;
}

CaptureSource CaptureSource::parseSonyXML(const QString &xml)
{
    CaptureSource source;
    const auto device = attributesOf(QStringLiteral("Device"), xml);
    source.make = value(device, QStringLiteral("manufacturer"));
    source.model = value(device, QStringLiteral("modelName"));
    source.lens = value(attributesOf(QStringLiteral("Lens"), xml), QStringLiteral("modelName"));
    const auto frame = attributesOf(QStringLiteral("VideoFrame"), xml);
    source.captureFps = rate(frame, QStringLiteral("captureFps"));
    source.formatFps = rate(frame, QStringLiteral("formatFps"));
    // The gamma is the value attribute that follows name="CaptureGammaEquation" in the same tag,
    // separated from it only by white space.
    static const QRegularExpression gamma(QStringLiteral(R"re(name="CaptureGammaEquation"\s+value="([^"]*)")re"));
    const QRegularExpressionMatch m = gamma.match(xml);
    if (m.hasMatch())
        source.gamma = value(attributesIn(m.captured(0)), QStringLiteral("value"));
    return source;
}
