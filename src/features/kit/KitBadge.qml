import QtQuick
import QtQuick.Controls
import Lomvu

// A small bold word on a capsule of its own colour.
Label {
    id: badge
    property color tint: Theme.accent

    font.family: Theme.caption2.family
    font.pixelSize: Theme.caption2.pixelSize
    font.bold: true
    color: tint
    leftPadding: 6
    rightPadding: 6
    topPadding: 2
    bottomPadding: 2
    background: Rectangle {
        radius: height / 2
        color: Qt.rgba(badge.tint.r, badge.tint.g, badge.tint.b, 0.12)
    }
}
