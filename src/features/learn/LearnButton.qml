import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lomvu

// A full-width prominent button with a symbol before its text.
Button {
    id: button

    property string symbol

    Layout.fillWidth: true
    highlighted: true
    font.capitalization: Font.MixedCase
    contentItem: Item {
        implicitWidth: row.implicitWidth
        implicitHeight: row.implicitHeight
        RowLayout {
            id: row
            anchors.centerIn: parent
            width: Math.min(implicitWidth, parent.width)
            spacing: 8
            SymbolIcon {
                symbol: button.symbol
                size: 18
                color: label.color
            }
            ButtonLabel {
                id: label
                Layout.fillWidth: true
                text: button.text
                font.pixelSize: Theme.body.pixelSize
                font.weight: Font.DemiBold
                color: button.enabled ? "white" : Theme.tertiaryLabel
                elide: Text.ElideRight
            }
        }
    }
}
