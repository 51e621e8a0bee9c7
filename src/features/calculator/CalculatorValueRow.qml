import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lomvu

// A read-only label and value on a calculator form.
RowLayout {
    id: row

    property string label
    property string value
    property color labelColor: Theme.label
    property color valueColor: Theme.secondaryLabel

    Layout.fillWidth: true
    Layout.leftMargin: Theme.margin
    Layout.rightMargin: Theme.margin
    Layout.topMargin: 11
    Layout.bottomMargin: 11
    spacing: Theme.spacing

    Label {
        text: row.label
        font: Theme.body
        color: row.labelColor
    }
    Label {
        objectName: "setupValue"
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignRight
        text: row.value
        textFormat: Text.PlainText
        font: Theme.body
        color: row.valueColor
        wrapMode: Text.WordWrap
    }
}
