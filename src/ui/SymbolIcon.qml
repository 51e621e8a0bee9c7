import QtQuick
import QtQuick.Controls.impl
import QtQuick.Layouts
import Lomvu

// One symbol from the shared table, drawn from the icon theme and tinted.
IconImage {
    id: icon
    property string symbol
    property int size: 24

    source: Symbols.source(symbol)
    sourceSize: Qt.size(size, size)
    // Its room in a layout is its size from the start, not the picture's
    // size once loaded (an image's implicit size is the picture's): a row
    // laid out before then put its text over the symbol.
    Layout.preferredWidth: size
    Layout.preferredHeight: size
    width: size
    height: size
    color: Theme.label
}
