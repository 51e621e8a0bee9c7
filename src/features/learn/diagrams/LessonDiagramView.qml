import QtQuick
import Lomvu

// A lesson card's teaching diagram in its rounded panel: 214 points tall,
// the drawing area 190 of them. `diagram` takes the case name ("kelvin").
Item {
    id: view
    objectName: "lessonDiagramView"

    property string diagram

    implicitWidth: 358
    implicitHeight: canvas.panelHeight

    LessonDiagramCanvas {
        id: canvas
        objectName: "diagramCanvas"
        width: view.width
        height: panelHeight
        diagram: view.diagram
        // The captions call the highlight colour blue, so the diagrams take
        // the theme's blue rather than its orange accent.
        accentColor: Theme.info
        primaryColor: Theme.label
        secondaryColor: Theme.secondaryLabel
        backgroundColor: Theme.background
        panelColor: Qt.rgba(Theme.label.r, Theme.label.g, Theme.label.b, 0.09)

        Accessible.role: Accessible.Graphic
        Accessible.name: accessibleName
        Accessible.description: accessibleDescription

        // Marks whose meaning is spoken rather than written (the shutter rows' verdicts).
        Repeater {
            model: canvas.spokenMarks
            delegate: Item {
                required property var modelData
                x: modelData.x
                y: modelData.y
                width: modelData.width
                height: modelData.height
                Accessible.role: Accessible.Graphic
                Accessible.name: modelData.name
            }
        }
    }
}
