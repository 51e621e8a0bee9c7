import QtQuick
import QtQuick.Controls
import Lomvu

// Exporting one shoot's plan, from the file dialog to the written file or
// the reason there is none. It belongs to the window (opened as a cover), so
// a width change that takes the shoot's page away does not take the export
// with it; it goes once nothing of it is open.
Item {
    id: flow
    objectName: "exportPicker"

    property QtObject shoot: null
    // The file dialog, loaded on first use so that it is not part of start-up.
    readonly property alias item: picker.item

    function open() {
        picker.active = true
        picker.item.purpose = "export"
        picker.item.openAt(FilePickers.planFolders(), transfer.suggestedFileName(flow.shoot))
    }

    function showPicker(file) {
        picker.active = true
        picker.item.purpose = "export"
        picker.item.openOn(file)
    }

    property url chosenFile
    function save(file) {
        flow.chosenFile = file
        // The dialog looked whether the file is there, off the window's thread.
        if (picker.item.replacing) {
            replaceQuestion.fileName = transfer.exportFileName(file)
            replaceQuestion.open()
            return
        }
        write()
    }
    // Off the window's thread: the folder chosen may be on a card that stops answering.
    function write() {
        transfer.exportTo(flow.shoot, flow.chosenFile)
    }

    // Destroyed once the last of its dialogs has closed, after that close has returned.
    function finish() { Qt.callLater(flow.finishIfIdle) }
    function finishIfIdle() {
        if (picker.item && picker.item.visible)
            return
        if (replaceQuestion.visible || exportAlert.visible || transfer.saving || savingPopup.visible)
            return
        flow.destroy()
    }

    PlanTransfer {
        id: transfer
        onExportErrorChanged: if (exportError !== "") exportAlert.open()
        onExported: flow.finish()
    }

    Loader {
        id: picker
        active: false
        source: "PlanFileDialog.qml"
        Connections {
            target: picker.item
            function onChosen(file) { flow.save(file) }
            // Once it has wholly closed (its closing transition too), by
            // Escape, Cancel or a choice: a dialog still fading counts as open.
            function onClosed() { flow.finish() }
        }
    }

    ReplaceFileQuestion {
        id: replaceQuestion
        onReplaceChosen: flow.write()
        // Back to the dialog, at the same name, for another name or folder.
        onCancelChosen: flow.showPicker(flow.chosenFile)
    }

    FileSavingPopup {
        id: savingPopup
        saving: transfer.saving
        fileName: transfer.exportFileName(flow.chosenFile)
        problem: transfer.saveProblem
        onStopChosen: transfer.stopSaving()
        onClosed: flow.finish()
    }

    ShootAlert {
        id: exportAlert
        objectName: "exportErrorAlert"
        title: Lang.t("Couldn't export the plan", "Não foi possível exportar o plano")
        message: transfer.exportError
        onClosed: {
            transfer.clearExportError()
            flow.finish()
        }
    }
}
