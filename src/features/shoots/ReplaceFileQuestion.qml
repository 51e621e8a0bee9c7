import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lomvu

// Asked before a save writes over a file that exists: Replace writes, Cancel
// (or Escape) leaves the file as it is.
Dialog {
    id: question
    objectName: "replaceFileQuestion"

    // The name of the file that would be replaced.
    property string fileName
    signal replaceChosen()
    signal cancelChosen()

    // Closing by any way but Replace counts as Cancel.
    property bool replacing: false
    onAboutToShow: replacing = false
    onClosed: if (!replacing) cancelChosen()

    modal: true
    // Its first button holds the keyboard from the start (PopupFocus), so
    // that a screen reader says the question and Return answers it.
    focus: true
    parent: Overlay.overlay
    anchors.centerIn: parent
    width: parent ? Math.min(420, parent.width - 4 * Theme.margin) : 320
    closePolicy: Popup.CloseOnEscape
    padding: Theme.margin
    title: Lang.t("Replace “%1”?", "Substituir “%1”?").arg(fileName)

    background: Rectangle {
        color: Theme.cardBackground
        radius: Theme.radius
    }

    header: Label {
        objectName: "replaceFileTitle"
        text: question.title
        textFormat: Text.PlainText
        font: Theme.headline
        color: Theme.label
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
        topPadding: Theme.margin
        leftPadding: Theme.margin
        rightPadding: Theme.margin
    }

    contentItem: ColumnLayout {
        spacing: Theme.spacing
        Label {
            objectName: "replaceFileMessage"
            Layout.fillWidth: true
            Layout.bottomMargin: Theme.spacing
            text: Lang.t("A file with this name already exists in this folder. If you replace it, what it holds now is lost.",
                         "Já existe um ficheiro com este nome nesta pasta. Se o substituíres, o que tem agora perde-se.")
            font: Theme.body
            color: Theme.label
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
        }
        KitTextButton {
            id: replaceButton
            objectName: "replaceFileButton"
            Layout.fillWidth: true
            destructive: true
            text: Lang.t("Replace", "Substituir")
            Accessible.name: text
            onClicked: {
                question.replacing = true
                question.close()
                question.replaceChosen()
            }
        }
        KitTextButton {
            objectName: "keepFileButton"
            Layout.fillWidth: true
            text: Lang.t("Cancel", "Cancelar")
            Accessible.name: text
            onClicked: question.close()
        }
    }
}
