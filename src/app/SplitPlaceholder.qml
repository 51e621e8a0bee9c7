import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lomvu

// What the detail column shows until something is opened from the list.
Rectangle {
    id: placeholder
    objectName: "splitPlaceholder"

    property string symbol
    property string title
    property string detail

    color: Theme.groupedBackground

    ColumnLayout {
        anchors.centerIn: parent
        width: Math.min(parent.width - 2 * Theme.margin, 420)
        spacing: Theme.spacing

        SymbolIcon {
            Layout.alignment: Qt.AlignHCenter
            symbol: placeholder.symbol
            size: 48
            color: Theme.secondaryLabel
        }
        Label {
            objectName: "placeholderTitle"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: placeholder.title
            font: Theme.title2
            color: Theme.label
            wrapMode: Text.WordWrap
        }
        Label {
            objectName: "placeholderDetail"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: placeholder.detail
            font: Theme.subheadline
            color: Theme.secondaryLabel
            wrapMode: Text.WordWrap
        }
    }
}
