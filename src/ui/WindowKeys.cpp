#include "WindowKeys.h"

#include "RowInView.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStyleHints>
#include <QTimer>

WindowKeys::WindowKeys(QQuickWindow *window) : QObject(window), m_window(window)
{
    setObjectName(QStringLiteral("windowKeys"));
    window->installEventFilter(this);
}

void WindowKeys::follow(QQuickWindow *window)
{
    if (!window || window->findChild<WindowKeys *>(QStringLiteral("windowKeys"), Qt::FindDirectChildrenOnly))
        return;
    new WindowKeys(window);
}

bool WindowKeys::movingKeyboard(const QQuickWindow *window)
{
    const auto *keys =
        window ? window->findChild<WindowKeys *>(QStringLiteral("windowKeys"), Qt::FindDirectChildrenOnly) : nullptr;
    return keys && keys->m_movingKey;
}

void WindowKeys::noteMovingKey(const QKeyEvent *key)
{
    if (m_movingKey)
        return;
    switch (key->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        // The window handles the key before the next turn of the loop.
        m_movingKey = true;
        QTimer::singleShot(0, this, [this] { m_movingKey = false; });
        break;
    default:
        break;
    }
}

bool WindowKeys::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_window || (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease))
        return false;
    auto *key = static_cast<QKeyEvent *>(event);
    if (event->type() == QEvent::KeyRelease)
        return m_kept.removeOne(key->key());
    // A release that never came (the window lost the keyboard in between).
    m_kept.removeAll(key->key());
    // Before anything here moves the focus on it.
    noteMovingKey(key);
    if (keptFromRow(key) || typedAhead(key)) {
        m_kept.append(key->key());
        return true;
    }
    return pressedButton(key);
}

namespace {

// A text as type-ahead compares it: case folded, accents dropped.
QString folded(const QString &text)
{
    QString out;
    for (const QChar c : text.normalized(QString::NormalizationForm_D))
        if (c.category() != QChar::Mark_NonSpacing)
            out += c;
    return out.toCaseFolded();
}

// The combo box holding the keyboard, itself or through its open list.
QQuickItem *pickerOf(QQuickItem *focus)
{
    for (QQuickItem *item = focus; item; item = item->parentItem()) {
        if (item->inherits("QQuickComboBox"))
            return item->property("editable").toBool() ? nullptr : item;
        if (item->inherits("QQuickPopupItem")) {
            QObject *popup = item->parent();
            QObject *owner = popup ? popup->parent() : nullptr;
            return owner && owner->inherits("QQuickComboBox") ? qobject_cast<QQuickItem *>(owner) : nullptr;
        }
    }
    return nullptr;
}

} // namespace

bool WindowKeys::typedAhead(QKeyEvent *key)
{
    if ((key->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)) != Qt::NoModifier)
        return false;
    const QString text = key->text();
    if (text.isEmpty() || !text.at(0).isPrint())
        return false;
    QQuickItem *combo = pickerOf(m_window->activeFocusItem());
    if (!combo)
        return false;
    const bool goesOn = combo == m_typedInto && m_sinceTyped.isValid() &&
                        m_sinceTyped.elapsed() < QGuiApplication::styleHints()->keyboardInputInterval();
    // Space opens a picker, unless it is part of a name being typed.
    if (text.at(0).isSpace() && !goesOn)
        return false;
    m_typed = goesOn ? m_typed + text : text;
    m_typedInto = combo;
    m_sinceTyped.start();

    const QString wanted = folded(m_typed);
    const int count = combo->property("count").toInt();
    int found = -1;
    for (int i = 0; i < count && found < 0; ++i) {
        QString entry;
        QMetaObject::invokeMethod(combo, "textAt", Q_RETURN_ARG(QString, entry), Q_ARG(int, i));
        if (folded(entry).startsWith(wanted))
            found = i;
    }
    if (found < 0)
        return true;
    QObject *popup = combo->property("popup").value<QObject *>();
    if (popup && popup->property("visible").toBool()) {
        // The open list's highlight moves only a step at a time.
        for (int steps = 0; steps < count; ++steps) {
            const int at = combo->property("highlightedIndex").toInt();
            if (at == found)
                break;
            QMetaObject::invokeMethod(combo, at < found ? "incrementCurrentIndex" : "decrementCurrentIndex");
        }
        return true;
    }
    if (combo->property("currentIndex").toInt() != found) {
        // As a pick from the list: the screen hears of it through `activated`.
        combo->setProperty("currentIndex", found);
        QMetaObject::invokeMethod(combo, "activated", Q_ARG(int, found));
    }
    return true;
}

