import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lomvu

// The summary of several photos reviewed together: how many need fixing, the
// fixes that recur most, and every photo leading to its own report.
Page {
    id: page
    objectName: "reviewBatchView"

    property string batchId
    property var records: []
    readonly property alias logic: logic

    title: logic.title
    background: Rectangle { color: Theme.groupedBackground }

    ReviewBatchLogic {
        id: logic
        records: page.records
    }

    header: ToolBar {
        Item {
            anchors.fill: parent
            ToolButton {
                id: back
                objectName: "backButton"
                anchors.left: parent.left
                anchors.leftMargin: 4
                anchors.verticalCenter: parent.verticalCenter
                visible: page.Navigation.canPop
                icon.source: Symbols.source("chevron.left")
                icon.color: Theme.accent
                Accessible.name: Lang.t("Back", "Voltar")
                onClicked: page.Navigation.pop()
            }
            Label {
                objectName: "batchTitle"
                anchors.centerIn: parent
                text: page.title
                font: Theme.headline
                color: Theme.label
            }
        }
    }

    Flickable {
        id: flick
        anchors.fill: parent
        contentWidth: width
        contentHeight: content.implicitHeight + 2 * Theme.margin
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ScrollBar.vertical: ScrollBar {}

        ColumnLayout {
            id: content
            x: (flick.width - width) / 2
            y: Theme.margin
            width: Math.min(flick.width - 2 * Theme.margin, 640)
            spacing: 24

            Rectangle {
                Layout.fillWidth: true
                implicitHeight: headline.implicitHeight + 24
                radius: Theme.radius
                color: Theme.cardBackground
                Label {
                    id: headline
                    objectName: "batchHeadline"
                    x: Theme.margin
                    y: 12
                    width: parent.width - 2 * Theme.margin
                    text: logic.headline
                    font: Theme.headline
                    color: Theme.label
                    wrapMode: Text.WordWrap
                }
            }

            ColumnLayout {
                objectName: "fixFirstSection"
                visible: logic.commonFixes.length > 0
                Layout.fillWidth: true
                spacing: 0
                Label {
                    Layout.leftMargin: Theme.margin
                    Layout.bottomMargin: 6
                    text: Lang.t("Fix these first", "Corrige isto primeiro")
                    font: Theme.subheadline
                    color: Theme.secondaryLabel
                }
                Rectangle {
                    Layout.fillWidth: true
                    implicitHeight: fixColumn.implicitHeight
                    radius: Theme.radius
                    color: Theme.cardBackground
                    ColumnLayout {
                        id: fixColumn
                        width: parent.width
                        spacing: 0
                        Repeater {
                            objectName: "commonFixes"
                            model: logic.commonFixes
                            delegate: ColumnLayout {
                                id: fix
                                required property var modelData
                                required property int index
                                objectName: "commonFix" + index
                                Layout.fillWidth: true
                                Layout.margins: 12
                                Layout.leftMargin: Theme.margin
                                Layout.rightMargin: Theme.margin
                                spacing: 8
                                RowLayout {
                                    Layout.fillWidth: true
                                    Label {
                                        Layout.fillWidth: true
                                        text: fix.modelData.title
                                        font: Theme.headline
                                        color: Theme.label
                                        wrapMode: Text.WordWrap
                                    }
                                    Label {
                                        objectName: "fixCount"
                                        text: fix.modelData.count
                                        font.pixelSize: Theme.caption.pixelSize
                                        font.weight: Font.DemiBold
                                        color: Theme.secondaryLabel
                                    }
                                }
                                Label {
                                    Layout.fillWidth: true
                                    text: fix.modelData.what
                                    textFormat: Text.PlainText
                                    font: Theme.subheadline
                                    color: Theme.secondaryLabel
                                    wrapMode: Text.WordWrap
                                }
                                YourCameraBox {
                                    objectName: "commonFixBox"
                                    text: fix.modelData.fix
                                    cameraName: fix.modelData.cameraName
                                    title: Lang.t("How to fix it", "Como corrigir")
                                    symbol: "wrench.and.screwdriver.fill"
                                }
                            }
                        }
                    }
                }
            }

            ColumnLayout {
                Layout.fillWidth: true
                spacing: 0
                Label {
                    Layout.leftMargin: Theme.margin
                    Layout.bottomMargin: 6
                    text: Lang.t("Photos", "Fotografias")
                    font: Theme.subheadline
                    color: Theme.secondaryLabel
                }
                Rectangle {
                    Layout.fillWidth: true
                    implicitHeight: photoColumn.implicitHeight
                    radius: Theme.radius
                    color: Theme.cardBackground
                    clip: true
                    ColumnLayout {
                        id: photoColumn
                        width: parent.width
                        spacing: 0
                        Repeater {
                            model: logic.records
                            delegate: ItemDelegate {
                                id: photo
                                required property QtObject modelData
                                required property int index
                                objectName: "batchPhoto" + index
                                Layout.fillWidth: true
                                leftPadding: Theme.margin
                                rightPadding: Theme.margin
                                topPadding: 10
                                bottomPadding: 10
                                Accessible.name: photoRow.title
                                Accessible.description: photoRow.spoken
                                Accessible.onPressAction: clicked()
                                // A link to the photo's report: a Tab stop,
                                // which a delegate is not by itself.
                                focusPolicy: Qt.StrongFocus
                                contentItem: ReviewRow {
                                    id: photoRow
                                    record: photo.modelData
                                }
                                background: Rectangle {
                                    color: photo.down ? Theme.groupedBackground : "transparent"
                                    // The keyboard's row.
                                    border.width: photo.activeFocus ? 2 : 0
                                    border.color: Theme.accent
                                    Rectangle {
                                        visible: photo.index > 0
                                        anchors.top: parent.top
                                        anchors.left: parent.left
                                        anchors.right: parent.right
                                        anchors.leftMargin: Theme.margin + 84
                                        height: 1
                                        color: Theme.separator
                                    }
                                }
                                onClicked: page.Navigation.push(reportPage, { record: photo.modelData })
                            }
                        }
                    }
                }
            }
        }
    }

    Component {
        id: reportPage
        ReviewReportView {}
    }
}
