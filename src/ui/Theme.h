#pragma once

#include <QColor>
#include <QFont>
#include <QList>
#include <QObject>
#include <QtQml/qqmlregistration.h>

// Text styles, the accent colour and the status colours of every screen.
// No screen hard-codes a font size or a colour.
class Theme : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QFont largeTitle READ largeTitle CONSTANT)
    // Big figures (On Set mode's shot count).
    Q_PROPERTY(QFont figure READ figure CONSTANT)
    Q_PROPERTY(QFont title READ title CONSTANT)
    Q_PROPERTY(QFont title2 READ title2 CONSTANT)
    Q_PROPERTY(QFont headline READ headline CONSTANT)
    Q_PROPERTY(QFont subheadline READ subheadline CONSTANT)
    Q_PROPERTY(QFont body READ body CONSTANT)
    Q_PROPERTY(QFont caption READ caption CONSTANT)
    Q_PROPERTY(QFont caption2 READ caption2 CONSTANT)
    Q_PROPERTY(QColor accent READ accent CONSTANT)
    Q_PROPERTY(QColor pass READ pass CONSTANT)
    Q_PROPERTY(QColor warn READ warn CONSTANT)
    Q_PROPERTY(QColor fail READ fail CONSTANT)
    Q_PROPERTY(QColor info READ info CONSTANT)
    Q_PROPERTY(QColor label READ label CONSTANT)
    Q_PROPERTY(QColor secondaryLabel READ secondaryLabel CONSTANT)
    Q_PROPERTY(QColor tertiaryLabel READ tertiaryLabel CONSTANT)
    Q_PROPERTY(QColor background READ background CONSTANT)
    Q_PROPERTY(QColor groupedBackground READ groupedBackground CONSTANT)
    Q_PROPERTY(QColor cardBackground READ cardBackground CONSTANT)
    Q_PROPERTY(QColor separator READ separator CONSTANT)
    Q_PROPERTY(QColor sidebarBackground READ sidebarBackground CONSTANT)
    // The dark full-window screens (On Set mode).
    Q_PROPERTY(QColor teal READ teal CONSTANT)
    // Teal text and symbols on light backgrounds.
    Q_PROPERTY(QColor tealText READ tealText CONSTANT)
    Q_PROPERTY(QColor darkBackground READ darkBackground CONSTANT)
    Q_PROPERTY(QColor darkLabel READ darkLabel CONSTANT)
    Q_PROPERTY(QColor darkSecondaryLabel READ darkSecondaryLabel CONSTANT)
    Q_PROPERTY(QColor darkPass READ darkPass CONSTANT)
    // Raised controls on the dark screens: a picker's box and the list it drops.
    Q_PROPERTY(QColor darkSurface READ darkSurface CONSTANT)
    // The accent as text and marks on the dark screens (the light one is too dim on black).
    Q_PROPERTY(QColor darkAccent READ darkAccent CONSTANT)
    Q_PROPERTY(int spacing READ spacing CONSTANT)
    Q_PROPERTY(int margin READ margin CONSTANT)
    Q_PROPERTY(int radius READ radius CONSTANT)
    Q_PROPERTY(int listMinimumWidth READ listMinimumWidth CONSTANT)
    Q_PROPERTY(int detailMinimumWidth READ detailMinimumWidth CONSTANT)
    Q_PROPERTY(int splitHandleWidth READ splitHandleWidth CONSTANT)

public:
    explicit Theme(QObject *parent = nullptr) : QObject(parent) {}

    static QFont font(int pixelSize, QFont::Weight weight = QFont::Normal);
    QFont largeTitle() const { return font(30, QFont::Bold); }
    QFont figure() const { return font(44, QFont::Bold); }
    QFont title() const { return font(24, QFont::Bold); }
    QFont title2() const { return font(20, QFont::DemiBold); }
    QFont headline() const { return font(16, QFont::DemiBold); }
    QFont subheadline() const { return font(14); }
    QFont body() const { return font(16); }
    QFont caption() const { return font(12); }
    QFont caption2() const { return font(11); }

    QColor accent() const { return QColor(0xA9, 0x50, 0x14); }
    QColor pass() const { return QColor(0x23, 0x79, 0x41); }
    QColor warn() const { return QColor(0x8E, 0x62, 0x0B); }
    QColor fail() const { return QColor(0xC4, 0x31, 0x27); }
    QColor info() const { return QColor(0x25, 0x6A, 0xBD); }
    QColor label() const { return QColor(0x1C, 0x1C, 0x1E); }
    QColor secondaryLabel() const { return QColor(0x6C, 0x6C, 0x70); }
    QColor tertiaryLabel() const { return QColor(0xA0, 0xA0, 0xA6); }
    QColor background() const { return QColor(0xFF, 0xFF, 0xFF); }
    QColor groupedBackground() const { return QColor(0xF2, 0xF2, 0xF7); }
    QColor cardBackground() const { return QColor(0xFF, 0xFF, 0xFF); }
    QColor separator() const { return QColor(0xD8, 0xD8, 0xDC); }
    QColor sidebarBackground() const { return QColor(0xF5, 0xF5, 0xF8); }
    QColor teal() const { return QColor(0x40, 0xC8, 0xE0); }
    QColor tealText() const { return QColor(0x00, 0x74, 0x89); }
    QColor darkBackground() const { return QColor(0x00, 0x00, 0x00); }
    QColor darkLabel() const { return QColor(0xFF, 0xFF, 0xFF); }
    QColor darkSecondaryLabel() const { return QColor(0x98, 0x98, 0x9F); }
    QColor darkPass() const { return QColor(0x30, 0xD1, 0x58); }
    QColor darkSurface() const { return QColor(0x2C, 0x2C, 0x2E); }
    QColor darkAccent() const { return QColor(0xE0, 0x6A, 0x1B); }
    int spacing() const { return 8; }
    int margin() const { return 16; }
    int radius() const { return 10; }

    // Every text colour on every background it is drawn on, in the light screens and the
    // dark ones; each pair reads at 4.5:1 or better. Tertiary labels only mark disabled
    // controls and decorations (chevrons, rules), which need no text contrast.
    struct TextPair {
        const char *text;
        const char *background;
        QColor foreground;
        QColor behind;
    };
    static QList<TextPair> textPairs();
    // The contrast ratio of two opaque colours, 1 to 21, by relative luminance.
    static double contrast(const QColor &a, const QColor &b);
    // `top` at `alpha` over an opaque `bottom`: a tinted capsule's fill.
    static QColor over(const QColor &top, double alpha, const QColor &bottom);

    // The one rule for the two layouts: "regular" from 700 logical pixels on.
    Q_INVOKABLE static bool isRegular(qreal width) { return width >= 700; }

    // A list beside its detail column: the list never narrower than 320, and
    // the detail never narrower than the phone every page is made for, where
    // headers, titles and rows are known to fit.
    static int listMinimumWidth() { return 320; }
    static int detailMinimumWidth() { return 390; }
    // The divider between the two (the Material style's split handle).
    static int splitHandleWidth() { return 6; }
    // Whether a tab `width` wide shows its list beside the detail column;
    // otherwise it shows one page at a time, as on a phone.
    Q_INVOKABLE static bool fitsSplit(qreal width)
    {
        return width >= listMinimumWidth() + splitHandleWidth() + detailMinimumWidth();
    }
};
