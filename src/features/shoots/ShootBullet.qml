import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lomvu

// One advice line with a small accent dot level with its first line.
RowLayout {
    property alias text: line.text

    Layout.fillWidth: true
    Layout.leftMargin: Theme.margin
    Layout.rightMargin: Theme.margin
    Layout.topMargin: 6
    Layout.bottomMargin: 6
    spacing: 10

    Rectangle {
        Layout.alignment: Qt.AlignTop
        Layout.topMargin: line.font.pixelSize / 2
        width: 6
        height: 6
        radius: 3
        color: Theme.accent
    }
    Label {
        id: line
        Layout.fillWidth: true
        font: Theme.body
        color: Theme.label
        wrapMode: Text.WordWrap
    }
}
