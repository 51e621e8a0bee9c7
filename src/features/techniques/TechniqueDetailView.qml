import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lomvu

// The page of one technique: its media with a direction picker, name and
// meta line, jump buttons, the sections, and a strip of related techniques.
// It only reads: the kit advice follows the live kit.
Page {
    id: page
    objectName: "techniqueDetailView"

    property string techniqueId
    readonly property alias logic: logic

    title: logic.name
    background: Rectangle { color: Theme.background }

    TechniqueDetailLogic {
        id: logic
        techniqueId: page.techniqueId
        onTechniqueChanged: mediaAppeared()
    }

    // Compared and related techniques open on the same stack, with no depth limit.
    function openTechnique(id) {
        const properties = { techniqueId: id }
        const url = Qt.resolvedUrl("TechniqueDetailView.qml")
        page.Navigation.push(url, properties)
    }

    // Scrolls so the section's top meets the top of the visible area.
    function jump(key) {
        const section = sectionFor(key)
        if (!section)
            return
        const top = section.mapToItem(flick.contentItem, 0, 0).y
        scroll.to = Math.max(0, Math.min(top, flick.contentHeight - flick.height))
        scroll.restart()
    }
    function sectionFor(key) {
        for (let i = 0; i < sections.children.length; ++i) {
            const section = sections.children[i]
            if (section.key === key && section.visible)
                return section
        }
        return null
    }

    header: ToolBar {
        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: Theme.margin
            anchors.rightMargin: Theme.margin

            ToolButton {
                objectName: "backButton"
                visible: page.Navigation.canPop
                icon.source: Symbols.source("chevron.left")
                icon.color: Theme.accent
                Accessible.name: Lang.t("Back", "Voltar")
                Layout.leftMargin: -Theme.spacing
                onClicked: page.Navigation.pop()
            }
            Label {
                objectName: "pageTitle"
                Layout.fillWidth: true
                text: logic.name
                font: Theme.headline
                color: Theme.label
                elide: Text.ElideRight
            }
        }
    }

    NumberAnimation {
        id: scroll
        target: flick
        property: "contentY"
        duration: 350
        easing.type: Easing.InOutQuad
    }

    // One section: a heading with its symbol, then the content, rows 10 apart.
    component Section: ColumnLayout {
        id: section
        property string key
        property string symbol
        readonly property var anchor: logic.anchors.find(a => a.key === section.key)
        objectName: "section_" + key
        visible: anchor !== undefined
        Layout.fillWidth: true
        spacing: 10

        RowLayout {
            spacing: 8
            SymbolIcon {
                symbol: section.symbol
                size: 18
                color: Theme.accent
            }
            Label {
                text: section.anchor ? section.anchor.title : ""
                font: Theme.headline
                color: Theme.label
            }
        }
    }

    // A bulleted list: the symbol before each text, on its first line.
    component Bullets: Repeater {
        id: bullets
        property string symbol
        property color tint: Theme.accent
        delegate: RowLayout {
            Layout.fillWidth: true
            spacing: 10
            Item {
                Layout.alignment: Qt.AlignTop
                Layout.preferredWidth: 12
                Layout.preferredHeight: bulletText.font.pixelSize * 1.3
                SymbolIcon {
                    anchors.centerIn: parent
                    visible: bullets.symbol !== "xmark"
                    symbol: bullets.symbol
                    size: bullets.symbol === "circle.fill" ? 6 : 11
                    color: bullets.tint
                }
                StatusMark {
                    anchors.centerIn: parent
                    visible: bullets.symbol === "xmark"
                    width: 9
                    height: 9
                    symbol: bullets.symbol
                    color: bullets.tint
                }
            }
            Label {
                id: bulletText
                Layout.fillWidth: true
                text: modelData
                font: Theme.body
                color: Theme.label
                wrapMode: Text.WordWrap
            }
        }
    }

    Flickable {
        id: flick
        objectName: "techniqueScroll"
        anchors.fill: parent
        contentWidth: width
        contentHeight: column.implicitHeight + 2 * Theme.margin
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }

        ColumnLayout {
            id: column
            width: Math.min(760, flick.width - 2 * Theme.margin)
            x: (flick.width - width) / 2
            y: Theme.margin
            spacing: 22

            // Media, direction picker and caption.
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 8
                // Coming on screen without a chosen direction picks the first.
                Component.onCompleted: logic.mediaAppeared()
                onVisibleChanged: if (visible) logic.mediaAppeared()

                Item {
                    Layout.fillWidth: true
                    Layout.preferredHeight: width * 9 / 16

                    TechniqueMediaView {
                        objectName: "pageMedia"
                        anchors.fill: parent
                        clip: true
                        techniqueId: logic.techniqueId
                        clipName: logic.variantClip
                        preview: false
                    }
                    CornerMask {
                        anchors.fill: parent
                        radius: 12
                        color: Theme.background
                    }
                }

                // A segmented picker of the directions.
                ChoiceGroup {
                    objectName: "directionPicker"
                    visible: logic.showsPicker
                    Layout.fillWidth: true
                    Layout.preferredHeight: 34
                    radius: 8
                    color: Theme.groupedBackground
                    font: TechniqueStyle.footnote
                    Accessible.name: Lang.t("Direction", "Direção")
                    segments: logic.variants.map(v => ({ text: v.label, name: "direction_" + v.clip }))
                    current: logic.variants.findIndex(v => v.clip === logic.variantClip)
                    onActivated: index => logic.variantClip = logic.variants[index].clip
                }

                RowLayout {
                    objectName: "aiCaption"
                    visible: logic.mediaIsVideo
                    spacing: 4
                    SymbolIcon {
                        symbol: "sparkles"
                        size: 12
                        color: Theme.secondaryLabel
                    }
                    Label {
                        text: Lang.t("AI-generated reference clip", "Clip de referência gerado por IA")
                        font: Theme.caption2
                        color: Theme.secondaryLabel
                    }
                }
            }

            // Name, aliases, definition and the meta line.
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 10

                Label {
                    objectName: "techniqueName"
                    Layout.fillWidth: true
                    text: logic.upperName
                    font.pixelSize: Theme.largeTitle.pixelSize
                    font.weight: Font.Black
                    color: Theme.label
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: Math.round(Theme.largeTitle.pixelSize * 0.6)
                    elide: Text.ElideRight
                }

                Flickable {
                    visible: logic.aliases.length > 0
                    Layout.fillWidth: true
                    Layout.preferredHeight: aliasRow.implicitHeight
                    contentWidth: aliasRow.implicitWidth
                    flickableDirection: Flickable.HorizontalFlick
                    boundsBehavior: Flickable.StopAtBounds
                    clip: true

                    Row {
                        id: aliasRow
                        spacing: 6
                        Repeater {
                            model: logic.aliases
                            delegate: Label {
                                text: modelData
                                textFormat: Text.PlainText
                                font: Theme.caption
                                color: Theme.label
                                leftPadding: 8
                                rightPadding: 8
                                topPadding: 4
                                bottomPadding: 4
                                background: Rectangle {
                                    radius: height / 2
                                    color: TechniqueStyle.chipFillLight
                                }
                            }
                        }
                    }
                }

                Label {
                    Layout.fillWidth: true
                    text: logic.definition
                    font: Theme.body
                    color: Theme.label
                    wrapMode: Text.WordWrap
                }

                RowLayout {
                    objectName: "metaLine"
                    Layout.fillWidth: true
                    spacing: 6

                    SymbolIcon {
                        symbol: logic.categorySymbol
                        size: 14
                        color: Theme.secondaryLabel
                    }
                    Label {
                        text: logic.categoryTitle
                        font: Theme.caption
                        color: Theme.secondaryLabel
                    }
                    Label {
                        text: "·"
                        font: Theme.caption
                        color: Theme.secondaryLabel
                    }
                    Label {
                        objectName: "difficulty"
                        text: logic.difficulty
                        font: Theme.caption
                        color: Theme.secondaryLabel
                    }
                    Item { Layout.fillWidth: true }
                    TechniqueKitBadge {
                        objectName: "compactBadge"
                        visible: logic.hasTools
                        techniqueId: logic.techniqueId
                        owned: logic.owned
                        compact: true
                    }
                }
            }

            // Jump buttons, one per present section, wrapped onto as many lines
            // as the width needs so that every one is in sight.
            Flow {
                objectName: "anchorBar"
                Layout.fillWidth: true
                spacing: 6

                Repeater {
                    model: logic.anchors
                    delegate: Button {
                        objectName: "jump_" + modelData.key
                        text: modelData.title
                        font: TechniqueStyle.footnote
                        flat: true
                        topInset: 0
                        bottomInset: 0
                        background: Rectangle {
                            implicitHeight: 32
                            radius: 8
                            color: TechniqueStyle.tintFill
                        }
                        onClicked: page.jump(modelData.key)
                    }
                }
            }

            ColumnLayout {
                id: sections
                Layout.fillWidth: true
                spacing: 22

                Section {
                    key: "narrative"
                    symbol: "theatermasks"
                    Label {
                        Layout.fillWidth: true
                        text: logic.narrative
                        font: Theme.body
                        color: Theme.label
                        wrapMode: Text.WordWrap
                    }
                }

                Section {
                    key: "how"
                    symbol: "gearshape.2"

                    Repeater {
                        model: logic.howItWorks
                        delegate: RowLayout {
                            objectName: "step" + (index + 1)
                            Layout.fillWidth: true
                            spacing: 10
                            Rectangle {
                                Layout.alignment: Qt.AlignTop
                                Layout.preferredWidth: 22
                                Layout.preferredHeight: 22
                                radius: 11
                                color: TechniqueStyle.numberFill
                                Label {
                                    anchors.centerIn: parent
                                    text: index + 1
                                    font: TechniqueStyle.callout
                                    color: Theme.accent
                                }
                            }
                            Label {
                                Layout.fillWidth: true
                                text: modelData
                                font: Theme.body
                                color: Theme.label
                                wrapMode: Text.WordWrap
                            }
                        }
                    }

                    Label {
                        objectName: "howDone"
                        visible: logic.diagramMove !== ""
                        Layout.topMargin: 6
                        text: Lang.t("How it's done", "Como se faz")
                        font.pixelSize: Theme.subheadline.pixelSize
                        font.weight: Font.DemiBold
                        color: Theme.secondaryLabel
                    }
                    Loader {
                        objectName: "movementDiagram"
                        active: logic.diagramMove !== ""
                        visible: active
                        Layout.fillWidth: true
                        sourceComponent: MovementDiagramView {
                            move: logic.diagramMove
                        }
                    }
                }

                Section {
                    key: "when"
                    symbol: "film.stack"

                    Repeater {
                        model: logic.whenToUse
                        delegate: RowLayout {
                            Layout.fillWidth: true
                            spacing: 10
                            SymbolIcon {
                                Layout.alignment: Qt.AlignTop
                                Layout.preferredWidth: 22
                                symbol: modelData.symbol
                                size: 18
                                color: Theme.accent
                            }
                            ColumnLayout {
                                Layout.fillWidth: true
                                spacing: 2
                                Label {
                                    text: modelData.label
                                    font.pixelSize: Theme.caption.pixelSize
                                    font.weight: Font.DemiBold
                                    color: Theme.secondaryLabel
                                }
                                Label {
                                    Layout.fillWidth: true
                                    text: modelData.example
                                    font: Theme.body
                                    color: Theme.label
                                    wrapMode: Text.WordWrap
                                }
                            }
                        }
                    }
                }

                Section {
                    key: "kit"
                    symbol: "camera"

                    TechniqueKitBadge {
                        objectName: "fullBadge"
                        visible: logic.hasTools
                        Layout.fillWidth: true
                        techniqueId: logic.techniqueId
                        owned: logic.owned
                        compact: false
                    }

                    Repeater {
                        model: logic.toolRows
                        delegate: RowLayout {
                            objectName: "tool" + index
                            Layout.fillWidth: true
                            spacing: 10
                            StatusMark {
                                objectName: "toolMark"
                                Layout.alignment: Qt.AlignTop
                                Layout.topMargin: 1
                                Layout.preferredWidth: 18
                                Layout.preferredHeight: 18
                                symbol: modelData.usable ? "checkmark.circle.fill" : "circle.dashed"
                                color: modelData.usable ? Theme.pass : Theme.secondaryLabel
                                innerColor: Theme.background
                            }
                            ColumnLayout {
                                Layout.fillWidth: true
                                spacing: 2
                                Label {
                                    objectName: "bestOption"
                                    visible: modelData.first
                                    text: Lang.t("Best option", "Melhor opção")
                                    font.pixelSize: Theme.caption.pixelSize
                                    font.weight: Font.DemiBold
                                    color: Theme.secondaryLabel
                                }
                                Label {
                                    Layout.fillWidth: true
                                    text: modelData.note
                                    font: Theme.body
                                    color: Theme.label
                                    wrapMode: Text.WordWrap
                                }
                            }
                        }
                    }

                    Label {
                        objectName: "settingsHeading"
                        visible: logic.settings.length > 0
                        Layout.topMargin: 4
                        text: Lang.t("A7 V + 24-70 settings", "Definições A7 V + 24-70")
                        font.pixelSize: Theme.subheadline.pixelSize
                        font.weight: Font.DemiBold
                        color: Theme.secondaryLabel
                    }
                    Bullets {
                        model: logic.settings
                        symbol: "circle.fill"
                        tint: Theme.accent
                    }
                }

                Section {
                    key: "compared"
                    symbol: "arrow.left.arrow.right"

                    Repeater {
                        model: logic.comparisons
                        delegate: ItemDelegate {
                            id: compareRow
                            objectName: "compare_" + modelData.id
                            Accessible.name: modelData.name
                            Accessible.description: modelData.difference
                            // A link to the other technique's page: a Tab stop,
                            // which a delegate is not by itself.
                            focusPolicy: Qt.StrongFocus
                            Layout.fillWidth: true
                            padding: 0
                            onClicked: page.openTechnique(modelData.id)
                            background: Item {
                                Rectangle {
                                    anchors.fill: parent
                                    anchors.margins: -4
                                    radius: 10
                                    color: "transparent"
                                    border.width: compareRow.activeFocus ? 2 : 0
                                    border.color: Theme.accent
                                }
                            }
                            contentItem: RowLayout {
                                spacing: 12
                                Item {
                                    Layout.preferredWidth: 96
                                    Layout.preferredHeight: 60
                                    TechniqueMediaView {
                                        anchors.fill: parent
                                        clip: true
                                        techniqueId: modelData.id
                                        preview: true
                                    }
                                    CornerMask {
                                        anchors.fill: parent
                                        radius: 8
                                        color: Theme.background
                                    }
                                }
                                ColumnLayout {
                                    Layout.fillWidth: true
                                    spacing: 2
                                    // The row's name and description already.
                                    Label {
                                        text: modelData.name
                                        Accessible.ignored: true
                                        font.pixelSize: Theme.subheadline.pixelSize
                                        font.weight: Font.DemiBold
                                        color: Theme.label
                                    }
                                    Label {
                                        Layout.fillWidth: true
                                        text: modelData.difference
                                        Accessible.ignored: true
                                        font: Theme.caption
                                        color: Theme.secondaryLabel
                                        wrapMode: Text.WordWrap
                                    }
                                }
                                SymbolIcon {
                                    symbol: "chevron.right"
                                    size: 12
                                    color: Theme.tertiaryLabel
                                }
                            }
                        }
                    }
                }

                Section {
                    key: "film"
                    symbol: "popcorn"
                    Bullets {
                        model: logic.inFilm
                        symbol: "film"
                        tint: Theme.accent
                    }
                }

                Section {
                    key: "mistakes"
                    symbol: "exclamationmark.triangle"
                    Bullets {
                        model: logic.mistakes
                        symbol: "xmark"
                        tint: Theme.fail
                    }
                }

                Section {
                    key: "drill"
                    symbol: "figure.run"
                    Rectangle {
                        objectName: "drillBox"
                        Layout.fillWidth: true
                        Layout.preferredHeight: drillText.implicitHeight + 24
                        radius: 10
                        color: TechniqueStyle.tintFill
                        Label {
                            id: drillText
                            anchors.fill: parent
                            anchors.margins: 12
                            text: logic.drill
                            font: Theme.body
                            color: Theme.label
                            wrapMode: Text.WordWrap
                        }
                    }
                }
            }

            // Related techniques: a strip of cards.
            ColumnLayout {
                objectName: "relatedStrip"
                visible: logic.related.length > 0
                Layout.fillWidth: true
                spacing: 10

                RowLayout {
                    spacing: 8
                    SymbolIcon {
                        symbol: "square.stack"
                        size: 18
                        color: Theme.accent
                    }
                    Label {
                        text: Lang.t("Related techniques", "Técnicas relacionadas")
                        font: Theme.headline
                        color: Theme.label
                    }
                }

                Flickable {
                    Layout.fillWidth: true
                    Layout.preferredHeight: 180 / 1.6
                    contentWidth: relatedRow.implicitWidth
                    flickableDirection: Flickable.HorizontalFlick
                    boundsBehavior: Flickable.StopAtBounds
                    clip: true

                    Row {
                        id: relatedRow
                        spacing: 10
                        Repeater {
                            model: logic.related
                            delegate: TechniqueCard {
                                objectName: "related_" + modelData
                                width: 180
                                height: 180 / 1.6
                                techniqueId: modelData
                                backdrop: Theme.background
                                // Reached with Tab (ringed, scrolled into the
                                // strip), opened with Enter or Space.
                                activeFocusOnTab: true
                                Keys.onReturnPressed: clicked()
                                Keys.onEnterPressed: clicked()
                                Keys.onSpacePressed: clicked()
                                onClicked: page.openTechnique(modelData)
                            }
                        }
                    }
                }
            }
        }
    }
}
