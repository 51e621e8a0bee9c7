import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lomvu

// The shot editor in a sheet. Every control writes the shot at once; "Done"
// only closes the sheet.
Dialog {
    id: sheet

    property QtObject shot: null
    // Set when the sheet is opened as a window cover: it goes when it closes.
    property bool destroyOnClose: false
    readonly property bool wide: parent ? Theme.isRegular(parent.width) : false

    function openFor(s) {
        shot = s
        open()
    }

    // Names the sheet for a screen reader; the editor draws its own heading.
    title: Lang.t("Shot", "Plano")
    header: Item { visible: false }
    modal: true
    parent: Overlay.overlay
    closePolicy: Popup.CloseOnEscape
    padding: 0
    topPadding: 0
    bottomPadding: 0
    width: parent ? (wide ? Math.min(600, parent.width - 4 * Theme.margin) : parent.width) : 390
    height: parent ? (wide ? Math.min(780, parent.height - 4 * Theme.margin) : parent.height - 2 * Theme.margin) : 700
    x: parent ? (parent.width - width) / 2 : 0
    y: parent ? (wide ? (parent.height - height) / 2 : parent.height - height) : 0
    onOpened: if (editorLoader.item) editorLoader.item.focusFirstField()
    onClosed: {
        shot = null
        if (destroyOnClose)
            sheet.destroy()
    }
    // The shot went (deleted here, with its shoot, or by a sync): nothing is left to edit.
    onShotChanged: if (shot === null && visible) close()

    background: Rectangle {
        color: Theme.groupedBackground
        radius: Theme.radius
    }

    contentItem: Loader {
        id: editorLoader
        active: sheet.visible && sheet.shot !== null
        sourceComponent: ShotEditorView {
            shot: sheet.shot
            onDone: sheet.close()
        }
    }
}
