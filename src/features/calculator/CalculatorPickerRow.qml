import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lomvu

// A labelled choice on a calculator form. The selection follows `selected`
// (-1 shows no option); a pick is only reported, the owner decides.
RowLayout {
    id: row

    property string label
    property var options: []
    property int selected: -1
    signal picked(int index)

    Layout.fillWidth: true
    Layout.leftMargin: Theme.margin
    Layout.rightMargin: Theme.margin
    Layout.topMargin: 4
    Layout.bottomMargin: 4
    spacing: Theme.spacing

    readonly property real widestOption: measure.implicitWidth

    // Lays every option out unseen, to size the box for the longest one.
    Column {
        id: measure
        visible: false
        Repeater {
            model: row.options
            Text {
                required property string modelData
                text: modelData
                font: Theme.body
            }
        }
    }

    Label {
        // Gives way to the box when both do not fit.
        Layout.fillWidth: true
        Layout.minimumWidth: 0
        wrapMode: Text.WordWrap
        text: row.label
        font: Theme.body
        color: Theme.label
    }
    ComboBox {
        id: box
        objectName: "picker"
        Accessible.name: row.label
        // Wide enough for the longest option, up to most of the row.
        Layout.maximumWidth: Math.max(120, row.width * 0.62)
        Layout.preferredWidth: Math.min(row.widestOption + leftPadding + rightPadding + (indicator ? indicator.width : 0)
                                        + 2 * Theme.spacing, Layout.maximumWidth)
        Layout.minimumWidth: Layout.preferredWidth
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
