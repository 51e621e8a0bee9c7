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

    // The shoots are one stop for the keyboard, as every list's rows are:
    // the current shoot row, else the first; the arrows move between them.
    function isShoot(index) {
        const row = logic.rows[index]
        return row !== undefined && (row.kind === "next" || row.kind === "other")
    }
    readonly property int stopIndex: isShoot(list.currentIndex) ? list.currentIndex
                                                                : logic.rows.findIndex(r => r.kind === "next" || r.kind === "other")
    function stepShoot(from, by) {
        for (let i = from + by; i >= 0 && i < logic.rows.length; i += by) {
            if (!isShoot(i))
                continue
            list.currentIndex = i
            list.positionViewAtIndex(i, ListView.Contain)
            const entry = list.itemAtIndex(i)
            if (entry && entry.item)
                entry.item.forceActiveFocus(Qt.TabFocusReason)
            return
        }
    }

    // The list's Tab stops in the order shown: the shoots' one stop (when
    // there are shoots), the field guide, the calculator. Tab would follow
    // the order the list made its parts in (the footer before the rows a
    // refresh builds anew), so the keys are steered here.
    property bool steering: false
    function holds(item) {
        for (let up = item; up; up = up.parent)
            if (up === list)
                return true
        return false
    }
    function stops() {
        const out = []
        if (stopIndex >= 0) {
            if (!list.itemAtIndex(stopIndex))
                list.positionViewAtIndex(stopIndex, ListView.Contain)
            const entry = list.itemAtIndex(stopIndex)
            if (entry && entry.item)
                out.push(entry.item)
        }
        if (list.footerItem)
            out.push(list.footerItem.firstLink, list.footerItem.lastLink)
        return out
    }
    function steer(to, forward) {
        steering = true
        to.forceActiveFocus(forward ? Qt.TabFocusReason : Qt.BacktabFocusReason)
        steering = false
    }
    function tabFrom(item, forward) {
        const all = stops()
        const next = all.indexOf(item) + (forward ? 1 : -1)
        if (all.indexOf(item) >= 0 && next >= 0 && next < all.length) {
            steer(all[next], forward)
            return
        }
        // Out of the list: the first stop the window's chain has outside it.
        for (let to = item.nextItemInFocusChain(forward), i = 0; to && to !== item && i < 100;
             to = to.nextItemInFocusChain(forward), ++i) {
            if (!holds(to)) {
                steer(to, forward)
                return
            }
        }
    }
    // Tab from outside enters at the first stop, Shift+Tab at the last; once
    // the window has finished giving the focus to the stop it chose.
    function arrived(item, reason) {
        if (steering || (reason !== Qt.TabFocusReason && reason !== Qt.BacktabFocusReason))
            return
        Qt.callLater(() => {
            const all = stops()
            const to = reason === Qt.TabFocusReason ? all[0] : all[all.length - 1]
            if (to && to !== item && item.activeFocus)
                steer(to, reason === Qt.TabFocusReason)
        })
    }

    // A shoot's row: Enter or Space (or a click) starts On Set mode for it.
    component ShootStop: ItemDelegate {
        readonly property Item entry: parent
        readonly property QtObject shoot: entry ? entry.row.shoot : null
        readonly property int rowIndex: entry ? entry.index : -1
        focus: true
        focusPolicy: rowIndex === page.stopIndex || activeFocus ? Qt.StrongFocus : Qt.ClickFocus
        onActiveFocusChanged: {
            if (!activeFocus)
                return
            list.currentIndex = rowIndex
            page.arrived(this, focusReason)
        }
        Accessible.onPressAction: clicked()
        Keys.onUpPressed: page.stepShoot(rowIndex, -1)
        Keys.onDownPressed: page.stepShoot(rowIndex, 1)
        Keys.onTabPressed: event => page.tabFrom(this, !(event.modifiers & Qt.ShiftModifier))
        Keys.onBacktabPressed: page.tabFrom(this, false)
        onClicked: page.startOnSet(shoot)
    }

    // A link of the tools section, a Tab stop of its own.
    component ToolLink: ItemDelegate {
        id: link
        focusPolicy: Qt.StrongFocus
        onActiveFocusChanged: if (activeFocus) page.arrived(this, focusReason)
        Keys.onTabPressed: event => page.tabFrom(this, !(event.modifiers & Qt.ShiftModifier))
        Keys.onBacktabPressed: page.tabFrom(this, false)
        Accessible.name: text
        Accessible.onPressAction: clicked()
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

    ListView {
        id: list
        objectName: "onSetHomeList"
        anchors.fill: parent
        topMargin: Theme.margin
        bottomMargin: Theme.margin
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        // The shoot rows take the arrows themselves, passing over the headers.
        keyNavigationEnabled: false
        model: logic.rows
        ScrollBar.vertical: ScrollBar {}
        readonly property real rowWidth: Math.min(width - 2 * Theme.margin, 760)

        delegate: Loader {
            // Heard by a screen reader only while on screen (or focused).
            RowInView.tracked: true
            // Scrolled away without the focus, the shoots' stop moves to a
            // shoot row on screen, so Tab still enters where the user sees.
            RowInView.keyStop: index === page.stopIndex
            RowInView.onKeyStopHidden: {
                const shown = RowInView.indexInView(i => page.isShoot(i))
                if (shown >= 0)
                    list.currentIndex = shown
            }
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
            readonly property Item firstLink: fieldGuideLink
            readonly property Item lastLink: calculatorLink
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
