import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lomvu

// The page of one kit item. Every control writes straight into the record.
Page {
    id: page
    objectName: "gearDetailView"

    property GearItem item: null

    title: logic.present ? logic.name : ""
    background: Rectangle { color: Theme.groupedBackground }

    GearDetailLogic {
        id: logic
        item: page.item
    }

    FontMetrics {
        id: bodyMetrics
        font: Theme.body
    }

    header: ToolBar {
        Item {
            anchors.fill: parent

            ToolButton {
                id: back
                objectName: "backButton"
                Accessible.name: Lang.t("Back", "Voltar")
                // Where it goes back to, as it shows.
                Accessible.description: text
                anchors.left: parent.left
                anchors.leftMargin: 4
                anchors.verticalCenter: parent.verticalCenter
                visible: page.Navigation.canPop
                icon.source: Symbols.source("chevron.left")
                icon.color: Theme.accent
                text: "Kit"
                font: Theme.body
                onClicked: page.Navigation.pop()
            }
            Label {
                objectName: "detailTitle"
                anchors.centerIn: parent
                // Centred, clear of the back button on either side.
                width: Math.min(implicitWidth, parent.width - 2 * ((back.visible ? back.width : 0) + Theme.spacing))
                text: page.title
                textFormat: Text.PlainText
                font: Theme.headline
                color: Theme.label
                elide: Text.ElideRight
            }
        }
    }

    Flickable {
        id: flick
        objectName: "detailList"
        anchors.fill: parent
        visible: logic.present
        contentWidth: width
        contentHeight: content.implicitHeight + 2 * Theme.margin
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ScrollBar.vertical: ScrollBar {}

        ColumnLayout {
            id: content
            x: Theme.margin
            y: Theme.margin
            width: Math.min(flick.width - 2 * Theme.margin, 720)
            spacing: 24

            // What the item is, and its main switch.
            KitSection {
                ColumnLayout {
                    Layout.fillWidth: true
                    Layout.margins: Theme.margin
                    Layout.topMargin: Theme.margin + 4 - 6
                    Layout.bottomMargin: Theme.margin - 6
                    spacing: 6

                    RowLayout {
                        spacing: 6
                        SymbolIcon {
                            symbol: logic.symbol
                            size: 14
                            color: Theme.secondaryLabel
                        }
                        Label {
                            objectName: "kindLabel"
                            text: logic.kindLabel
                            font: Theme.caption
                            color: Theme.secondaryLabel
                        }
                    }
                    Label {
                        objectName: "itemName"
                        Layout.fillWidth: true
                        text: page.title
                        // The page's title, which its header says already.
                        Accessible.ignored: true
                        textFormat: Text.PlainText
                        font.family: Theme.title2.family
                        font.pixelSize: Theme.title2.pixelSize
                        font.bold: true
                        color: Theme.label
                        wrapMode: Text.WordWrap
                    }
                    Label {
                        objectName: "modelSummary"
                        visible: logic.linked
                        Layout.fillWidth: true
                        text: logic.summary
                        font: Theme.body
                        color: Theme.secondaryLabel
                        wrapMode: Text.WordWrap
                    }
                }

                KitRowSeparator { visible: logic.canBeMain }

                RowLayout {
                    visible: logic.canBeMain
                    Layout.fillWidth: true
                    spacing: Theme.spacing + 4

                    SymbolIcon {
                        Layout.leftMargin: Theme.margin
                        symbol: "star"
                        size: 20
                        color: Theme.accent
                    }
                    Label {
                        Layout.fillWidth: true
                        text: logic.mainSwitchLabel
                        font: Theme.body
                        color: Theme.label
                        elide: Text.ElideRight
                    }
                    Switch {
                        id: mainSwitch
                        objectName: "mainSwitch"
                        Layout.rightMargin: Theme.spacing
                        Accessible.name: logic.mainSwitchLabel
                        checked: page.item ? page.item.isPrimary : false
                        onToggled: {
                            logic.setPrimary(checked)
                            // The record decides; keep following it after the user's touch.
                            checked = Qt.binding(() => page.item ? page.item.isPrimary : false)
                        }
                    }
                }
            }

            KitSection {
                id: specSection
                objectName: "quickSpecsSection"
                visible: logic.quickSpecs.length > 0
                header: Lang.t("Quick specs", "Especificações rápidas")

                // The rows sit in a column, not straight in the card's layout:
                // the item's record arrives after the page is built, and a
                // layout resized before it collects its remade rows would lay
                // out the deleted ones. The rows take the card's width, not the
                // column's: the column is as wide as the layout makes it, and a
                // layout leaves out a column that is still empty-sized, so rows
                // made before the page had its width would never get one.
                Column {
                    id: specColumn
                    Layout.fillWidth: true

                    Repeater {
                        model: logic.quickSpecs
                        delegate: Item {
                            id: specRow
                            objectName: "specRow"
                            required property var modelData
                            required property int index
                            width: specSection.width
                            implicitHeight: specLine.implicitHeight + 22
                            height: implicitHeight

                            KitRowSeparator { visible: specRow.index > 0 }
                            RowLayout {
                                id: specLine
                                anchors.verticalCenter: parent.verticalCenter
                                x: Theme.margin
                                width: parent.width - 2 * Theme.margin
                                spacing: Theme.spacing
                                Label {
                                    Layout.fillWidth: true
                                    text: specRow.modelData.title
                                    font: Theme.body
                                    color: Theme.label
                                    wrapMode: Text.WordWrap
                                }
                                Label {
                                    objectName: "specValue"
                                    Layout.maximumWidth: specLine.width * 0.55
                                    horizontalAlignment: Text.AlignRight
                                    text: specRow.modelData.value
                                    font: Theme.body
                                    color: Theme.secondaryLabel
                                    wrapMode: Text.WordWrap
                                }
                            }
                        }
                    }
                }
            }

            KitSection {
                id: factSection
                objectName: "factsSection"
                header: logic.factsHeader

                // As the specs: rows in a column, as wide as the card.
                Column {
                    id: factColumn
                    Layout.fillWidth: true

                    Repeater {
                        model: logic.facts
                        delegate: Item {
                            id: factRow
                            objectName: "factRow"
                            required property var modelData
                            required property int index
                            width: factSection.width
                            implicitHeight: factText.implicitHeight + 24
                            height: implicitHeight

                            KitRowSeparator { visible: factRow.index > 0 }
                            ColumnLayout {
                                id: factText
                                anchors.verticalCenter: parent.verticalCenter
                                x: Theme.margin
                                width: parent.width - 2 * Theme.margin
                                spacing: 4
                                Label {
                                    Layout.fillWidth: true
                                    text: factRow.modelData.title
                                    font: Theme.headline
                                    color: Theme.label
                                    wrapMode: Text.WordWrap
                                }
                                Label {
                                    Layout.fillWidth: true
                                    text: factRow.modelData.detail
                                    font: Theme.subheadline
                                    color: Theme.secondaryLabel
                                    wrapMode: Text.WordWrap
                                }
                            }
                        }
                    }
                }
            }

            KitSection {
                header: Lang.t("My notes", "As minhas notas")

                ScrollView {
                    id: notesScroll
                    Layout.fillWidth: true
                    readonly property real chrome: notes.topPadding + notes.bottomPadding
                    // Three lines at first, growing down to ten, then scrolling.
                    Layout.preferredHeight: Math.min(Math.max(notes.implicitHeight, 3 * bodyMetrics.lineSpacing + chrome),
                                                     10 * bodyMetrics.lineSpacing + chrome)

                    TextArea {
                        id: notes
                        objectName: "notesField"
                        // Tab moves on to the next field rather than typing a tab.
                        Keys.onTabPressed: event => nextItemInFocusChain(!(event.modifiers & Qt.ShiftModifier)).forceActiveFocus(Qt.TabFocusReason)
                        Keys.onBacktabPressed: nextItemInFocusChain(false).forceActiveFocus(Qt.BacktabFocusReason)
                        Accessible.name: Lang.t("Notes", "Notas")
                        leftPadding: Theme.margin
                        rightPadding: Theme.margin
                        text: logic.notes
                        textFormat: TextEdit.PlainText
                        placeholderText: Lang.t("Settings, quirks, what worked on set…", "Definições, manias, o que resultou em rodagem…")
                        font: Theme.body
                        color: Theme.label
                        wrapMode: TextEdit.Wrap
                        background: null
                        onTextChanged: logic.setNotes(text)
                    }
                }
                // Under notes that show only part of what is stored.
                Label {
                    objectName: "notesShortenedNote"
                    visible: text !== ""
                    Layout.fillWidth: true
                    Layout.leftMargin: Theme.margin
                    Layout.rightMargin: Theme.margin
                    Layout.bottomMargin: Theme.spacing
                    text: logic.notesNote
                    font: Theme.caption
                    color: Theme.secondaryLabel
                    wrapMode: Text.WordWrap
                }
            }

            KitSection {
                footer: Lang.t("Specs gathered from manufacturer pages and reviews. Confirm anything critical in your camera's menus or manual.", "Especificações recolhidas de páginas de fabricantes e análises. Confirma o que for crítico nos menus ou no manual.")

                KitTextButton {
                    objectName: "linkButton"
                    Layout.fillWidth: true
                    leftPadding: Theme.margin
                    text: logic.linkButtonText
                    // The picker belongs to the window, like every sheet.
                    onClicked: page.Navigation.openCover(Pages.component("CatalogPicker"),
                                                         { kindRaw: logic.kindRaw, item: page.item, destroyOnClose: true })
                }
                KitRowSeparator { visible: logic.linked }
                KitTextButton {
                    objectName: "unlinkButton"
                    visible: logic.linked
                    Layout.fillWidth: true
                    leftPadding: Theme.margin
                    destructive: true
                    text: Lang.t("Unlink model", "Desassociar modelo")
                    onClicked: logic.unlink()
                }
            }
        }
    }
}
