import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lomvu

// The report of one saved review: picture, device, advice note and counts;
// the drill goals when it judged a drill take; the charts of a clip; and the
// checks, the failing and warning ones open.
Page {
    id: page
    objectName: "reviewReportView"

    property QtObject record: null
    readonly property alias logic: logic

    title: logic.title
    background: Rectangle { color: Theme.groupedBackground }

    ReviewReportLogic {
        id: logic
        record: page.record
        onRecordChanged: if (page.visible) logic.appeared()
    }

    // Each time the report comes on screen.
    onVisibleChanged: if (visible) logic.appeared()
    StackView.onActivating: logic.appeared()
    Component.onCompleted: logic.appeared()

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
                objectName: "reportTitle"
                anchors.centerIn: parent
                width: Math.min(implicitWidth, parent.width - 2 * (back.width + Theme.spacing))
                text: page.title
                textFormat: Text.PlainText
                font: Theme.headline
                color: Theme.label
                elide: Text.ElideRight
            }
        }
    }

    Flickable {
        id: flick
        objectName: "reportFlick"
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

            // Header
            Rectangle {
                objectName: "reportHeader"
                Layout.fillWidth: true
                implicitHeight: headerColumn.implicitHeight + 24
                radius: Theme.radius
                color: Theme.cardBackground
                ColumnLayout {
                    id: headerColumn
                    x: Theme.margin
                    y: 12
                    width: parent.width - 2 * Theme.margin
                    spacing: 10

                    Item {
                        Layout.fillWidth: true
                        Layout.preferredHeight: width * 9 / 16
                        clip: true
                        ReviewThumbnail {
                            objectName: "reportThumbnail"
                            anchors.fill: parent
                            source: logic.thumbnail
                            isPhoto: !logic.isVideo
                        }
                        CornerMask {
                            anchors.fill: parent
                            radius: 12
                            color: Theme.cardBackground
                        }
                    }
                    RowLayout {
                        objectName: "deviceLabel"
                        visible: logic.deviceName !== ""
                        Layout.fillWidth: true
                        spacing: 6
                        SymbolIcon {
                            objectName: "deviceSymbol"
                            symbol: logic.deviceSymbol
                            size: 18
                            color: Theme.accent
                        }
                        Label {
                            Layout.fillWidth: true
                            text: logic.deviceName
                            textFormat: Text.PlainText
                            font: Theme.headline
                            color: Theme.label
                            wrapMode: Text.WordWrap
                        }
                    }
                    Label {
                        objectName: "mediaSummary"
                        Layout.fillWidth: true
                        text: logic.mediaSummary
                        textFormat: Text.PlainText
                        font: Theme.subheadline
                        color: Theme.secondaryLabel
                        wrapMode: Text.WordWrap
                    }
                    Label {
                        objectName: "adviceNote"
                        visible: text !== ""
                        Layout.fillWidth: true
                        text: logic.adviceNote
                        textFormat: Text.PlainText
                        font: Theme.caption
                        color: Theme.secondaryLabel
                        wrapMode: Text.WordWrap
                    }
                    StatusCounts {
                        objectName: "reportCounts"
                        model: logic.counts
                        font: Theme.headline
                    }
                }
            }

            DrillGoalsSection {
                visible: logic.hasLesson
                Layout.fillWidth: true
                logic: logic
            }

            Loader {
                id: charts
                objectName: "chartsLoader"
                active: logic.isVideo
                visible: active
                Layout.fillWidth: true
                source: "ReviewCharts.qml"
                onLoaded: item.logic = logic
            }

            // Checks
            ColumnLayout {
                objectName: "checksSection"
                Layout.fillWidth: true
                spacing: 0
                Label {
                    Layout.fillWidth: true
                    Layout.leftMargin: Theme.margin
                    Layout.bottomMargin: 6
                    text: Lang.t("Checks", "Verificações")
                    font: Theme.subheadline
                    color: Theme.secondaryLabel
                }
                Rectangle {
                    Layout.fillWidth: true
                    implicitHeight: checkColumn.implicitHeight
                    visible: logic.checks.length > 0
                    radius: Theme.radius
                    color: Theme.cardBackground
                    ColumnLayout {
                        id: checkColumn
                        width: parent.width
                        spacing: 0
                        Repeater {
                            model: logic.checks
                            delegate: ColumnLayout {
                                id: entry
                                required property var modelData
                                required property int index
                                Layout.fillWidth: true
                                spacing: 0
                                Rectangle {
                                    visible: entry.index > 0
                                    Layout.fillWidth: true
                                    Layout.leftMargin: Theme.margin
                                    implicitHeight: 1
                                    color: Theme.separator
                                }
                                CheckRow {
                                    Layout.fillWidth: true
                                    Layout.margins: 12
                                    Layout.leftMargin: Theme.margin
                                    Layout.rightMargin: Theme.margin
                                    check: entry.modelData
                                    cameraName: logic.cameraName
                                    expanded: logic.expanded.indexOf(entry.modelData.id) >= 0
                                    onToggled: open => logic.setExpanded(entry.modelData.id, open)
                                }
                            }
                        }
                    }
                }
                Label {
                    Layout.fillWidth: true
                    Layout.leftMargin: Theme.margin
                    Layout.rightMargin: Theme.margin
                    Layout.topMargin: 6
                    text: Lang.t("Automatic estimates from sampled frames and the audio track. Trust your eyes for intentional choices.",
                                 "Estimativas automáticas a partir de fotogramas amostrados e da pista de áudio. Confia nos teus olhos para escolhas intencionais.")
                    font: Theme.caption
                    color: Theme.secondaryLabel
                    wrapMode: Text.WordWrap
                }
            }
        }
    }
}
