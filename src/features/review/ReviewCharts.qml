import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtCharts
import Lomvu

// Brightness, camera motion and sound level of a clip over time, each drawn
// when its series has two points or more. Loaded on first use: the charts
// module is heavy.
ColumnLayout {
    id: charts
    objectName: "reviewCharts"
    property ReviewReportLogic logic

    spacing: 0

    Label {
        objectName: "chartsHeader"
        Layout.fillWidth: true
        Layout.leftMargin: Theme.margin
        Layout.bottomMargin: 6
        text: Lang.t("Over time", "Ao longo do tempo")
        font: Theme.subheadline
        color: Theme.secondaryLabel
    }
    Rectangle {
        Layout.fillWidth: true
        implicitHeight: blocks.implicitHeight + 16
        radius: Theme.radius
        color: Theme.cardBackground

        ColumnLayout {
            id: blocks
            x: Theme.margin
            y: 8
            width: parent.width - 2 * Theme.margin
            spacing: 0

            Repeater {
                model: charts.logic ? [
                    { key: "exposure", title: Lang.t("Brightness %", "Brilho %"), points: charts.logic.exposureSeries,
                      color: Theme.info, min: 0, max: 100 },
                    { key: "motion", title: Lang.t("Camera motion", "Movimento da câmara"), points: charts.logic.motionSeries,
                      color: Theme.info, min: 0, max: charts.logic.motionMax },
                    { key: "audio", title: Lang.t("Audio level dB", "Nível de áudio dB"), points: charts.logic.audioSeries,
                      color: Theme.pass, min: -60, max: 0 }
                ] : []
                delegate: ColumnLayout {
                    id: block
                    required property var modelData
                    objectName: "chart_" + modelData.key
                    visible: modelData.points.length >= 2
                    Layout.fillWidth: true
                    Layout.topMargin: 4
                    Layout.bottomMargin: 4
                    spacing: 6

                    Label {
                        objectName: "chartTitle"
                        text: block.modelData.title
                        font.pixelSize: Theme.caption.pixelSize
                        font.weight: Font.DemiBold
                        color: Theme.secondaryLabel
                    }
                    ChartView {
                        id: chart
                        objectName: "chartView"
                        readonly property alias xAxis: xAxis
                        readonly property alias yAxis: yAxis
                        Layout.fillWidth: true
                        Layout.preferredHeight: 110
                        antialiasing: true
                        // Tick labels in the app's number format (a decimal comma in Portuguese).
                        localizeNumbers: true
                        locale: Lang.locale
                        legend.visible: false
                        backgroundColor: "transparent"
                        backgroundRoundness: 0
                        margins.top: 0
                        margins.bottom: 0
                        margins.left: 0
                        margins.right: 0
                        Accessible.name: block.modelData.title

                        // The scales keep their exact ends; labels and grid lines
                        // fall on round steps from zero.
                        ValueAxis {
                            id: xAxis
                            readonly property var ticks: charts.logic.ticks(min, max, 4)
                            min: 0
                            max: {
                                const p = block.modelData.points
                                return p.length > 0 ? Math.max(p[p.length - 1].x, 0.001) : 1
                            }
                            tickType: ValueAxis.TicksDynamic
                            tickAnchor: 0
                            tickInterval: ticks.step
                            labelFormat: ticks.format
                            labelsFont.pixelSize: Theme.caption2.pixelSize
                            labelsColor: Theme.secondaryLabel
                            gridLineColor: Theme.separator
                        }
                        ValueAxis {
                            id: yAxis
                            readonly property var ticks: charts.logic.ticks(min, max, 3)
                            min: block.modelData.min
                            max: block.modelData.max
                            tickType: ValueAxis.TicksDynamic
                            tickAnchor: 0
                            tickInterval: ticks.step
                            labelFormat: ticks.format
                            labelsFont.pixelSize: Theme.caption2.pixelSize
                            labelsColor: Theme.secondaryLabel
                            gridLineColor: Theme.separator
                        }
                        LineSeries {
                            id: line
                            name: block.modelData.title
                            axisX: xAxis
                            axisY: yAxis
                            color: block.modelData.color
                            width: 2
                        }
                        Component.onCompleted: {
                            const p = block.modelData.points
                            for (let i = 0; i < p.length; ++i)
                                line.append(p[i].x, p[i].y)
                        }
                    }
                }
            }
        }
    }
}
