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

    Label {
        text: row.label
        font: Theme.body
        color: Theme.label
    }
    Item { Layout.fillWidth: true }
    ComboBox {
        id: box
        objectName: "picker"
        Layout.maximumWidth: Math.max(120, row.width * 0.62)
        Layout.preferredWidth: Math.min(implicitWidth, Layout.maximumWidth)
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
