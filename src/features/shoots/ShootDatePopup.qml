import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Templates as T
import Lomvu

// Picks the day from a month grid and the call time by hour and minute. A
// dialog without a header: its title only names it for a screen reader.
Dialog {
    id: popup
    title: Lang.t("Date & call time", "Data e hora")
    header: Item { visible: false }

    property var logic: null
    property int month: 0
    property int year: 2000

    modal: true
    parent: Overlay.overlay
    x: parent ? (parent.width - width) / 2 : 0
    y: parent ? (parent.height - height) / 2 : 0
    width: 340
    padding: Theme.margin

    // The day the keyboard is on in the grid: the arrows move it, Enter or
    // Space picks it. Midday, so that a step of days never meets a clock change.
    property date cursor: new Date()

    onAboutToShow: {
        const d = logic ? logic.date : new Date()
        month = d.getMonth()
        year = d.getFullYear()
        cursor = new Date(d.getFullYear(), d.getMonth(), d.getDate(), 12)
    }

    function step(by) {
        let m = month + by
        let y = year
        if (m < 0) { m = 11; y -= 1 }
        if (m > 11) { m = 0; y += 1 }
        month = m
        year = y
        // The cursor keeps its day in the month shown, or that month's last day.
        const last = new Date(y, m + 1, 0).getDate()
        cursor = new Date(y, m, Math.min(cursor.getDate(), last), 12)
    }

    // Moves the cursor by days; the month shown follows it, and so does the
    // keyboard, from day to day.
    function moveCursor(days) {
        const d = new Date(cursor.getFullYear(), cursor.getMonth(), cursor.getDate() + days, 12)
        const keys = grid.activeFocus
        cursor = d
        month = d.getMonth()
        year = d.getFullYear()
        if (keys)
            focusCursor()
    }
    // The day the grid stands on: it takes the keyboard as the popup opens
    // (PopupFocus), heard by its date, chosen or not.
    function keyboardStart() {
        const cells = grid.contentItem.children
        for (let i = 0; i < cells.length; ++i)
            if (cells[i].atCursor === true)
                return cells[i]
        return null
    }
    function focusCursor() {
        const day = keyboardStart()
        if (day)
            day.forceActiveFocus(Qt.TabFocusReason)
    }

    // A day chosen by a click or a key: the cursor, and the keyboard if it is
    // in the grid, go to it.
    function pick(date) {
        const keys = grid.activeFocus
        cursor = new Date(date.getFullYear(), date.getMonth(), date.getDate(), 12)
        if (logic)
            logic.setDay(date.getFullYear(), date.getMonth() + 1, date.getDate())
        if (keys)
            focusCursor()
    }

    background: Rectangle {
        color: Theme.cardBackground
        radius: Theme.radius
        border.color: Theme.separator
    }

    contentItem: ColumnLayout {
        spacing: Theme.spacing

        RowLayout {
            Layout.fillWidth: true
            Layout.maximumWidth: popup.availableWidth
            ToolButton {
                objectName: "previousMonthButton"
                icon.source: Symbols.source("chevron.left")
                Accessible.name: Lang.t("Previous month", "Mês anterior")
                onClicked: popup.step(-1)
            }
            Label {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                text: grid.locale.standaloneMonthName(popup.month) + " " + popup.year
                font: Theme.headline
                color: Theme.label
            }
            ToolButton {
                objectName: "nextMonthButton"
                icon.source: Symbols.source("chevron.right")
                Accessible.name: Lang.t("Next month", "Mês seguinte")
                onClicked: popup.step(1)
            }
        }
        DayOfWeekRow {
            Layout.fillWidth: true
            Layout.maximumWidth: popup.availableWidth
            locale: grid.locale
            delegate: Label {
                required property string shortName
                text: shortName.slice(0, 3)
                font: Theme.caption
                color: Theme.secondaryLabel
                horizontalAlignment: Text.AlignHCenter
            }
        }
        MonthGrid {
            id: grid
            objectName: "dayGrid"
            Layout.fillWidth: true
            Layout.maximumWidth: popup.availableWidth
            month: popup.month
            year: popup.year
            locale: Qt.locale(Lang.t("en_GB", "pt_PT"))
            // One Tab stop for the whole grid, the day the keyboard is on (the
            // grid itself is none): the arrows go from day to day.
            focusPolicy: Qt.NoFocus
            activeFocusOnTab: false
            Accessible.name: Lang.t("Day", "Dia")
            Keys.onLeftPressed: popup.moveCursor(-1)
            Keys.onRightPressed: popup.moveCursor(1)
            Keys.onUpPressed: popup.moveCursor(-7)
            Keys.onDownPressed: popup.moveCursor(7)
            // Each day is an option of the one choice of a date, heard by its
            // whole date and as chosen while it is drawn chosen; the keyboard
            // is on a day of its own, so that a screen reader says it.
            delegate: T.RadioButton {
                id: day
                required property var model
                readonly property bool chosen: popup.logic && model.year === popup.logic.date.getFullYear()
                                               && model.month === popup.logic.date.getMonth()
                                               && model.day === popup.logic.date.getDate()
                // The day the keyboard is on: the grid's Tab stop, marked while
                // it has the focus by the keys.
                readonly property bool atCursor: model.year === popup.cursor.getFullYear()
                                                 && model.month === popup.cursor.getMonth()
                                                 && model.day === popup.cursor.getDate()
                objectName: atCursor ? "cursorDay" : ""
                checkable: false
                autoExclusive: false
                indicator: null
                // Until the keyboard has left it for the cursor's new day.
                focusPolicy: atCursor || activeFocus ? Qt.TabFocus : Qt.NoFocus
                implicitWidth: implicitContentWidth
                implicitHeight: implicitContentHeight
                padding: 0
                opacity: model.month === grid.month ? 1 : 0.35
                text: model.day
                contentItem: ButtonLabel {
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    text: day.text
                    font: Theme.body
                    color: day.chosen ? Theme.background : Theme.label
                }
                background: Rectangle {
                    color: day.chosen ? Theme.accent : "transparent"
                    radius: height / 2
                    border.width: day.visualFocus ? 2 : 0
                    border.color: day.chosen ? Theme.label : Theme.accent
                }
                ChoiceHeard.chosen: day.chosen
                Accessible.name: new Date(model.year, model.month, model.day, 12)
                                 .toLocaleDateString(grid.locale, Locale.LongFormat)
                Keys.onReturnPressed: event => { if (!event.isAutoRepeat) day.clicked() }
                Keys.onEnterPressed: event => { if (!event.isAutoRepeat) day.clicked() }
                onClicked: popup.pick(new Date(model.year, model.month, model.day, 12))
            }
        }
        RowLayout {
            Layout.maximumWidth: popup.availableWidth
            Layout.alignment: Qt.AlignHCenter
            SpinBox {
                objectName: "hourBox"
                Accessible.name: Lang.t("Hour", "Hora")
                Layout.preferredWidth: (popup.availableWidth - 20) / 2
                from: 0
                to: 23
                value: popup.logic ? popup.logic.hour : 10
                editable: true
                onValueModified: popup.logic.setTime(value, popup.logic.minute)
            }
            Label {
                text: ":"
                font: Theme.headline
            }
            SpinBox {
                objectName: "minuteBox"
                Accessible.name: Lang.t("Minute", "Minuto")
                Layout.preferredWidth: (popup.availableWidth - 20) / 2
                from: 0
                to: 59
                value: popup.logic ? popup.logic.minute : 0
                editable: true
                textFromValue: (v, l) => (v < 10 ? "0" : "") + v
                onValueModified: popup.logic.setTime(popup.logic.hour, value)
            }
        }
    }
}
