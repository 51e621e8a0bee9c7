#include "ListPlace.h"

#include <QQuickWindow>

#include <algorithm>

namespace {

constexpr int positionAtBeginning = 0; // ListView.Beginning
constexpr int maxFrames = 30;

QQuickItem *itemAtIndex(QQuickItem *view, int index)
{
    QQuickItem *item = nullptr;
    QMetaObject::invokeMethod(view, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, item), Q_ARG(int, index));
    return item;
}

int indexAt(QQuickItem *view, qreal x, qreal y)
{
    int index = -1;
    QMetaObject::invokeMethod(view, "indexAt", Q_RETURN_ARG(int, index), Q_ARG(qreal, x), Q_ARG(qreal, y));
    return index;
}

// Of the children of `rows` that show, the highest whose bottom lies below
// `top` (a position in `content`), with how far below its top `top` lies;
// {-1, 0} without one. A list's rows are its children in the order it made
// them, which is not their order down the list once rows came in between.
std::pair<int, qreal> childRowAt(QQuickItem *rows, QQuickItem *content, qreal top)
{
    if (!rows || !content)
        return {-1, 0};
    const auto children = rows->childItems();
    std::pair<int, qreal> found{-1, 0};
    qreal foundY = 0;
    for (int i = 0; i < children.size(); ++i) {
        QQuickItem *row = children.at(i);
        if (!row->isVisible() || row->height() <= 0)
            continue;
        const qreal y = row->mapToItem(content, QPointF()).y();
        if (y + row->height() > top && (found.first < 0 || y < foundY)) {
            found = {i, top - y};
            foundY = y;
        }
    }
    return found;
}

} // namespace

ListPlace::ListPlace(QObject *parent) : QObject(parent), m_view(qobject_cast<QQuickItem *>(parent))
{
    if (!m_view || m_view->metaObject()->indexOfProperty("contentY") < 0) {
        m_view = nullptr;
        return;
    }
    connect(m_view, SIGNAL(contentYChanged()), this, SLOT(moved()));
    connect(m_view, SIGNAL(movingChanged()), this, SLOT(moved()));
    // Rows that arrive (or go) under a still view change what its top shows.
    if (isList())
        connect(m_view, SIGNAL(countChanged()), this, SLOT(moved()));
    connect(m_view, &QQuickItem::widthChanged, this, &ListPlace::sizeChanged);
    connect(m_view, &QQuickItem::heightChanged, this, &ListPlace::sizeChanged);
    connect(m_view, &QQuickItem::windowChanged, this, &ListPlace::attachWindow);
    connect(m_view, &QQuickItem::visibleChanged, this, [this] {
        if (m_restoring && m_window && m_view->isVisible())
            m_window->update();
    });
}

ListPlace *ListPlace::qmlAttachedProperties(QObject *object) { return new ListPlace(object); }

bool ListPlace::isList() const { return m_view && m_view->metaObject()->indexOfMethod("itemAtIndex(int)") >= 0; }

void ListPlace::setRows(QQuickItem *rows)
{
    if (rows == m_rows)
        return;
    m_rows = rows;
    m_restoring = false;
    if (m_kept)
        take();
    emit rowsChanged();
}

void ListPlace::setFooterRows(QQuickItem *rows)
{
    if (rows == m_footerRows)
        return;
    m_footerRows = rows;
    if (m_kept && !m_restoring)
        take();
    emit footerRowsChanged();
}

QQuickItem *ListPlace::footerRow(int row) const
{
    const auto rows = m_footerRows ? m_footerRows->childItems() : QList<QQuickItem *>();
    return row >= 0 && row < rows.size() ? rows.at(row) : nullptr;
}

std::pair<int, qreal> ListPlace::footerRowAt(qreal top) const
{
    return childRowAt(m_footerRows, m_view ? m_view->property("contentItem").value<QQuickItem *>() : nullptr, top);
}

void ListPlace::setKept(bool kept)
{
    if (kept == m_kept)
        return;
    m_kept = kept;
    m_restoring = false;
    if (m_kept)
        take();
    emit keptChanged();
}

