#pragma once

class QAccessibleInterface;
class QQuickItem;
class QQuickWindow;

// What a screen reader can do with an item of the window, one rule for every
// control the application makes, present and future:
//
// - A pressable control (any button, tab, switch, check box, radio button,
//   delegate, menu item, and a picker) offers Press, and Toggle where it is
//   checkable; either does exactly what a click does, through the control's
//   own click (its `clicked` and toggling, its action, a menu closing after
//   its item, a picker's list opening). A disabled control offers neither,
//   does nothing, and says it is disabled.
// - A spin box or a slider stepped (Increase, Decrease) or set by a reader
//   moves as the user's keys move it: what answers a user's move follows;
//   disabled, it offers no step and keeps its value.
// - While a modal popup (a sheet, a dialog, a cover, a question) is open,
//   what it covers is not showing to a reader and does nothing when a reader
//   acts on it; once it closes, the page is heard as it was. A reader is told
//   as it happens (what is covered stops showing, and shows again), so that
//   one keeping what it read does not offer the covered page.
//
// Qt Quick's own interface offers Press on a button but does nothing with it
// unless the QML answers `Accessible.onPressAction`, offers menu items and
// pickers no Press at all, and reports a covered page as showing. So no QML
// answers a press that only repeats a click; a handler that does something
// else takes the reader's action in place of the click.
namespace ControlAccessible {
// Installs the interface for every item of every window: before the first
// window (an item keeps the interface it was first given); safe to call again.
void install();
// Whether a modal popup open above `item` hides it from the user.
bool covered(const QQuickItem *item);
// Tells a reader when what the window's modal popups cover stops showing and
// shows again, for as long as `window` lives; a second call does nothing.
void follow(QQuickWindow *window);
// Whether `iface` is this block's (for the item it stands for).
bool answers(const QAccessibleInterface *iface);
} // namespace ControlAccessible
