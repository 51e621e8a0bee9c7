#pragma once

class QQuickWindow;

// How the window goes. From the moment it is closing (hidden by an accepted
// close, or the event loop ending without one) the store's changes are saved
// and nothing more of the window is announced to the accessibility bus,
// whatever kind of item goes next: popups, dialogs, pickers, menus, pages.
// An item taken apart tells the bus of itself from its own destructor, and a
// screen reader reading it then reads a half-destroyed object.
namespace WindowTeardown {

// Starts the teardown when `window` closes or the application quits.
void follow(QQuickWindow *window);
// Starts it now: the store saved, the bus told nothing more. Called before an
// engine is destroyed; later calls do nothing until end().
void begin();
// Every window of the engine is gone: the bus hears again what a window
// built afterwards in the same process says.
void end();

} // namespace WindowTeardown
