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
    // rebuilds every screen in the new language, once the input event that
    // changed it has returned.
    Repeater {
        model: [TreeLanguage.key]
        delegate: RootView {
            width: window.contentItem.width
            height: window.contentItem.height
        }
    }

    // Above the screens rather than over them: while it shows, every screen
    // and its toolbar move down, so no control is hidden.
    header: SaveFailureBanner {}

    // One more try to save; a failure keeps the window open once to say why.
    onClosing: close => close.accepted = SaveStatus.saveBeforeClose()
}
