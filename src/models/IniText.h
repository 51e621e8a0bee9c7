#pragma once

#include <QByteArray>
#include <QVariantMap>

// The text of a settings file in the ini form QSettings reads (its native
// form on Linux), for values by key ("group/key" for one in a group): what
// QSettings would write for them, so that the preferences can be written
// whole through WholeFile while QSettings still reads them. Texts, Booleans
// and byte arrays are written as QSettings writes them; lists of texts as
// its lists; numbers as their texts; anything else as QSettings' streamed
// "@Variant(...)".
namespace IniText {

QByteArray of(const QVariantMap &values);

} // namespace IniText
