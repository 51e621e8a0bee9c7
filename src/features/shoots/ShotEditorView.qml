import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lomvu

// The form of one shot: storyboard, what we see, framing, camera move,
// priority and time, notes.
Page {
    id: editor
    objectName: "shotEditorView"
    // Names the page for a screen reader.
    title: Lang.t("Shot", "Plano")

    property QtObject shot: null
    signal done()

    // Typing as the editor opens goes into the title.
    function focusFirstField() {
        titleField.forceActiveFocus(Qt.TabFocusReason)
    }

    background: Rectangle { color: Theme.groupedBackground }

    ShotEditorLogic {
        id: logic
        shot: editor.shot
    }

    // Under a field that shows only part of its stored text, or whose edit
    // was cut at its limit.
    component ShortenedNote: Label {
        visible: text !== ""
        Layout.fillWidth: true
        Layout.leftMargin: Theme.margin
        Layout.rightMargin: Theme.margin
        Layout.bottomMargin: Theme.spacing
        font: Theme.caption
        color: Theme.secondaryLabel
        wrapMode: Text.WordWrap
    }

    header: Item {
        implicitHeight: doneButton.implicitHeight + Theme.spacing
        Label {
            anchors.centerIn: parent
            text: Lang.t("Shot", "Plano")
            font: Theme.headline
            color: Theme.label
        }
        ToolButton {
            font.capitalization: Font.MixedCase
            id: doneButton
            objectName: "doneButton"
            Accessible.name: text
            anchors.right: parent.right
            anchors.rightMargin: 4
            anchors.verticalCenter: parent.verticalCenter
            text: Lang.t("Done", "Concluído")
            font.bold: true
            palette.buttonText: Theme.accent
            onClicked: editor.done()
        }
    }

    Flickable {
        id: flick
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

            StoryboardSection {
                shot: editor.shot
            }

            ShootSection {
                TextArea {
                    id: titleField
                    objectName: "shotTitleField"
                    // Tab moves on to the next field rather than typing a tab.
                    Keys.onTabPressed: event => nextItemInFocusChain(!(event.modifiers & Qt.ShiftModifier)).forceActiveFocus(Qt.TabFocusReason)
                    Keys.onBacktabPressed: nextItemInFocusChain(false).forceActiveFocus(Qt.BacktabFocusReason)
                    Accessible.name: placeholderText
                    Layout.fillWidth: true
                    Layout.leftMargin: Theme.margin
                    Layout.rightMargin: Theme.margin
                    wrapMode: TextEdit.Wrap
                    textFormat: TextEdit.PlainText
                    placeholderText: logic.titlePlaceholder
                    text: logic.title
                    onTextChanged: FieldEdit.write(titleField, t => logic.setTitle(t))
                }
                ShortenedNote {
                    objectName: "titleShortenedNote"
                    text: logic.titleNote
                }
                TextField {
                    id: segmentField
                    objectName: "segmentField"
                    Accessible.name: Lang.t("Section", "Secção")
                    Layout.fillWidth: true
                    Layout.leftMargin: Theme.margin
                    Layout.rightMargin: Theme.margin
                    Layout.bottomMargin: Theme.spacing
                    placeholderText: Lang.t("Section (e.g. Ceremony)", "Secção (ex.: Cerimónia)")
                    text: logic.segment
                    onTextEdited: FieldEdit.write(segmentField, t => logic.setSegment(t))
                }
                ShortenedNote {
                    objectName: "segmentShortenedNote"
                    text: logic.segmentNote
                }
            }

            ShootSection {
                header: Lang.t("Framing", "Enquadramento")
                ShotPicker {
                    objectName: "sizePicker"
                    label: Lang.t("Shot size", "Tamanho do plano")
                    entries: logic.sizes
                    value: editor.shot ? editor.shot.sizeRaw : ""
                    onPicked: v => editor.shot.sizeRaw = v
                }
                ShotPicker {
                    objectName: "anglePicker"
                    label: Lang.t("Angle", "Ângulo")
                    entries: logic.angles
                    value: editor.shot ? editor.shot.angleRaw : ""
                    onPicked: v => editor.shot.angleRaw = v
                }
                TextField {
                    id: lensField
                    objectName: "lensField"
                    Accessible.name: placeholderText
                    Layout.fillWidth: true
                    Layout.leftMargin: Theme.margin
                    Layout.rightMargin: Theme.margin
                    Layout.bottomMargin: Theme.spacing
                    placeholderText: Lang.t("Lens / focal length", "Objetiva / distância focal")
                    text: logic.lens
                    onTextEdited: FieldEdit.write(lensField, t => logic.setLens(t))
                }
                ShortenedNote {
                    objectName: "lensShortenedNote"
                    text: logic.lensNote
                }
            }

            ShootSection {
                header: Lang.t("Camera move", "Movimento de câmara")
                ShotPicker {
                    objectName: "movePicker"
                    label: Lang.t("Move", "Movimento")
                    entries: logic.moves
                    value: editor.shot ? editor.shot.moveID : ""
                    onPicked: v => editor.shot.moveID = v
                }
                Label {
                    objectName: "moveNarrative"
                    visible: text !== ""
                    Layout.fillWidth: true
                    Layout.margins: Theme.margin
                    text: logic.narrative
                    font: Theme.caption
                    color: Theme.secondaryLabel
                    wrapMode: Text.WordWrap
                }
            }

            ShootSection {
                ShotPicker {
                    objectName: "priorityPicker"
                    label: Lang.t("Priority", "Prioridade")
                    entries: logic.priorities
                    value: editor.shot ? editor.shot.priorityRaw : ""
                    onPicked: v => editor.shot.priorityRaw = v
                }
                RowLayout {
                    Layout.fillWidth: true
                    Layout.leftMargin: Theme.margin
                    Layout.rightMargin: Theme.spacing
                    Label {
                        objectName: "minutesLabel"
                        Layout.fillWidth: true
                        text: logic.minutesLabel
                        font: Theme.body
                        color: Theme.label
                    }
                    RoundButton {
                        objectName: "minutesDown"
                        Accessible.name: Lang.t("Five minutes less", "Menos cinco minutos")
                        // The new value, told as it changes while the button has the keyboard.
                        Accessible.description: logic.minutesLabel
                        text: "−"
                        flat: true
                        onClicked: logic.stepMinutes(-1)
                    }
                    RoundButton {
                        objectName: "minutesUp"
                        Accessible.name: Lang.t("Five minutes more", "Mais cinco minutos")
                        // The new value, told as it changes while the button has the keyboard.
                        Accessible.description: logic.minutesLabel
                        text: "+"
                        flat: true
                        onClicked: logic.stepMinutes(1)
                    }
                }
                Switch {
                    objectName: "verticalShotSwitch"
                    Accessible.name: text
                    Layout.fillWidth: true
                    Layout.leftMargin: Theme.spacing
                    text: "Vertical (9:16)"
                    checked: editor.shot ? editor.shot.isVertical : false
                    onToggled: if (editor.shot) editor.shot.isVertical = checked
                }
            }

            ShootSection {
                header: Lang.t("Notes", "Notas")
                TextArea {
                    id: notesField
                    objectName: "shotNotesField"
                    // Tab moves on to the next field rather than typing a tab.
                    Keys.onTabPressed: event => nextItemInFocusChain(!(event.modifiers & Qt.ShiftModifier)).forceActiveFocus(Qt.TabFocusReason)
                    Keys.onBacktabPressed: nextItemInFocusChain(false).forceActiveFocus(Qt.BacktabFocusReason)
                    Accessible.name: placeholderText
                    Layout.fillWidth: true
                    Layout.leftMargin: Theme.margin
                    Layout.rightMargin: Theme.margin
                    Layout.bottomMargin: Theme.spacing
                    wrapMode: TextEdit.Wrap
                    textFormat: TextEdit.PlainText
                    placeholderText: Lang.t("Anything to remember", "Algo a lembrar")
                    text: logic.notes
                    onTextChanged: FieldEdit.write(notesField, t => logic.setNotes(t))
                }
                ShortenedNote {
                    objectName: "notesShortenedNote"
                    text: logic.notesNote
                }
            }
        }
    }
}
