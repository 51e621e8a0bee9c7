import Qt.labs.folderlistmodel
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import QtQuick.Controls.Material
import QtQuick.Dialogs.quickimpl as DialogsImpl
import QtQuick.Layouts
import QtQuick.Templates as T
import Lomvu

// How every Qt Quick FileDialog of the application looks (FilePickers puts it
// in place of Qt's own layout; what it does stays Qt's). In a compact window
// it fills the window; each row gives the name and, on a line of its own,
// size and time; the file-name field and the filter sit under their labels
// with the whole width, so neither language squeezes them out.
DialogsImpl.FileDialogImpl {
    id: control
    objectName: "fileDialogPanel"

    readonly property bool compact: parent ? !Theme.isRegular(parent.width) : false
    readonly property int inset: compact ? Theme.margin : 24

    width: parent ? (compact ? parent.width : Math.min(720, parent.width - 4 * Theme.margin)) : 600
    height: parent ? (compact ? parent.height : Math.min(600, parent.height - 4 * Theme.margin)) : 480
    leftPadding: 0
    rightPadding: 0
    topPadding: 8
    bottomPadding: 8
    spacing: 0

    standardButtons: T.Dialog.Open | T.Dialog.Cancel
    // The page behind steps back, as behind the application's own sheets.
    dim: true
    T.Overlay.modeless: Rectangle {
        color: Qt.rgba(0, 0, 0, 0.2)
    }

    DialogsImpl.FileDialogImpl.buttonBox: buttonBox
    DialogsImpl.FileDialogImpl.nameFiltersComboBox: nameFiltersComboBox
    DialogsImpl.FileDialogImpl.fileDialogListView: fileDialogListView
    DialogsImpl.FileDialogImpl.breadcrumbBar: breadcrumbBar
    DialogsImpl.FileDialogImpl.fileNameLabel: fileNameLabel
    DialogsImpl.FileDialogImpl.fileNameTextField: fileNameTextField

    // Tab and Shift+Tab go round every control in the order shown: the up
    // button and the folders of the path, the list (at its current row), the
    // name and the filter, then the buttons. Qt's own chain loses the rows
    // and the buttons once the keyboard has left them. Each control asks
    // here itself: a control that takes Tab moves the focus on its own.
    function tabStops() {
        const stops = []
        const add = item => {
            if (item && item.visible && item.enabled && item.focusPolicy !== undefined && item.focusPolicy !== Qt.NoFocus)
                stops.push(item)
        }
        add(breadcrumbBar.upButton)
        const crumbs = breadcrumbBar.contentItem
        for (let i = 0; crumbs && i < crumbs.count; ++i)
            add(crumbs.itemAtIndex(i))
        add(fileDialogListView.stopRow())
        add(fileNameTextField)
        add(nameFiltersComboBox)
        for (let i = 0; i < buttonBox.count; ++i)
            add(buttonBox.itemAt(i))
        return stops
    }
    function tabFrom(event, forward) {
        const stops = tabStops()
        let at = -1
        for (let item = control.contentItem.Window.activeFocusItem; item && at < 0; item = item.parent) {
            at = stops.indexOf(item)
            // Any row of the list stands for the list.
            if (at < 0 && item === fileDialogListView)
                at = stops.findIndex(stop => stop.parent === fileDialogListView.contentItem)
        }
        if (at < 0 || stops.length === 0) {
            event.accepted = false
            return
        }
        const next = stops[(at + (forward ? 1 : stops.length - 1)) % stops.length]
        next.forceActiveFocus(forward ? Qt.TabFocusReason : Qt.BacktabFocusReason)
        event.accepted = true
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

        DialogsImpl.FolderBreadcrumbBar {
            id: breadcrumbBar
            objectName: "fileDialogPath"
            dialog: control
            Layout.fillWidth: true
            Layout.leftMargin: control.inset - 8
            Layout.rightMargin: control.inset
            implicitHeight: 44
            upButtonSpacing: 4
            padding: 0

            contentItem: ListView {
                currentIndex: breadcrumbBar.currentIndex
                model: breadcrumbBar.contentModel
                orientation: ListView.Horizontal
                snapMode: ListView.SnapToItem
                highlightMoveDuration: 0
                interactive: false
                clip: true
            }
            buttonDelegate: Button {
                id: crumb
                required property int index
                required property string folderName
                Keys.onTabPressed: event => control.tabFrom(event, true)
                Keys.onBacktabPressed: event => control.tabFrom(event, false)
                text: folderName
                flat: true
                font.capitalization: Font.MixedCase
                font.pixelSize: Theme.subheadline.pixelSize
                leftPadding: 6
                rightPadding: 6
                Accessible.name: text
                // Short folder names get a short button, not Material's 64 px.
                Binding {
                    target: crumb.background
                    property: "implicitWidth"
                    value: 24
                }
            }
            separatorDelegate: SymbolIcon {
                symbol: "chevron.right"
                size: 12
                color: Theme.secondaryLabel
                y: (breadcrumbBar.height - height) / 2
            }
            upButton: ToolButton {
                objectName: "fileDialogUpButton"
                Keys.onTabPressed: event => control.tabFrom(event, true)
                Keys.onBacktabPressed: event => control.tabFrom(event, false)
                x: breadcrumbBar.leftPadding
                y: breadcrumbBar.topPadding
                width: height
                icon.source: Symbols.source("chevron.up")
                icon.color: Theme.accent
                focusPolicy: Qt.TabFocus
                Accessible.name: Lang.t("Up one folder", "Subir uma pasta")
            }
            // Ctrl+L shows it with the folder's path (Qt fills it in).
            textField: TextField {
                objectName: "fileDialogPathField"
                font: Theme.body
                Accessible.name: Lang.t("Path", "Caminho")
            }
        }

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 1
            color: Theme.separator
        }
    }

    contentItem: RowList {
        id: fileDialogListView
        objectName: "fileDialogListView"
        stopFollowsSight: false
        // Named by the folder it shows: the dialog is named by its title.
        Accessible.name: FilePickers.folderName(control.currentFolder)
        // The keyboard's row stays on its file when the folder changes on disk.
        recordAt: index => folderModel.get(index, "fileUrl")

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

        model: FolderListModel {
            id: folderModel
            folder: control.currentFolder
            nameFilters: control.selectedNameFilter.globs
            // The dialog counts rows with the same order when it selects one.
            showDirsFirst: PlatformTheme.themeHint(PlatformTheme.ShowDirectoriesFirst)
            sortCaseSensitive: false
        }

        delegate: DialogsImpl.FileDialogDelegate {
            id: row
            required property int index
            required property string fileName
            required property url fileUrl
            required property double fileSize
            required property date fileModified
            required property bool fileIsDir

            objectName: "fileDialogDelegate" + index
            Keys.onTabPressed: event => control.tabFrom(event, true)
            Keys.onBacktabPressed: event => control.tabFrom(event, false)
            // A row of the one list, though Qt's own delegate: keys act on it
            // only while it is in sight, and it is heard only while on
            // screen. Its current row is the file chosen (the dialog puts its
            // name in the field), so the list's stop is not moved with the
            // wheel: Tab enters at the chosen row when in sight, else at the
            // first row in sight (tabStops), and the arrows move on from the
            // row the keyboard is on.
            RowInView.tracked: true
            Keys.onUpPressed: event => fileDialogListView.arrowFrom(row, -1, event)
            Keys.onDownPressed: event => fileDialogListView.arrowFrom(row, 1, event)
            width: ListView.view ? ListView.view.width : implicitWidth
            implicitHeight: Math.max(48, implicitContentHeight + topPadding + bottomPadding)
            highlighted: ListView.isCurrentItem
            dialog: control
            file: fileUrl
            leftPadding: control.inset
            rightPadding: control.inset
            topPadding: 8
            bottomPadding: 8
            // Heard as one element: its name, then size and time.
            Accessible.role: Accessible.ListItem
            Accessible.name: fileName
            Accessible.description: details.text

            contentItem: RowLayout {
                spacing: 12
                SymbolIcon {
                    symbol: row.fileIsDir ? "folder" : "doc"
                    size: 20
                    color: row.fileIsDir ? Theme.accent : Theme.secondaryLabel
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
                        id: details
                        objectName: "fileRowDetails"
                        Layout.fillWidth: true
                        text: FilePickers.fileDetails(row.fileSize, row.fileModified, row.fileIsDir)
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
                visible: false
                text: Lang.t("File name", "Nome do ficheiro")
                font: control.compact ? Theme.caption : Theme.body
                color: control.compact ? Theme.secondaryLabel : Theme.label
                elide: Text.ElideRight
                Layout.maximumWidth: control.compact ? -1 : 180
            }
            TextField {
                id: fileNameTextField
                objectName: "fileNameTextField"
                Keys.onTabPressed: event => control.tabFrom(event, true)
                Keys.onBacktabPressed: event => control.tabFrom(event, false)
                visible: false
                text: control.fileName
                font: Theme.body
                Layout.fillWidth: true
                Layout.bottomMargin: control.compact ? 8 : 0
                Accessible.name: fileNameLabel.text
            }
            Label {
                id: filterLabel
                objectName: "fileFilterLabel"
                text: Lang.t("Filter", "Filtro")
                font: control.compact ? Theme.caption : Theme.body
                color: control.compact ? Theme.secondaryLabel : Theme.label
                elide: Text.ElideRight
                Layout.maximumWidth: control.compact ? -1 : 180
            }
            ComboBox {
                id: nameFiltersComboBox
                objectName: "fileFilterCombo"
                Keys.onTabPressed: event => control.tabFrom(event, true)
                Keys.onBacktabPressed: event => control.tabFrom(event, false)
                model: control.nameFilters
                flat: true
                font: Theme.body
                Layout.fillWidth: true
                Accessible.name: filterLabel.text
            }
        }

        DialogButtonBox {
            id: buttonBox
            objectName: "fileDialogButtons"
            Layout.fillWidth: true
            Layout.leftMargin: control.inset - 8
            Layout.rightMargin: control.inset - 8
            standardButtons: control.standardButtons
            alignment: Qt.AlignRight
            spacing: 8
            padding: 0
            background: null
            delegate: Button {
                flat: true
                // As every other button writes its text, not in the style's capitals.
                font.capitalization: Font.MixedCase
                Keys.onTabPressed: event => control.tabFrom(event, true)
                Keys.onBacktabPressed: event => control.tabFrom(event, false)
            }
        }
    }
}
