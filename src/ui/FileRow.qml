import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lomvu

// A row of a file panel (a FolderListing's folder or file): its name and, on
// a line of its own, its size and time. Every file panel lists with it, so
// the mouse and the keys do the same in each: a click picks the row (the
// file chosen, or a file ticked where several are), a double click or
// Return opens a folder or takes a file. A click never opens a folder: the
// second click of a double click would land on a row of the folder opened.
ListRow {
    id: row
    // The listing's row shown: the delegate's `model`, with its index and
    // FolderListing's roles.
    property var entry: null
    readonly property int index: entry ? entry.index : -1
    readonly property string fileName: entry ? entry.fileName : ""
    readonly property url fileUrl: entry ? entry.fileUrl : ""
    readonly property double fileSize: entry ? entry.fileSize : 0
    readonly property date fileModified: entry ? entry.fileModified : new Date(0)
    readonly property bool fileIsDir: entry ? entry.fileIsDir : false

    // Where several files are ticked, and whether this one is.
    property bool tickable: false
    property bool ticked: false
    // A folder to open, a file taken (double click, Return), a file ticked
    // or unticked (a click, where files are ticked).
    signal folderOpened(url folder)
    signal fileTaken(url file)
    signal fileToggled(url file)

    implicitHeight: Math.max(48, implicitContentHeight + topPadding + bottomPadding)
    highlighted: ListView.isCurrentItem
    topPadding: 8
    bottomPadding: 8
    name: fileName
    description: FilePickers.fileDetails(row.fileSize, row.fileModified, row.fileIsDir)
    // A file is ticked among others; a folder is only opened, and where
    // nothing is ticked a row is no choice at all.
    ChoiceHeard.choosable: tickable && !fileIsDir
    ChoiceHeard.chosen: ticked
    enterAction: activate

    function activate() {
        if (fileIsDir)
            folderOpened(fileUrl)
        else
            fileTaken(fileUrl)
    }
    onClicked: {
        if (ListView.view)
            ListView.view.currentIndex = index
        if (tickable && !fileIsDir)
            fileToggled(fileUrl)
        // A folder picked takes the keyboard, where a list leaves it in a
        // field as files are ticked: the row shows picked, and Return opens it.
        else if (fileIsDir && !activeFocus)
            forceActiveFocus(Qt.MouseFocusReason)
    }
    onDoubleClicked: {
        // Its first click ticked or unticked the file: a file taken is ticked.
        if (tickable && !fileIsDir && !ticked)
            fileToggled(fileUrl)
        activate()
    }

    contentItem: RowLayout {
        spacing: 12
        SymbolIcon {
            symbol: row.fileIsDir ? "folder" : !row.tickable ? "doc" : row.ticked ? "checkmark.circle.fill" : "circle"
            size: 20
            color: row.fileIsDir || row.ticked ? Theme.accent : Theme.secondaryLabel
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 0
            Label {
                objectName: "fileRowName"
                Layout.fillWidth: true
                text: row.fileName
                textFormat: Text.PlainText
                font: Theme.body
                color: Theme.label
                elide: Text.ElideMiddle
                Accessible.ignored: true
            }
            Label {
                objectName: "fileRowDetails"
                Layout.fillWidth: true
                text: row.description
                font: Theme.caption
                color: Theme.secondaryLabel
                elide: Text.ElideRight
                Accessible.ignored: true
            }
        }
    }

    background: Rectangle {
        color: row.highlighted ? Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 0.12)
             : row.down ? Theme.groupedBackground : "transparent"
        // The keyboard's row.
        border.width: row.activeFocus ? 2 : 0
        border.color: Theme.accent
    }
}
