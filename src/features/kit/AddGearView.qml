import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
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

    // Each edit shows the results from the top, the custom item included,
    // and the keyboard enters them at the first.
    onSearchTextChanged: Qt.callLater(showFirst)
    function showFirst() {
        list.currentIndex = list.count > 0 ? 0 : -1
        list.positionViewAtBeginning()
    }

    // The catalogue is long: a virtualised list grouped by category, with the
    // custom item above it while there is search text.
    listContent: RowList {
        id: list
        objectName: "catalogList"
        anchors.fill: parent
        topMargin: Theme.margin
        bottomMargin: Theme.margin
        reuseItems: true
        // Rows are made as they scroll into view, never ahead in the
        // background: each keystroke changes the rows, and rows still being
        // made for an old search would only be thrown away.
        cacheBuffer: 0
        model: logic.model
        // The sheet is named by its heading; its list is the catalogue.
        Accessible.name: Lang.t("Catalogue", "Catálogo")

        header: Item {
            width: ListView.view.width
            height: logic.showsCustom ? customSection.implicitHeight : 0
            // The list keeps its first row in place when the header grows: show the header whole.
            onHeightChanged: Qt.callLater(list.positionViewAtBeginning)

            KitSection {
                id: customSection
                objectName: "customSection"
                x: Theme.margin
                width: parent.width - 2 * Theme.margin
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
                            id: kindCombo
                            objectName: "customKindCombo"
                            Layout.fillWidth: true
                            model: logic.kindChoices
                            // The style's rows would read "&" as a shortcut mark.
                            delegate: MenuItem {
                                required property int index
                                required property string modelData
                                width: ListView.view.width
                                text: logic.menuText(modelData)
                                // Heard as written: the doubling is for the style alone.
                                Accessible.name: modelData
                                // Heard only while the list shows it.
                                RowInView.tracked: true
                                Material.foreground: kindCombo.currentIndex === index ? kindCombo.Material.accent : kindCombo.Material.foreground
                                highlighted: kindCombo.highlightedIndex === index
                                hoverEnabled: kindCombo.hoverEnabled
                            }
                            currentIndex: logic.customKindIndex
                            onActivated: index => logic.customKindIndex = index
                            Accessible.name: Lang.t("Type", "Tipo")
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
        }

        section.property: "section"
        section.delegate: Item {
            id: sectionHeader
            // Heard by a screen reader only while on screen.
            RowInView.tracked: true
            required property string section
            width: ListView.view.width
            // The gap above a group, then its title over the card.
            height: headerLabel.y + headerLabel.implicitHeight + 6

            Label {
                id: headerLabel
                objectName: "sectionHeader"
                x: 2 * Theme.margin
                y: sectionHeader.section !== logic.model.firstSection || logic.showsCustom ? 24 : 0
                width: parent.width - 4 * Theme.margin
                text: sectionHeader.section
                font: Theme.subheadline
                color: Theme.secondaryLabel
                elide: Text.ElideRight
            }
        }

        delegate: FocusScope {
            id: entry
            required property string entryId
            required property string title
            required property string summary
            required property string section
            readonly property bool firstInGroup: ListView.previousSection !== section
            readonly property bool lastInGroup: ListView.nextSection !== section
            width: ListView.view.width
            height: entryRow.implicitHeight
            // Heard by a screen reader only while on screen. A pooled row
            // still holds a result of an earlier search: it stays out of the
            // tree until it is reused.
            RowInView.tracked: true
            required property int index

            // The group's card: rounded at its first and last rows.
            Rectangle {
                x: Theme.margin
                width: parent.width - 2 * Theme.margin
                height: parent.height
                radius: Theme.radius
                color: Theme.cardBackground
                Rectangle {
                    visible: !entry.firstInGroup
                    width: parent.width
                    height: parent.radius
                    color: parent.color
                }
                Rectangle {
                    visible: !entry.lastInGroup
                    y: parent.height - height
                    width: parent.width
                    height: parent.radius
                    color: parent.color
                }
            }

            ItemDelegate {
                id: entryRow
                objectName: "entry_" + entry.entryId
                x: Theme.margin
                width: parent.width - 2 * Theme.margin
                leftPadding: Theme.margin
                rightPadding: Theme.margin
                topPadding: 10
                bottomPadding: 10
                focus: true
                Accessible.name: entry.title
                background: Rectangle {
                    color: entryRow.down ? Theme.groupedBackground : "transparent"
                    radius: Theme.radius
                    // The keyboard's row.
                    border.width: entryRow.activeFocus ? 2 : 0
                    border.color: Theme.accent
                    KitRowSeparator { visible: !entry.firstInGroup }
                }
                // Plain text in a column: rows are remade as the search changes.
                contentItem: Column {
                    spacing: 2
                    Text {
                        width: parent.width
                        text: entry.title
                        // The row is named by it already.
                        Accessible.ignored: true
                        textFormat: Text.PlainText
                        font: Theme.body
                        color: Theme.label
                        wrapMode: Text.WordWrap
                    }
                    Text {
                        width: parent.width
                        text: entry.summary
                        font: Theme.caption
                        color: Theme.secondaryLabel
                        wrapMode: Text.WordWrap
                        maximumLineCount: 2
                        elide: Text.ElideRight
                    }
                }
                onClicked: {
                    if (logic.addEntry(entry.entryId))
                        sheet.accept()
                }
            }
        }
    }
}
