#pragma once

#include <QColor>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

// Paints the backdrop colour over the corners outside a rounded rectangle, so
// that whatever lies beneath (a clip, a drawing) looks clipped to it. The
// software renderer cannot clip to a rounded shape itself.
class CornerMask : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double radius READ radius WRITE setRadius NOTIFY changed)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY changed)

public:
    explicit CornerMask(QQuickItem *parent = nullptr);

    double radius() const { return m_radius; }
    void setRadius(double radius);
    QColor color() const { return m_color; }
    void setColor(const QColor &color);

    void paint(QPainter *painter) override;

signals:
    void changed();

private:
    double m_radius = 10;
    QColor m_color = Qt::white;
};
