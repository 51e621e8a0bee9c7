import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lomvu

// The add-gear sheet: pick a catalogue entry found by the search, or add the
// search text as a custom item of a chosen type. Either adds one item.
KitSheet {
    id: sheet
    objectName: "addGearView"

    heading: Lang.t("Add gear", "Adicionar material")
    cancelText: Lang.t("Cancel", "Cancelar")
    searchPrompt: Lang.t("Search e.g. FX3, 35mm GM, DJI Mic", "Procurar ex.: FX3, 35mm GM, DJI Mic")

    AddGearLogic {
        id: logic
        query: sheet.searchText
    }

    // Each presentation starts on the whole catalogue with the kind "Other".
    onAboutToShow: {
        sheet.searchText = ""
        logic.reset()
    }

    KitSection {
        objectName: "customSection"
        visible: logic.showsCustom
        footer: Lang.t("Not in the list? Add it anyway: you'll get general tips for its type and can write your own notes.", "Não está na lista? Adiciona na mesma: terás dicas gerais para o tipo e podes escrever as tuas notas.")

        // Sized by hand: inside the card's layout the long kind names would widen it.
        Item {
            Layout.fillWidth: true
            implicitWidth: typeGrid.implicitWidth + 2 * Theme.margin
            implicitHeight: typeGrid.implicitHeight + 2 * Theme.spacing

            GridLayout {
                id: typeGrid
                x: Theme.margin
                y: Theme.spacing
                width: parent.width - 2 * Theme.margin
                // The long kind names need the row's whole width on a phone.
                columns: sheet.wide ? 2 : 1
                columnSpacing: Theme.spacing
                rowSpacing: 0

                Label {
                    text: Lang.t("Type", "Tipo")
                    font: Theme.body
                    color: Theme.label
                }
                ComboBox {
                    objectName: "customKindCombo"
                    Layout.fillWidth: true
                    model: logic.kindChoices
                    currentIndex: logic.customKindIndex
                    onActivated: index => logic.customKindIndex = index
                }
            }
        }
        KitRowSeparator {}
        KitTextButton {
            objectName: "addCustomButton"
            Layout.fillWidth: true
            leftPadding: Theme.margin
            rightPadding: Theme.margin
            text: logic.customButtonTitle
            onClicked: {
                if (logic.addCustom())
                    sheet.accept()
            }
        }
    }

    Repeater {
        model: logic.sections
        delegate: KitSection {
            id: sectionView
            required property var modelData
            header: modelData.title

            Repeater {
                model: sectionView.modelData.entries
                delegate: ItemDelegate {
                    id: entryRow
                    required property var modelData
                    required property int index
                    objectName: "entry_" + modelData.id
                    Layout.fillWidth: true
                    leftPadding: Theme.margin
                    rightPadding: Theme.margin
                    topPadding: 10
                    bottomPadding: 10
                    background: Rectangle {
                        color: entryRow.down ? Theme.groupedBackground : "transparent"
                        radius: Theme.radius
                        KitRowSeparator { visible: entryRow.index > 0 }
                    }
                    contentItem: ColumnLayout {
                        spacing: 2
                        Label {
                            Layout.fillWidth: true
                            text: entryRow.modelData.title
                            textFormat: Text.PlainText
                            font: Theme.body
                            color: Theme.label
                            wrapMode: Text.WordWrap
                        }
                        Label {
                            Layout.fillWidth: true
                            text: entryRow.modelData.summary
                            font: Theme.caption
                            color: Theme.secondaryLabel
                            wrapMode: Text.WordWrap
                            maximumLineCount: 2
                            elide: Text.ElideRight
                        }
                    }
                    onClicked: {
                        if (logic.addEntry(modelData.id))
                            sheet.accept()
                    }
                }
            }
        }
    }
}
