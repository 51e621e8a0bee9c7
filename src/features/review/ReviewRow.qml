import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lomvu

// One saved review: thumbnail, title, date and status counts. Callers wrap it
// in their own link.
RowLayout {
    id: row
    property QtObject record: null
    readonly property string title: logic.title
    // What the row shows under its title, for a screen reader: the row that
    // holds it is heard as one element, so its texts are not heard apart.
    readonly property string spoken: [logic.dateText].concat(logic.counts.map(c => c.spoken)).join(", ")

    spacing: 12

    ReviewRowLogic {
        id: logic
        record: row.record
    }

    // Drawn on the row's own background colour, which rounds its corners.
    property color backdrop: Theme.cardBackground

    Item {
        Layout.preferredWidth: 72
        Layout.preferredHeight: 48
        Layout.alignment: Qt.AlignVCenter
        clip: true
        ReviewThumbnail {
            anchors.fill: parent
            source: logic.thumbnail
            isPhoto: logic.isPhoto
        }
        CornerMask {
            anchors.fill: parent
            radius: 6
            color: row.backdrop
        }
    }

    ColumnLayout {
        Layout.fillWidth: true
        spacing: 3
        Label {
            objectName: "reviewRowTitle"
            Layout.fillWidth: true
            text: logic.title
            textFormat: Text.PlainText
            font: Theme.headline
            color: Theme.label
            elide: Text.ElideRight
            maximumLineCount: 1
            Accessible.ignored: true
        }
        Label {
            Layout.fillWidth: true
            text: logic.dateText
            font: Theme.caption
            color: Theme.secondaryLabel
            elide: Text.ElideRight
            Accessible.ignored: true
        }
        StatusCounts {
            model: logic.counts
            heard: false
        }
    }
}
