import QtQuick
import QtQuick.Controls
import Lomvu

// Compact width: the root tabs as a tab bar at the bottom.
TabBar {
    id: bar
    objectName: "tabBar"

    // The tabs ({title, symbol}) and the one open; a click asks for another.
    property var tabs: []
    property int currentTab: 0
    signal picked(int index)

    position: TabBar.Footer
    currentIndex: currentTab
    onCurrentIndexChanged: if (currentIndex >= 0 && currentIndex !== currentTab) picked(currentIndex)

    Repeater {
        model: bar.tabs
        delegate: TabButton {
            objectName: "tabButton" + index
            text: modelData.title
            icon.source: Symbols.source(modelData.symbol)
            icon.color: checked ? Theme.accent : Theme.secondaryLabel
            display: AbstractButton.TextUnderIcon
            font: Theme.caption2
            // Five tabs share a phone's width: the style's side padding
            // would cut the longer labels ("Filmagens").
            leftPadding: 2
            rightPadding: 2
        }
    }
}
