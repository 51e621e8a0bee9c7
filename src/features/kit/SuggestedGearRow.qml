import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lomvu

// One suggested purchase, a row of the suggestions' list: why it helps and,
// opened, what it unlocks and example products; "I have this" adds it to
// the kit. The row opens and closes as "More" does.
ListRow {
    id: row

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
    // Whether a hairline separates it from the row above.
    property bool separated: false
    signal add()

    description: row.priorityText + ". " + row.why
    topPadding: 6
    bottomPadding: 6
    onClicked: row.expanded = !row.expanded

    background: Rectangle {
        color: row.down ? Theme.separator : "transparent"
        radius: Theme.radius
        // The keyboard's row.
        border.width: row.activeFocus ? 2 : 0
        border.color: Theme.accent
        KitRowSeparator { visible: row.separated }
    }

    // The gaps are margins so that the closed details take no room at all.
    contentItem: ColumnLayout {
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
                Accessible.ignored: true
            }
            KitBadge {
                objectName: "priorityBadge"
                Layout.alignment: Qt.AlignTop
                text: row.priorityText
                tint: row.priority === "essential" ? Theme.fail : Theme.info
                Accessible.ignored: true
            }
        }

        Label {
            Layout.fillWidth: true
            Layout.topMargin: 6
            text: row.why
            font: Theme.subheadline
            color: Theme.secondaryLabel
            wrapMode: Text.WordWrap
            Accessible.ignored: true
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
                // Named with its item: the list holds a dozen of these.
                Accessible.name: text + ": " + row.name
                onClicked: row.expanded = !row.expanded
            }
            Item { Layout.fillWidth: true }
            KitTextButton {
                objectName: "haveThisButton"
                text: row.haveThisText
                font: Theme.subheadline
                rightPadding: 0
                Accessible.name: text + ": " + row.name
                onClicked: row.add()
            }
        }
    }
}
