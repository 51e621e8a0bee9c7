import QtQuick
import Lomvu

// The done mark of shot and checklist rows: an outline when open, filled
// green with a check when done; round for shots, square for checklist lines.
Rectangle {
    id: tick

    property bool done: false
    property bool round: true
    property int size: 22

    implicitWidth: size
    implicitHeight: size
    radius: round ? size / 2 : size * 0.22
    color: done ? Theme.pass : "transparent"
    border.width: done ? 0 : 1.5
    border.color: Theme.secondaryLabel

    // Ticking springs rather than snaps.
    Behavior on color { ColorAnimation { duration: 300; easing.type: Easing.OutBack } }
    scale: done ? 1 : 0.92
    Behavior on scale { SpringAnimation { spring: 4; damping: 0.35 } }

    SymbolIcon {
        anchors.centerIn: parent
        visible: tick.done
        symbol: "checkmark"
        size: Math.round(tick.size * 0.7)
        color: Theme.background
    }
}
