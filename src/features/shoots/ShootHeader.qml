import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lomvu

// The summary at the top of a shoot: type, day and call time, place, sun
// times at a known place, the three numbers and the goal.
ColumnLayout {
    id: headerView

    property var header: ({})

    spacing: 6

    RowLayout {
        spacing: 6
        SymbolIcon {
            symbol: headerView.header.typeSymbol || "film"
            size: 14
            color: Theme.accent
        }
        Label {
            objectName: "typeLine"
            Layout.fillWidth: true
            text: headerView.header.typeLine || ""
            font.family: Theme.caption.family
            font.pixelSize: Theme.caption.pixelSize
            font.weight: Font.DemiBold
            color: Theme.accent
            wrapMode: Text.WordWrap
        }
    }
    Label {
        objectName: "dateLine"
        Layout.fillWidth: true
        text: headerView.header.dateLine || ""
        font: Theme.subheadline
        color: Theme.label
        wrapMode: Text.WordWrap
    }
    RowLayout {
        spacing: 6
        SymbolIcon {
            symbol: "mappin.and.ellipse"
            size: 14
            color: Theme.secondaryLabel
        }
        Label {
            objectName: "placeLine"
            Layout.fillWidth: true
            text: headerView.header.placeLine || ""
            textFormat: Text.PlainText
            font: Theme.subheadline
            color: Theme.secondaryLabel
            wrapMode: Text.Wrap
        }
    }
    SunTimesRow {
        objectName: "sunTimesRow"
        visible: !!headerView.header.sun
        items: headerView.header.sun || []
    }
    RowLayout {
        objectName: "statsRow"
        Layout.topMargin: 4
        spacing: 24
        Repeater {
            model: headerView.header.stats || []
            delegate: ColumnLayout {
                required property var modelData
                spacing: 0
                Label {
                    objectName: "statValue"
                    text: modelData.value
                    font: Theme.title2
                    color: Theme.label
                }
                Label {
                    text: modelData.label
                    font: Theme.caption
                    color: Theme.secondaryLabel
                }
            }
        }
    }
    Label {
        objectName: "goalLine"
        visible: text !== ""
        Layout.fillWidth: true
        text: headerView.header.goalLine || ""
        textFormat: Text.PlainText
        font: Theme.caption
        color: Theme.secondaryLabel
        wrapMode: Text.Wrap
    }
}
