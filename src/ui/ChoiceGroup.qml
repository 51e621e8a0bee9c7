import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lomvu

// A segmented picker: one `ChoiceOption` per segment, side by side on a
// track. `current` is the chosen segment's index, bound from the model (-1
// when none matches: an unknown stored value chooses nothing); `activated`
// asks for another, and `current` follows only when the model does.
Rectangle {
    id: group

    // Each: {text, symbol, name (the option's objectName), spoken (what a
    // screen reader hears, when more than the text)}; all but text optional.
    property var segments: []
    property int current: -1
    // Segments share the width equally; false: each as wide as its words.
    property bool equalWidths: true
    property font font: Theme.subheadline
    signal activated(int index)

    implicitWidth: row.implicitWidth + 4
    implicitHeight: Math.max(36, row.implicitHeight + 4)
    radius: 9
    color: Theme.separator
    Accessible.role: Accessible.Grouping

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.margins: 2
        spacing: 2

        Repeater {
            model: group.segments
            delegate: ChoiceOption {
                required property var modelData
                required property int index
                objectName: modelData.name || ("segment" + index)
                Layout.fillWidth: group.equalWidths
                Layout.fillHeight: true
                Layout.preferredWidth: group.equalWidths ? 1 : implicitWidth
                text: modelData.text
                symbol: modelData.symbol || ""
                font: group.font
                Accessible.name: modelData.spoken || modelData.text
                chosen: index === group.current
                onClicked: group.activated(index)
            }
        }
    }
}
