import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lomvu

// One advice line with a small accent dot level with its first line.
// Placed by hand: in a row layout a wrapping line kept the one-line height
// it had before its width was known, and the lines below overlapped it.
Item {
    id: bullet
    property alias text: line.text

    Layout.fillWidth: true
    Layout.leftMargin: Theme.margin
    Layout.rightMargin: Theme.margin
    Layout.topMargin: 6
    Layout.bottomMargin: 6
    implicitWidth: 16 + line.implicitWidth
    implicitHeight: line.implicitHeight

    Rectangle {
        y: line.font.pixelSize / 2
        width: 6
        height: 6
        radius: 3
        color: Theme.accent
    }
    Label {
        id: line
        objectName: "bulletText"
        x: 16
        width: bullet.width - x
        font: Theme.body
        color: Theme.label
        wrapMode: Text.WordWrap
    }
}
