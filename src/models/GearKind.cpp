/*
 * Holds the tables behind gear kinds and categories: each kind's stored string, English and
 * Portuguese labels and category, and each category's stored string and titles. The lookups index
 * these tables directly by enum value, so each table must list its rows in the enum's declaration
 * order, one row per value. kinds scans the kind table to collect the members of one category.
 */
#include "GearKind.h"

#include <vector>

namespace {
// One row per GearKind: the stored string, the two label texts, and the section it is listed
// under.
struct KindRow {
    GearKind kind;
    const char *raw;
    const char *en;
    const char *pt;
    GearCategory category;
};

using C = GearCategory;
using K = GearKind;
// Row i must describe GearKind value i; a row out of place would give that kind another kind's
// name and category.
const KindRow kindRows[] = {
    {K::camera, "camera", "Camera body", "Corpo de câmara", C::camera},
    {K::zoomLens, "zoomLens", "Zoom lens", "Objetiva zoom", C::lens},
    {K::primeLens, "primeLens", "Prime lens", "Objetiva fixa", C::lens},
    {K::tripod, "tripod", "Tripod", "Tripé", C::support},
    {K::slider, "slider", "Slider", "Slider", C::support},
    {K::gimbal, "gimbal", "Gimbal", "Gimbal", C::support},
    {K::handle, "handle", "Handle / cage", "Pega / cage", C::support},
    {K::shoulderRig, "shoulderRig", "Shoulder rig", "Rig de ombro", C::support},
    {K::drone, "drone", "Drone", "Drone", C::support},
    {K::carMount, "carMount", "Car mount / rig", "Suporte para carro", C::support},
    {K::motionControl, "motionControl", "Motion control rig", "Rig de motion control", C::support},
    {K::lavMic, "lavMic", "Lavalier mic", "Microfone de lapela", C::audio},
    {K::shotgunMic, "shotgunMic", "Shotgun mic", "Microfone direcional", C::audio},
    {K::wirelessMic, "wirelessMic", "Wireless mic", "Microfone sem fios", C::audio},
    {K::recorder32bit, "recorder32bit", "Audio recorder", "Gravador de áudio", C::audio},
    {K::headphones, "headphones", "Headphones", "Auscultadores", C::audio},
    {K::ledPanel, "ledPanel", "LED light", "Luz LED", C::lighting},
    {K::softbox, "softbox", "Softbox / diffusion", "Softbox / difusão", C::lighting},
    {K::reflector, "reflector", "Reflector", "Refletor", C::lighting},
    {K::practicalLight, "practicalLight", "Practical light", "Luz prática", C::lighting},
    {K::flash, "flash", "Flash / speedlight", "Flash", C::lighting},
    {K::variableND, "variableND", "ND filter", "Filtro ND", C::filters},
    {K::diffusionFilter, "diffusionFilter", "Diffusion filter", "Filtro de difusão", C::filters},
    {K::spareBatteries, "spareBatteries", "Batteries", "Baterias", C::power},
    {K::memoryCards, "memoryCards", "Memory cards", "Cartões de memória", C::power},
    {K::sandbags, "sandbags", "Sandbags / grip", "Sacos de areia / grip", C::other},
    {K::greyCard, "greyCard", "Grey card", "Cartão cinza", C::other},
    {K::monitor, "monitor", "Monitor", "Monitor", C::other},
    {K::postVFX, "postVFX", "Post-production / VFX", "Pós-produção / VFX", C::other},
    {K::other, "other", "Other", "Outro", C::other},
};

struct CategoryRow {
    GearCategory category;
    const char *raw;
    const char *en;
    const char *pt;
};
// Ordered as GearCategory is declared, since row() indexes this table by value too.
const CategoryRow categoryRows[] = {
    {C::camera, "camera", "Camera", "Câmara"},
    {C::lens, "lens", "Lenses", "Objetivas"},
    {C::support, "support", "Support & movement", "Suporte e movimento"},
    {C::audio, "audio", "Audio", "Áudio"},
    {C::lighting, "lighting", "Lighting", "Iluminação"},
    {C::filters, "filters", "Filters", "Filtros"},
    {C::power, "power", "Power & media", "Energia e cartões"},
    {C::other, "other", "Other", "Outros"},
};

// There is no bounds check: the cast value must be a declared enumerator, 0 to 29 for kinds and 0
// to 7 for categories.
const KindRow &row(GearKind k) { return kindRows[int(k)]; }
const CategoryRow &row(GearCategory c) { return categoryRows[int(c)]; }
} // namespace

// The stored strings match the enumerator names, so GearKind::lavMic is stored as "lavMic".
const char *EnumTraits<GearKind>::raw(GearKind kind) { return row(kind).raw; }
const char *EnumTraits<GearCategory>::raw(GearCategory category) { return row(category).raw; }

// These capitalised labels may join alternatives, as in "Handle / cage", unlike the lower-case
// shortName used inside sentences.
L label(GearKind kind) { return L(row(kind).en, row(kind).pt); }
GearCategory category(GearKind kind) { return row(kind).category; }
L title(GearCategory category) { return L(row(category).en, row(category).pt); }

// Returns kinds in table order; support yields the eight kinds from tripod through motionControl.
std::vector<GearKind> kinds(GearCategory c)
{
    std::vector<GearKind> out;
    for (const KindRow &r : kindRows)
        if (r.category == c)
            out.push_back(r.kind);
    return out;
}
