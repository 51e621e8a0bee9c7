import QtQuick
import Lomvu

// A lesson's completion: a faint full circle, the done part in the accent
// colour from the top clockwise, and the lesson's symbol in the middle.
Item {
    id: ring

    property real completion: 0
    property string symbol

    implicitWidth: 40
    implicitHeight: 40

    Canvas {
        id: canvas
        anchors.fill: parent
        onPaint: {
            const ctx = getContext("2d")
            ctx.reset()
            const r = Math.min(width, height) / 2 - 2
            ctx.lineWidth = 4
            ctx.globalAlpha = 0.25
            ctx.strokeStyle = Theme.secondaryLabel
            ctx.beginPath()
            ctx.arc(width / 2, height / 2, r, 0, 2 * Math.PI)
            ctx.stroke()
            const part = Math.max(0, Math.min(1, ring.completion))
            if (part > 0) {
                ctx.globalAlpha = 1
                ctx.lineCap = "round"
                ctx.strokeStyle = Theme.accent
                ctx.beginPath()
                ctx.arc(width / 2, height / 2, r, -Math.PI / 2, -Math.PI / 2 + part * 2 * Math.PI)
                ctx.stroke()
            }
        }
    }
    onCompletionChanged: canvas.requestPaint()

    SymbolIcon {
        anchors.centerIn: parent
        symbol: ring.symbol
        size: 18
        color: Theme.accent
    }
}
