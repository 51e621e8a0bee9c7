import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lomvu

// The account screen: sign in, the signed-in account with its sync state,
// "Sync now", sign out and account deletion. Its layout follows the account
// service's state at every moment.
Page {
    id: page
    objectName: "accountView"

    readonly property AccountService account: logic.account
    readonly property string accountState: account ? account.stateName : "unavailable"

    title: logic.title
    background: Rectangle { color: Theme.groupedBackground }

    AccountViewLogic { id: logic }

    header: ToolBar {
        Item {
            anchors.fill: parent
            ToolButton {
                id: back
                objectName: "backButton"
                anchors.left: parent.left
                anchors.leftMargin: 4
                anchors.verticalCenter: parent.verticalCenter
                visible: page.Navigation.canPop || page.StackView.index > 0
                icon.source: Symbols.source("chevron.left")
                icon.color: Theme.accent
                text: Lang.t("Back", "Voltar")
                font: Theme.body
                Accessible.name: Lang.t("Back", "Voltar")
                onClicked: page.Navigation.canPop ? page.Navigation.pop() : page.StackView.view.pop()
            }
            Label {
                objectName: "accountTitle"
                anchors.centerIn: parent
                width: Math.min(implicitWidth, parent.width - 2 * ((back.visible ? back.width : 0) + Theme.spacing))
                text: page.title
                font: Theme.headline
                color: Theme.label
                elide: Text.ElideRight
            }
        }
    }

    Flickable {
        id: flick
        objectName: "accountList"
        anchors.fill: parent
        contentWidth: width
        contentHeight: content.implicitHeight + 2 * Theme.margin
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ScrollBar.vertical: ScrollBar {}

        ColumnLayout {
            id: content
            x: Math.max(Theme.margin, (flick.width - width) / 2)
            y: Theme.margin
            width: Math.min(flick.width - 2 * Theme.margin, 640)
            spacing: 24

            // --- unavailable ---
            KitSection {
                visible: page.accountState === "unavailable"
                Label {
                    objectName: "unavailableNotice"
                    Layout.fillWidth: true
                    Layout.margins: Theme.margin
                    text: Lang.t("Accounts aren't available in this version.",
                                 "As contas não estão disponíveis nesta versão.")
                    font: Theme.body
                    color: Theme.label
                    wrapMode: Text.WordWrap
                }
            }

            // --- signed in ---
            KitSection {
                objectName: "profileSection"
                visible: page.accountState === "signedIn"
                RowLayout {
                    Layout.fillWidth: true
                    Layout.margins: Theme.margin
                    Layout.topMargin: Theme.margin + 4
                    Layout.bottomMargin: Theme.margin + 4
                    spacing: 14

                    Rectangle {
                        id: avatar
                        objectName: "avatar"
                        Layout.preferredWidth: 56
                        Layout.preferredHeight: 56
                        radius: 28
                        color: Theme.accent
                        Label {
                            objectName: "avatarInitial"
                            anchors.centerIn: parent
                            visible: picture.status !== Image.Ready
                            text: logic.initial
                            textFormat: Text.PlainText
                            font.family: Theme.title2.family
                            font.pixelSize: Theme.title2.pixelSize
                            font.bold: true
                            color: "white"
                        }
                        Image {
                            id: picture
                            objectName: "avatarImage"
                            anchors.fill: parent
                            source: page.account && page.accountState === "signedIn" ? page.account.avatarURL : ""
                            fillMode: Image.PreserveAspectCrop
                            asynchronous: true
                            visible: status === Image.Ready
                        }
                        // Rounds the picture's corners off in the card's colour.
                        Rectangle {
                            visible: picture.visible
                            anchors.centerIn: parent
                            width: parent.width + 24
                            height: width
                            radius: width / 2
                            color: "transparent"
                            border.width: 12
                            border.color: Theme.cardBackground
                        }
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 2
                        Label {
                            objectName: "accountName"
                            Layout.fillWidth: true
                            text: page.account ? page.account.name : ""
                            textFormat: Text.PlainText
                            font.family: Theme.title2.family
                            font.pixelSize: Theme.headline.pixelSize + 2
                            font.bold: true
                            color: Theme.label
                            elide: Text.ElideRight
                        }
                        Label {
                            objectName: "accountEmail"
                            Layout.fillWidth: true
                            text: page.account ? page.account.email : ""
                            textFormat: Text.PlainText
                            font: Theme.subheadline
                            color: Theme.secondaryLabel
                            elide: Text.ElideRight
                        }
                    }
                }
            }

            KitSection {
                objectName: "syncSection"
                visible: page.accountState === "signedIn"
                header: Lang.t("Sync", "Sincronização")
                footer: Lang.t("Your kit, lessons, settings, shoots and storyboards sync with your other devices and the web app. Everything keeps working offline.",
                               "O teu kit, lições, definições, filmagens e storyboards sincronizam com os teus outros dispositivos e com a app web. Tudo continua a funcionar offline.")
                RowLayout {
                    Layout.fillWidth: true
                    Layout.leftMargin: Theme.margin
                    Layout.rightMargin: Theme.margin / 2
                    spacing: 8
                    SymbolIcon {
                        symbol: logic.statusSymbol
                        size: 18
                        color: logic.statusFailed ? Theme.fail : Theme.label
                    }
                    Label {
                        objectName: "syncStatus"
                        Layout.fillWidth: true
                        text: logic.statusText
                        font: Theme.body
                        color: logic.statusFailed ? Theme.fail : Theme.label
                        elide: Text.ElideRight
                    }
                    KitTextButton {
                        objectName: "syncNowButton"
                        text: Lang.t("Sync now", "Sincronizar")
                        enabled: logic.canSync
                        Accessible.name: text
                        onClicked: logic.syncNow()
                    }
                }
                KitRowSeparator { visible: syncFailure.visible }
                Label {
                    id: syncFailure
                    objectName: "syncFailure"
                    // A failure, or what a pass that succeeded could not carry.
                    visible: logic.statusFailed || text !== ""
                    Layout.fillWidth: true
                    Layout.margins: Theme.margin
                    text: page.account ? page.account.syncMessage : ""
                    textFormat: Text.PlainText
                    font: Theme.caption
                    color: Theme.secondaryLabel
                    wrapMode: Text.WordWrap
                }
            }

            KitSection {
                objectName: "accountSection"
                visible: page.accountState === "signedIn"
                KitTextButton {
                    objectName: "signOutButton"
                    Layout.fillWidth: true
                    leftPadding: Theme.margin
                    text: Lang.t("Sign out", "Terminar sessão")
                    Accessible.name: text
                    onClicked: logic.signOut()
                }
                KitRowSeparator {}
                KitTextButton {
                    objectName: "deleteAccountButton"
                    Layout.fillWidth: true
                    leftPadding: Theme.margin
                    destructive: true
                    text: Lang.t("Delete account", "Apagar conta")
                    enabled: !logic.deleting
                    Accessible.name: text
                    onClicked: logic.confirmDelete = true
                }
                KitRowSeparator { visible: logic.deleting }
                Label {
                    objectName: "deletingText"
                    visible: logic.deleting
                    Layout.fillWidth: true
                    Layout.margins: Theme.margin
                    text: logic.deletingText
                    font: Theme.caption
                    color: Theme.secondaryLabel
                    wrapMode: Text.WordWrap
                }
            }

            // --- signed out ---
            KitSection {
                objectName: "signInSection"
                visible: page.accountState === "signedOut"
                ColumnLayout {
                    Layout.fillWidth: true
                    Layout.margins: Theme.margin
                    spacing: Theme.margin
                    Label {
                        Layout.fillWidth: true
                        text: Lang.t("Sign in to keep your kit, progress, shoots and storyboards in sync between your iPhone, Mac and the web. Without an account everything stays on this device.",
                                     "Entra para manter o kit, o progresso, as filmagens e os storyboards sincronizados entre o iPhone, o Mac e a web. Sem conta, tudo fica neste dispositivo.")
                        font: Theme.subheadline
                        color: Theme.secondaryLabel
                        wrapMode: Text.WordWrap
                    }
                    Button {
                        id: google
                        objectName: "googleButton"
                        Layout.fillWidth: true
                        Layout.minimumHeight: 44
                        highlighted: true
                        icon.source: Symbols.source("g.circle.fill")
                        text: Lang.t("Continue with Google", "Continuar com a Google")
                        font: Theme.headline
                        Accessible.name: text
                        background: Rectangle {
                            implicitHeight: 44
                            radius: height / 2
                            color: google.down ? Qt.darker(Theme.accent, 1.15) : Theme.accent
                        }
                        palette.buttonText: "white"
                        icon.color: "white"
                        onClicked: logic.continueWithGoogle()
                    }
                }
            }

            KitSection {
                objectName: "emailSection"
                visible: page.accountState === "signedOut"
                header: Lang.t("Or with email", "Ou com email")
                footer: Lang.t("No password needed. By signing in you agree to the terms and privacy policy at lomvu.app.",
                               "Sem palavra-passe. Ao entrar aceitas os termos e a política de privacidade em lomvu.app.")
                TextField {
                    id: emailField
                    objectName: "emailField"
                    visible: !logic.sent
                    Layout.fillWidth: true
                    Layout.leftMargin: Theme.margin
                    Layout.rightMargin: Theme.margin
                    placeholderText: Lang.t("you@example.com", "tu@exemplo.pt")
                    text: logic.email
                    onTextEdited: logic.email = text
                    inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
                    font: Theme.body
                    Accessible.name: Lang.t("Email", "Email")
                    onAccepted: if (logic.canSendLink) logic.sendLink()
                }
                KitRowSeparator { visible: !logic.sent }
                KitTextButton {
                    objectName: "sendLinkButton"
                    visible: !logic.sent
                    Layout.fillWidth: true
                    leftPadding: Theme.margin
                    text: Lang.t("Email me a link", "Enviar link")
                    enabled: logic.canSendLink
                    Accessible.name: text
                    onClicked: logic.sendLink()
                }
                Label {
                    objectName: "linkSentText"
                    visible: logic.sent
                    Layout.fillWidth: true
                    Layout.margins: Theme.margin
                    text: logic.sentText
                    textFormat: Text.PlainText
                    font: Theme.body
                    color: Theme.label
                    wrapMode: Text.WordWrap
                }
            }

            // Where no keychain exists the session is kept for this run only.
            Label {
                objectName: "memoryOnlyNote"
                visible: page.accountState !== "unavailable" && page.account && !page.account.keepsSessionAcrossLaunches
                Layout.fillWidth: true
                Layout.leftMargin: Theme.margin
                Layout.rightMargin: Theme.margin
                text: Lang.t("This system has no keychain, so Lomvu keeps your sign-in in memory only: you will sign in again after Lomvu closes.",
                             "Este sistema não tem porta-chaves, por isso o Lomvu guarda a sessão só em memória: terás de voltar a entrar depois de fechares o Lomvu.")
                font: Theme.caption
                color: Theme.secondaryLabel
                wrapMode: Text.WordWrap
            }

            KitSection {
                objectName: "errorSection"
                visible: logic.hasError
                Label {
                    objectName: "errorText"
                    Layout.fillWidth: true
                    Layout.margins: Theme.margin
                    text: logic.error
                    textFormat: Text.PlainText
                    font: Theme.caption
                    color: Theme.fail
                    wrapMode: Text.WordWrap
                }
            }
        }
    }

    // The dialog is up exactly while the logic asks for a confirmation.
    Connections {
        target: logic
        function onChanged() {
            if (logic.confirmDelete && !confirm.visible)
                confirm.open()
        }
    }

    Dialog {
        id: confirm
        objectName: "deleteConfirmation"
        parent: Overlay.overlay
        anchors.centerIn: parent
        width: Math.min(parent ? parent.width - 2 * Theme.margin : 360, 400)
        modal: true
        title: Lang.t("Delete your account?", "Apagar a conta?")
        onClosed: logic.confirmDelete = false
        background: Rectangle {
            color: Theme.cardBackground
            radius: Theme.radius
        }

        // The title is laid out with the message rather than as the dialog's
        // header: two wrapped texts in header and content make the dialog's
        // height chase itself whenever the window's width changes.
        header: Item { visible: false }
        contentItem: ColumnLayout {
            spacing: Theme.margin
            Label {
                Layout.fillWidth: true
                text: confirm.title
                textFormat: Text.PlainText
                font: Theme.headline
                color: Theme.label
                wrapMode: Text.WordWrap
            }
            Label {
                Layout.fillWidth: true
                text: Lang.t("Everything synced to the account is deleted. What's on this device stays.",
                             "Tudo o que está sincronizado na conta é apagado. O que está neste dispositivo fica.")
                textFormat: Text.PlainText
                font: Theme.body
                color: Theme.label
                wrapMode: Text.WordWrap
            }
        }
        footer: DialogButtonBox {
            KitTextButton {
                objectName: "cancelDeleteButton"
                text: Lang.t("Cancel", "Cancelar")
                Accessible.name: text
                DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
            }
            KitTextButton {
                objectName: "confirmDeleteButton"
                destructive: true
                text: Lang.t("Delete account", "Apagar conta")
                Accessible.name: text
                DialogButtonBox.buttonRole: DialogButtonBox.DestructiveRole
                onClicked: {
                    confirm.close()
                    logic.deleteAccount()
                }
            }
        }
    }
}
