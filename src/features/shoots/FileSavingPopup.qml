import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lomvu

// Shown while a file the user chose is written: the write runs off the
// window's thread, and a drive that stops answering is said to, with a way
// to stop waiting for it. It opens and closes with `saving`.
Popup {
    id: popup
    objectName: "fileSavingPopup"

    property bool saving: false
    // The file's name, and why the write has not ended (empty while all is well).
    property string fileName
    property string problem
    signal stopChosen()

    onSavingChanged: saving ? open() : close()

    modal: true
    // The keyboard comes here, so that "Stop Waiting" is reached once shown.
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
            id: savingTitle
            objectName: "fileSavingTitle"
            Layout.fillWidth: true
            text: Lang.t("Saving “%1”…", "A guardar “%1”…").arg(popup.fileName)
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
            Accessible.name: savingTitle.text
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
        KitTextButton {
            objectName: "fileSavingStop"
            visible: popup.problem !== ""
            focus: visible
            Layout.alignment: Qt.AlignHCenter
            text: Lang.t("Stop Waiting", "Deixar de esperar")
            Accessible.name: text
            onClicked: popup.stopChosen()
        }
    }
}
