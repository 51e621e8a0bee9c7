import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lomvu

// Shown while a file the user chose is written: the write runs off the
// window's thread, and a drive that stops answering is said to, with a way
// to stop waiting for it. It opens and closes with `saving`. A close of the
// window meanwhile waits for the write, and says so here.
//
// A dialog named by what it shows, and said once. The keyboard goes in as it
// opens, so that a screen reader says it: to the dialog itself while there is
// nothing to do (PopupFocus), to "Stop Waiting" once the drive is said not to
// answer, heard with why.
Dialog {
    id: popup
    objectName: "fileSavingPopup"
    title: Lang.t("Saving “%1”…", "A guardar “%1”…").arg(popup.fileName)
    header: Item { visible: false }

    property bool saving: false
    // The file's name, and why the write has not ended (empty while all is well).
    property string fileName
    property string problem
    signal stopChosen()

    onSavingChanged: saving ? open() : close()
    // Once the button shows and says why.
    onProblemChanged: if (popup.problem !== "") Qt.callLater(popup.takeKeyboard)
    function takeKeyboard() {
        if (popup.opened && popup.problem !== "")
            stopButton.forceActiveFocus(Qt.TabFocusReason)
    }

    modal: true
    focus: true
    parent: Overlay.overlay
    anchors.centerIn: parent
    width: parent ? Math.min(400, parent.width - 4 * Theme.margin) : 320
    closePolicy: Popup.NoAutoClose
    padding: Theme.margin
    background: Rectangle {
        color: Theme.cardBackground
        radius: Theme.radius
    }

    contentItem: ColumnLayout {
        spacing: Theme.spacing
        Label {
            objectName: "fileSavingTitle"
            Layout.fillWidth: true
            text: popup.title
            textFormat: Text.PlainText
            font: Theme.headline
            color: Theme.label
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }
        BusyIndicator {
            objectName: "fileSavingIndicator"
            Layout.alignment: Qt.AlignHCenter
            running: popup.visible
            // The dialog is heard by the title already.
            Accessible.ignored: true
        }
        Label {
            objectName: "fileSavingProblem"
            visible: popup.problem !== ""
            Layout.fillWidth: true
            text: popup.problem
            textFormat: Text.PlainText
            font: Theme.body
            color: Theme.fail
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
        }
        // A close asked for meanwhile waits for the file.
        Label {
            objectName: "fileSavingClosing"
            visible: SaveStatus.closingAfterFile
            Layout.fillWidth: true
            text: Lang.t("Lomvu will close once the file is saved.",
                         "O Lomvu fecha quando o ficheiro estiver guardado.")
            textFormat: Text.PlainText
            font: Theme.body
            color: Theme.secondaryLabel
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
        }
        KitTextButton {
            id: stopButton
            objectName: "fileSavingStop"
            visible: popup.problem !== ""
            Layout.alignment: Qt.AlignHCenter
            text: Lang.t("Stop Waiting", "Deixar de esperar")
            Accessible.name: text
            Accessible.description: popup.problem
            onClicked: popup.stopChosen()
        }
    }
}
