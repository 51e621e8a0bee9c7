import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lomvu

// Calculator settings as tiles in rows of three: each tile a small label over
// a bold value, the value tinted when highlighted. `tiles` holds
// {label, value, highlight} entries (the video result gives six).
GridLayout {
    id: grid

    property var tiles: []
    // Space above and below a tile's text.
    property int tilePadding: 10
    // Dark screens pass their own text colours.
    property color labelColor: Theme.secondaryLabel
    property color valueColor: Theme.label
    property color highlightColor: Theme.accent

    columns: 3
    columnSpacing: 10
    rowSpacing: 10

    Repeater {
        model: grid.tiles

        Rectangle {
            required property var modelData
            objectName: "settingsTile"
            Layout.fillWidth: true
            Layout.preferredWidth: 1 // equal shares of the row
            implicitHeight: column.implicitHeight + 2 * grid.tilePadding
            radius: 10
            color: Qt.rgba(Theme.tertiaryLabel.r, Theme.tertiaryLabel.g, Theme.tertiaryLabel.b, 0.18)

            ColumnLayout {
                id: column
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.margins: 2
                anchors.verticalCenter: parent.verticalCenter
                spacing: 2

                Label {
                    objectName: "tileLabel"
                    Layout.alignment: Qt.AlignHCenter
                    text: modelData.label
                    font.family: Theme.caption2.family
                    font.pixelSize: Theme.caption2.pixelSize
                    font.weight: Font.DemiBold
                    color: grid.labelColor
                }
                Label {
                    objectName: "tileValue"
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    text: modelData.value
                    font.family: Theme.title2.family
                    font.pixelSize: Theme.title2.pixelSize
                    font.weight: Font.Bold
                    color: modelData.highlight ? grid.highlightColor : grid.valueColor
                    // Shrinks to 60 % before it takes a second line ("ND64 (6 stops)" on a phone).
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: Math.round(Theme.title2.pixelSize * 0.6)
                    maximumLineCount: 2
                    wrapMode: Text.WordWrap
                    elide: Text.ElideRight
                }
            }
        }
    }
}
