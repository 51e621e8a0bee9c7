import QtQuick
import QtQuick.Controls
import Lomvu

// A small capsule with monospaced text, cut in the middle when it does not fit.
Label {
    id: chip
    property bool dark: false
    leftPadding: 6
    rightPadding: 6
    topPadding: 2
    bottomPadding: 2
    textFormat: Text.PlainText
    font.family: "monospace"
    font.pixelSize: Theme.caption.pixelSize
    color: dark ? Theme.darkLabel : Theme.label
    elide: Text.ElideMiddle
    maximumLineCount: 1
    background: Rectangle {
        radius: height / 2
        color: Qt.rgba(0.46, 0.46, 0.5, chip.dark ? 0.35 : 0.12)
    }
}
