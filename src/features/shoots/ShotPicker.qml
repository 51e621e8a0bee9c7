import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lomvu

// A labelled choice among {value, text} entries; a stored value that is none
// of them shows no entry chosen and stays until the user picks one.
RowLayout {
    id: picker

    property string label
    property var entries: []
    property string value
    signal picked(string value)

    Layout.fillWidth: true
    Layout.leftMargin: Theme.margin
    Layout.rightMargin: Theme.spacing

    Label {
        Layout.fillWidth: true
        text: picker.label
        font: Theme.body
        color: Theme.label
        wrapMode: Text.WordWrap
    }
    ComboBox {
        objectName: picker.objectName + "Combo"
        implicitContentWidthPolicy: ComboBox.WidestText
        Layout.preferredWidth: Math.min(Math.max(implicitWidth, 120), picker.width * 0.62)
        // The list shows every entry whole even where the closed box is narrower.
        popup.width: Math.max(width, implicitWidth)
        popup.leftMargin: Theme.spacing
        popup.rightMargin: Theme.spacing
        model: picker.entries
        textRole: "text"
        valueRole: "value"
        currentIndex: picker.entries.findIndex(e => e.value === picker.value)
        displayText: currentIndex < 0 ? "" : currentText
        onActivated: index => picker.picked(picker.entries[index].value)
    }
}
