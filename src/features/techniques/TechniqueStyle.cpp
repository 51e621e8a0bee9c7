/*
 * Builds the accent-based colours from the theme with a fixed alpha for each use, and gives the
 * two text styles through `Theme::font`.
 */
#include "TechniqueStyle.h"

#include "Theme.h"

namespace {
QColor accentAt(double alpha, bool dark = false)
{
    // A fresh `Theme` is built on each call. The dark accent is used only by the selected chip.
    QColor c = dark ? Theme().darkAccent() : Theme().accent();
    c.setAlphaF(float(alpha));
    return c;
}
} // namespace

QColor TechniqueStyle::selectedChipFill() const { return accentAt(0.25, true); }
QColor TechniqueStyle::tintFill() const { return accentAt(0.12); }
QColor TechniqueStyle::numberFill() const { return accentAt(0.15); }
QFont TechniqueStyle::footnote() const { return Theme::font(13, QFont::Medium); }
QFont TechniqueStyle::callout() const { return Theme::font(15, QFont::Bold); }
