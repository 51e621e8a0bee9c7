import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lomvu

// The shot editor's storyboard: a preview, and adding, replacing or removing
// the shot's one image.
ShootSection {
    id: section

    property QtObject shot: null
    property string message

    readonly property bool hasImage: shot ? shot.hasStoryboard : false

    header: "Storyboard"

    // Makes a picked file the shot's picture off the window's thread.
    StoryboardPick {
        id: pick
        shot: section.shot
        onFinished: message => section.message = message
    }

    RowLayout {
        Layout.fillWidth: true
        Layout.margins: Theme.margin
        spacing: 16

        StoryboardFrame {
            objectName: "storyboardPreview"
            Layout.alignment: Qt.AlignTop
            visible: section.hasImage
            shot: visible ? section.shot : null
            frameWidth: 110
        }

        Item {
            objectName: "storyboardPlaceholder"
            Layout.alignment: Qt.AlignTop
            visible: !section.hasImage
            implicitWidth: 110
            implicitHeight: StoryboardLogic.frameHeight(110)
            Canvas {
                anchors.fill: parent
                onPaint: {
                    const ctx = getContext("2d")
                    ctx.reset()
                    ctx.strokeStyle = Theme.secondaryLabel
                    ctx.lineWidth = 1
                    ctx.setLineDash([5, 4])
                    const r = 14, w = width - 1, h = height - 1
                    ctx.beginPath()
                    ctx.roundedRect(0.5, 0.5, w, h, r, r)
                    ctx.stroke()
                }
            }
            RowLayout {
                anchors.centerIn: parent
                spacing: 4
                SymbolIcon { symbol: "photo"; size: 14; color: Theme.secondaryLabel }
                Label { text: "9:16"; font: Theme.caption; color: Theme.secondaryLabel }
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignTop
            spacing: 10
            Label {
                Layout.fillWidth: true
                text: Lang.t("A sketch or reference frame for this shot.", "Um esboço ou frame de referência para este plano.")
                font: Theme.caption
                color: Theme.secondaryLabel
                wrapMode: Text.WordWrap
            }
            Button {
                font.capitalization: Font.MixedCase
                objectName: "pickImageButton"
                text: section.hasImage ? Lang.t("Replace", "Substituir") : Lang.t("Add image", "Adicionar imagem")
                onClicked: {
                    section.message = ""
                    fileDialog.openAt(FilePickers.picturesFolders(), "")
                }
            }
            Button {
                font.capitalization: Font.MixedCase
                objectName: "removeImageButton"
                visible: section.hasImage
                flat: true
                text: Lang.t("Remove", "Remover")
                palette.buttonText: Theme.fail
                onClicked: {
                    section.message = ""
                    StoryboardLogic.remove(section.shot)
                }
            }
            RowLayout {
                objectName: "storyboardBusy"
                visible: pick.busy
                Layout.fillWidth: true
                spacing: 8
                BusyIndicator {
                    objectName: "storyboardBusyIndicator"
                    running: pick.busy
                    padding: 2
                    implicitWidth: 28
                    implicitHeight: 28
                    Accessible.name: busyLabel.text
                }
                Label {
                    id: busyLabel
                    Layout.fillWidth: true
                    text: Lang.t("Preparing the picture…", "A preparar a imagem…")
                    font: Theme.caption
                    color: Theme.secondaryLabel
                    wrapMode: Text.WordWrap
                }
            }
            Label {
                objectName: "storyboardMessage"
                visible: section.message !== ""
                Layout.fillWidth: true
                text: section.message
                font: Theme.caption
                color: Theme.fail
                wrapMode: Text.WordWrap
            }
        }
    }

    // Made on first use: a shot editor that picks no image carries no dialog.
    Loader {
        id: fileDialog
        active: false
        sourceComponent: FileDialogPanel {
            title: Lang.t("Storyboard image", "Imagem de storyboard")
            nameFilters: [Lang.t("Images", "Imagens") + " (*.png *.jpg *.jpeg *.heic *.heif *.webp *.gif *.tif *.tiff *.bmp)"]
            onChosen: file => {
                section.message = ""
                pick.pick(file)
            }
        }
        function openAt(folders, name) {
            active = true
            item.openAt(folders, name)
        }
    }
}
