import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lomvu

// The import flow's presentations over a host screen: the file picker, the
// question when a shoot of the same title exists, and the failure alert.
// `imported` hands over each shoot the flow inserted.
Item {
    id: flow

    signal imported(QtObject shoot)

    readonly property alias transfer: transfer
    readonly property alias duplicateDialog: duplicate
    readonly property alias errorAlert: errorAlert

    // Opens the file picker.
    function pick() {
        picker.active = true
        picker.item.purpose = "import"
        // Where plans are kept, never the process's working folder (which
        // can be the application's own data).
        picker.item.openAt(FilePickers.planFolders(), "")
    }

    PlanTransfer {
        id: transfer
        onImported: shoot => flow.imported(shoot)
    }

    Connections {
        target: transfer
        function onBusyChanged() {
            if (transfer.busy)
                progress.open()
            else
                progress.close()
        }
        function onPendingChanged() {
            if (transfer.pending) {
                // Opening over a closing dialog ends its close first; only then
                // does the dialog stand for the new plan.
                duplicate.open()
                duplicate.shownFor = transfer.pendingId
            } else {
                duplicate.close()
            }
        }
        function onErrorChanged() {
            if (transfer.error !== "")
                errorAlert.open()
        }
    }

    Loader {
        id: picker
        objectName: "importPicker"
        active: false
        source: "PlanFileDialog.qml"
        Connections {
            target: picker.item
            function onChosen(file) {
                FilePickers.rememberPlanFolder(file)
                transfer.importFile(file)
            }
        }
    }

    Dialog {
        id: duplicate
        objectName: "duplicatePlanDialog"
        modal: true
        parent: Overlay.overlay
        anchors.centerIn: parent
        width: parent ? Math.min(420, parent.width - 4 * Theme.margin) : 320
        closePolicy: Popup.CloseOnEscape
        padding: Theme.margin
        title: Lang.t("Import plan", "Importar plano")
        // Any way of closing it without a choice leaves the store as it is.
        property int shownFor: -1
        onClosed: transfer.dismiss(shownFor)

        background: Rectangle {
            color: Theme.cardBackground
            radius: Theme.radius
        }

        header: Label {
            text: duplicate.title
            font: Theme.headline
            color: Theme.label
            horizontalAlignment: Text.AlignHCenter
            topPadding: Theme.margin
        }

        contentItem: ColumnLayout {
            spacing: Theme.spacing
            Label {
                objectName: "duplicateMessage"
                Layout.fillWidth: true
                Layout.bottomMargin: Theme.spacing
                text: transfer.pendingMessage
                textFormat: Text.PlainText
                font: Theme.body
                color: Theme.label
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignHCenter
            }
            Button {
                objectName: "replaceButton"
                Layout.fillWidth: true
                text: Lang.t("Replace it", "Substituir")
                Accessible.name: text
                font.capitalization: Font.MixedCase
                flat: true
                onClicked: transfer.replace()
                contentItem: ButtonLabel {
                    text: parent.text
                    font: parent.font
                    color: Theme.fail
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
            }
            Button {
                objectName: "keepBothButton"
                Layout.fillWidth: true
                text: Lang.t("Keep both (import as a copy)", "Ficar com as duas (importar como cópia)")
                Accessible.name: text
                font.capitalization: Font.MixedCase
                flat: true
                onClicked: transfer.keepBoth()
            }
            Button {
                objectName: "cancelImportButton"
                Layout.fillWidth: true
                text: Lang.t("Cancel", "Cancelar")
                Accessible.name: text
                font.capitalization: Font.MixedCase
                font.bold: true
                flat: true
                onClicked: transfer.cancel()
            }
        }
    }

    // A long plan takes a moment to read and store: the window stays live and
    // shows how far it is. A dialog, so that a reader told of it as it takes
    // the keyboard hears it by what it shows.
    Dialog {
        id: progress
        objectName: "importProgress"
        title: Lang.t("Importing the plan…", "A importar o plano…")
        header: Item { visible: false }
        modal: true
        parent: Overlay.overlay
        anchors.centerIn: parent
        width: parent ? Math.min(360, parent.width - 4 * Theme.margin) : 320
        closePolicy: Popup.NoAutoClose
        padding: Theme.margin
        background: Rectangle {
            color: Theme.cardBackground
            radius: Theme.radius
        }
        contentItem: ColumnLayout {
            spacing: Theme.spacing
            Label {
                Layout.fillWidth: true
                text: progress.title
                font: Theme.headline
                color: Theme.label
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
            }
            ProgressBar {
                objectName: "importProgressBar"
                Layout.fillWidth: true
                from: 0
                to: 1
                value: transfer.progress
                Accessible.name: Lang.t("Import progress", "Progresso da importação")
            }
        }
    }

    ShootAlert {
        id: errorAlert
        objectName: "importErrorAlert"
        title: Lang.t("Couldn't import the plan", "Não foi possível importar o plano")
        message: transfer.error
        onClosed: transfer.clearError()
    }
}