bool WindowKeys::keptFromRow(QKeyEvent *key)
{
    QQuickItem *focus = m_window->activeFocusItem();
    if (!focus)
        return false;
    const bool listHoldsKeys = RowInView::viewHoldsKeys(focus);
    switch (key->key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        // From a list holding the keyboard itself, Tab leaves as from the
        // list's stop row, which it reaches first among the rows in sight:
        // Tab would otherwise take the view's header before its rows.
        if (listHoldsKeys)
            RowInView::focusStopInSight(focus, nullptr);
        else if (!(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
            return tabIntoRows(focus, key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier));
        return false;
    // These leave the row or close what holds it; they act on no record.
    case Qt::Key_Escape:
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
        return false;
    default:
        break;
    }
    const bool arrow = key->key() == Qt::Key_Up || key->key() == Qt::Key_Down || key->key() == Qt::Key_Left ||
                       key->key() == Qt::Key_Right;
    if (listHoldsKeys) {
        // The list holds the keyboard itself (its row was scrolled away or
        // pooled): an arrow goes back to the rows, where the user sees them;
        // no other key acts, neither on the list's current row out of sight
        // nor on what holds the list (a sheet's accept). With no row in
        // sight the arrow is the view's own.
        return !arrow || RowInView::focusStopInSight(focus, nullptr);
    }
    if (focus->inherits("QQuickFlickable"))
        return arrow && RowInView::focusStopInSight(focus, nullptr);
    RowInView *row = RowInView::rowOf(focus);
    if (!row || row->inSightNow())
        return false;
    if (arrow)
        RowInView::focusStopInSight(row->m_view, row);
    return true;
}

bool WindowKeys::tabIntoRows(QQuickItem *focus, bool forward)
{
    // The list whose header (forward) or footer (backward) holds the focus.
    QQuickItem *end = nullptr;
    QQuickItem *view = nullptr;
    for (QQuickItem *item = focus; item && !view; item = item->parentItem()) {
        QQuickItem *content = item->parentItem();
        QQuickItem *list = content ? content->parentItem() : nullptr;
        if (!list || !list->inherits("QQuickItemView") ||
            list->property(forward ? "headerItem" : "footerItem").value<QQuickItem *>() != item)
            continue;
        end = item;
        view = list;
    }
    if (!view || view->metaObject()->indexOfMethod("enterRows()") < 0)
        return false;
    // Within the header or footer Tab goes on as it would.
    QQuickItem *next = focus->nextItemInFocusChain(forward);
    if (!next || next == end || end->isAncestorOf(next))
        return false;
    QVariant entered;
    QMetaObject::invokeMethod(view, "enterRows", Q_RETURN_ARG(QVariant, entered));
    return entered.toBool();
}

bool WindowKeys::pressedButton(QKeyEvent *key)
{
    if (key->type() != QEvent::KeyPress || (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) ||
        (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    QPointer<QQuickItem> focus = m_window->activeFocusItem();
    if (!focus || !focus->inherits("QQuickAbstractButton"))
        return false;
    // The button and the items around it come first, as the window would
    // deliver the key; a popup's own item takes every key, so the search
    // ends below it.
    for (QPointer<QQuickItem> item = focus.data(); item && !item->inherits("QQuickPopupItem");
         item = item->parentItem()) {
        key->accept();
        QCoreApplication::sendEvent(item, key);
        if (key->isAccepted())
            return true;
    }
    if (!focus || !focus->isEnabled() || key->isAutoRepeat() || m_window->activeFocusItem() != focus)
        return true;
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    QCoreApplication::sendEvent(focus, &press);
    if (!focus || m_window->activeFocusItem() != focus)
        return true;
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    QCoreApplication::sendEvent(focus, &release);
    return true;
}
