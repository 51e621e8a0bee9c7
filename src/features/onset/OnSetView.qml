import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Lomvu

// On Set mode: one shoot on the day, over the whole window, dark. Progress,
// the day's phases, camera settings, the next shot and the phase's checklist,
// all following the records live. The display stays awake while it is shown.
// Callers create it for one shoot and open it; it destroys itself on close.
Dialog {
    id: cover
    objectName: "onSetView"
    // A dialog for its title, which names the cover for a screen reader; the
    // pages inside draw their own headers.
    title: logic.title
    header: Item { visible: false }

    property QtObject shoot: null
    property bool destroyOnClose: true
    readonly property alias logic: logic
    readonly property alias stack: stack

    parent: Overlay.overlay
    x: 0
    y: 0
    width: parent ? parent.width : 390
    height: parent ? parent.height : 844
    modal: true
    closePolicy: Popup.CloseOnEscape
    padding: 0
    Material.theme: Material.Dark
    Material.accent: Theme.teal

    enter: Transition { NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 150 } }
    exit: Transition { NumberAnimation { property: "opacity"; from: 1; to: 0; duration: 120 } }

    onAboutToShow: logic.appear()
    // The window's screens lie under the cover: while it is shown they are
    // hidden, so a screen reader hears only the cover.
    property Item covered: null
    onOpened: {
        covered = stack.ApplicationWindow.contentItem
        if (covered)
            covered.visible = false
    }
    // When the window itself is going away, the cover hides with it and its
    // screens are being destroyed: there is nothing to show again.
    function uncover() {
        if (covered && stack.ApplicationWindow.window)
            covered.visible = true
        covered = null
    }
    onAboutToHide: uncover()
    Component.onDestruction: uncover()
    onClosed: {
        editor.close()
        if (destroyOnClose)
            cover.destroy()
    }

    OnSetLogic {
        id: logic
        shoot: cover.shoot
    }

    // The whole cover keeps the display awake, whatever is pushed inside it.
    DisplayAwake {
        objectName: "displayAwake"
        active: cover.visible
    }

    background: Rectangle { color: Theme.darkBackground }

    // Only the cover's own page is dark. The pages pushed over it (field
    // guide, calculator, techniques, and whatever they open) and the shot
    // editor are the app's ordinary light pages: they keep the light palette,
    // or their controls would draw light text on their light backgrounds.
    contentItem: NavigationStack {
        id: stack
        objectName: "onSetStack"
        Material.theme: Material.Light
        Material.accent: Theme.accent
        initialItem: mainPage
    }

    ShotEditorSheet {
        id: editor
        Material.theme: Material.Light
        Material.accent: Theme.accent
    }

    Component {
        id: fieldGuidePage
        FieldGuideView {}
    }
    Component {
        id: calculatorPage
        CalculatorView {}
    }
    Component {
        id: techniquePage
        TechniqueDetailView {}
    }

    // Escape goes back one page inside the cover before it closes it.
    function back() {
        return stack.Navigation.pop()
    }

    function openMove(id) {
        if (id !== "")
            stack.Navigation.push(techniquePage, { techniqueId: id })
    }

    component SectionTitle: Label {
        font: Theme.headline
        color: Theme.darkSecondaryLabel
        wrapMode: Text.WordWrap
    }

    Component {
        id: mainPage

        Page {
            id: page
            objectName: "onSetMain"
            // Names the page for a screen reader.
            title: logic.title
            Material.theme: Material.Dark
            Material.accent: Theme.teal
            // The app's style names a white background for every control,
            // and a raised control (the light picker's box and the list it
            // drops) fills with it whatever the theme: white under white text.
            Material.background: Theme.darkSurface
            background: Rectangle { color: Theme.darkBackground }

            function layOut(item) {
                const children = item.children
                for (let i = 0; i < children.length; ++i)
                    page.layOut(children[i])
                item.ensurePolished()
            }
            header: ToolBar {
                background: Rectangle {
                    implicitHeight: 48
                    color: Theme.darkBackground
                }
                Item {
                    anchors.fill: parent
                    ToolButton {
                        id: close
                        objectName: "onSetClose"
                        anchors.left: parent.left
                        anchors.leftMargin: 4
                        anchors.verticalCenter: parent.verticalCenter
                        icon.source: Symbols.source("xmark")
                        icon.color: Theme.teal
                        Accessible.name: Lang.t("Close", "Fechar")
                        ToolTip.text: Accessible.name
                        ToolTip.visible: hovered
                        onClicked: cover.close()
                    }
                    Label {
                        objectName: "onSetTitle"
                        anchors.centerIn: parent
                        width: Math.min(implicitWidth, parent.width - 2 * (Math.max(close.width, guide.width) + Theme.spacing))
                        text: logic.title
                        textFormat: Text.PlainText
                        font: Theme.headline
                        color: Theme.darkLabel
                        elide: Text.ElideRight
                    }
                    ToolButton {
                        id: guide
                        objectName: "onSetFieldGuide"
                        anchors.right: parent.right
                        anchors.rightMargin: 4
                        anchors.verticalCenter: parent.verticalCenter
                        icon.source: Symbols.source("cross.case")
                        icon.color: Theme.teal
                        text: cover.width >= 500 ? Accessible.name : ""
                        font: Theme.body
                        palette.buttonText: Theme.teal
                        Accessible.name: Lang.t("Field Guide", "Guia de campo")
                        ToolTip.text: Accessible.name
                        ToolTip.visible: hovered && text === ""
                        onClicked: stack.Navigation.push(fieldGuidePage)
                    }
                }
            }

            // One virtualised list: the progress, phases, settings and next
            // shot above the rows (while rolling every shot, then the
            // checklist), so that a day of thousands of shots or lines opens
            // as fast as a short one: only the rows near the screen exist.
            RowList {
                id: list
                objectName: "onSetScroll"
                // The page is named by the shoot; its list is the mode's.
                Accessible.name: Lang.t("On Set", "Em rodagem")
                anchors.fill: parent
                topMargin: Theme.margin
                bottomMargin: Theme.margin
                model: logic.rows
                // The keyboard's row stays on its shot or line; the
                // checklist's title is no row for it.
                recordAt: i => logic.rows.recordAt(i)
                stopAt: i => logic.rows.recordAt(i) !== null
                readonly property real columnWidth: Math.min(width - 2 * Theme.margin, 760)
                readonly property real columnX: (width - columnWidth) / 2

                // The blocks above the rows settle their heights after the
                // list has placed its first rows, which would leave the top of
                // the screen scrolled away: until the user scrolls or the
                // keyboard comes into the list, the list stays at its top.
                property bool keptAtTop: true
                onMovementStarted: keptAtTop = false
                // A key pressed here, not the focus: the list hands the focus
                // to its current row as the cover opens.
                Keys.onPressed: event => {
                    keptAtTop = false
                    event.accepted = false
                }
                // After the current event: the header changes height while
                // the list is still making rows.
                Timer {
                    id: toTop
                    interval: 0
                    onTriggered: if (list.keptAtTop) list.contentY = list.originY - list.topMargin
                }
                // A change of width wraps the rows anew, and the row with the
                // keyboard may move out of the view and be let go: once the
                // rows are laid out at the new width, it is brought back into
                // view and given the keyboard again. A timer of the list's
                // own, so that nothing is left to run once the cover has gone.
                onWidthChanged: {
                    if (currentItem && currentItem.activeFocus) {
                        refocus.row = currentIndex
                        refocus.restart()
                    }
                }
                Timer {
                    id: refocus
                    property int row: -1
                    interval: 0
                    onTriggered: {
                        const rows = list.contentItem.children
                        for (let i = 0; i < rows.length; ++i)
                            page.layOut(rows[i])
                        list.forceLayout()
                        list.positionViewAtIndex(row, ListView.Contain)
                        const entry = list.itemAtIndex(row)
                        if (entry && !entry.activeFocus && list.activeFocus)
                            entry.forceActiveFocus(Qt.TabFocusReason)
                    }
                }

                header: ColumnLayout {
                    id: content
                    width: list.columnWidth
                    x: list.columnX
                    spacing: 16
                    onHeightChanged: if (list.keptAtTop) toTop.restart()

                    // Progress.
                    ColumnLayout {
                        objectName: "onSetProgress"
                        Layout.fillWidth: true
                        spacing: 8
                        RowLayout {
                            Layout.fillWidth: true
                            spacing: 8
                            Label {
                                objectName: "shotCount"
                                Layout.alignment: Qt.AlignBaseline
                                text: logic.shotCount
                                font: Theme.figure
                                color: Theme.darkLabel
                            }
                            Label {
                                Layout.alignment: Qt.AlignBaseline
                                text: Lang.t("shots", "planos")
                                font: Theme.title2
                                color: Theme.darkSecondaryLabel
                            }
                            Item { Layout.fillWidth: true }
                            ColumnLayout {
                                spacing: 0
                                Label {
                                    objectName: "mustHaveCount"
                                    Layout.alignment: Qt.AlignRight
                                    text: logic.mustHaveCount
                                    font: Theme.title2
                                    color: logic.mustHavesDone ? Theme.darkPass : Theme.teal
                                }
                                Label {
                                    Layout.alignment: Qt.AlignRight
                                    text: Lang.t("must-haves", "obrigatórios")
                                    font: Theme.caption
                                    color: Theme.darkSecondaryLabel
                                }
                            }
                        }
                        ProgressBar {
                            objectName: "shotProgress"
                            Layout.fillWidth: true
                            from: 0
                            to: Math.max(1, logic.shotTotal)
                            value: logic.shotsDone
                            Accessible.name: Lang.t("Shots done", "Planos feitos")
                        }
                    }

                    // Phases of the day.
                    Flickable {
                        objectName: "phasePicker"
                        Layout.fillWidth: true
                        Layout.preferredHeight: 76
                        contentWidth: phaseRow.implicitWidth
                        flickableDirection: Flickable.HorizontalFlick
                        boundsBehavior: Flickable.StopAtBounds
                        clip: true

                        Row {
                            id: phaseRow
                            spacing: 8
                            Repeater {
                                model: logic.phases
                                delegate: ChoiceOption {
                                    id: tile
                                    required property string key
                                    required property string title
                                    required property string symbol
                                    required property string remaining
                                    required property bool allDone
                                    required property string spoken
                                    required property bool selected
                                    objectName: "phase_" + key
                                    // Wider than the usual 84 where the label needs it, so no
                                    // phase name is cut short in either language.
                                    width: Math.max(84, phaseLabel.implicitWidth + 12)
                                    height: 76
                                    Accessible.name: spoken
                                    chosen: tile.selected
                                    onClicked: logic.phase = key
                                    background: Rectangle {
                                        radius: 12
                                        color: tile.selected ? Qt.rgba(Theme.teal.r, Theme.teal.g, Theme.teal.b, 0.25)
                                                             : Qt.rgba(1, 1, 1, 0.07)
                                        border.width: tile.selected ? 1.5 : 0
                                        border.color: Theme.teal
                                        Behavior on color { ColorAnimation { duration: 250; easing.type: Easing.OutBack } }
                                    }
                                    contentItem: Column {
                                        spacing: 4
                                        topPadding: 8
                                        SymbolIcon {
                                            anchors.horizontalCenter: parent.horizontalCenter
                                            symbol: tile.symbol
                                            size: 20
                                            color: Theme.darkLabel
                                        }
                                        ButtonLabel {
                                            id: phaseLabel
                                            objectName: "phaseTitle"
                                            width: tile.width - 4
                                            horizontalAlignment: Text.AlignHCenter
                                            text: tile.title
                                            font.family: Theme.caption.family
                                            font.pixelSize: Theme.caption.pixelSize
                                            font.weight: Font.DemiBold
                                            color: Theme.darkLabel
                                            elide: Text.ElideRight
                                        }
                                        ButtonLabel {
                                            objectName: "phaseRemaining"
                                            anchors.horizontalCenter: parent.horizontalCenter
                                            text: tile.remaining
                                            font: Theme.caption2
                                            color: tile.allDone ? Theme.darkPass : Theme.darkSecondaryLabel
                                        }
                                    }
                                }
                            }
                        }
                    }

                    // Camera settings, while setting up and rolling.
                    Rectangle {
                        objectName: "settingsCard"
                        visible: logic.settingsShown
                        Layout.fillWidth: true
                        implicitHeight: settingsColumn.implicitHeight + 2 * Theme.margin
                        radius: 14
                        color: Qt.rgba(1, 1, 1, 0.06)

                        ColumnLayout {
                            id: settingsColumn
                            anchors.left: parent.left
                            anchors.right: parent.right
                            anchors.top: parent.top
                            anchors.margins: Theme.margin
                            spacing: 10

                            AbstractButton {
                                id: settingsToggle
                                objectName: "settingsToggle"
                                Layout.fillWidth: true
                                Accessible.name: Lang.t("Camera settings", "Definições da câmara")
                                onClicked: logic.showSettings = !logic.showSettings
                                contentItem: RowLayout {
                                    spacing: 8
                                    SymbolIcon {
                                        symbol: "dial.medium"
                                        size: 18
                                        color: Theme.darkLabel
                                    }
                                    ButtonLabel {
                                        Layout.fillWidth: true
                                        text: settingsToggle.Accessible.name
                                        font: Theme.headline
                                        color: Theme.darkLabel
                                        elide: Text.ElideRight
                                    }
                                    SymbolIcon {
                                        symbol: logic.showSettings ? "chevron.up" : "chevron.down"
                                        size: 14
                                        color: Theme.darkSecondaryLabel
                                    }
                                }
                            }

                            // Sized to its longest light, as the calculator's pickers are.
                            CalculatorPickerRow {
                                objectName: "lightPicker"
                                visible: logic.showSettings
                                Layout.leftMargin: 0
                                Layout.rightMargin: 0
                                label: Lang.t("Light", "Luz")
                                labelColor: Theme.darkLabel
                                options: logic.lightLabels
                                selected: logic.lightIndex
                                onPicked: index => logic.lightIndex = index
                            }

                            SettingsGrid {
                                objectName: "onSetSettingsGrid"
                                visible: logic.showSettings
                                Layout.fillWidth: true
                                tiles: logic.tiles
                                labelColor: Theme.darkSecondaryLabel
                                valueColor: Theme.darkLabel
                                highlightColor: Theme.teal
                            }

                            Label {
                                objectName: "recordingMode"
                                visible: logic.showSettings
                                Layout.fillWidth: true
                                text: logic.recordingMode
                                font: Theme.caption
                                color: Theme.darkSecondaryLabel
                                wrapMode: Text.WordWrap
                            }

                            AbstractButton {
                                id: fullCalculator
                                objectName: "openCalculator"
                                visible: logic.showSettings
                                Accessible.name: Lang.t("Open full calculator", "Abrir calculadora completa")
                                onClicked: stack.Navigation.push(calculatorPage)
                                contentItem: ButtonLabel {
                                    text: fullCalculator.Accessible.name
                                    font: Theme.subheadline
                                    color: Theme.teal
                                }
                            }
                        }
                    }

                    // Rolling: the next shot and every shot.
                    Rectangle {
                        objectName: "nextUpCard"
                        visible: logic.phase === "rolling" && logic.nextShot !== null
                        Layout.fillWidth: true
                        implicitHeight: nextColumn.implicitHeight + 2 * Theme.margin
                        radius: 14
                        color: Qt.rgba(Theme.teal.r, Theme.teal.g, Theme.teal.b, 0.12)
                        ColumnLayout {
                            id: nextColumn
                            anchors.left: parent.left
                            anchors.right: parent.right
                            anchors.top: parent.top
                            anchors.margins: Theme.margin
                            spacing: 4
                            Label {
                                text: Lang.t("NEXT UP", "A SEGUIR")
                                font.family: Theme.caption.family
                                font.pixelSize: Theme.caption.pixelSize
                                font.weight: Font.Bold
                                color: Theme.teal
                            }
                            Label {
                                objectName: "nextTitle"
                                Layout.fillWidth: true
                                text: logic.nextTitle
                                textFormat: Text.PlainText
                                font.family: Theme.title.family
                                font.pixelSize: Theme.title2.pixelSize + 2
                                font.weight: Font.Bold
                                color: Theme.darkLabel
                                wrapMode: Text.WordWrap
                            }
                            Label {
                                objectName: "nextLine"
                                visible: text !== ""
                                Layout.fillWidth: true
                                text: logic.nextLine
                                textFormat: Text.PlainText
                                font: Theme.subheadline
                                color: Theme.darkSecondaryLabel
                                wrapMode: Text.WordWrap
                            }
                        }
                    }
                    RowLayout {
                        objectName: "allShotsDone"
                        visible: logic.phase === "rolling" && logic.nextShot === null
                        Layout.fillWidth: true
                        spacing: 8
                        SymbolIcon {
                            Layout.alignment: Qt.AlignTop
                            symbol: "checkmark.seal.fill"
                            size: 20
                            color: Theme.darkPass
                        }
                        Label {
                            Layout.fillWidth: true
                            text: Lang.t("All shots done. Time for room tone and backups.",
                                         "Todos os planos feitos. Hora do som ambiente e das cópias.")
                            font: Theme.headline
                            color: Theme.darkPass
                            wrapMode: Text.WordWrap
                        }
                    }

                    // The gap above the list's rows.
                    Item { implicitHeight: 0 }
                }

                delegate: FocusScope {
                    id: entry
                    // Heard by a screen reader only while on screen (or focused).
                    RowInView.tracked: true
                    required property string kind
                    required property QtObject shot
                    required property QtObject checklistItem
                    required property int index
                    readonly property QtObject record: kind === "shot" ? shot : kind === "item" ? checklistItem : null
                    readonly property Item piece: loader.item
                    width: list.columnWidth
                    x: list.columnX
                    height: loader.item ? loader.item.implicitHeight : 0
                    // The row lays itself out (its layouts and positioners)
                    // before the list places it: its height is known from the
                    // start, so the rows below it never move once placed and
                    // the row the keyboard goes to stays where it was shown.
                    Component.onCompleted: page.layOut(entry)

                    // The keyboard goes on to the row's first control.
                    Loader {
                        id: loader
                        focus: true
                        width: parent.width
                        sourceComponent: entry.kind === "shot" ? shotPiece : entry.kind === "item" ? itemPiece : titlePiece
                    }

                    // A shot in its large form, above a divider.
                    Component {
                        id: shotPiece
                        Column {
                            readonly property alias row: shotRow
                            spacing: 4
                            topPadding: 0
                            bottomPadding: 4
                            ShotRow {
                                id: shotRow
                                width: parent.width
                                shot: entry.shot
                                large: true
                                dark: true
                                Component.onCompleted: doneToggle.focus = true
                                onEdit: editor.openFor(entry.shot)
                                onOpenMove: id => cover.openMove(id)
                                Keys.onReturnPressed: editor.openFor(entry.shot)
                                Keys.onEnterPressed: editor.openFor(entry.shot)
                            }
                            Rectangle {
                                width: parent.width
                                height: 1
                                color: Qt.rgba(1, 1, 1, 0.10)
                            }
                        }
                    }

                    // The checklist's title, above its lines.
                    Component {
                        id: titlePiece
                        SectionTitle {
                            objectName: "checklistTitle"
                            topPadding: entry.index > 0 ? 12 : 0
                            text: logic.checklistTitle
                        }
                    }

                    Component {
                        id: itemPiece
                        ChecklistRow {
                            item: entry.checklistItem
                            large: true
                            dark: true
                            leftPadding: 0
                            rightPadding: 0
                            topPadding: 16 + 6
                            focus: true
                        }
                    }
                }
            }
        }
    }
}
