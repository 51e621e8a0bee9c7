import QtQuick
import QtQuick.Controls
import Lomvu

// One owned item: its group's symbol, its name (a line's worth), its kind when it is not
// matched to a catalogue model, and the "Main" badge. Plain text and
// anchors: a long kit builds many of these at once.
Item {
    id: row

    property GearItem item: null
    readonly property bool canBeMain: logic.canBeMain
    readonly property bool isMain: row.item ? row.item.isPrimary : false

    // Whether the kind shows, from the item alone: a text's `visible` is
    // also false while the row itself is hidden (a list hides the rows out
    // of its sight), and the row must keep its height there, or every row
    // below moves as it scrolls away.
    readonly property bool hasKind: logic.kindLabel !== ""
    readonly property real textHeight: nameText.implicitHeight + (hasKind ? 1 + kindText.implicitHeight : 0)

    implicitWidth: 200
    implicitHeight: Math.max(icon.height, textHeight)

    GearRowLogic {
        id: logic
        item: row.item
    }

    SymbolIcon {
        id: icon
        anchors.verticalCenter: parent.verticalCenter
        symbol: logic.symbol
        size: 22
        color: Theme.accent
    }

    Text {
        id: nameText
        objectName: "gearRowName"
        // The row is named by it already.
        Accessible.ignored: true
        x: icon.width + Theme.spacing + 4
        y: (row.height - row.textHeight) / 2
        width: (badge.active ? badge.x - Theme.spacing - 4 : row.width) - x
        text: logic.name
        textFormat: Text.PlainText
        font: Theme.body
        color: Theme.label
        elide: Text.ElideRight
    }
    Text {
        id: kindText
        objectName: "gearRowKind"
        visible: row.hasKind
        x: nameText.x
        y: nameText.y + nameText.implicitHeight + 1
        width: nameText.width
        text: logic.kindLabel
        font: Theme.caption
        color: Theme.secondaryLabel
        elide: Text.ElideRight
    }

    // Only a main item shows the badge, so only a main item builds one.
    Loader {
        id: badge
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        active: row.isMain
        sourceComponent: KitBadge {
            objectName: "mainBadge"
            text: logic.mainBadge
        }
    }
}
