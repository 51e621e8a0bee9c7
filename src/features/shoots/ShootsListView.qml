import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lomvu

// The Shoots tab's list: every stored shoot, newest day first.
Page {
    id: page
    objectName: "shootsListView"
    background: Rectangle { color: Theme.groupedBackground }

    header: ToolBar {
        Label {
            anchors.verticalCenter: parent.verticalCenter
            anchors.left: parent.left
            anchors.leftMargin: Theme.margin
            text: Lang.t("Shoots", "Filmagens")
            font: Theme.headline
        }
    }

    Query {
        id: shoots
        recordType: "Shoot"
        sortBy: "date"
        ascending: false
    }

    ListView {
        id: list
        objectName: "shootsList"
        anchors.fill: parent
        model: shoots
        delegate: ItemDelegate {
            width: ListView.view.width
            contentItem: ColumnLayout {
                spacing: 2
                Label {
                    text: record.title
                    textFormat: Text.PlainText
                    font: Theme.headline
                    color: Theme.label
                    elide: Text.ElideRight
                    Layout.fillWidth: true
                }
                Label {
                    text: record.client
                    textFormat: Text.PlainText
                    font: Theme.subheadline
                    color: Theme.secondaryLabel
                    elide: Text.ElideRight
                    Layout.fillWidth: true
                    visible: text.length > 0
                }
            }
        }
    }

    Label {
        objectName: "shootsEmpty"
        anchors.centerIn: parent
        width: parent.width - 2 * Theme.margin
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        visible: shoots.count === 0
        text: Lang.t("No shoots yet", "Ainda não há filmagens")
        font: Theme.body
        color: Theme.secondaryLabel
    }
}
