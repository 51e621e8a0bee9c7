import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lomvu

// One graded check of a report: status, title and value; opened, what
// happened and why it matters. A problem's fix stays visible below it.
ColumnLayout {
    id: row
    // {id, status, title, value, what, why, fix, fixInside, fixBelow}
    property var check: ({})
    property string cameraName
    property bool expanded: false
    signal toggled(bool open)

    objectName: "checkRow_" + (check.id || "")
    spacing: 10

    AbstractButton {
        id: disclosure
        objectName: "checkToggle_" + (row.check.id || "")
        Layout.fillWidth: true
        implicitWidth: contentItem.implicitWidth + leftPadding + rightPadding
        implicitHeight: contentItem.implicitHeight + topPadding + bottomPadding
        Accessible.role: Accessible.Button
        Accessible.name: row.check.title || ""
        // The status in words, then the value: "Failed, Tilted 4.2°".
        Accessible.description: mark.Accessible.name + (row.check.value ? ", " + row.check.value : "")
        onClicked: row.toggled(!row.expanded)
        background: null
        contentItem: RowLayout {
            spacing: 10
            StatusSymbol {
                id: mark
                objectName: "checkStatus"
                Layout.alignment: Qt.AlignTop
                status: row.check.status || "info"
                size: 22
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2
                ButtonLabel {
                    Layout.fillWidth: true
                    text: row.check.title || ""
                    font: Theme.headline
                    color: Theme.label
                    wrapMode: Text.WordWrap
                }
                ButtonLabel {
                    objectName: "checkValue"
                    Layout.fillWidth: true
                    text: row.check.value || ""
                    textFormat: Text.PlainText
                    font: Theme.caption
                    color: Theme.secondaryLabel
                    wrapMode: Text.WordWrap
                }
            }
            SymbolIcon {
                Layout.alignment: Qt.AlignTop
                symbol: row.expanded ? "chevron.down" : "chevron.right"
                size: 14
                color: Theme.accent
            }
        }
    }

    ColumnLayout {
        objectName: "checkDetail"
        visible: row.expanded
        Layout.fillWidth: true
        Layout.topMargin: 4
        Layout.bottomMargin: 4
        spacing: 10

        Repeater {
            model: [
                { caption: Lang.t("What happened", "O que aconteceu"), text: row.check.what || "" },
                { caption: Lang.t("Why it matters", "Porque importa"), text: row.check.why || "" }
            ]
            delegate: ColumnLayout {
                required property var modelData
                Layout.fillWidth: true
                spacing: 2
                Label {
                    Layout.fillWidth: true
                    text: parent.modelData.caption
                    font.pixelSize: Theme.caption.pixelSize
                    font.weight: Font.Bold
                    color: Theme.secondaryLabel
                }
                Label {
                    Layout.fillWidth: true
                    text: parent.modelData.text
                    textFormat: Text.PlainText
                    font: Theme.subheadline
                    color: Theme.label
                    wrapMode: Text.WordWrap
                }
            }
        }
        YourCameraBox {
            objectName: "fixInside"
            visible: row.check.fixInside === true
            text: row.check.fix || ""
            cameraName: row.cameraName
            title: Lang.t("Your camera", "A tua câmara")
            symbol: "camera.fill"
        }
    }

    YourCameraBox {
        objectName: "fixBelow"
        visible: row.check.fixBelow === true
        Layout.bottomMargin: 4
        text: row.check.fix || ""
        cameraName: row.cameraName
        title: Lang.t("How to fix it", "Como corrigir")
        symbol: "wrench.and.screwdriver.fill"
    }
}
