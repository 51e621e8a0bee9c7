import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lomvu

// One owned item: its group's symbol, its name, its kind when it is not
// matched to a catalogue model, and the "Main" badge.
RowLayout {
    id: row

    property GearItem item: null
    readonly property bool canBeMain: logic.canBeMain

    spacing: Theme.spacing + 4

    GearRowLogic {
        id: logic
        item: row.item
    }

    SymbolIcon {
        symbol: logic.symbol
        size: 22
        color: Theme.accent
    }

    ColumnLayout {
        Layout.fillWidth: true
        spacing: 1

        Label {
            objectName: "gearRowName"
            Layout.fillWidth: true
            text: row.item ? row.item.name : ""
            textFormat: Text.PlainText
            font: Theme.body
            color: Theme.label
            elide: Text.ElideRight
        }
        Label {
            objectName: "gearRowKind"
            visible: text !== ""
            Layout.fillWidth: true
            text: logic.kindLabel
            font: Theme.caption
            color: Theme.secondaryLabel
            elide: Text.ElideRight
        }
    }

    KitBadge {
        objectName: "mainBadge"
        visible: row.item ? row.item.isPrimary : false
        text: logic.mainBadge
    }
}
