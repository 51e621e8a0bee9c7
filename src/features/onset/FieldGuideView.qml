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

    RowList {
        id: list
        objectName: "fieldGuideList"
        anchors.fill: parent
        topMargin: Theme.spacing
        bottomMargin: Theme.margin
        model: logic.cards
        // The keyboard's row stays on its card as the search changes.
        recordAt: index => list.model[index].id
        // The page is "Field Guide"; its list, the guide's topics.
        Accessible.name: Lang.t("Topics", "Temas")

        section.property: "areaTitle"
        section.delegate: Label {
            // Heard by a screen reader only while on screen.
            RowInView.tracked: true
            required property string section
            objectName: "fieldGuideSection"
            width: ListView.view ? ListView.view.width : 0
            leftPadding: Math.max(Theme.margin, (width - 760) / 2 + Theme.margin)
            topPadding: 18
            bottomPadding: 6
            text: section
            font: Theme.subheadline
            color: Theme.secondaryLabel
        }

        delegate: ListRow {
            id: delegate
            required property var modelData
            objectName: "fieldGuideRow_" + modelData.id
            leftPadding: Math.max(Theme.margin, (width - 760) / 2 + Theme.margin)
            rightPadding: leftPadding
            name: modelData.problem
            description: modelData.symptom
            onClicked: page.Navigation.push(detailPage, { cardId: modelData.id })
            background: Rectangle {
                color: delegate.down ? Theme.groupedBackground : Theme.cardBackground
                // The keyboard's row.
                border.width: delegate.activeFocus ? 2 : 0
                border.color: Theme.accent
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
                    symbol: delegate.modelData.symbol
                    size: 24
                    color: Theme.accent
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 2
                    // The row is named and described by them already.
                    Label {
                        objectName: "fieldGuideProblem"
                        Layout.fillWidth: true
                        text: delegate.modelData.problem
                        font: Theme.headline
                        color: Theme.label
                        wrapMode: Text.WordWrap
                        Accessible.ignored: true
                    }
                    Label {
                        Layout.fillWidth: true
                        text: delegate.modelData.symptom
                        font: Theme.caption
                        color: Theme.secondaryLabel
                        wrapMode: Text.WordWrap
                        Accessible.ignored: true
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
