import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lomvu

// The goals of the drill a review judged: met, missed or not measured, and
// the button that marks the drill done once they are met.
ColumnLayout {
    id: section
    objectName: "drillGoalsSection"
    property ReviewReportLogic logic

    spacing: 0

    Label {
        objectName: "drillHeader"
        Layout.fillWidth: true
        Layout.leftMargin: Theme.margin
        Layout.bottomMargin: 6
        text: section.logic ? section.logic.drillHeader : ""
        font: Theme.subheadline
        color: Theme.secondaryLabel
        wrapMode: Text.WordWrap
    }
    Rectangle {
        Layout.fillWidth: true
        implicitHeight: rows.implicitHeight
        radius: Theme.radius
        color: Theme.cardBackground
        ColumnLayout {
            id: rows
            width: parent.width
            spacing: 0
            Repeater {
                model: section.logic ? section.logic.goals : []
                delegate: RowLayout {
                    id: goal
                    required property var modelData
                    objectName: "goal_" + modelData.id
                    readonly property string outcome: modelData.outcome
                    Layout.fillWidth: true
                    Layout.margins: 12
                    Layout.leftMargin: Theme.margin
                    spacing: 10
                    SymbolIcon {
                        objectName: "goalMark"
                        symbol: goal.outcome === "met" ? "checkmark.circle.fill"
                              : goal.outcome === "missed" ? "xmark.circle.fill" : "questionmark.circle"
                        color: goal.outcome === "met" ? Theme.pass
                             : goal.outcome === "missed" ? Theme.fail : Theme.secondaryLabel
                        size: 20
                        // Beside the first line of a title that wraps, as beside a one-line title.
                        Layout.alignment: Qt.AlignTop
                        Layout.topMargin: Math.max(0, (goalTitle.implicitHeight / Math.max(1, goalTitle.lineCount)
                                                       - size) / 2)
                    }
                    Label {
                        id: goalTitle
                        objectName: "goalTitle"
                        Layout.fillWidth: true
                        text: goal.modelData.title
                        font: Theme.body
                        color: Theme.label
                        wrapMode: Text.WordWrap
                    }
                }
            }
            Rectangle {
                Layout.fillWidth: true
                Layout.leftMargin: Theme.margin
                implicitHeight: 1
                color: Theme.separator
            }
            RowLayout {
                objectName: "drillCompleted"
                visible: section.logic ? section.logic.drillDone : false
                Layout.margins: 12
                Layout.leftMargin: Theme.margin
                spacing: 10
                SymbolIcon {
                    symbol: "checkmark.seal.fill"
                    color: Theme.pass
                    size: 20
                }
                Label {
                    text: Lang.t("Drill completed", "Exercício concluído")
                    font: Theme.body
                    color: Theme.pass
                }
            }
            Button {
                objectName: "markDrillDone"
                visible: section.logic ? !section.logic.drillDone : false
                enabled: section.logic ? section.logic.passed : false
                Layout.margins: 6
                Layout.leftMargin: Theme.margin - 4
                flat: true
                font.capitalization: Font.MixedCase
                font.pixelSize: Theme.body.pixelSize
                text: Lang.t("Mark drill as done", "Marcar exercício como feito")
                icon.source: Symbols.source("checkmark.seal")
                icon.color: enabled ? Theme.accent : Theme.tertiaryLabel
                Accessible.name: text
                onClicked: section.logic.markDrillDone()
            }
        }
    }
    Label {
        objectName: "drillFooter"
        Layout.fillWidth: true
        Layout.leftMargin: Theme.margin
        Layout.rightMargin: Theme.margin
        Layout.topMargin: 6
        text: section.logic ? section.logic.drillFooter : ""
        font: Theme.caption
        color: Theme.secondaryLabel
        wrapMode: Text.WordWrap
    }
}
