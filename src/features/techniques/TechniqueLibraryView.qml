import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Lomvu

// The browsable technique library: an introduction, category chips, a search
// field and one section of cards per category; a card opens its page.
Page {
    id: page
    objectName: "techniqueLibraryView"

    readonly property alias logic: logic
    // The width inside the list's margins.
    readonly property real innerWidth: list.width - 2 * Theme.margin
    readonly property real columnWidth: logic.columnWidth(innerWidth)

    title: logic.title
    Material.theme: Material.Dark
    Material.accent: Theme.darkAccent
    background: Rectangle { color: TechniqueStyle.libraryBackground }

    TechniqueLibraryLogic {
        id: logic
        columns: logic.columnCount(page.innerWidth)
    }

    // The arrows go across and down the grid of cards, over the section
    // headers; the list's stop goes with them.
    function moveCursor(dx, dy) {
        const to = logic.step(logic.rows.techniqueAt(list.currentIndex), dx, dy)
        if (to.id !== "")
            list.currentIndex = to.row
    }

    function openTechnique(id) {
        const properties = { techniqueId: id }
        page.Navigation.push(detailPage, properties)
    }

    Component {
        id: detailPage
        TechniqueDetailView {}
    }

    header: ToolBar {
        Material.background: TechniqueStyle.libraryBackground

        ColumnLayout {
            anchors.fill: parent
            anchors.leftMargin: Theme.margin
            anchors.rightMargin: Theme.margin
            spacing: 0

            RowLayout {
                Layout.fillWidth: true
                Layout.preferredHeight: 48

                ToolButton {
                    objectName: "backButton"
                    Accessible.name: Lang.t("Back", "Voltar")
                    visible: page.Navigation.canPop
                    icon.source: Symbols.source("chevron.left")
                    icon.color: Theme.darkAccent
                    Layout.leftMargin: -Theme.spacing
                    onClicked: page.Navigation.pop()
                }
                Label {
                    Layout.fillWidth: true
                    text: logic.title
                    font: Theme.headline
                    color: TechniqueStyle.libraryText
                    elide: Text.ElideRight
                }
            }

            TextField {
                id: search
                objectName: "techniqueSearch"
                Accessible.name: placeholderText
                Layout.fillWidth: true
                Layout.bottomMargin: Theme.spacing
                placeholderText: logic.searchPrompt
                font: Theme.body
                inputMethodHints: Qt.ImhNoPredictiveText
                onTextChanged: logic.query = text
            }
        }
    }

    RowList {
        id: list
        objectName: "techniqueList"
        anchors.fill: parent
        leftMargin: Theme.margin
        rightMargin: Theme.margin
        // Under the search field a phone keeps the introduction close; a
        // wide window gives it the page margin as well.
        topMargin: Theme.isRegular(width) ? Theme.margin : 0
        bottomMargin: Theme.margin
        // The whole header and the margin above it (the view's own
        // "beginning" puts the header flush with the top, without the margin).
        function showHeader() { contentY = originY - topMargin }
        // A view at its top stays there as the window crosses the width.
        onTopMarginChanged: if (keepTop) showHeader()
        // Whether the view shows its top: scrolled away from it, a change of
        // the header's height (its texts wrap anew at another width) leaves
        // the cards in sight where they are.
        property bool keepTop: true
        onMovementEnded: keepTop = contentY <= originY
        // A width change (the window between phone and desktop widths, the
        // cards regrouped into other columns) keeps the first card in sight.
        ListPlace.kept: true
        model: logic.rows
        // The stop is kept on its card; the headers hold none.
        recordAt: i => logic.rows.techniqueAt(i)
        stopAt: i => !logic.rows.isHeader(i)
        // The cards take the arrows themselves: rows of the list are not cards.
        keyNavigationEnabled: false
        // The page is "Techniques"; its cards are the library.
        Accessible.name: Lang.t("Technique library", "Biblioteca de técnicas")

        header: ColumnLayout {
            width: page.innerWidth
            spacing: 18
            // The list keeps its first row in place when the header grows
            // (text wrapping, the no-results note); show the header whole.
            // The page may be gone by the time the call runs.
            // A view back at its header (a search that left few cards) shows
            // it whole too, though the user had scrolled before.
            onHeightChanged: Qt.callLater(() => {
                if (list && !list.moving && (list.keepTop || list.contentY <= list.originY))
                    list.showHeader()
            })

            Label {
                objectName: "libraryIntro"
                Layout.fillWidth: true
                text: logic.introduction
                font: Theme.subheadline
                color: TechniqueStyle.librarySecondaryText
                wrapMode: Text.WordWrap
            }

            // The category picker: a list across, wider than a phone.
            RowList {
                id: chips
                objectName: "categoryChips"
                Layout.fillWidth: true
                Layout.preferredHeight: contentItem.childrenRect.height
                orientation: ListView.Horizontal
                spacing: 8
                model: logic.chips
                Accessible.name: Lang.t("Categories", "Categorias")

                delegate: ListRow {
                    id: chip
                    required property var modelData
                    objectName: "chip_" + (modelData.value === "" ? "all" : modelData.value)
                    readonly property bool selected: modelData.value === logic.category
                    // A chip is as wide as its name, not the list.
                    width: implicitWidth
                    leftPadding: 12
                    rightPadding: 12
                    topPadding: 7
                    bottomPadding: 7
                    text: modelData.title
                    Accessible.selectable: true
                    Accessible.selected: chip.selected

                    contentItem: Row {
                        spacing: 6
                        SymbolIcon {
                            anchors.verticalCenter: parent.verticalCenter
                            symbol: chip.modelData.symbol
                            size: 14
                            color: chip.selected ? Theme.darkAccent : TechniqueStyle.chipText
                        }
                        Label {
                            anchors.verticalCenter: parent.verticalCenter
                            text: chip.modelData.title
                            // The chip's own name already.
                            Accessible.ignored: true
                            font: TechniqueStyle.footnote
                            color: chip.selected ? Theme.darkAccent : TechniqueStyle.chipText
                        }
                    }
                    background: Rectangle {
                        radius: 8
                        color: chip.selected ? TechniqueStyle.selectedChipFill : TechniqueStyle.chipFill
                        // The keyboard's chip.
                        border.width: chip.activeFocus ? 2 : 1
                        border.color: chip.selected || chip.activeFocus ? Theme.darkAccent : TechniqueStyle.chipStroke
                    }
                    // Choosing the chosen chip again keeps it chosen.
                    onClicked: logic.category = modelData.value
                }
            }

            // The standard placeholder of a search without results.
            ColumnLayout {
                objectName: "noResults"
                visible: logic.empty
                Layout.fillWidth: true
                Layout.topMargin: 40
                spacing: Theme.spacing

                SymbolIcon {
                    Layout.alignment: Qt.AlignHCenter
                    symbol: "magnifyingglass"
                    size: 44
                    color: TechniqueStyle.librarySecondaryText
                }
                Label {
                    objectName: "noResultsTitle"
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    text: logic.emptyTitle
                    textFormat: Text.PlainText
                    font: Theme.title2
                    color: TechniqueStyle.libraryText
                    wrapMode: Text.Wrap
                }
                Label {
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    text: logic.emptyDetail
                    font: Theme.subheadline
                    color: TechniqueStyle.librarySecondaryText
                    wrapMode: Text.WordWrap
                }
            }
        }

        // Rows are built as they scroll into view, and with them the cards'
        // players and animated previews. A card is a row of its own: the
        // cards of one grid row share its top, and the last of them holds the
        // grid row's height, so a filter or a new width moves the cards that
        // stay instead of building them again.
        readonly property real cardRowHeight: 10 + page.columnWidth / 1.6
        // The cards before the last one of a grid row sit above the height
        // that holds them: the view builds them with the rows in sight.
        displayMarginBeginning: cardRowHeight
        // Built as they come into sight, never ahead in the background: a
        // search can take away the row being built ahead, which Qt 6.4's
        // views then cancel at a position the list no longer has.
        cacheBuffer: 0

        delegate: Loader {
            id: row
            // Heard by a screen reader only while on screen (or focused).
            RowInView.tracked: true
            // A card's row may have no height of its own (see above): it is
            // in sight while any of its card is.
            RowInView.extent: kind === "header" ? -1 : list.cardRowHeight
            width: page.innerWidth
            required property int index
            required property string kind
            required property string techniqueId
            required property string category
            required property string title
            required property string symbol
            required property string count
            required property int column
            required property bool rowEnd
            sourceComponent: kind === "header" ? sectionHeader : cardRow

            Component {
                id: sectionHeader
                Item {
                    objectName: "sectionHeader_" + row.category
                    implicitHeight: 18 + headerRow.implicitHeight

                    RowLayout {
                        id: headerRow
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.bottom: parent.bottom
                        spacing: 6

                        SymbolIcon {
                            symbol: row.symbol
                            size: 18
                            color: Theme.darkAccent
                        }
                        Label {
                            Layout.fillWidth: true
                            text: row.title
                            font: Theme.headline
                            color: TechniqueStyle.libraryText
                            elide: Text.ElideRight
                        }
                        Label {
                            objectName: "sectionCount"
                            text: row.count
                            font: Theme.caption
                            color: TechniqueStyle.librarySecondaryText
                        }
                    }
                }
            }

            Component {
                id: cardRow
                Item {
                    readonly property int columns: logic.columns
                    readonly property real gridWidth: columns * page.columnWidth + (columns - 1) * 10
                    implicitHeight: row.rowEnd ? list.cardRowHeight : 0

                    TechniqueCard {
                        objectName: "card_" + row.techniqueId
                        x: (page.innerWidth - parent.gridWidth) / 2 + row.column * (page.columnWidth + 10)
                        y: 10
                        width: page.columnWidth
                        height: width / 1.6
                        techniqueId: row.techniqueId
                        backdrop: TechniqueStyle.libraryBackground
                        onClicked: page.openTechnique(row.techniqueId)
                        // The list's stop row hands the keyboard to its card.
                        focus: true
                        Keys.onLeftPressed: page.moveCursor(-1, 0)
                        Keys.onRightPressed: page.moveCursor(1, 0)
                        Keys.onUpPressed: page.moveCursor(0, -1)
                        Keys.onDownPressed: page.moveCursor(0, 1)
                        Keys.onReturnPressed: page.openTechnique(row.techniqueId)
                        Keys.onEnterPressed: page.openTechnique(row.techniqueId)
                        Keys.onSpacePressed: page.openTechnique(row.techniqueId)
                    }
                }
            }
        }
    }
}
