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

    // Whether a tap on the text asks for the editor (a swipe row asks on its own click).
    property bool tapToEdit: true
    // False inside a row that is itself named by the shot's title.
    property bool titleHeard: true

    signal edit()
    signal openMove(string id)

    // Its first keyboard stop, for a list that gives it the keyboard.
    readonly property Item doneToggle: toggle

    readonly property bool done: shot ? shot.done : false
    // The title, or for a shot without one the editor's placeholder.
    readonly property string spokenTitle: logic.spokenTitle
    // What the row shows besides its title, for a row named by the title
    // that speaks for its texts.
    readonly property string spokenDetails: {
        const parts = []
        if (row.done)
            parts.push(Lang.t("Done", "Feito"))
        if (logic.mustHave)
            parts.push(Lang.t("Must-have", "Obrigatório"))
        for (const text of [logic.sizeCode, row.shot ? row.shot.lens : "", row.shot && row.shot.isVertical ? "9:16" : "",
                            logic.minutes, row.shot ? row.shot.notes : ""])
            if (text !== "")
                parts.push(text)
        return parts.join(", ")
    }

    spacing: 12

    ShotRowLogic {
        id: logic
        shot: row.shot
    }

    ToolButton {
        id: toggle
        objectName: "shotDoneToggle"
        Layout.alignment: Qt.AlignTop
        padding: 0
        implicitWidth: row.large ? 40 : 28
        implicitHeight: implicitWidth
        // With the shot's title: a list of them is otherwise a column of the
        // same words. Inside a row named by the title, the row says whose it is.
        Accessible.name: (row.done ? Lang.t("Mark not done", "Marcar como por fazer") : Lang.t("Mark done", "Marcar como feito"))
                         + (row.titleHeard ? ": " + row.spokenTitle : "")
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
        visible: shot !== null
        // From the shot, not from `visible`: a list hides the rows it holds
        // out of sight, and a hidden row keeps its picture.
        shot: row.shot && row.shot.hasStoryboard ? row.shot : null
        frameWidth: row.large ? 64 : 44
    }

    // Plain positioners with set widths: a wrapped title or note reports its
    // real height, so nothing overlaps and the row shrinks when a line goes.
    Item {
        id: textBlock
        objectName: "shotTextBlock"
        Layout.fillWidth: true
        Layout.alignment: Qt.AlignTop
        Layout.preferredHeight: textColumn.implicitHeight + 2 * textColumn.y

        // Inside a swipe row the row itself takes the press and asks for the
        // editor on a click (tapToEdit off), so a drag anywhere swipes.
        TapHandler {
            enabled: row.tapToEdit
            grabPermissions: PointerHandler.CanTakeOverFromItems | PointerHandler.ApprovesTakeOverByHandlersOfSameType
            onTapped: row.edit()
        }

        Column {
            id: textColumn
            y: row.large ? 6 : 2
            width: parent.width
            spacing: 5

            Item {
                width: parent.width
                // From the shot, not from `star.visible`: a hidden row keeps its size.
                height: Math.max(title.implicitHeight, logic.mustHave ? star.implicitHeight : 0)
                Label {
                    id: title
                    objectName: "shotTitle"
                    // Inside a row named by it, the title is not heard again.
                    Accessible.ignored: !row.titleHeard
                    width: parent.width - (logic.mustHave ? star.implicitWidth + 6 : 0)
                    // Laid out once the row has its width: wrapped at no
                    // width, a long title would take a line per character.
                    text: row.shot && width > 0 ? ShownText.line(row.shot.title) : ""
                    textFormat: Text.PlainText
                    font.family: Theme.body.family
                    font.pixelSize: row.large ? Theme.title2.pixelSize : Theme.body.pixelSize
                    font.weight: row.large ? Font.DemiBold : Font.Medium
                    font.strikeout: row.done
                    color: row.done ? row.secondaryColor : row.labelColor
                    wrapMode: Text.Wrap
                }
                Label {
                    id: star
                    objectName: "mustHaveStar"
                    visible: logic.mustHave
                    anchors.right: parent.right
                    text: "\u2605"
                    font: Theme.caption2
                    color: Theme.warn
                    Accessible.name: Lang.t("Must-have", "Obrigatório")
                    Accessible.ignored: !row.titleHeard
                }
            }

            // The chips wrap onto a second line before any of them is cut.
            Item {
                width: parent.width
                height: Math.max(chips.implicitHeight, minutesLabel.implicitHeight)
                Flow {
                    id: chips
                    width: parent.width - minutesLabel.implicitWidth - 8
                    spacing: 6
                    ShotChip {
                        Accessible.ignored: !row.titleHeard
                        objectName: "sizeChip"
                        text: logic.sizeCode
                        dark: row.dark
                        width: Math.min(implicitWidth, chips.width)
                    }
                    ShotChip {
                        Accessible.ignored: !row.titleHeard
                        // An empty lens text still shows its chip, an empty capsule.
                        objectName: "lensChip"
                        dark: row.dark
                        width: Math.min(implicitWidth, chips.width)
                        text: row.shot ? ShownText.line(row.shot.lens) : ""
                    }
                    ShotChip {
                        Accessible.ignored: !row.titleHeard
                        visible: row.shot ? row.shot.isVertical : false
                        dark: row.dark
                        text: "9:16"
                    }
                }
                Label {
                    id: minutesLabel
                    objectName: "shotMinutes"
                    Accessible.ignored: !row.titleHeard
                    anchors.right: parent.right
                    text: logic.minutes
                    font: Theme.caption
                    color: row.secondaryColor
                }
            }

            AbstractButton {
                id: chip
                objectName: "techniqueChip"
                visible: logic.techniqueID !== ""
                width: Math.min(implicitWidth, textColumn.width)
                leftPadding: 6
                rightPadding: 6
                topPadding: 2
                bottomPadding: 2
                Accessible.name: logic.techniqueName
                onClicked: row.openMove(logic.techniqueID)
                background: Rectangle {
                    radius: height / 2
                    color: Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 0.12)
                }
                contentItem: RowLayout {
                    spacing: 4
                    SymbolIcon {
                        symbol: "video"
                        size: 12
                        color: Theme.accent
                    }
                    ButtonLabel {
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
                Accessible.ignored: !row.titleHeard
                visible: row.shot ? row.shot.notes !== "" : false
                width: parent.width
                // As the title: once there is a width to wrap at.
                text: row.shot && width > 0 ? ShownText.notes(row.shot.notes) : ""
                textFormat: Text.PlainText
                font: Theme.caption
                color: row.secondaryColor
                wrapMode: Text.Wrap
            }
        }
    }
}
