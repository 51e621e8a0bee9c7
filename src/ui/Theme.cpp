#include "Theme.h"

#include <cmath>

QFont Theme::font(int pixelSize, QFont::Weight weight)
{
    QFont f;
    f.setPixelSize(pixelSize);
    f.setWeight(weight);
    // Set explicitly so that styles which capitalise button texts leave ours alone.
    f.setCapitalization(QFont::MixedCase);
    return f;
}

namespace {
double channel(double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); }
double luminance(const QColor &c)
{
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}
} // namespace

double Theme::contrast(const QColor &a, const QColor &b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor Theme::over(const QColor &top, double alpha, const QColor &bottom)
{
    return QColor::fromRgbF(float(top.redF() * alpha + bottom.redF() * (1 - alpha)),
                            float(top.greenF() * alpha + bottom.greenF() * (1 - alpha)),
                            float(top.blueF() * alpha + bottom.blueF() * (1 - alpha)));
}

QList<Theme::TextPair> Theme::textPairs()
{
    const Theme t;
    QList<TextPair> pairs;
    const std::pair<const char *, QColor> lightTexts[] = {
        {"label", t.label()},   {"secondaryLabel", t.secondaryLabel()},
        {"accent", t.accent()}, {"pass", t.pass()},
        {"warn", t.warn()},     {"fail", t.fail()},
        {"info", t.info()},     {"tealText", t.tealText()}};
    const std::pair<const char *, QColor> lightBackgrounds[] = {{"background", t.background()},
                                                                {"groupedBackground", t.groupedBackground()},
                                                                {"cardBackground", t.cardBackground()},
                                                                {"sidebarBackground", t.sidebarBackground()}};
    for (const auto &[textName, text] : lightTexts) {
        for (const auto &[backName, back] : lightBackgrounds)
            pairs.append({textName, backName, text, back});
    }
    // Badges and chips: a tinted word on a capsule of its own colour at 12 % over a card.
    for (const auto &[name, text] : {std::pair<const char *, QColor>{"accent", t.accent()},
                                     {"pass", t.pass()},
                                     {"warn", t.warn()},
                                     {"fail", t.fail()},
                                     {"info", t.info()}})
        pairs.append({name, "capsule", text, over(text, 0.12, t.cardBackground())});
    // Calculator setting tiles: a faint grey over a card.
    for (const auto &[name, text] : {std::pair<const char *, QColor>{"label", t.label()},
                                     {"secondaryLabel", t.secondaryLabel()},
                                     {"accent", t.accent()}})
        pairs.append({name, "tile", text, over(t.tertiaryLabel(), 0.18, t.cardBackground())});
    // White words on filled buttons.
    for (const auto &[name, fill] : {std::pair<const char *, QColor>{"accent", t.accent()},
                                     {"pass", t.pass()},
                                     {"fail", t.fail()},
                                     {"info", t.info()}})
        pairs.append({"white", name, QColor(Qt::white), fill});
    const std::pair<const char *, QColor> darkTexts[] = {{"darkLabel", t.darkLabel()},
                                                         {"darkSecondaryLabel", t.darkSecondaryLabel()},
                                                         {"darkPass", t.darkPass()},
                                                         {"teal", t.teal()},
                                                         {"darkAccent", t.darkAccent()}};
    for (const auto &[name, text] : darkTexts) {
        pairs.append({name, "darkBackground", text, t.darkBackground()});
        // Tiles and chips on the dark screens: white at 10 % over black.
        pairs.append({name, "darkTile", text, over(Qt::white, 0.10, t.darkBackground())});
    }
    // A picker on the dark screens: its choice, and the chosen line of its list in the cover's accent.
    pairs.append({"darkLabel", "darkSurface", t.darkLabel(), t.darkSurface()});
    pairs.append({"teal", "darkSurface", t.teal(), t.darkSurface()});
    // A selected chip of the dark library: the accent on the accent at 25 % over black.
    pairs.append({"darkAccent", "darkSelectedChip", t.darkAccent(), over(t.darkAccent(), 0.25, t.darkBackground())});
    return pairs;
}
