import QtQuick
import QtQuick.Controls
import Lomvu

// A list beside a detail column in regular width, one stack otherwise.
// Crossing between the two builds the other layout afresh.
Item {
    id: split

    property Component sidebar
    property string placeholderSymbol
    property string placeholderTitle
    property string placeholderDetail
    property bool regular: Theme.isRegular(width)
    readonly property bool isAdaptiveSplit: true
    property StackView activeStack: null

    // A screen opened from the list: in place of the placeholder, or pushed.
    function open(component, properties) {
        if (!activeStack)
            return false
        if (regular) {
            activeStack.clear(StackView.Immediate)
            activeStack.push(component, properties || {}, StackView.Immediate)
        } else {
            activeStack.push(component, properties || {})
        }
        return true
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
                initialItem: SplitPlaceholder {
                    symbol: split.placeholderSymbol
                    title: split.placeholderTitle
                    detail: split.placeholderDetail
                }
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
