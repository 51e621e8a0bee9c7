#pragma once

#include <QString>

// Leaves `text` under a preference key exactly as written, as another version
// of the application (or a hand-edited file) might have left it; the
// preferences read it back and send the change signal of that key. They must
// be on an ini file (Preferences::useFile).
void storePreferenceText(const QString &key, const QString &text);
// The text stored under a key, as it is on disk; null when there is none.
QString storedPreferenceText(const QString &key);
