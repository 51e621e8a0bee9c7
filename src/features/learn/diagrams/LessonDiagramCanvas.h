#pragma once

#include "DiagramPainter.h"
#include "models/Lesson.h"

#include <QQuickPaintedItem>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// The rounded panel with one teaching diagram, chosen by its case name
// ("kelvin"). It repaints only when its size, colours or diagram change; the
// language is read when it paints (a language change rebuilds the screens).
class LessonDiagramCanvas : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString diagram READ diagram WRITE setDiagram NOTIFY diagramChanged)
    // Whether the name is one of the 13 diagrams; an unknown one draws nothing.
    Q_PROPERTY(bool valid READ valid NOTIFY diagramChanged)
    Q_PROPERTY(QColor accentColor READ accentColor WRITE setAccentColor NOTIFY colorsChanged)
    Q_PROPERTY(QColor primaryColor READ primaryColor WRITE setPrimaryColor NOTIFY colorsChanged)
    Q_PROPERTY(QColor secondaryColor READ secondaryColor WRITE setSecondaryColor NOTIFY colorsChanged)
    Q_PROPERTY(QColor backgroundColor READ backgroundColor WRITE setBackgroundColor NOTIFY colorsChanged)
    Q_PROPERTY(QColor panelColor READ panelColor WRITE setPanelColor NOTIFY colorsChanged)
    // What a screen reader says about the picture, and every word it shows.
    Q_PROPERTY(QString accessibleName READ accessibleName NOTIFY diagramChanged)
    Q_PROPERTY(QString accessibleDescription READ accessibleDescription NOTIFY drawnChanged)
    // Regions with words of their own: [{name, x, y, width, height}] in item coordinates.
    Q_PROPERTY(QVariantList spokenMarks READ spokenMarks NOTIFY drawnChanged)
    // The fixed heights of the panel and of its drawing area.
    Q_PROPERTY(double panelHeight READ panelHeight CONSTANT)
    Q_PROPERTY(double drawingHeight READ drawingHeight CONSTANT)

public:
    explicit LessonDiagramCanvas(QQuickItem *parent = nullptr);

    QString diagram() const;
    void setDiagram(const QString &raw);
    bool valid() const { return m_diagram.has_value(); }
    QColor accentColor() const { return m_palette.accent; }
    void setAccentColor(const QColor &c) { setColor(m_palette.accent, c); }
    QColor primaryColor() const { return m_palette.primary; }
    void setPrimaryColor(const QColor &c) { setColor(m_palette.primary, c); }
    QColor secondaryColor() const { return m_palette.secondary; }
    void setSecondaryColor(const QColor &c) { setColor(m_palette.secondary, c); }
    QColor backgroundColor() const { return m_palette.background; }
    void setBackgroundColor(const QColor &c) { setColor(m_palette.background, c); }
    QColor panelColor() const { return m_palette.panel; }
    void setPanelColor(const QColor &c) { setColor(m_palette.panel, c); }

    QString accessibleName() const;
    QString accessibleDescription() const;
    QVariantList spokenMarks() const;
    double panelHeight() const;
    double drawingHeight() const;

    void paint(QPainter *painter) override;

signals:
    void diagramChanged();
    void colorsChanged();
    void drawnChanged();

protected:
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    void setColor(QColor &slot, const QColor &c);
    void relayout();

    std::optional<LessonDiagram> m_diagram;
    DiagramPalette m_palette;
    QStringList m_texts;
    QVariantList m_marks;
};
