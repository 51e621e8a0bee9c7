import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lomvu

// Camera-specific advice under a heading naming the camera it is written for.
Rectangle {
    id: box

    property string text
    property string cameraName
    property string title
    property string symbol

    Layout.fillWidth: true
    implicitHeight: column.implicitHeight + 24
    radius: 12
    color: Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 0.1)

    ColumnLayout {
        id: column
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 12
        spacing: 6

        FontMetrics {
            id: titleMetrics
            font: titleLabel.font
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 6
            SymbolIcon {
                objectName: "cameraBoxSymbol"
                Layout.alignment: Qt.AlignTop
                // Level with the title's first line.
                Layout.topMargin: Math.max(0, (titleMetrics.height - size) / 2)
                symbol: box.symbol
                size: 14
                color: Theme.accent
            }
            Label {
                id: titleLabel
                objectName: "cameraBoxTitle"
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignTop
                text: box.title + " · " + box.cameraName
                textFormat: Text.PlainText
                font.pixelSize: Theme.caption.pixelSize
                font.weight: Font.Bold
                color: Theme.accent
                wrapMode: Text.WordWrap
            }
        }
        Label {
            objectName: "cameraBoxText"
            Layout.fillWidth: true
            text: box.text
            textFormat: Text.PlainText
            font: Theme.subheadline
            color: Theme.label
            wrapMode: Text.WordWrap
        }
    }
}
