import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lomvu

// A lesson's practical exercise: the task, the tick list, reference
// techniques and the button that marks the drill done. Ticks are not kept.
ColumnLayout {
    id: drill
    objectName: "drillView"

    property string lessonId
    property bool done: false
    readonly property alias logic: logic
    signal complete
    signal openTechnique(string id)

    spacing: 14

    DrillLogic {
        id: logic
        lessonId: drill.lessonId
        done: drill.done
    }

    RowLayout {
        spacing: 6
        SymbolIcon {
            symbol: "figure.run"
            size: 18
            color: Theme.accent
        }
        Label {
            text: Lang.t("Go and shoot", "Vai filmar/fotografar")
            font: Theme.headline
            color: Theme.accent
        }
    }
    Label {
        objectName: "drillTask"
        Layout.fillWidth: true
        text: logic.task
        font.pixelSize: Theme.title2.pixelSize
        font.weight: Font.Normal
        color: Theme.label
        wrapMode: Text.WordWrap
    }
    Repeater {
        model: logic.checklist
        delegate: AbstractButton {
            id: item
            required property string modelData
            required property int index
            readonly property bool ticked: logic.ticked[index] === true
            objectName: "checkItem" + index
            Layout.fillWidth: true
            // Checkable, so that a screen reader hears whether the line is
            // ticked; the tick lives in the logic, and the state follows it again.
            checkable: true
            checked: ticked
            Accessible.role: Accessible.CheckBox
            Accessible.name: modelData
            background: null
            contentItem: RowLayout {
                spacing: 10
                Item {
                    Layout.alignment: Qt.AlignTop
                    implicitWidth: 22
                    implicitHeight: 22
                    SymbolIcon {
                        objectName: "tickMark"
                        visible: item.ticked
                        symbol: "checkmark.square.fill"
                        size: 22
                        color: Theme.pass
                    }
                    // The theme's empty box reads like a tick, so the empty one is drawn.
                    Rectangle {
                        visible: !item.ticked
                        anchors.fill: parent
                        anchors.margins: 3
                        radius: 3
                        color: "transparent"
                        border.width: 1.5
                        border.color: Theme.secondaryLabel
                    }
                }
                Label {
                    Layout.fillWidth: true
                    text: item.modelData
                    // The row is named by it already.
                    Accessible.ignored: true
                    font: Theme.body
                    color: Theme.label
                    wrapMode: Text.WordWrap
                }
            }
            onClicked: {
                logic.toggle(index)
                checked = Qt.binding(() => item.ticked)
            }
        }
    }

    Label {
        visible: logic.techniques.length > 0
        text: Lang.t("Reference techniques", "Técnicas de referência")
        font.pixelSize: Theme.subheadline.pixelSize
        font.weight: Font.DemiBold
        color: Theme.secondaryLabel
    }
    ScrollView {
        objectName: "referenceTechniques"
        visible: logic.techniques.length > 0
        Layout.fillWidth: true
        Layout.preferredHeight: visible ? 170 / 1.6 : 0
        ScrollBar.horizontal.policy: ScrollBar.AlwaysOff
        ScrollBar.vertical.policy: ScrollBar.AlwaysOff
        contentWidth: cards.implicitWidth
        Row {
            id: cards
            spacing: 10
            Repeater {
                model: logic.techniques
                delegate: TechniqueCard {
                    required property string modelData
                    objectName: "referenceCard_" + modelData
                    width: 170
                    height: width / 1.6
                    techniqueId: modelData
                    // A link like the others: reached with Tab (ringed, and
                    // scrolled into the strip), opened with Enter or Space.
                    activeFocusOnTab: true
                    Keys.onReturnPressed: clicked()
                    Keys.onEnterPressed: clicked()
                    Keys.onSpacePressed: clicked()
                    onClicked: drill.openTechnique(modelData)
                }
            }
        }
    }

    LearnButton {
        objectName: "completeButton"
        enabled: logic.canComplete
        symbol: drill.done ? "checkmark.seal.fill" : "checkmark.seal"
        text: logic.completeText
        onClicked: drill.complete()
    }

    // The review of a take, judged against the lesson's goals; its report or
    // batch summary opens on top of the lesson. The pick and its run belong to
    // the window (DrillReview), which opens the report itself.
    ColumnLayout {
        objectName: "drillReview"
        visible: logic.hasGoals
        Layout.fillWidth: true
        spacing: 14

        Rectangle {
            Layout.fillWidth: true
            Layout.topMargin: 4
            Layout.bottomMargin: 4
            implicitHeight: 1
            color: Theme.separator
        }
        RowLayout {
            spacing: 6
            SymbolIcon {
                symbol: "waveform.path.ecg.rectangle"
                size: 18
                color: Theme.accent
            }
            Label {
                text: Lang.t("Check your take", "Verifica o teu take")
                font: Theme.headline
                color: Theme.accent
            }
        }
        Label {
            objectName: "drillReviewText"
            Layout.fillWidth: true
            text: logic.reviewText
            font: Theme.subheadline
            color: Theme.secondaryLabel
            wrapMode: Text.WordWrap
        }
        ReviewImportButtons {
            objectName: "drillImport"
            Layout.fillWidth: true
            lessonId: drill.lessonId
        }
    }
}
