import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lomvu

// The Learn tab: the app mode, the camera the lessons are worded for, the
// mode's progress, its lessons, and the technique and calculator links.
Page {
    id: page
    objectName: "learnHomeView"
    // Names the page for a screen reader.
    title: Lang.t("Learn", "Aprender")

    readonly property alias logic: logic

    background: Rectangle { color: Theme.groupedBackground }

    LearnHomeLogic { id: logic }

    // Beside the list in regular width, pushed on a phone.
    function show(from, component, properties) {
        page.Navigation.showDetail(component, properties)
    }

    Component {
        id: lessonPage
        LessonView {}
    }
    Component {
        id: libraryPage
        TechniqueLibraryView {}
    }
    Component {
        id: calculatorPage
        CalculatorView {}
    }

    header: ToolBar {
        Label {
            objectName: "learnTitle"
            anchors.verticalCenter: parent.verticalCenter
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.leftMargin: Theme.margin
            anchors.rightMargin: Theme.margin
            horizontalAlignment: Text.AlignHCenter
            text: Lang.t("Learn", "Aprender")
            font: Theme.headline
            color: Theme.label
        }
    }

    Flickable {
        id: flick
        objectName: "learnList"
        anchors.fill: parent
        contentWidth: width
        contentHeight: content.implicitHeight + 2 * Theme.margin
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ScrollBar.vertical: ScrollBar {}
        // A width change (the window between phone and desktop widths) keeps
        // the part of the page that showed at the top.
        ListPlace.kept: true
        ListPlace.rows: content

        ColumnLayout {
            id: content
            x: Theme.margin
            y: Theme.margin
            width: flick.width - 2 * Theme.margin
            spacing: 24

            ColumnLayout {
                Layout.fillWidth: true
                spacing: 6

                ChoiceGroup {
                    objectName: "modePicker"
                    Layout.fillWidth: true
                    Accessible.name: Lang.t("Mode", "Modo")
                    segments: [
                        { text: Lang.t("Video", "Vídeo"), symbol: "video" },
                        { text: Lang.t("Photo", "Fotografia"), symbol: "camera" }
                    ]
                    current: Preferences.appMode === Setting.AppMode.photo ? 1 : 0
                    onActivated: index => logic.setMode(index === 1 ? Setting.AppMode.photo : Setting.AppMode.video)
                }
                Label {
                    objectName: "modeFooter"
                    Layout.fillWidth: true
                    Layout.leftMargin: Theme.margin
                    Layout.rightMargin: Theme.margin
                    text: logic.modeFooter
                    textFormat: Text.PlainText
                    font: Theme.caption
                    color: Theme.secondaryLabel
                    wrapMode: Text.WordWrap
                }
            }

            KitSection {
                ColumnLayout {
                    Layout.fillWidth: true
                    Layout.margins: Theme.margin
                    Layout.topMargin: Theme.margin + 4
                    Layout.bottomMargin: Theme.margin + 4
                    spacing: 8
                    Label {
                        id: completeText
                        objectName: "completeText"
                        Layout.fillWidth: true
                        text: logic.completeText
                        // Heard as the bar's name, with the bar.
                        Accessible.ignored: true
                        font: Theme.headline
                        color: Theme.label
                        wrapMode: Text.WordWrap
                    }
                    ProgressBar {
                        objectName: "courseProgress"
                        Layout.fillWidth: true
                        from: 0
                        to: logic.progressTotal
                        value: logic.progressValue
                        Accessible.name: completeText.text
                    }
                }
            }

            KitSection {
                header: Lang.t("Lessons", "Lições")

                // Few rows, all built: the page scrolls them with the rest.
                RowList {
                    id: lessons
                    objectName: "lessonList"
                    Layout.fillWidth: true
                    implicitHeight: contentHeight
                    interactive: false
                    model: logic.lessons
                    recordAt: i => logic.lessons[i] ? logic.lessons[i].id : null
                    Accessible.name: Lang.t("Lessons", "Lições")
                    delegate: ListRow {
                        id: row
                        required property var modelData
                        required property int index
                        objectName: "lessonRow_" + modelData.id
                        name: modelData.title
                        description: modelData.summary
                        background: Rectangle {
                            color: row.down ? Theme.separator : "transparent"
                            radius: Theme.radius
                            // The keyboard's row.
                            border.width: row.activeFocus ? 2 : 0
                            border.color: Theme.accent
                            Rectangle {
                                visible: row.index > 0
                                anchors.top: parent.top
                                anchors.left: parent.left
                                anchors.right: parent.right
                                anchors.leftMargin: Theme.margin + 52
                                height: 1
                                color: Theme.separator
                            }
                        }
                        contentItem: RowLayout {
                            spacing: 12
                            CompletionRing {
                                objectName: "ring"
                                completion: row.modelData.completion
                                symbol: row.modelData.symbol
                            }
                            ColumnLayout {
                                Layout.fillWidth: true
                                spacing: 2
                                Label {
                                    Layout.fillWidth: true
                                    text: row.modelData.title
                                    font: Theme.headline
                                    color: Theme.label
                                    wrapMode: Text.WordWrap
                                    Accessible.ignored: true
                                }
                                Label {
                                    Layout.fillWidth: true
                                    text: row.modelData.summary
                                    font: Theme.caption
                                    color: Theme.secondaryLabel
                                    wrapMode: Text.WordWrap
                                    maximumLineCount: 2
                                    elide: Text.ElideRight
                                    Accessible.ignored: true
                                }
                            }
                            SymbolIcon {
                                symbol: "chevron.right"
                                size: 14
                                color: Theme.tertiaryLabel
                            }
                        }
                        onClicked: page.show(row, lessonPage, { lessonId: modelData.id })
                    }
                }
            }

            KitSection {
                header: Lang.t("Tools", "Ferramentas")

                LearnLinkRow {
                    objectName: "techniqueLibraryRow"
                    visible: !logic.photo
                    symbol: "film.stack"
                    text: logic.techniqueLibraryTitle
                    onClicked: page.show(this, libraryPage, {})
                }
                Rectangle {
                    visible: !logic.photo
                    Layout.fillWidth: true
                    Layout.leftMargin: Theme.margin + 36
                    implicitHeight: 1
                    color: Theme.separator
                }
                LearnLinkRow {
                    objectName: "calculatorRow"
                    symbol: "dial.medium"
                    text: logic.calculatorTitle
                    onClicked: page.show(this, calculatorPage, {})
                }
            }
        }
    }
}
