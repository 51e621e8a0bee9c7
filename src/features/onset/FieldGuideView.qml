import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lomvu

// The field guide: sixteen on-set problems by topic, searchable by problem
// and symptom in the current language; a card opens its fixes.
Page {
    id: page
    objectName: "fieldGuideView"

    readonly property alias logic: logic

    title: Lang.t("Field Guide", "Guia de campo")
    background: Rectangle { color: Theme.groupedBackground }

    FieldGuideLogic {
        id: logic
    }

    Component {
        id: detailPage
        FieldGuideDetail {}
    }

    header: ToolBar {
        ColumnLayout {
            anchors.fill: parent
            anchors.leftMargin: Theme.margin
            anchors.rightMargin: Theme.margin
            spacing: 0

            Item {
                Layout.fillWidth: true
                Layout.preferredHeight: 48
                ToolButton {
                    id: back
                    objectName: "backButton"
                    anchors.left: parent.left
                    anchors.leftMargin: -Theme.spacing
                    anchors.verticalCenter: parent.verticalCenter
                    visible: page.Navigation.canPop
                    icon.source: Symbols.source("chevron.left")
                    icon.color: Theme.accent
                    Accessible.name: Lang.t("Back", "Voltar")
                    onClicked: page.Navigation.pop()
                }
                Label {
                    objectName: "fieldGuideTitle"
                    anchors.centerIn: parent
                    width: Math.min(implicitWidth, parent.width - 2 * (back.width + Theme.spacing))
                    text: page.title
                    font: Theme.headline
                    color: Theme.label
                    elide: Text.ElideRight
                }
            }

            TextField {
                id: search
                objectName: "fieldGuideSearch"
                Layout.fillWidth: true
                Layout.bottomMargin: Theme.spacing
                placeholderText: Lang.t("What's going wrong?", "O que está a correr mal?")
                Accessible.name: placeholderText
                font: Theme.body
                inputMethodHints: Qt.ImhNoPredictiveText
                onTextChanged: logic.query = text
            }
        }
    }

    ListView {
        id: list
        objectName: "fieldGuideList"
        anchors.fill: parent
        topMargin: Theme.spacing
        bottomMargin: Theme.margin
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: logic.rows
        ScrollBar.vertical: ScrollBar {}

        delegate: Loader {
            // Heard by a screen reader only while on screen (or focused).
            RowInView.tracked: true
            required property var modelData
            required property int index
            // A row the view has let go of has no view.
            width: { const view = ListView.view; return view ? view.width : 0 }
            sourceComponent: modelData.header ? sectionHeader : cardRow
            property var row: modelData
        }
    }

    Component {
        id: sectionHeader
        Label {
            objectName: "fieldGuideSection"
            readonly property var row: parent ? parent.row : null
            leftPadding: Math.max(Theme.margin, (width - 760) / 2 + Theme.margin)
            topPadding: 18
            bottomPadding: 6
            text: row ? row.title : ""
            font: Theme.subheadline
            color: Theme.secondaryLabel
        }
    }

    Component {
        id: cardRow
        ItemDelegate {
            id: delegate
            objectName: "fieldGuideRow_" + (row ? row.id : "")
            readonly property var row: parent ? parent.row : null
            leftPadding: Math.max(Theme.margin, (width - 760) / 2 + Theme.margin)
            rightPadding: leftPadding
            topPadding: 10
            bottomPadding: 10
            Accessible.name: row ? row.problem : ""
            onClicked: page.Navigation.push(detailPage, { cardId: row.id })
            background: Rectangle {
                color: delegate.down ? Theme.groupedBackground : Theme.cardBackground
                Rectangle {
                    anchors.bottom: parent.bottom
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.leftMargin: delegate.leftPadding + 40
                    height: 1
                    color: Theme.separator
                }
            }
            contentItem: RowLayout {
                spacing: 14
                SymbolIcon {
                    Layout.alignment: Qt.AlignVCenter
                    Layout.preferredWidth: 26
                    symbol: delegate.row ? delegate.row.symbol : ""
                    size: 24
                    color: Theme.accent
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 2
                    Label {
                        objectName: "fieldGuideProblem"
                        Layout.fillWidth: true
                        text: delegate.row ? delegate.row.problem : ""
                        font: Theme.headline
                        color: Theme.label
                        wrapMode: Text.WordWrap
                    }
                    Label {
                        Layout.fillWidth: true
                        text: delegate.row ? delegate.row.symptom : ""
                        font: Theme.caption
                        color: Theme.secondaryLabel
                        wrapMode: Text.WordWrap
                    }
                }
                SymbolIcon {
                    symbol: "chevron.right"
                    size: 14
                    color: Theme.tertiaryLabel
                }
            }
        }
    }
}
