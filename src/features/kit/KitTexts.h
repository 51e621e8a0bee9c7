#pragma once

#include "L.h"

#include <QVariantMap>
#include <span>

// One fixed text of a screen, under the key the screen reads it by.
struct KitText {
    const char *key;
    L text;
};

// The texts resolved in the current language, for a screen's `texts` property.
// Read once per screen: the whole tree is rebuilt when the language changes.
inline QVariantMap resolveTexts(std::span<const KitText> rows)
{
    QVariantMap out;
    for (const KitText &row : rows)
        out.insert(QString::fromLatin1(row.key), row.text.text());
    return out;
}
