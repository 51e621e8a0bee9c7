#pragma once

#include <QColor>
#include <QQuickPaintedItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The round status marks of the kit advice, drawn here because the icon
// theme's nearest icons lose their inner mark when tinted:
// "checkmark.circle.fill", "checkmark.circle", "xmark.circle", "circle.dashed" and "xmark".
class StatusMark : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString symbol READ symbol WRITE setSymbol NOTIFY changed)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY changed)
    // The colour of the mark inside a filled circle.
    Q_PROPERTY(QColor innerColor READ innerColor WRITE setInnerColor NOTIFY changed)

public:
    explicit StatusMark(QQuickItem *parent = nullptr);

    static bool draws(const QString &symbol);

    QString symbol() const { return m_symbol; }
    void setSymbol(const QString &symbol);
    QColor color() const { return m_color; }
    void setColor(const QColor &color);
    QColor innerColor() const { return m_inner; }
    void setInnerColor(const QColor &color);

    void paint(QPainter *painter) override;

signals:
    void changed();

private:
    QString m_symbol;
    QColor m_color = Qt::black;
    QColor m_inner = Qt::white;
};
