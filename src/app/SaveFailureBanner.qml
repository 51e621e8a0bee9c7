import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lomvu

// Shown above the screens while changes could not be saved. The changes stay in
// memory and every later change (and closing the window) tries again.
Rectangle {
    id: banner
    objectName: "saveFailureBanner"
    visible: SaveStatus.failed
    implicitHeight: column.implicitHeight + 2 * Theme.spacing
    color: Theme.fail

    Accessible.role: Accessible.AlertMessage
    Accessible.name: title.text + " " + detail.text

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: Theme.spacing
        anchors.leftMargin: Theme.margin
        anchors.rightMargin: Theme.margin
        spacing: 2

        Label {
            id: title
            objectName: "saveFailureTitle"
            Layout.fillWidth: true
            text: Lang.t("Your changes could not be saved", "Não foi possível guardar as alterações")
            font: Theme.headline
            color: "white"
            wrapMode: Text.WordWrap
        }
        Label {
            id: detail
            objectName: "saveFailureReason"
            Layout.fillWidth: true
            text: Lang.t("Reason: ", "Motivo: ") + SaveStatus.reason + "\n"
                  + Lang.t("They are kept and saved again with your next change and when you close Lomvu.",
                           "Ficam guardadas e o Lomvu volta a tentar na próxima alteração e ao fechar.")
            textFormat: Text.PlainText
            font: Theme.caption
            color: "white"
            wrapMode: Text.WordWrap
        }
    }
}
