import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lomvu

// The one-line summary of a shoot: type symbol, title, date and place, and
// how many of its shots are done. Callers wrap it in their own link.
RowLayout {
    id: row

    property QtObject shoot: null

    spacing: 12

    ShootRowLogic {
        id: logic
        shoot: row.shoot
    }

    Rectangle {
        Layout.preferredWidth: 40
        Layout.preferredHeight: 40
        radius: 10
        color: Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 0.15)
        SymbolIcon {
            objectName: "shootTypeSymbol"
            anchors.centerIn: parent
            symbol: logic.symbol
            size: 22
            color: Theme.accent
        }
    }

    ColumnLayout {
        Layout.fillWidth: true
        spacing: 2
        Label {
            objectName: "shootRowTitle"
            Layout.fillWidth: true
            text: logic.title
            textFormat: Text.PlainText
            font: Theme.headline
            color: Theme.label
            elide: Text.ElideRight
        }
        Label {
            objectName: "shootRowSubtitle"
            Layout.fillWidth: true
            text: logic.subtitle
            textFormat: Text.PlainText
            font: Theme.caption
            color: Theme.secondaryLabel
            elide: Text.ElideRight
        }
    }

    Label {
        objectName: "shootRowCount"
        visible: logic.count !== ""
        text: logic.count
        font: Theme.caption
        color: logic.allDone ? Theme.pass : Theme.secondaryLabel
    }
}
