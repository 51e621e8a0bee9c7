import QtQuick
import QtQuick.Controls
import Lomvu

// A row of a RowList: one Tab stop per list (the current row), the focus
// marked, Return, Enter and Space open it (or do `enterAction`), the menu
// key asks for its actions and Delete for its removal, and a screen reader
// hears it as one element, named by `name` and described by `description`.
// It is heard only while on screen (RowInView).
ItemDelegate {
    id: row

    // What the row is called, and what a screen reader adds to it.
    property string name: text
    property string description: ""
    // Return and Enter, when they do something else than a click (a file
    // panel takes the files ticked); null: a click.
    property var enterAction: null
    signal menuRequested()
    signal deleteRequested()

    // The list showing the row.
    readonly property Item view: ListView.view

    // Only the list's stop row is a Tab stop, and a clicked row keeps the
    // keyboard, as its list's current row (RowInView).
    RowInView.tracked: true

    // A list's row spans the list.
    width: ListView.view ? ListView.view.width : implicitWidth
    leftPadding: Theme.margin
    rightPadding: Theme.margin
    topPadding: 10
    bottomPadding: 10

    // Return and Enter on a button inside the row are the button's.
    function enter(event) {
        if (row.Window.activeFocusItem !== row)
            event.accepted = false
        else if (row.enterAction)
            row.enterAction()
        else
            row.clicked()
    }
    Keys.onReturnPressed: event => row.enter(event)
    Keys.onEnterPressed: event => row.enter(event)
    Keys.onSpacePressed: row.clicked()
    Keys.onMenuPressed: row.menuRequested()
    Keys.onDeletePressed: row.deleteRequested()

    Accessible.role: Accessible.ListItem
    Accessible.name: row.name
    Accessible.description: row.description

    // The row's text, which names it already: not heard a second time.
    contentItem: Label {
        text: row.text
        font: Theme.body
        color: Theme.label
        elide: Text.ElideRight
        Accessible.ignored: true
    }

    background: Rectangle {
        color: row.down ? Theme.separator : row.highlighted ? Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 0.12) : "transparent"
        radius: Theme.radius
        // The keyboard's row.
        border.width: row.activeFocus ? 2 : 0
        border.color: Theme.accent
    }
}
