import QtQuick
import QtQuick.Controls
import Lomvu

// The Learn tab's list.
Page {
    objectName: "learnHomeView"
    background: Rectangle { color: Theme.groupedBackground }

    header: ToolBar {
        Label {
            anchors.verticalCenter: parent.verticalCenter
            anchors.left: parent.left
            anchors.leftMargin: Theme.margin
            text: Lang.t("Learn", "Aprender")
            font: Theme.headline
        }
    }
}
