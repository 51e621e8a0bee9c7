#pragma once

#include "MovementCanvas.h"

// The elevation for vertical moves: the camera's forward distance across and
// its height up, with the subject and the vertical field of view. Scene
// objects, the camera's x and its yaw are not shown.
class SideViewCanvas : public MovementCanvas {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit SideViewCanvas(QQuickItem *parent = nullptr);

    QString accessibleLabel() const override;
    void paint(QPainter *painter) override;

    // Where a point at forward distance y and height z lands in a view of `size`.
    static QPointF map(double y, double z, QSizeF size);
};
