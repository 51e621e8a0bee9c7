#pragma once

class QQuickWindow;

// How the window goes. From the moment it is closing (hidden by an accepted
// close, or the event loop ending without one) the store's changes are saved
// and nothing more of the window is announced to the accessibility bus,
// whatever kind of item goes next: popups, dialogs, pickers, menus, pages.
// It goes as a tree of screens rebuilt inside it does (TreeTeardown).
namespace WindowTeardown {

// Starts the teardown when `window` closes or the application quits.
void follow(QQuickWindow *window);
// Starts it now: the store saved, the bus told nothing more. Called before an
// engine is destroyed; later calls do nothing until end().
void begin();
// Every window of the engine is gone, or the window is shown again: the bus
// hears again all that is left and what is built afterwards.
void end();

} // namespace WindowTeardown
