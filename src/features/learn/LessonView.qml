import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lomvu

// One lesson: its reading cards, its quiz and its drill. The lesson's
// progress record is written here (through the logic).
Page {
    id: page
    objectName: "lessonView"

    property string lessonId
    // 0 learn, 1 quiz, 2 drill; not kept once the page closes.
    property int section: 0
    readonly property alias logic: logic

    title: logic.title
    background: Rectangle { color: Theme.background }

    LessonViewLogic {
        id: logic
        lessonId: page.lessonId
    }

    function openTechnique(id) {
        const properties = { techniqueId: id }
        page.Navigation.push(techniquePage, properties)
    }

    Component {
        id: techniquePage
        TechniqueDetailView {}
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
                horizontalAlignment: Text.AlignHCenter
                text: logic.title
                font: Theme.headline
                color: Theme.label
                elide: Text.ElideRight
            }
        }
    }

    Flickable {
        id: flick
        objectName: "lessonScroll"
        anchors.fill: parent
        contentWidth: width
        contentHeight: column.implicitHeight + 2 * Theme.margin
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ScrollBar.vertical: ScrollBar {}

        // The arrows and Page Up/Down scroll the page from whatever in it has
        // the focus, so a card taller than the window is read to its end.
        Keys.onPressed: event => {
            const line = 48
            let by = 0
            switch (event.key) {
            case Qt.Key_Down: by = line; break
            case Qt.Key_Up: by = -line; break
            case Qt.Key_PageDown: by = flick.height - line; break
            case Qt.Key_PageUp: by = line - flick.height; break
            default: return
            }
            if ((event.modifiers & ~Qt.KeypadModifier) !== Qt.NoModifier)
                return
            flick.contentY = Math.max(0, Math.min(flick.contentY + by, flick.contentHeight - flick.height))
            event.accepted = true
        }

        ColumnLayout {
            id: column
            width: Math.min(flick.width - 2 * Theme.margin, 760)
            x: (flick.width - width) / 2
            y: Theme.margin
            spacing: 18

            Label {
                objectName: "lessonSummary"
                Layout.fillWidth: true
                text: logic.summary
                font.pixelSize: Theme.title2.pixelSize
                font.weight: Font.Normal
                color: Theme.secondaryLabel
                wrapMode: Text.WordWrap
            }

            ChoiceGroup {
                objectName: "sectionPicker"
                Layout.fillWidth: true
                segments: logic.sectionTitles.map(t => ({ text: t }))
                current: page.section
                onActivated: index => page.section = index
            }

            // Learn: one block per card, then the reading button.
            ColumnLayout {
                objectName: "cardsSection"
                visible: page.section === 0
                Layout.fillWidth: true
                spacing: 22

                // Each card's parts are as wide as the page's column and as
                // tall as their own content, one under the other: the cards
                // are made with the page, before it has its width, and a
                // card laid out by a layout at that first width kept the
                // heights of that width once the page narrowed it.
                Repeater {
                    model: page.section === 0 ? logic.cards : []
                    delegate: Item {
                        id: card
                        required property var modelData
                        required property int index
                        objectName: "card" + index
                        Layout.fillWidth: true
                        implicitHeight: cardParts.implicitHeight
                        // Each card is a stop for the keyboard, so Tab reads
                        // the lesson card by card (the focused card scrolls
                        // into view) and the arrows scroll on inside a long one.
                        activeFocusOnTab: true
                        Accessible.role: Accessible.StaticText
                        Accessible.name: modelData.heading
                        Accessible.description: modelData.body

                        Rectangle {
                            objectName: "cardFocusRing"
                            visible: card.activeFocus
                            anchors.fill: parent
                            anchors.margins: -6
                            radius: Theme.radius
                            color: "transparent"
                            border.width: 2
                            border.color: Theme.accent
                        }

                        Column {
                            id: cardParts
                            width: column.width
                            spacing: 10

                            Label {
                                objectName: "cardHeading"
                                width: column.width
                                text: card.modelData.heading
                                font.pixelSize: Theme.title2.pixelSize
                                font.weight: Font.Bold
                                color: Theme.label
                                wrapMode: Text.WordWrap
                            }

                            LessonDiagramView {
                                objectName: "cardDiagram"
                                visible: card.modelData.diagram !== ""
                                width: column.width
                                diagram: card.modelData.diagram
                            }

                            // A technique tile: its preview with the name on a dark capsule.
                            AbstractButton {
                                id: tile
                                objectName: "techniqueTile"
                                visible: card.modelData.techniqueId !== ""
                                width: column.width
                                height: width * 9 / 16
                                Accessible.name: card.modelData.techniqueName
                                background: null
                                contentItem: Item {
                                    TechniqueMediaView {
                                        anchors.fill: parent
                                        clip: true
                                        techniqueId: card.modelData.techniqueId
                                        preview: true
                                    }
                                    CornerMask {
                                        anchors.fill: parent
                                        radius: 12
                                        color: Theme.background
                                    }
                                    Rectangle {
                                        anchors.left: parent.left
                                        anchors.bottom: parent.bottom
                                        anchors.margins: 8
                                        width: capsule.implicitWidth + 12
                                        height: capsule.implicitHeight + 12
                                        radius: height / 2
                                        color: Qt.rgba(0, 0, 0, 0.55)
                                        RowLayout {
                                            id: capsule
                                            anchors.centerIn: parent
                                            spacing: 4
                                            SymbolIcon {
                                                symbol: "play.rectangle"
                                                size: 14
                                                color: "white"
                                            }
                                            Label {
                                                text: card.modelData.techniqueName
                                                font.pixelSize: Theme.caption.pixelSize
                                                font.weight: Font.Bold
                                                color: "white"
                                            }
                                        }
                                    }
                                }
                                onClicked: page.openTechnique(card.modelData.techniqueId)
                            }

                            Label {
                                objectName: "cardBody"
                                width: column.width
                                text: card.modelData.body
                                font: Theme.body
                                color: Theme.label
                                wrapMode: Text.WordWrap
                            }

                            YourCameraBox {
                                objectName: "cameraBox"
                                width: column.width
                                visible: card.modelData.tip !== ""
                                text: card.modelData.tip
                                cameraName: logic.cameraName
                                title: Lang.t("Your camera", "A tua câmara")
                                symbol: "camera.fill"
                            }
                        }
                    }
                }

                LearnButton {
                    objectName: "readingButton"
                    symbol: "checkmark.circle"
                    text: logic.readingButtonText
                    onClicked: {
                        logic.markCardsRead()
                        page.section = 1
                        flick.contentY = 0
                    }
                }
            }

            Loader {
                objectName: "quizLoader"
                Layout.fillWidth: true
                active: page.section === 1
                visible: active
                sourceComponent: QuizView {
                    lessonId: page.lessonId
                    onQuizFinished: score => page.logic.finishQuiz(score)
                }
            }

            Loader {
                objectName: "drillLoader"
                Layout.fillWidth: true
                active: page.section === 2
                visible: active
                sourceComponent: DrillView {
                    lessonId: page.lessonId
                    done: page.logic.drillDone
                    onComplete: page.logic.completeDrill()
                    onOpenTechnique: id => page.openTechnique(id)
                }
            }
        }
    }
}
