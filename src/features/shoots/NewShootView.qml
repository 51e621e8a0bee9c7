import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lomvu

// The new-shoot sheet: medium, kind of job, the job's facts and a short brief.
// "Create plan" stores the planned shoot, closes the sheet and hands the shoot
// over through `created`. The answers start afresh each time it opens.
Dialog {
    id: sheet

    signal created(QtObject shoot)

    readonly property bool wide: parent ? Theme.isRegular(parent.width) : false
    readonly property Item form: formLoader.item

    // Names the sheet for a screen reader; the form draws its own heading.
    title: Lang.t("Plan a shoot", "Planear uma sessão")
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

    background: Rectangle {
        color: Theme.groupedBackground
        radius: Theme.radius
    }

    contentItem: Loader {
        id: formLoader
        active: sheet.visible
        sourceComponent: NewShootForm {
            onCancelled: sheet.close()
            onCreated: shoot => {
                sheet.close()
                sheet.created(shoot)
            }
        }
    }
}
