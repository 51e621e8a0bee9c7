import QtQuick
import Lomvu

// A technique's demonstration: its looping clip, a still image, the animated
// camera preview of its move, or a placeholder with its section's symbol.
// It has no size of its own; the caller sets the frame and the rounding.
Item {
    id: root

    property string techniqueId
    // A clip that overrides the technique's own media (the page's direction).
    property string clipName
    // Small previews prefer the lighter ".thumb" clip.
    property bool preview: false
    // Whether a screen reader hears the picture on its own; off where the
    // item around it speaks for it (a card, heard by its technique's name).
    property bool heard: true
    readonly property string kind: logic.kind

    TechniqueMediaLogic {
        id: logic
        techniqueId: root.techniqueId
        clipName: root.clipName
        preview: root.preview
    }

    // Moving pictures play only while some of them can be seen.
    ScreenPresence {
        id: presence
        item: root
    }

    // Keyed by the clip name: another clip makes a new player that starts
    // from its first frame, and the old one is stopped and released. The
    // player comes from its own file, so the multimedia module loads only
    // when a clip is first shown.
    Repeater {
        model: logic.kind === "video" ? [logic.name] : []
        delegate: Loader {
            id: clip
            required property string modelData
            width: root.width
            height: root.height
            Component.onCompleted: setSource("LoopingVideoView.qml", {
                objectName: "loopingVideo",
                name: clip.modelData,
                paused: Qt.binding(() => !presence.shown)
            })
        }
    }

    Image {
        objectName: "mediaImage"
        anchors.fill: parent
        visible: logic.kind === "image"
        source: logic.kind === "image" ? logic.source : ""
        fillMode: Image.PreserveAspectCrop
        asynchronous: true
    }

    Loader {
        objectName: "animatedPreview"
        anchors.fill: parent
        active: logic.kind === "animated"
        sourceComponent: root.preview ? loopPreview : livePreview
    }

    // The page's large preview is drawn for every other displayed frame; the
    // phase comes from the wall clock, so previews of the same move stay in
    // step and resume where the clock is.
    Component {
        id: livePreview
        CameraPreviewCanvas {
            id: canvas
            move: logic.move
            phase: logic.previewPhase()
            accentColor: Theme.accent
            secondaryColor: Theme.secondaryLabel
            Accessible.role: Accessible.Graphic
            Accessible.name: accessibleLabel
            Accessible.ignored: !root.heard

            FrameAnimation {
                running: presence.shown
                onTriggered: if (currentFrame % 2 === 0) canvas.phase = logic.previewPhase()
            }
        }
    }

    // Small previews step a tenth of a second at a time, all on one shared
    // tick, through frames drawn once per move and size: a grid of them
    // changes as one frame and paints nothing after the first loop.
    Component {
        id: loopPreview
        CameraPreviewLoop {
            id: loop
            move: logic.move
            frames: logic.previewFrames
            playing: presence.shown
            phase: logic.previewPhase()
            accentColor: Theme.accent
            Accessible.role: Accessible.Graphic
            Accessible.name: accessibleLabel
            Accessible.ignored: !root.heard

            PreviewClock {
                running: presence.shown
                onTriggered: loop.phase = logic.previewPhase()
            }
        }
    }

    Loader {
        objectName: "mediaPlaceholder"
        anchors.fill: parent
        active: logic.kind === "placeholder"
        sourceComponent: Rectangle {
            gradient: Gradient {
                GradientStop { position: 0; color: TechniqueStyle.placeholderTop }
                GradientStop { position: 1; color: TechniqueStyle.placeholderBottom }
            }

            SymbolIcon {
                anchors.centerIn: parent
                symbol: logic.symbol
                size: 36
                color: TechniqueStyle.placeholderSymbol
            }
        }
    }
}
