import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import Lomvu

// One option of a one-of-several choice. `chosen`, bound from the model, is
// its whole state: what is drawn and what a screen reader hears as checked.
// A click, Space, Enter or the reader's press only asks for the option
// (`clicked`), so choosing the chosen one again keeps it, and no option is
// ever checked or unchecked on its own. Left and Right go to the option
// beside it in its group (the options under one parent) and choose it, as in
// a platform's radio group.
//
// A radio button, for the role a screen reader hears (a Qt Quick control is
// heard by its own role, whatever its QML declares), that is never checkable
// itself: a checkable button keeps a checked state of its own, a click turns
// it, and it would tell that to the reader over `chosen`. What the reader
// hears as chosen is ChoiceHeard's to say.
//
// The look is a segment of a segmented picker; a screen that draws its
// options otherwise (tiles) sets `background` and `contentItem` and draws
// them from `chosen`.
T.RadioButton {
    id: option

    property bool chosen: false
    // Optional: the symbol drawn before the text.
    property string symbol: ""
    readonly property bool choiceOption: true

    checkable: false
    autoExclusive: false
    indicator: null
    focusPolicy: Qt.StrongFocus
    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)
    font: Theme.subheadline

    ChoiceHeard.chosen: option.chosen
    Accessible.name: text
    Accessible.focusable: true

    Keys.onSpacePressed: event => { if (!event.isAutoRepeat) option.clicked() }
    Keys.onReturnPressed: event => { if (!event.isAutoRepeat) option.clicked() }
    Keys.onEnterPressed: event => { if (!event.isAutoRepeat) option.clicked() }

    // The next option of the group in `step`'s direction that can take the
    // keyboard, or null at the group's end.
    function neighbour(step) {
        if (!parent)
            return null
        const options = []
        for (let i = 0; i < parent.children.length; ++i) {
            const o = parent.children[i]
            if (o.choiceOption === true && o.visible && o.enabled)
                options.push(o)
        }
        const at = options.indexOf(option)
        if (at < 0)
            return null
        const next = at + (option.mirrored ? -step : step)
        return next >= 0 && next < options.length ? options[next] : null
    }
    function go(step, event) {
        const next = neighbour(step)
        if (!next || (event.modifiers & ~Qt.KeypadModifier) !== Qt.NoModifier) {
            event.accepted = false
            return
        }
        // Chosen first: the choice may move the keyboard (a list shows
        // other rows), and the keyboard stays on the option.
        next.clicked()
        next.forceActiveFocus(Qt.TabFocusReason)
    }
    Keys.onLeftPressed: event => go(-1, event)
    Keys.onRightPressed: event => go(1, event)

    background: Rectangle {
        implicitHeight: 28
        radius: 7
        color: option.chosen ? Theme.cardBackground : "transparent"
        border.width: option.visualFocus ? 2 : option.chosen ? 1 : 0
        border.color: option.visualFocus ? Theme.accent : Theme.separator
    }
    contentItem: Item {
        implicitWidth: content.implicitWidth + 24
        implicitHeight: content.implicitHeight + 8
        Row {
            id: content
            anchors.centerIn: parent
            width: Math.min(implicitWidth, parent.width - 8)
            spacing: 6
            SymbolIcon {
                anchors.verticalCenter: parent.verticalCenter
                visible: option.symbol !== ""
                symbol: option.symbol
                size: 16
                color: Theme.label
            }
            ButtonLabel {
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, content.parent.width - (option.symbol !== "" ? 22 : 0))
                text: option.text
                font.family: option.font.family
                font.pixelSize: option.font.pixelSize
                font.weight: option.chosen ? Font.DemiBold : Font.Normal
                color: option.chosen ? Theme.label : Theme.secondaryLabel
                horizontalAlignment: Text.AlignHCenter
                elide: Text.ElideRight
            }
        }
    }
}
