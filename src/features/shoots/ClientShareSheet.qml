import QtQuick
import QtQuick.Controls
import Lomvu

// The client-share screen as a sheet over the shoot screen. It is opened as
// a window cover: a width change that takes the shoot screen away leaves it.
Dialog {
    id: sheet
    objectName: "clientShareSheet"

    property QtObject shoot: null
    // Set when the sheet is opened as a window cover: it goes when it closes.
    property bool destroyOnClose: false
    readonly property bool wide: parent ? Theme.isRegular(parent.width) : false
    readonly property Item view: viewLoader.item

    function openFor(s) {
        shoot = s
        open()
    }

    // Names the sheet for a screen reader; the view draws its own heading.
    title: Lang.t("Share with Client", "Partilhar com o cliente")
    header: Item { visible: false }
    modal: true
    parent: Overlay.overlay
    closePolicy: Popup.CloseOnEscape
    padding: 0
    topPadding: 0
    bottomPadding: 0
    width: parent ? (wide ? Math.min(560, parent.width - 4 * Theme.margin) : parent.width) : 390
    height: parent ? (wide ? Math.min(560, parent.height - 4 * Theme.margin) : parent.height - 2 * Theme.margin) : 600
    x: parent ? (parent.width - width) / 2 : 0
    y: parent ? (wide ? (parent.height - height) / 2 : parent.height - height) : 0
    onClosed: if (destroyOnClose) sheet.destroy()
    // The shoot went (deleted here or by a sync): nothing is left to share.
    onShootChanged: if (shoot === null && visible) close()

    background: Rectangle {
        color: Theme.groupedBackground
        radius: Theme.radius
    }

    contentItem: Loader {
        id: viewLoader
        active: sheet.visible && sheet.shoot !== null
        sourceComponent: ClientShareView {
            shoot: sheet.shoot
            onDone: sheet.close()
        }
    }
}
