#pragma once

#include <QString>
#include <optional>

namespace AppLanguage {
// While set, resolved() answers for this setting ("system", "en" or "pt")
// instead of the stored one: a stored change waits here until the window,
// which still shows the old language, is rebuilt in the new one, so that
// nothing shows the two languages mixed meanwhile.
void setShown(std::optional<QString> raw);
} // namespace AppLanguage
