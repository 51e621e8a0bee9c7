import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lomvu

// One field-guide card: its symptom, then its fixes numbered from 1.
Page {
    id: page
    objectName: "fieldGuideDetail"

    property string cardId
    readonly property var card: logic.card(cardId)

    FieldGuideLogic {
        id: logic
    }

    title: card.problem || ""
    background: Rectangle { color: Theme.groupedBackground }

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
                objectName: "fieldGuideDetailTitle"
                anchors.centerIn: parent
                width: Math.min(implicitWidth, parent.width - 2 * (back.width + Theme.spacing))
                text: page.title
                font: Theme.headline
                color: Theme.label
                elide: Text.ElideRight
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
            width: Math.min(flick.width - 2 * Theme.margin, 760)
            x: (flick.width - width) / 2
            y: Theme.margin
            spacing: 20

            Rectangle {
                Layout.fillWidth: true
                implicitHeight: symptomRow.implicitHeight + 28
                radius: Theme.radius
                color: Theme.cardBackground
                RowLayout {
                    id: symptomRow
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    anchors.leftMargin: Theme.margin
                    anchors.rightMargin: Theme.margin
                    spacing: 12
                    SymbolIcon {
                        Layout.alignment: Qt.AlignTop
                        symbol: page.card.symbol || ""
                        size: 26
                        color: Theme.accent
                    }
                    Label {
                        objectName: "fieldGuideSymptom"
                        Layout.fillWidth: true
                        text: page.card.symptom || ""
                        font: Theme.title2
                        color: Theme.label
                        wrapMode: Text.WordWrap
                    }
                }
            }

            ColumnLayout {
                Layout.fillWidth: true
                spacing: 6
                Label {
                    Layout.leftMargin: Theme.margin
                    text: Lang.t("Fix it", "Resolve assim")
                    font: Theme.subheadline
                    color: Theme.secondaryLabel
                }
                Rectangle {
                    Layout.fillWidth: true
                    implicitHeight: fixes.implicitHeight + 16
                    radius: Theme.radius
                    color: Theme.cardBackground
                    ColumnLayout {
                        id: fixes
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.top: parent.top
                        anchors.topMargin: 8
                        anchors.leftMargin: Theme.margin
                        anchors.rightMargin: Theme.margin
                        spacing: 0
                        Repeater {
                            model: page.card.fixes || []
                            delegate: RowLayout {
                                required property var modelData
                                objectName: "fieldGuideFix"
                                Layout.fillWidth: true
                                Layout.topMargin: 4 + 6
                                Layout.bottomMargin: 4 + 6
                                spacing: 12
                                Label {
                                    objectName: "fixNumber"
                                    Layout.alignment: Qt.AlignTop
                                    text: modelData.number
                                    font.family: Theme.title2.family
                                    font.pixelSize: Theme.title2.pixelSize
                                    font.weight: Font.Bold
                                    color: Theme.accent
                                }
                                Label {
                                    objectName: "fixText"
                                    Layout.fillWidth: true
                                    text: modelData.text
                                    font.family: Theme.title2.family
                                    font.pixelSize: Theme.title2.pixelSize
                                    color: Theme.label
                                    wrapMode: Text.WordWrap
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
