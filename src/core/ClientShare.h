#pragma once

#include <QString>

class Shoot;

// The shoot as a self-contained HTML page for its client: facts, figures, brief,
// shot list with embedded storyboards, deliverables and checklists, in the
// language the caller picks (not the application's). Main thread only, since it
// reads records; keeps nothing between calls and cannot fail.
namespace ClientShare {

struct Options {
    bool portuguese = false;   // document language; otherwise English
    bool includeGear = false;  // add the gear checklist
    bool includeOnSet = false; // add the on-the-day checklist
};

// The product's site, printed in the footer.
inline constexpr char webAddress[] = "lomvu.app";

// The style sheet the document embeds.
const QString &styleSheet();

// The whole document.
QString html(const Shoot *shoot, const Options &options);

// Text made safe for element content and attribute values: & < > " ' become
// entities, ampersands first so existing entities are escaped again.
QString esc(const QString &text);

} // namespace ClientShare
