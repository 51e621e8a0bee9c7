import QtQuick
import QtQuick.Controls
import Lomvu

ApplicationWindow {
    id: window
    width: 1280
    height: 800
    minimumWidth: 360
    minimumHeight: 560
    visible: true
    title: "Lomvu"

    // The whole tree is keyed by the stored language string: a change
    // rebuilds every screen in the new language.
    Repeater {
        model: [Preferences.appLanguage]
        delegate: RootView {
            width: window.contentItem.width
            height: window.contentItem.height
        }
    }

    Component.onCompleted: AppShell.rootAppeared()
}
