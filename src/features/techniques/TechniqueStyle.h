/*
 * A QML singleton of fixed colours and two fonts. Every property is CONSTANT, so QML reads each
 * one once. Nothing is stored: each getter builds a new value. The plain colours are defined
 * inline, most of them white at some alpha through `white`. The accent colours and the fonts are
 * defined in the source file because they come from the theme.
 */
#pragma once

#include <QColor>
#include <QFont>
#include <QObject>
#include <QtQml/qqmlregistration.h>

// The fixed colours and the two extra text styles of the technique screens:
// the dark library, the cards' shade and outline, the media placeholder.
class TechniqueStyle : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QColor libraryBackground READ libraryBackground CONSTANT)
    Q_PROPERTY(QColor libraryText READ libraryText CONSTANT)
    Q_PROPERTY(QColor librarySecondaryText READ librarySecondaryText CONSTANT)
    Q_PROPERTY(QColor chipFill READ chipFill CONSTANT)
    Q_PROPERTY(QColor chipStroke READ chipStroke CONSTANT)
    Q_PROPERTY(QColor chipText READ chipText CONSTANT)
    Q_PROPERTY(QColor selectedChipFill READ selectedChipFill CONSTANT)
    Q_PROPERTY(QColor clear READ clear CONSTANT)
    Q_PROPERTY(QColor cardShade READ cardShade CONSTANT)
    Q_PROPERTY(QColor cardStroke READ cardStroke CONSTANT)
    Q_PROPERTY(QColor cardText READ cardText CONSTANT)
    Q_PROPERTY(QColor placeholderTop READ placeholderTop CONSTANT)
    Q_PROPERTY(QColor placeholderBottom READ placeholderBottom CONSTANT)
    Q_PROPERTY(QColor placeholderSymbol READ placeholderSymbol CONSTANT)
    Q_PROPERTY(QColor chipFillLight READ chipFillLight CONSTANT)
    Q_PROPERTY(QColor tintFill READ tintFill CONSTANT)
    Q_PROPERTY(QColor numberFill READ numberFill CONSTANT)
    Q_PROPERTY(QFont footnote READ footnote CONSTANT)
    Q_PROPERTY(QFont callout READ callout CONSTANT)

public:
    explicit TechniqueStyle(QObject *parent = nullptr) : QObject(parent) {}

    // Alpha runs from 0 to 1: `white(0.6)` is white at 60 % opacity.
    static QColor white(double alpha) { return QColor::fromRgbF(1, 1, 1, float(alpha)); }

    QColor libraryBackground() const { return Qt::black; }
    QColor libraryText() const { return Qt::white; }
    QColor librarySecondaryText() const { return white(0.6); }
    QColor chipFill() const { return white(0.08); }
    QColor chipStroke() const { return white(0.12); }
    QColor chipText() const { return white(0.85); }
    // The accent at 25 %.
    QColor selectedChipFill() const;
    // All four components are zero, which gives fully transparent black.
    QColor clear() const { return QColor(0, 0, 0, 0); }
    // Black at 85 % opacity, laid over the card.
    QColor cardShade() const { return QColor::fromRgbF(0, 0, 0, 0.85f); }
    QColor cardStroke() const { return white(0.08); }
    QColor cardText() const { return Qt::white; }
    // The top of the placeholder is the lighter of the two opaque greys, 0.18 against 0.08 for the
    // bottom, with alpha left at the default of 1.
    QColor placeholderTop() const { return QColor::fromRgbF(0.18f, 0.18f, 0.18f); }
    QColor placeholderBottom() const { return QColor::fromRgbF(0.08f, 0.08f, 0.08f); }
    QColor placeholderSymbol() const { return white(0.35); }
    // Alias chips on the light page: a faint grey capsule.
    QColor chipFillLight() const { return QColor::fromRgbF(0.46f, 0.46f, 0.5f, 0.12f); }
    // The accent at 12 % (drill box) and 15 % (step numbers).
    QColor tintFill() const;
    QColor numberFill() const;

    QFont footnote() const;
    QFont callout() const;
};
