import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lomvu

// One shoot: its header, a five-way tab picker and the chosen tab's content.
// Everything is edited in place; the store saves on its own.
Page {
    id: page
    objectName: "shootDetailView"

    property QtObject shoot: null
    property string tab: "shots"

    readonly property alias logic: logic

    title: logic.title
    background: Rectangle { color: Theme.groupedBackground }

    ShootDetailLogic {
        id: logic
        shoot: page.shoot
        // A deleted shoot closes its screen: the split that showed it returns
        // to its list or placeholder; the editor sheet goes with it.
        onShootRemoved: {
            if (page.editor)
                page.editor.close()
            if (page.shareSheet)
                page.shareSheet.close()
        }
    }

    // The shot editor belongs to the window, not to this page: a window
    // narrowed past the regular width takes the detail page away, and the
    // sheet, with what was typed into it, stays open over the list.
    property QtObject editor: null
    function editShot(shot) {
        if (!shot)
            return
        if (page.editor && page.editor.visible)
            page.editor.openFor(shot)
        else
            page.editor = page.Navigation.openCover(Pages.component("ShotEditorSheet"), { shot: shot, destroyOnClose: true })
    }

    // The same as the swipe's Delete. From the keyboard the list keeps the
    // keyboard: its stop row goes with the shot, and the view's current row,
    // a neighbour, takes it on.
    function deleteShot(shot) {
        if (!shot)
            return
        // Deleting destroys the row that asked for it: let its handler finish first.
        Qt.callLater(logic.deleteShot, shot)
    }
    property Menu shotMenu: null
    function showShotMenu(shot, row) {
        if (!shotMenu)
            shotMenu = shotMenuComponent.createObject(page)
        shotMenu.shot = shot
        shotMenu.title = row.Accessible.name
        // Opened from the keyboard: there is no pointer to open at.
        if (row.activeFocus && !row.pressed)
            shotMenu.popup(row, row.width / 2, row.height / 2)
        else
            shotMenu.popup()
    }
    Component {
        id: shotMenuComponent
        Menu {
            id: menu
            objectName: "shotRowMenu"
            property QtObject shot: null
            MenuItem {
                objectName: "deleteShotItem"
                text: Lang.t("Delete", "Apagar")
                icon.source: Symbols.source("trash")
                onTriggered: page.deleteShot(menu.shot)
            }
        }
    }

    function openMove(id) {
        if (id !== "")
            page.Navigation.push(techniquePage, { techniqueId: id })
    }

    header: ToolBar {
        Item {
            id: bar
            anchors.fill: parent

            // The On Set button says its name only where the title still
            // fits whole between the buttons with it; otherwise it is an
            // icon with a tooltip.
            FontMetrics {
                id: barMetrics
                font: Theme.body
            }
            FontMetrics {
                id: titleMetrics
                font: Theme.headline
            }
            readonly property real namedOnSetWidth: moreButton.width + onSetButton.spacing
                                                    + Math.ceil(barMetrics.advanceWidth(onSetButton.Accessible.name))
            readonly property bool roomForName: width - 2 * (Math.max(back.visible ? back.width : 0, moreButton.width + namedOnSetWidth) + Theme.spacing)
                                                >= Math.ceil(titleMetrics.advanceWidth(page.title))

            ToolButton {

                id: back
                objectName: "backButton"
                anchors.left: parent.left
                anchors.leftMargin: 4
                anchors.verticalCenter: parent.verticalCenter
                visible: page.Navigation.canPop
                icon.source: Symbols.source("chevron.left")
                icon.color: Theme.accent
                text: Lang.t("Back", "Voltar")
                font: Theme.body
                onClicked: page.Navigation.pop()
            }
            Label {
                objectName: "detailTitle"
                anchors.centerIn: parent
                width: Math.min(implicitWidth, parent.width - 2 * (Math.max(back.visible ? back.width : 0, moreButton.width + (onSetButton.visible ? onSetButton.width : 0)) + Theme.spacing))
                text: page.title
                textFormat: Text.PlainText
                font: Theme.headline
                color: Theme.label
                elide: Text.ElideRight
            }
            ToolButton {
                id: onSetButton
                objectName: "onSetButton"
                anchors.right: moreButton.left
                anchors.verticalCenter: parent.verticalCenter
                // Left out of a page squeezed narrower than its toolbar.
                visible: parent.width >= moreButton.width + width + 2 * 48
                icon.source: Symbols.source("record.circle")
                icon.color: Theme.accent
                text: bar.roomForName ? Accessible.name : ""
                font: Theme.body
                palette.buttonText: Theme.accent
                Accessible.name: Lang.t("On Set", "Em rodagem")
                ToolTip.text: Accessible.name
                ToolTip.visible: hovered && text === ""
                onClicked: page.Navigation.openCover(Pages.component("OnSetView"), { shoot: page.shoot })
            }
            ToolButton {
                id: moreButton
                objectName: "shootMenuButton"
                anchors.right: parent.right
                anchors.rightMargin: 4
                anchors.verticalCenter: parent.verticalCenter
                icon.source: Symbols.source("square.and.arrow.up")
                icon.color: Theme.accent
                Accessible.name: Lang.t("Export and share", "Exportar e partilhar")
                ToolTip.text: Accessible.name
                ToolTip.visible: hovered
                onClicked: shootMenu.open()
                Menu {
                    id: shootMenu
                    objectName: "shootMenu"
                    title: moreButton.Accessible.name
                    width: 280
                    x: moreButton.width - width
                    y: moreButton.height
                    MenuItem {
                        objectName: "exportPlanItem"
                        text: Lang.t("Export Plan…", "Exportar plano…")
                        onTriggered: page.exportPlan()
                    }
                    MenuItem {
                        objectName: "shareClientItem"
                        text: Lang.t("Share with Client…", "Partilhar com o cliente…")
                        onTriggered: page.shareWithClient()
                    }
                }
            }
        }
    }

    // The export and the share sheet belong to the window, like the shot
    // editor: narrowing the window takes this page away, not them.
    function exportPlan() {
        page.Navigation.openCover(Pages.component("PlanExportDialog"), { shoot: page.shoot })
    }
    property QtObject shareSheet: null
    function shareWithClient() {
        if (page.shareSheet && page.shareSheet.visible)
            return
        page.shareSheet = page.Navigation.openCover(Pages.component("ClientShareSheet"),
                                                    { shoot: page.shoot, destroyOnClose: true })
    }

    // One virtualised list: the header and the tab picker above the chosen
    // tab's rows (shots, checklist lines or deliverables), the rest of the tab
    // below them. Only the rows on screen exist, so a shoot of thousands of
    // shots opens as fast as a short one.
    RowList {
        id: flick
        objectName: "detailList"
        // Named by the chosen tab: the page is named by the shoot.
        Accessible.name: (logic.tabs.find(t => t.key === page.tab) || { title: "" }).title
        anchors.fill: parent
        reuseItems: true
        // Rows made ahead. A screenful of rows made within one frame takes
        // longer than the frame: so once the page (or a newly chosen tab) is
        // on screen, while it waits for the user, the view makes the rows of
        // the next screens as a cache below the fold, a few at a time between
        // frames, then gives them back to be reused, and the first flicks
        // reuse them rather than build their own.
        cacheBuffer: 0
        property bool rowsAhead: false
        Connections {
            target: flick.Window.window
            enabled: !flick.rowsAhead
            function onFrameSwapped() {
                flick.rowsAhead = true
                rowsAheadStart.start()
            }
        }
        // A moment after the first frame, so making them never holds it up.
        Timer {
            id: rowsAheadStart
            interval: 50
            // Only a list longer than the screens made ahead needs them.
            onTriggered: {
                if (flick.contentHeight <= 3 * flick.height)
                    return
                flick.cacheBuffer = 2 * flick.height
                rowsAheadMade.checks = 0
                rowsAheadMade.start()
            }
        }
        Timer {
            id: rowsAheadMade
            interval: 50
            repeat: true
            // A window that draws nothing makes none: it stops asking after 5 s.
            property int checks: 0
            onTriggered: {
                const end = flick.contentY + flick.height + flick.cacheBuffer - 1
                if (++checks >= 100 || flick.itemAt(flick.contentColumnX + 1, end) || flick.atYEnd
                        || (flick.footerItem && flick.footerItem.y <= end)) {
                    stop()
                    flick.cacheBuffer = 0
                }
            }
        }
        topMargin: Theme.margin
        bottomMargin: Theme.margin
        scrollBarName: "detailScrollBar"
        // The keyboard's row stays on its shot, checklist item or
        // deliverable; a segment's header is no row for it.
        recordAt: i => flick.model ? flick.model.recordAt(i) : null
        stopAt: i => page.tab !== "shots" || logic.shotRows.recordAt(i) !== null
        readonly property real contentColumnWidth: Math.min(width - 2 * Theme.margin, 760)
        readonly property real contentColumnX: (width - contentColumnWidth) / 2

        header: ColumnLayout {
            id: content
            width: flick.contentColumnWidth
            x: flick.contentColumnX
            spacing: 20

            ShootSection {
                ShootHeader {
                    Layout.fillWidth: true
                    Layout.margins: Theme.margin
                    header: logic.header
                }
            }

            // A plain positioner with set sizes: every size below comes from
            // the row's width and the titles' words, never from what a layout
            // pass gave another segment.
            Flow {
                id: tabPicker
                objectName: "tabPicker"
                Layout.fillWidth: true
                // Known before the segments are placed, so the list lays out
                // what comes below the picker once.
                Layout.preferredHeight: rows * segmentHeight + (rows - 1) * spacing
                readonly property int rows: Math.ceil(count / columns)
                spacing: 2
                // Every segment gets its share of its row, whatever the width
                // and the language, worked out from the row's width and the
                // titles' own widths, never from what a layout pass gave
                // another segment. Where every title fits, each gets its
                // title's width and an even part of the rest (even shares
                // once the longest title fits one); a row too narrow for the
                // titles gives even shares, where a title wraps at the same
                // size, and one too narrow for the longest word puts the
                // segments on more rows.
                readonly property int count: Math.max(1, logic.tabs.length)
                readonly property var natural: logic.tabs.map(tab => Math.ceil(captionMetrics.advanceWidth(tab.title)) + 8)
                readonly property real longestWord: {
                    let widest = 0
                    for (const tab of logic.tabs)
                        for (const word of tab.title.split(" "))
                            widest = Math.max(widest, captionMetrics.advanceWidth(word))
                    return Math.ceil(widest) + 8
                }
                readonly property int columns: Math.max(1, Math.min(count, Math.floor((width + spacing) / (longestWord + spacing))))
                readonly property real share: Math.max(0, Math.floor((width - spacing * (columns - 1)) / columns))
                readonly property real free: width - spacing * (count - 1) - natural.reduce((a, b) => a + b, 0)
                readonly property bool byTitle: columns === count && free >= 0 && share < Math.max(...natural)
                function segmentWidth(index) {
                    return byTitle ? Math.floor(natural[index] + free / count) : share
                }
                // One height for all: two lines when some title needs them.
                readonly property int lines: {
                    for (let i = 0; i < count && i < natural.length; ++i)
                        if (natural[i] > segmentWidth(i) + 4)
                            return 2
                    return 1
                }
                readonly property real segmentHeight: Math.max(34, Math.ceil(lines * captionMetrics.height) + 8)
                FontMetrics {
                    id: captionMetrics
                    font: Theme.caption
                }
                Repeater {
                    model: logic.tabs
                    delegate: ChoiceOption {
                        id: segment
                        required property var modelData
                        objectName: "tab_" + modelData.key
                        required property int index
                        chosen: page.tab === modelData.key
                        width: tabPicker.segmentWidth(index)
                        height: tabPicker.segmentHeight
                        padding: 0
                        verticalPadding: 4
                        text: modelData.title
                        onClicked: page.tab = modelData.key
                        background: Rectangle {
                            radius: 8
                            color: segment.chosen ? Theme.cardBackground : Qt.rgba(0.46, 0.46, 0.5, 0.12)
                            border.width: segment.visualFocus ? 2 : segment.chosen ? 1 : 0
                            border.color: segment.visualFocus ? Theme.accent : Theme.separator
                        }
                        contentItem: Label {
                            id: segmentLabel
                            objectName: "segmentTitle"
                            text: segment.modelData.title
                            // The segment's name already.
                            Accessible.ignored: true
                            font: Theme.caption
                            // A word wider than its share breaks rather than
                            // spilling over the next segment.
                            wrapMode: Text.Wrap
                            maximumLineCount: 2
                            color: segment.chosen ? Theme.label : Theme.secondaryLabel
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                            leftPadding: 2
                            rightPadding: 2
                        }
                    }
                }
            }

            // The gap under the picker.
            Item { implicitHeight: 0 }
        }

        // Shots, by segment: a header row per segment, then its shots.
        delegate: FocusScope {
            id: entry
            // Heard by a screen reader only while on screen (or focused).
            RowInView.tracked: true
            required property bool header
            required property string title
            required property QtObject shot
            required property bool first
            required property int index
            property alias row: shotDelegate
            width: flick.contentColumnWidth
            x: flick.contentColumnX
            height: header ? segmentLabel.y + segmentLabel.implicitHeight + 6 : shotDelegate.implicitHeight

            ListView.onPooled: shotDelegate.swipe.close()

            Label {
                id: segmentLabel
                objectName: entry.header ? "segmentHeader" : ""
                visible: entry.header
                x: Theme.margin
                y: entry.index > 0 ? 20 : 0
                width: parent.width - Theme.margin
                text: entry.header ? entry.title : ""
                textFormat: Text.PlainText
                font: Theme.subheadline
                color: Theme.secondaryLabel
                elide: Text.ElideRight
            }

            SwipeDelegate {
                id: shotDelegate
                objectName: entry.header ? "" : "shotDelegate"
                Accessible.name: entry.shot ? shotDelegate.contentItem.spokenTitle : ""
                Accessible.description: entry.shot ? shotDelegate.contentItem.spokenDetails : ""
                // A row whose shot is gone can outlive it in the list for a
                // moment (not drawn): it is not a row for a screen reader.
                visible: !entry.header && entry.shot !== null
                focus: true
                Keys.onReturnPressed: clicked()
                Keys.onEnterPressed: clicked()
                Keys.onSpacePressed: clicked()
                Keys.onDeletePressed: page.deleteShot(entry.shot)
                Keys.onMenuPressed: page.showShotMenu(entry.shot, shotDelegate)
                onPressAndHold: page.showShotMenu(entry.shot, shotDelegate)
                TapHandler {
                    acceptedButtons: Qt.RightButton
                    onTapped: page.showShotMenu(entry.shot, shotDelegate)
                }
                width: parent.width
                leftPadding: Theme.margin
                rightPadding: Theme.margin
                topPadding: 8
                bottomPadding: 8
                contentItem: ShotRow {
                    shot: entry.header ? null : entry.shot
                    large: false
                    tapToEdit: false
                    titleHeard: false
                    onOpenMove: id => page.openMove(id)
                }
                onClicked: page.editShot(entry.shot)
                background: Rectangle {
                    color: Theme.cardBackground
                    // The keyboard's row.
                    border.width: shotDelegate.activeFocus ? 2 : 0
                    border.color: Theme.accent
                    Rectangle {
                        visible: !entry.first
                        anchors.top: parent.top
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.leftMargin: Theme.margin + 36
                        height: 1
                        color: Theme.separator
                    }
                }
                swipe.right: Label {
                    id: deleteShot
                    objectName: "deleteShotAction"
                    anchors.right: parent.right
                    height: parent.height
                    text: Lang.t("Delete", "Apagar")
                    font: Theme.headline
                    color: Theme.background
                    verticalAlignment: Text.AlignVCenter
                    leftPadding: 20
                    rightPadding: 20
                    background: Rectangle {
                        color: deleteShot.SwipeDelegate.pressed ? Qt.darker(Theme.fail, 1.1) : Theme.fail
                    }
                    SwipeDelegate.onClicked: page.deleteShot(entry.shot)
                }
            }
        }

        footer: ColumnLayout {
            width: flick.contentColumnWidth
            x: flick.contentColumnX
            spacing: 20

            // The gap between the last shot and the add button.
            Item {
                visible: page.tab === "shots" && flick.count > 0
                implicitHeight: 0
            }

            ShootSection {
                visible: page.tab === "shots"
                ItemDelegate {
                    id: addShotButton
                    objectName: "addShotButton"
                    Layout.fillWidth: true
                    leftPadding: Theme.margin
                    // A Tab stop; a click leaves the focus where it was.
                    focusPolicy: Qt.TabFocus
                    icon.source: Symbols.source("plus")
                    icon.color: Theme.accent
                    text: Lang.t("Add shot", "Adicionar plano")
                    Accessible.name: text
                    palette.text: Theme.accent
                    font: Theme.body
                    onClicked: page.editShot(logic.addShot())
                    background: Rectangle {
                        color: addShotButton.down ? Theme.separator : "transparent"
                        radius: Theme.radius
                        border.width: addShotButton.activeFocus ? 2 : 0
                        border.color: Theme.accent
                    }
                }
            }

            // Gear and client checklists: their rows are the list's.
            ShootSection {
                objectName: "gearSection"
                visible: page.tab === "gear"
                Layout.topMargin: flick.count > 0 ? 6 : 0
                footer: Lang.t("Ticks carry over to On Set. Missing gear? See Kit → Suggested gear.", "As marcas passam para o modo Em rodagem. Falta material? Vê Kit → Material sugerido.")
            }
            ShootSection {
                objectName: "clientSection"
                visible: page.tab === "client"
                Layout.topMargin: flick.count > 0 ? 6 : 0
                footer: Lang.t("Do these before the shoot day.", "Faz isto antes do dia da filmagem.")
            }

            // Light and sound.
            ShootSection {
                objectName: "lightingSection"
                visible: page.tab === "lightSound"
                header: Lang.t("Lighting", "Iluminação")
                Repeater {
                    model: logic.lighting
                    delegate: ShootBullet {
                        required property string modelData
                        text: modelData
                    }
                }
            }
            ShootSection {
                objectName: "audioSection"
                visible: page.tab === "lightSound" && logic.audio.length > 0
                header: Lang.t("Audio", "Áudio")
                Repeater {
                    model: logic.audio
                    delegate: ShootBullet {
                        required property string modelData
                        text: modelData
                    }
                }
            }

            // Deliverables: their rows are the list's.
            ShootSection {
                objectName: "deliverSection"
                visible: page.tab === "deliver"
                Layout.topMargin: flick.count > 0 ? 6 : 0
                footer: Lang.t("Put these, with revision rounds and a deadline, in writing before the shoot.", "Põe isto por escrito, com rondas de revisão e prazo, antes da filmagem.")
            }
        }
    }

    // Which rows the list shows: the shots by segment, a checklist or the
    // deliverables, so a long checklist or list of deliverables opens as fast
    // as a short one. The view goes empty first, so no row is made from one
    // tab's model with another tab's delegate.
    property Component shotEntry: null
    function showTab() {
        if (!shotEntry)
            shotEntry = flick.delegate
        // Only what lies below the picker changes: the page stays where the
        // tab was chosen.
        const place = flick.model ? flick.place() : NaN
        // Rows kept for reuse belong to the model going away: taken up again
        // under the next one, they would keep showing their old rows. Turning
        // reuse off empties the pool.
        flick.reuseItems = false
        flick.model = null
        flick.delegate = page.tab === "deliver" ? deliverableEntry
                       : (page.tab === "gear" || page.tab === "client") ? checklistEntry : shotEntry
        flick.model = page.tab === "shots" ? logic.shotRows
                    : page.tab === "gear" ? logic.gearItems
                    : page.tab === "client" ? logic.clientItems
                    : page.tab === "deliver" ? logic.deliverableRows : null
        flick.reuseItems = true
        flick.rowsAhead = false
        if (!isNaN(place))
            flick.keepPlace(place)
    }
    onTabChanged: showTab()
    Component.onCompleted: showTab()

    // A line of the Gear or Client checklist: the line itself takes the keyboard.
    Component {
        id: checklistEntry
        FocusScope {
            id: checklistLine
            // Heard by a screen reader only while on screen (or focused).
            RowInView.tracked: true
            required property QtObject checklistItem
            required property int index
            property alias row: checklistRow
            width: flick.contentColumnWidth
            x: flick.contentColumnX
            height: checklistRow.implicitHeight
            Rectangle {
                anchors.fill: parent
                color: Theme.cardBackground
            }
            ChecklistRow {
                id: checklistRow
                width: parent.width
                item: checklistLine.checklistItem
                large: false
                separator: checklistLine.index > 0
                focus: true
            }
        }
    }

    // One deliverable, with the switch that marks it delivered.
    Component {
        id: deliverableEntry
        FocusScope {
            id: deliverable
            RowInView.tracked: true
            required property string deliverableTitle
            required property string line
            required property bool delivered
            required property int index
            property alias row: deliveredSwitch
            width: flick.contentColumnWidth
            x: flick.contentColumnX
            height: deliverableRow.implicitHeight + 12
            Rectangle {
                anchors.fill: parent
                color: Theme.cardBackground
                // The keyboard's row.
                border.width: deliveredSwitch.activeFocus ? 2 : 0
                border.color: Theme.accent
            }
            Rectangle {
                visible: deliverable.index > 0
                anchors.top: parent.top
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.leftMargin: Theme.margin
                height: 1
                color: Theme.separator
            }
            RowLayout {
                id: deliverableRow
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.leftMargin: Theme.margin
                anchors.rightMargin: Theme.spacing
                anchors.verticalCenter: parent.verticalCenter
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 2
                    // The switch names the row with these: not heard a second time.
                    Label {
                        objectName: "deliverableTitle"
                        Layout.fillWidth: true
                        text: deliverable.deliverableTitle
                        textFormat: Text.PlainText
                        font: Theme.headline
                        color: Theme.label
                        wrapMode: Text.Wrap
                        Accessible.ignored: true
                    }
                    Label {
                        Layout.fillWidth: true
                        Accessible.ignored: true
                        text: deliverable.line
                        textFormat: Text.PlainText
                        font: Theme.caption
                        color: Theme.secondaryLabel
                        wrapMode: Text.Wrap
                    }
                }
                Switch {
                    id: deliveredSwitch
                    objectName: "deliveredSwitch"
                    Accessible.name: deliverable.deliverableTitle
                    Accessible.description: deliverable.line
                    checked: deliverable.delivered
                    focus: true
                    onToggled: {
                        logic.setDelivered(deliverable.index, checked)
                        // The flag lives in the shoot; the switch follows it again.
                        checked = Qt.binding(() => deliverable.delivered)
                    }
                }
            }
        }
    }

    Component {
        id: techniquePage
        TechniqueDetailView {}
    }
}
