import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lomvu

// One planned shot: the done toggle, the storyboard thumbnail, and the text
// block (title, size/lens/vertical chips and minutes, technique, notes).
// Tapping the text block asks for the editor; the chip asks for the technique.
RowLayout {
    id: row

    property QtObject shot: null
    property bool large: false
    // On a dark screen (On Set mode).
    property bool dark: false
    readonly property color labelColor: dark ? Theme.darkLabel : Theme.label
    readonly property color secondaryColor: dark ? Theme.darkSecondaryLabel : Theme.secondaryLabel

    signal edit()
    signal openMove(string id)

    readonly property bool done: shot ? shot.done : false

    spacing: 12

    ShotRowLogic {
        id: logic
        shot: row.shot
    }

    ToolButton {
        id: toggle
        objectName: "shotDoneToggle"
        Accessible.onPressAction: clicked()
        Layout.alignment: Qt.AlignTop
        padding: 0
        implicitWidth: row.large ? 40 : 28
        implicitHeight: implicitWidth
        Accessible.name: row.done ? Lang.t("Mark not done", "Marcar como por fazer") : Lang.t("Mark done", "Marcar como feito")
        contentItem: Item {
            ShootTick {
                anchors.centerIn: parent
                done: row.done
                round: true
                size: row.large ? 34 : 24
            }
        }
        onClicked: if (row.shot) row.shot.done = !row.shot.done
    }

    StoryboardFrame {
        objectName: "shotThumbnail"
        Layout.alignment: Qt.AlignTop
        visible: row.shot ? row.shot.hasStoryboard : false
        shot: visible ? row.shot : null
        frameWidth: row.large ? 64 : 44
    }

    ColumnLayout {
        id: textBlock
        objectName: "shotTextBlock"
        Layout.fillWidth: true
        Layout.alignment: Qt.AlignTop
        Layout.topMargin: row.large ? 6 : 2
        Layout.bottomMargin: row.large ? 6 : 2
        spacing: 5

        // Inside a swipe row the row itself would take the press: take it over.
        TapHandler {
            grabPermissions: PointerHandler.CanTakeOverFromItems | PointerHandler.ApprovesTakeOverByHandlersOfSameType
            onTapped: row.edit()
        }

        RowLayout {
            Layout.fillWidth: true
            Label {
                objectName: "shotTitle"
                Layout.fillWidth: true
                text: row.shot ? row.shot.title : ""
                textFormat: Text.PlainText
                font.family: Theme.body.family
                font.pixelSize: row.large ? Theme.title2.pixelSize : Theme.body.pixelSize
                font.weight: row.large ? Font.DemiBold : Font.Medium
                font.strikeout: row.done
                color: row.done ? row.secondaryColor : row.labelColor
                wrapMode: Text.WordWrap
            }
            Label {
                objectName: "mustHaveStar"
                visible: logic.mustHave
                Layout.alignment: Qt.AlignTop
                text: "\u2605"
                font: Theme.caption2
                color: Theme.warn
                Accessible.name: Lang.t("Must-have", "Obrigatório")
            }
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 6
            ShotChip { text: logic.sizeCode; dark: row.dark }
            ShotChip {
                objectName: "lensChip"
                dark: row.dark
                Layout.fillWidth: true
                Layout.maximumWidth: implicitWidth
                text: row.shot ? row.shot.lens : ""
            }
            ShotChip {
                visible: row.shot ? row.shot.isVertical : false
                dark: row.dark
                text: "9:16"
            }
            Item { Layout.fillWidth: true }
            Label {
                objectName: "shotMinutes"
                text: logic.minutes
                font: Theme.caption
                color: row.secondaryColor
            }
        }

        AbstractButton {
            id: chip
            objectName: "techniqueChip"
            Accessible.onPressAction: clicked()
            Accessible.name: logic.techniqueName
            visible: logic.techniqueID !== ""
            Layout.maximumWidth: textBlock.width
            leftPadding: 6
            rightPadding: 6
            topPadding: 2
            bottomPadding: 2
            onClicked: row.openMove(logic.techniqueID)
            background: Rectangle {
                radius: height / 2
                color: Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 0.15)
            }
            contentItem: RowLayout {
                spacing: 4
                SymbolIcon {
                    symbol: "video"
                    size: 12
                    color: Theme.accent
                }
                Label {
                    Layout.fillWidth: true
                    text: logic.techniqueName
                    font.family: Theme.caption.family
                    font.pixelSize: Theme.caption.pixelSize
                    font.weight: Font.Medium
                    color: Theme.accent
                    elide: Text.ElideRight
                }
            }
        }

        Label {
            objectName: "shotNotes"
            visible: row.shot ? row.shot.notes !== "" : false
            Layout.fillWidth: true
            text: row.shot ? row.shot.notes : ""
            textFormat: Text.PlainText
            font: Theme.caption
            color: row.secondaryColor
            wrapMode: Text.WordWrap
        }
    }
}
