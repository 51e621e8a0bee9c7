import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lomvu

// The stills exposure calculator for the kit's main body and lens. Its
// choices last as long as the screen.
ColumnLayout {
    id: view
    objectName: "photoCalculatorView"

    readonly property alias logic: logic

    spacing: 24

    PhotoCalculatorLogic { id: logic }

    Component.onCompleted: logic.appear()
    onVisibleChanged: if (visible) logic.appear()

    KitSection {
        header: Lang.t("What are you photographing?", "O que vais fotografar?")

        CalculatorPickerRow {
            objectName: "subjectPicker"
            label: Lang.t("Subject", "Sujeito")
            options: logic.subjectLabels
            selected: logic.subjectIndex
            onPicked: index => logic.subjectIndex = index
        }
        KitRowSeparator {}
        CalculatorPickerRow {
            objectName: "depthPicker"
            label: Lang.t("Background", "Fundo")
            options: logic.depthLabels
            selected: logic.depthIndex
            onPicked: index => logic.depthIndex = index
        }
        KitRowSeparator {}
        CalculatorPickerRow {
            objectName: "lightPicker"
            label: Lang.t("Light", "Luz")
            options: logic.lightLabels
            selected: logic.lightIndex
            onPicked: index => logic.lightIndex = index
        }
        KitRowSeparator {}
        CalculatorPickerRow {
            objectName: "focalPicker"
            label: Lang.t("Focal length", "Distância focal")
            options: logic.focalLabels
            selected: logic.focalIndex
            onPicked: index => logic.pickFocal(index)
        }
    }

    KitSection {
        CalculatorValueRow {
            objectName: "bodyRow"
            label: Lang.t("Body", "Corpo")
            value: logic.bodyName
        }
        KitRowSeparator {}
        CalculatorValueRow {
            objectName: "lensRow"
            label: Lang.t("Lens", "Objetiva")
            value: logic.lensName
        }
    }

    KitSection {
        header: Lang.t("Set your camera to", "Configura a câmara para")

        SettingsGrid {
            objectName: "settingsGrid"
            Layout.fillWidth: true
            Layout.margins: 12
            tilePadding: 12
            tiles: logic.tiles
        }
    }

    CalculatorNotes {
        objectName: "notesSection"
        notes: logic.notes
    }
}
