import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lomvu

// The engine's advice, one row per note: a yellow warning or a blue info mark.
KitSection {
    id: section

    property var notes: []

    header: Lang.t("Notes", "Notas")

    Repeater {
        model: section.notes

        ColumnLayout {
            required property var modelData
            required property int index
            Layout.fillWidth: true
            spacing: 0

            KitRowSeparator { visible: index > 0 }
            RowLayout {
                objectName: "noteRow"
                Layout.fillWidth: true
                Layout.margins: Theme.margin
                Layout.topMargin: 10
                Layout.bottomMargin: 10
                spacing: Theme.spacing

                SymbolIcon {
                    Layout.alignment: Qt.AlignTop
                    symbol: modelData.warning ? "exclamationmark.triangle.fill" : "info.circle"
                    size: 18
                    color: modelData.warning ? Theme.warn : Theme.info
                }
                Label {
                    objectName: "noteText"
                    Layout.fillWidth: true
                    text: modelData.text
                    textFormat: Text.PlainText
                    font: Theme.subheadline
                    color: Theme.label
                    wrapMode: Text.WordWrap
                }
            }
        }
    }
}
