import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lomvu

Item {
    id: root
    objectName: "rootView"

    readonly property bool regular: Theme.isRegular(width)
    readonly property int sidebarWidth: 220
    // A tab shows its list beside the detail only where the room left of the
    // sidebar holds both; in a narrower regular window it shows one page at a
    // time beside the sidebar.
    readonly property bool splitFits: Theme.fitsSplit(width - (regular ? sidebarWidth : 0))
    // The five tabs; a split tab shows its placeholder until a record is picked.
    readonly property var tabs: [
        { title: Lang.t("Home", "Início"), symbol: "house", screen: "HomeView", split: false },
        { title: Lang.t("Learn", "Aprender"), symbol: "book", screen: "LearnHomeView", split: true,
          placeholderSymbol: "graduationcap",
          placeholderTitle: Lang.t("Pick a lesson", "Escolhe uma lição"),
          placeholderDetail: Lang.t("Lessons, the technique library and the calculator open here.",
                                    "As lições, a biblioteca de técnicas e a calculadora abrem aqui.") },
        { title: Lang.t("Shoots", "Filmagens"), symbol: "movieclapper", screen: "ShootsListView", split: true,
          placeholderSymbol: "film",
          placeholderTitle: Lang.t("Pick a shoot", "Escolhe uma filmagem"),
          placeholderDetail: Lang.t("The shot list, gear and checklists open here.",
                                    "A lista de planos, o material e as checklists abrem aqui.") },
        { title: Lang.t("Review", "Rever"), symbol: "viewfinder", screen: "ReviewHomeView", split: true,
          placeholderSymbol: "waveform.path.ecg.rectangle",
          placeholderTitle: Lang.t("Pick a report", "Escolhe um relatório"),
          placeholderDetail: Lang.t("Import a clip or photo, or open a previous review.",
                                    "Importa um clip ou fotografia, ou abre uma revisão anterior.") },
        { title: "Kit", symbol: "camera", screen: "KitView", split: true,
          placeholderSymbol: "bag",
          placeholderTitle: Lang.t("Your kit", "O teu kit"),
          placeholderDetail: Lang.t("Pick an item for tips, specs and what it unlocks.",
                                    "Escolhe um item para dicas, especificações e o que permite fazer.") }
    ]
    // What is open (the tab, each tab's pages, the covers) lives in the
    // model; the layouts below are drawn from it.
    NavigationModel {
        id: navigation
    }
    property alias currentTab: navigation.currentTab
    Navigation.model: navigation

    // The keyboard on the open tab's button (after a rebuild for another
    // language), once the old tree and its sheet are gone.
    function focusOpenTab() {
        Qt.callLater(() => {
            const button = root.regular ? sidebarTabs.itemAt(root.currentTab)
                                        : tabBar.item ? tabBar.item.itemAt(root.currentTab) : null
            if (button)
                button.forceActiveFocus(Qt.TabFocusReason)
        })
    }

    // A plan file opened from outside is imported in the Shoots tab.
    Connections {
        target: PlanOpenRequests
        function onRequested() {
            const index = root.tabs.findIndex(t => t.screen === "ShootsListView")
            if (index >= 0)
                root.currentTab = index
        }
    }

    RowLayout {
        anchors.fill: parent
        spacing: 0

        // Regular width: the tabs become a sidebar. The compact width's tab
        // bar is built only while the window is that narrow.
        Rectangle {
            objectName: "tabSidebar"
            visible: root.regular
            Layout.preferredWidth: root.sidebarWidth
            Layout.fillHeight: true
            color: Theme.sidebarBackground

            ColumnLayout {
                anchors.fill: parent
                anchors.topMargin: Theme.margin
                spacing: 2

                Label {
                    text: "Lomvu"
                    font: Theme.title
                    color: Theme.label
                    Layout.leftMargin: Theme.margin
                    Layout.bottomMargin: Theme.spacing
                }

                Repeater {
                    id: sidebarTabs
                    model: root.tabs
                    delegate: ItemDelegate {
                        objectName: "sidebarTab" + index
                        // Reachable with Tab, like the compact tab bar's buttons.
                        focusPolicy: Qt.StrongFocus
                        Layout.fillWidth: true
                        Layout.leftMargin: Theme.spacing
                        Layout.rightMargin: Theme.spacing
                        highlighted: index === root.currentTab
                        icon.source: Symbols.source(modelData.symbol)
                        icon.color: highlighted ? Theme.accent : Theme.secondaryLabel
                        text: modelData.title
                        font: Theme.body
                        Accessible.selectable: true
                        Accessible.selected: highlighted
                        onClicked: root.currentTab = index
                    }
                }

                Item { Layout.fillHeight: true }
            }

            Rectangle {
                anchors.right: parent.right
                width: 1
                height: parent.height
                color: Theme.separator
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 0

            StackLayout {
                id: tabStack
                Layout.fillWidth: true
                Layout.fillHeight: true
                currentIndex: root.currentTab

                Repeater {
                    model: root.tabs
                    // A tab is built on its first visit and kept from then on.
                    delegate: Loader {
                        id: tabLoader
                        objectName: "tab" + index
                        active: false
                        property var tab: modelData

                        property Component screen: null

                        // Each tab's screen (and everything it uses) is compiled
                        // on the tab's first visit, not at start. The
                        // list-and-detail split comes from its own file too:
                        // the first tab (Home) is a plain stack.
                        function visit() {
                            if (index !== root.currentTab || active)
                                return
                            screen = Pages.component(tab.screen)
                            if (tab.split) {
                                setSource(Pages.url("AdaptiveSplit"), {
                                    host: navigation.tab(index),
                                    regular: Qt.binding(() => root.splitFits),
                                    sidebar: screen,
                                    placeholderSymbol: tab.placeholderSymbol,
                                    placeholderTitle: tab.placeholderTitle,
                                    placeholderDetail: tab.placeholderDetail
                                })
                            } else {
                                sourceComponent = stackTab
                            }
                            active = true
                        }
                        Component.onCompleted: visit()
                        Connections {
                            target: root
                            function onCurrentTabChanged() { tabLoader.visit() }
                        }

                        Component {
                            id: stackTab
                            NavigationStack {
                                host: navigation.tab(index)
                                initialItem: tabLoader.screen
                            }
                        }
                    }
                }
            }

            // Compact width: a tab bar at the bottom, from its own file.
            Loader {
                id: tabBar
                active: !root.regular
                visible: active
                Layout.fillWidth: true
                Component.onCompleted: setSource(Pages.url("RootTabBar"), {
                    tabs: Qt.binding(() => root.tabs),
                    currentTab: Qt.binding(() => root.currentTab)
                })
            }
            Connections {
                target: tabBar.item
                function onPicked(index) { root.currentTab = index }
            }
        }
    }
}
