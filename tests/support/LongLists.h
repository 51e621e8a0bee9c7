#pragma once

#include <QString>
#include <functional>

class ModelContext;
class Shoot;

// A list of the window filled with more records than a screen shows, for the
// tests that scroll the row the keyboard is on out of sight.
struct LongList {
    QString tab;  // the tab that shows the list
    QString view; // the list's objectName
    QString row;  // how its rows' objectNames begin
    // The shoot whose page holds the list (its shots), opened from its row.
    Shoot *shoot = nullptr;
    // How many records the list shows, read from the store.
    std::function<int()> count;
};

// Fills the list named `list`: "kit" (80 lenses), "shoots" (40 upcoming),
// "review" (40 records) or "shots" (a shoot of 80).
LongList fillLongList(ModelContext *context, const QString &list);
