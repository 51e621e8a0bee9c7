import QtQuick
import Lomvu

// The review of a drill take, owned by the window like the other sheets: the
// file panel and the run of what was picked in it. The lesson page that
// opened it goes when the window narrows past the split; the panel stays open
// over the list with what was typed and ticked, the run goes on, and its
// report or batch summary opens in the lesson's tab.
//
// The drill's import buttons open it, show its run while they exist and
// release it when they go; released, it stays until the panel is closed and
// the run is over.
Item {
    id: review
    objectName: "drillTakeReview"

    property string lessonId
    // The tab whose stack the report opens on (the lesson's).
    property NavigationHost host: null
    // Photos (true) or Files, for the first opening.
    property bool library: false
    // Closes and destroys itself once released and idle.
    property bool released: false
    readonly property alias runner: runner

    Navigation.host: review.host

    function open() { openFor(library) }
    function openFor(fromLibrary) {
        library = fromLibrary
        picker.prepare()
        panel.openFor(fromLibrary)
    }
    function release() {
        released = true
        finishIfIdle()
    }
    function finishIfIdle() {
        if (released && !panel.visible && !runner.isRunning)
            review.destroy()
    }

    ReviewRunner {
        id: runner
        lessonID: review.lessonId
        onDone: record => review.Navigation.push(Qt.resolvedUrl("../review/ReviewReportView.qml"), { record: record })
        onBatchDone: (batchId, records) => review.Navigation.push(Qt.resolvedUrl("../review/ReviewBatchView.qml"),
                                                                  { batchId: batchId, records: records })
        onIsRunningChanged: Qt.callLater(review.finishIfIdle)
    }
    ReviewFilePicker {
        id: picker
    }
    ReviewFilePanel {
        id: panel
        picker: picker
        onPicked: (paths, fromLibrary) => runner.start(paths, fromLibrary)
        onClosed: review.finishIfIdle()
    }
}
