import QtQuick
import QtQuick.Controls
import Lomvu

// A list beside a detail column in regular width, one stack otherwise.
// Crossing between the two builds the other layout afresh. Screens inside
// navigate through the attached `Navigation` object, which finds this split.
Item {
    id: split

    property Component sidebar
    property string placeholderSymbol
    property string placeholderTitle
    property string placeholderDetail
    property bool regular: Theme.isRegular(width)
    property StackView activeStack: null

    Navigation.host: host

    NavigationHost {
        id: host
        regular: split.regular
        stack: split.activeStack
        depth: split.activeStack ? split.activeStack.depth : 0

        // From a list: in place of what the detail column shows, or pushed.
        onDetailRequested: (component, properties) => {
            if (!split.activeStack)
                return
            if (split.regular) {
                split.activeStack.clear(StackView.Immediate)
                split.activeStack.push(component, properties, StackView.Immediate)
            } else {
                split.activeStack.push(component, properties)
            }
        }
        onPushRequested: (component, properties) => {
            if (split.activeStack)
                split.activeStack.push(component, properties)
        }
        onPopRequested: {
            if (split.activeStack && split.activeStack.depth > 1)
                split.activeStack.pop()
        }
        onResetRequested: {
            if (!split.activeStack)
                return
            if (split.regular) {
                split.activeStack.clear(StackView.Immediate)
                split.activeStack.push(placeholder, {}, StackView.Immediate)
            } else {
                split.activeStack.pop(null)
            }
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

    Loader {
        anchors.fill: parent
        sourceComponent: split.regular ? regularLayout : compactLayout
    }

    Component {
        id: regularLayout
        SplitView {
            objectName: "splitView"
            orientation: Qt.Horizontal

            Loader {
                objectName: "splitSidebar"
                SplitView.minimumWidth: 320
                SplitView.preferredWidth: 380
                SplitView.maximumWidth: 460
                sourceComponent: split.sidebar
            }

            StackView {
                id: detail
                objectName: "splitDetail"
                SplitView.fillWidth: true
                initialItem: placeholder
                Component.onCompleted: split.activeStack = detail
            }
        }
    }

    Component {
        id: compactLayout
        StackView {
            id: stack
            objectName: "splitStack"
            initialItem: split.sidebar
            Component.onCompleted: split.activeStack = stack
        }
    }
}
