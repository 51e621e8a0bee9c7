import QtQuick
import Lomvu

// The grid form of RowList, for a handful of tiles inside a scrolling page
// (the kinds of shoot, each a ChoiceTile): tiles laid out in `columns` even
// columns, all built at once, the page doing the scrolling. Each cell holds
// its tile and the gap after it, so the grid's width takes one gap past its
// last column.
// It keeps the list's rules: one Tab stop (the current tile), arrows across
// and down from it, keys acting only on a tile in sight and an arrow from
// one out of sight going to a tile in sight (the window's key filter), each
// tile one element for a screen reader.
GridView {
    id: grid

    property int columns: 1
    // The gap between tiles, across and down.
    property real spacing: 0
    property real tileHeight: 0

    keyNavigationEnabled: true
    // The page around it scrolls; the wheel passes through to it.
    interactive: false
    // Whole pixels: the view fits as many cells in its width as it can.
    cellWidth: Math.floor(width / Math.max(1, columns))
    cellHeight: tileHeight + spacing
    implicitHeight: Math.max(0, Math.ceil(count / Math.max(1, columns)) * cellHeight - spacing)
    Accessible.role: Accessible.List

    // Moves the grid's stop to the tile at `index`.
    function moveStop(index) {
        if (index >= 0 && index < count)
            TabOrder.moveStop(grid, index)
    }
}
