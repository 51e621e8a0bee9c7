/*
 * Joins the ten catalogue tables into one vector the first time it is needed, and answers lookups
 * over it: by exact id, by free-text name and by search query. Names are compared in the form
 * normalised() gives them. search() keeps those forms per entry, in the same order as all(), while
 * match() normalises on every call. The joined vector is built once and never changed afterwards,
 * so the pointers these lookups return stay valid.
 */
#include "GearCatalog.h"

#include "GearCatalogTables.h"

#include <QTextBoundaryFinder>
#include <algorithm>

namespace {

// Display-name length as a reader counts it: user-perceived characters, so a
// letter written with a combining mark counts once.
qsizetype characterCount(const QString &text)
{
    // Each step to the next grapheme boundary counts one character: an e followed by a combining
    // acute accent is one step, so "Café" counts 4 however the accent was typed.
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype count = 0;
    while (finder.toNextBoundary() != -1)
        ++count;
    return count;
}

} // namespace

QString GearCatalog::normalised(QStringView text)
{
    // Composed form first, so that the same letter typed two ways compares equal.
    const QString lower = text.toString().normalized(QString::NormalizationForm_C).toLower();
    QString out;
    out.reserve(lower.size());
    // QChar::isSpace drops spaces, tabs and line breaks alike, so "Sony  A7\tV" becomes "sonya7v".
    for (QChar c : lower)
        if (!c.isSpace())
            out.append(c);
    return out;
}

const std::vector<GearModel> &GearCatalog::all()
{
    // Built once under a function-local static and never modified, so the element addresses that
    // model(), match() and search() hand out stay the same.
    static const std::vector<GearModel> entries = [] {
        const std::vector<GearModel> *tables[] = {
            &GearCatalogBodies::all(),       &GearCatalogBodiesB::all(), &GearCatalogBodiesC::all(),
            &GearCatalogBodiesD::all(),      &GearCatalogBodiesE::all(), &GearCatalogLenses::all(),
            &GearCatalogLensesB::all(),      &GearCatalogLensesC::all(), &GearCatalogAccessories::all(),
            &GearCatalogAccessoriesB::all(),
        };
        std::vector<GearModel> out;
        for (const auto *table : tables)
            out.insert(out.end(), table->begin(), table->end());
        return out;
    }();
    return entries;
}

const GearModel *GearCatalog::model(QStringView id)
{
    // Compares the raw id with no normalising; if two entries share an id, the first one is
    // returned.
    for (const GearModel &m : all())
        if (m.id == id)
            return &m;
    return nullptr;
}

const GearModel *GearCatalog::match(QStringView name)
{
    const QString text = normalised(name);
    if (text.isEmpty())
        return nullptr;

    const GearModel *best = nullptr;
    qsizetype bestLength = 0;
    for (const GearModel &m : all()) {
        // A key that normalises to nothing would be "contained" in every text.
        const auto contains = [&text](const QString &key) {
            const QString k = normalised(key);
            return !k.isEmpty() && text.contains(k);
        };
        const QString display = m.displayName();
        bool candidate = contains(display);
        for (qsizetype i = 0; !candidate && i < m.aliases.size(); ++i)
            candidate = contains(m.aliases.at(i));
        if (!candidate)
            continue;
        // Counts the display name as shown, spaces included, even when it was an alias that
        // matched.
        const qsizetype length = characterCount(display);
        // Only a strictly longer name replaces the current best, so an equal length keeps the
        // earlier entry. For example, "Sony A7" (7 characters) and "Sony A7 V" (9) both occur in
        // "sony a7 v kit", and "Sony A7 V" is returned.
        if (!best || length > bestLength) {
            best = &m;
            bestLength = length;
        }
    }
    return best;
}

std::vector<const GearModel *> GearCatalog::search(QStringView query)
{
    // Each entry's names, normalised once: a search runs on every keystroke.
    static const std::vector<QStringList> keys = [] {
        std::vector<QStringList> out;
        out.reserve(all().size());
        for (const GearModel &m : all()) {
            QStringList k{normalised(m.displayName()), normalised(m.name)};
            for (const QString &alias : m.aliases)
                k.append(normalised(alias));
            out.push_back(std::move(k));
        }
        return out;
    }();
    const QString q = normalised(query);
    std::vector<const GearModel *> out;
    const std::vector<GearModel> &entries = all();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // keys[i] belongs to entries[i] because both were built from the same unchanging all().
        const QStringList &k = keys[i];
        // A query of only whitespace normalises to empty and so lists every entry.
        if (q.isEmpty() || std::any_of(k.begin(), k.end(), [&q](const QString &key) { return key.contains(q); }))
            out.push_back(&entries[i]);
    }
    return out;
}

const std::vector<GearFact> &GearCatalog::genericFacts(GearKind kind)
{
    const auto &table = GenericGearTips::facts();
    auto it = table.find(kind);
    // A kind with no row of its own takes the row of `other`.
    if (it == table.end())
        it = table.find(GearKind::other);
    if (it == table.end()) {
        // The built-in table always has a row for `other`; this only guards a broken table.
        static const std::vector<GearFact> none;
        return none;
    }
    return it->second;
}
