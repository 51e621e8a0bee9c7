/*
 * Maps each camera brand to a fixed raw name, and recognises a brand in free text. Recognition
 * lowercases the text and looks for each known word as a substring, in table order. The first word
 * found decides the brand.
 */
#include "CameraBrand.h"

#include <QString>

// Each raw name spells the enumerator as written, including the capital in omSystem; a value
// outside the listed cases also reads "other".
const char *EnumTraits<CameraBrand>::raw(CameraBrand brand)
{
    switch (brand) {
    case CameraBrand::sony:
        return "sony";
    case CameraBrand::canon:
        return "canon";
    case CameraBrand::nikon:
        return "nikon";
    case CameraBrand::fujifilm:
        return "fujifilm";
    case CameraBrand::panasonic:
        return "panasonic";
    case CameraBrand::omSystem:
        return "omSystem";
    case CameraBrand::dji:
        return "dji";
    case CameraBrand::gopro:
        return "gopro";
    case CameraBrand::apple:
        return "apple";
    case CameraBrand::other:
        return "other";
    }
    return "other";
}

CameraBrand cameraBrand(QStringView brandName)
{
    // First hit wins, so "Sony and Nikon" is Sony.
    struct Test {
        const char *word;
        CameraBrand brand;
    };
    // Several words can point to one brand: lumix means panasonic, olympus means omSystem, iphone
    // means apple. Matches are substrings, so "Fujifilm X-T5" is caught by "fuji".
    static constexpr Test tests[] = {
        {"sony", CameraBrand::sony},          {"canon", CameraBrand::canon},         {"nikon", CameraBrand::nikon},
        {"fuji", CameraBrand::fujifilm},      {"panasonic", CameraBrand::panasonic}, {"lumix", CameraBrand::panasonic},
        {"om system", CameraBrand::omSystem}, {"olympus", CameraBrand::omSystem},    {"dji", CameraBrand::dji},
        {"gopro", CameraBrand::gopro},        {"apple", CameraBrand::apple},         {"iphone", CameraBrand::apple},
    };
    // Lowercasing only the input lets the lowercase table words match any casing, so "LUMIX S5"
    // gives panasonic; empty text matches nothing and gives other.
    const QString lower = brandName.toString().toLower();
    for (const Test &t : tests)
        if (lower.contains(QLatin1String(t.word)))
            return t.brand;
    return CameraBrand::other;
}
