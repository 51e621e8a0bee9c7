import QtQuick
import QtQuick.Controls
import Lomvu

// A plain stack that screens inside navigate through the attached
// `Navigation` object: a tab without a list and detail, or a bare screen in
// tests. Details are pushed.
StackView {
    id: stack

    Navigation.host: host

    NavigationHost {
        id: host
        regular: false
        stack: stack
        depth: stack.depth
        onDetailRequested: (component, properties) => stack.push(component, properties)
        onPushRequested: (component, properties) => stack.push(component, properties)
        onPopRequested: {
            if (stack.depth > 1)
                stack.pop()
        }
        onResetRequested: stack.pop(null)
    }
}
