import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lomvu

// The content of the new-shoot sheet; its answers live as long as it does.
Page {
    id: form
    objectName: "newShootForm"
    // Names the page for a screen reader.
    title: Lang.t("Plan a shoot", "Planear uma sessão")

    signal cancelled()
    signal created(QtObject shoot)

    readonly property var choice: logic.choiceTexts
    property alias logic: logic

    background: Rectangle { color: Theme.groupedBackground }

    NewShootLogic { id: logic }

    // Under a field whose last edit was cut at its limit.
    component CutNote: Label {
        Layout.fillWidth: true
        Layout.leftMargin: Theme.margin
        Layout.rightMargin: Theme.margin
        Layout.bottomMargin: Theme.spacing
        font: Theme.caption
        color: Theme.secondaryLabel
        wrapMode: Text.WordWrap
    }
    Component.onCompleted: logic.appeared()

    header: Item {
        implicitHeight: Math.max(cancelButton.implicitHeight, createButton.implicitHeight, title.implicitHeight + 8)
                        + Theme.spacing

        ToolButton {

            font.capitalization: Font.MixedCase
            id: cancelButton
            objectName: "cancelButton"
            Accessible.name: text
            anchors.left: parent.left
            anchors.leftMargin: 4
            anchors.verticalCenter: parent.verticalCenter
            text: Lang.t("Cancel", "Cancelar")
            palette.buttonText: Theme.accent
            onClicked: form.cancelled()
        }
        // Centred between the two buttons with clear space to each; a title too
        // long for one line takes two rather than touching them.
        Label {
            id: title
            objectName: "formTitle"
            anchors.centerIn: parent
            width: parent.width - 2 * (Math.max(cancelButton.width, createButton.width) + 4 + Theme.spacing)
            text: Lang.t("Plan a shoot", "Planear uma sessão")
            font: Theme.headline
            color: Theme.label
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            elide: Text.ElideRight
        }
        ToolButton {
            font.capitalization: Font.MixedCase
            id: createButton
            objectName: "createButton"
            Accessible.name: text
            anchors.right: parent.right
            anchors.rightMargin: 4
            anchors.verticalCenter: parent.verticalCenter
            text: Lang.t("Create plan", "Criar plano")
            font.bold: true
            enabled: logic.canCreate
            palette.buttonText: Theme.accent
            onClicked: {
                const shoot = logic.create()
                if (shoot)
                    form.created(shoot)
            }
        }
    }

    Flickable {
        id: flick
        objectName: "newShootScroll"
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

            ShootSection {
                header: Lang.t("Video or photo?", "Vídeo ou fotografia?")

                ChoiceGroup {
                    objectName: "mediumPicker"
                    Layout.fillWidth: true
                    Layout.margins: Theme.spacing
                    Accessible.name: Lang.t("Medium", "Tipo")
                    segments: logic.media.map(m => ({ text: m.label, symbol: m.symbol, name: "mediumButton_" + m.medium }))
                    current: logic.media.findIndex(m => m.medium === logic.medium)
                    onActivated: index => logic.medium = logic.media[index].medium
                }
            }

            ShootSection {
                objectName: "typeSection"
                header: form.choice.typeHeader

                // One Tab stop, the chosen type's tile when the form opens;
                // the arrows move across and down the tiles.
                RowGrid {
                    id: tiles
                    objectName: "typeTiles"
                    Accessible.name: form.choice.typeHeader
                    Layout.fillWidth: true
                    Layout.preferredHeight: implicitHeight
                    Layout.leftMargin: Theme.spacing
                    // The grid's width ends with a gap after the last column.
                    Layout.rightMargin: Theme.spacing - spacing
                    Layout.topMargin: Theme.spacing + 4
                    columns: Math.max(1, Math.floor(width / 108))
                    spacing: 8
                    // Every tile as tall as one whose name takes two lines.
                    tileHeight: Math.max(70, 24 + 6 + 2 * Math.ceil(tileMetrics.height)) + 12
                    FontMetrics {
                        id: tileMetrics
                        font: Theme.caption
                    }
                    model: logic.types
                    Component.onCompleted: {
                        const chosen = logic.types.findIndex(type => type.type === logic.type)
                        if (chosen >= 0)
                            currentIndex = chosen
                    }
                    delegate: ChoiceTile {
                        id: tile
                        required property var modelData
                        chosen: logic.type === modelData.type
                        objectName: "typeTile_" + modelData.type
                        name: modelData.label
                        leftPadding: 0
                        rightPadding: 0
                        topPadding: 0
                        bottomPadding: 0
                        onClicked: logic.type = modelData.type

                        background: Rectangle {
                            radius: 10
                            color: tile.chosen ? Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 0.2)
                                                 : Qt.rgba(Theme.secondaryLabel.r, Theme.secondaryLabel.g,
                                                           Theme.secondaryLabel.b, 0.08)
                            // The keyboard's tile, and the chosen one.
                            border.width: tile.activeFocus ? 2 : tile.chosen ? 1.5 : 0
                            border.color: Theme.accent
                        }
                        contentItem: Item {
                            ColumnLayout {
                                anchors.centerIn: parent
                                width: parent.width - 12
                                spacing: 6
                                SymbolIcon {
                                    Layout.alignment: Qt.AlignHCenter
                                    symbol: tile.modelData.symbol
                                    size: 24
                                    color: tile.chosen ? Theme.accent : Theme.label
                                }
                                Label {
                                    Layout.fillWidth: true
                                    horizontalAlignment: Text.AlignHCenter
                                    text: tile.modelData.label
                                    font: Theme.caption
                                    color: Theme.label
                                    wrapMode: Text.WordWrap
                                    maximumLineCount: 2
                                    elide: Text.ElideRight
                                    // The tile's name already.
                                    Accessible.ignored: true
                                }
                            }
                        }
                    }
                }

                Label {
                    objectName: "playbookIntro"
                    Layout.fillWidth: true
                    Layout.margins: Theme.margin
                    text: form.choice.intro
                    font: Theme.caption
                    color: Theme.secondaryLabel
                    wrapMode: Text.WordWrap
                }
            }

            ShootSection {
                header: Lang.t("The job", "O trabalho")

                TextField {
                    id: titleField
                    objectName: "titleField"
                    Accessible.name: Lang.t("Title", "Título")
                    Layout.fillWidth: true
                    Layout.leftMargin: Theme.margin
                    Layout.rightMargin: Theme.margin
                    placeholderText: Lang.t("Title (e.g. Ana & Rui wedding)", "Título (ex.: Casamento Ana & Rui)")
                    text: logic.title
                    onTextEdited: FieldEdit.write(titleField, t => logic.title = t)
                }
                CutNote {
                    objectName: "titleCutNote"
                    visible: logic.cutField === "title"
                    text: visible ? logic.cutNote : ""
                }
                TextField {
                    id: clientField
                    objectName: "clientField"
                    Accessible.name: placeholderText
                    Layout.fillWidth: true
                    Layout.leftMargin: Theme.margin
                    Layout.rightMargin: Theme.margin
                    placeholderText: Lang.t("Client", "Cliente")
                    text: logic.client
                    onTextEdited: FieldEdit.write(clientField, t => logic.client = t)
                }
                CutNote {
                    objectName: "clientCutNote"
                    visible: logic.cutField === "client"
                    text: visible ? logic.cutNote : ""
                }
                RowLayout {
                    Layout.fillWidth: true
                    Layout.leftMargin: Theme.margin
                    Layout.rightMargin: Theme.spacing
                    Label {
                        Layout.fillWidth: true
                        text: Lang.t("Date & call time", "Data e hora")
                        font: Theme.body
                        color: Theme.label
                        wrapMode: Text.WordWrap
                    }
                    Button {
                        font.capitalization: Font.MixedCase
                        objectName: "dateButton"
                        Accessible.name: Lang.t("Date & call time", "Data e hora")
                        // The chosen date, which the button shows.
                        Accessible.description: text
                        flat: true
                        text: logic.dateText
                        onClicked: datePopup.open()
                    }
                }
                // Beside its title, or under it where the longest place does not fit.
                ShotPicker {
                    objectName: "place"
                    label: Lang.t("Location", "Local")
                    entries: logic.places.map(p => ({ value: p, text: p }))
                    value: logic.place
                    onPicked: v => logic.place = v
                }
                Switch {
                    objectName: "indoorSwitch"
                    Accessible.name: text
                    Layout.fillWidth: true
                    Layout.leftMargin: Theme.spacing
                    text: Lang.t("Mostly indoors", "Sobretudo interior")
                    checked: logic.isIndoor
                    onToggled: logic.isIndoor = checked
                }
                Switch {
                    objectName: "verticalSwitch"
                    Accessible.name: text
                    Layout.fillWidth: true
                    Layout.leftMargin: Theme.spacing
                    text: form.choice.verticalLabel
                    checked: logic.wantsVertical
                    onToggled: logic.wantsVertical = checked
                }
            }

            ShootSection {
                header: Lang.t("Brief", "Briefing")
                footer: Lang.t("A clear goal and audience prevent scope creep later.", "Um objetivo e público claros evitam surpresas mais tarde.")

                TextArea {
                    id: goalField
                    objectName: "goalField"
                    // Tab moves on to the next field rather than typing a tab.
                    Keys.onTabPressed: event => nextItemInFocusChain(!(event.modifiers & Qt.ShiftModifier)).forceActiveFocus(Qt.TabFocusReason)
                    Keys.onBacktabPressed: nextItemInFocusChain(false).forceActiveFocus(Qt.BacktabFocusReason)
                    Accessible.name: placeholderText
                    Layout.fillWidth: true
                    Layout.leftMargin: Theme.margin
                    Layout.rightMargin: Theme.margin
                    wrapMode: TextEdit.Wrap
                    placeholderText: form.choice.goalPrompt
                    text: logic.goal
                    onTextChanged: FieldEdit.write(goalField, t => logic.goal = t)
                }
                CutNote {
                    objectName: "goalCutNote"
                    visible: logic.cutField === "goal"
                    text: visible ? logic.cutNote : ""
                }
                TextArea {
                    id: audienceField
                    objectName: "audienceField"
                    // Tab moves on to the next field rather than typing a tab.
                    Keys.onTabPressed: event => nextItemInFocusChain(!(event.modifiers & Qt.ShiftModifier)).forceActiveFocus(Qt.TabFocusReason)
                    Keys.onBacktabPressed: nextItemInFocusChain(false).forceActiveFocus(Qt.BacktabFocusReason)
                    Accessible.name: Lang.t("Audience", "Público")
                    Layout.fillWidth: true
                    Layout.leftMargin: Theme.margin
                    Layout.rightMargin: Theme.margin
                    wrapMode: TextEdit.Wrap
                    placeholderText: Lang.t("Audience: who will watch it? (not \"everyone\")", "Público: quem vai ver? (não \"toda a gente\")")
                    text: logic.audience
                    onTextChanged: FieldEdit.write(audienceField, t => logic.audience = t)
                }
                CutNote {
                    objectName: "audienceCutNote"
                    visible: logic.cutField === "audience"
                    text: visible ? logic.cutNote : ""
                }
                TextArea {
                    id: notesField
                    objectName: "notesField"
                    // Tab moves on to the next field rather than typing a tab.
                    Keys.onTabPressed: event => nextItemInFocusChain(!(event.modifiers & Qt.ShiftModifier)).forceActiveFocus(Qt.TabFocusReason)
                    Keys.onBacktabPressed: nextItemInFocusChain(false).forceActiveFocus(Qt.BacktabFocusReason)
                    Accessible.name: Lang.t("Notes", "Notas")
                    Layout.fillWidth: true
                    Layout.leftMargin: Theme.margin
                    Layout.rightMargin: Theme.margin
                    Layout.bottomMargin: Theme.spacing
                    wrapMode: TextEdit.Wrap
                    placeholderText: Lang.t("Notes: tone, references, must-haves", "Notas: tom, referências, obrigatórios")
                    text: logic.notes
                    onTextChanged: FieldEdit.write(notesField, t => logic.notes = t)
                }
                CutNote {
                    objectName: "notesCutNote"
                    visible: logic.cutField === "notes"
                    text: visible ? logic.cutNote : ""
                }
            }
        }
    }

    ShootDatePopup {
        id: datePopup
        logic: logic
    }
}
