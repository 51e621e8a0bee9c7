import QtQuick
import QtMultimedia
import Lomvu

// One clip played muted in an endless loop, with no controls. The name is
// read once when the view is made: to show another clip, make a new view.
// A clip that is not installed leaves the view empty and transparent.
Item {
    id: root

    // Clip name without the ".mp4" extension.
    property string name
    property int gravity: VideoOutput.PreserveAspectCrop
    // Holds the clip on its frame, e.g. while it cannot be seen.
    property bool paused: false
    readonly property alias player: player

    VideoOutput {
        id: output
        objectName: "clipOutput"
        anchors.fill: parent
        fillMode: root.gravity
    }

    // No audio output is attached, so the clip never makes a sound.
    MediaPlayer {
        id: player
        objectName: "clipPlayer"
        loops: MediaPlayer.Infinite
        videoOutput: output
    }

    Component.onCompleted: {
        const source = TechniqueClips.url(root.name)
        if (source.toString() === "")
            return
        player.source = source
        if (!root.paused)
            player.play()
    }
    onPausedChanged: {
        if (player.source.toString() === "")
            return
        if (root.paused)
            player.pause()
        else
            player.play()
    }
    // Tear the pipeline down before the items go. The output is destroyed
    // before the player (it is made first), and its video sink then leaves a
    // pipeline that is still paused with its streaming threads alive; with
    // Qt 6.4's GStreamer backend that races the threads of the next clip's
    // player and corrupts the heap (switching directions on a technique page
    // crashed now and then). An empty source takes the pipeline to its null
    // state synchronously, so nothing streams when the output detaches.
    Component.onDestruction: {
        player.stop()
        player.source = ""
        player.videoOutput = null
    }
}
