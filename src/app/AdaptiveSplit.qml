import QtQuick
import QtQuick.Controls
import Lomvu

// A list beside a detail column where both fit, one stack otherwise. Both
// are drawn from the tab's NavigationHost: the list page is made once and
// the opened pages live in the host, so a width change moves them between
// the layouts instead of building them again. Narrowing leaves the list
// alone on the stack (the open detail does not carry over); widening shows
// the stack's pages in the detail column. Screens inside navigate through
// the attached `Navigation` object, which finds this split.
Item {
    id: split

    property Component sidebar
    property string placeholderSymbol
    property string placeholderTitle
    property string placeholderDetail
    // The list and the detail side by side only where the detail column gets
    // at least the width its pages are made for.
    property bool regular: Theme.fitsSplit(width)
    property NavigationHost host: ownHost
    // The list, made once. It is loaded inside an item of this file so that
    // it goes with this split, whichever stack shows it at the time.
    readonly property Item listPage: listBox

    Navigation.host: host

    NavigationHost {
        id: ownHost
    }

    Binding {
        target: split.host
        property: "regular"
        value: split.regular
    }
    Binding {
        target: split.host
        property: "depth"
        value: split.host.stack ? split.host.stack.depth : 0
    }

    Item {
        id: listBox
        visible: false
        Loader {
            anchors.fill: parent
            sourceComponent: split.sidebar
        }
    }

    property bool completed: false
    Component.onCompleted: {
        host.pageParent = split
        completed = true
        place()
    }
    onRegularChanged: place()

    // Takes every page off the stacks and puts them where this width shows them.
    function place() {
        if (!completed)
            return
        side.clear(StackView.Immediate)
        detail.clear(StackView.Immediate)
        compact.clear(StackView.Immediate)
        if (!regular)
            host.dropPages()
        const pages = host.pages
        if (regular) {
            side.push(listPage, {}, StackView.Immediate)
            if (pages.length === 0)
                detail.push(placeholder, {}, StackView.Immediate)
            for (let i = 0; i < pages.length; ++i)
                detail.push(pages[i], {}, StackView.Immediate)
            host.stack = detail
        } else {
            compact.push(listPage, {}, StackView.Immediate)
            for (let i = 0; i < pages.length; ++i)
                compact.push(pages[i], {}, StackView.Immediate)
            host.stack = compact
        }
        purgeWhenIdle()
    }

    function purgeWhenIdle() {
        if (!side.busy && !detail.busy && !compact.busy)
            host.purge()
    }

    Connections {
        target: split.host

        // From a list: in place of what the detail column shows, or pushed.
        function onDetailRequested(page, replace) {
            const stack = split.host.stack
            if (!stack)
                return
            if (replace) {
                stack.clear(StackView.Immediate)
                stack.push(page, {}, StackView.Immediate)
            } else {
                stack.push(page)
            }
            split.purgeWhenIdle()
        }
        function onPushRequested(page) {
            if (split.host.stack)
                split.host.stack.push(page)
        }
        function onPopRequested() {
            if (split.host.stack)
                split.host.stack.pop()
            split.purgeWhenIdle()
        }
        function onResetRequested() {
            const stack = split.host.stack
            if (!stack)
                return
            if (stack === detail) {
                stack.clear(StackView.Immediate)
                stack.push(placeholder, {}, StackView.Immediate)
            } else {
                stack.pop(null)
            }
            split.purgeWhenIdle()
        }
    }

    Component {
        id: placeholder
        SplitPlaceholder {
            symbol: split.placeholderSymbol
            title: split.placeholderTitle
            detail: split.placeholderDetail
        }
    }

    SplitView {
        objectName: "splitView"
        anchors.fill: parent
        orientation: Qt.Horizontal
        visible: split.regular

        StackView {
            id: side
            objectName: "splitSidebar"
            // Ideally 380, up to 460, but never so wide that the detail
            // column is left narrower than its pages: the divider stops there.
            readonly property real widest: split.width - Theme.splitHandleWidth - Theme.detailMinimumWidth
            SplitView.minimumWidth: Theme.listMinimumWidth
            SplitView.preferredWidth: Math.max(Theme.listMinimumWidth, Math.min(380, widest))
            SplitView.maximumWidth: Math.max(Theme.listMinimumWidth, Math.min(460, widest))
            onBusyChanged: if (!busy) split.purgeWhenIdle()
        }

        StackView {
            id: detail
            objectName: "splitDetail"
            SplitView.fillWidth: true
            SplitView.minimumWidth: Theme.detailMinimumWidth
            onBusyChanged: if (!busy) split.purgeWhenIdle()
        }
    }

    StackView {
        id: compact
        objectName: "splitStack"
        anchors.fill: parent
        visible: !split.regular
        onBusyChanged: if (!busy) split.purgeWhenIdle()
    }
}
