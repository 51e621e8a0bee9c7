import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lomvu

// A small modal alert: a title, an optional message from outside (shown as
// plain text) and one "OK" button that only closes it. It is named by its
// title, and its button takes the keyboard as it opens (PopupFocus), heard
// with the message: a screen reader says the alert, and Return closes it.
Dialog {
    id: alert

    property string message

    modal: true
    focus: true
    parent: Overlay.overlay
    anchors.centerIn: parent
    width: parent ? Math.min(400, parent.width - 4 * Theme.margin) : 320
    closePolicy: Popup.CloseOnEscape
    padding: Theme.margin

    background: Rectangle {
        color: Theme.cardBackground
        radius: Theme.radius
    }

    // The title is laid out with the message rather than as the dialog's
    // header: two wrapped texts in header and content make the dialog's
    // height chase itself whenever the window's width changes.
    header: Item { visible: false }

    contentItem: ColumnLayout {
        spacing: Theme.margin
        Label {
            objectName: "alertTitle"
            Layout.fillWidth: true
            text: alert.title
            textFormat: Text.PlainText
            font: Theme.headline
            color: Theme.label
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
        }
        Label {
            objectName: "alertMessage"
            Layout.fillWidth: true
            visible: alert.message !== ""
            text: alert.message
            textFormat: Text.PlainText
            font: Theme.body
            color: Theme.label
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
        }
    }

    footer: DialogButtonBox {
        Button {
            id: okButton
            objectName: "alertOkButton"
            text: "OK"
            flat: true
            Accessible.name: text
            Accessible.description: alert.message
            DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
        }
    }
}
