import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lomvu

// A list row that opens another screen: symbol, title and a chevron.
ItemDelegate {
    id: row
    // Reachable with Tab and opened with Enter or Space, like a button.
    focusPolicy: Qt.StrongFocus
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()

    property string symbol

    Layout.fillWidth: true
    leftPadding: Theme.margin
    rightPadding: Theme.margin
    background: Rectangle {
        radius: Theme.radius
        color: row.down ? Theme.separator : "transparent"
        border.width: row.activeFocus ? 2 : 0
        border.color: Theme.accent
    }
    contentItem: RowLayout {
        spacing: 12
        SymbolIcon {
            symbol: row.symbol
            size: 22
            color: Theme.accent
        }
        Label {
            Layout.fillWidth: true
            text: row.text
            // The row's name already.
            Accessible.ignored: true
            font: Theme.body
            color: Theme.label
            wrapMode: Text.WordWrap
        }
        SymbolIcon {
            symbol: "chevron.right"
            size: 14
            color: Theme.tertiaryLabel
        }
    }
}
