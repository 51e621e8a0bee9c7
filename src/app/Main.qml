import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lomvu

ApplicationWindow {
    id: window
    width: 1280
    height: 800
    minimumWidth: 360
    minimumHeight: 560
    visible: true
    title: "Lomvu"

    // The whole tree is keyed by the stored language string: a change
    // rebuilds every screen in the new language, once the input event that
    // changed it has returned.
    Repeater {
        model: [TreeLanguage.key]
        // The old tree says nothing more as it goes; the new one is heard.
        onItemRemoved: (index, item) => TreeTeardown.retire(item)
        delegate: RootView {
            width: window.contentItem.width
            height: window.contentItem.height
            // Nothing of the old tree holds the keyboard any more.
            Component.onCompleted: {
                if (window.treeBuilt)
                    focusOpenTab()
                window.treeBuilt = true
            }
        }
    }
    property bool treeBuilt: false

    // Above the screens rather than over them: while it shows, every screen
    // and its toolbar move down, so no control is hidden.
    header: SaveFailureBanner {}

    // One more try to save; when it fails, the question below decides.
    onClosing: close => close.accepted = SaveStatus.saveBeforeClose()

    Connections {
        target: SaveStatus
        function onCloseNow() { window.close() }
        function onCloseStateChanged() {
            if (SaveStatus.askingToClose && !closeQuestion.visible)
                closeQuestion.open()
            else if (!SaveStatus.askingToClose && closeQuestion.visible)
                closeQuestion.close()
        }
    }

    // Texts outside the rebuilt tree follow the language all the same.
    function t(en, pt) { return TreeLanguage.key, Lang.t(en, pt) }

    // Changes that could not be saved are never dropped without asking.
    Dialog {
        id: closeQuestion
        objectName: "unsavedCloseQuestion"
        parent: Overlay.overlay
        anchors.centerIn: parent
        width: Math.min(parent ? parent.width - 2 * Theme.margin : 360, 420)
        modal: true
        focus: true
        // Escape (or a click outside) closes only this question; the window stays.
        closePolicy: Popup.CloseOnEscape
        padding: Theme.margin
        onClosed: if (SaveStatus.askingToClose) SaveStatus.keepOpen()
        // The question names the dialog for a screen reader; it shows in the
        // dialog's own text, not in a header above it.
        title: window.t("Quit without your latest changes?", "Sair sem as últimas alterações?")
        header: null

        background: Rectangle {
            color: Theme.cardBackground
            radius: Theme.radius
        }

        contentItem: ColumnLayout {
            spacing: Theme.spacing

            Label {
                objectName: "unsavedCloseTitle"
                Layout.fillWidth: true
                text: closeQuestion.title
                font: Theme.headline
                color: Theme.label
                wrapMode: Text.WordWrap
            }
            Label {
                objectName: "unsavedCloseMessage"
                Layout.fillWidth: true
                text: window.t("Lomvu could not save them. Reason: ", "O Lomvu não as conseguiu guardar. Motivo: ")
                      + SaveStatus.reason + " "
                      + window.t("If you quit now, they are lost.", "Se saíres agora, perdem-se.")
                textFormat: Text.PlainText
                font: Theme.body
                color: Theme.label
                wrapMode: Text.WordWrap
            }
            KitTextButton {
                objectName: "unsavedCloseWait"
                Layout.fillWidth: true
                text: window.t("Wait and try again", "Esperar e tentar de novo")
                Accessible.name: text
                onClicked: SaveStatus.waitAndRetry()
            }
            KitTextButton {
                objectName: "unsavedCloseQuit"
                Layout.fillWidth: true
                destructive: true
                text: window.t("Quit and lose them", "Sair e perdê-las")
                Accessible.name: text
                onClicked: SaveStatus.quitWithoutSaving()
            }
        }
    }
}
