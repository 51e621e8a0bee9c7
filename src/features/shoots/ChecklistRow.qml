import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lomvu

// One checklist line; a tap anywhere on the row ticks it on or off.
AbstractButton {
    id: row

    property QtObject item: null
    property bool large: false
    property bool separator: false
    // On a dark screen (On Set mode).
    property bool dark: false

    readonly property bool done: item ? item.done : false

    objectName: "checklistRow"
    leftPadding: Theme.margin
    rightPadding: Theme.margin
    topPadding: 10 + (large ? 6 : 0)
    bottomPadding: 10 + (large ? 6 : 0)
    // Checkable, so that a screen reader hears whether the line is ticked;
    // the tick itself lives in the record, and the state follows it again.
    checkable: true
    checked: done
    onClicked: {
        if (item)
            item.done = !item.done
        checked = Qt.binding(() => row.done)
    }

    Accessible.role: Accessible.CheckBox
    Accessible.name: item ? ShownText.line(item.text) : ""

    background: Rectangle {
        color: row.down ? (row.dark ? Qt.rgba(1, 1, 1, 0.08) : Theme.groupedBackground) : "transparent"
        // The keyboard's row.
        border.width: row.activeFocus ? 2 : 0
        border.color: Theme.accent
        Rectangle {
            visible: row.separator
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.leftMargin: Theme.margin + 34
            height: 1
            color: Theme.separator
        }
    }

    contentItem: RowLayout {
        spacing: 12
        ShootTick {
            Layout.alignment: Qt.AlignTop
            done: row.done
            round: false
            size: row.large ? 28 : 20
        }
        Label {
            objectName: "checklistText"
            Layout.fillWidth: true
            text: row.item ? ShownText.paragraph(row.item.text) : ""
            textFormat: Text.PlainText
            font.family: Theme.body.family
            font.pixelSize: row.large ? Theme.title2.pixelSize : Theme.body.pixelSize
            font.strikeout: row.done
            color: row.done ? (row.dark ? Theme.darkSecondaryLabel : Theme.secondaryLabel) : (row.dark ? Theme.darkLabel : Theme.label)
            // Between words, or anywhere in a word wider than the row.
            wrapMode: Text.Wrap
            // The row is named by it: not heard a second time.
            Accessible.ignored: true
        }
    }
}