std::pair<int, qreal> ListPlace::topRow(QQuickItem *view)
{
    auto *content = view ? view->property("contentItem").value<QQuickItem *>() : nullptr;
    if (!content)
        return {-1, 0};
    const qreal top = view->property("contentY").toReal();
    int best = -1;
    qreal bestY = 0;
    const auto rows = content->childItems();
    for (QQuickItem *row : rows) {
        if (row->height() <= 0 || row->y() + row->height() <= top)
            continue;
        if (best >= 0 && row->y() >= bestY)
            continue;
        // Section titles, the header and the footer are no rows; nor is a
        // row the view keeps for reuse.
        const int index = indexAt(view, row->x() + row->width() / 2, row->y() + row->height() / 2);
        if (index < 0 || itemAtIndex(view, index) != row)
            continue;
        best = index;
        bestY = row->y();
    }
    // Rows of no height just before it, at its top, show beside it (cards
    // of one grid row): the first of them leads.
    for (QQuickItem *row = nullptr; best > 0; --best) {
        row = itemAtIndex(view, best - 1);
        if (!row || row->height() > 0 || !qFuzzyCompare(row->y() + 1, bestY + 1))
            break;
    }
    if (best >= 0)
        return {best, top - bestY};
    // Scrolled past the last row, into what the list shows below its rows.
    auto *footer = view->property("footerItem").value<QQuickItem *>();
    const int count = view->property("count").toInt();
    if (footer && count > 0 && footer->y() + footer->height() > top)
        return {count, top - footer->y()};
    return {-1, 0};
}

std::pair<int, qreal> ListPlace::topPlace() const
{
    if (isList())
        return topRow(m_view);
    return childRowAt(m_rows, m_view->property("contentItem").value<QQuickItem *>(),
                      m_view->property("contentY").toReal());
}

QQuickItem *ListPlace::anchorRow(int index) const
{
    if (index < 0)
        return nullptr;
    if (isList())
        return itemAtIndex(m_view, index);
    const auto rows = m_rows ? m_rows->childItems() : QList<QQuickItem *>();
    return index < rows.size() ? rows.at(index) : nullptr;
}

qreal ListPlace::extent(int index) const
{
    QQuickItem *row = anchorRow(index);
    if (!row || !isList())
        return row ? row->height() : 0;
    // A row of no height shares the height of the row that ends its grid row.
    const qreal y = row->y();
    for (int i = index + 1; row && row->height() <= 0; ++i) {
        row = itemAtIndex(m_view, i);
        if (row && !qFuzzyCompare(row->y() + 1, y + 1))
            return 0;
    }
    return row ? row->height() : 0;
}

void ListPlace::take()
{
    if (!m_view || m_view->width() <= 0 || m_view->height() <= 0)
        return;
    auto [index, offset] = topPlace();
    m_extent = extent(index);
    // In the footer: from the footer row at the top, when it has rows.
    m_footerRow = -1;
    if (isList() && index >= 0 && index == m_view->property("count").toInt()) {
        const auto [row, into] = footerRowAt(m_view->property("contentY").toReal());
        if (QQuickItem *item = footerRow(row)) {
            m_footerRow = row;
            m_extent = item->height();
            offset = into;
        }
    }
    m_size = m_view->size();
    // A list at its top stays there, whatever the height its header takes.
    m_atTop = m_view->property("atYBeginning").toBool();
    if (index == m_index && qFuzzyCompare(offset + 1, m_offset + 1))
        return;
    m_index = index;
    m_offset = offset;
    emit placeChanged();
}

void ListPlace::moved()
{
    if (!m_kept || !m_view || m_applying)
        return;
    // The user takes over: the place is where they scroll to.
    if (m_view->property("moving").toBool())
        m_restoring = false;
    else if (sizeChanging())
        return;
    if (!m_restoring)
        take();
}

void ListPlace::sizeChanged()
{
    if (!m_kept || !m_view)
        return;
    if (!sizeChanging()) {
        take();
        return;
    }
    // A width on the way (the view passes through several as its page
    // moves between layouts): the frames go on until the last one settles.
    m_settleFrames = 0;
    if (m_window)
        m_window->update();
}

