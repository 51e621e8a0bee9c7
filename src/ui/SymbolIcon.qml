import QtQuick
import QtQuick.Controls.impl
import Lomvu

// One symbol from the shared table, drawn from the icon theme and tinted.
IconImage {
    id: icon
    property string symbol
    property int size: 24

    source: Symbols.source(symbol)
    sourceSize: Qt.size(size, size)
    width: size
    height: size
    color: Theme.label
}
