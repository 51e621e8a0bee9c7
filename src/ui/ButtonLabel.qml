import QtQuick
import QtQuick.Controls

// The words a button shows. The button is heard by its own name (and what
// else it shows by its description), so these words are not heard again on
// their own: a screen reader hears every button once. Words a button shows
// beyond its name belong in its description.
Label {
    Accessible.ignored: true
}
