import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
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

    // Moves the cursor by days; the month shown follows it.
    function moveCursor(days) {
        const d = new Date(cursor.getFullYear(), cursor.getMonth(), cursor.getDate() + days, 12)
        cursor = d
        month = d.getMonth()
        year = d.getFullYear()
    }

    function pickCursor() {
        if (logic)
            logic.setDay(cursor.getFullYear(), cursor.getMonth() + 1, cursor.getDate())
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
                Accessible.onPressAction: clicked()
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
                Accessible.onPressAction: clicked()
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
            // One Tab stop for the whole grid: the arrows go from day to day.
            focusPolicy: Qt.TabFocus
            Accessible.name: Lang.t("Day", "Dia")
            Accessible.description: popup.cursor.toLocaleDateString(grid.locale, Locale.LongFormat)
            Keys.onLeftPressed: popup.moveCursor(-1)
            Keys.onRightPressed: popup.moveCursor(1)
            Keys.onUpPressed: popup.moveCursor(-7)
            Keys.onDownPressed: popup.moveCursor(7)
            Keys.onReturnPressed: popup.pickCursor()
            Keys.onEnterPressed: popup.pickCursor()
            Keys.onSpacePressed: popup.pickCursor()
            delegate: Label {
                id: dayLabel
                required property var model
                readonly property bool chosen: popup.logic && model.year === popup.logic.date.getFullYear()
                                               && model.month === popup.logic.date.getMonth()
                                               && model.day === popup.logic.date.getDate()
                // The keyboard's day, marked while the grid has the focus.
                readonly property bool atCursor: grid.activeFocus && model.year === popup.cursor.getFullYear()
                                                 && model.month === popup.cursor.getMonth()
                                                 && model.day === popup.cursor.getDate()
                objectName: atCursor ? "cursorDay" : ""
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                opacity: model.month === grid.month ? 1 : 0.35
                text: model.day
                font: Theme.body
                color: chosen ? Theme.background : Theme.label
                background: Rectangle {
                    color: dayLabel.chosen ? Theme.accent : "transparent"
                    radius: height / 2
                    border.width: dayLabel.atCursor ? 2 : 0
                    border.color: dayLabel.chosen ? Theme.label : Theme.accent
                }
            }
            onClicked: date => {
                popup.cursor = new Date(date.getFullYear(), date.getMonth(), date.getDate(), 12)
                popup.logic.setDay(date.getFullYear(), date.getMonth() + 1, date.getDate())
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
