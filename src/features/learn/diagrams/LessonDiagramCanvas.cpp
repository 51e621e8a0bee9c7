/*
 * A QML item that paints one lesson diagram inside its rounded panel. It keeps the diagram chosen
 * by name, a five-colour palette, and the words and spoken marks from the last layout. Choosing a
 * diagram or changing the width runs relayout, which lays the panel out without pixels to refill
 * the texts and marks for accessibility. Paint then draws the panel itself through
 * LessonDiagrams::paintPanel.
 */
#include "LessonDiagramCanvas.h"

#include "LessonDiagrams.h"
#include "models/AppLanguage.h"

namespace {
// Drawn in the language resolved at each layout and paint.
bool portuguese() { return AppLanguage::resolved() == AppLanguage::pt; }
} // namespace

LessonDiagramCanvas::LessonDiagramCanvas(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    setImplicitHeight(LessonDiagrams::panelHeight);
}

QString LessonDiagramCanvas::diagram() const
{
    // An unknown or unset name gives an empty string, not the last valid name.
    return m_diagram ? QString::fromLatin1(EnumTraits<LessonDiagram>::raw(*m_diagram)) : QString();
}

void LessonDiagramCanvas::setDiagram(const QString &raw)
{
    // Scans every case for an exact match; a name matching none leaves `found` empty, so `valid`
    // turns false and nothing is drawn.
    std::optional<LessonDiagram> found;
    for (LessonDiagram d : EnumTraits<LessonDiagram>::all) {
        if (raw == QLatin1String(EnumTraits<LessonDiagram>::raw(d)))
            found = d;
    }
    // Also true when one unknown name replaces another (both empty), so no signals fire and no
    // layout is redone.
    if (found == m_diagram)
        return;
    m_diagram = found;
    emit diagramChanged();
    // diagramChanged fires first, so handlers still see the previous texts and marks until
    // relayout emits drawnChanged.
    relayout();
}

// Shared by the five colour setters; `slot` refers into m_palette. It repaints but does not lay
// out again, so the texts and marks keep their last values.
void LessonDiagramCanvas::setColor(QColor &slot, const QColor &c)
{
    if (slot == c)
        return;
    slot = c;
    update();
    emit colorsChanged();
}

QString LessonDiagramCanvas::accessibleName() const
{
    // Builds a fresh drawing on each call only to read its description in the current language.
    return m_diagram ? LessonDiagrams::make(*m_diagram)->description().text() : QString();
}

QString LessonDiagramCanvas::accessibleDescription() const { return m_texts.join(QStringLiteral(", ")); }

QVariantList LessonDiagramCanvas::spokenMarks() const { return m_marks; }

double LessonDiagramCanvas::panelHeight() const { return LessonDiagrams::panelHeight; }

double LessonDiagramCanvas::drawingHeight() const { return LessonDiagrams::drawingHeight; }

void LessonDiagramCanvas::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    // Only width triggers a layout, because the panel's height is fixed.
    if (newGeometry.width() != oldGeometry.width())
        relayout();
}

// What the panel says and where its spoken marks sit depend on the width.
void LessonDiagramCanvas::relayout()
{
    m_texts.clear();
    m_marks.clear();
    // With no diagram or no width, the lists stay empty but drawnChanged is still emitted.
    if (m_diagram && width() > 0) {
        const auto drawn = LessonDiagrams::layout(*m_diagram, width(), m_palette, portuguese());
        for (const DrawnText &t : drawn.texts)
            m_texts << t.text;
        for (const SpokenMark &m : drawn.marks)
            m_marks << QVariantMap{{QStringLiteral("name"), m.name},
                                   {QStringLiteral("x"), m.rect.x()},
                                   {QStringLiteral("y"), m.rect.y()},
                                   {QStringLiteral("width"), m.rect.width()},
                                   {QStringLiteral("height"), m.rect.height()}};
    }
    update();
    emit drawnChanged();
}

void LessonDiagramCanvas::paint(QPainter *painter)
{
    if (!m_diagram || width() <= 0)
        return;
    // Each paint draws the whole panel again; the layout results are not reused here.
    LessonDiagrams::paintPanel(*painter, *m_diagram, width(), m_palette, portuguese());
}
