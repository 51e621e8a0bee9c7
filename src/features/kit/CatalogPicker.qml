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

    // The models as one virtualised list: only the rows in sight exist.
    listContent: [
        Label {
            objectName: "searchHint"
            visible: logic.needsSearch
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: 2 * Theme.margin
            text: Lang.t("Type a brand or model name to search the whole catalogue.", "Escreve uma marca ou um modelo para pesquisar em todo o catálogo.")
            font: Theme.subheadline
            color: Theme.secondaryLabel
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
        },
        RowList {
            id: modelList
            objectName: "modelList"
            anchors.fill: parent
            anchors.leftMargin: Theme.margin
            anchors.rightMargin: Theme.margin
            topMargin: Theme.margin
            bottomMargin: Theme.margin
            visible: !logic.needsSearch
            model: logic.models
            recordAt: i => logic.models[i] ? logic.models[i].id : null
            // The sheet is named by its heading; its list, by what it lists.
            Accessible.name: Lang.t("Models", "Modelos")
            // A new search starts at its first row, at the top.
            Connections {
                target: logic
                function onModelsChanged() { modelList.positionViewAtBeginning() }
            }

            delegate: ListRow {
                id: modelRow
                required property var modelData
                required property int index
                objectName: "model_" + modelData.id
                name: modelData.title
                description: modelData.kindLabel
                background: Rectangle {
                    color: modelRow.down ? Theme.groupedBackground : Theme.cardBackground
                    // The card's rounded ends.
                    radius: modelRow.index === 0 || modelRow.index === modelList.count - 1 || modelRow.activeFocus ? Theme.radius : 0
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
                        Accessible.ignored: true
                    }
                    Label {
                        Layout.fillWidth: true
                        text: modelRow.modelData.kindLabel
                        font: Theme.caption
                        color: Theme.secondaryLabel
                        Accessible.ignored: true
                    }
                }
                onClicked: {
                    picker.picked(modelData.id)
                    picker.accept()
                }
            }
        }
    ]
}
