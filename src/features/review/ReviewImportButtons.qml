import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Controls.Material
import Lomvu

// Where footage enters a review: the Photos and Files pickers, the hint, the
// progress of a run and the message of the last one. Tells its host what came
// out: one record, or a batch of several.
ColumnLayout {
    id: buttons
    objectName: "reviewImportButtons"

    // Empty outside a drill.
    property string lessonId
    readonly property alias runner: runner
    signal done(QtObject record)
    signal batch(string batchId, var records)

    spacing: 12

    ReviewRunner {
        id: runner
        lessonID: buttons.lessonId
        onDone: record => buttons.done(record)
        onBatchDone: (batchId, records) => buttons.batch(batchId, records)
    }
    ReviewFilePicker {
        id: picker
    }
    // In the window, over the screen, in the app's language.
    ReviewFilePanel {
        id: panel
        picker: picker
        onPicked: (paths, library) => runner.start(paths, library)
    }

    RowLayout {
        Layout.fillWidth: true
        spacing: 10
        enabled: !runner.isRunning

        Button {
            objectName: "photosButton"
            Layout.fillWidth: true
            Layout.preferredHeight: 48
            highlighted: true
            font.capitalization: Font.MixedCase
            font.pixelSize: Theme.body.pixelSize
            text: Lang.t("Photos", "Fotografias")
            icon.source: Symbols.source("photo.on.rectangle")
            icon.color: "white"
            Accessible.name: text
            onClicked: {
                picker.prepare()
                panel.openFor(true)
            }
        }
        Button {
            objectName: "filesButton"
            Layout.fillWidth: true
            Layout.preferredHeight: 48
            flat: false
            font.capitalization: Font.MixedCase
            font.pixelSize: Theme.body.pixelSize
            text: Lang.t("Files", "Ficheiros")
            icon.source: Symbols.source("folder")
            icon.color: Theme.accent
            Accessible.name: text
            onClicked: {
                picker.prepare()
                panel.openFor(false)
            }
        }
    }

    Label {
        objectName: "importHint"
        Layout.fillWidth: true
        text: Lang.t("Pick one clip, or up to 20 photos at once.", "Escolhe um clip, ou até 20 fotografias de uma vez.")
        font: Theme.caption
        color: Theme.secondaryLabel
        wrapMode: Text.WordWrap
    }

    ColumnLayout {
        objectName: "importProgress"
        visible: runner.isRunning
        Layout.fillWidth: true
        spacing: 4
        Label {
            id: progressText
            objectName: "progressLabel"
            Layout.fillWidth: true
            text: runner.progressLabel
            font: Theme.subheadline
            color: Theme.label
            wrapMode: Text.WordWrap
        }
        ProgressBar {
            objectName: "progressBar"
            Layout.fillWidth: true
            from: 0
            to: 1
            value: runner.progress
            Material.accent: Theme.accent
            Accessible.name: progressText.text
        }
    }

    RowLayout {
        objectName: "importMessage"
        visible: runner.errorMessage !== ""
        Layout.fillWidth: true
        spacing: 6
        SymbolIcon {
            Layout.alignment: Qt.AlignTop
            symbol: "exclamationmark.triangle"
            size: 16
            color: Theme.fail
        }
        Label {
            objectName: "importMessageText"
            Layout.fillWidth: true
            text: runner.errorMessage
            textFormat: Text.PlainText
            font: Theme.subheadline
            color: Theme.fail
            wrapMode: Text.WordWrap
        }
    }
}
