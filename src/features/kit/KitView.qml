import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lomvu

// The Kit tab: the calculator link, the owned gear by category, and the
// suggested purchases the kit does not cover yet.
Page {
    id: page
    objectName: "kitView"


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
                Accessible.onPressAction: clicked()
                icon.source: Symbols.source("gearshape")
                icon.color: Theme.accent
                Accessible.name: Lang.t("Settings", "Definições")
                ToolTip.text: Accessible.name
                ToolTip.visible: hovered
                onClicked: page.openSheet("settingsSheet", "../home/AppSettingsView.qml")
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
                Accessible.onPressAction: clicked()
                icon.source: Symbols.source("plus")
                icon.color: Theme.accent
                Accessible.name: Lang.t("Add gear", "Adicionar material")
                ToolTip.text: Accessible.name
                ToolTip.visible: hovered
                onClicked: page.openSheet("addSheet", "AddGearView.qml")
            }
        }
    }

    Flickable {
        id: flick
        objectName: "kitList"
        anchors.fill: parent
        contentWidth: width
        contentHeight: content.implicitHeight + 2 * Theme.margin
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ScrollBar.vertical: ScrollBar {}

        ColumnLayout {
            id: content
            x: Theme.margin
            y: Theme.margin
            width: flick.width - 2 * Theme.margin
            spacing: 24

            KitSection {
                footer: Lang.t("Tap any item to learn about it. Long-press a body or lens to make it your main one.", "Toca num item para saberes mais. Toque longo num corpo ou objetiva para o tornar principal.")

                ItemDelegate {
                    id: calculatorRow
                    objectName: "calculatorRow"
                    Accessible.onPressAction: clicked()
                    Accessible.name: Lang.t("Settings calculator", "Calculadora de definições")
                    Layout.fillWidth: true
                    leftPadding: Theme.margin
                    rightPadding: Theme.margin
                    background: Rectangle {
                        radius: Theme.radius
                        color: calculatorRow.down ? Theme.separator : "transparent"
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
                                font: Theme.headline
                                color: Theme.label
                                wrapMode: Text.WordWrap
                            }
                            Label {
                                Layout.fillWidth: true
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
                    onClicked: Navigation.showDetail(page.pageComponent("calculatorPage", "../calculator/CalculatorView.qml"), {})
                }
            }

            Repeater {
                model: logic.sections
                delegate: KitSection {
                    id: sectionView
                    required property var modelData
                    required property int index
                    objectName: "gearSection_" + modelData.category
                    header: modelData.title

                    Repeater {
                        model: sectionView.modelData.items
                        delegate: SwipeDelegate {
                            id: gearDelegate
                            required property var modelData
                            required property int index
                            objectName: "gearRow"
                            Accessible.onPressAction: clicked()
                            Accessible.name: modelData ? modelData.name : ""
                            Layout.fillWidth: true
                            leftPadding: Theme.margin
                            rightPadding: Theme.margin
                            topPadding: 10
                            bottomPadding: 10
                            contentItem: GearRow { item: gearDelegate.modelData }
                            background: Rectangle {
                                color: gearDelegate.down ? Theme.groupedBackground : Theme.cardBackground
                                radius: Theme.radius
                                KitRowSeparator {
                                    visible: gearDelegate.index > 0
                                    inset: Theme.margin + 34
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
                                SwipeDelegate.onClicked: page.deleteRow(sectionView.index, gearDelegate.index)
                            }

                            function showMenu() {
                                if (!contentItem.canBeMain)
                                    return
                                rowMenu.item = modelData
                                rowMenu.popup()
                            }

                            onClicked: Navigation.showDetail(page.pageComponent("detailPage", "GearDetailView.qml"), { item: modelData }, modelData)
                            onPressAndHold: showMenu()
                            TapHandler {
                                acceptedButtons: Qt.RightButton
                                onTapped: gearDelegate.showMenu()
                            }

                        }
                    }
                }
            }

            // Suggestions sit below the owned gear: they are built just after
            // the tab's first frame, so the tab itself comes up at once.
            Loader {
                Layout.fillWidth: true
                asynchronous: true
                sourceComponent: KitSection {
                    objectName: "suggestionsSection"
                    header: Lang.t("Suggested gear", "Material sugerido")
                    footer: Lang.t("Not shopping advice: buy when a real job needs it. Tap \"I have this\" to add it to your kit.", "Não é um conselho de compra: compra quando um trabalho real o exigir. Toca em \"Já tenho\" para juntar ao teu kit.")

                    Repeater {
                        model: logic.suggestions
                        delegate: Item {
                            id: suggestionDelegate
                            required property int index
                            required property string suggestionId
                            required property string name
                            required property string why
                            required property string unlocks
                            required property string examples
                            required property string priority
                            required property string priorityText
                            Layout.fillWidth: true
                            implicitHeight: suggestionRow.implicitHeight + 12

                            KitRowSeparator { visible: suggestionDelegate.index > 0 }

                            SuggestedGearRow {
                                id: suggestionRow
                                objectName: "suggestion_" + suggestionDelegate.suggestionId
                                x: Theme.margin
                                y: 6
                                width: parent.width - 2 * Theme.margin
                                name: suggestionDelegate.name
                                why: suggestionDelegate.why
                                unlocks: suggestionDelegate.unlocks
                                examples: suggestionDelegate.examples
                                priority: suggestionDelegate.priority
                                priorityText: suggestionDelegate.priorityText
                                moreText: Lang.t("More", "Mais")
                                lessText: Lang.t("Less", "Menos")
                                haveThisText: Lang.t("I have this", "Já tenho")
                                onAdd: logic.addSuggestion(suggestionDelegate.suggestionId)
                            }
                        }
                    }
                }
            }
        }
    }

    // Deleting destroys the row that asked for it: let its handler finish first.
    function deleteRow(section, offset) {
        Qt.callLater(logic.deleteAt, section, [offset])
    }

    // One context menu serves every gear row: it acts on the row that opened it.
    Menu {
        id: rowMenu
        objectName: "gearRowMenu"
        property QtObject item: null
        MenuItem {
            objectName: "makeMainItem"
            text: Lang.t("Make main", "Tornar principal")
            icon.source: Symbols.source("star")
            onTriggered: logic.makePrimary(rowMenu.item)
        }
    }

    // The pages this tab opens load their files the first time, so the tab
    // itself compiles and builds only what it shows.
    property Component detailPage: null
    property Component calculatorPage: null
    function pageComponent(name, url) {
        if (!page[name])
            page[name] = Qt.createComponent(url)
        return page[name]
    }

    // The sheets are built the first time they open, so the tab itself comes up quickly.
    property var addSheet: null
    property var settingsSheet: null
    function openSheet(name, url) {
        if (!page[name]) {
            const component = Qt.createComponent(url)
            if (component.status !== Component.Ready) {
                console.warn(component.errorString())
                return
            }
            page[name] = component.createObject(page)
        }
        page[name].open()
    }
}
