import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lomvu

// One camera move explained: what the camera sees above where the camera is,
// looping for ever while playing; paused, the slider scrubs through the loop.
ColumnLayout {
    id: root

    // Raw move id ("pushIn").
    property string move: "lockedOff"

    readonly property color accent: Theme.accent
    readonly property color secondary: Theme.secondaryLabel

    spacing: 10

    MovementDiagramLogic {
        id: logic
        move: root.move
    }

    // One update every other displayed frame, stopped while paused or off
    // screen: smooth enough for the drawings at half the painting.
    ScreenPresence {
        id: presence
        item: preview
    }
    FrameAnimation {
        running: logic.playing && presence.shown
        onTriggered: if (currentFrame % 2 === 0) logic.advance()
    }

    ColumnLayout {
        Layout.fillWidth: true
        spacing: 8

        Item {
            Layout.fillWidth: true
            Layout.preferredHeight: width * 9 / 16

            CameraPreviewCanvas {
                id: preview
                objectName: "cameraPreview"
                anchors.fill: parent
                move: logic.move
                phase: logic.phase
                cornerRadius: 10
                accentColor: root.accent
                secondaryColor: root.secondary
                Accessible.role: Accessible.Graphic
                Accessible.name: accessibleLabel
            }

            Rectangle {
                objectName: "holdBadge"
                visible: logic.holdVisible
                x: 8
                y: 8
                width: badgeRow.implicitWidth + 12
                height: badgeRow.implicitHeight + 12
                radius: height / 2
                color: Qt.rgba(0, 0, 0, 0.55)

                Row {
                    id: badgeRow
                    anchors.centerIn: parent
                    spacing: 4

                    Rectangle {
                        anchors.verticalCenter: parent.verticalCenter
                        width: Math.round(badgeText.font.pixelSize * 0.8)
                        height: width
                        radius: width / 2
                        color: root.accent
                    }
                    Text {
                        id: badgeText
                        text: logic.holdText
                        color: root.accent
                        font.family: "monospace"
                        font.pixelSize: Theme.caption2.pixelSize
                        font.bold: true
                    }
                }
            }
        }

        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: 150
            radius: 10
            color: Theme.groupedBackground

            Loader {
                objectName: "diagram"
                anchors.fill: parent
                sourceComponent: logic.sideView ? sideView : topDown
            }
        }
    }

    RowLayout {
        Layout.fillWidth: true

        Button {
            objectName: "playPauseButton"
            Layout.preferredWidth: 32
            Layout.preferredHeight: 32
            padding: 0
            topInset: 0
            bottomInset: 0
            leftInset: 0
            rightInset: 0
            display: AbstractButton.IconOnly
            text: logic.playPauseLabel
            icon.name: Symbols.iconName(logic.playing ? "pause.fill" : "play.fill")
            onClicked: logic.togglePlaying()
        }

        Slider {
            objectName: "scrubSlider"
            Layout.fillWidth: true
            from: 0
            to: logic.scrubMaximum
            value: logic.scrub
            enabled: !logic.playing
            opacity: logic.playing ? 0.4 : 1
            onMoved: logic.scrub = value
        }
    }

    Label {
        Layout.fillWidth: true
        text: logic.helpText
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignLeft
        font: Theme.caption
        color: root.secondary
    }

    // Spare height goes below the controls rather than between the blocks.
    Item {
        Layout.fillHeight: true
    }

    Component {
        id: topDown
        TopDownCanvas {
            objectName: "topDownDiagram"
            move: logic.move
            phase: logic.phase
            accentColor: root.accent
            secondaryColor: root.secondary
            Accessible.role: Accessible.Graphic
            Accessible.name: accessibleLabel
        }
    }

    Component {
        id: sideView
        SideViewCanvas {
            objectName: "sideViewDiagram"
            move: logic.move
            phase: logic.phase
            accentColor: root.accent
            secondaryColor: root.secondary
            Accessible.role: Accessible.Graphic
            Accessible.name: accessibleLabel
        }
    }
}