bool ListPlace::sizeChanging()
{
    if (m_restoring)
        return true;
    // The view moves its content for a new width (clamping it to the new
    // extent) before it reports the width: either way, the place stays.
    if (m_index < 0 || m_view->width() <= 0 || m_view->height() <= 0 || m_view->size() == m_size)
        return false;
    m_restoring = true;
    m_settleFrames = 0;
    m_frames = 0;
    attachWindow(m_view->window());
    if (m_window)
        m_window->update();
    return true;
}

void ListPlace::attachWindow(QQuickWindow *window)
{
    if (window == m_window)
        return;
    disconnect(m_frameConnection);
    m_window = window;
    // Once the view has laid its rows out for the frame: the place goes back
    // over them, frame after frame, until a frame leaves it where it is.
    if (m_window)
        m_frameConnection = connect(m_window, &QQuickWindow::afterAnimating, this, &ListPlace::frame);
}

void ListPlace::frame()
{
    if (!m_restoring || !m_view)
        return;
    // A hidden view (another tab open) lays nothing out: it is put back when
    // it shows again.
    if (m_view->width() <= 0 || m_view->height() <= 0 || !m_view->isVisible())
        return;
    const qreal before = m_view->property("contentY").toReal();
    restore();
    const bool calm = qAbs(m_view->property("contentY").toReal() - before) < 0.5;
    m_settleFrames = calm ? m_settleFrames + 1 : 0;
    // Rows that never settle (a delegate that keeps changing its height)
    // get no more frames than a transition takes.
    if (m_settleFrames >= 2 || ++m_frames > maxFrames) {
        m_restoring = false;
        m_size = m_view->size();
        return;
    }
    m_window->update();
}

void ListPlace::restore()
{
    if (m_atTop) {
        m_applying = true;
        if (isList())
            QMetaObject::invokeMethod(m_view, "positionViewAtBeginning");
        // The top margin too, which the list's own beginning leaves out.
        const qreal top = m_view->property("originY").toReal() - m_view->property("topMargin").toReal();
        if (m_view->property("contentY").toReal() > top)
            m_view->setProperty("contentY", top);
        m_applying = false;
        return;
    }
    const bool list = isList();
    const int count = list ? m_view->property("count").toInt() : int(m_rows ? m_rows->childItems().size() : 0);
    if (m_index > count || (!list && m_index >= count))
        return;
    // The footer follows the last row: with that row built it sits where
    // the rows above it put it, not where the view estimates them to end.
    const int rowIndex = std::min(m_index, count - 1);
    QQuickItem *row = anchorRow(rowIndex);
    m_applying = true;
    if (!row && list) {
        QMetaObject::invokeMethod(m_view, "positionViewAtIndex", Q_ARG(int, rowIndex), Q_ARG(int, positionAtBeginning));
        row = anchorRow(rowIndex);
    }
    QQuickItem *anchor = m_index != count         ? row
                         : footerRow(m_footerRow) ? footerRow(m_footerRow)
                                                  : m_view->property("footerItem").value<QQuickItem *>();
    auto *content = m_view->property("contentItem").value<QQuickItem *>();
    if (row && anchor && content) {
        const qreal originY = m_view->property("originY").toReal();
        const qreal top = originY - m_view->property("topMargin").toReal();
        const qreal bottom = originY + m_view->property("contentHeight").toReal() +
                             m_view->property("bottomMargin").toReal() - m_view->height();
        // Into a row that is taller or shorter now, by the same share of it.
        qreal offset = m_offset;
        // A footer row keeps the offset itself: its height may still be
        // settling at the new width while the place goes back.
        const qreal now = m_index == count ? 0 : extent(m_index);
        if (offset > 0 && m_extent > 0 && now > 0)
            offset = offset * now / m_extent;
        const qreal y = std::clamp(anchor->mapToItem(content, QPointF()).y() + offset, top, std::max(top, bottom));
        if (qAbs(m_view->property("contentY").toReal() - y) >= 0.01)
            m_view->setProperty("contentY", y);
    }
    m_applying = false;
}
