import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Controls.Material
import Lomvu

// Where footage enters a review: the Photos and Files pickers, the hint, the
// progress of a run and the message of the last one. Tells its host what came
// out: one record, or a batch of several.
//
// In a drill the panel and the run belong to the window instead (DrillReview):
// the lesson page holding these buttons goes when the window narrows past the
// split, and the pick and its run must not go with it. The run then opens its
// own report, and these buttons only open it and show it.
ColumnLayout {
    id: buttons
    objectName: "reviewImportButtons"

    // Empty outside a drill.
    property string lessonId
    readonly property alias runner: runner
    // The run the rows below show: a drill's is its window review's.
    readonly property ReviewRunner shownRunner: drillReview ? drillReview.runner : runner
    // The drill's window review, made on the first pick.
    property QtObject drillReview: null
    signal done(QtObject record)
    signal batch(string batchId, var records)

    spacing: 12

    function pick(library) {
        if (lessonId === "") {
            picker.prepare()
            panel.openFor(library)
        } else if (drillReview) {
            drillReview.openFor(library)
        } else {
            drillReview = buttons.Navigation.openCover(Pages.component("DrillReview"),
                                                       { lessonId: lessonId, library: library,
                                                         host: buttons.Navigation.host })
        }
    }
    Component.onDestruction: if (drillReview) drillReview.release()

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
        enabled: !buttons.shownRunner.isRunning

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
            onClicked: buttons.pick(true)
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
            onClicked: buttons.pick(false)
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
        visible: buttons.shownRunner.isRunning
        Layout.fillWidth: true
        spacing: 4
        Label {
            id: progressText
            objectName: "progressLabel"
            Layout.fillWidth: true
            text: buttons.shownRunner.progressLabel
            font: Theme.subheadline
            color: Theme.label
            wrapMode: Text.WordWrap
        }
        ProgressBar {
            objectName: "progressBar"
            Layout.fillWidth: true
            from: 0
            to: 1
            value: buttons.shownRunner.progress
            Material.accent: Theme.accent
            Accessible.name: progressText.text
        }
    }

    RowLayout {
        objectName: "importMessage"
        visible: buttons.shownRunner.errorMessage !== ""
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
            text: buttons.shownRunner.errorMessage
            textFormat: Text.PlainText
            font: Theme.subheadline
            color: Theme.fail
            wrapMode: Text.WordWrap
        }
    }
}
