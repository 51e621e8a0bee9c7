import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lomvu

// Turns one shoot into a client PDF: the document language, two optional
// checklists, "Create PDF", then save a copy, open it or show it in its folder.
Page {
    id: page
    objectName: "clientShareView"
    // Names the page for a screen reader.
    title: Lang.t("Share with Client", "Partilhar com o cliente")

    property QtObject shoot: null
    readonly property alias logic: logic
    signal done()

    background: Rectangle { color: Theme.groupedBackground }

    ClientShareLogic {
        id: logic
        shoot: page.shoot
        onFailedChanged: if (failed) failureAlert.open()
        onSaveFailedChanged: if (saveFailed) saveAlert.open()
    }

    header: ToolBar {
        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: Theme.margin
            anchors.rightMargin: 4
            spacing: Theme.spacing
            Label {
                objectName: "shareTitle"
                Layout.fillWidth: true
                text: Lang.t("Share with client", "Partilhar com o cliente")
                font: Theme.headline
                color: Theme.label
                elide: Text.ElideRight
            }
            ToolButton {
                id: doneButton
                objectName: "shareDoneButton"
                text: Lang.t("Done", "Concluído")
                Accessible.name: text
                font: Theme.headline
                palette.buttonText: Theme.accent
                onClicked: page.done()
            }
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
            width: Math.min(flick.width - 2 * Theme.margin, 600)
            x: (flick.width - width) / 2
            y: Theme.margin
            spacing: 20

            ShootSection {
                Label {
                    objectName: "shareExplanation"
                    Layout.fillWidth: true
                    Layout.margins: Theme.margin
                    text: Lang.t("One PDF with the whole plan: details, the shot list with storyboards, deliverables and what the client needs to do.",
                                 "Um PDF com o plano todo: detalhes, a lista de planos com storyboards, entregas e o que o cliente tem de fazer.")
                    font: Theme.subheadline
                    color: Theme.secondaryLabel
                    wrapMode: Text.WordWrap
                }
            }

            ShootSection {
                RowLayout {
                    Layout.fillWidth: true
                    Layout.leftMargin: Theme.margin
                    Layout.rightMargin: Theme.margin
                    Layout.topMargin: 8
                    Layout.bottomMargin: 8
                    spacing: Theme.spacing
                    Label {
                        id: languageLabel
                        Layout.fillWidth: true
                        text: Lang.t("Language", "Idioma")
                        font: Theme.body
                        color: Theme.label
                        elide: Text.ElideRight
                    }
                    ChoiceGroup {
                        objectName: "languageChoice"
                        equalWidths: false
                        implicitHeight: 36
                        color: Qt.rgba(0.46, 0.46, 0.5, 0.12)
                        segments: [
                            { text: "English", name: "languageEnglish", spoken: languageLabel.text + ": English" },
                            { text: "Português", name: "languagePortuguese", spoken: languageLabel.text + ": Português" }
                        ]
                        current: logic.portuguese ? 1 : 0
                        onActivated: index => logic.portuguese = index === 1
                    }
                }
                Rectangle { Layout.fillWidth: true; Layout.leftMargin: Theme.margin; implicitHeight: 1; color: Theme.separator }
                SwitchDelegate {
                    id: includeGearSwitch
                    objectName: "includeGearSwitch"
                    Layout.fillWidth: true
                    leftPadding: Theme.margin
                    // A Tab stop, toggled by Space or Enter; a click leaves the focus where it was.
                    focusPolicy: Qt.TabFocus
                    background: Rectangle {
                        color: includeGearSwitch.down ? Theme.separator : "transparent"
                        border.width: includeGearSwitch.activeFocus ? 2 : 0
                        border.color: Theme.accent
                    }
                    text: Lang.t("Include gear list", "Incluir lista de material")
                    Accessible.name: text
                    font: Theme.body
                    checked: logic.includeGear
                    onToggled: logic.includeGear = checked
                }
                Rectangle { Layout.fillWidth: true; Layout.leftMargin: Theme.margin; implicitHeight: 1; color: Theme.separator }
                SwitchDelegate {
                    id: includeOnSetSwitch
                    objectName: "includeOnSetSwitch"
                    Layout.fillWidth: true
                    leftPadding: Theme.margin
                    // A Tab stop, toggled by Space or Enter; a click leaves the focus where it was.
                    focusPolicy: Qt.TabFocus
                    background: Rectangle {
                        color: includeOnSetSwitch.down ? Theme.separator : "transparent"
                        border.width: includeOnSetSwitch.activeFocus ? 2 : 0
                        border.color: Theme.accent
                    }
                    text: Lang.t("Include on-the-day checklist", "Incluir checklist do dia")
                    Accessible.name: text
                    font: Theme.body
                    checked: logic.includeOnSet
                    onToggled: logic.includeOnSet = checked
                }
            }

            Button {
                id: createButton
                objectName: "createPdfButton"
                visible: logic.file === ""
                enabled: !logic.working && page.shoot !== null
                Layout.fillWidth: true
                Layout.minimumHeight: 44
                highlighted: true
                font.capitalization: Font.MixedCase
                text: logic.working ? Lang.t("Creating PDF…", "A criar o PDF…") : Lang.t("Create PDF", "Criar PDF")
                Accessible.name: text
                onClicked: logic.build()
                contentItem: RowLayout {
                    spacing: 4
                    Item { Layout.fillWidth: true }
                    BusyIndicator {
                        objectName: "pdfSpinner"
                        visible: logic.working
                        running: logic.working
                        Layout.preferredWidth: 22
                        Layout.preferredHeight: 22
                    }
                    ButtonLabel {
                        text: createButton.text
                        font: Theme.headline
                        color: createButton.enabled ? Theme.background : Theme.secondaryLabel
                    }
                    Item { Layout.fillWidth: true }
                }
            }

            // A plan with many pictures takes a while: how far it is, and a way out.
            ColumnLayout {
                objectName: "pdfProgress"
                visible: logic.working
                Layout.fillWidth: true
                spacing: Theme.spacing

                ProgressBar {
                    objectName: "pdfProgressBar"
                    Layout.fillWidth: true
                    from: 0
                    to: Math.max(1, logic.picturesTotal)
                    value: logic.picturesDone
                    // Pictures counted while they are made; then the printer, which tells nothing.
                    indeterminate: logic.progressText === ""
                    Accessible.name: Lang.t("PDF progress", "Progresso do PDF")
                }
                Label {
                    objectName: "pdfProgressText"
                    visible: text !== ""
                    Layout.fillWidth: true
                    text: logic.progressText
                    font: Theme.subheadline
                    color: Theme.secondaryLabel
                    horizontalAlignment: Text.AlignHCenter
                    elide: Text.ElideRight
                }
                Button {
                    objectName: "cancelPdfButton"
                    Layout.fillWidth: true
                    Layout.minimumHeight: 44
                    font.capitalization: Font.MixedCase
                    text: Lang.t("Cancel", "Cancelar")
                    Accessible.name: Lang.t("Cancel the PDF", "Cancelar o PDF")
                    onClicked: logic.cancel()
                }
            }

            ColumnLayout {
                objectName: "pdfActions"
                visible: logic.file !== ""
                Layout.fillWidth: true
                spacing: Theme.spacing

                Label {
                    objectName: "pdfFileName"
                    Layout.fillWidth: true
                    text: logic.fileName
                    textFormat: Text.PlainText
                    font: Theme.caption
                    color: Theme.secondaryLabel
                    horizontalAlignment: Text.AlignHCenter
                    elide: Text.ElideMiddle
                }
                Button {
                    objectName: "savePdfButton"
                    Layout.fillWidth: true
                    Layout.minimumHeight: 44
                    highlighted: true
                    font.capitalization: Font.MixedCase
                    icon.source: Symbols.source("square.and.arrow.down")
                    text: Lang.t("Save PDF As…", "Guardar PDF como…")
                    Accessible.name: text
                    onClicked: {
                        saveDialog.active = true
                        saveDialog.item.purpose = "pdf"
                        saveDialog.item.openAt(FilePickers.saveFolders(), logic.fileName)
                    }
                }
                RowLayout {
                    Layout.fillWidth: true
                    spacing: Theme.spacing
                    Button {
                        objectName: "openPdfButton"
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        Layout.minimumHeight: 44
                        font.capitalization: Font.MixedCase
                        text: Lang.t("Open", "Abrir")
                        Accessible.name: Lang.t("Open PDF", "Abrir PDF")
                        onClicked: logic.openFile()
                    }
                    Button {
                        objectName: "showPdfButton"
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        Layout.minimumHeight: 44
                        font.capitalization: Font.MixedCase
                        text: Lang.t("Show in Folder", "Mostrar na pasta")
                        Accessible.name: text
                        onClicked: logic.showInFolder()
                    }
                }

                // After "Open", or when the desktop could not open or show
                // it: where the file is, to copy.
                ColumnLayout {
                    objectName: "pdfWhere"
                    visible: logic.openFailure !== "" || logic.openAsked
                    Layout.fillWidth: true
                    spacing: 4
                    Label {
                        objectName: "pdfSavedNote"
                        visible: logic.openFailure === ""
                        Layout.fillWidth: true
                        Layout.leftMargin: 22
                        text: Lang.t("Asked this computer to open the PDF. It is saved here:",
                                     "Pedido a este computador que abra o PDF. Está guardado aqui:")
                        font: Theme.subheadline
                        color: Theme.secondaryLabel
                        wrapMode: Text.WordWrap
                    }
                    RowLayout {
                        objectName: "pdfOpenFailure"
                        visible: logic.openFailure !== ""
                        Layout.fillWidth: true
                        spacing: 6
                        SymbolIcon {
                            Layout.alignment: Qt.AlignTop
                            symbol: "exclamationmark.triangle"
                            size: 16
                            color: Theme.fail
                        }
                        Label {
                            objectName: "pdfOpenFailureText"
                            Layout.fillWidth: true
                            text: logic.openFailure
                            textFormat: Text.PlainText
                            font: Theme.subheadline
                            color: Theme.fail
                            wrapMode: Text.WordWrap
                        }
                    }
                    TextEdit {
                        objectName: "pdfFullPath"
                        Layout.fillWidth: true
                        Layout.leftMargin: 22
                        text: logic.file
                        textFormat: TextEdit.PlainText
                        readOnly: true
                        selectByMouse: true
                        selectByKeyboard: true
                        activeFocusOnPress: true
                        wrapMode: TextEdit.WrapAnywhere
                        font: Theme.subheadline
                        color: Theme.label
                        selectionColor: Theme.accent
                        selectedTextColor: Theme.background
                        Accessible.name: Lang.t("Where the PDF is", "Onde está o PDF")
                    }
                }
            }
        }
    }

    function showSaveDialog(file) {
        saveDialog.active = true
        saveDialog.item.purpose = "pdf"
        saveDialog.item.openOn(file)
    }
    property url chosenFile
    Loader {
        id: saveDialog
        active: false
        source: "PlanFileDialog.qml"
        Connections {
            target: saveDialog.item
            function onChosen(file) {
                page.chosenFile = file
                // The dialog looked whether the file is there, off the window's thread.
                if (saveDialog.item.replacing) {
                    replaceQuestion.fileName = logic.saveFileName(file)
                    replaceQuestion.open()
                } else {
                    logic.saveAs(file)
                }
            }
        }
    }
    ReplaceFileQuestion {
        id: replaceQuestion
        onReplaceChosen: logic.saveAs(page.chosenFile)
        // Back to the dialog, at the same name, for another name or folder.
        onCancelChosen: page.showSaveDialog(page.chosenFile)
    }

    // The copy is written off the window's thread: the folder chosen may be
    // on a card that stops answering.
    FileSavingPopup {
        saving: logic.saving
        fileName: logic.saveFileName(page.chosenFile)
        problem: logic.saveProblem
        onStopChosen: logic.stopSaving()
    }

    ShootAlert {
        id: failureAlert
        objectName: "pdfFailureAlert"
        title: Lang.t("Couldn't create the PDF", "Não foi possível criar o PDF")
        message: logic.failure
        onClosed: logic.clearFailed()
    }

    ShootAlert {
        id: saveAlert
        objectName: "pdfSaveAlert"
        title: Lang.t("Couldn't save the PDF", "Não foi possível guardar o PDF")
        message: logic.saveFailure
        onClosed: logic.clearSaveFailed()
    }
}
