#pragma once

#include <QString>

class ModelContext;
class Shoot;

// One upcoming shoot as a store may hold it from before plan files had
// limits (kept by an older version, or brought by a sync): megabyte texts,
// thousands of checklist lines and tens of thousands of deliverables. The
// tests that open it and the benchmark that times its page seed the same one.
namespace OversizedShoot {
// Gear checklist lines (the first of them megabyte long) and deliverables (likewise).
inline constexpr int checklistLines = 5000;
inline constexpr int deliverables = 20000;
// A million characters: the goal, audience, notes, place (after "Porto "),
// the shot's lens, segment and notes.
QString longText();
// "Gala " and longText(): the shoot's and its one shot's title.
QString longTitle();
// Inserts the shoot into `context` and saves it.
Shoot *seed(ModelContext *context);
} // namespace OversizedShoot
