import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lomvu

// A lesson's quiz, one question at a time; the score of each finished pass
// goes to the caller, which records the best one.
ColumnLayout {
    id: quiz
    objectName: "quizView"

    property string lessonId
    readonly property alias logic: logic
    signal quizFinished(int score)

    spacing: 14

    QuizLogic {
        id: logic
        lessonId: quiz.lessonId
        onQuizFinished: score => quiz.quizFinished(score)
    }

    function fill(kind) {
        switch (kind) {
        case "right": return Qt.rgba(Theme.pass.r, Theme.pass.g, Theme.pass.b, 0.18)
        case "wrong": return Qt.rgba(Theme.fail.r, Theme.fail.g, Theme.fail.b, 0.15)
        case "other": return Qt.rgba(Theme.secondaryLabel.r, Theme.secondaryLabel.g, Theme.secondaryLabel.b, 0.08)
        default: return Qt.rgba(Theme.secondaryLabel.r, Theme.secondaryLabel.g, Theme.secondaryLabel.b, 0.12)
        }
    }

    // Answering.
    Label {
        objectName: "quizCounter"
        visible: !logic.finished && logic.count > 0
        Layout.fillWidth: true
        text: logic.counter
        font: Theme.caption
        color: Theme.secondaryLabel
    }
    Label {
        objectName: "quizQuestion"
        visible: !logic.finished && logic.count > 0
        Layout.fillWidth: true
        text: logic.question
        font.pixelSize: Theme.title2.pixelSize
        font.weight: Font.DemiBold
        color: Theme.label
        wrapMode: Text.WordWrap
    }
    // The focus goes on with the quiz: an answer rebuilds the options it was
    // on, so it moves to the button that follows the answer, from there to
    // the next question's first option or to "Try again", and back. A focus
    // the keyboard brought stays visible; a click's stays quiet.
    function moveFocus(to, byKeyboard) {
        if (to)
            to.forceActiveFocus(byKeyboard ? Qt.TabFocusReason : Qt.MouseFocusReason)
    }
    function answer(index, byKeyboard) {
        logic.pick(index)
        moveFocus(nextButton, byKeyboard)
    }
    function goOn(byKeyboard) {
        logic.next()
        moveFocus(logic.finished ? tryAgainButton : options.itemAt(0), byKeyboard)
    }
    function again(byKeyboard) {
        logic.tryAgain()
        moveFocus(options.itemAt(0), byKeyboard)
    }

    Repeater {
        id: options
        model: logic.finished ? [] : logic.options
        delegate: AbstractButton {
            id: option
            required property var modelData
            required property int index
            objectName: "option" + index
            Layout.fillWidth: true
            padding: 12
            Accessible.name: modelData.text
            background: Rectangle {
                radius: 10
                color: quiz.fill(option.modelData.fill)
            }
            contentItem: RowLayout {
                spacing: 8
                ButtonLabel {
                    Layout.fillWidth: true
                    text: option.modelData.text
                    font: Theme.body
                    color: Theme.label
                    wrapMode: Text.WordWrap
                }
                SymbolIcon {
                    objectName: "mark"
                    visible: option.modelData.mark !== ""
                    symbol: option.modelData.mark === "right" ? "checkmark.circle.fill" : "xmark.circle.fill"
                    size: 20
                    color: option.modelData.mark === "right" ? Theme.pass : Theme.fail
                }
            }
            onClicked: quiz.answer(index, visualFocus)
        }
    }
    Label {
        objectName: "quizWhy"
        visible: !logic.finished && logic.picked >= 0
        Layout.fillWidth: true
        text: logic.why
        font: Theme.subheadline
        color: Theme.secondaryLabel
        wrapMode: Text.WordWrap
    }
    Button {
        id: nextButton
        objectName: "nextButton"
        visible: !logic.finished && logic.picked >= 0
        highlighted: true
        font.capitalization: Font.MixedCase
        text: logic.nextText
        // Heard with the button the answer leads to.
        Accessible.description: logic.why
        onClicked: quiz.goOn(visualFocus)
    }

    // The score of the pass just ended.
    ColumnLayout {
        objectName: "quizResult"
        visible: logic.finished
        Layout.fillWidth: true
        spacing: 12

        SymbolIcon {
            objectName: "resultSymbol"
            Layout.alignment: Qt.AlignHCenter
            symbol: logic.perfect ? "star.fill" : "checkmark.seal"
            size: 44
            color: Theme.accent
        }
        Label {
            objectName: "scoreText"
            Layout.alignment: Qt.AlignHCenter
            text: logic.scoreText
            font.pixelSize: Theme.largeTitle.pixelSize
            font.weight: Font.Bold
            color: Theme.label
        }
        Label {
            objectName: "resultText"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: logic.resultText
            font: Theme.body
            color: Theme.secondaryLabel
            wrapMode: Text.WordWrap
        }
        Button {
            id: tryAgainButton
            objectName: "tryAgainButton"
            Layout.alignment: Qt.AlignHCenter
            flat: false
            font.capitalization: Font.MixedCase
            text: Lang.t("Try again", "Tentar outra vez")
            Accessible.description: logic.scoreText + " " + logic.resultText
            onClicked: quiz.again(visualFocus)
        }
    }
}
