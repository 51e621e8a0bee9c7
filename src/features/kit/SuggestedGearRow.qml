import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lomvu

// One suggested purchase: why it helps and, opened, what it unlocks and
// example products; "I have this" adds it to the kit.
ColumnLayout {
    id: row

    property string name
    property string why
    property string unlocks
    property string examples
    // "essential", "recommended" or "niceToHave".
    property string priority
    property string priorityText
    property string moreText
    property string lessText
    property string haveThisText
    property bool expanded: false
    signal add()

    // The gaps are margins so that the closed details take no room at all.
    spacing: 0

    RowLayout {
        Layout.fillWidth: true
        Layout.topMargin: 4
        spacing: Theme.spacing

        Label {
            objectName: "suggestionName"
            Layout.fillWidth: true
            text: row.name
            font: Theme.headline
            color: Theme.label
            wrapMode: Text.WordWrap
        }
        KitBadge {
            objectName: "priorityBadge"
            Layout.alignment: Qt.AlignTop
            text: row.priorityText
            tint: row.priority === "essential" ? Theme.fail : Theme.info
        }
    }

    Label {
        Layout.fillWidth: true
        Layout.topMargin: 6
        text: row.why
        font: Theme.subheadline
        color: Theme.secondaryLabel
        wrapMode: Text.WordWrap
    }

    Item {
        objectName: "suggestionDetails"
        Layout.fillWidth: true
        implicitHeight: row.expanded ? details.implicitHeight + 6 : 0
        clip: true
        Behavior on implicitHeight {
            NumberAnimation { duration: 200; easing.type: Easing.InOutQuad }
        }

        ColumnLayout {
            id: details
            y: 6
            width: parent.width
            spacing: 6

            RowLayout {
                Layout.fillWidth: true
                spacing: 6
                SymbolIcon {
                    Layout.alignment: Qt.AlignTop
                    symbol: "lock.open"
                    size: 16
                    color: Theme.accent
                }
                Label {
                    Layout.fillWidth: true
                    text: row.unlocks
                    font: Theme.subheadline
                    color: Theme.label
                    wrapMode: Text.WordWrap
                }
            }
            Label {
                Layout.fillWidth: true
                text: row.examples
                font: Theme.caption
                color: Theme.secondaryLabel
                wrapMode: Text.WordWrap
            }
        }
    }

    RowLayout {
        Layout.fillWidth: true
        Layout.bottomMargin: 4
        spacing: 0

        KitTextButton {
            objectName: "moreButton"
            text: row.expanded ? row.lessText : row.moreText
            font: Theme.subheadline
            leftPadding: 0
            onClicked: row.expanded = !row.expanded
        }
        Item { Layout.fillWidth: true }
        KitTextButton {
            objectName: "haveThisButton"
            text: row.haveThisText
            font: Theme.subheadline
            rightPadding: 0
            onClicked: row.add()
        }
    }
}
