import QtQuick
import QtQuick.Controls.impl
import Lomvu

// The one-line summary of a shoot: type symbol, title, date and place, and
// how many of its shots are done. Callers wrap it in their own link.
// Plain items placed by hand rather than controls in layouts: the shoots list
// builds a screenful of these at once, and a row's parts only ever sit side
// by side, centred.
Item {
    id: row

    property QtObject shoot: null

    // Between the symbol, the texts and the count.
    readonly property int spacing: 12
    // From the shoot, not from `count.visible`: a list hides the rows it
    // holds out of sight, and a hidden row must keep its size.
    readonly property bool hasCount: logic.count !== ""
    // What the row shows after its title, for its caller's accessible
    // description: the texts here are plain Text items, which a screen
    // reader does not hear.
    readonly property string spokenDetail: logic.spokenDetail

    implicitWidth: texts.x + Math.max(title.implicitWidth, subtitle.implicitWidth)
                   + (hasCount ? spacing + count.implicitWidth : 0)
    implicitHeight: Math.max(badge.height, texts.height, hasCount ? count.implicitHeight : 0)

    Rectangle {
        id: badge
        width: 40
        height: 40
        y: Math.round((row.height - height) / 2)
        radius: 10
        color: Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 0.15)
        IconImage {
            objectName: "shootTypeSymbol"
            x: 9
            y: 9
            width: 22
            height: 22
            source: logic.symbolSource
            sourceSize: Qt.size(22, 22)
            color: Theme.accent
        }
    }

    // Title over date and place, as wide as the count leaves.
    Item {
        id: texts
        x: badge.width + row.spacing
        y: Math.round((row.height - height) / 2)
        width: Math.max(0, (row.hasCount ? count.x - row.spacing : row.width) - x)
        height: title.implicitHeight + 2 + subtitle.implicitHeight

        Text {
            id: title
            objectName: "shootRowTitle"
            // The row is named by it already.
            Accessible.ignored: true
            width: parent.width
            text: logic.title
            textFormat: Text.PlainText
            font: Theme.headline
            color: Theme.label
            elide: Text.ElideRight
        }
        Text {
            id: subtitle
            objectName: "shootRowSubtitle"
            y: title.implicitHeight + 2
            width: parent.width
            text: logic.subtitle
            textFormat: Text.PlainText
            font: Theme.caption
            color: Theme.secondaryLabel
            elide: Text.ElideRight
        }
    }

    Text {
        id: count
        objectName: "shootRowCount"
        x: row.width - width
        y: Math.round((row.height - height) / 2)
        visible: row.hasCount
        text: logic.count
        font: Theme.caption
        color: logic.allDone ? Theme.pass : Theme.secondaryLabel
    }

    // Declared last: its shoot is then bound before the texts that read it
    // are first worked out, so a new row lays its texts out once.
    ShootRowLogic {
        id: logic
        shoot: row.shoot
    }
}
