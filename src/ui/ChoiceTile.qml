import QtQuick
import QtQuick.Templates as T
import Lomvu

// A tile of a RowGrid that is one option of a one-of-several choice (a
// shoot's type). It keeps a ListRow's rules in its grid (its cell, one Tab
// stop for the grid, Return, Enter and Space ask for it, heard only while
// on screen) and is heard as a radio button, chosen exactly while it is drawn
// chosen: a row's own role, a list item, speaks no chosen state. Like
// ChoiceOption, it never checks itself: a click only asks for the option,
// and `chosen`, bound from the model, is its whole state.
//
// The screen draws it (`background`, `contentItem`) from `chosen`.
T.RadioDelegate {
    id: tile

    property bool chosen: false
    // What the tile is called.
    property string name: text

    checkable: false
    autoExclusive: false
    indicator: null
    focusPolicy: Qt.StrongFocus
    width: GridView.view ? GridView.view.cellWidth - GridView.view.spacing : implicitWidth
    height: GridView.view ? GridView.view.cellHeight - GridView.view.spacing : implicitHeight

    RowInView.tracked: true

    Keys.onReturnPressed: event => { if (!event.isAutoRepeat) tile.clicked() }
    Keys.onEnterPressed: event => { if (!event.isAutoRepeat) tile.clicked() }
    Keys.onSpacePressed: event => { if (!event.isAutoRepeat) tile.clicked() }

    ChoiceHeard.chosen: tile.chosen
    Accessible.name: tile.name
}
