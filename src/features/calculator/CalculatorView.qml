import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lomvu

// The settings calculator's entry: the video calculator, or the photo one
// when the mode preference is "photo". For now it names the body and lens
// the calculators work for, the kit's main ones; the calculators follow.
Page {
    id: page
    objectName: "calculatorView"

    readonly property bool photo: Preferences.appMode === "photo"

    title: photo ? Lang.t("Photo exposure", "Exposição em fotografia")
                 : Lang.t("Settings calculator", "Calculadora de definições")
    background: Rectangle { color: Theme.groupedBackground }

    KitSetupLogic { id: setup }

    header: ToolBar {
        Item {
            anchors.fill: parent

            ToolButton {
                id: back
                objectName: "backButton"
                anchors.left: parent.left
                anchors.leftMargin: 4
                anchors.verticalCenter: parent.verticalCenter
                visible: page.StackView.index > 0
                icon.source: Symbols.source("chevron.left")
                icon.color: Theme.accent
                Accessible.name: Lang.t("Back", "Voltar")
                onClicked: page.StackView.view.pop()
            }
            Label {
                objectName: "calculatorTitle"
                anchors.centerIn: parent
                // Centred, clear of the back button on either side.
                width: Math.min(implicitWidth, parent.width - 2 * ((back.visible ? back.width : 0) + Theme.spacing))
                text: page.title
                font: Theme.headline
                color: Theme.label
                elide: Text.ElideRight
            }
        }
    }

    component SetupRow: RowLayout {
        property string label
        property string value
        Layout.fillWidth: true
        Layout.leftMargin: Theme.margin
        Layout.rightMargin: Theme.margin
        Layout.topMargin: 11
        Layout.bottomMargin: 11
        spacing: Theme.spacing
        Label {
            text: parent.label
            font: Theme.body
            color: Theme.label
        }
        Label {
            objectName: "setupValue"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignRight
            text: parent.value
            textFormat: Text.PlainText
            font: Theme.body
            color: Theme.secondaryLabel
            wrapMode: Text.WordWrap
        }
    }

    ColumnLayout {
        x: Theme.margin
        y: Theme.margin
        width: Math.min(parent.width - 2 * Theme.margin, 720)
        spacing: 24

        KitSection {
            header: page.photo ? "" : Lang.t("Your setup", "O teu equipamento")
            footer: page.photo ? "" : Lang.t("Change your main body or lens in Kit (long-press an item).",
                                             "Muda o corpo ou objetiva principal no Kit (toque longo num item).")

            SetupRow {
                objectName: "bodyRow"
                label: Lang.t("Body", "Corpo")
                value: setup.bodyName
            }
            KitRowSeparator {}
            SetupRow {
                objectName: "lensRow"
                label: Lang.t("Lens", "Objetiva")
                value: setup.lensName
            }
        }
    }
}
