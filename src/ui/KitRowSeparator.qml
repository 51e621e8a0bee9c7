import QtQuick
import QtQuick.Layouts
import Lomvu

// The hairline above every row of a group but the first, indented like the
// row's text. Works as a layout row and as a plain child of a row.
Item {
    property real inset: Theme.margin

    Layout.fillWidth: true
    width: parent ? parent.width : 0
    implicitWidth: inset + 1
    implicitHeight: 1

    Rectangle {
        anchors.fill: parent
        anchors.leftMargin: parent.inset
        color: Theme.separator
    }
}
