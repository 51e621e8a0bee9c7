/*
 * Interprets the device fields read from a file: whether they name a device, which kind of device
 * it is going by words in the make and model, which catalogue camera they match, and a tidy name
 * to show. kind decides what catalogModel looks up and how displayName words phones. displayName
 * uses the catalogue's own name whenever catalogModel finds one. merge fills absent fields from a
 * second reading, and qHash folds in every field, software included.
 */
#include "CaptureSource.h"

#include "GearCatalog.h"

#include <QHash>
#include <QRegularExpression>
#include <QStringList>
#include <array>

namespace {

QString orEmpty(const std::optional<QString> &s) { return s.value_or(QString()); }

bool hasText(const std::optional<QString> &s) { return s && !s->isEmpty(); }

// Only spaces and tabs: line breaks inside a maker text are left as the file has them.
QString trimSpacesAndTabs(const QString &s)
{
    qsizetype begin = 0;
    qsizetype end = s.size();
    auto blank = [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); };
    while (begin < end && blank(s.at(begin)))
        ++begin;
    while (end > begin && blank(s.at(end - 1)))
        --end;
    return s.mid(begin, end - begin);
}

// "SONY" -> "Sony", "eastman kodak" -> "Eastman Kodak": words split at white space.
QString capitalisedWords(const QString &s)
{
    QString out;
    out.reserve(s.size());
    bool startOfWord = true;
    for (const QChar c : s) {
        if (c.isSpace()) {
            out.append(c);
            startOfWord = true;
            continue;
        }
        out.append(startOfWord ? c.toUpper() : c.toLower());
        startOfWord = false;
    }
    return out;
}

} // namespace

bool CaptureSource::isKnown() const { return hasText(model) || hasText(make); }

CaptureSource::Kind CaptureSource::kind() const
{
    // These words are matched as substrings of the lowercased make and model. Phone words are
    // tested first, so a text that also contains "dji" or "gopro" still counts as a phone.
    static constexpr std::array phoneWords{"apple",  "iphone",  "ipad",   "samsung", "google",   "pixel",
                                           "xiaomi", "oneplus", "huawei", "oppo",    "motorola", "galaxy"};
    const QString t = (orEmpty(make) + QLatin1Char(' ') + orEmpty(model)).toLower();
    for (const char *word : phoneWords)
        if (t.contains(QLatin1String(word)))
            return Kind::phone;
    if (t.contains(QLatin1String("gopro")) || t.contains(QLatin1String("insta360")))
        return Kind::actionCam;
    if (t.contains(QLatin1String("dji")))
        return Kind::drone;
    return Kind::camera;
}

const GearModel *CaptureSource::catalogModel() const
{
    // Without a model there is no lookup, even when the make is set.
    if (!model || kind() != Kind::camera)
        return nullptr;
    // With no make, the text looked up starts with a space before the model.
    const GearModel *entry = GearCatalog::match(QString(orEmpty(make) + QLatin1Char(' ') + *model));
    return entry && entry->kind == GearKind::camera ? entry : nullptr;
}

QString CaptureSource::displayName() const
{
    if (const GearModel *entry = catalogModel())
        return entry->displayName();

    // Removes one trailing company suffix together with the commas and spaces before it: "ACME
    // Imaging" becomes "ACME", and "Acme Co., Ltd." becomes "Acme".
    static const QRegularExpression companySuffix(
        QStringLiteral(R"([\s,]+(corporation|corp\.?|co\.,? ?ltd\.?|inc\.?|imaging)\s*$)"),
        QRegularExpression::CaseInsensitiveOption);
    const QString maker = trimSpacesAndTabs(orEmpty(make).replace(companySuffix, QString()));
    const QString name = trimSpacesAndTabs(orEmpty(model));

    if (name.isEmpty())
        return maker;
    if (maker.isEmpty())
        return name;
    // Makers often repeat themselves in the model ("Canon EOS R5", "NIKON Z 6_2").
    if (name.toLower().startsWith(maker.toLower()))
        return name;
    if (kind() == Kind::phone && maker.toLower() == QLatin1String("apple"))
        return name;
    // "ACME" with model "X1" gives "Acme X1": only the maker is recapitalised, and the model is
    // kept as the file writes it.
    return capitalisedWords(maker) + QLatin1Char(' ') + name;
}

void CaptureSource::merge(const CaptureSource &other)
{
    // Only absent fields are filled, so a present but empty text stays and keeps the other
    // reading's value out.
    auto fill = [](auto &mine, const auto &theirs) {
        if (!mine)
            mine = theirs;
    };
    fill(make, other.make);
    fill(model, other.model);
    fill(lens, other.lens);
    fill(gamma, other.gamma);
    fill(captureFps, other.captureFps);
    fill(formatFps, other.formatFps);
}

size_t qHash(const CaptureSource &s, size_t seed) noexcept
{
    // An absent field hashes to 0, and a present one to its hash with the low bit flipped, so for
    // most values presence itself changes the hash.
    auto text = [](const std::optional<QString> &v) { return v ? qHash(*v) ^ 1u : 0u; };
    auto number = [](const std::optional<double> &v) { return v ? qHash(*v) ^ 1u : 0u; };
    return qHashMulti(seed, text(s.make), text(s.model), text(s.lens), text(s.software), text(s.gamma),
                      number(s.captureFps), number(s.formatFps));
}
