import QtQuick
import QtQuick.Controls
import Lomvu

// The list of the app: every list and picker of rows is one of these, with
// ListRow (or a delegate carrying the same attached RowInView) as its rows.
// It gives the list what no screen writes itself: the arrows move between
// rows and start among the rows in sight; keys act only on a row in sight
// (the window's key filter); the list's one Tab stop is its current row,
// moved to a row in sight when it is scrolled away and kept on the same
// record when the model changes; Tab runs header, stop row, footer; each
// row is one element for a screen reader, heard only while on screen; a row
// holding the keyboard that the wheel or a flick takes wholly away gives it
// to the list, heard as the list, which acts on no key but the arrows (to a
// row in sight) and Tab (RowInView).
ListView {
    id: list

    // The record a row shows, by index: the stop follows it across model
    // changes. Without it the stop is kept by place.
    property var recordAt: null
    // Whether the row at an index can hold the stop, by index: a list whose
    // model mixes headings with its rows leaves the headings out of the
    // arrows and the stop. Null: every row can.
    property var stopAt: null
    // Whether the stop moves to a row in sight when its row is scrolled
    // away (RowInView); false where the current row means more than the
    // keyboard's place (a file dialog's, the file chosen).
    property bool stopFollowsSight: true
    // Whether a click on a row gives it the keyboard; false where the
    // keyboard stays in a field while rows are ticked (RowInView).
    property bool clickFocus: true
    function isStop(index) {
        return index >= 0 && index < count && (!stopAt || stopAt(index))
    }

    keyNavigationEnabled: true
    boundsBehavior: Flickable.StopAtBounds
    clip: true
    // The name of the list's scroll bar, for whoever looks for it.
    property string scrollBarName: ""
    ScrollBar.vertical: ScrollBar { objectName: list.scrollBarName }
    Accessible.role: Accessible.List

    // Moves the list's stop to the row at `index` (one in sight).
    function moveStop(index) {
        if (isStop(index))
            TabOrder.moveStop(list, index)
    }

    // Tab between the header and the footer passes through the stop row,
    // also when that row is out of sight (and so skipped by Tab): the row
    // comes into view and takes the focus. False when the list has no row,
    // or when its stop row is in sight. The window's key filter calls it on
    // Tab out of the header and Shift+Tab out of the footer.
    function enterRows() {
        if (count === 0 || (currentItem && currentItem.visible))
            return false
        if (currentIndex < 0)
            currentIndex = 0
        if (!currentItem || !isStop(currentIndex))
            return false
        positionViewAtIndex(currentIndex, ListView.Contain)
        if (!currentItem)
            return false
        currentItem.forceActiveFocus(Qt.TabFocusReason)
        return true
    }

    // The view keeps its place when what lies above its first row grows (a
    // header whose texts wrap once laid out, or that fills in later), which
    // would leave a list that opened at its top with the top out of sight:
    // a view that was at its beginning stays there.
    property real originSeen: 0
    onOriginYChanged: {
        const wasAtTop = contentY <= originSeen - topMargin + 0.5
        originSeen = originY
        if (wasAtTop && !moving && orientation === ListView.Vertical)
            contentY = originY - topMargin
    }

    // Tab goes by the order of the view's content, and the view adds its
    // rows there as it builds them, after its header and footer: the header
    // is kept first and the footer last.
    function orderTabChain() {
        TabOrder.keepAtEnds(list.headerItem, list.footerItem)
    }
    onHeaderItemChanged: orderTabChain()
    onFooterItemChanged: orderTabChain()
    Connections {
        target: list.contentItem
        function onChildrenChanged() { list.orderTabChain() }
    }

    // The stop kept by record: the record of the current row, found again
    // after the model changed under it (a view puts its stop back at the
    // top, or leaves it on an index that now shows another record).
    property var stopRecord: null
    property int countSeen: -1
    property bool restoring: false
    // Among headings the arrows pass over them to the next row that way,
    // shown whole (the view itself shows no more of it than the control
    // inside it that takes the focus); with no row that way they do nothing.
    function stepStop(step) {
        for (let i = currentIndex + step; i >= 0 && i < count; i += step) {
            if (stopAt(i)) {
                currentIndex = i
                positionViewAtIndex(i, ListView.Contain)
                seeStop()
                return
            }
        }
    }
    // Whether the current row was in sight when the view last came to rest
    // or the keyboard last moved.
    property bool stopSeen: false
    function seeStop() {
        const top = currentItem ? currentItem.y - contentY : 0
        stopSeen = currentItem !== null && top + currentItem.height > 0 && top < height
    }
    onMovementEnded: seeStop()
    Keys.onUpPressed: event => {
        if (stopAt)
            stepStop(-1)
        else
            event.accepted = false
    }
    Keys.onDownPressed: event => {
        if (stopAt)
            stepStop(1)
        else
            event.accepted = false
    }

    // A heading made current (by an arrow, or by the view after a change)
    // passes the stop on to the next row the way the index went, else back.
    property int indexSeen: -1
    function passHeading() {
        const from = indexSeen
        indexSeen = currentIndex
        if (!stopAt || currentIndex < 0 || currentIndex >= count || stopAt(currentIndex))
            return
        const step = currentIndex < from ? -1 : 1
        for (const way of [step, -step]) {
            for (let i = currentIndex + way; i >= 0 && i < count; i += way) {
                if (stopAt(i)) {
                    placeStop(i)
                    return
                }
            }
        }
        currentIndex = -1
    }
    // The stop moved by the list itself, not by the user: the view, which
    // scrolls to a current row it is given, stays where it is.
    function placeStop(index) {
        const y = contentY
        currentIndex = index
        if (contentY !== y)
            contentY = y
    }
    onCurrentIndexChanged: {
        passHeading()
        if (!restoring && count === countSeen)
            seeStop()
        if (!recordAt)
            return
        if (restoring || count !== countSeen) {
            Qt.callLater(list.findStop)
            return
        }
        if (currentIndex >= 0)
            stopRecord = recordAt(currentIndex)
    }
    onCountChanged: Qt.callLater(list.findStop)
    onModelChanged: {
        restoring = true
        Qt.callLater(list.findStop)
    }
    // A model reset puts the view's stop back at the top, whatever the count.
    Connections {
        target: list.model && list.model.modelReset !== undefined ? list.model : null
        function onModelAboutToBeReset() { list.restoring = true }
        function onModelReset() { Qt.callLater(list.findStop) }
    }
    // How far below its origin the view shows, and back there (within its
    // content): a view given another model starts again at its top, and a
    // screen that swaps the rows under a choice in its header keeps the
    // header where the user chose.
    function place() {
        return contentY - originY
    }
    function keepPlace(place) {
        const first = originY - topMargin
        const last = Math.max(first, originY + contentHeight + bottomMargin - height)
        contentY = Math.max(first, Math.min(originY + place, last))
    }
    function findStop() {
        const seen = stopSeen
        restoring = false
        countSeen = count
        if (recordAt && stopRecord !== null && stopRecord !== undefined
                && !(currentIndex >= 0 && currentIndex < count && recordAt(currentIndex) === stopRecord)) {
            for (let i = 0; i < count; ++i) {
                if (recordAt(i) === stopRecord) {
                    placeStop(i)
                    break
                }
            }
        }
        // No row holds the stop (there were only headings): the first row.
        if (stopAt && !isStop(currentIndex)) {
            for (let i = 0; i < count; ++i) {
                if (stopAt(i)) {
                    placeStop(i)
                    break
                }
            }
        }
        // The record is gone: the stop stays where the view put it.
        if (recordAt)
            stopRecord = currentIndex >= 0 && currentIndex < count ? recordAt(currentIndex) : null
        // Rows came or went above the keyboard's row: it stays in sight,
        // unless the wheel had taken it away.
        if (recordAt && seen && currentItem && currentItem.activeFocus)
            positionViewAtIndex(currentIndex, ListView.Contain)
        seeStop()
    }
}
