import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lomvu

// Sunrise, golden hour and sunset at the shoot's place, in the place's time.
RowLayout {
    id: sunRow

    // Each: {symbol, time, label}.
    property var items: []

    spacing: 20

    Repeater {
        model: sunRow.items
        delegate: ColumnLayout {
            required property var modelData
            spacing: 0
            RowLayout {
                spacing: 4
                SymbolIcon {
                    symbol: modelData.symbol
                    size: 14
                    color: Theme.accent
                }
                Label {
                    objectName: "sunTime"
                    text: modelData.time
                    font: Theme.subheadline
                    color: Theme.accent
                }
            }
            Label {
                text: modelData.label
                font: Theme.caption
                color: Theme.secondaryLabel
            }
        }
    }
}
