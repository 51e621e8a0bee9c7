import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lomvu

// The searchable list of catalogue models to match a kit item to. It reports
// the choice and, given the item, links it there itself: opened as a window
// cover, it outlives the gear page that a width change takes away.
KitSheet {
    id: picker
    objectName: "catalogPicker"

    // The kit item's stored kind: its group is listed while the search is short.
    property string kindRaw: "other"
    // The kit item the chosen model is linked to, when given.
    property GearItem item: null
    // Set when the sheet is opened as a window cover: it goes when it closes.
    property bool destroyOnClose: false
    signal picked(string modelId)

    onPicked: modelId => { if (picker.item) linker.link(modelId) }
    onClosed: if (destroyOnClose) picker.destroy()

    GearDetailLogic {
        id: linker
        item: picker.item
    }

    heading: Lang.t("Known models", "Modelos conhecidos")
    cancelText: Lang.t("Cancel", "Cancelar")
    searchPrompt: Lang.t("Search", "Pesquisar")

    CatalogPickerLogic {
        id: logic
        kindRaw: picker.kindRaw
        query: picker.searchText
    }

    onAboutToShow: picker.searchText = ""

    Label {
        objectName: "searchHint"
        visible: logic.needsSearch
        Layout.fillWidth: true
        Layout.leftMargin: Theme.margin
        Layout.rightMargin: Theme.margin
        text: Lang.t("Type a brand or model name to search the whole catalogue.", "Escreve uma marca ou um modelo para pesquisar em todo o catálogo.")
        font: Theme.subheadline
        color: Theme.secondaryLabel
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignHCenter
    }

    KitSection {
        visible: !logic.needsSearch

        Repeater {
            id: modelRows
            model: logic.models
            // The row the keyboard is on: the list's one Tab stop, moved with the arrows.
            property int cursor: 0
            onModelChanged: cursor = 0
            function focusRow(index) {
                const row = itemAt(index)
                if (!row)
                    return
                cursor = index
                row.forceActiveFocus(Qt.TabFocusReason)
            }
            delegate: ItemDelegate {
                id: modelRow
                required property var modelData
                required property int index
                objectName: "model_" + modelData.id
                Accessible.name: modelData.title
                Accessible.onPressAction: clicked()
                focusPolicy: modelRow.index === modelRows.cursor || activeFocus ? Qt.StrongFocus : Qt.ClickFocus
                onActiveFocusChanged: if (activeFocus) modelRows.cursor = modelRow.index
                Keys.onUpPressed: modelRows.focusRow(modelRow.index - 1)
                Keys.onDownPressed: modelRows.focusRow(modelRow.index + 1)
                Layout.fillWidth: true
                leftPadding: Theme.margin
                rightPadding: Theme.margin
                topPadding: 10
                bottomPadding: 10
                background: Rectangle {
                    color: modelRow.down ? Theme.groupedBackground : "transparent"
                    radius: Theme.radius
                    // The keyboard's row.
                    border.width: modelRow.activeFocus ? 2 : 0
                    border.color: Theme.accent
                    KitRowSeparator { visible: modelRow.index > 0 }
                }
                contentItem: ColumnLayout {
                    spacing: 2
                    Label {
                        Layout.fillWidth: true
                        text: modelRow.modelData.title
                        textFormat: Text.PlainText
                        font: Theme.body
                        color: Theme.label
                        wrapMode: Text.WordWrap
                    }
                    Label {
                        Layout.fillWidth: true
                        text: modelRow.modelData.kindLabel
                        font: Theme.caption
                        color: Theme.secondaryLabel
                    }
                }
                onClicked: {
                    picker.picked(modelData.id)
                    picker.accept()
                }
            }
        }
    }
}
