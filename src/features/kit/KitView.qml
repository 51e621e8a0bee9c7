import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lomvu

// The Kit tab: the calculator link, the owned gear by category, and the
// suggested purchases the kit does not cover yet.
Page {
    id: page
    objectName: "kitView"
    // Names the page for a screen reader.
    title: "Kit"

    background: Rectangle { color: Theme.groupedBackground }

    KitViewLogic { id: logic }

    header: ToolBar {
        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 4
            anchors.rightMargin: 4
            spacing: 0

            ToolButton {
                objectName: "settingsButton"
                icon.source: Symbols.source("gearshape")
                icon.color: Theme.accent
                Accessible.name: Lang.t("Settings", "Definições")
                ToolTip.text: Accessible.name
                ToolTip.visible: hovered
                onClicked: page.openSheet("settingsSheet", "AppSettingsView")
            }
            Label {
                objectName: "kitTitle"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                text: "Kit"
                font: Theme.headline
                color: Theme.label
            }
            ToolButton {
                objectName: "addGearButton"
                icon.source: Symbols.source("plus")
                icon.color: Theme.accent
                Accessible.name: Lang.t("Add gear", "Adicionar material")
                ToolTip.text: Accessible.name
                ToolTip.visible: hovered
                onClicked: page.openSheet("addSheet", "AddGearView")
            }
        }
    }

    // Virtualised: only the rows on screen exist, and a change to one item
    // touches its own row. The calculator link sits above the gear, the
    // suggestions below it.
    RowList {
        id: list
        objectName: "kitList"
        anchors.fill: parent
        bottomMargin: Theme.margin
        model: logic.model
        // The page is "Kit"; its list is the gear.
        Accessible.name: Lang.t("Gear", "Material")
        // A width change (the window between phone and desktop widths) keeps
        // the rows the list showed, and the suggestion shown at the top: they
        // wrap anew at another width as the gear rows do.
        ListPlace.kept: true
        ListPlace.footerRows: footerItem ? footerItem.rows : null

        // The header grows once its texts wrap: a list still at its top shows it whole.
        property bool keepTop: true
        onMovementEnded: keepTop = atYBeginning

        // The top gap is the header's own: a list starts at its header, not above it.
        header: Item {
            width: ListView.view.width
            height: calculatorSection.implicitHeight + Theme.margin
            onHeightChanged: {
                if (list.keepTop)
                    Qt.callLater(list.positionViewAtBeginning)
            }

            KitSection {
                id: calculatorSection
                x: Theme.margin
                y: Theme.margin
                width: parent.width - 2 * Theme.margin
                footer: Lang.t("Tap any item to learn about it. Long-press a body or lens to make it your main one.", "Toca num item para saberes mais. Toque longo num corpo ou objetiva para o tornar principal.")

                ItemDelegate {
                    id: calculatorRow
                    objectName: "calculatorRow"
                    Layout.fillWidth: true
                    leftPadding: Theme.margin
                    rightPadding: Theme.margin
                    focusPolicy: Qt.StrongFocus
                    Keys.onReturnPressed: clicked()
                    Keys.onEnterPressed: clicked()
                    Accessible.name: Lang.t("Settings calculator", "Calculadora de definições")
                    Accessible.description: calculatorSubtitle.text
                    background: Rectangle {
                        radius: Theme.radius
                        color: calculatorRow.down ? Theme.separator : "transparent"
                        border.width: calculatorRow.activeFocus ? 2 : 0
                        border.color: Theme.accent
                    }
                    contentItem: RowLayout {
                        spacing: Theme.spacing + 4
                        SymbolIcon {
                            symbol: "dial.medium"
                            size: 24
                            color: Theme.accent
                        }
                        ColumnLayout {
                            Layout.fillWidth: true
                            spacing: 2
                            Label {
                                Layout.fillWidth: true
                                text: Lang.t("Settings calculator", "Calculadora de definições")
                                // The row's name and description already.
                                Accessible.ignored: true
                                font: Theme.headline
                                color: Theme.label
                                wrapMode: Text.WordWrap
                            }
                            Label {
                                id: calculatorSubtitle
                                Layout.fillWidth: true
                                Accessible.ignored: true
                                text: Lang.t("FPS, shutter, ISO, ND and WB for your main body and lens", "FPS, obturador, ISO, ND e WB para o teu corpo e objetiva principais")
                                font: Theme.caption
                                color: Theme.secondaryLabel
                                wrapMode: Text.WordWrap
                            }
                        }
                        SymbolIcon {
                            symbol: "chevron.right"
                            size: 14
                            color: Theme.tertiaryLabel
                        }
                    }
                    onClicked: Navigation.showDetail(Pages.component("CalculatorView"), {})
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
                objectName: "gearSection_" + sectionHeader.section
                x: 2 * Theme.margin
                y: 24
                width: parent.width - 4 * Theme.margin
                text: logic.sectionTitle(sectionHeader.section)
                font: Theme.subheadline
                color: Theme.secondaryLabel
                elide: Text.ElideRight
            }
        }

        delegate: FocusScope {
            id: entry
            // Heard by a screen reader only while on screen (or focused).
            RowInView.tracked: true
            required property GearItem item
            required property string section
            required property int index
            readonly property bool firstInGroup: ListView.previousSection !== section
            readonly property bool lastInGroup: ListView.nextSection !== section
            width: ListView.view.width
            height: gearDelegate.implicitHeight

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

            // A swiped row slides within its card, never past it.
            Item {
                x: Theme.margin
                width: parent.width - 2 * Theme.margin
                height: parent.height
                clip: gearDelegate.swipe.position !== 0

                SwipeDelegate {
                    id: gearDelegate
                    objectName: "gearRow_" + entry.section
                    width: parent.width
                    focus: true
                    leftPadding: Theme.margin
                    rightPadding: Theme.margin
                    topPadding: 10
                    bottomPadding: 10
                    Accessible.name: entry.item ? ShownText.line(entry.item.name) : ""
                    contentItem: GearRow { item: entry.item }
                    background: Rectangle {
                        color: gearDelegate.down ? Theme.groupedBackground
                             : gearDelegate.visualFocus ? Theme.separator : Theme.cardBackground
                        radius: Theme.radius
                        // The keyboard's row.
                        border.width: gearDelegate.activeFocus ? 2 : 0
                        border.color: Theme.accent
                        // The hairline above every row of a group but the first, indented like the text.
                        Rectangle {
                            visible: !entry.firstInGroup
                            x: Theme.margin + 34
                            width: parent.width - x
                            height: 1
                            color: Theme.separator
                        }
                    }
                    swipe.right: Label {
                        id: deleteLabel
                        objectName: "deleteAction"
                        anchors.right: parent.right
                        height: parent.height
                        text: Lang.t("Delete", "Apagar")
                        font: Theme.headline
                        color: Theme.background
                        verticalAlignment: Text.AlignVCenter
                        leftPadding: 20
                        rightPadding: 20
                        background: Rectangle {
                            color: deleteLabel.SwipeDelegate.pressed ? Qt.darker(Theme.fail, 1.1) : Theme.fail
                        }
                        SwipeDelegate.onClicked: page.deleteItem(entry.item)
                    }

                    onClicked: Navigation.showDetail(Pages.component("GearDetailView"), { item: entry.item }, entry.item)
                    onPressAndHold: page.showMenu(entry.item, contentItem.canBeMain, gearDelegate)
                    Keys.onDeletePressed: page.deleteItem(entry.item)
                    Keys.onReturnPressed: clicked()
                    Keys.onEnterPressed: clicked()
                    Keys.onSpacePressed: clicked()
                    Keys.onMenuPressed: page.showMenu(entry.item, contentItem.canBeMain, gearDelegate)
                    TapHandler {
                        acceptedButtons: Qt.RightButton
                        onTapped: page.showMenu(entry.item, gearDelegate.contentItem.canBeMain, gearDelegate)
                    }
                }
            }
        }

        // Suggestions sit below the owned gear: they are built just after
        // the tab's first frame, so the tab itself comes up at once. They are
        // a list of their own, all built, which the kit list scrolls.
        footer: Item {
            width: ListView.view.width
            height: suggestionsLoader.item ? suggestionsLoader.height + 24 : 0
            readonly property Item rows: suggestionsLoader.item ? suggestionsLoader.item.list.contentItem : null

            Loader {
                id: suggestionsLoader
                x: Theme.margin
                y: 24
                width: parent.width - 2 * Theme.margin
                asynchronous: true
                sourceComponent: KitSection {
                    objectName: "suggestionsSection"
                    readonly property RowList list: suggestionList
                    header: Lang.t("Suggested gear", "Material sugerido")
                    footer: Lang.t("Not shopping advice: buy when a real job needs it. Tap \"I have this\" to add it to your kit.", "Não é um conselho de compra: compra quando um trabalho real o exigir. Toca em \"Já tenho\" para juntar ao teu kit.")

                    RowList {
                        id: suggestionList
                        objectName: "suggestionList"
                        Layout.fillWidth: true
                        implicitHeight: contentHeight
                        interactive: false
                        model: logic.suggestions
                        recordAt: i => logic.suggestions.idAt(i)
                        Accessible.name: Lang.t("Suggested gear", "Material sugerido")

                        delegate: SuggestedGearRow {
                            required property int index
                            required property string suggestionId
                            required name
                            required why
                            required unlocks
                            required examples
                            required priority
                            required priorityText
                            objectName: "suggestion_" + suggestionId
                            separated: index > 0
                            moreText: Lang.t("More", "Mais")
                            lessText: Lang.t("Less", "Menos")
                            haveThisText: Lang.t("I have this", "Já tenho")
                            onAdd: logic.addSuggestion(suggestionId)
                        }
                    }
                }
            }
        }
    }

    // Deleting destroys the row that asked for it: let its handler finish first.
    function deleteItem(item) {
        Qt.callLater(logic.deleteItem, item)
    }

    // One context menu serves every gear row: it acts on the row that opened
    // it. It is built the first time it opens.
    property Menu rowMenu: null
    function showMenu(item, canBeMain, row) {
        if (!rowMenu)
            rowMenu = rowMenuComponent.createObject(page)
        rowMenu.item = item
        rowMenu.canBeMain = canBeMain
        rowMenu.returnFocus = row
        rowMenu.title = row ? row.Accessible.name : ""
        // From the keyboard there is no pointer to open at: open on the row.
        if (row && row.activeFocus && !row.pressed)
            rowMenu.popup(row, row.width / 2, row.height / 2)
        else
            rowMenu.popup()
    }
    Component {
        id: rowMenuComponent
        Menu {
            id: menu
            objectName: "gearRowMenu"
            property QtObject item: null
            property bool canBeMain: false
            property Item returnFocus: null
            // Back to the row the menu was opened from, for the next key.
            onClosed: if (returnFocus && returnFocus.visible) returnFocus.forceActiveFocus()
            MenuItem {
                objectName: "makeMainItem"
                visible: menu.canBeMain
                height: visible ? implicitHeight : 0
                text: Lang.t("Make main", "Tornar principal")
                icon.source: Symbols.source("star")
                onTriggered: logic.makePrimary(menu.item)
            }
            MenuItem {
                objectName: "deleteItem"
                text: Lang.t("Delete", "Apagar")
                icon.source: Symbols.source("trash")
                onTriggered: page.deleteItem(menu.item)
            }
        }
    }

    // The sheets are built the first time they open, so the tab itself comes up quickly.
    property var addSheet: null
    property var settingsSheet: null
    function openSheet(name, screen) {
        if (!page[name]) {
            const component = Pages.component(screen)
            if (!component)
                return
            page[name] = component.createObject(page)
        }
        page[name].open()
    }
}
