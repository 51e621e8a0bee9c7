import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lomvu

// Picks footage for a review inside the window, in the app's language: the
// folders and the clips and photos in them, several at once, with the places
// footage usually lies in one click away. A path or name typed into the field
// and Enter take that file. It fills a compact window and is a centred panel
// in a wide one, like the other file dialogs.
Dialog {
    id: panel
    objectName: "reviewFilePanel"

    // The logic that knows the places and the file types.
    property ReviewFilePicker picker: null
    // "Photos" (the pictures and videos folders) or "Files" (the home folder).
    property bool library: false
    // The folder shown, read off the window's thread by the list's model.
    property alias folder: rows.folder
    // The files ticked so far, in the order they were ticked.
    property var chosen: []
    // The places offered, listed again at each opening (a card may have come
    // or gone); drives join as they answer.
    readonly property var places: picker ? picker.places : []
    // Why the name or path typed cannot be taken; empty when it can.
    property string problem: ""
    signal picked(var paths, bool library)

    readonly property bool compact: parent ? !Theme.isRegular(parent.width) : false
    readonly property int inset: compact ? Theme.margin : 24

    // Each opening starts with nothing chosen and no name typed, and lists
    // its folder afresh.
    function openFor(fromLibrary) {
        library = fromLibrary
        // The first of its start folders that is one, looked at off the window's thread.
        rows.openFirst(picker.startFolders(fromLibrary))
        chosen = []
        picker.listPlaces(fromLibrary)
        nameField.text = ""
        problem = ""
        open()
    }
    function isChosen(url) { return chosen.indexOf(url.toString()) >= 0 }
    function toggle(url) {
        const key = url.toString()
        const next = chosen.slice()
        const at = next.indexOf(key)
        if (at >= 0)
            next.splice(at, 1)
        else
            next.push(key)
        chosen = next
    }
    function take() {
        // A name or path typed is looked at first, off the window's thread.
        if (chosen.length === 0)
            picker.lookAtTyped(nameField.text, folder)
        else
            takePaths()
    }
    function takePaths() {
        const paths = picker.chosenPaths(chosen, nameField.text, folder)
        if (paths.length === 0)
            return
        close()
        picked(paths, library)
    }
    Connections {
        target: panel.picker
        function onTypedLooked(typed, lookedIn, typedFolder, why) {
            // An answer about what is no longer typed, or no longer open, is dropped.
            if (!panel.opened || panel.chosen.length > 0 || typed !== nameField.text
                    || lookedIn.toString() !== panel.folder.toString())
                return
            // A folder typed in is opened, as in any file dialog.
            if (typedFolder.toString() !== "") {
                panel.folder = typedFolder
                nameField.text = ""
                return
            }
            panel.problem = why
            if (why === "")
                panel.takePaths()
        }
    }

    title: library ? Lang.t("Photos", "Fotografias") : Lang.t("Files", "Ficheiros")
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
    onOpened: list.forceActiveFocus()

    background: Rectangle {
        color: Theme.cardBackground
        radius: panel.compact ? 0 : Theme.radius
        border.width: panel.compact ? 0 : 1
        border.color: Theme.separator
    }

    header: ColumnLayout {
        spacing: 4

        Label {
            objectName: "reviewFileTitle"
            Layout.fillWidth: true
            Layout.leftMargin: panel.inset
            Layout.rightMargin: panel.inset
            Layout.topMargin: panel.compact ? Theme.margin : 20
            text: panel.title
            font: Theme.headline
            color: Theme.label
            elide: Text.ElideRight
        }

        // The places footage usually lies in.
        Flow {
            Layout.fillWidth: true
            Layout.leftMargin: panel.inset - 8
            Layout.rightMargin: panel.inset
            spacing: 4
            Repeater {
                model: panel.places
                delegate: Button {
                    required property var modelData
                    objectName: "reviewPlace_" + modelData.key
                    text: modelData.title
                    flat: true
                    // A drive that does not answer cannot be opened: listing
                    // it would wait on it as long as it stalls.
                    enabled: modelData.problem === ""
                    highlighted: panel.folder.toString() === modelData.folder.toString()
                    font.capitalization: Font.MixedCase
                    font.pixelSize: Theme.subheadline.pixelSize
                    icon.source: Symbols.source(modelData.symbol)
                    icon.color: enabled ? Theme.accent : Theme.fail
                    Accessible.name: text
                    Accessible.description: modelData.problem
                    onClicked: panel.folder = modelData.folder
                }
            }
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: panel.inset - 8
            Layout.rightMargin: panel.inset
            spacing: 4
            ToolButton {
                objectName: "reviewFileUpButton"
                enabled: rows.parentFolder.toString() !== ""
                icon.source: Symbols.source("chevron.up")
                icon.color: Theme.accent
                Accessible.name: Lang.t("Up one folder", "Subir uma pasta")
                ToolTip.text: Accessible.name
                ToolTip.visible: hovered
                onClicked: panel.folder = rows.parentFolder
            }
            Label {
                objectName: "reviewFileFolder"
                Layout.fillWidth: true
                text: panel.picker ? panel.picker.folderName(panel.folder) : ""
                textFormat: Text.PlainText
                font: Theme.subheadline
                color: Theme.secondaryLabel
                elide: Text.ElideMiddle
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
        objectName: "reviewFileList"
        // Named by the folder it shows: the panel is named by its title.
        Accessible.name: FilePickers.folderName(panel.folder)
        // Ticking with the mouse leaves the keyboard where it was (the name
        // field, where Enter takes the files); Tab still stops on the rows.
        clickFocus: false

        // Read off the window's thread: pipes and devices, and links to
        // them, are left out (opening one waits for good).
        model: FolderListing {
            id: rows
            nameFilters: panel.picker ? panel.picker.patterns : []
            // Another folder starts at its first row, as the keyboard's: the
            // index the list had (the row that opened it) means nothing here,
            // and may lie past its end, where no row is marked and Down does
            // nothing. The same folder read again keeps its row.
            onListed: fresh => {
                if (!fresh)
                    return
                list.currentIndex = list.count > 0 ? 0 : -1
                list.positionViewAtBeginning()
            }
        }
        recordAt: index => rows.get(index, "filePath")

        delegate: FileRow {
            required property var model
            entry: model
            objectName: "reviewFileRow" + index
            // The current row is only the keyboard's place: the files ticked are the choice.
            highlighted: ListView.isCurrentItem && list.activeFocus
            leftPadding: panel.inset
            rightPadding: panel.inset
            tickable: true
            ticked: !fileIsDir && panel.isChosen(fileUrl)
            onFolderOpened: folder => panel.folder = folder
            onFileToggled: file => panel.toggle(file)
            // Return on a file, or a double click: the files ticked are taken.
            onFileTaken: panel.take()
        }

        // Space ticks the row the keyboard is on (the row's click), Enter
        // opens a folder or takes the files.
        function enter() {
            // Only the row the keyboard is on opens: the list itself holds
            // the keyboard when its row went out of sight.
            if (currentItem && currentItem.activeFocus && currentItem.fileIsDir)
                currentItem.activate()
            else
                panel.take()
        }
        Keys.onReturnPressed: enter()
        Keys.onEnterPressed: enter()

        Label {
            objectName: "reviewFileEmpty"
            anchors.centerIn: parent
            width: parent.width - 2 * panel.inset
            // A folder being read says so, and is never said to be empty
            // before its rows are in; one whose drive does not answer says that.
            visible: list.count === 0 && panel.folder.toString() !== ""
            text: rows.problem || (rows.reading ? Lang.t("Reading this folder…", "A ler esta pasta…")
                                                : Lang.t("No clips or photos in this folder.",
                                                         "Não há clips nem fotografias nesta pasta."))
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

        Label {
            id: nameLabel
            Layout.fillWidth: true
            Layout.leftMargin: panel.inset
            Layout.rightMargin: panel.inset
            text: Lang.t("File name or path", "Nome ou caminho do ficheiro")
            font: Theme.caption
            color: Theme.secondaryLabel
            elide: Text.ElideRight
        }
        TextField {
            id: nameField
            objectName: "reviewFileName"
            Layout.fillWidth: true
            Layout.leftMargin: panel.inset
            Layout.rightMargin: panel.inset
            font: Theme.body
            inputMethodHints: Qt.ImhNoPredictiveText
            Accessible.name: nameLabel.text
            onAccepted: panel.take()
            onTextChanged: panel.problem = ""
        }
        Label {
            objectName: "reviewFileProblem"
            Layout.fillWidth: true
            Layout.leftMargin: panel.inset
            Layout.rightMargin: panel.inset
            visible: panel.problem !== ""
            text: panel.problem
            textFormat: Text.PlainText
            font: Theme.caption
            color: Theme.fail
            wrapMode: Text.WordWrap
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: panel.inset - 8
            Layout.rightMargin: panel.inset - 8
            spacing: 8
            Item { Layout.fillWidth: true }
            KitTextButton {
                objectName: "reviewFileCancel"
                text: Lang.t("Cancel", "Cancelar")
                Accessible.name: text
                onClicked: panel.close()
            }
            KitTextButton {
                objectName: "reviewFileOpen"
                enabled: panel.chosen.length > 0 || nameField.text.trim() !== ""
                text: panel.chosen.length > 1 ? Lang.t("Open %1", "Abrir %1").arg(Lang.count(panel.chosen.length))
                                              : Lang.t("Open", "Abrir")
                Accessible.name: text
                font.bold: true
                onClicked: panel.take()
            }
        }
    }
}
