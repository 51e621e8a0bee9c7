import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import QtQuick.Layouts
import Lomvu

// The day of a shoot starts here: the next shoot by date, ready for On Set
// mode, the other shoots, and the field guide and calculator.
Page {
    id: page
    objectName: "onSetHomeView"

    readonly property alias logic: logic

    title: Lang.t("On Set", "Em rodagem")
    background: Rectangle { color: Theme.groupedBackground }

    OnSetHomeLogic {
        id: logic
    }

    function startOnSet(shoot) {
        if (shoot)
            page.Navigation.openCover(Pages.component("OnSetView"), { shoot: shoot })
    }

    Component {
        id: fieldGuidePage
        FieldGuideView {}
    }
    Component {
        id: calculatorPage
        CalculatorView {}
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
                objectName: "onSetHomeTitle"
                anchors.centerIn: parent
                width: Math.min(implicitWidth, parent.width - 2 * (back.width + Theme.spacing))
                text: page.title
                font: Theme.headline
                color: Theme.label
                elide: Text.ElideRight
            }
        }
    }

    component Card: Rectangle {
        radius: Theme.radius
        color: Theme.cardBackground
    }

    // The rows once per change: the logic makes its list afresh on each read.
    readonly property var rows: logic.rows
    function isShoot(index) {
        const row = page.rows[index]
        return row !== undefined && (row.kind === "next" || row.kind === "other")
    }

    // A shoot's row: Enter or Space (or a click) starts On Set mode for it.
    // The shoots are the list's rows, one Tab stop among them: the current
    // shoot's row.
    component ShootStop: ItemDelegate {
        readonly property Item entry: parent
        readonly property QtObject shoot: entry ? entry.row.shoot : null
        focus: true
        onClicked: page.startOnSet(shoot)
    }

    // A link of the tools section, a Tab stop of its own.
    component ToolLink: ItemDelegate {
        id: link
        focusPolicy: Qt.StrongFocus
        Accessible.name: text
        Layout.fillWidth: true
        leftPadding: Theme.margin
        icon.color: Theme.accent
        font: Theme.body
        // A long title wraps onto a second line rather than being cut short.
        contentItem: RowLayout {
            spacing: link.spacing
            IconImage {
                source: link.icon.source
                color: link.icon.color
                sourceSize: Qt.size(link.icon.width, link.icon.height)
                Layout.preferredWidth: link.icon.width
                Layout.preferredHeight: link.icon.height
            }
            Label {
                objectName: "toolLinkText"
                Layout.fillWidth: true
                text: link.text
                // The link's name already.
                Accessible.ignored: true
                font: link.font
                color: Theme.label
                wrapMode: Text.WordWrap
            }
        }
        background: Rectangle {
            implicitHeight: 48
            radius: Theme.radius
            color: link.down ? Theme.groupedBackground : "transparent"
            border.width: link.activeFocus ? 2 : 0
            border.color: Theme.accent
        }
    }

    RowList {
        id: list
        objectName: "onSetHomeList"
        // The page is "On Set"; its list, the shoots to start it for.
        Accessible.name: Lang.t("Shoots", "Filmagens")
        anchors.fill: parent
        topMargin: Theme.margin
        bottomMargin: Theme.margin
        model: page.rows
        // The keyboard's row stays on its shoot; the headings are no rows for it.
        recordAt: i => page.isShoot(i) ? page.rows[i].shoot : null
        stopAt: i => page.isShoot(i)
        readonly property real rowWidth: Math.min(width - 2 * Theme.margin, 760)

        delegate: Loader {
            // Heard by a screen reader only while on screen (or focused).
            RowInView.tracked: true
            required property var modelData
            required property int index
            x: (ListView.view.width - width) / 2
            width: ListView.view.rowWidth
            property var row: modelData
            sourceComponent: {
                switch (modelData.kind) {
                case "nextHeader": return nextHeader
                case "othersHeader": return othersHeader
                case "next": return nextRow
                case "other": return otherRow
                default: return emptyRow
                }
            }
        }

        footer: Item {
            width: list.width
            height: tools.implicitHeight + 24
            Card {
                id: tools
                objectName: "onSetTools"
                x: (list.width - width) / 2
                y: 24
                width: list.rowWidth
                implicitHeight: toolColumn.implicitHeight
                ColumnLayout {
                    id: toolColumn
                    width: parent.width
                    spacing: 0
                    ToolLink {
                        id: fieldGuideLink
                        objectName: "fieldGuideLink"
                        icon.source: Symbols.source("cross.case")
                        text: Lang.t("Field Guide: fix problems on set", "Guia de campo: resolver problemas em rodagem")
                        onClicked: page.Navigation.push(fieldGuidePage)
                    }
                    Rectangle {
                        Layout.fillWidth: true
                        Layout.leftMargin: Theme.margin + 36
                        height: 1
                        color: Theme.separator
                    }
                    ToolLink {
                        id: calculatorLink
                        objectName: "calculatorLink"
                        icon.source: Symbols.source("dial.medium")
                        text: Lang.t("Settings calculator", "Calculadora de definições")
                        onClicked: page.Navigation.push(calculatorPage)
                    }
                }
            }
        }
    }

    component Header: Label {
        topPadding: 18
        bottomPadding: 6
        leftPadding: Theme.margin
        font: Theme.subheadline
        color: Theme.secondaryLabel
    }

    Component {
        id: nextHeader
        Header { text: Lang.t("Next shoot", "Próxima filmagem") }
    }
    Component {
        id: othersHeader
        Header { text: Lang.t("Other shoots", "Outras filmagens") }
    }

    Component {
        id: nextRow
        ShootStop {
            id: next
            objectName: "nextShootButton"
            leftPadding: Theme.margin
            rightPadding: Theme.margin
            topPadding: 12
            bottomPadding: 12
            Accessible.name: (shoot ? ShownText.line(shoot.title) + ", " : "") + Lang.t("Start On Set mode", "Iniciar modo Em rodagem")
            Accessible.description: nextShootSummary.spokenDetail
            background: Card {
                color: next.down ? Theme.groupedBackground : Theme.cardBackground
                // The keyboard's row.
                border.width: next.activeFocus ? 2 : 0
                border.color: Theme.accent
            }
            contentItem: ColumnLayout {
                spacing: 8
                ShootRow {
                    id: nextShootSummary
                    Layout.fillWidth: true
                    shoot: next.shoot
                }
                RowLayout {
                    spacing: 8
                    SymbolIcon {
                        symbol: "record.circle"
                        size: 18
                        color: Theme.tealText
                    }
                    Label {
                        Layout.fillWidth: true
                        text: Lang.t("Start On Set mode", "Iniciar modo Em rodagem")
                        font: Theme.headline
                        color: Theme.tealText
                        wrapMode: Text.WordWrap
                    }
                }
            }
        }
    }

    Component {
        id: otherRow
        ShootStop {
            id: other
            objectName: "otherShootButton"
            leftPadding: Theme.margin
            rightPadding: Theme.margin
            topPadding: 10
            bottomPadding: 10
            Accessible.name: shoot ? ShownText.line(shoot.title) : ""
            Accessible.description: otherShootRow.spokenDetail
            background: Rectangle {
                color: other.down ? Theme.groupedBackground : Theme.cardBackground
                border.width: other.activeFocus ? 2 : 0
                border.color: Theme.accent
                Rectangle {
                    anchors.bottom: parent.bottom
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.leftMargin: Theme.margin + 52
                    height: 1
                    color: Theme.separator
                }
            }
            contentItem: ShootRow {
                id: otherShootRow
                shoot: other.shoot
            }
        }
    }

    Component {
        id: emptyRow
        Card {
            objectName: "onSetHomeEmpty"
            implicitHeight: emptyText.implicitHeight + 2 * Theme.margin
            Label {
                id: emptyText
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                anchors.margins: Theme.margin
                text: Lang.t("Plan a shoot in the Shoots tab and it will appear here on the day.",
                             "Planeia uma filmagem no separador Filmagens e ela aparece aqui no dia.")
                font: Theme.body
                color: Theme.secondaryLabel
                wrapMode: Text.WordWrap
            }
        }
    }
}
