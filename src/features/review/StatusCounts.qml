import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lomvu

// How many checks failed, warned and passed; statuses without any are left out.
RowLayout {
    id: counts
    // [{status, count}]
    property var model: []
    property font font: Theme.caption
    // False inside a row heard as one element, which says the counts itself.
    property bool heard: true

    spacing: 10

    Repeater {
        model: counts.model
        delegate: RowLayout {
            id: entry
            required property var modelData
            objectName: "statusCount_" + modelData.status
            spacing: 3
            StatusSymbol {
                id: mark
                status: entry.modelData.status
                size: counts.font.pixelSize + 2
                // The count's own name says the status.
                Accessible.ignored: true
            }
            Label {
                text: entry.modelData.count
                Accessible.name: entry.modelData.spoken
                Accessible.ignored: !counts.heard
                font.pixelSize: counts.font.pixelSize
                font.weight: Font.DemiBold
                color: mark.color
            }
        }
    }
}
