import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lomvu

// The video settings calculator: what is being filmed in, camera settings out,
// for the kit's main body and lens. Its choices last as long as the screen.
ColumnLayout {
    id: view
    objectName: "videoCalculatorView"

    readonly property alias logic: logic
    property bool whyExpanded: false

    spacing: 24

    VideoCalculatorLogic { id: logic }

    Component.onCompleted: logic.appear()
    onVisibleChanged: if (visible) logic.appear()

    KitSection {
        header: Lang.t("What are you shooting?", "O que vais filmar?")

        CalculatorPickerRow {
            objectName: "lookPicker"
            label: Lang.t("Look", "Estilo")
            options: logic.lookLabels
            selected: logic.lookIndex
            onPicked: index => logic.lookIndex = index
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
            objectName: "profilePicker"
            label: Lang.t("Picture profile", "Perfil de imagem")
            options: logic.profileLabels
            selected: logic.profileIndex
            onPicked: index => logic.profileIndex = index
        }
        KitRowSeparator {}
        CalculatorPickerRow {
            objectName: "aperturePicker"
            label: Lang.t("Aperture", "Abertura")
            options: logic.apertureLabels
            selected: logic.apertureIndex
            onPicked: index => logic.pickAperture(index)
        }
    }

    KitSection {
        header: Lang.t("Your setup", "O teu equipamento")
        footer: Lang.t("Change your main body or lens in Kit (long-press an item).",
                       "Muda o corpo ou objetiva principal no Kit (toque longo num item).")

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
            tiles: logic.tiles
        }
        KitRowSeparator {}
        CalculatorValueRow {
            objectName: "modeRow"
            label: Lang.t("Mode", "Modo")
            value: logic.modeText
        }
        KitRowSeparator { visible: framesRow.visible }
        CalculatorValueRow {
            id: framesRow
            objectName: "framesLikeRow"
            visible: logic.framesLikeText !== ""
            label: Lang.t("Your lens frames like", "A tua objetiva enquadra como")
            value: logic.framesLikeText
            labelColor: Theme.accent
            valueColor: Theme.accent
        }
        KitRowSeparator { visible: timelineRow.visible }
        CalculatorValueRow {
            id: timelineRow
            objectName: "timelineRow"
            visible: logic.timelineText !== ""
            label: Lang.t("Edit on a timeline at", "Edita numa timeline a")
            value: logic.timelineText
        }
    }

    CalculatorNotes {
        objectName: "notesSection"
        notes: logic.notes
    }

    KitSection {
        ItemDelegate {
            id: whyButton
            objectName: "whyButton"
            Accessible.name: Lang.t("Why these numbers?", "Porquê estes números?")
            // A delegate takes no Tab stop of its own: this one opens the lines below.
            focusPolicy: Qt.StrongFocus
            Layout.fillWidth: true
            leftPadding: Theme.margin
            rightPadding: Theme.margin
            onClicked: view.whyExpanded = !view.whyExpanded
            background: Rectangle {
                implicitHeight: 48
                radius: Theme.radius
                color: whyButton.down ? Theme.groupedBackground : "transparent"
                border.width: whyButton.activeFocus ? 2 : 0
                border.color: Theme.accent
            }

            contentItem: RowLayout {
                spacing: Theme.spacing
                Label {
                    objectName: "whyTitle"
                    Layout.fillWidth: true
                    text: Lang.t("Why these numbers?", "Porquê estes números?")
                    // The button's name already.
                    Accessible.ignored: true
                    font: Theme.body
                    color: Theme.label
                    wrapMode: Text.WordWrap
                }
                SymbolIcon {
                    symbol: view.whyExpanded ? "chevron.down" : "chevron.right"
                    size: 16
                    color: Theme.accent
                }
            }
        }
        ColumnLayout {
            objectName: "whyLines"
            visible: view.whyExpanded
            Layout.fillWidth: true
            Layout.leftMargin: Theme.margin
            Layout.rightMargin: Theme.margin
            Layout.topMargin: 4
            Layout.bottomMargin: 4 + 8
            spacing: 8

            Repeater {
                model: [
                    Lang.t("1. Frame rate first: it sets the look and the slow motion.",
                           "1. Primeiro a cadência: define o estilo e a câmara lenta."),
                    Lang.t("2. Shutter = 1 / (2 × fps): the 180° rule gives natural motion blur.",
                           "2. Obturador = 1 / (2 × fps): a regra dos 180° dá um desfoque de movimento natural."),
                    Lang.t("3. ISO at the profile's base for the cleanest image.",
                           "3. ISO na base do perfil para a imagem mais limpa."),
                    Lang.t("4. Aperture for the depth of field you want.",
                           "4. Abertura para a profundidade de campo que queres."),
                    Lang.t("5. Too bright? Add ND, never a faster shutter. Too dark? Raise ISO, then add light.",
                           "5. Luz a mais? Põe ND, nunca subas o obturador. Luz a menos? Sobe o ISO e depois acrescenta luz.")
                ]
                Label {
                    required property string modelData
                    Layout.fillWidth: true
                    text: modelData
                    font: Theme.subheadline
                    color: Theme.label
                    wrapMode: Text.WordWrap
                }
            }
        }
    }
}
