import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Controls.Material.impl
import QtQuick.Layouts
import Lomvu

// A labelled choice on a calculator form. The selection follows `selected`
// (-1 shows no option); a pick is only reported, the owner decides.
Item {
    id: row

    property string label
    property var options: []
    property int selected: -1
    property color labelColor: Theme.label
    readonly property alias currentText: box.currentText
    signal picked(int index)

    // Side by side where the longest option fits beside the label; on a narrow
    // screen the box goes under the label and takes the row's width.
    readonly property bool stacked: box.implicitWidth + label.implicitWidth + Theme.spacing > width
    readonly property real boxWidth: stacked ? Math.min(box.implicitWidth, width) : box.implicitWidth

    Layout.fillWidth: true
    Layout.leftMargin: Theme.margin
    Layout.rightMargin: Theme.margin
    Layout.topMargin: 4
    Layout.bottomMargin: 4
    implicitHeight: stacked ? label.implicitHeight + 4 + box.implicitHeight
                            : Math.max(label.implicitHeight, box.implicitHeight)
    implicitWidth: label.implicitWidth + Theme.spacing + box.implicitWidth

    // Placed by hand: a row layout kept the box at the width it had before its
    // options were measured.
    Label {
        id: label
        x: 0
        y: row.stacked ? 0 : (row.height - height) / 2
        width: row.stacked ? row.width : row.width - box.width - Theme.spacing
        wrapMode: Text.WordWrap
        text: row.label
        font: Theme.body
        color: row.labelColor
    }
    ComboBox {
        id: box
        objectName: "picker"
        Accessible.name: row.label
        // Wide enough for the longest option (the style's own paddings and
        // arrow included), up to most of the row.
        implicitContentWidthPolicy: ComboBox.WidestText
        x: row.width - width
        y: row.stacked ? label.height + 4 : (row.height - height) / 2
        width: row.boxWidth
        popup.width: Math.max(width, implicitWidth)
        // The list it drops takes its colours from the box, as the box takes
        // them from its screen: the style's own list reads them from the
        // window, so on a dark screen it came up white (a light screen gets
        // the same white list either way).
        popup.background: Rectangle {
            radius: 2
            color: box.Material.dialogColor
            layer.enabled: box.enabled
            layer.effect: ElevationEffect { elevation: 8 }
        }
        delegate: MenuItem {
            required property int index
            required property string modelData
            width: ListView.view.width
            text: modelData
            Material.theme: box.Material.theme
            Material.foreground: box.currentIndex === index ? box.Material.accent : box.Material.foreground
            highlighted: box.highlightedIndex === index
            hoverEnabled: box.hoverEnabled
        }
        popup.leftMargin: Theme.spacing
        popup.rightMargin: Theme.spacing
        model: row.options
        currentIndex: row.selected
        displayText: currentIndex < 0 ? "" : currentText
        font: Theme.body
        onActivated: index => {
            row.picked(index);
            currentIndex = Qt.binding(() => row.selected);
        }
    }
}
