import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lomvu

// The Shoots tab: upcoming shoots, then past ones latest first; a row opens
// the shoot, a swipe deletes it, and "+" plans a new one.
Page {
    id: page
    objectName: "shootsListView"


    background: Rectangle { color: Theme.groupedBackground }

    ShootsListLogic { id: logic }

    // Opens a shoot's screen beside the list, or on top of it on a phone.
    function openShoot(shoot) {
        if (shoot)
            page.Navigation.showDetail(detailPage, { shoot: shoot }, shoot)
    }

    header: ToolBar {
        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: Theme.margin
            anchors.rightMargin: 4
            spacing: 0

            Label {
                objectName: "shootsTitle"
                Layout.fillWidth: true
                text: Lang.t("Shoots", "Filmagens")
                font: Theme.headline
                color: Theme.label
                elide: Text.ElideRight
            }
            ToolButton {
                objectName: "importPlanButton"
                icon.source: Symbols.source("square.and.arrow.down")
                icon.color: Theme.accent
                Accessible.name: Lang.t("Import plan", "Importar plano")
                ToolTip.text: Accessible.name
                ToolTip.visible: hovered
                onClicked: importFlow.pick()
            }
            ToolButton {
                font.capitalization: Font.MixedCase
                objectName: "planShootButton"
                icon.source: Symbols.source("plus")
                icon.color: Theme.accent
                Accessible.name: Lang.t("Plan a shoot", "Planear filmagem")
                ToolTip.text: Accessible.name
                ToolTip.visible: hovered
                onClicked: newShoot.open()
            }
        }
    }

    Flickable {
        id: flick
        objectName: "shootsList"
        readonly property int count: logic.count
        anchors.fill: parent
        visible: !logic.isEmpty
        contentWidth: width
        contentHeight: content.implicitHeight + 2 * Theme.margin
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ScrollBar.vertical: ScrollBar {}

        ColumnLayout {
            id: content
            x: Theme.margin
            y: Theme.margin
            width: flick.width - 2 * Theme.margin
            spacing: 0

            // One flat repeater: section headers and rows alike, so a deleted row never
            // leaves a nested layout behind.
            Repeater {
                model: logic.rows
                delegate: ColumnLayout {
                    id: entry
                    required property var modelData
                    required property int index
                    Layout.fillWidth: true
                    spacing: 0

                    Label {
                        objectName: entry.modelData.header ? "sectionHeader_" + entry.modelData.key : ""
                        visible: entry.modelData.header
                        Layout.fillWidth: true
                        Layout.leftMargin: Theme.margin
                        Layout.topMargin: entry.index > 0 ? 24 : 0
                        Layout.bottomMargin: 6
                        text: entry.modelData.title || ""
                        font: Theme.subheadline
                        color: Theme.secondaryLabel
                    }

                    SwipeDelegate {
                        id: shootDelegate
                        objectName: entry.modelData.header ? "" : "shootRow"
                        visible: !entry.modelData.header
                        Layout.fillWidth: true
                        leftPadding: Theme.margin
                        rightPadding: Theme.margin
                        topPadding: 10
                        bottomPadding: 10
                        contentItem: ShootRow { shoot: entry.modelData.header ? null : entry.modelData.shoot }
                        background: Rectangle {
                            color: shootDelegate.down ? Theme.groupedBackground : Theme.cardBackground
                            Rectangle {
                                visible: !entry.modelData.first
                                anchors.top: parent.top
                                anchors.left: parent.left
                                anchors.right: parent.right
                                anchors.leftMargin: Theme.margin + 52
                                height: 1
                                color: Theme.separator
                            }
                        }
                        swipe.right: Label {
                            id: deleteLabel
                            objectName: "deleteAction"
                            anchors.right: parent.right
                            height: parent.height
                            text: Lang.t("Delete", "Apagar")
                            font: Theme.headline
                            color: Theme.background
                            verticalAlignment: Text.AlignVCenter
                            leftPadding: 20
                            rightPadding: 20
                            background: Rectangle {
                                color: deleteLabel.SwipeDelegate.pressed ? Qt.darker(Theme.fail, 1.1) : Theme.fail
                            }
                            SwipeDelegate.onClicked: logic.deleteAt(entry.modelData.key, entry.modelData.row)
                        }
                        onClicked: page.openShoot(entry.modelData.shoot)
                    }
                }
            }
        }
    }

    ColumnLayout {
        objectName: "shootsEmpty"
        visible: logic.isEmpty
        anchors.centerIn: parent
        width: Math.min(parent.width - 4 * Theme.margin, 420)
        spacing: Theme.spacing

        SymbolIcon {
            Layout.alignment: Qt.AlignHCenter
            symbol: "film"
            size: 48
            color: Theme.secondaryLabel
        }
        Label {
            objectName: "emptyTitle"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: Lang.t("No shoots yet", "Ainda sem filmagens")
            font: Theme.title2
            color: Theme.label
            wrapMode: Text.WordWrap
        }
        Label {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: Lang.t("Plan your first client shoot: answer a few questions and get a shot list, gear list and checklists.", "Planeia a tua primeira filmagem: responde a umas perguntas e recebe lista de planos, material e checklists.")
            font: Theme.subheadline
            color: Theme.secondaryLabel
            wrapMode: Text.WordWrap
        }
        Button {
            font.capitalization: Font.MixedCase
            objectName: "emptyPlanButton"
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: Theme.spacing
            text: Lang.t("Plan a shoot", "Planear filmagem")
            highlighted: true
            onClicked: newShoot.open()
        }
    }

    // Plan files: picked here, or opened from the file manager or command line.
    PlanImportDialogs {
        id: importFlow
        objectName: "planImport"
        onImported: shoot => page.openShoot(shoot)
    }
    function importRequested() {
        for (let path = PlanOpenRequests.take(); path !== ""; path = PlanOpenRequests.take())
            importFlow.transfer.importFile(path)
    }
    Connections {
        target: PlanOpenRequests
        function onRequested() { page.importRequested() }
    }
    Component.onCompleted: Qt.callLater(importRequested)

    NewShootView {
        id: newShoot
        objectName: "newShootSheet"
        onCreated: shoot => page.openShoot(shoot)
    }

    Component {
        id: detailPage
        ShootDetailView {}
    }
}
