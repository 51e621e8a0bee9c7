import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lomvu

// A modal sheet: "Cancel" and an inline title on top, an always visible
// search field, and a scrolling grouped list below. Nearly the whole window
// on a phone, a centred panel on a desktop.
Dialog {
    id: sheet

    property string heading
    property string cancelText
    property string searchPrompt
    property alias searchText: searchField.text
    default property alias content: column.data
    // A sheet with a long list gives its own view here (a ListView filling
    // the body) instead of rows in the column, so only visible rows are built.
    property alias listContent: listHost.data

    readonly property bool wide: parent ? Theme.isRegular(parent.width) : false

    // Names the sheet for a screen reader; the header below draws it.
    title: heading
    modal: true
    parent: Overlay.overlay
    closePolicy: Popup.CloseOnEscape
    padding: 0
    width: parent ? (wide ? Math.min(560, parent.width - 4 * Theme.margin) : parent.width) : 390
    height: parent ? (wide ? Math.min(760, parent.height - 4 * Theme.margin) : parent.height - 2 * Theme.margin) : 600
    x: parent ? (parent.width - width) / 2 : 0
    y: parent ? (wide ? (parent.height - height) / 2 : parent.height - height) : 0
    // Typing at once goes into the search.
    onOpened: searchField.forceActiveFocus(Qt.TabFocusReason)

    background: Rectangle {
        color: Theme.groupedBackground
        radius: Theme.radius
    }

    header: ColumnLayout {
        spacing: Theme.spacing

        Item {
            Layout.fillWidth: true
            Layout.topMargin: Theme.spacing
            implicitHeight: Math.max(cancelButton.implicitHeight, headingLabel.implicitHeight)

            KitTextButton {
                id: cancelButton
                objectName: "cancelButton"
                anchors.left: parent.left
                anchors.leftMargin: Theme.spacing
                anchors.verticalCenter: parent.verticalCenter
                text: sheet.cancelText
                onClicked: sheet.reject()
            }
            Label {
                id: headingLabel
                objectName: "sheetTitle"
                anchors.centerIn: parent
                width: Math.min(implicitWidth, parent.width - 2 * (cancelButton.width + Theme.spacing))
                text: sheet.heading
                font: Theme.headline
                color: Theme.label
                elide: Text.ElideRight
            }
        }

        TextField {
            id: searchField
            objectName: "searchField"
            Accessible.name: sheet.searchPrompt
            Layout.fillWidth: true
            Layout.leftMargin: Theme.margin
            Layout.rightMargin: Theme.margin
            placeholderText: sheet.searchPrompt
            font: Theme.body
            inputMethodHints: Qt.ImhNoPredictiveText
            onTextChanged: flick.contentY = 0
        }
    }

    contentItem: Item {
        Flickable {
            id: flick
            objectName: "sheetList"
            anchors.fill: parent
            visible: column.children.length > 0
            contentWidth: width
            contentHeight: column.implicitHeight + 2 * Theme.margin
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            ScrollBar.vertical: ScrollBar {}

            ColumnLayout {
                id: column
                x: Theme.margin
                y: Theme.margin
                width: flick.width - 2 * Theme.margin
                spacing: 24
            }
        }

        Item {
            id: listHost
            anchors.fill: parent
        }
    }
}
