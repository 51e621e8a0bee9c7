import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lomvu

// The home tab's dashboard.
Page {
    id: page
    objectName: "homeView"
    background: Rectangle { color: Theme.groupedBackground }

    header: ToolBar {
        Label {
            anchors.verticalCenter: parent.verticalCenter
            anchors.left: parent.left
            anchors.leftMargin: Theme.margin
            text: Lang.t("Home", "Início")
            font: Theme.headline
        }
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Theme.margin
        spacing: Theme.spacing

        Label {
            text: "Lomvu"
            font: Theme.largeTitle
            color: Theme.label
        }
        Item { Layout.fillHeight: true }
    }
}
