import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lomvu

// The Kit tab: the user's gear, and the way to the settings.
Page {
    id: page
    objectName: "kitView"
    background: Rectangle { color: Theme.groupedBackground }

    header: ToolBar {
        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: Theme.margin
            Label {
                text: "Kit"
                font: Theme.headline
                Layout.fillWidth: true
            }
            ToolButton {
                objectName: "settingsButton"
                icon.source: Symbols.source("gearshape")
                Accessible.name: Lang.t("Settings", "Definições")
                ToolTip.text: Accessible.name
                ToolTip.visible: hovered
                onClicked: settingsSheet.open()
            }
        }
    }

    Query {
        id: gear
        recordType: "GearItem"
        sortBy: "addedAt"
    }

    ListView {
        anchors.fill: parent
        model: gear
        delegate: ItemDelegate {
            width: ListView.view.width
            text: record.name
            font: Theme.body
        }
    }

    AppSettingsView {
        id: settingsSheet
    }
}
