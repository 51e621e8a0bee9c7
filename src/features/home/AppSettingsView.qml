import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lomvu

// The settings sheet: language, main mode and region, written the moment a
// row is picked; "Done" only closes it.
Dialog {
    id: sheet
    objectName: "appSettingsView"
    modal: true
    parent: Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(parent ? parent.width - 2 * Theme.margin : 420, 480)
    padding: 0
    // The style's room under the title, over the form only: the account page
    // brings its own bar, which starts at the sheet's top edge.
    topPadding: stack.depth > 1 ? 0 : 20
    // The title names the sheet for a screen reader throughout; it is shown
    // only over the form, as the account screen brings its own header.
    title: Lang.t("Settings", "Definições")
    header: Label {
        visible: stack.depth <= 1
        text: sheet.title
        elide: Label.ElideRight
        padding: 24
        bottomPadding: 0
        font: Theme.headline
        color: Theme.label
    }

    footer: DialogButtonBox {
        Button {
            objectName: "settingsDone"
            text: Lang.t("Done", "Concluído")
            DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole
            flat: true
            font: Theme.headline
        }
    }

    // The width of the pickers beside their titles: the widest one's.
    property real pickerWidth: 230

    // Title beside the choice when there is room, above it on a phone.
    component PreferencePicker: GridLayout {
        id: picker
        columns: sheet.width < 440 ? 1 : 2
        columnSpacing: Theme.spacing
        rowSpacing: 2
        property string title
        // { label, value: what picking it sets, stored: its text in the preferences }
        property var rows: []
        // The text the preference holds, as it is.
        property string stored
        signal picked(var value)
        Layout.fillWidth: true
        Layout.leftMargin: Theme.margin
        Layout.rightMargin: Theme.margin

        Label {
            text: picker.title
            font: Theme.body
            color: Theme.label
            wrapMode: Text.WordWrap
            Layout.fillWidth: true
        }
        ComboBox {
            id: combo
            objectName: picker.objectName + "Combo"
            Accessible.name: picker.title
            model: picker.rows.map(r => r.label)
            // A stored value that matches no row leaves the picker without a selection.
            currentIndex: picker.rows.findIndex(r => r.stored === picker.stored)
            displayText: currentIndex < 0 ? "" : currentText
            onActivated: index => picker.picked(picker.rows[index].value)
            // Beside the title, wide enough for its longest row, whichever is
            // shown; the pickers share the widest one's width.
            implicitContentWidthPolicy: ComboBox.WidestText
            onImplicitWidthChanged: sheet.pickerWidth = Math.max(sheet.pickerWidth, implicitWidth)
            Layout.preferredWidth: picker.columns === 1 ? -1 : sheet.pickerWidth
            Layout.fillWidth: picker.columns === 1
        }
    }

    // Escape goes back from the account screen to the form before it closes the sheet.
    function back() {
        if (stack.depth <= 1)
            return false
        stack.pop()
        return true
    }

    // The sheet's own navigation: the form, and the account screen pushed on it.
    StackView {
        id: stack
        objectName: "settingsStack"
        width: parent.width
        implicitHeight: depth > 1 ? Math.min(640, sheet.parent ? sheet.parent.height - 160 : 640)
                                  : (currentItem ? currentItem.implicitHeight : 0)
        clip: true
        initialItem: form
    }

    Component {
        id: accountPage
        AccountView {}
    }

    Component {
        id: form
        ColumnLayout {
            spacing: Theme.spacing

            ItemDelegate {
                objectName: "accountLink"
                // A delegate takes no Tab stop of its own: this one leads the form.
                focusPolicy: Qt.StrongFocus
                Layout.fillWidth: true
                icon.source: Symbols.source("person.crop.circle")
                // "&&" shows one ampersand; a single one would mark a mnemonic.
                text: Lang.t("Account && sync", "Conta e sincronização")
                Accessible.name: Lang.t("Account & sync", "Conta e sincronização")
                font: Theme.body
                onClicked: stack.push(accountPage)
            }

            PreferencePicker {
                objectName: "languagePicker"
                title: Lang.t("Language", "Idioma")
                rows: [
                    { label: Lang.t("System", "Sistema"), value: "system", stored: "system" },
                    { label: "English", value: "en", stored: "en" },
                    { label: "Português", value: "pt", stored: "pt" }
                ]
                stored: Preferences.appLanguage
                // The user's own pick applies at once, with Settings open.
                onPicked: v => TreeLanguage.pick(v)
            }
            PreferencePicker {
                objectName: "modePicker"
                title: Lang.t("I mostly shoot", "Faço sobretudo")
                rows: [
                    { label: Lang.t("Video", "Vídeo"), value: Setting.AppMode.video, stored: "video" },
                    { label: Lang.t("Photo", "Fotografia"), value: Setting.AppMode.photo, stored: "photo" }
                ]
                stored: Preferences.appModeText
                onPicked: v => Preferences.appMode = v
            }
            PreferencePicker {
                objectName: "regionPicker"
                title: Lang.t("Region", "Região")
                rows: [
                    { label: Lang.t("Europe / PAL (50 Hz)", "Europa / PAL (50 Hz)"), value: Setting.Region.pal50Hz,
                      stored: "pal50Hz" },
                    { label: Lang.t("Americas / NTSC (60 Hz)", "Américas / NTSC (60 Hz)"), value: Setting.Region.ntsc60Hz,
                      stored: "ntsc60Hz" }
                ]
                stored: Preferences.regionText
                onPicked: v => Preferences.region = v
                Layout.bottomMargin: Theme.margin
            }
        }
    }
}
