import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lomvu

// A labelled choice among {value, text} entries; a stored value that is none
// of them shows no entry chosen and stays until the user picks one.
Item {
    id: picker

    property string label
    property var entries: []
    property string value
    signal picked(string value)

    readonly property alias currentText: box.currentText
    readonly property alias displayText: box.displayText

    // Beside the label where the longest entry fits; otherwise under it, as
    // wide as the row allows, so the chosen entry always shows whole.
    readonly property bool stacked: box.implicitWidth + title.implicitWidth + Theme.spacing > width
    readonly property real boxWidth: stacked ? Math.min(box.implicitWidth, width) : box.implicitWidth

    Layout.fillWidth: true
    Layout.leftMargin: Theme.margin
    Layout.rightMargin: Theme.margin
    Layout.topMargin: 4
    Layout.bottomMargin: 4
    implicitHeight: stacked ? title.implicitHeight + 4 + box.implicitHeight
                            : Math.max(title.implicitHeight, box.implicitHeight)
    implicitWidth: title.implicitWidth + Theme.spacing + box.implicitWidth

    // Placed by hand: a row layout kept the box at the width it had before
    // its entries were measured, a few pixels wide.
    Label {
        id: title
        x: 0
        y: picker.stacked ? 0 : (picker.height - height) / 2
        width: picker.stacked ? picker.width : picker.width - box.width - Theme.spacing
        text: picker.label
        font: Theme.body
        color: Theme.label
        wrapMode: Text.WordWrap
    }
    ComboBox {
        id: box
        objectName: picker.objectName + "Combo"
        Accessible.name: picker.label
        implicitContentWidthPolicy: ComboBox.WidestText
        x: picker.width - width
        y: picker.stacked ? title.height + 4 : (picker.height - height) / 2
        width: picker.boxWidth
        // The list shows every entry whole even where the closed box is narrower.
        popup.width: Math.max(width, implicitWidth)
        popup.leftMargin: Theme.spacing
        popup.rightMargin: Theme.spacing
        font: Theme.body
        model: picker.entries
        textRole: "text"
        valueRole: "value"
        currentIndex: picker.entries.findIndex(e => e.value === picker.value)
        displayText: currentIndex < 0 ? "" : currentText
        onActivated: index => {
            picker.picked(picker.entries[index].value);
            currentIndex = Qt.binding(() => picker.entries.findIndex(e => e.value === picker.value));
        }
    }
}
