import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lomvu

// The settings calculator's entry: the video calculator, or the photo one
// when the mode preference is photo. Each calculator starts afresh
// whenever it is chosen.
Page {
    id: page
    objectName: "calculatorView"

    // Follows the preference; a caller (or the screenshot tool) may pin it.
    property int mode: Preferences.appMode
    readonly property bool photo: mode === Setting.AppMode.photo

    title: photo ? Lang.t("Photo exposure", "Exposição em fotografia")
                 : Lang.t("Settings calculator", "Calculadora de definições")
    background: Rectangle { color: Theme.groupedBackground }

    header: ToolBar {
        Item {
            anchors.fill: parent

            ToolButton {
                id: back
                objectName: "backButton"
                anchors.left: parent.left
                anchors.leftMargin: 4
                anchors.verticalCenter: parent.verticalCenter
                visible: page.Navigation.canPop
                icon.source: Symbols.source("chevron.left")
                icon.color: Theme.accent
                Accessible.name: Lang.t("Back", "Voltar")
                onClicked: page.Navigation.pop()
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

    Flickable {
        id: flick
        anchors.fill: parent
        contentWidth: width
        contentHeight: loader.height + 2 * Theme.margin
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}

        Loader {
            id: loader
            objectName: "calculatorLoader"
            x: Math.max(Theme.margin, (flick.width - width) / 2)
            y: Theme.margin
            width: Math.min(flick.width - 2 * Theme.margin, 720)
            sourceComponent: page.photo ? photoCalculator : videoCalculator
        }
    }

    Component {
        id: videoCalculator
        VideoCalculatorView {}
    }
    Component {
        id: photoCalculator
        PhotoCalculatorView {}
    }
}
