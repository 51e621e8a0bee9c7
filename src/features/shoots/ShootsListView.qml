import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lomvu

// The Shoots tab: upcoming shoots, then past ones latest first; a row opens
// the shoot, a swipe deletes it, and "+" plans a new one. With no shoots yet
// the empty state offers the same two ways in: plan one, or import a plan.
Page {
    id: page
    objectName: "shootsListView"
    // Names the page for a screen reader.
    title: Lang.t("Shoots", "Filmagens")

    background: Rectangle { color: Theme.groupedBackground }

    ShootsListLogic { id: logic }

    // Opens a shoot's screen beside the list, or on top of it on a phone.
    function openShoot(shoot) {
        if (shoot)
            page.Navigation.showDetail(page.detailPage(), { shoot: shoot }, shoot)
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

    // Virtualised: only the rows on screen exist, and a change to one shoot
    // touches its own row. Rows take exactly the view's width and inset their
    // content, which keeps an idle list from redrawing.
    RowList {
        id: list
        objectName: "shootsList"
        anchors.fill: parent
        visible: !logic.isEmpty
        topMargin: Theme.margin
        bottomMargin: Theme.margin
        reuseItems: true
        // Rows are made as they scroll into view, not ahead: Qt 6.4 builds
        // the rows ahead while the list's first frame is still being made
        // (half as many again as a desktop window shows); a row scrolled away
        // is reused for the next one.
        cacheBuffer: 0
        model: logic.model
        // The page is "Shoots"; its list, the user's own.
        Accessible.name: Lang.t("Your shoots", "As tuas filmagens")
        // A width change (the window between phone and desktop widths) keeps
        // the rows the list showed.
        ListPlace.kept: true

        section.property: "section"
        section.delegate: Item {
            id: header
            // Heard by a screen reader only while on screen.
            RowInView.tracked: true
            required property string section
            width: ListView.view.width
            height: headerLabel.implicitHeight + headerLabel.y + 6

            Label {
                id: headerLabel
                objectName: "sectionHeader_" + header.section
                x: 2 * Theme.margin
                y: header.section === logic.firstSection ? 0 : 24
                width: parent.width - 3 * Theme.margin
                text: logic.sectionTitle(header.section)
                font: Theme.subheadline
                color: Theme.secondaryLabel
            }
        }

        delegate: FocusScope {
            id: entry
            // Heard by a screen reader only while on screen (or focused).
            RowInView.tracked: true
            required property QtObject shoot
            required property string section
            required property int index
            width: ListView.view.width
            height: shootDelegate.implicitHeight

            SwipeDelegate {
                id: shootDelegate
                objectName: "shootRow"
                focus: true
                Accessible.name: entry.shoot ? ShownText.line(entry.shoot.title) : ""
                Accessible.description: shootRow.spokenDetail
                // One handler for the row's keys: each handler costs every row as it is built.
                Keys.onPressed: event => {
                    switch (event.key) {
                    case Qt.Key_Return:
                    case Qt.Key_Enter:
                    case Qt.Key_Space:
                        clicked()
                        break
                    case Qt.Key_Delete:
                        page.deleteShoot(entry.shoot)
                        break
                    case Qt.Key_Menu:
                        page.showMenu(entry.shoot, shootDelegate)
                        break
                    default:
                        return
                    }
                    event.accepted = true
                }
                onPressAndHold: page.showMenu(entry.shoot, shootDelegate)
                TapHandler {
                    acceptedButtons: Qt.RightButton
                    onTapped: page.showMenu(entry.shoot, shootDelegate)
                }
                x: Theme.margin
                width: parent.width - 2 * Theme.margin
                leftPadding: Theme.margin
                rightPadding: Theme.margin
                topPadding: 10
                bottomPadding: 10
                contentItem: ShootRow { id: shootRow; shoot: entry.shoot }
                background: Rectangle {
                    color: shootDelegate.down ? Theme.groupedBackground : Theme.cardBackground
                    // The keyboard's row.
                    border.width: shootDelegate.activeFocus ? 2 : 0
                    border.color: Theme.accent
                    Rectangle {
                        visible: entry.ListView.previousSection === entry.section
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
                    SwipeDelegate.onClicked: page.deleteShoot(entry.shoot)
                }
                onClicked: page.openShoot(entry.shoot)
            }

            // A reused row starts closed. A pooled row holds a shoot that is
            // no longer listed: it stays out of the screen reader's tree.
            ListView.onReused: shootDelegate.swipe.close()
        }
    }

    // Deleting destroys the row that asked for it: let its handler finish first.
    function deleteShoot(shoot) {
        Qt.callLater(logic.deleteShoot, shoot)
    }

    // One context menu serves every row: it acts on the row that opened it,
    // and is built the first time it opens.
    property Menu rowMenu: null
    function showMenu(shoot, row) {
        if (!rowMenu)
            rowMenu = rowMenuComponent.createObject(page)
        rowMenu.shoot = shoot
        rowMenu.returnFocus = row
        rowMenu.title = row ? row.Accessible.name : ""
        // From the keyboard there is no pointer to open at: open on the row.
        if (row && row.activeFocus && !row.pressed)
            rowMenu.popup(row, row.width / 2, row.height / 2)
        else
            rowMenu.popup()
    }
    Component {
        id: rowMenuComponent
        Menu {
            id: menu
            objectName: "shootRowMenu"
            property QtObject shoot: null
            property Item returnFocus: null
            // Back to the row the menu was opened from, for the next key.
            onClosed: if (returnFocus && returnFocus.visible) returnFocus.forceActiveFocus()
            MenuItem {
                objectName: "deleteShootItem"
                text: Lang.t("Delete", "Apagar")
                icon.source: Symbols.source("trash")
                onTriggered: page.deleteShoot(menu.shoot)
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
            Accessible.name: text
            onClicked: newShoot.open()
        }
        Button {
            font.capitalization: Font.MixedCase
            objectName: "emptyImportButton"
            Layout.alignment: Qt.AlignHCenter
            text: Lang.t("Import plan", "Importar plano")
            flat: true
            Accessible.name: text
            onClicked: importFlow.pick()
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

    // The shoot's page (and the file dialogs it brings) compiles with the first shoot opened.
    function detailPage() {
        return Pages.component("ShootDetailView")
    }
}
