import QtQuick
import QtQuick.Controls
import Lomvu

// The card of one technique: its media preview with the name over the
// bottom. Its width comes from the container, its height from the media.
Item {
    id: card

    property string techniqueId
    // What lies around the card, painted over the rounded-off corners.
    property color backdrop: Theme.background

    signal clicked

    implicitWidth: 180
    implicitHeight: width / 1.6

    TechniqueCardLogic {
        id: logic
        techniqueId: card.techniqueId
    }

    TechniqueMediaView {
        objectName: "cardMedia"
        anchors.fill: parent
        clip: true
        techniqueId: card.techniqueId
        preview: true
        // The card is one element, named by its technique.
        heard: false
    }

    // From the middle down to the bottom edge: clear to nearly black.
    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: parent.height / 2
        gradient: Gradient {
            GradientStop { position: 0; color: TechniqueStyle.clear }
            GradientStop { position: 1; color: TechniqueStyle.cardShade }
        }
    }

    Label {
        objectName: "cardTitle"
        // Already the card's own name.
        Accessible.ignored: true
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 10
        text: logic.title
        textFormat: Text.PlainText
        color: TechniqueStyle.cardText
        font.pixelSize: Theme.caption.pixelSize
        font.weight: Font.Bold
        font.letterSpacing: 0.8
        wrapMode: Text.Wrap
        maximumLineCount: 2
        elide: Text.ElideRight
    }

    CornerMask {
        anchors.fill: parent
        radius: 10
        color: card.backdrop
    }

    Rectangle {
        anchors.fill: parent
        radius: 10
        color: TechniqueStyle.clear
        // A card with the keyboard focus is ringed.
        border.width: card.activeFocus ? 3 : 1
        border.color: card.activeFocus ? Theme.darkAccent : TechniqueStyle.cardStroke
    }

    TapHandler {
        onTapped: card.clicked()
    }

    Accessible.role: Accessible.Button
    Accessible.name: logic.name
    Accessible.onPressAction: card.clicked()
}
