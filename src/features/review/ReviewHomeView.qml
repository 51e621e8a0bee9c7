import QtQuick
import QtQuick.Controls
import Lomvu

// The Review tab's list of saved reviews.
Page {
    objectName: "reviewHomeView"
    background: Rectangle { color: Theme.groupedBackground }

    header: ToolBar {
        Label {
            anchors.verticalCenter: parent.verticalCenter
            anchors.left: parent.left
            anchors.leftMargin: Theme.margin
            text: Lang.t("Review", "Rever")
            font: Theme.headline
        }
    }

    Query {
        id: reviews
        recordType: "ReviewRecord"
        sortBy: "createdAt"
        ascending: false
    }

    ListView {
        anchors.fill: parent
        model: reviews
        delegate: ItemDelegate {
            width: ListView.view.width
            text: record.title
            font: Theme.body
        }
    }
}
