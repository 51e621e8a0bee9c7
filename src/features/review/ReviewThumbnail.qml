import QtQuick
import Lomvu

// A review's picture, or a placeholder for its kind when there is none or it
// cannot be decoded. The caller sizes and clips it.
Item {
    id: thumb
    // A data URL, or empty.
    property string source
    property bool isPhoto: false

    Image {
        id: image
        objectName: "thumbnailImage"
        anchors.fill: parent
        source: thumb.source
        fillMode: Image.PreserveAspectCrop
        asynchronous: true
        visible: status === Image.Ready
    }
    Rectangle {
        objectName: "thumbnailPlaceholder"
        anchors.fill: parent
        visible: image.status !== Image.Ready
        color: Qt.rgba(Theme.secondaryLabel.r, Theme.secondaryLabel.g, Theme.secondaryLabel.b, 0.15)
        SymbolIcon {
            objectName: "placeholderSymbol"
            anchors.centerIn: parent
            symbol: thumb.isPhoto ? "photo" : "film"
            size: Math.max(16, Math.min(parent.height / 2, 48))
            color: Theme.secondaryLabel
        }
    }
}
