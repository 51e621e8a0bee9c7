import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lomvu

// The Review tab: the import buttons, the saved reviews newest first (or an
// empty state) and what the review measures in the current mode. A row opens
// its report; a finished import opens its report or its batch summary.
Page {
    id: page
    objectName: "reviewHomeView"
    // Names the page for a screen reader.
    title: Lang.t("Review", "Rever")
    background: Rectangle { color: Theme.groupedBackground }

    ReviewHomeLogic { id: logic }

    function openReport(record) {
        if (!record)
            return
        page.Navigation.showDetail(reportPage, { record: record }, record)
        page.shownRecord = record
        page.followShown()
    }
    // The record whose report was opened last, until the list has made its
    // row current: the list's Tab stop (the row with the keyboard) is the
    // report's row, also when a finished review opens its report before its
    // row is in the list, so Enter on the list opens the report the user
    // sees, not an older one.
    property QtObject shownRecord: null
    function followShown() {
        const row = logic.reviews.indexOf(page.shownRecord)
        if (row < 0)
            return
        page.shownRecord = null
        list.currentIndex = row
    }
    Connections {
        target: logic.reviews
        function onCountChanged() { page.followShown() }
    }
    function openBatch(batchId, records) {
        page.Navigation.showDetail(batchPage, { batchId: batchId, records: records })
    }

    header: ToolBar {
        Label {
            objectName: "reviewTitle"
            anchors.verticalCenter: parent.verticalCenter
            anchors.left: parent.left
            anchors.leftMargin: Theme.margin
            text: Lang.t("Review", "Rever")
            font: Theme.headline
            color: Theme.label
        }
    }

    RowList {
        id: list
        objectName: "reviewList"
        anchors.fill: parent
        model: logic.reviews
        Accessible.name: Lang.t("Reviews", "Revisões")
        // A width change (the window between phone and desktop widths) keeps
        // the rows the list showed.
        ListPlace.kept: true

        // The header settles its height after the first layout; until the
        // user scrolls, keep it whole at the top.
        property bool scrolled: false
        onMovementStarted: scrolled = true

        header: ColumnLayout {
            width: ListView.view.width
            spacing: 0
            // Later, not while the list is still creating this header: a
            // reposition then would create it a second time.
            onHeightChanged: Qt.callLater(() => { if (!list.scrolled) list.positionViewAtBeginning() })

            Label {
                Layout.fillWidth: true
                Layout.leftMargin: 2 * Theme.margin
                Layout.rightMargin: 2 * Theme.margin
                Layout.topMargin: Theme.margin
                Layout.bottomMargin: 6
                text: Lang.t("Check a clip or photos", "Verificar um clip ou fotografias")
                font: Theme.subheadline
                color: Theme.secondaryLabel
                wrapMode: Text.WordWrap
            }
            ReviewImportButtons {
                id: importButtons
                Layout.fillWidth: true
                Layout.leftMargin: Theme.margin
                Layout.rightMargin: Theme.margin
                onDone: record => page.openReport(record)
                onBatch: (batchId, records) => page.openBatch(batchId, records)
            }
            Label {
                Layout.fillWidth: true
                Layout.leftMargin: 2 * Theme.margin
                Layout.rightMargin: 2 * Theme.margin
                Layout.topMargin: 6
                text: Lang.t("Everything runs on this device: nothing is uploaded. Big 4K files take a little longer. Only the thumbnail and the results are saved.",
                             "Tudo corre neste dispositivo: nada é enviado. Ficheiros 4K grandes demoram um pouco mais. Só a miniatura e os resultados ficam guardados.")
                font: Theme.caption
                color: Theme.secondaryLabel
                wrapMode: Text.WordWrap
            }

            // No reviews yet.
            ColumnLayout {
                objectName: "reviewEmpty"
                visible: logic.isEmpty
                Layout.fillWidth: true
                Layout.margins: Theme.margin
                Layout.topMargin: 24
                spacing: Theme.spacing
                SymbolIcon {
                    Layout.alignment: Qt.AlignHCenter
                    symbol: "waveform.path.ecg.rectangle"
                    size: 44
                    color: Theme.secondaryLabel
                }
                Label {
                    objectName: "emptyTitle"
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    text: Lang.t("No reviews yet", "Ainda sem revisões")
                    font: Theme.title2
                    color: Theme.label
                    wrapMode: Text.WordWrap
                }
                Label {
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    text: Lang.t("Import a clip straight off your camera's card, or a photo, to get a report with fixes for your camera.",
                                 "Importa um clip do cartão da câmara, ou uma fotografia, para receberes um relatório com correções para a tua câmara.")
                    font: Theme.subheadline
                    color: Theme.secondaryLabel
                    wrapMode: Text.WordWrap
                }
            }
        }

        section.property: "section"
        section.delegate: Label {
            objectName: "recentHeader"
            // Heard by a screen reader only while on screen. A section item
            // can outlive the last row for a moment: hidden as a pooled row.
            RowInView.tracked: true
            RowInView.pooled: logic.isEmpty
            width: ListView.view.width
            leftPadding: 2 * Theme.margin
            topPadding: 24
            bottomPadding: 6
            text: Lang.t("Recent", "Recentes")
            font: Theme.subheadline
            color: Theme.secondaryLabel
        }

        delegate: SwipeDelegate {
            id: row
            // Heard by a screen reader only while on screen (or focused).
            RowInView.tracked: true
            required property QtObject record
            required property int index
            objectName: "reviewRow"
            width: ListView.view.width
            leftPadding: 2 * Theme.margin
            rightPadding: 2 * Theme.margin
            topPadding: 10
            bottomPadding: 10
            text: content.title
            Accessible.name: content.title
            Accessible.description: content.spoken
            Keys.onReturnPressed: clicked()
            Keys.onEnterPressed: clicked()
            Keys.onSpacePressed: clicked()
            Keys.onDeletePressed: Qt.callLater(logic.reviews.remove, row.index)
            Keys.onMenuPressed: rowMenu.popup(row, row.width / 2, row.height / 2)
            contentItem: ReviewRow {
                id: content
                record: row.record
            }
            background: Rectangle {
                color: row.down ? Theme.groupedBackground : Theme.cardBackground
                // The keyboard's row.
                border.width: row.activeFocus ? 2 : 0
                border.color: Theme.accent
                Rectangle {
                    visible: row.index > 0
                    anchors.top: parent.top
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.leftMargin: 2 * Theme.margin + 84
                    height: 1
                    color: Theme.separator
                }
            }
            swipe.right: Label {
                id: deleteLabel
                objectName: "deleteAction"
                anchors.right: parent.right
                height: parent.height
                text: Lang.t("Delete", "Apagar")
                font: Theme.headline
                color: Theme.background
                verticalAlignment: Text.AlignVCenter
                leftPadding: 20
                rightPadding: 20
                background: Rectangle {
                    color: deleteLabel.SwipeDelegate.pressed ? Qt.darker(Theme.fail, 1.1) : Theme.fail
                }
                SwipeDelegate.onClicked: logic.reviews.remove(row.index)
            }
            onClicked: page.openReport(row.record)
            // The desktop way: a right click or press-and-hold offers Delete.
            TapHandler {
                acceptedButtons: Qt.RightButton
                onTapped: rowMenu.popup()
            }
            onPressAndHold: rowMenu.popup()
            Menu {
                id: rowMenu
                title: row.Accessible.name
                MenuItem {
                    objectName: "deleteReviewItem"
                    text: Lang.t("Delete", "Apagar")
                    onTriggered: logic.reviews.remove(row.index)
                }
            }
        }

        footer: ColumnLayout {
            width: ListView.view.width
            spacing: 0

            Label {
                objectName: "checksHeader"
                Layout.fillWidth: true
                Layout.leftMargin: 2 * Theme.margin
                Layout.rightMargin: 2 * Theme.margin
                Layout.topMargin: 24
                Layout.bottomMargin: 6
                text: logic.checksHeader
                font: Theme.subheadline
                color: Theme.secondaryLabel
                wrapMode: Text.WordWrap
            }
            Rectangle {
                Layout.fillWidth: true
                Layout.leftMargin: Theme.margin
                Layout.rightMargin: Theme.margin
                implicitHeight: checkColumn.implicitHeight
                radius: Theme.radius
                color: Theme.cardBackground
                ColumnLayout {
                    id: checkColumn
                    width: parent.width
                    spacing: 0
                    Repeater {
                        objectName: "measuredChecks"
                        model: logic.checkTitles
                        delegate: Label {
                            required property string modelData
                            required property int index
                            Layout.fillWidth: true
                            leftPadding: Theme.margin
                            rightPadding: Theme.margin
                            topPadding: 10
                            bottomPadding: 10
                            text: modelData
                            font: Theme.subheadline
                            color: Theme.label
                            Rectangle {
                                visible: parent.index > 0
                                anchors.top: parent.top
                                anchors.left: parent.left
                                anchors.right: parent.right
                                anchors.leftMargin: Theme.margin
                                height: 1
                                color: Theme.separator
                            }
                        }
                    }
                }
            }
            Label {
                Layout.fillWidth: true
                Layout.leftMargin: 2 * Theme.margin
                Layout.rightMargin: 2 * Theme.margin
                Layout.topMargin: 6
                Layout.bottomMargin: 2 * Theme.margin
                text: Lang.t("These are automatic estimates, not a verdict. Trust your eyes too, especially for intentional looks such as silhouettes, Dutch angles or handheld energy.",
                             "São estimativas automáticas, não um veredito. Confia também nos teus olhos, sobretudo em escolhas intencionais como silhuetas, planos holandeses ou energia de câmara à mão.")
                font: Theme.caption
                color: Theme.secondaryLabel
                wrapMode: Text.WordWrap
            }
        }
    }

    Component {
        id: reportPage
        ReviewReportView {}
    }
    Component {
        id: batchPage
        ReviewBatchView {}
    }
}
