#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

class QQuickWindow;

// Attached to a ListView: keeps the list's place across a change of its
// size, such as a window moving between phone and desktop widths, where the
// list's page passes from one layout to the other (and through no size at all
// on the way). The place is the top row (its model index) and how far into
// that row the view starts, or the footer and how far into it, or the list's
// top. It is taken whenever the view scrolls at a steady size and put back,
// frame after frame, once the rows have been laid out at the new size, until
// a frame leaves it where it is. Rows wrap their texts anew at another width,
// so the same contentY would show other rows; the view itself only keeps the
// position of the first row it has built, and follows its current row (a
// list's Tab stop) when that row moves. A change that is undone shows exactly
// what the list showed before; a row that is taller or shorter at the new
// size shows the same share of itself at the top.
//
// Rows of no height that start where the top row starts (cards side by side,
// whose grid row's height one of them holds) belong to the place too: the
// first of them is the top row, so the first card shown stays in sight when
// the cards are regrouped into other columns.
//
// A list whose footer holds rows of its own (cards below the list's rows)
// names the item whose children they are as `footerRows`: a place in the
// footer is then the footer row at the top and how far into it, as among the
// list's rows, since footer rows wrap anew at another width too.
//
// A Flickable that is no list keeps its place the same way, its rows being
// the children of the item given as `rows`.
//
//     ListView {
//         ListPlace.kept: true
//         ListPlace.footerRows: footerItem ? footerItem.rows : null
//     }
//     Flickable {
//         ListPlace.kept: true
//         ListPlace.rows: column
//     }
class ListPlace : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("ListPlace is an attached object")
    QML_ATTACHED(ListPlace)
    Q_PROPERTY(bool kept READ kept WRITE setKept NOTIFY keptChanged)
    // The place: the model index of the row at the top of the view (-1 for
    // none, `count` for the footer) and how far below that row's top the view
    // starts (negative while a header or a section title above the row shows).
    Q_PROPERTY(int topIndex READ topIndex NOTIFY placeChanged)
    Q_PROPERTY(qreal topOffset READ topOffset NOTIFY placeChanged)
    // For a Flickable that is no list: the item whose children are the rows.
    Q_PROPERTY(QQuickItem *rows READ rows WRITE setRows NOTIFY rowsChanged)
    // For a list: the item whose children are the rows its footer shows.
    Q_PROPERTY(QQuickItem *footerRows READ footerRows WRITE setFooterRows NOTIFY footerRowsChanged)

public:
    explicit ListPlace(QObject *parent = nullptr);
    static ListPlace *qmlAttachedProperties(QObject *object);

    bool kept() const { return m_kept; }
    void setKept(bool kept);
    int topIndex() const { return m_index; }
    qreal topOffset() const { return m_offset; }
    QQuickItem *rows() const { return m_rows; }
    void setRows(QQuickItem *rows);
    QQuickItem *footerRows() const { return m_footerRows; }
    void setFooterRows(QQuickItem *rows);

signals:
    void keptChanged();
    void placeChanged();
    void rowsChanged();
    void footerRowsChanged();

private slots:
    void moved();

private:
    // The row at the top of `view`'s visible area: the first built row whose
    // bottom lies below the area's top, with how far the area starts below
    // that row's top. {-1, 0} when the view shows no row.
    static std::pair<int, qreal> topRow(QQuickItem *view);
    void sizeChanged();
    bool sizeChanging();
    void restore();
    void take();
    void attachWindow(QQuickWindow *window);
    void frame();
    bool isList() const;
    std::pair<int, qreal> topPlace() const;
    // The footer row whose bottom lies below content position `top`, with
    // how far below its top `top` lies; {-1, 0} without one.
    std::pair<int, qreal> footerRowAt(qreal top) const;
    QQuickItem *footerRow(int row) const;
    // The row the place is measured from, and the height it holds.
    QQuickItem *anchorRow(int index) const;
    qreal extent(int index) const;

    QPointer<QQuickItem> m_view;
    QPointer<QQuickItem> m_rows;
    QPointer<QQuickItem> m_footerRows;
    // The footer row the place is measured from, when in the footer.
    int m_footerRow = -1;
    QPointer<QQuickWindow> m_window;
    QMetaObject::Connection m_frameConnection;
    bool m_kept = false;
    int m_index = -1;
    qreal m_offset = 0;
    // The height of the top row when the place was taken.
    qreal m_extent = 0;
    bool m_atTop = true;
    // The width the place was taken at; another width means the rows are
    // still to be put back where the place says.
    QSizeF m_size;
    bool m_restoring = false;
    bool m_applying = false;
    int m_settleFrames = 0;
    int m_frames = 0;
};
