import QtQuick
import QtQuick.Controls
import Lomvu

// A plain stack that screens inside navigate through the attached
// `Navigation` object: a tab without a list and detail, the stack inside a
// cover, or a bare screen in tests. Details are pushed; the pages above the
// first one are made and kept by the host.
StackView {
    id: stack

    property NavigationHost host: ownHost

    Navigation.host: host

    NavigationHost {
        id: ownHost
    }

    Binding {
        target: stack.host
        property: "stack"
        value: stack
    }
    Binding {
        target: stack.host
        property: "depth"
        value: stack.depth
    }
    // Pages are made inside the window, so what they look up in it (the
    // overlay, its size) is there from the start.
    Binding {
        target: stack.host
        property: "pageParent"
        value: stack
    }

    function purgeWhenIdle() {
        if (!busy)
            host.purge()
    }
    onBusyChanged: purgeWhenIdle()

    Connections {
        target: stack.host
        function onDetailRequested(page) { stack.push(page) }
        function onPushRequested(page) { stack.push(page) }
        function onPopRequested() {
            stack.pop()
            stack.purgeWhenIdle()
        }
        function onResetRequested() {
            stack.pop(null)
            stack.purgeWhenIdle()
        }
    }
}
