import QtQuick
import QtQuick.Controls
import Lomvu

// A borderless button: its text in the accent colour, or red when it destroys.
Button {
    id: button
    property bool destructive: false
    property color tint: destructive ? Theme.fail : Theme.accent

    flat: true
    font: Theme.body
    topInset: 0
    bottomInset: 0
    topPadding: 10
    bottomPadding: 10
    contentItem: ButtonLabel {
        text: button.text
        textFormat: Text.PlainText
        font: button.font
        color: button.enabled ? button.tint : Theme.tertiaryLabel
        elide: Text.ElideRight
        verticalAlignment: Text.AlignVCenter
    }
}
