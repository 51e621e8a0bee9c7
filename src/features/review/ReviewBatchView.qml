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

    // The summary and the fixes above, then the photos: the list's rows.
    RowList {
        id: list
        objectName: "batchList"
        anchors.fill: parent
        topMargin: Theme.margin
        bottomMargin: Theme.margin
        model: logic.records
        // The keyboard's row stays on its photo when one is deleted.
        recordAt: index => logic.records[index]
        // The page counts the photos; its list sums them up, then lists them
        // under their own heading.
        Accessible.name: Lang.t("Batch summary", "Resumo do lote")

        // The column the page's cards fill, centred.
        readonly property real columnWidth: Math.min(width - 2 * Theme.margin, 640)
        readonly property real side: (width - columnWidth) / 2

        header: Item {
            width: ListView.view ? ListView.view.width : 0
            implicitHeight: content.implicitHeight

            ColumnLayout {
                id: content
                x: list.side
                width: list.columnWidth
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

                Label {
                    Layout.leftMargin: Theme.margin
                    Layout.bottomMargin: 6
                    text: Lang.t("Photos", "Fotografias")
                    font: Theme.subheadline
                    color: Theme.secondaryLabel
                }
            }
        }

        delegate: ListRow {
            id: photo
            required property QtObject modelData
            required property int index
            readonly property bool first: index === 0
            readonly property bool last: index === list.count - 1
            objectName: "batchPhoto" + index
            // The photos sit on one card in the page's column.
            leftInset: list.side
            rightInset: list.side
            leftPadding: list.side + Theme.margin
            rightPadding: list.side + Theme.margin
            name: photoRow.title
            description: photoRow.spoken
            contentItem: ReviewRow {
                id: photoRow
                record: photo.modelData
            }
            background: Rectangle {
                radius: photo.first || photo.last ? Theme.radius : 0
                color: photo.down ? Theme.groupedBackground : "transparent"
                // The keyboard's row.
                border.width: photo.activeFocus ? 2 : 0
                border.color: Theme.accent
                // The card, under the row: square where it goes on above or below.
                Rectangle {
                    z: -1
                    anchors.fill: parent
                    radius: parent.radius
                    color: Theme.cardBackground
                }
                Rectangle {
                    z: -1
                    visible: !photo.first && photo.last
                    width: parent.width
                    height: parent.radius
                    color: Theme.cardBackground
                }
                Rectangle {
                    z: -1
                    visible: photo.first && !photo.last
                    y: parent.height - height
                    width: parent.width
                    height: parent.radius
                    color: Theme.cardBackground
                }
                Rectangle {
                    visible: !photo.first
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

    Component {
        id: reportPage
        ReviewReportView {}
    }
}
