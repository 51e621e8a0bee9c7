import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lomvu

// One group of a grouped list: an optional header, the rows on a card, an
// optional footer. Rows are laid out one under the other and fill the width.
ColumnLayout {
    id: section

    property string header
    property string footer
    default property alias rows: card.data
    // The item the rows are laid out in (the rows are its children).
    readonly property alias rowColumn: card

    Layout.fillWidth: true
    spacing: 6

    Label {
        objectName: "sectionHeader"
        visible: section.header !== ""
        Layout.fillWidth: true
        Layout.leftMargin: Theme.margin
        Layout.rightMargin: Theme.margin
        text: section.header
        font: Theme.subheadline
        color: Theme.secondaryLabel
        elide: Text.ElideRight
    }

    // A group whose rows are all gone keeps no card: its height follows the rows.
    Rectangle {
        Layout.fillWidth: true
        implicitHeight: card.implicitHeight
        radius: Theme.radius
        color: Theme.cardBackground

        ColumnLayout {
            id: card
            anchors.left: parent.left
            anchors.right: parent.right
            spacing: 0
        }
    }

    Label {
        objectName: "sectionFooter"
        visible: section.footer !== ""
        Layout.fillWidth: true
        Layout.leftMargin: Theme.margin
        Layout.rightMargin: Theme.margin
        text: section.footer
        font: Theme.caption
        color: Theme.secondaryLabel
        wrapMode: Text.WordWrap
    }
}
