import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lomvu

// Regular width: the root tabs as a sidebar.
Rectangle {
    id: sidebar
    objectName: "tabSidebar"

    // The tabs ({title, symbol}) and the one open; a click asks for another.
    property var tabs: []
    property int currentTab: 0
    signal picked(int index)

    color: Theme.sidebarBackground

    ColumnLayout {
        anchors.fill: parent
        anchors.topMargin: Theme.margin
        spacing: 2

        Label {
            text: "Lomvu"
            font: Theme.title
            color: Theme.label
            Layout.leftMargin: Theme.margin
            Layout.bottomMargin: Theme.spacing
        }

        Repeater {
            model: sidebar.tabs
            delegate: ItemDelegate {
                objectName: "sidebarTab" + index
                Accessible.onPressAction: clicked()
                Layout.fillWidth: true
                Layout.leftMargin: Theme.spacing
                Layout.rightMargin: Theme.spacing
                highlighted: index === sidebar.currentTab
                icon.source: Symbols.source(modelData.symbol)
                icon.color: highlighted ? Theme.accent : Theme.secondaryLabel
                text: modelData.title
                font: Theme.body
                Accessible.selectable: true
                Accessible.selected: highlighted
                onClicked: sidebar.picked(index)
            }
        }

        Item { Layout.fillHeight: true }
    }

    Rectangle {
        anchors.right: parent.right
        width: 1
        height: parent.height
        color: Theme.separator
    }
}
