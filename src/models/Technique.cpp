/*
 * Holds the per-category table behind the section names, symbols and titles, picks a technique's
 * usable tool option, and builds catalogue techniques through the move factory.
 */
#include "Technique.h"

namespace {
struct CategoryRow {
    const char *raw;
    const char *symbol;
    const char *en;
    const char *pt;
};

// Rows are in TechniqueCategory declaration order, since every lookup indexes them by the enum's
// integer value.
const CategoryRow categoryRows[] = {
    {"movement", "video", "Camera Movement", "Movimento de Câmara"},
    {"framing", "crop", "Framing & Shot Size", "Enquadramento e Planos"},
    {"angles", "angle", "Camera Angles", "Ângulos de Câmara"},
    {"lenses", "camera.aperture", "Lenses & Optics", "Objetivas e Ótica"},
    {"lighting", "lightbulb", "Lighting", "Iluminação"},
    {"composition", "squareshape.split.3x3", "Composition", "Composição"},
    {"color", "paintpalette", "Color & Look", "Cor e Look"},
    {"timeMotion", "timer", "Time & Motion", "Tempo e Movimento"},
    {"optical", "sparkles", "In-Camera Effects", "Efeitos na Câmara"},
    {"editing", "scissors", "Editing & Transitions", "Edição e Transições"},
};
// Fails the build when a category is added or removed without its row.
static_assert(std::size(categoryRows) == EnumTraits<TechniqueCategory>::all.size());
} // namespace

const char *EnumTraits<TechniqueCategory>::raw(TechniqueCategory category) { return categoryRows[int(category)].raw; }

QString symbol(TechniqueCategory category) { return QString::fromLatin1(categoryRows[int(category)].symbol); }

L title(TechniqueCategory category)
{
    const CategoryRow &row = categoryRows[int(category)];
    return L(row.en, row.pt);
}

std::optional<ToolOption> Technique::bestOption(const QSet<GearKind> &owned) const
{
    // Example: with tools [A needing gear g, B needing none], owned empty gives B and owned {g}
    // gives A; with only A listed and g not owned the result is nullopt.
    for (const ToolOption &option : tools)
        if (!option.kind || owned.contains(*option.kind))
            return option;
    return std::nullopt;
}

Technique Technique::move(QString id, L name, QStringList aliases, Difficulty difficulty, L definition, L narrative,
                          QList<L> how, QList<UseCase> uses, QList<ToolOption> tools, QList<L> settings,
                          QList<L> mistakes, L drill, std::optional<QString> clip, QList<MediaVariant> variants,
                          QStringList related, QList<Comparison> compared, QList<L> inFilm)
{
    // Media is worked out before the fields are filled, because variants is moved into the
    // technique below and could not be read after.
    TechniqueMedia media;
    if (clip)
        media = TechniqueMedia::video(*clip);
    else if (!variants.isEmpty())
        media = TechniqueMedia::video(variants.first().clip);

    // moveID is left at its default nullopt, so catalogue entries play no move in the animated
    // diagram.
    Technique t;
    t.id = std::move(id);
    t.category = TechniqueCategory::movement;
    t.name = std::move(name);
    t.aliases = std::move(aliases);
    t.definition = std::move(definition);
    t.narrative = std::move(narrative);
    t.howItWorks = std::move(how);
    t.whenToUse = std::move(uses);
    t.comparedWith = std::move(compared);
    t.inFilm = std::move(inFilm);
    t.mistakes = std::move(mistakes);
    t.settings = std::move(settings);
    t.tools = std::move(tools);
    t.drill = std::move(drill);
    t.media = std::move(media);
    t.variants = std::move(variants);
    t.related = std::move(related);
    t.difficulty = difficulty;
    return t;
}
