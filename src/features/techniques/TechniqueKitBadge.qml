import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lomvu

// Whether the user's kit has the ideal tool for a technique, a workable one,
// or none yet: a coloured symbol, and the sentence unless compact.
RowLayout {
    id: badge

    property string techniqueId
    // Raw gear kinds of the user's kit.
    property var owned: []
    property bool compact: false

    readonly property string verdict: logic.verdict
    readonly property string status: logic.status
    readonly property color tone: logic.verdict === "ideal" ? Theme.pass
                                  : logic.verdict === "doable" ? Theme.warn : Theme.fail

    spacing: 6

    TechniqueKitBadgeLogic {
        id: logic
        techniqueId: badge.techniqueId
        owned: badge.owned
    }

    StatusMark {
        objectName: "badgeSymbol"
        Layout.alignment: Qt.AlignTop
        Layout.preferredWidth: badge.compact ? Theme.body.pixelSize + 2 : Theme.subheadline.pixelSize + 4
        Layout.preferredHeight: Layout.preferredWidth
        symbol: logic.symbol
        color: badge.tone
        innerColor: Theme.background
    }

    Label {
        objectName: "badgeText"
        visible: !badge.compact
        Layout.fillWidth: true
        text: logic.status
        color: badge.tone
        font.pixelSize: Theme.subheadline.pixelSize
        font.weight: Font.Medium
        wrapMode: Text.WordWrap
    }

    // A screen reader speaks the whole sentence, also for the symbol alone.
    Accessible.role: Accessible.StaticText
    Accessible.name: logic.status
}
