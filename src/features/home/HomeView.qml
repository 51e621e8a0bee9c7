import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Lomvu

// The home tab's dashboard: a greeting, the user's camera, the next lesson of
// the track, progress, the next shoot with a way into On Set mode, the tools
// and the account. Read-only: every figure follows the store and the mode.
Page {
    id: page
    objectName: "homeView"

    readonly property alias logic: logic
    // Follows the account service; a caller (or the screenshot tool) may pin it.
    property string accountState: logic.accountState
    readonly property bool wide: width >= 700

    title: logic.greeting
    background: Rectangle { color: Theme.groupedBackground }

    HomeLogic {
        id: logic
    }

    // The pages this tab opens are compiled the first time they open, so the
    // dashboard (the first screen of every start) compiles only what it shows.
    function goOnSet(shoot) {
        if (shoot)
            page.Navigation.openCover(Pages.component("OnSetView"), { shoot: shoot })
    }

    header: ToolBar {
        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: Theme.margin
            anchors.rightMargin: 4
            Label {
                objectName: "homeGreeting"
                Layout.fillWidth: true
                text: page.title
                font: Theme.title
                color: Theme.label
                elide: Text.ElideRight
            }
            // The account: "Sign in" while signed out, the user's picture (or
            // the person symbol until it loads, or without one) when signed in,
            // nothing without a backend.
            ToolButton {
                id: accountButton
                objectName: "accountButton"
                readonly property bool signedIn: page.accountState === "signedIn"
                visible: page.accountState === "signedIn" || page.accountState === "signedOut"
                text: page.accountState === "signedOut" ? Lang.t("Sign in", "Entrar") : ""
                font: Theme.body
                Accessible.name: Lang.t("Account", "Conta")
                onClicked: page.Navigation.push(Pages.component("AccountView"))
                contentItem: Item {
                    implicitWidth: accountButton.signedIn ? 30 : signInLabel.implicitWidth
                    implicitHeight: 30
                    Label {
                        id: signInLabel
                        objectName: "accountSignIn"
                        anchors.centerIn: parent
                        visible: !accountButton.signedIn
                        text: accountButton.text
                        font: accountButton.font
                        color: Theme.accent
                    }
                    SymbolIcon {
                        objectName: "accountSymbol"
                        anchors.centerIn: parent
                        visible: accountButton.signedIn && avatar.status !== Image.Ready
                        symbol: "person.crop.circle.fill"
                        size: 30
                        color: Theme.accent
                    }
                    Item {
                        anchors.centerIn: parent
                        width: 30
                        height: 30
                        Image {
                            id: avatar
                            objectName: "accountAvatar"
                            anchors.fill: parent
                            visible: status === Image.Ready
                            source: accountButton.signedIn ? logic.avatarURL : ""
                            sourceSize: Qt.size(60, 60)
                            fillMode: Image.PreserveAspectCrop
                            asynchronous: true
                        }
                        CornerMask {
                            anchors.fill: parent
                            visible: avatar.visible
                            radius: 15
                            color: accountButton.Material.toolBarColor
                        }
                    }
                }
            }
        }
    }

    component Card: Rectangle {
        radius: 16
        color: Theme.cardBackground
    }

    Flickable {
        id: flick
        objectName: "homeScroll"
        anchors.fill: parent
        contentWidth: width
        contentHeight: content.implicitHeight + 24 + Theme.margin
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }

        ColumnLayout {
            id: content
            width: Math.min(flick.width - 2 * Theme.margin, 760)
            x: (flick.width - width) / 2
            y: Theme.margin
            spacing: 16

            Label {
                objectName: "cameraLine"
                Layout.fillWidth: true
                text: logic.cameraLine
                textFormat: Text.PlainText
                font: Theme.subheadline
                color: Theme.secondaryLabel
                wrapMode: Text.WordWrap
            }

            // The next lesson of the track.
            AbstractButton {
                id: hero
                objectName: "nextLessonCard"
                readonly property var lesson: logic.nextLesson
                visible: lesson.id !== undefined
                Layout.fillWidth: true
                Accessible.name: visible ? lesson.title : ""
                // The card is heard as one element: its texts are not heard apart.
                Accessible.description: visible ? [lesson.overline || "", lesson.summary || "", lesson.action || ""].filter(t => t !== "").join(". ") : ""
                onClicked: page.Navigation.push(Pages.component("LessonView"), { lessonId: lesson.id })
                background: Rectangle {
                    radius: 22
                    color: Theme.cardBackground
                }
                contentItem: ColumnLayout {
                    spacing: 0

                    Item {
                        objectName: "heroClip"
                        visible: (hero.lesson.clip || "") !== ""
                        Layout.fillWidth: true
                        Layout.preferredHeight: 170
                        clip: true
                        // The player loads after the tab is up, and only while shown;
                        // its file too, so the first frame does not wait for it.
                        Loader {
                            anchors.fill: parent
                            asynchronous: true
                            active: parent.visible && page.visible
                            Component.onCompleted: setSource(Pages.url("TechniqueMediaView"), {
                                techniqueId: Qt.binding(() => hero.lesson.techniqueId || ""),
                                clipName: Qt.binding(() => hero.lesson.clip || "")
                            })
                        }
                        CornerMask {
                            anchors.fill: parent
                            anchors.bottomMargin: -22
                            radius: 22
                            color: Theme.groupedBackground
                        }
                    }

                    ColumnLayout {
                        Layout.fillWidth: true
                        Layout.margins: 16
                        spacing: 6
                        Label {
                            objectName: "lessonOverline"
                            Layout.fillWidth: true
                            text: hero.lesson.overline || ""
                            Accessible.ignored: true
                            font.family: "monospace"
                            font.pixelSize: Theme.caption.pixelSize
                            font.weight: Font.DemiBold
                            color: Theme.accent
                            wrapMode: Text.WordWrap
                        }
                        Label {
                            objectName: "lessonTitle"
                            Layout.fillWidth: true
                            text: hero.lesson.title || ""
                            Accessible.ignored: true
                            font.family: Theme.title2.family
                            font.pixelSize: Theme.title2.pixelSize
                            font.weight: Font.Bold
                            color: Theme.label
                            wrapMode: Text.WordWrap
                        }
                        Label {
                            Layout.fillWidth: true
                            text: hero.lesson.summary || ""
                            Accessible.ignored: true
                            font: Theme.subheadline
                            color: Theme.secondaryLabel
                            wrapMode: Text.WordWrap
                            maximumLineCount: 2
                            elide: Text.ElideRight
                        }
                        ProgressBar {
                            objectName: "lessonProgress"
                            Layout.fillWidth: true
                            Layout.topMargin: 6
                            Layout.bottomMargin: 6
                            from: 0
                            to: 1
                            value: hero.lesson.completion || 0
                            Accessible.name: Lang.t("Lesson progress", "Progresso da lição")
                            Material.accent: Theme.accent
                        }
                        Rectangle {
                            Layout.fillWidth: true
                            implicitHeight: 50
                            radius: 25
                            color: Theme.accent
                            RowLayout {
                                anchors.centerIn: parent
                                spacing: 8
                                SymbolIcon {
                                    symbol: hero.lesson.symbol || ""
                                    size: 18
                                    color: Theme.background
                                }
                                Label {
                                    objectName: "lessonAction"
                                    text: hero.lesson.action || ""
                                    Accessible.ignored: true
                                    font: Theme.headline
                                    color: Theme.background
                                }
                            }
                        }
                    }
                }
            }

            // Progress figures.
            RowLayout {
                Layout.fillWidth: true
                spacing: 12
                Repeater {
                    model: [
                        { name: "lessonsDone", value: logic.lessonsDone, second: logic.lessonsTotal,
                          label: Lang.t("lessons done", "lições feitas") },
                        { name: "shootsComingUp", value: logic.upcomingCount, second: "",
                          label: Lang.t("shoots coming up", "filmagens marcadas") }
                    ]
                    delegate: Card {
                        required property var modelData
                        objectName: modelData.name
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        implicitHeight: figure.implicitHeight + 28
                        ColumnLayout {
                            id: figure
                            anchors.left: parent.left
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            anchors.margins: 14
                            spacing: 2
                            RowLayout {
                                spacing: 3
                                Label {
                                    objectName: "figureValue"
                                    Layout.alignment: Qt.AlignBaseline
                                    text: modelData.value
                                    font.family: Theme.title2.family
                                    font.pixelSize: Theme.title2.pixelSize
                                    font.weight: Font.Bold
                                    color: Theme.label
                                }
                                Label {
                                    objectName: "figureSecond"
                                    Layout.alignment: Qt.AlignBaseline
                                    visible: text !== ""
                                    text: modelData.second
                                    font: Theme.caption
                                    color: Theme.secondaryLabel
                                }
                            }
                            Label {
                                Layout.fillWidth: true
                                text: modelData.label
                                font: Theme.caption
                                color: Theme.secondaryLabel
                                elide: Text.ElideRight
                            }
                        }
                    }
                }
            }

            // The next shoot.
            Rectangle {
                id: shootCard
                objectName: "nextShootCard"
                visible: logic.nextShoot !== null
                Layout.fillWidth: true
                implicitHeight: shootColumn.implicitHeight + 32
                radius: 22
                color: Theme.cardBackground
                ColumnLayout {
                    id: shootColumn
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.top: parent.top
                    anchors.margins: 16
                    spacing: 12
                    Label {
                        text: Lang.t("Next shoot", "Próxima filmagem").toUpperCase()
                        font.family: Theme.caption.family
                        font.pixelSize: Theme.caption.pixelSize
                        font.weight: Font.DemiBold
                        color: Theme.secondaryLabel
                    }
                    AbstractButton {
                        id: shootLink
                        objectName: "nextShootRow"
                        Layout.fillWidth: true
                        Accessible.name: logic.nextShoot ? ShownText.line(logic.nextShoot.title) : ""
                        Accessible.description: nextShootSummary.spokenDetail
                        onClicked: page.Navigation.push(Pages.component("ShootDetailView"), { shoot: logic.nextShoot })
                        contentItem: ShootRow {
                            id: nextShootSummary
                            shoot: logic.nextShoot
                        }
                    }
                    AbstractButton {
                        id: goOnSet
                        objectName: "goOnSetButton"
                        Layout.fillWidth: true
                        implicitHeight: 50
                        Accessible.name: Lang.t("Go On Set", "Ir para a rodagem")
                        onClicked: page.goOnSet(logic.nextShoot)
                        background: Rectangle {
                            radius: height / 2
                            color: Qt.rgba(Theme.teal.r, Theme.teal.g, Theme.teal.b, goOnSet.down ? 0.3 : 0.18)
                        }
                        contentItem: Item {
                            RowLayout {
                                anchors.centerIn: parent
                                spacing: 8
                                SymbolIcon {
                                    symbol: "record.circle"
                                    size: 18
                                    color: Theme.tealText
                                }
                                Label {
                                    text: goOnSet.Accessible.name
                                    Accessible.ignored: true
                                    font: Theme.headline
                                    color: Theme.tealText
                                }
                            }
                        }
                    }
                }
            }

            // Tools.
            GridLayout {
                objectName: "homeTools"
                Layout.fillWidth: true
                columns: 2
                columnSpacing: 12
                rowSpacing: 12
                Repeater {
                    model: [
                        { name: "toolCalculator", title: Lang.t("Settings calculator", "Calculadora de definições"),
                          symbol: "dial.medium", page: "CalculatorView" },
                        { name: "toolTechniques", title: Lang.t("Technique library", "Biblioteca de técnicas"),
                          symbol: "film.stack", page: "TechniqueLibraryView" },
                        { name: "toolFieldGuide", title: Lang.t("Field guide", "Guia de campo"),
                          symbol: "cross.case", page: "FieldGuideView" },
                        { name: "toolOnSet", title: Lang.t("On Set", "Em rodagem"),
                          symbol: "record.circle", page: "OnSetHomeView" }
                    ]
                    delegate: AbstractButton {
                        id: tool
                        required property var modelData
                        objectName: modelData.name
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        Layout.alignment: Qt.AlignTop
                        padding: 14
                        // At least 72 points of content under the padding.
                        implicitHeight: Math.max(72, implicitContentHeight) + topPadding + bottomPadding
                        Accessible.name: modelData.title
                        onClicked: page.Navigation.push(Pages.component(modelData.page))
                        background: Rectangle {
                            radius: 16
                            color: tool.down ? Qt.darker(Theme.cardBackground, 1.04) : Theme.cardBackground
                        }
                        contentItem: ColumnLayout {
                            spacing: 8
                            SymbolIcon {
                                objectName: "toolSymbol"
                                symbol: tool.modelData.symbol
                                size: 22
                                color: Theme.accent
                            }
                            Label {
                                objectName: "toolTitle"
                                Layout.fillWidth: true
                                text: tool.modelData.title
                                Accessible.ignored: true
                                font.family: Theme.subheadline.family
                                font.pixelSize: Theme.subheadline.pixelSize
                                font.weight: Font.DemiBold
                                color: Theme.label
                                wrapMode: Text.WordWrap
                            }
                            // Takes the tile's spare height, so the title stays under the symbol.
                            Item {
                                Layout.fillHeight: true
                            }
                        }
                    }
                }
            }
        }
    }
}
