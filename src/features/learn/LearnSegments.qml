import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lomvu

// A segmented switch. `current` is the selected segment's index, or -1
// when none matches (an unknown stored value selects nothing).
Rectangle {
    id: root

    // Each: {text, symbol (optional)}.
    property var segments: []
    property int current: -1
    signal activated(int index)

    implicitHeight: 36
    radius: 9
    color: Theme.separator

    RowLayout {
        anchors.fill: parent
        anchors.margins: 2
        spacing: 2

        Repeater {
            model: root.segments
            delegate: AbstractButton {
                id: segment
                required property var modelData
                required property int index
                objectName: "segment" + index
                readonly property bool selected: index === root.current
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.preferredWidth: 1
                checkable: false
                Accessible.role: Accessible.PageTab
                Accessible.name: modelData.text
                background: Rectangle {
                    radius: 7
                    color: segment.selected ? Theme.cardBackground : "transparent"
                    border.color: segment.selected ? Theme.separator : "transparent"
                }
                contentItem: Item {
                    implicitHeight: row.implicitHeight
                    RowLayout {
                        id: row
                        anchors.centerIn: parent
                        width: Math.min(implicitWidth, parent.width)
                        spacing: 6
                        SymbolIcon {
                            visible: (segment.modelData.symbol || "") !== ""
                            symbol: segment.modelData.symbol || ""
                            size: 16
                            color: Theme.label
                        }
                        ButtonLabel {
                            Layout.fillWidth: true
                            text: segment.modelData.text
                            font.pixelSize: Theme.subheadline.pixelSize
                            font.weight: segment.selected ? Font.DemiBold : Font.Normal
                            color: Theme.label
                            elide: Text.ElideRight
                        }
                    }
                }
                onClicked: root.activated(index)
            }
        }
    }
}
