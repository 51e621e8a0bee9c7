import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lomvu

// Shown above the screens while changes could not be saved. The changes stay in
// memory, every later change tries again, and closing the window asks before
// they are lost.
Rectangle {
    id: banner
    objectName: "saveFailureBanner"
    visible: SaveStatus.failed
    implicitHeight: column.implicitHeight + 2 * Theme.spacing
    color: Theme.fail

    // The banner lives outside the tree that a language change rebuilds.
    function t(en, pt) { return TreeLanguage.key, Lang.t(en, pt) }

    Accessible.role: Accessible.AlertMessage
    // Away, it says nothing.
    Accessible.ignored: !visible
    Accessible.name: title.text + " " + reason.text + " " + promise.text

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
            text: banner.t("Your changes could not be saved", "Não foi possível guardar as alterações")
            font: Theme.headline
            color: "white"
            wrapMode: Text.WordWrap
        }
        Label {
            id: reason
            objectName: "saveFailureReason"
            Layout.fillWidth: true
            text: banner.t("Reason: ", "Motivo: ") + SaveStatus.reason
            textFormat: Text.PlainText
            font: Theme.caption
            color: "white"
            wrapMode: Text.WordWrap
        }
        // The system's own words, for whoever looks closer.
        Label {
            objectName: "saveFailureDetail"
            Layout.fillWidth: true
            visible: text !== ""
            text: SaveStatus.detail
            textFormat: Text.PlainText
            font: Theme.caption2
            color: "white"
            opacity: 0.85
            wrapMode: Text.WrapAtWordBoundaryOrAnywhere
        }
        Label {
            id: promise
            objectName: "saveFailurePromise"
            Layout.fillWidth: true
            text: SaveStatus.closeWaiting
                  ? banner.t("Lomvu closes as soon as they are saved.",
                             "O Lomvu fecha assim que estiverem guardadas.")
                  : banner.t("Lomvu keeps them and tries again with your next change. It asks before closing without them.",
                             "O Lomvu mantém-nas e volta a tentar na próxima alteração. Pergunta antes de fechar sem elas.")
            textFormat: Text.PlainText
            font: Theme.caption
            color: "white"
            wrapMode: Text.WordWrap
        }
    }
}
