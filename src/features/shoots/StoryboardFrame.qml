import QtQuick
import QtQuick.Controls
import Lomvu

// A shot's stored image as a portrait 9:16 frame; bytes that are no image
// show the photo symbol instead.
Rectangle {
    id: frame

    property QtObject shot: null
    property real frameWidth: 44

    implicitWidth: frameWidth
    implicitHeight: StoryboardLogic.frameHeight(frameWidth)
    radius: StoryboardLogic.cornerRadius(frameWidth)
    color: Qt.rgba(Theme.secondaryLabel.r, Theme.secondaryLabel.g, Theme.secondaryLabel.b, 0.12)
    Accessible.name: Lang.t("Storyboard frame", "Frame do storyboard")

    StoryboardImage {
        id: image
        anchors.fill: parent
        shot: frame.shot
        radius: frame.radius
    }
    SymbolIcon {
        anchors.centerIn: parent
        visible: !image.decoded
        symbol: "photo"
        size: Math.min(20, frame.frameWidth * 0.5)
        color: Theme.secondaryLabel
    }
}
