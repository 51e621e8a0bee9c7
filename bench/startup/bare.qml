import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material

// The reference: a Material window with a toolbar and a line of text.
ApplicationWindow {
    width: 1280
    height: 800
    visible: true
    title: "Bare"
    Material.theme: Material.Light

    header: ToolBar {
        Label {
            anchors.centerIn: parent
            text: "Bare window"
        }
    }

    Label {
        anchors.centerIn: parent
        text: "Hello"
    }
}
