import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lomvu

// The window's own file dialog, for opening one file or saving one. It
// lists through FolderListing, which reads every folder off the window's
// thread (a card may stop answering at any moment), says "Reading this
// folder…" meanwhile and, after a moment, that the drive is not answering;
// a name or path typed is looked at off that thread too. In a compact
// window it fills the window; each row gives the name and, on a line of its
// own, size and time; the file-name field and the filter sit under their
// labels with the whole width, so neither language squeezes them out.
Dialog {
    id: control
    objectName: "fileDialogPanel"

    // Saving names a file (the name field is shown); opening picks one.
    property bool saving: false
    property string acceptLabel: saving ? Lang.t("Save", "Guardar") : Lang.t("Open", "Abrir")
    // Name filters as "Images (*.png *.jpg)": the first is the one listed,
    // its names matched in any case.
    property var nameFilters: []
    // Added to a name saved that matches no pattern of the filter.
    property string defaultSuffix: ""
    readonly property alias currentFolder: rows.folder
    // The file chosen last, and whether a file of that name was there.
    property url selectedFile
    property bool replacing: false
    // Why a name or path typed could not be looked at; empty otherwise.
    property string problem: ""
    signal chosen(url file)

    // Opens on the first of `folders` that is a folder (looked at off the
    // window's thread), with `name` in the name field when saving.
    function openAt(folders, name) {
        rows.openFirst(folders)
        nameField.text = name || ""
        pathField.visible = false
        problem = ""
        replacing = false
        // A look left unanswered at the last closing is no longer awaited.
        looking = ""
        open()
    }
    // Opens again on `file`'s folder and name (after a question about it).
    function openOn(file) {
        openAt([FilePickers.folderOf(file)], FilePickers.nameOf(file))
    }

    // What is being looked at: "open" (a row or path to open), "name" (a
    // name to save as), "path" (a path typed to save as or go to), "save"
    // (the name to save, with its suffix). The
    // button waits for the answer; a dialog closed meanwhile awaits none
    // (the dialog is kept for its next opening, where its answer means
    // nothing).
    property string looking: ""
    onClosed: looking = ""
    function look(what, url) {
        if (url.toString() === "")
            return
        looking = what
        problem = ""
        rows.lookAt(url)
    }
    function choose(file, exists) {
        looking = ""
        selectedFile = file
        replacing = exists
        close()
        chosen(file)
    }
    // The button, Return in a field, or a double click on a file.
    function take() {
        if (pathField.visible && pathField.text.trim() !== "")
            look(saving ? "path" : "open", rows.typedUrl(pathField.text))
        else if (saving)
            look("name", rows.typedUrl(nameField.text))
        else if (list.currentItem && list.currentItem.visible)
            list.currentItem.activate()
    }
    Connections {
        target: rows
        function onLooked(url, exists, isDir, why) {
            const what = control.looking
            if (!control.opened || what === "")
                return
            control.looking = ""
            if (why !== "") {
                control.problem = why
                return
            }
            // A folder named is opened, as in any file dialog: one named in
            // the name field leaves it; a path typed to go there leaves the
            // name offered where it was, ready to save.
            if (isDir) {
                rows.folder = url
                if (what === "name")
                    nameField.text = ""
                if (what === "path")
                    nameField.forceActiveFocus()
                pathField.visible = false
                return
            }
            if (what === "open") {
                // As a desktop dialog does: it stays, and the path can be mended.
                if (!exists)
                    control.problem = rows.missingFile()
                else
                    control.choose(url, exists)
                return
            }
            const saved = rows.savedUrl(url, control.defaultSuffix)
            if ((what === "name" || what === "path") && saved.toString() !== url.toString())
                control.look("save", saved)
            else
                control.choose(saved, exists)
        }
    }

    // Tab and Shift+Tab go round every control in the order shown: the up
    // button (and the path while typed), the list (at its current row), the
    // name, then the buttons. The list's rows are no stops
    // of their own (its current row is the file chosen), so each control
    // asks here: a control that takes Tab moves the focus on its own.
    function tabStops() {
        const stops = []
        const add = item => {
            if (item && item.visible && item.enabled)
                stops.push(item)
        }
        add(upButton)
        add(pathField)
        add(list.stopRow())
        add(nameField)
        add(cancelButton)
        add(acceptButton)
        return stops
    }
    function tabFrom(event, forward) {
        const stops = tabStops()
        let at = -1
        for (let item = control.contentItem.Window.activeFocusItem; item && at < 0; item = item.parent) {
            at = stops.indexOf(item)
            // Any row of the list stands for the list.
            if (at < 0 && item === list)
                at = stops.findIndex(stop => stop.parent === list.contentItem)
        }
        if (at < 0 || stops.length === 0) {
            event.accepted = false
            return
        }
        const next = stops[(at + (forward ? 1 : stops.length - 1)) % stops.length]
        next.forceActiveFocus(forward ? Qt.TabFocusReason : Qt.BacktabFocusReason)
        event.accepted = true
    }

    readonly property bool compact: parent ? !Theme.isRegular(parent.width) : false
    readonly property int inset: compact ? Theme.margin : 24

    modal: true
    parent: Overlay.overlay
    closePolicy: Popup.CloseOnEscape
    width: parent ? (compact ? parent.width : Math.min(720, parent.width - 4 * Theme.margin)) : 600
    height: parent ? (compact ? parent.height : Math.min(600, parent.height - 4 * Theme.margin)) : 480
    x: parent ? (parent.width - width) / 2 : 0
    y: parent ? (parent.height - height) / 2 : 0
    leftPadding: 0
    rightPadding: 0
    topPadding: 8
    bottomPadding: 8
    spacing: 0
    // The page behind steps back, as behind the application's own sheets.
    dim: true
    Overlay.modal: Rectangle {
        color: Qt.rgba(0, 0, 0, 0.2)
    }
    // Opened without a folder, it starts where a saved file would go.
    onAboutToShow: {
        if (rows.folder.toString() === "")
            rows.openFirst(FilePickers.saveFolders())
    }
    onOpened: {
        if (saving)
            nameField.forceActiveFocus()
        else
            list.forceActiveFocus()
    }

    // Ctrl+L: a path to go to or to open, typed whole.
    Shortcut {
        sequence: "Ctrl+L"
        enabled: control.opened
        onActivated: {
            pathField.text = FilePickers.localPath(rows.folder)
            pathField.visible = true
            pathField.forceActiveFocus()
            pathField.selectAll()
        }
    }

    background: Rectangle {
        color: Theme.cardBackground
        radius: control.compact ? 0 : Theme.radius
        border.width: control.compact ? 0 : 1
        border.color: Theme.separator
    }

    header: ColumnLayout {
        spacing: 4

        Label {
            objectName: "fileDialogTitle"
            Layout.fillWidth: true
            Layout.leftMargin: control.inset
            Layout.rightMargin: control.inset
            Layout.topMargin: control.compact ? Theme.margin : 20
            visible: control.title.length > 0
            text: control.title
            font: Theme.headline
            color: Theme.label
            elide: Text.ElideRight
        }

        RowLayout {
            objectName: "fileDialogPath"
            Layout.fillWidth: true
            Layout.leftMargin: control.inset - 8
            Layout.rightMargin: control.inset
            spacing: 4
            ToolButton {
                id: upButton
                objectName: "fileDialogUpButton"
                Keys.onTabPressed: event => control.tabFrom(event, true)
                Keys.onBacktabPressed: event => control.tabFrom(event, false)
                enabled: rows.parentFolder.toString() !== ""
                focusPolicy: Qt.TabFocus
                icon.source: Symbols.source("chevron.up")
                icon.color: Theme.accent
                Accessible.name: Lang.t("Up one folder", "Subir uma pasta")
                ToolTip.text: Accessible.name
                ToolTip.visible: hovered
                onClicked: rows.folder = rows.parentFolder
            }
            Label {
                objectName: "fileDialogFolder"
                Layout.fillWidth: true
                visible: !pathField.visible
                text: FilePickers.folderPath(rows.folder)
                textFormat: Text.PlainText
                font: Theme.subheadline
                color: Theme.secondaryLabel
                elide: Text.ElideMiddle
            }
            TextField {
                id: pathField
                objectName: "fileDialogPathField"
                Keys.onTabPressed: event => control.tabFrom(event, true)
                Keys.onBacktabPressed: event => control.tabFrom(event, false)
                Layout.fillWidth: true
                visible: false
                font: Theme.body
                inputMethodHints: Qt.ImhNoPredictiveText
                Accessible.name: Lang.t("Path", "Caminho")
                onAccepted: control.take()
                onTextChanged: control.problem = ""
                // Escape puts the path away before it closes the dialog.
                Keys.onEscapePressed: {
                    visible = false
                    list.forceActiveFocus()
                }
            }
        }

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 1
            color: Theme.separator
        }
    }

    contentItem: RowList {
        id: list
        objectName: "fileDialogListView"
        // The current row is the file chosen, not only the keyboard's place.
        stopFollowsSight: false
        // Named by the folder it shows: the dialog is named by its title.
        Accessible.name: FilePickers.folderName(rows.folder)
        // The keyboard's row stays on its file when the folder is read again.
        recordAt: index => rows.get(index, "fileUrl")

        model: FolderListing {
            id: rows
            nameFilters: FilePickers.patternsOf(control.nameFilters[0] || "")
            // Another folder starts at its top with no row chosen: the index
            // the list had means nothing there.
            onListed: fresh => {
                if (!fresh)
                    return
                list.currentIndex = -1
                list.positionViewAtBeginning()
            }
        }

        // The row Tab enters at: the chosen one while in sight, else the
        // first row wholly in sight.
        function stopRow() {
            if (currentItem && currentItem.visible)
                return currentItem
            for (let i = Math.max(0, indexAt(width / 2, contentY)); i < count; ++i) {
                const item = itemAtIndex(i)
                if (!item || item.y > contentY + height)
                    break
                if (item.visible && item.y >= contentY - 0.5)
                    return item
            }
            return itemAtIndex(0)
        }
        // An arrow on a row that is not the chosen one goes on from that row.
        function arrowFrom(item, step, event) {
            event.accepted = !item.ListView.isCurrentItem
            if (event.accepted)
                currentIndex = Math.max(0, Math.min(count - 1, item.index + step))
        }
        // A file chosen puts its name in the name field when saving.
        onCurrentIndexChanged: {
            if (control.saving && currentItem && !currentItem.fileIsDir)
                nameField.text = currentItem.fileName
        }

        delegate: FileRow {
            id: row
            required property var model
            entry: model
            objectName: "fileDialogDelegate" + index
            Keys.onTabPressed: event => control.tabFrom(event, true)
            Keys.onBacktabPressed: event => control.tabFrom(event, false)
            leftPadding: control.inset
            rightPadding: control.inset
            Keys.onUpPressed: event => list.arrowFrom(row, -1, event)
            Keys.onDownPressed: event => list.arrowFrom(row, 1, event)
            onFolderOpened: folder => rows.folder = folder
            // Opened, or named to save as.
            onFileTaken: file => control.look(control.saving ? "name" : "open", file)
        }

        Label {
            objectName: "fileDialogEmpty"
            anchors.centerIn: parent
            width: parent.width - 2 * control.inset
            // A folder being read says so, and is never said to be empty
            // before its rows are in; one whose drive does not answer says that.
            visible: list.count === 0
            text: rows.problem || (rows.reading ? Lang.t("Reading this folder…", "A ler esta pasta…")
                                                : Lang.t("No files of this type in this folder.",
                                                         "Não há ficheiros deste tipo nesta pasta."))
            font: Theme.subheadline
            color: Theme.secondaryLabel
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
        }
    }

    footer: ColumnLayout {
        spacing: 8

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 1
            color: Theme.separator
        }

        // One column in a compact window (each label above its field), two
        // beside it; a hidden name row (when opening a file) takes no room.
        GridLayout {
            Layout.fillWidth: true
            Layout.leftMargin: control.inset
            Layout.rightMargin: control.inset
            columns: control.compact ? 1 : 2
            columnSpacing: Theme.spacing
            rowSpacing: control.compact ? 0 : 4

            Label {
                id: fileNameLabel
                objectName: "fileNameLabel"
                visible: control.saving
                text: Lang.t("File name", "Nome do ficheiro")
                font: control.compact ? Theme.caption : Theme.body
                color: control.compact ? Theme.secondaryLabel : Theme.label
                elide: Text.ElideRight
                Layout.maximumWidth: control.compact ? -1 : 180
            }
            TextField {
                id: nameField
                objectName: "fileNameTextField"
                Keys.onTabPressed: event => control.tabFrom(event, true)
                Keys.onBacktabPressed: event => control.tabFrom(event, false)
                visible: control.saving
                font: Theme.body
                inputMethodHints: Qt.ImhNoPredictiveText
                Layout.fillWidth: true
                Layout.bottomMargin: control.compact ? 8 : 0
                Accessible.name: fileNameLabel.text
                onAccepted: control.take()
                onTextChanged: control.problem = ""
            }
            Label {
                id: filterLabel
                objectName: "fileFilterLabel"
                text: Lang.t("Filter", "Filtro")
                // Heard with the filter itself.
                Accessible.ignored: true
                font: control.compact ? Theme.caption : Theme.body
                color: control.compact ? Theme.secondaryLabel : Theme.label
                elide: Text.ElideRight
                Layout.maximumWidth: control.compact ? -1 : 180
            }
            // Each dialog offers one kind of file: its filter is shown, not chosen.
            Label {
                objectName: "fileFilter"
                Layout.fillWidth: true
                text: control.nameFilters[0] || ""
                textFormat: Text.PlainText
                font: Theme.body
                color: Theme.label
                elide: Text.ElideRight
                Accessible.name: filterLabel.text + ": " + text
            }
        }

        Label {
            objectName: "fileDialogProblem"
            Layout.fillWidth: true
            Layout.leftMargin: control.inset
            Layout.rightMargin: control.inset
            visible: control.problem !== ""
            text: control.problem
            textFormat: Text.PlainText
            font: Theme.caption
            color: Theme.fail
            wrapMode: Text.WordWrap
        }

        RowLayout {
            objectName: "fileDialogButtons"
            Layout.fillWidth: true
            Layout.leftMargin: control.inset - 8
            Layout.rightMargin: control.inset - 8
            spacing: 8
            Item { Layout.fillWidth: true }
            Button {
                id: cancelButton
                objectName: "fileDialogCancel"
                Keys.onTabPressed: event => control.tabFrom(event, true)
                Keys.onBacktabPressed: event => control.tabFrom(event, false)
                flat: true
                // As every other button writes its text, not in the style's capitals.
                font.capitalization: Font.MixedCase
                text: Lang.t("Cancel", "Cancelar")
                Accessible.name: text
                onClicked: control.reject()
            }
            Button {
                id: acceptButton
                objectName: "fileDialogAccept"
                Keys.onTabPressed: event => control.tabFrom(event, true)
                Keys.onBacktabPressed: event => control.tabFrom(event, false)
                flat: true
                font.capitalization: Font.MixedCase
                font.bold: true
                enabled: control.looking === ""
                         && (control.saving ? nameField.text.trim() !== ""
                                            : pathField.visible || list.currentIndex >= 0)
                text: control.acceptLabel
                Accessible.name: text
                onClicked: control.take()
            }
        }
    }
}
