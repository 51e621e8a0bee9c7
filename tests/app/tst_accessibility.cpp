// What a screen reader finds in the main window: every control a person can
// operate carries a name, combo boxes are named after their label and not
// their value, the current tab says so, and pressing a control through the
// accessibility interface does what a click does.
#include "ControlAccessible.h"
#include "GearItem.h"
#include "InSight.h"
#include "Journey.h"
#include "LongLists.h"
#include "MediaFiles.h"
#include "Preferences.h"
#include "QmlTestEnv.h"
#include "ReviewRecord.h"
#include "ScreenReader.h"
#include "Shoot.h"
#include "Shot.h"
#include "TechniqueAssets.h"
#include "store/ModelContext.h"

#include <QAbstractItemModel>
#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QHash>
#include <QImage>
#include <QLocale>
#include <QPointer>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>
#include <QtQml/qqmlextensionplugin.h>
#include <algorithm>
#include <functional>
#include <utility>

Q_IMPORT_QML_PLUGIN(LomvuPlugin)

namespace {

// Roles a person operates: these need a name of their own.
bool operable(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::Button:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ComboBox:
    case QAccessible::EditableText:
    case QAccessible::Slider:
    case QAccessible::SpinBox:
    case QAccessible::PageTab:
    case QAccessible::ListItem:
    case QAccessible::MenuItem:
    case QAccessible::Link:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropDown:
        return true;
    default:
        return false;
    }
}

QString roleName(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::Button:
        return QStringLiteral("button");
    case QAccessible::CheckBox:
        return QStringLiteral("check box");
    case QAccessible::RadioButton:
        return QStringLiteral("radio button");
    case QAccessible::ComboBox:
        return QStringLiteral("combo box");
    case QAccessible::EditableText:
        return QStringLiteral("text field");
    case QAccessible::Slider:
        return QStringLiteral("slider");
    case QAccessible::SpinBox:
        return QStringLiteral("spin box");
    case QAccessible::PageTab:
        return QStringLiteral("tab");
    case QAccessible::ListItem:
        return QStringLiteral("list row");
    case QAccessible::MenuItem:
        return QStringLiteral("menu item");
    case QAccessible::Link:
        return QStringLiteral("link");
    case QAccessible::Client:
        return QStringLiteral("filler");
    case QAccessible::ScrollBar:
        return QStringLiteral("scroll bar");
    default:
        return QStringLiteral("role %1").arg(int(role));
    }
}

// Where an item sits: the object names of it and its ancestors.
QString where(QObject *object)
{
    QStringList path;
    for (auto *item = qobject_cast<QQuickItem *>(object); item; item = item->parentItem()) {
        if (!item->objectName().isEmpty())
            path.prepend(item->objectName());
    }
    if (object && object->objectName().isEmpty()) {
        // A popup's item is named after its popup.
        const QObject *owner = object->inherits("QQuickPopupItem") ? object->parent() : nullptr;
        path << (owner && !owner->objectName().isEmpty() ? owner->objectName()
                                                         : QString::fromLatin1(object->metaObject()->className()));
    }
    return path.join(QLatin1Char('/'));
}

void walk(QAccessibleInterface *iface, const std::function<void(QAccessibleInterface *)> &visit, int depth = 0)
{
    if (!iface || !iface->isValid() || depth > 200)
        return;
    visit(iface);
    for (int i = 0; i < iface->childCount(); ++i)
        walk(iface->child(i), visit, depth + 1);
}

// The text line a combo box shows its value in: part of the box, which
// carries the name. So is the text line of a spin box.
bool insideCombo(QAccessibleInterface *iface)
{
    QAccessibleInterface *parent = iface->parent();
    if (iface->role() == QAccessible::EditableText && parent && parent->role() == QAccessible::SpinBox)
        return true;
    return iface->role() == QAccessible::EditableText && parent && parent->role() == QAccessible::ComboBox &&
           parent->object() && !parent->object()->property("editable").toBool();
}

// The list row an item belongs to when that row lies wholly outside its
// view's visible area (rows a view builds ahead of the scroll); null when the
// item is on screen or in no list. A view's header and footer are not rows.
QQuickItem *offViewRow(QQuickItem *item)
{
    for (QQuickItem *row = item; row && row->parentItem(); row = row->parentItem()) {
        QQuickItem *content = row->parentItem();
        QQuickItem *view = content->parentItem();
        if (!view || !view->inherits("QQuickListView") ||
            view->property("contentItem").value<QQuickItem *>() != content)
            continue;
        if (row == view->property("headerItem").value<QQuickItem *>() ||
            row == view->property("footerItem").value<QQuickItem *>())
            continue;
        const QRectF shown = view->mapRectToScene(QRectF(0, 0, view->width(), view->height()));
        // A row may draw below its own height (a card hanging from a row of
        // none): the row is where it and what it holds are drawn.
        QRectF rect = row->mapRectToScene(QRectF(0, 0, row->width(), row->height()));
        QList<QQuickItem *> inside = row->childItems();
        while (!inside.isEmpty()) {
            QQuickItem *child = inside.takeLast();
            if (child->width() > 0 && child->height() > 0)
                rect |= child->mapRectToScene(QRectF(0, 0, child->width(), child->height()));
            inside << child->childItems();
        }
        if (!shown.intersects(rect))
            return row;
    }
    return nullptr;
}

// Every row a screen reader hears while it is off screen, one line each.
QStringList offScreenRows(QQuickWindow *window, const QString &screen)
{
    QStringList out;
    QSet<QQuickItem *> rows;
    walk(QAccessible::queryAccessibleInterface(window), [&](QAccessibleInterface *iface) {
        if (iface->state().invisible)
            return;
        QQuickItem *row = offViewRow(qobject_cast<QQuickItem *>(iface->object()));
        if (!row || rows.contains(row))
            return;
        rows.insert(row);
        out << QStringLiteral("%1: off-screen row heard as \"%2\" at %3")
                   .arg(screen, iface->text(QAccessible::Name), where(iface->object()));
    });
    return out;
}

// The descriptions told to a screen reader as they change, with whose they are.
QList<std::pair<QObject *, QString>> &toldDescriptions()
{
    static QList<std::pair<QObject *, QString>> told;
    return told;
}
QAccessible::UpdateHandler &previousHandler()
{
    static QAccessible::UpdateHandler previous = nullptr;
    return previous;
}
void recordDescription(QAccessibleEvent *event)
{
    if (event->type() == QAccessible::DescriptionChanged)
        if (QAccessibleInterface *iface = event->accessibleInterface())
            toldDescriptions().append({event->object(), iface->text(QAccessible::Description)});
    if (previousHandler())
        previousHandler()(event);
}

// The items a screen reader was told took the focus, in order.
QList<QPointer<QObject>> &toldFocus() { return FocusHeard::told(); }

using ScreenReaderEvents::eventsRead;
using ScreenReaderEvents::readEvent;

ReviewCheck check(CheckID id, CheckStatus status)
{
    const QString raw = rawValue(id);
    return {id, status, L::both(raw + " value"), L::both(raw + " what"), L::both(raw + " why"), std::nullopt};
}

// The page an element is on, if any.
QAccessibleInterface *pageOf(QAccessibleInterface *iface)
{
    for (QAccessibleInterface *up = iface->parent(); up && up->isValid(); up = up->parent())
        if (up->object() && up->object()->inherits("QQuickPage"))
            return up;
    return nullptr;
}

// The text of a control or a row that the control or row already says (its
// name, or its description), or the whole name of the list it sits in, so a
// screen reader moving through it would hear it twice; "" otherwise. A page's
// own title is its header's to show.
QString heardTwice(QAccessibleInterface *iface)
{
    if (iface->role() != QAccessible::StaticText && iface->role() != QAccessible::Heading)
        return {};
    const QString text = iface->text(QAccessible::Name).trimmed();
    if (text.isEmpty())
        return {};
    for (QAccessibleInterface *up = iface->parent(); up && up->isValid(); up = up->parent()) {
        if (up->role() == QAccessible::List) {
            if (up->text(QAccessible::Name).trimmed() == text)
                return text;
            continue;
        }
        if (!operable(up->role()))
            continue;
        if (up->object() && up->object()->inherits("QQuickPage"))
            return {};
        if (up->text(QAccessible::Name).contains(text) || up->text(QAccessible::Description).contains(text))
            return text;
        return {};
    }
    return {};
}

// Elements a screen reader announces by a name of their own, though no one
// presses them: what drops down over a screen, and how far something has got.
bool namedShown(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::Dialog:
    case QAccessible::PopupMenu:
    case QAccessible::List:
    case QAccessible::ProgressBar:
        return true;
    default:
        return false;
    }
}

QString shownName(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::Dialog:
        return QStringLiteral("sheet");
    case QAccessible::PopupMenu:
        return QStringLiteral("popup");
    case QAccessible::List:
        return QStringLiteral("list");
    case QAccessible::ProgressBar:
        return QStringLiteral("progress bar");
    default:
        return QStringLiteral("role %1").arg(int(role));
    }
}

// What is wrong with what a reader can do with a pressable control (any
// button, delegate, menu item or picker): it answers through the application's
// one block; enabled, its first action is Press, and Toggle beside it where it
// is checkable; disabled, it says so and offers neither. "" when nothing is.
QString pressFault(QAccessibleInterface *iface)
{
    QObject *control = iface->object();
    if (!control || !(control->inherits("QQuickAbstractButton") || control->inherits("QQuickComboBox")))
        return {};
    if (!ControlAccessible::answers(iface))
        return QStringLiteral("a %1 not answered by the press block")
            .arg(QString::fromLatin1(control->metaObject()->className()));
    QAccessibleActionInterface *actions = iface->actionInterface();
    const QStringList names = actions ? actions->actionNames() : QStringList();
    const QString press = QAccessibleActionInterface::pressAction();
    const QString toggle = QAccessibleActionInterface::toggleAction();
    if (!control->property("enabled").toBool()) {
        if (!iface->state().disabled || names.contains(press) || names.contains(toggle))
            return QStringLiteral("a disabled control that offers %1 and is heard %2")
                .arg(names.join(u','), iface->state().disabled ? "disabled" : "enabled");
        return {};
    }
    if (names.value(0) != press)
        return QStringLiteral("a control whose first action is \"%1\", not Press").arg(names.value(0));
    if ((iface->state().checkable || control->property("checkable").toBool()) && !names.contains(toggle))
        return QStringLiteral("a checkable control without Toggle");
    return {};
}

// Every named fault in the window's tree, one line each; `reached` names an
// item that must be in the tree, to show the walk got to the screen at all.
// While a full-window `cover` is shown, nothing outside it may be operable.
QStringList faults(QQuickWindow *window, const QString &screen, const QString &reached, QQuickItem *cover = nullptr)
{
    // What a reader connecting now would hear, after every control has set
    // its own role and states.
    ScreenReader::arrive();
    QStringList out;
    bool seen = false;
    // The texts on each page that say the page's own title.
    QHash<QAccessibleInterface *, int> titlesShown;
    walk(QAccessible::queryAccessibleInterface(window), [&](QAccessibleInterface *iface) {
        const QAccessible::State state = iface->state();
        if (qEnvironmentVariableIsSet("LOMVU_A11Y_DUMP"))
            qDebug().noquote() << screen << int(iface->role()) << iface->text(QAccessible::Name)
                               << where(iface->object()) << (state.invisible ? "invisible" : "")
                               << (state.offscreen ? "offscreen" : "");
        seen = seen || (iface->object() && iface->object()->objectName() == reached && !state.invisible);
        if (state.invisible)
            return;
        // A list takes the keyboard, and a screen reader lands on it, once
        // the wheel takes its row away.
        if (namedShown(iface->role()) && iface->text(QAccessible::Name).trimmed().isEmpty()) {
            out << QStringLiteral("%1: %2 without a name at %3")
                       .arg(screen, shownName(iface->role()), where(iface->object()));
            return;
        }
        // Entering a list from its page, the list says something new.
        if (iface->role() == QAccessible::List) {
            QAccessibleInterface *page = pageOf(iface);
            const QString name = iface->text(QAccessible::Name).trimmed();
            if (page && page->text(QAccessible::Name).trimmed() == name)
                out << QStringLiteral("%1: \"%2\" heard twice, as the page and its list, at %3")
                           .arg(screen, name, where(iface->object()));
        }
        if (iface->role() == QAccessible::StaticText || iface->role() == QAccessible::Heading) {
            QAccessibleInterface *page = pageOf(iface);
            const QString text = iface->text(QAccessible::Name).trimmed();
            if (page && !text.isEmpty() && page->text(QAccessible::Name).trimmed() == text && ++titlesShown[page] == 2)
                out << QStringLiteral("%1: the page's title \"%2\" heard twice at %3")
                           .arg(screen, text, where(iface->object()));
        }
        if (const QString twice = heardTwice(iface); !twice.isEmpty()) {
            out << QStringLiteral("%1: \"%2\" heard twice at %3").arg(screen, twice, where(iface->object()));
            return;
        }
        // What is drawn chosen (an option of a one-of-several choice) is
        // heard as an option a reader speaks a chosen state for, in that state.
        if (const QVariant chosen = iface->object() ? iface->object()->property("chosen") : QVariant();
            chosen.isValid() && iface->role() != QAccessible::StaticText) {
            const QAccessible::Role role = iface->role();
            if (role != QAccessible::RadioButton && role != QAccessible::PageTab && role != QAccessible::CheckBox)
                out << QStringLiteral("%1: an option heard as a %2 at %3")
                           .arg(screen, roleName(role), where(iface->object()));
            else if (!state.checkable || bool(state.checked) != chosen.toBool())
                out << QStringLiteral("%1: an option drawn %2 but heard %3 at %4")
                           .arg(screen, chosen.toBool() ? QStringLiteral("chosen") : QStringLiteral("not chosen"),
                                !state.checkable ? QStringLiteral("as no choice")
                                : state.checked  ? QStringLiteral("chosen")
                                                 : QStringLiteral("not chosen"),
                                where(iface->object()));
        }
        // A reader lists a control's actions to choose from: each once.
        if (QAccessibleActionInterface *actions = iface->actionInterface()) {
            QStringList names = actions->actionNames();
            if (names.removeDuplicates() > 0)
                out << QStringLiteral("%1: %2 offers %3 at %4")
                           .arg(screen, roleName(iface->role()), actions->actionNames().join(u','),
                                where(iface->object()));
        }
        if (const QString unpressable = pressFault(iface); !unpressable.isEmpty())
            out << QStringLiteral("%1: %2 at %3").arg(screen, unpressable, where(iface->object()));
        if (!operable(iface->role()) || insideCombo(iface))
            return;
        const QString name = iface->text(QAccessible::Name).trimmed();
        if (cover) {
            auto *item = qobject_cast<QQuickItem *>(iface->object());
            if (item && item != cover && !cover->isAncestorOf(item)) {
                out << QStringLiteral("%1: %2 \"%3\" of the covered screen at %4")
                           .arg(screen, roleName(iface->role()), name, where(iface->object()));
                return;
            }
        }
        // A page reports itself as a tab page: it is named by its title.
        if (iface->object() && iface->object()->inherits("QQuickPage")) {
            if (name.isEmpty())
                out << QStringLiteral("%1: page without a name at %2").arg(screen, where(iface->object()));
            return;
        }
        if (name.isEmpty()) {
            out << QStringLiteral("%1: %2 without a name at %3")
                       .arg(screen, roleName(iface->role()), where(iface->object()));
            return;
        }
        // What a button shows (a date, a value) is heard with it.
        if (iface->role() == QAccessible::Button && iface->object()) {
            const QString shown = iface->object()->property("text").toString().trimmed();
            const bool words = shown.contains(QRegularExpression(QStringLiteral("\\w")));
            if (words && !name.contains(shown) && !iface->text(QAccessible::Description).contains(shown))
                out << QStringLiteral("%1: button shows \"%2\" but is heard as \"%3\" at %4")
                           .arg(screen, shown, name, where(iface->object()));
        }
        if (name.contains(QLatin1String("&&")))
            out << QStringLiteral("%1: %2 named \"%3\" at %4")
                       .arg(screen, roleName(iface->role()), name, where(iface->object()));
        if (iface->role() == QAccessible::ComboBox && iface->object()) {
            const QString value = iface->object()->property("displayText").toString();
            if (!value.isEmpty() && value == name)
                out << QStringLiteral("%1: combo box named by its value \"%2\" at %3")
                           .arg(screen, value, where(iface->object()));
        }
    });
    if (!seen)
        out << QStringLiteral("%1: %2 is not in the accessibility tree").arg(screen, reached);
    out << offScreenRows(window, screen);
    return out;
}

QList<QQuickItem *> allPrefixed(QQuickItem *item, const QString &prefix)
{
    QList<QQuickItem *> out;
    if (!item || !item->isVisible())
        return out;
    if (item->objectName().startsWith(prefix))
        out << item;
    for (QQuickItem *child : item->childItems())
        out << allPrefixed(child, prefix);
    return out;
}

struct Titles {
    QString home, learn, shoots, review, kit;
};

Titles titles(const QString &language)
{
    if (language == QLatin1String("pt"))
        return {QStringLiteral("Início"), QStringLiteral("Aprender"), QStringLiteral("Filmagens"),
                QStringLiteral("Rever"), QStringLiteral("Kit")};
    return {QStringLiteral("Home"), QStringLiteral("Learn"), QStringLiteral("Shoots"), QStringLiteral("Review"),
            QStringLiteral("Kit")};
}

} // namespace

class TestAccessibility : public QObject {
    Q_OBJECT

    // On Set's checklist rows say their line and whether it is ticked, and
    // follow a tick; its phase tiles say which is chosen and what is left.
    static QStringList onSetStates(Journey &j, QQuickItem *cover, bool pt)
    {
        QStringList out;
        const QList<QQuickItem *> rows = j.findAll(QStringLiteral("checklistRow"), cover);
        if (rows.isEmpty())
            out << QStringLiteral("On Set: no checklist rows");
        for (QQuickItem *row : rows) {
            QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(row);
            QObject *item = row->property("item").value<QObject *>();
            if (!iface || !item || !iface->state().checkable ||
                bool(iface->state().checked) != item->property("done").toBool() ||
                iface->text(QAccessible::Name) != item->property("text").toString())
                out << QStringLiteral("On Set: checklist row \"%1\" without its line or tick").arg(where(row));
        }
        if (!rows.isEmpty()) {
            QObject *item = rows.first()->property("item").value<QObject *>();
            const bool was = item->property("done").toBool();
            j.click(rows.first());
            if (item->property("done").toBool() == was ||
                bool(QAccessible::queryAccessibleInterface(rows.first())->state().checked) == was)
                out << QStringLiteral("On Set: a tick is not told");
        }
        int chosen = 0;
        for (QQuickItem *tile : allPrefixed(cover, QStringLiteral("phase_"))) {
            QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(tile);
            const QString name = iface->text(QAccessible::Name);
            chosen += iface->state().checked ? 1 : 0;
            const bool told = name.contains(pt ? QStringLiteral("por fazer") : QStringLiteral("left")) ||
                              name.contains(pt ? QStringLiteral("tudo feito") : QStringLiteral("all done"));
            if (!told)
                out << QStringLiteral("On Set: phase tile \"%1\" does not say what is left").arg(name);
        }
        if (chosen != 1)
            out << QStringLiteral("On Set: %1 phase tiles say they are chosen").arg(chosen);
        return out;
    }

    // Every shoot row under `within` says what it shows: its title, the date
    // and place of its second line, and its done count in words.
    static QStringList shootRowsHeard(Journey &j, const QString &rowName, QQuickItem *within, bool pt)
    {
        QStringList out;
        const QList<QQuickItem *> rows = j.findAll(rowName, within);
        if (rows.isEmpty())
            out << rowName + QStringLiteral(": no rows");
        for (QQuickItem *row : rows) {
            QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(row);
            QQuickItem *title = j.find(QStringLiteral("shootRowTitle"), row);
            QQuickItem *subtitle = j.find(QStringLiteral("shootRowSubtitle"), row);
            if (!iface || iface->state().invisible || !title || !subtitle) {
                out << rowName + QStringLiteral(": a row on screen is not heard");
                continue;
            }
            const QString heard = iface->text(QAccessible::Name) + u'\n' + iface->text(QAccessible::Description);
            QStringList shown{title->property("text").toString()};
            for (const QString &piece : subtitle->property("text").toString().split(QStringLiteral(" · ")))
                if (!piece.trimmed().isEmpty())
                    shown << piece;
            if (QQuickItem *count = j.find(QStringLiteral("shootRowCount"), row)) {
                const QStringList numbers = count->property("text").toString().split(u'/');
                shown << QStringLiteral("%1 %2 %3").arg(numbers.value(0), pt ? "de" : "of", numbers.value(1));
            }
            for (const QString &text : std::as_const(shown))
                if (!heard.contains(text))
                    out << QStringLiteral("%1: \"%2\" is shown but not heard in \"%3\"").arg(rowName, text, heard);
        }
        return out;
    }

    // A technique card is one element named by its technique: neither its
    // picture nor its printed name are heard beside it.
    static QStringList cardsHeard(QQuickWindow *window, QQuickItem *library)
    {
        QStringList out;
        int cards = 0;
        walk(QAccessible::queryAccessibleInterface(window), [&](QAccessibleInterface *iface) {
            auto *item = qobject_cast<QQuickItem *>(iface->object());
            if (iface->state().invisible || !item || !library->isAncestorOf(item))
                return;
            for (QQuickItem *card = item; card && card != library; card = card->parentItem()) {
                if (!card->objectName().startsWith(QLatin1String("card_")))
                    continue;
                if (card != item) {
                    out << QStringLiteral("\"%1\" is heard inside the card %2")
                               .arg(iface->text(QAccessible::Name), card->objectName());
                    return;
                }
                ++cards;
                QQuickItem *printed = nullptr;
                for (QQuickItem *child : card->childItems())
                    if (child->objectName() == QLatin1String("cardTitle"))
                        printed = child;
                if (!printed || iface->text(QAccessible::Name).toUpper() != printed->property("text").toString())
                    out << QStringLiteral("card %1 is heard as \"%2\"")
                               .arg(card->objectName(), iface->text(QAccessible::Name));
                return;
            }
        });
        if (cards == 0)
            out << QStringLiteral("no technique card is heard");
        return out;
    }

    // Closes whatever sheet is open, as Escape does.
    static void dismiss(Journey &j)
    {
        j.key(Qt::Key_Escape);
        j.settle();
    }

private slots:
    void initTestCase()
    {
        // As when a screen reader is running: controls publish their roles.
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
        QVERIFY(QAccessible::isActive());
    }

    void currentTabAndTypeAreTold_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("desktop") << QSize(1280, 800);
        QTest::newRow("phone") << QSize(390, 844);
    }

    // A screen reader hears which tab is open and which kind of job is picked.
    void currentTabAndTypeAreTold()
    {
        QFETCH(QSize, size);
        Journey j;
        QVERIFY(j.start(size));
        const QString prefix = size.width() >= 700 ? QStringLiteral("sidebarTab") : QStringLiteral("tabButton");
        for (const QString &open : {QStringLiteral("Shoots"), QStringLiteral("Kit")}) {
            QVERIFY(j.openTab(open));
            for (int i = 0; i < 5; ++i) {
                QQuickItem *tab = j.find(prefix + QString::number(i));
                QVERIFY(tab);
                QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(tab);
                QVERIFY(iface);
                const QAccessible::State state = iface->state();
                QCOMPARE(state.selected || state.checked, tab->property("text").toString() == open);
            }
        }

        QVERIFY(j.openTab(QStringLiteral("Shoots")));
        QVERIFY(j.click(QStringLiteral("planShootButton")));
        QVERIFY(j.waitFor(QStringLiteral("titleField")));
        ScreenReader::arrive();
        for (const QString &picked : {QStringLiteral("wedding"), QStringLiteral("product")}) {
            QVERIFY(j.click(j.waitFor(QStringLiteral("typeTile_") + picked)));
            for (const QString &type :
                 {QStringLiteral("interview"), QStringLiteral("wedding"), QStringLiteral("event"),
                  QStringLiteral("social"), QStringLiteral("realEstate"), QStringLiteral("product")}) {
                QAccessibleInterface *iface =
                    QAccessible::queryAccessibleInterface(j.find(QStringLiteral("typeTile_") + type));
                QVERIFY2(iface, qPrintable(type));
                QCOMPARE(iface->state().checked, type == picked);
            }
        }
    }

    // Pressing or toggling a control through the accessibility interface, as a
    // screen reader or switch access does, does what a click does.
    void actionsDoWhatAClickDoes()
    {
        Journey j;
        QVERIFY(j.start(QSize(390, 844)));
        auto act = [&](const QString &objectName, const QString &action) {
            QQuickItem *item = j.waitFor(objectName);
            QAccessibleInterface *iface = item ? QAccessible::queryAccessibleInterface(item) : nullptr;
            QAccessibleActionInterface *actions = iface ? iface->actionInterface() : nullptr;
            if (!actions || !actions->actionNames().contains(action))
                return false;
            actions->doAction(action);
            return j.settle();
        };
        const QString press = QAccessibleActionInterface::pressAction();
        const QString toggle = QAccessibleActionInterface::toggleAction();

        // A tab button opens its tab; a tool button opens its sheet.
        QVERIFY(act(QStringLiteral("tabButton4"), press));
        QTRY_VERIFY(j.find(QStringLiteral("kitView")));
        QVERIFY(act(QStringLiteral("settingsButton"), press));
        QVERIFY(j.waitFor(QStringLiteral("languagePickerCombo")));
        QVERIFY(act(QStringLiteral("settingsDone"), press));
        QTRY_VERIFY(!j.find(QStringLiteral("languagePickerCombo")));

        // The new-shoot sheet: a tile, a medium, a switch, then the plan itself.
        QVERIFY(act(QStringLiteral("tabButton2"), press));
        QVERIFY(act(QStringLiteral("planShootButton"), press));
        QVERIFY(act(QStringLiteral("typeTile_wedding"), press));
        QTRY_VERIFY(QAccessible::queryAccessibleInterface(j.find(QStringLiteral("typeTile_wedding")))->state().checked);
        QVERIFY(act(QStringLiteral("mediumButton_photo"), press));
        QTRY_VERIFY(j.find(QStringLiteral("mediumButton_photo"))->property("chosen").toBool());
        QQuickItem *indoor = j.waitFor(QStringLiteral("indoorSwitch"));
        const bool wasIndoor = indoor->property("checked").toBool();
        QVERIFY(act(QStringLiteral("indoorSwitch"), toggle));
        QTRY_COMPARE(indoor->property("checked").toBool(), !wasIndoor);
        QVERIFY(j.click(QStringLiteral("titleField")));
        j.type(QStringLiteral("Pressed"));
        QVERIFY(act(QStringLiteral("createButton"), press));
        QTRY_COMPARE(j.context()->fetchCount<Shoot>(), 1);
        Shoot *shoot = j.context()->fetch<Shoot>().first();
        QCOMPARE(shoot->shootTypeRaw(), QStringLiteral("wedding"));
        QCOMPARE(shoot->mediumRaw(), QStringLiteral("photo"));

        // A shot's done mark.
        QVERIFY(act(QStringLiteral("shotDoneToggle"), press));
        QTRY_VERIFY(shoot->orderedShots().first()->done());
    }

private:
    // A reader's action on an item, as the bus's bridge calls it; false when
    // the item offers no such action.
    static bool readerActs(QQuickItem *item, const QString &action)
    {
        QAccessibleInterface *iface = item ? QAccessible::queryAccessibleInterface(item) : nullptr;
        QAccessibleActionInterface *actions = iface ? iface->actionInterface() : nullptr;
        if (!actions || !actions->actionNames().contains(action))
            return false;
        actions->doAction(action);
        return true;
    }

    // The window in that language and size, with a reader listening.
    static bool listenIn(Journey &j, QSize size, const QString &language)
    {
        Preferences::instance().setAppLanguage(language);
        if (!j.start(size))
            return false;
        ScreenReader::arrive();
        return true;
    }

    static QQuickItem *popupOf(QQuickItem *combo)
    {
        auto *popup = combo ? combo->property("popup").value<QObject *>() : nullptr;
        return popup ? popup->property("contentItem").value<QQuickItem *>() : nullptr;
    }

    // One step of a reader: "verb control effect".
    //   press / toggle: the control offers the action; the reader takes it.
    //   refuse: the control is disabled: it says so, offers no Press, and a
    //           Press anyway does nothing.
    //   covered: a popup covers the control: it is not showing, offers
    //           nothing, and a Press or Toggle anyway does nothing.
    //   escape: the Escape key (no control).
    //   choose: Press on the next row of the picker's open list.
    //   increase / decrease: a step of a value control (a spin box, a slider).
    //   value=V: the reader sets the control's value to V.
    // Effects: NAME appears; !NAME goes; open:NAME the picker's list is open;
    // flip:NAME the switch turned once; chosen:NAME the picker holds the row
    // pressed, its list closed; shoots:N the store holds N shoots;
    // shows:NAME:TEXT the control's text holds TEXT.
    static QStringList readerSteps(Journey &j, const QStringList &steps)
    {
        QStringList out;
        for (const QString &step : steps) {
            const QStringList words = step.split(u' ');
            const QString &verb = words.at(0);
            if (verb == QLatin1String("escape")) {
                j.key(Qt::Key_Escape);
                if (!QTest::qWaitFor([&] { return !j.find(words.at(2).mid(1)); }) || !j.settle())
                    out << step + QStringLiteral(": not done");
                continue;
            }
            QQuickItem *control = j.waitFor(words.at(1));
            if (!control) {
                out << step + QStringLiteral(": no control");
                break;
            }
            const QRectF shown = control->mapRectToScene(control->boundingRect());
            const bool inWindow = QRectF(QPointF(), QSizeF(j.window()->size())).contains(shown.center());
            if (!inWindow && !j.reveal(control)) {
                out << step + QStringLiteral(": control out of sight");
                break;
            }
            const QString effect = words.at(2);
            const QString target = effect.section(u':', 1);
            const bool before =
                effect.startsWith(QLatin1String("flip:")) ? j.find(target)->property("checked").toBool() : false;
            int chosenRow = -1;
            bool acted = false;
            if (verb == QLatin1String("press")) {
                acted = readerActs(control, QAccessibleActionInterface::pressAction());
            } else if (verb == QLatin1String("toggle")) {
                acted = readerActs(control, QAccessibleActionInterface::toggleAction());
            } else if (verb == QLatin1String("refuse") || verb == QLatin1String("covered")) {
                QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(control);
                const bool covered = verb == QLatin1String("covered");
                if (covered ? !iface->state().invisible : !iface->state().disabled)
                    out << step +
                               (covered ? QStringLiteral(": heard showing") : QStringLiteral(": not heard disabled"));
                const QStringList names = iface->actionInterface()->actionNames();
                if (covered ? !names.isEmpty() : names.contains(QAccessibleActionInterface::pressAction()))
                    out << step + QStringLiteral(": offers ") + names.join(u',');
                iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
                iface->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
                acted = j.settle();
            } else if (verb == QLatin1String("increase") || verb == QLatin1String("decrease")) {
                acted = readerActs(control, verb == QLatin1String("increase")
                                                ? QAccessibleActionInterface::increaseAction()
                                                : QAccessibleActionInterface::decreaseAction());
            } else if (verb.startsWith(QLatin1String("value="))) {
                QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(control);
                QAccessibleValueInterface *value = iface ? iface->valueInterface() : nullptr;
                if (value)
                    value->setCurrentValue(verb.section(u'=', 1).toDouble());
                acted = value != nullptr;
            } else if (verb == QLatin1String("choose")) {
                QQuickItem *list = popupOf(control);
                const int count = control->property("count").toInt();
                chosenRow = (control->property("currentIndex").toInt() + 1) % qMax(1, count);
                QQuickItem *row = nullptr;
                if (list)
                    QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, row),
                                              Q_ARG(int, chosenRow));
                acted = readerActs(row, QAccessibleActionInterface::pressAction());
            }
            if (!acted) {
                out << step + QStringLiteral(": the reader could not act");
                break;
            }
            bool done = false;
            if (effect.startsWith(u'!')) {
                done = QTest::qWaitFor([&] { return !j.find(effect.mid(1)); });
            } else if (effect.startsWith(QLatin1String("open:"))) {
                auto *popup = j.find(target)->property("popup").value<QObject *>();
                done = QTest::qWaitFor([&] { return popup && popup->property("opened").toBool(); });
            } else if (effect.startsWith(QLatin1String("flip:"))) {
                QQuickItem *toggled = j.find(target);
                done = QTest::qWaitFor([&] { return toggled->property("checked").toBool() != before; }) && j.settle() &&
                       toggled->property("checked").toBool() != before;
            } else if (effect.startsWith(QLatin1String("chosen:"))) {
                QQuickItem *combo = j.find(target);
                auto *popup = combo->property("popup").value<QObject *>();
                done = QTest::qWaitFor([&] {
                    return combo->property("currentIndex").toInt() == chosenRow && !popup->property("visible").toBool();
                });
            } else if (effect.startsWith(QLatin1String("shows:"))) {
                QQuickItem *shown = j.find(effect.section(u':', 1, 1));
                const QString text = effect.section(u':', 2);
                done = shown && QTest::qWaitFor([&] { return shown->property("text").toString().contains(text); });
            } else if (effect.startsWith(QLatin1String("shoots:"))) {
                done = j.settle() && j.context()->fetchCount<Shoot>() == target.toInt();
            } else {
                done = j.waitFor(effect) != nullptr;
            }
            if (!done || !j.settle()) {
                out << step + QStringLiteral(": not done");
                break;
            }
        }
        return out;
    }

private slots:
    void readersPressDoesWhatAClickDoes_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QStringList>("steps");
        const QList<std::pair<QSize, QString>> places = {{QSize(1280, 800), QStringLiteral("en")},
                                                         {QSize(390, 844), QStringLiteral("pt")}};
        for (const auto &[size, language] : places) {
            const QByteArray at = QByteArray::number(size.width()) + ' ' + language.toLatin1();
            QTest::addRow("menu items, share sheet, %s", at.constData())
                << size << language << QStringLiteral("shoot")
                << QStringList{QStringLiteral("press shootMenuButton shareClientItem"),
                               QStringLiteral("press shareClientItem includeGearSwitch"),
                               QStringLiteral("toggle includeGearSwitch flip:includeGearSwitch"),
                               QStringLiteral("press includeOnSetSwitch flip:includeOnSetSwitch"),
                               QStringLiteral("press shareDoneButton !includeGearSwitch")};
            QTest::addRow("export menu item, file panel, %s", at.constData())
                << size << language << QStringLiteral("shoot")
                << QStringList{QStringLiteral("press shootMenuButton exportPlanItem"),
                               QStringLiteral("press exportPlanItem fileDialogUpButton"),
                               QStringLiteral("press fileDialogCancel !fileDialogUpButton")};
            QTest::addRow("home tool, back, %s", at.constData())
                << size << language << QStringLiteral("home")
                << QStringList{QStringLiteral("press toolCalculator calculatorView"),
                               QStringLiteral("press backButton !calculatorView")};
            QTest::addRow("picker, %s", at.constData())
                << size << language << QStringLiteral("kit")
                << QStringList{QStringLiteral("press settingsButton modePickerCombo"),
                               QStringLiteral("press modePickerCombo open:modePickerCombo"),
                               QStringLiteral("choose modePickerCombo chosen:modePickerCombo"),
                               QStringLiteral("press settingsDone !modePickerCombo")};
            QTest::addRow("disabled, date, %s", at.constData())
                << size << language << QStringLiteral("shoots")
                << QStringList{QStringLiteral("press planShootButton titleField"),
                               QStringLiteral("refuse createButton shoots:0"),
                               QStringLiteral("press dateButton previousMonthButton"),
                               QStringLiteral("increase hourBox shows:dateButton:11:00"),
                               QStringLiteral("value=30 minuteBox shows:dateButton:11:30"),
                               QStringLiteral("decrease hourBox shows:dateButton:10:30"),
                               QStringLiteral("covered cancelButton titleField"),
                               QStringLiteral("escape - !previousMonthButton"),
                               QStringLiteral("press cancelButton !titleField")};
        }
    }

    // A listening reader's Press (and Toggle) on a control does what a click
    // does, once, on the screens a person reaches them on: buttons, menu items,
    // switches, pickers and their rows; a disabled control does nothing.
    void readersPressDoesWhatAClickDoes()
    {
        QFETCH(QSize, size);
        QFETCH(QString, language);
        QFETCH(QString, start);
        QFETCH(QStringList, steps);
        Journey j;
        ScreenReader reader;
        QVERIFY(listenIn(j, size, language));
        const Titles t = titles(language);
        if (start == QLatin1String("shoot"))
            QVERIFY(j.planShoot(QStringLiteral("Harbour at dawn"), t.shoots));
        else
            QVERIFY(j.openTab(start == QLatin1String("home")  ? t.home
                              : start == QLatin1String("kit") ? t.kit
                                                              : t.shoots));
        QVERIFY(j.settle());
        const QStringList faults = readerSteps(j, steps);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }

    void coveredScreenIsNotHeard_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("sheet");
        QTest::newRow("plan a shoot, 1280 en") << QSize(1280, 800) << QStringLiteral("en") << QStringLiteral("plan");
        QTest::newRow("plan a shoot, 390 pt") << QSize(390, 844) << QStringLiteral("pt") << QStringLiteral("plan");
        QTest::newRow("share with client, 1280 en")
            << QSize(1280, 800) << QStringLiteral("en") << QStringLiteral("share");
        QTest::newRow("share with client, 390 pt")
            << QSize(390, 844) << QStringLiteral("pt") << QStringLiteral("share");
    }

    // While a sheet is open, a listening reader finds nothing of the screen it
    // covers showing, is told so as the sheet opens, and its Press and Toggle
    // on the covered controls do nothing; once the sheet closes, the screen is
    // heard as before, as the reader is told, with the keyboard where the user
    // left it.
    void coveredScreenIsNotHeard()
    {
        QFETCH(QSize, size);
        QFETCH(QString, language);
        QFETCH(QString, sheet);
        Journey j;
        ScreenReader reader;
        ShowingHeard kept;
        QVERIFY(listenIn(j, size, language));
        const Titles t = titles(language);
        const bool plan = sheet == QLatin1String("plan");
        // The covered control a reader tries, and what acting on it would change.
        QString tried;
        std::function<bool()> unchanged;
        if (plan) {
            QVERIFY(j.openTab(t.shoots));
            tried = size.width() >= 700 ? QStringLiteral("sidebarTab0") : QStringLiteral("tabButton0");
            unchanged = [&] { return !j.find(QStringLiteral("homeView")); };
        } else {
            QVERIFY(j.planShoot(QStringLiteral("Harbour at dawn"), t.shoots));
            tried = QStringLiteral("tab_gear");
            unchanged = [&] { return !j.find(QStringLiteral("tab_gear"))->property("chosen").toBool(); };
        }
        QVERIFY(j.settle());

        // What a reader finds showing of the screen.
        auto showing = [&] {
            QSet<QObject *> out;
            walk(QAccessible::queryAccessibleInterface(j.window()), [&](QAccessibleInterface *iface) {
                if (!iface->state().invisible && iface->object())
                    out.insert(iface->object());
            });
            return out;
        };
        const QSet<QObject *> before = showing();
        QVERIFY(before.contains(j.find(tried)));
        // The user opens the sheet from the keyboard, which is left on its button.
        const QString opener = plan ? QStringLiteral("planShootButton") : QStringLiteral("shootMenuButton");
        QVERIFY(j.tabToName(opener));
        QQuickItem *keyboard = j.focused();
        QCOMPARE(keyboard->objectName(), opener);
        j.key(Qt::Key_Space);
        if (!plan)
            QVERIFY(j.click(j.waitFor(QStringLiteral("shareClientItem"))));
        QQuickItem *inside = j.waitFor(plan ? QStringLiteral("titleField") : QStringLiteral("includeGearSwitch"));
        QVERIFY(inside);
        QVERIFY(j.settle());
        // The sheet: its overlay's layer.
        QQuickItem *layer = inside;
        while (layer->parentItem() && !layer->parentItem()->inherits("QQuickOverlay"))
            layer = layer->parentItem();
        QVERIFY(layer->parentItem());

        QStringList heard;
        walk(QAccessible::queryAccessibleInterface(j.window()), [&](QAccessibleInterface *iface) {
            auto *item = qobject_cast<QQuickItem *>(iface->object());
            if (!item || iface->state().invisible || item == layer || layer->isAncestorOf(item) ||
                item->isAncestorOf(layer))
                return;
            heard << QStringLiteral("%1 \"%2\" at %3")
                         .arg(roleName(iface->role()), iface->text(QAccessible::Name), where(item));
        });
        QVERIFY2(heard.isEmpty(), qPrintable(QStringLiteral("heard behind the sheet:\n") + heard.join(u'\n')));
        // A reader that keeps what it read was told: the screen's controls no
        // longer show, the sheet's do.
        QTRY_VERIFY2(!ShowingHeard::showing(j.find(tried)), qPrintable(tried));
        QVERIFY(ShowingHeard::showing(inside));
        // The sheet itself is heard, and what holds it.
        for (QQuickItem *up = inside; up; up = up->parentItem())
            if (QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(up))
                QVERIFY2(!iface->state().invisible, qPrintable(where(up)));

        QAccessibleInterface *covered = QAccessible::queryAccessibleInterface(j.find(tried));
        QVERIFY(covered);
        QCOMPARE(covered->actionInterface()->actionNames(), QStringList());
        covered->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        covered->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        QVERIFY(j.settle());
        QVERIFY(unchanged());
        QVERIFY(j.find(plan ? QStringLiteral("titleField") : QStringLiteral("includeGearSwitch")));

        QVERIFY(j.click(plan ? QStringLiteral("cancelButton") : QStringLiteral("shareDoneButton")));
        QTRY_VERIFY(!j.find(plan ? QStringLiteral("titleField") : QStringLiteral("includeGearSwitch")));
        QVERIFY(j.settle());
        QTRY_COMPARE(j.focused(), keyboard);
        QCOMPARE(showing(), before);
        QTRY_VERIFY2(ShowingHeard::showing(j.find(tried)), qPrintable(tried));
        QVERIFY(ShowingHeard::showing(keyboard));
        QVERIFY(QAccessible::queryAccessibleInterface(j.find(tried))
                    ->actionInterface()
                    ->actionNames()
                    .contains(QAccessibleActionInterface::pressAction()));
    }

    void chosenMediumStaysChosen_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("medium");
        QTest::addColumn<bool>("keys");
        QTest::newRow("video, clicked, desktop") << QSize(1280, 800) << QStringLiteral("video") << false;
        QTest::newRow("photo, Space, phone") << QSize(390, 844) << QStringLiteral("photo") << true;
    }
    // The medium already chosen, chosen again with a click or Space, stays
    // chosen on screen and for a screen reader, and the plan takes it.
    void chosenMediumStaysChosen()
    {
        QFETCH(QSize, size);
        QFETCH(QString, medium);
        QFETCH(bool, keys);
        Journey j;
        QVERIFY(j.start(size));
        QVERIFY(j.openTab(QStringLiteral("Shoots")));
        QVERIFY(j.click(QStringLiteral("planShootButton")));
        const QString name = QStringLiteral("mediumButton_") + medium;
        QQuickItem *button = j.waitFor(name);
        QVERIFY(button);
        QVERIFY(j.settle());
        if (keys)
            QVERIFY(j.tabToName(name));
        for (int i = 0; i < 2; ++i) {
            if (keys)
                j.key(Qt::Key_Space);
            else
                QVERIFY(j.click(button));
            QVERIFY(j.settle());
            QVERIFY(button->property("chosen").toBool());
            QVERIFY(QAccessible::queryAccessibleInterface(button)->state().checked);
        }
        const QString other = medium == QLatin1String("video") ? QStringLiteral("photo") : QStringLiteral("video");
        QVERIFY(!j.find(QStringLiteral("mediumButton_") + other)->property("chosen").toBool());

        QVERIFY(j.click(QStringLiteral("titleField")));
        j.type(QStringLiteral("Pier"));
        QVERIFY(j.click(QStringLiteral("createButton")));
        QTRY_COMPARE(j.context()->fetchCount<Shoot>(), 1);
        QCOMPARE(j.context()->fetch<Shoot>().first()->mediumRaw(), medium);
    }

    // Opens the screen holding a one-of-several group; returns what holds it.
    static QQuickItem *openChoice(Journey &j, const QString &group)
    {
        if (group == QLatin1String("type")) {
            if (!j.openTab(QStringLiteral("Shoots")) || !j.click(QStringLiteral("planShootButton")))
                return nullptr;
            QQuickItem *tiles = j.waitFor(QStringLiteral("typeTiles"));
            return tiles && j.settle() ? tiles : nullptr;
        }
        if (group == QLatin1String("mode")) {
            if (!j.openTab(QStringLiteral("Learn")))
                return nullptr;
            QQuickItem *picker = j.waitFor(QStringLiteral("modePicker"));
            return picker && j.settle() ? picker : nullptr;
        }
        if (group == QLatin1String("medium")) {
            if (!j.openTab(QStringLiteral("Shoots")) || !j.click(QStringLiteral("planShootButton")))
                return nullptr;
            return j.waitFor(QStringLiteral("mediumButton_video")) && j.settle() ? QmlTestEnv::rootOf(j.window())
                                                                                 : nullptr;
        }
        if (group == QLatin1String("section")) {
            if (!j.openTab(QStringLiteral("Learn")) ||
                !j.click(QmlTestEnv::findPrefixed(QmlTestEnv::rootOf(j.window()), QStringLiteral("lessonRow_"))))
                return nullptr;
            return j.waitFor(QStringLiteral("lessonView"));
        }
        if (group == QLatin1String("direction")) {
            if (!j.openTab(QStringLiteral("Learn")))
                return nullptr;
            QQuickItem *row = j.waitFor(QStringLiteral("techniqueLibraryRow"));
            if (!row || !j.reveal(row) || !j.click(row) || !j.click(j.waitFor(QStringLiteral("techniqueSearch"))))
                return nullptr;
            j.type(QStringLiteral("Orbit"));
            if (!j.click(j.waitFor(QStringLiteral("card_orbit"))))
                return nullptr;
            return j.waitFor(QStringLiteral("techniqueDetailView"));
        }
        QQuickItem *detail = j.planShoot(QStringLiteral("Harbour"));
        if (!detail || group == QLatin1String("tab"))
            return detail;
        if (group == QLatin1String("language")) {
            if (!j.click(QStringLiteral("shootMenuButton")) || !j.click(j.waitFor(QStringLiteral("shareClientItem"))))
                return nullptr;
            QQuickItem *choice = j.waitFor(QStringLiteral("languageChoice"));
            return choice && j.settle() ? choice : nullptr;
        }
        if (!j.click(j.waitFor(QStringLiteral("onSetButton"))))
            return nullptr;
        QQuickItem *stack = j.waitFor(QStringLiteral("onSetStack"));
        return stack && j.settle() ? stack->parentItem() : nullptr;
    }

    // Every option of a group (named with `prefix`, under `within`): which
    // one a screen reader hears as chosen, and any that is drawn otherwise
    // than heard, is heard as something else than `role`, or cannot be
    // heard as chosen at all.
    static QStringList choiceHeard(QQuickItem *within, const QString &prefix, QString *heard, QAccessible::Role role)
    {
        QStringList faults;
        heard->clear();
        const QList<QQuickItem *> options = allPrefixed(within, prefix);
        if (options.size() - int(options.contains(within)) < 2)
            faults << QStringLiteral("fewer than two options found");
        for (QQuickItem *option : options) {
            if (option == within)
                continue;
            QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(option);
            const QAccessible::State state = iface->state();
            if (iface->role() != role)
                faults << QStringLiteral("%1 is heard as a %2").arg(option->objectName(), roleName(iface->role()));
            if (!state.checkable)
                faults << option->objectName() + QStringLiteral(" cannot be heard as chosen");
            if (state.checked)
                *heard += (heard->isEmpty() ? QString() : QStringLiteral(", ")) + option->objectName();
            if (bool(state.checked) != option->property("chosen").toBool())
                faults << option->objectName() + QStringLiteral(" is drawn otherwise than heard");
        }
        return faults;
    }

    void oneChoiceIsOneChoice_data()
    {
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QStringList>("picks"); // in order; the last one twice
        QTest::addColumn<bool>("keys");
        QTest::addColumn<QSize>("size");
        const QSize desktop(1280, 800);
        const QSize phone(390, 844);
        const QStringList media{QStringLiteral("mediumButton_video"), QStringLiteral("mediumButton_photo")};
        const QStringList phases{QStringLiteral("phase_arrival"), QStringLiteral("phase_prep"),
                                 QStringLiteral("phase_rolling"), QStringLiteral("phase_setup")};
        const QStringList languages{QStringLiteral("languageEnglish"), QStringLiteral("languagePortuguese")};
        const QStringList directions{QStringLiteral("direction_orbit"), QStringLiteral("direction_arc-left")};
        const QStringList tabs{QStringLiteral("tab_shots"), QStringLiteral("tab_gear")};
        const QStringList sections{QStringLiteral("segment0"), QStringLiteral("segment2")};
        const QStringList types{QStringLiteral("typeTile_wedding"), QStringLiteral("typeTile_product")};
        const QStringList modes{QStringLiteral("segment1"), QStringLiteral("segment0")};
        QTest::newRow("medium, mouse") << "medium"
                                       << "mediumButton_" << media << false << desktop;
        QTest::newRow("medium, Space") << "medium"
                                       << "mediumButton_" << media << true << phone;
        QTest::newRow("phases, mouse, phone") << "phase"
                                              << "phase_" << phases << false << phone;
        QTest::newRow("phases, mouse, desktop") << "phase"
                                                << "phase_" << phases << false << desktop;
        QTest::newRow("phases, Space") << "phase"
                                       << "phase_" << phases << true << desktop;
        QTest::newRow("share language, mouse") << "language"
                                               << "language" << languages << false << phone;
        QTest::newRow("share language, Space") << "language"
                                               << "language" << languages << true << desktop;
        QTest::newRow("direction, mouse") << "direction"
                                          << "direction_" << directions << false << desktop;
        QTest::newRow("direction, Space") << "direction"
                                          << "direction_" << directions << true << phone;
        QTest::newRow("shoot tabs, mouse") << "tab"
                                           << "tab_" << tabs << false << phone;
        QTest::newRow("shoot tabs, Space") << "tab"
                                           << "tab_" << tabs << true << desktop;
        QTest::newRow("lesson sections, mouse") << "section"
                                                << "segment" << sections << false << desktop;
        QTest::newRow("lesson sections, Space") << "section"
                                                << "segment" << sections << true << phone;
        QTest::newRow("shoot types, mouse, phone") << "type"
                                                   << "typeTile_" << types << false << phone;
        QTest::newRow("shoot types, mouse, desktop") << "type"
                                                     << "typeTile_" << types << false << desktop;
        QTest::newRow("Learn mode, mouse") << "mode"
                                           << "segment" << modes << false << desktop;
        QTest::newRow("Learn mode, Space") << "mode"
                                           << "segment" << modes << true << phone;
    }

    // Every one-of-several group, heard by a reader that connects once the
    // screen shows, then its options picked one after another and the last
    // picked again, by mouse or Space: from the first the chosen option is
    // heard as drawn, with the group's role, and after each pick the option
    // picked is the one chosen, drawn and heard alike, and no other is.
    void oneChoiceIsOneChoice()
    {
        QFETCH(QString, group);
        QFETCH(QString, prefix);
        QFETCH(QStringList, picks);
        QFETCH(bool, keys);
        QFETCH(QSize, size);
        ScreenReader reader;
        // A technique offers its directions only where their clips differ.
        QTemporaryDir clips;
        if (group == QLatin1String("direction")) {
            for (const char *clip : {"orbit", "arc-left"})
                QVERIFY(MediaFiles::ffmpeg(
                    clips.filePath(QLatin1String(clip) + QStringLiteral(".mp4")),
                    {"-f", "lavfi", "-i", "testsrc=size=64x36:rate=10:duration=1", "-pix_fmt", "yuv420p"}));
            TechniqueAssets::setSearchFolders({clips.path()}, {clips.path()});
        }
        const auto defaults = qScopeGuard([] { TechniqueAssets::setSearchFolders({}, {}); });
        Journey j;
        QVERIFY(j.start(size));
        QQuickItem *within = openChoice(j, group);
        QVERIFY(within);
        ScreenReader::arrive();
        QString shown;
        const QStringList before = choiceHeard(within, prefix, &shown, QAccessible::RadioButton);
        QVERIFY2(before.isEmpty(), qPrintable(QStringLiteral("as it shows: ") + before.join(QStringLiteral("; "))));
        picks << picks.last();
        for (const QString &pick : std::as_const(picks)) {
            QQuickItem *option = j.waitFor(pick, within);
            QVERIFY2(option, qPrintable(pick));
            if (keys) {
                QVERIFY2(j.tabToName(pick), qPrintable(pick));
                j.key(Qt::Key_Space);
            } else {
                QVERIFY2(j.reveal(option), qPrintable(pick));
                QVERIFY2(j.click(option), qPrintable(pick));
            }
            QVERIFY(j.settle());
            QString heard;
            const QStringList faults = choiceHeard(within, prefix, &heard, QAccessible::RadioButton);
            QVERIFY2(faults.isEmpty(), qPrintable(pick + QStringLiteral(": ") + faults.join(QStringLiteral("; "))));
            QCOMPARE(heard, pick);
        }
    }

    void arrowsMoveTheChoice_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("desktop") << QSize(1280, 800);
        QTest::newRow("phone") << QSize(390, 844);
    }

    // Within a group the arrows go to the option beside and choose it, and
    // stop at the group's ends.
    void arrowsMoveTheChoice()
    {
        QFETCH(QSize, size);
        Journey j;
        QVERIFY(j.start(size));
        QQuickItem *within = openChoice(j, QStringLiteral("tab"));
        QVERIFY(within);
        ScreenReader::arrive();
        QVERIFY(j.tabToName(QStringLiteral("tab_shots")));
        for (const auto &[key, landed] : QList<std::pair<Qt::Key, const char *>>{{Qt::Key_Right, "tab_gear"},
                                                                                 {Qt::Key_Right, "tab_lightSound"},
                                                                                 {Qt::Key_Left, "tab_gear"},
                                                                                 {Qt::Key_Left, "tab_shots"},
                                                                                 {Qt::Key_Left, "tab_shots"}}) {
            j.key(key);
            QVERIFY(j.settle());
            QCOMPARE(j.focused()->objectName(), QLatin1String(landed));
            QString heard;
            const QStringList faults = choiceHeard(within, QStringLiteral("tab_"), &heard, QAccessible::RadioButton);
            QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
            QCOMPARE(heard, QLatin1String(landed));
        }
    }

    // A drill's tick rows say whether each line is ticked, and follow a tick
    // made with the mouse or through the accessibility interface.
    void drillTicksAreTold()
    {
        Journey j;
        QVERIFY(j.start(QSize(1280, 800)));
        QVERIFY(j.openTab(QStringLiteral("Learn")));
        QVERIFY(j.click(QmlTestEnv::findPrefixed(QmlTestEnv::rootOf(j.window()), QStringLiteral("lessonRow_"))));
        QQuickItem *lesson = j.waitFor(QStringLiteral("lessonView"));
        QVERIFY(lesson);
        QVERIFY(j.click(j.find(QStringLiteral("segment2"), j.find(QStringLiteral("sectionPicker"), lesson))));
        QQuickItem *first = j.waitFor(QStringLiteral("checkItem0"), lesson);
        QQuickItem *second = j.waitFor(QStringLiteral("checkItem1"), lesson);
        QVERIFY(first && second);
        auto state = [](QQuickItem *row) { return QAccessible::queryAccessibleInterface(row)->state(); };
        for (QQuickItem *row : {first, second}) {
            QVERIFY(state(row).checkable);
            QVERIFY(!state(row).checked);
        }

        QVERIFY(j.click(first));
        QTRY_VERIFY(state(first).checked);
        QVERIFY(!state(second).checked);
        QAccessibleActionInterface *actions = QAccessible::queryAccessibleInterface(second)->actionInterface();
        QVERIFY(actions && actions->actionNames().contains(QAccessibleActionInterface::toggleAction()));
        actions->doAction(QAccessibleActionInterface::toggleAction());
        QTRY_VERIFY(state(second).checked);
        QTRY_VERIFY(j.find(QStringLiteral("tickMark"), second));
        QVERIFY(j.click(first));
        QTRY_VERIFY(!state(first).checked);
        QVERIFY(state(second).checked);
    }

    void tickedFilesAreHeardTicked_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("language");
        QTest::newRow("desktop en") << QSize(1280, 800) << QStringLiteral("en");
        QTest::newRow("phone pt") << QSize(390, 844) << QStringLiteral("pt");
    }

    // The files ticked in the review's file panel are heard ticked, as many
    // as its Open button takes, by a reader that connects while the panel is
    // open, and again once the folder is listed anew (into a folder and back
    // up); a folder is heard as a row that opens, never as a tick.
    void tickedFilesAreHeardTicked()
    {
        QFETCH(QSize, size);
        QFETCH(QString, language);
        Journey j;
        Preferences::instance().setAppLanguage(language);
        QVERIFY(j.start(size));
        QStringList files;
        for (int i = 1; i <= 5; ++i) {
            files << QStringLiteral("take%1.jpg").arg(i);
            QImage photo(64, 48, QImage::Format_RGB32);
            photo.fill(QColor(90, 120, 150));
            QVERIFY(photo.save(j.folder() + u'/' + files.last()));
        }
        for (const char *folder : {"raw", "stills"})
            QVERIFY(QDir(j.folder()).mkdir(QLatin1String(folder)));
        QVERIFY(j.openTab(titles(language).review));
        QVERIFY(j.click(QStringLiteral("filesButton")));
        QVERIFY(QmlTestEnv::showInReviewPanel(j.window(), j.folder(), files));
        const QString open =
            (language == QLatin1String("pt") ? QStringLiteral("Abrir %1") : QStringLiteral("Open %1")).arg(5);
        QTRY_COMPARE(j.find(QStringLiteral("reviewFileOpen"))->property("text").toString(), open);

        // What the reader hears of each row: how many files of how many are
        // heard ticked, then every row heard otherwise than drawn.
        auto heard = [&] {
            QStringList out;
            int files = 0;
            int ticked = 0;
            for (QQuickItem *row :
                 allPrefixed(j.find(QStringLiteral("reviewFileList")), QStringLiteral("reviewFileRow"))) {
                QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(row);
                const QAccessible::State state = iface->state();
                const QString name = row->property("fileName").toString();
                if (row->property("fileIsDir").toBool()) {
                    if (iface->role() != QAccessible::ListItem || state.checkable || state.checked)
                        out << QStringLiteral("folder %1 is heard as a %2 that ticks")
                                   .arg(name, roleName(iface->role()));
                    continue;
                }
                ++files;
                ticked += state.checked ? 1 : 0;
                if (iface->role() != QAccessible::ListItem || !state.checkable)
                    out << QStringLiteral("%1 is heard as a %2%3")
                               .arg(name, roleName(iface->role()),
                                    state.checkable ? QString() : QStringLiteral(" that cannot be ticked"));
                if (bool(state.checked) != row->property("ticked").toBool())
                    out << name + QStringLiteral(" is drawn otherwise than heard");
            }
            out.prepend(QStringLiteral("%1 of %2 heard ticked").arg(ticked).arg(files));
            return out;
        };
        const QString all = QStringLiteral("5 of 5 heard ticked");
        ScreenReader::arrive();
        QCOMPARE(heard().join(QStringLiteral("; ")), all);

        // Into a folder and back up: the folder listed anew, the ticks kept.
        QQuickItem *list = j.find(QStringLiteral("reviewFileList"));
        QQuickItem *raw = j.findText(QStringLiteral("raw"), list);
        QVERIFY(raw && j.reveal(raw));
        // A click picks the folder's row; Return opens it.
        QVERIFY(j.click(raw));
        j.key(Qt::Key_Return);
        QTRY_VERIFY(!j.findText(files.first(), list));
        QVERIFY(j.click(QStringLiteral("reviewFileUpButton")));
        QTRY_VERIFY(j.findText(files.last(), list));
        QVERIFY(j.settle());
        QCOMPARE(j.find(QStringLiteral("reviewFileOpen"))->property("text").toString(), open);
        QCOMPARE(heard().join(QStringLiteral("; ")), all);
        // A reader connecting now hears the same.
        ScreenReader::arrive();
        QCOMPARE(heard().join(QStringLiteral("; ")), all);
    }

    void untitledShotIsNamed_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("name");
        QTest::newRow("en") << "en"
                            << "What we see";
        QTest::newRow("pt") << "pt"
                            << "O que se vê";
    }

    // A shot whose title is cleared in the editor is still a named row: it
    // takes the words the editor's empty title field shows.
    void untitledShotIsNamed()
    {
        QFETCH(QString, language);
        QFETCH(QString, name);
        Journey j;
        Preferences::instance().setAppLanguage(language);
        QVERIFY(j.start(QSize(1280, 800)));
        auto *shoot = new Shoot(QStringLiteral("Harbour at dawn"), QStringLiteral("Lumen"), ShootType::interview,
                                QDateTime(QDate::currentDate().addDays(2), QTime(9, 0)), QStringLiteral("Porto"), true,
                                false, {}, {}, {});
        shoot->addShot(new Shot(0, QStringLiteral("Interview"), QStringLiteral("Hands"), ShotSize::medium,
                                ShotAngle::eye, std::nullopt, QStringLiteral("35mm"), ShotPriority::niceToHave, 10,
                                false));
        j.context()->insert(shoot);
        QVERIFY(j.openTab(language == QLatin1String("pt") ? QStringLiteral("Filmagens") : QStringLiteral("Shoots")));
        QVERIFY(j.click(j.waitFor(QStringLiteral("shootRow"))));
        QQuickItem *detail = j.waitFor(QStringLiteral("shootDetailView"));
        QVERIFY(detail);
        QQuickItem *row = j.waitFor(QStringLiteral("shotDelegate"), detail);
        QVERIFY(row);
        QCOMPARE(QAccessible::queryAccessibleInterface(row)->text(QAccessible::Name), QStringLiteral("Hands"));

        QVERIFY(j.click(row));
        QQuickItem *field = j.waitFor(QStringLiteral("shotTitleField"));
        QVERIFY(j.click(field));
        QTRY_VERIFY(field->hasActiveFocus());
        j.key(Qt::Key_A, Qt::ControlModifier);
        j.key(Qt::Key_Backspace);
        QTRY_COMPARE(shoot->orderedShots().first()->title(), QString());
        QVERIFY(j.click(j.find(QStringLiteral("doneButton"), j.find(QStringLiteral("shotEditorView")))));
        QTRY_VERIFY(!j.find(QStringLiteral("shotEditorView")));

        row = j.waitFor(QStringLiteral("shotDelegate"), detail);
        QVERIFY(row);
        QTRY_COMPARE(QAccessible::queryAccessibleInterface(row)->text(QAccessible::Name), name);
    }

    void shotRowIsHeardOnce_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("language");
        QTest::newRow("desktop en") << QSize(1280, 800) << QStringLiteral("en");
        QTest::newRow("phone pt") << QSize(390, 844) << QStringLiteral("pt");
    }

    // A shot's row is one element named by its title and described by what
    // else it shows: the title is not heard again from its done mark or text.
    void shotRowIsHeardOnce()
    {
        QFETCH(QSize, size);
        QFETCH(QString, language);
        Journey j;
        Preferences::instance().setAppLanguage(language);
        QVERIFY(j.start(size));
        auto *shoot = new Shoot(QStringLiteral("Harbour at dawn"), QStringLiteral("Lumen"), ShootType::interview,
                                QDateTime(QDate::currentDate().addDays(2), QTime(9, 0)), QStringLiteral("Porto"), true,
                                false, {}, {}, {});
        shoot->addShot(new Shot(0, QStringLiteral("Interview"), QStringLiteral("Hands"), ShotSize::medium,
                                ShotAngle::eye, std::nullopt, QStringLiteral("35mm"), ShotPriority::niceToHave, 10,
                                false));
        j.context()->insert(shoot);
        QVERIFY(j.openTab(language == QLatin1String("pt") ? QStringLiteral("Filmagens") : QStringLiteral("Shoots")));
        QVERIFY(j.click(j.waitFor(QStringLiteral("shootRow"))));
        QQuickItem *detail = j.waitFor(QStringLiteral("shootDetailView"));
        QVERIFY(detail);
        QQuickItem *row = j.waitFor(QStringLiteral("shotDelegate"), detail);
        QVERIFY(row);
        QVERIFY(j.settle());
        QAccessibleInterface *rowIface = QAccessible::queryAccessibleInterface(row);
        QCOMPARE(rowIface->text(QAccessible::Name), QStringLiteral("Hands"));
        const QString description = rowIface->text(QAccessible::Description);
        QVERIFY2(description.contains(QLatin1String("35mm")), qPrintable(description));
        QStringList heard;
        walk(rowIface, [&](QAccessibleInterface *iface) {
            if (iface->state().invisible)
                return;
            for (QAccessible::Text text : {QAccessible::Name, QAccessible::Description})
                if (iface->text(text).contains(QLatin1String("Hands")) ||
                    iface->text(text).contains(QLatin1String("35mm")))
                    heard << where(iface->object()) + QStringLiteral(": ") + iface->text(text);
        });
        QVERIFY2(heard.size() == 2, qPrintable(heard.join(QLatin1Char('\n'))));
    }

    void goneRowsAreSilent_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("desktop") << QSize(1280, 800);
        QTest::newRow("phone") << QSize(390, 844);
    }

    // Rows a list keeps for reuse, or has let go, are not heard: neither the
    // catalogue rows an earlier search showed nor a deleted shoot.
    void goneRowsAreSilent()
    {
        QFETCH(QSize, size);
        Journey j;
        QVERIFY(j.start(size));
        // The names a screen reader hears for rows of that object name (or name prefix, ending in _).
        auto heard = [&](const QString &prefix) {
            QStringList names;
            walk(QAccessible::queryAccessibleInterface(j.window()), [&](QAccessibleInterface *iface) {
                QObject *object = iface->object();
                const QString name = object ? object->objectName() : QString();
                if (!iface->state().invisible && (prefix.endsWith(u'_') ? name.startsWith(prefix) : name == prefix))
                    names << iface->text(QAccessible::Name);
            });
            return names;
        };

        QVERIFY(j.openTab(QStringLiteral("Kit")));
        QVERIFY(j.click(QStringLiteral("addGearButton")));
        QQuickItem *search = j.waitFor(QStringLiteral("searchField"));
        QVERIFY(search);
        QVERIFY(!heard(QStringLiteral("entry_")).isEmpty());
        QVERIFY(j.click(search));
        j.type(QStringLiteral("A7"));
        QVERIFY(j.settle());
        auto *model = j.find(QStringLiteral("catalogList"))->property("model").value<QAbstractItemModel *>();
        QVERIFY(model);
        const int titleRole = model->roleNames().key("title", -1);
        QVERIFY(titleRole >= 0);
        QStringList listed;
        for (int row = 0; row < model->rowCount(); ++row)
            listed << model->index(row, 0).data(titleRole).toString();
        QVERIFY(!listed.isEmpty());
        const QStringList rows = heard(QStringLiteral("entry_"));
        QVERIFY(!rows.isEmpty());
        for (const QString &name : rows)
            QVERIFY2(listed.contains(name), qPrintable(name + QStringLiteral(" is heard but not listed")));
        dismiss(j);

        j.context()->insert(new Shoot(QStringLiteral("Harbour at dawn"), QStringLiteral("Lumen"), ShootType::interview,
                                      QDateTime::currentDateTime().addDays(2), QStringLiteral("Porto"), true, false, {},
                                      {}, {}));
        j.context()->insert(new Shoot(QStringLiteral("Studio day"), QStringLiteral("Lumen"), ShootType::product,
                                      QDateTime::currentDateTime().addDays(4), QStringLiteral("Porto"), true, false, {},
                                      {}, {}));
        QVERIFY(j.openTab(QStringLiteral("Shoots")));
        QTRY_COMPARE(heard(QStringLiteral("shootRow")).size(), 2);
        QQuickItem *row = j.waitFor(QStringLiteral("shootRow"));
        QObject *shoot = row->property("contentItem").value<QQuickItem *>()->property("shoot").value<QObject *>();
        QVERIFY(shoot);
        const QString gone = shoot->property("title").toString();
        QVERIFY(QmlTestEnv::swipeLeft(row));
        QVERIFY(j.click(j.waitFor(QStringLiteral("deleteAction"))));
        QTRY_COMPARE(j.context()->fetchCount<Shoot>(), 1);
        QVERIFY(j.settle());
        const QStringList left = heard(QStringLiteral("shootRow"));
        QCOMPARE(left.size(), 1);
        QVERIFY2(!left.contains(gone), qPrintable(gone));
    }

    void offScreenRowsAreSilent_data() { everyControlIsNamed_data(); }

    // Long lists build rows ahead of the scroll: those are not heard until
    // they come on screen, at the top, after scrolling, and while the arrows
    // walk the rows (the row with the focus is always heard).
    void offScreenRowsAreSilent()
    {
        QFETCH(QSize, size);
        QFETCH(QString, language);
        Journey j;
        Preferences::instance().setAppLanguage(language);
        QVERIFY(j.start(size));
        const Titles t = titles(language);
        QStringList found;
        // Turns the mouse wheel over a list, `notches` down.
        auto wheel = [&](QQuickItem *view, int notches) {
            j.wheel(view, notches);
            QVERIFY(j.settle());
        };
        auto heardRows = [&](const QString &prefix) {
            int count = 0;
            walk(QAccessible::queryAccessibleInterface(j.window()), [&](QAccessibleInterface *iface) {
                QObject *object = iface->object();
                count += !iface->state().invisible && object && object->objectName().startsWith(prefix) ? 1 : 0;
            });
            return count;
        };

        // The catalogue in the add-gear sheet.
        QVERIFY(j.openTab(t.kit));
        QVERIFY(j.click(QStringLiteral("addGearButton")));
        QQuickItem *catalogue = j.waitFor(QStringLiteral("catalogList"));
        QVERIFY(catalogue);
        QVERIFY(j.settle());
        QVERIFY(heardRows(QStringLiteral("entry_")) > 0);
        found << offScreenRows(j.window(), QStringLiteral("catalogue"));
        wheel(catalogue, 8);
        QVERIFY(catalogue->property("contentY").toReal() > 0);
        QVERIFY(heardRows(QStringLiteral("entry_")) > 0);
        found << offScreenRows(j.window(), QStringLiteral("catalogue scrolled"));
        dismiss(j);

        // A shoot of many shots.
        auto *shoot =
            new Shoot(QStringLiteral("Harbour at dawn"), QStringLiteral("Lumen"), ShootType::interview,
                      QDateTime::currentDateTime().addDays(2), QStringLiteral("Porto"), true, false, {}, {}, {});
        for (int i = 0; i < 60; ++i)
            shoot->addShot(new Shot(i, QStringLiteral("Interview"), QStringLiteral("Shot %1").arg(i + 1),
                                    ShotSize::medium, ShotAngle::eye, std::nullopt, QStringLiteral("35mm"),
                                    ShotPriority::niceToHave, 10, false));
        j.context()->insert(shoot);
        QVERIFY(j.openTab(t.shoots));
        QVERIFY(j.click(j.waitFor(QStringLiteral("shootRow"))));
        QQuickItem *detail = j.waitFor(QStringLiteral("shootDetailView"));
        QVERIFY(detail);
        QQuickItem *shots = j.waitFor(QStringLiteral("detailList"), detail);
        QVERIFY(shots);
        QVERIFY(j.settle());
        QVERIFY(heardRows(QStringLiteral("shotDelegate")) > 0);
        found << offScreenRows(j.window(), QStringLiteral("shots"));
        wheel(shots, 10);
        QVERIFY(heardRows(QStringLiteral("shotDelegate")) > 0);
        found << offScreenRows(j.window(), QStringLiteral("shots scrolled"));

        // The arrows walk down the shots: the focused row is heard and on
        // screen at every step, and the rows off screen are not.
        auto focused = [&] { return j.window()->activeFocusItem(); };
        for (int i = 0; i < 80 && !(focused() && focused()->objectName() == QLatin1String("shotDelegate") &&
                                    detail->isAncestorOf(focused()));
             ++i)
            j.key(Qt::Key_Tab);
        QQuickItem *row = focused();
        QVERIFY(row && row->objectName() == QLatin1String("shotDelegate"));
        for (int step = 0; step < 30; ++step) {
            j.key(Qt::Key_Down);
            row = focused();
            QVERIFY(row && row->objectName() == QLatin1String("shotDelegate"));
            QVERIFY2(!QAccessible::queryAccessibleInterface(row)->state().invisible,
                     qPrintable(QStringLiteral("step %1").arg(step)));
        }
        QVERIFY(j.settle());
        QVERIFY(!offViewRow(focused()));
        found << offScreenRows(j.window(), QStringLiteral("shots by keys"));

        for (const QString &fault : std::as_const(found))
            qWarning().noquote() << fault;
        QVERIFY2(found.isEmpty(), qPrintable(QStringLiteral("%1 faults, listed above").arg(found.size())));
    }

    void whatIsShownIsHeard_data()
    {
        QTest::addColumn<QString>("place");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QSize>("size");
        const QSize desktop(1280, 800), phone(390, 844);
        for (const char *place : {"shoots list", "home", "On Set home", "technique library", "shot editor", "On Set"}) {
            QTest::addRow("%s en", place) << QString::fromLatin1(place) << QStringLiteral("en") << desktop;
            QTest::addRow("%s pt", place) << QString::fromLatin1(place) << QStringLiteral("pt") << phone;
        }
    }

    // A screen reader hears what a row or a card shows and what a button
    // does, on the screen a person reaches it on: shoot rows with their date,
    // place and done count; a technique card once, by its name; the shot
    // editor's steppers by their step, and the new value as it changes; On
    // Set's done marks by their shot.
    void whatIsShownIsHeard()
    {
        QFETCH(QString, place);
        QFETCH(QString, language);
        QFETCH(QSize, size);
        const bool pt = language == QLatin1String("pt");
        Journey j;
        Preferences::instance().setAppLanguage(language);
        QVERIFY(j.start(size));
        const Titles t = titles(language);
        auto *shoot = new Shoot(QStringLiteral("Harbour at dawn"), QStringLiteral("Lumen"), ShootType::interview,
                                QDateTime(QDate::currentDate().addDays(1), QTime(9, 0)), QStringLiteral("Porto"), true,
                                false, {}, {}, {});
        for (int i = 0; i < 14; ++i) {
            auto *shot =
                new Shot(i, QStringLiteral("Interview"), QStringLiteral("Shot %1").arg(i + 1), ShotSize::medium,
                         ShotAngle::eye, std::nullopt, QStringLiteral("35mm"), ShotPriority::mustHave, 10, false);
            shot->setDone(i == 0);
            shoot->addShot(shot);
        }
        j.context()->insert(shoot);
        j.context()->insert(new Shoot(QStringLiteral("Studio day"), QStringLiteral("Lumen"), ShootType::product,
                                      QDateTime(QDate::currentDate().addDays(5), QTime(14, 30)), QString(), true, false,
                                      {}, {}, {}));
        QStringList found;

        if (place == QLatin1String("shoots list") || place == QLatin1String("home") ||
            place == QLatin1String("On Set home")) {
            QStringList rows{QStringLiteral("shootRow")};
            if (place == QLatin1String("shoots list")) {
                QVERIFY(j.openTab(t.shoots));
            } else {
                QVERIFY(j.openTab(t.home));
                rows = {QStringLiteral("nextShootRow")};
                if (place == QLatin1String("On Set home")) {
                    QVERIFY(j.click(j.waitFor(QStringLiteral("toolOnSet"))));
                    rows = {QStringLiteral("nextShootButton"), QStringLiteral("otherShootButton")};
                }
            }
            QVERIFY(j.waitFor(rows.first()));
            QVERIFY(j.settle());
            for (const QString &row : rows)
                found << shootRowsHeard(j, row, nullptr, pt);
            // A shot ticked elsewhere (another device's sync) is heard at once.
            shoot->orderedShots().at(1)->setDone(true);
            const QString told = pt ? QStringLiteral("2 de 14 planos feitos") : QStringLiteral("2 of 14 shots done");
            auto description = [&] {
                return QAccessible::queryAccessibleInterface(j.find(rows.first()))->text(QAccessible::Description);
            };
            QTRY_VERIFY2(description().contains(told), qPrintable(description()));
        } else if (place == QLatin1String("technique library")) {
            QVERIFY(j.openTab(t.learn));
            QQuickItem *libraryRow = j.waitFor(QStringLiteral("techniqueLibraryRow"));
            QVERIFY(j.reveal(libraryRow));
            QVERIFY(j.click(libraryRow));
            QQuickItem *library = j.waitFor(QStringLiteral("techniqueLibraryView"));
            QVERIFY(library);
            QVERIFY(j.settle());
            found << cardsHeard(j.window(), library);
            found << faults(j.window(), place, QStringLiteral("techniqueSearch"));
            j.wheel(j.find(QStringLiteral("techniqueList"), library), 10);
            QVERIFY(j.settle());
            found << cardsHeard(j.window(), library);
            found << offScreenRows(j.window(), place + QStringLiteral(" scrolled"));
        } else {
            QVERIFY(j.openTab(t.shoots));
            QVERIFY(j.click(j.waitFor(QStringLiteral("shootRow"))));
            QQuickItem *detail = j.waitFor(QStringLiteral("shootDetailView"));
            QVERIFY(detail);
            if (place == QLatin1String("shot editor")) {
                QQuickItem *title = j.waitFor(QStringLiteral("shotTitle"), detail);
                QVERIFY(j.click(title, {4, title->height() / 2}));
                QQuickItem *editor = j.waitFor(QStringLiteral("shotEditorView"));
                QVERIFY(editor);
                Shot *shot = shoot->orderedShots().first();
                const QList<std::tuple<QString, QString, qint64>> steps = {
                    {QStringLiteral("minutesUp"),
                     pt ? QStringLiteral("Mais cinco minutos") : QStringLiteral("Five minutes more"), 15},
                    {QStringLiteral("minutesDown"),
                     pt ? QStringLiteral("Menos cinco minutos") : QStringLiteral("Five minutes less"), 10}};
                for (const auto &[name, heard, minutes] : steps) {
                    QQuickItem *button = j.find(name, editor);
                    QVERIFY(j.reveal(button));
                    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(button);
                    QCOMPARE(iface->text(QAccessible::Name), heard);
                    // What the name says is what a press does, and the new
                    // value is told as it changes.
                    toldDescriptions().clear();
                    QAccessible::UpdateHandler previous = QAccessible::installUpdateHandler(recordDescription);
                    previousHandler() = previous;
                    iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
                    QTRY_COMPARE(shot->minutes(), minutes);
                    const QString value = j.find(QStringLiteral("minutesLabel"), editor)->property("text").toString();
                    QTRY_VERIFY2(toldDescriptions().contains({button, value}), qPrintable(value));
                    QAccessible::installUpdateHandler(previous);
                    QCOMPARE(iface->text(QAccessible::Description), value);
                }
            } else {
                QVERIFY(j.click(j.waitFor(QStringLiteral("onSetButton"), detail)));
                QQuickItem *stack = j.waitFor(QStringLiteral("onSetStack"));
                QVERIFY(stack);
                QQuickItem *cover = stack->parentItem();
                QVERIFY(j.click(j.waitFor(QStringLiteral("phase_rolling"), cover)));
                QVERIFY(j.waitFor(QStringLiteral("shotDoneToggle"), cover));
                QVERIFY(j.settle());
                QStringList names;
                for (QQuickItem *toggle : j.findAll(QStringLiteral("shotDoneToggle"), cover)) {
                    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(toggle);
                    if (iface->state().invisible)
                        continue;
                    auto *shot = toggle->parentItem()->property("shot").value<Shot *>();
                    QVERIFY(shot);
                    const QString mark =
                        shot->done() ? (pt ? QStringLiteral("Marcar como por fazer") : QStringLiteral("Mark not done"))
                                     : (pt ? QStringLiteral("Marcar como feito") : QStringLiteral("Mark done"));
                    names << iface->text(QAccessible::Name);
                    if (names.last() != mark + QStringLiteral(": ") + shot->title())
                        found << QStringLiteral("On Set: done mark of \"%1\" heard as \"%2\"")
                                     .arg(shot->title(), names.last());
                }
                QVERIFY(names.size() >= 2);
                QCOMPARE(QSet<QString>(names.cbegin(), names.cend()).size(), names.size());
                found << faults(j.window(), place, QStringLiteral("onSetClose"), cover);
            }
        }
        for (const QString &fault : std::as_const(found))
            qWarning().noquote() << fault;
        QVERIFY2(found.isEmpty(), qPrintable(QStringLiteral("%1 faults, listed above").arg(found.size())));
    }

    void reviewBatchIsNamed_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("language");
        QTest::newRow("desktop en") << QSize(1280, 800) << QStringLiteral("en");
        QTest::newRow("phone pt") << QSize(390, 844) << QStringLiteral("pt");
    }

    // The summary of a batch of photos, reached as a person does: two photos
    // picked at once in the file dialog.
    void reviewBatchIsNamed()
    {
        QFETCH(QSize, size);
        QFETCH(QString, language);
        Journey j;
        Preferences::instance().setAppLanguage(language);
        QVERIFY(j.start(size));
        for (const char *name : {"dock.jpg", "quay.jpg"}) {
            QImage photo(320, 240, QImage::Format_RGB32);
            photo.fill(QColor(90, 120, 150));
            QVERIFY(photo.save(j.folder() + u'/' + QLatin1String(name)));
        }
        QVERIFY(j.openTab(titles(language).review));
        QVERIFY(j.click(QStringLiteral("filesButton")));
        // To the photos' folder by its path, then both ticked and opened.
        QVERIFY(QmlTestEnv::showInReviewPanel(j.window(), j.folder(), {"dock.jpg", "quay.jpg"}));
        QVERIFY(j.click(QStringLiteral("reviewFileOpen")));
        QVERIFY(j.waitFor(QStringLiteral("reviewBatchView"), nullptr, 120000));
        QVERIFY(j.settle());
        const QStringList found = faults(j.window(), QStringLiteral("review batch"), QStringLiteral("reviewBatchView"));
        for (const QString &fault : found)
            qWarning().noquote() << fault;
        QVERIFY2(found.isEmpty(), qPrintable(QStringLiteral("%1 faults, listed above").arg(found.size())));
    }

    void reviewStatusIsHeard_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QSize>("other");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("heard"); // the counts, then the failing and the passing check
        const QSize desktop(1280, 800), phone(390, 844);
        QTest::newRow("desktop en") << desktop << phone << QStringLiteral("en")
                                    << QStringList{"1 failed", "2 warnings", "1 passed", "Failed, exposure value",
                                                   "Passed, horizon value"};
        QTest::newRow("phone pt") << phone << desktop << QStringLiteral("pt")
                                  << QStringList{"1 falhou", "2 avisos", "1 passou", "Falhou, exposure value",
                                                 "Passou, horizon value"};
    }

    // A stored report opened from its row in the Review tab: each count is
    // heard with its status, not as a bare number, and each check's row says
    // whether it passed, warned or failed; also after the window's width
    // changes and back.
    void reviewStatusIsHeard()
    {
        QFETCH(QSize, size);
        QFETCH(QSize, other);
        QFETCH(QString, language);
        QFETCH(QStringList, heard);
        Journey j;
        Preferences::instance().setAppLanguage(language);
        QVERIFY(j.start(size));
        j.context()->insert(new ReviewRecord(
            QStringLiteral("Harbour walk"), ReviewKind::video, std::nullopt, QStringLiteral("640×360"), std::nullopt,
            {check(CheckID::exposure, CheckStatus::fail), check(CheckID::highlights, CheckStatus::warn),
             check(CheckID::whiteBalance, CheckStatus::warn), check(CheckID::horizon, CheckStatus::pass),
             check(CheckID::file, CheckStatus::info)},
            {}, QStringLiteral("ILCE-7M4"), L::both(QStringLiteral("Note.")), QStringLiteral("Sony A7 IV")));
        QVERIFY(j.openTab(titles(language).review));
        auto hear = [&](const QString &when) {
            QVERIFY(j.settle());
            // Narrowed, the window shows the list again: the report is one click away.
            if (!j.find(QStringLiteral("reviewReportView")))
                QVERIFY(j.click(j.waitFor(QStringLiteral("reviewRow"))));
            QVERIFY(j.waitFor(QStringLiteral("reportCounts")));
            QVERIFY(j.settle());
            QStringList names, bare;
            walk(QAccessible::queryAccessibleInterface(j.window()), [&](QAccessibleInterface *iface) {
                if (iface->state().invisible)
                    return;
                const QString name = iface->text(QAccessible::Name);
                names << name;
                if (!iface->text(QAccessible::Description).isEmpty())
                    names << iface->text(QAccessible::Description);
                bool number = false;
                name.toInt(&number);
                if (number)
                    bare << QStringLiteral("\"%1\" at %2").arg(name, where(iface->object()));
            });
            for (const QString &text : heard)
                QVERIFY2(names.contains(text), qPrintable(when + QStringLiteral(": \"") + text + u'"'));
            QVERIFY2(bare.isEmpty(), qPrintable(when + QStringLiteral(": a bare number ") + bare.join(u' ')));
        };
        hear(QStringLiteral("opened"));
        j.window()->resize(other);
        if (!QTest::currentTestFailed())
            hear(QStringLiteral("resized"));
        j.window()->resize(size);
        if (!QTest::currentTestFailed())
            hear(QStringLiteral("resized back"));
    }

    void everyControlIsNamed_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("language");
        QTest::newRow("desktop en") << QSize(1280, 800) << QStringLiteral("en");
        QTest::newRow("desktop pt") << QSize(1280, 800) << QStringLiteral("pt");
        QTest::newRow("phone en") << QSize(390, 844) << QStringLiteral("en");
        QTest::newRow("phone pt") << QSize(390, 844) << QStringLiteral("pt");
    }

    void everyControlIsNamed()
    {
        QFETCH(QSize, size);
        QFETCH(QString, language);
        Journey j;
        Preferences::instance().setAppLanguage(language);
        QVERIFY(j.start(size));
        const Titles t = titles(language);
        const bool pt = language == QLatin1String("pt");
        QStringList found;
        auto look = [&](const QString &screen, const QString &reached) {
            found << faults(j.window(), screen, reached);
        };
        j.context()->insert(new ReviewRecord(
            QStringLiteral("Harbour walk"), ReviewKind::video, std::nullopt, QStringLiteral("640×360"), std::nullopt,
            {check(CheckID::exposure, CheckStatus::warn), check(CheckID::horizon, CheckStatus::pass)}, {},
            QStringLiteral("ILCE-7M4"), L::both(QStringLiteral("Note.")), QStringLiteral("Sony A7 IV")));

        const QList<QPair<QString, QString>> tabs = {{t.home, QStringLiteral("toolOnSet")},
                                                     {t.learn, QStringLiteral("calculatorRow")},
                                                     {t.shoots, QStringLiteral("planShootButton")},
                                                     {t.review, QStringLiteral("filesButton")},
                                                     {t.kit, QStringLiteral("addGearButton")}};
        for (const auto &[tab, reached] : tabs) {
            QVERIFY2(j.openTab(tab), qPrintable(tab));
            QVERIFY2(j.waitFor(reached), qPrintable(reached));
            look(tab, reached);
        }
        // On Set home, from Home.
        QVERIFY(j.openTab(t.home));
        QVERIFY(j.click(j.waitFor(QStringLiteral("toolOnSet"))));
        QVERIFY(j.waitFor(QStringLiteral("onSetHomeList")));
        QVERIFY(j.settle());
        look(QStringLiteral("On Set home"), QStringLiteral("onSetHomeList"));

        // Kit: settings and the add-gear sheet.
        QVERIFY(j.openTab(t.kit));
        QVERIFY(j.click(QStringLiteral("settingsButton")));
        QVERIFY(j.waitFor(QStringLiteral("languagePickerCombo")));
        look(QStringLiteral("settings"), QStringLiteral("languagePickerCombo"));
        QVERIFY(j.click(QStringLiteral("accountLink")));
        QVERIFY(j.waitFor(QStringLiteral("accountView")));
        QVERIFY(j.settle());
        look(QStringLiteral("account"), QStringLiteral("accountTitle"));
        QVERIFY(j.click(QStringLiteral("settingsDone")));
        QTRY_VERIFY(!j.find(QStringLiteral("languagePickerCombo")));
        QVERIFY(j.click(QStringLiteral("addGearButton")));
        QVERIFY(j.click(j.waitFor(QStringLiteral("searchField"))));
        look(QStringLiteral("add gear"), QStringLiteral("searchField"));
        // A custom item's Type picker, open: its rows read as they show.
        j.type(QStringLiteral("Rig"));
        QVERIFY(j.click(j.waitFor(QStringLiteral("customKindCombo"))));
        QVERIFY(j.settle());
        look(QStringLiteral("add gear type"), QStringLiteral("customKindCombo"));
        int kinds = 0;
        walk(QAccessible::queryAccessibleInterface(j.window()), [&](QAccessibleInterface *iface) {
            if (iface->role() != QAccessible::MenuItem || !iface->object())
                return;
            ++kinds;
            const QString name = iface->text(QAccessible::Name);
            if (name.contains(QLatin1String("&&")) || name.isEmpty())
                found << QStringLiteral("add gear type: kind heard as \"%1\"").arg(name);
        });
        if (kinds == 0)
            found << QStringLiteral("add gear type: no kinds heard");
        dismiss(j);
        dismiss(j);
        // An owned item's detail.
        QQuickItem *gear = j.waitFor(QStringLiteral("gearRowName"));
        QVERIFY(j.reveal(gear));
        QVERIFY(j.click(gear));
        QQuickItem *link = j.waitFor(QStringLiteral("linkButton"));
        QVERIFY(link);
        look(QStringLiteral("gear detail"), QStringLiteral("linkButton"));
        // The known models, searched.
        QVERIFY(j.click(link));
        QVERIFY(j.click(j.waitFor(QStringLiteral("searchField"))));
        j.type(QStringLiteral("sony"));
        QVERIFY(j.settle());
        look(QStringLiteral("known models"), QStringLiteral("modelList"));
        dismiss(j);

        // Shoots: the new-shoot sheet, then a shoot's detail and a shot.
        QVERIFY(j.openTab(t.shoots));
        QVERIFY(j.click(QStringLiteral("planShootButton")));
        // The date popup over the form.
        QVERIFY(j.click(j.waitFor(QStringLiteral("dateButton"))));
        QVERIFY(j.waitFor(QStringLiteral("hourBox")));
        QVERIFY(j.settle());
        look(QStringLiteral("date popup"), QStringLiteral("previousMonthButton"));
        dismiss(j);
        if (!j.find(QStringLiteral("titleField")))
            QVERIFY(j.click(QStringLiteral("planShootButton")));
        QVERIFY(j.click(j.waitFor(QStringLiteral("titleField"))));
        look(QStringLiteral("new shoot"), QStringLiteral("titleField"));
        j.type(QStringLiteral("Harbour at dawn"));
        QVERIFY(j.click(QStringLiteral("createButton")));
        QQuickItem *detail = j.waitFor(QStringLiteral("shootDetailView"));
        QVERIFY(detail);
        look(QStringLiteral("shoot detail"), QStringLiteral("addShotButton"));
        // Its other tabs: the gear and client checklists, the deliverables.
        for (const char *tab : {"gear", "client", "deliver"}) {
            QVERIFY(j.click(j.waitFor(QStringLiteral("tab_") + QLatin1String(tab))));
            QVERIFY(j.settle());
            look(QStringLiteral("shoot detail ") + QLatin1String(tab),
                 qstrcmp(tab, "deliver") == 0 ? QStringLiteral("deliveredSwitch") : QStringLiteral("checklistRow"));
        }
        QVERIFY(j.click(QStringLiteral("tab_shots")));
        // The client share sheet.
        QVERIFY(j.click(QStringLiteral("shootMenuButton")));
        QVERIFY(j.click(j.waitFor(QStringLiteral("shareClientItem"))));
        QVERIFY(j.waitFor(QStringLiteral("includeGearSwitch")));
        QVERIFY(j.settle());
        look(QStringLiteral("client share"), QStringLiteral("includeGearSwitch"));
        QVERIFY(j.click(QStringLiteral("shareDoneButton")));
        QTRY_VERIFY(!j.find(QStringLiteral("includeGearSwitch")));
        // On Set over the shoot: only the cover is heard; then its field guide.
        QVERIFY(j.click(j.waitFor(QStringLiteral("onSetButton"))));
        QQuickItem *stack = j.waitFor(QStringLiteral("onSetStack"));
        QVERIFY(stack);
        QQuickItem *cover = stack->parentItem();
        QVERIFY(j.settle());
        found << faults(j.window(), QStringLiteral("On Set"), QStringLiteral("onSetClose"), cover);
        found << onSetStates(j, cover, pt);
        QVERIFY(j.click(j.find(QStringLiteral("onSetFieldGuide"), cover)));
        QVERIFY(j.waitFor(QStringLiteral("fieldGuideSearch"), cover));
        QVERIFY(j.settle());
        found << faults(j.window(), QStringLiteral("field guide"), QStringLiteral("fieldGuideSearch"), cover);
        QVERIFY(j.click(j.find(QStringLiteral("backButton"), cover)));
        QVERIFY(j.click(j.waitFor(QStringLiteral("onSetClose"), cover)));
        QTRY_VERIFY(!j.find(QStringLiteral("onSetStack")));
        QQuickItem *title = j.find(QStringLiteral("shotTitle"), j.find(QStringLiteral("shotDelegate"), detail));
        QVERIFY(j.click(title, {4, title->height() / 2}));
        QVERIFY(j.waitFor(QStringLiteral("shotEditorView")));
        look(QStringLiteral("shot editor"), QStringLiteral("pickImageButton"));
        // Its storyboard file dialog.
        QVERIFY(j.click(j.waitFor(QStringLiteral("pickImageButton"))));
        QVERIFY(j.waitFor(QStringLiteral("fileDialogListView")));
        QVERIFY(j.settle());
        look(QStringLiteral("storyboard dialog"), QStringLiteral("fileDialogListView"));
        dismiss(j);
        QTRY_VERIFY(!j.find(QStringLiteral("fileDialogListView")));
        dismiss(j);
        // The list with its shoot row.
        QVERIFY(j.openTab(t.shoots));
        if (QQuickItem *back = j.find(QStringLiteral("backButton")))
            j.click(back);
        QVERIFY(j.settle());
        look(QStringLiteral("shoots list"), QStringLiteral("shootRow"));

        // Review: its file panel, then a stored report.
        QVERIFY(j.openTab(t.review));
        if (QQuickItem *back = j.find(QStringLiteral("backButton")))
            j.click(back);
        QVERIFY(j.click(j.waitFor(QStringLiteral("filesButton"))));
        QVERIFY(j.waitFor(QStringLiteral("reviewFileName")));
        QVERIFY(j.settle());
        look(QStringLiteral("review files"), QStringLiteral("reviewFileName"));
        QVERIFY(j.click(QStringLiteral("reviewFileCancel")));
        QTRY_VERIFY(!j.find(QStringLiteral("reviewFileName")));
        QVERIFY(j.click(j.waitFor(QStringLiteral("reviewRow"))));
        QVERIFY(j.waitFor(QStringLiteral("reviewReportView")));
        QVERIFY(j.settle());
        look(QStringLiteral("review report"), QStringLiteral("reviewReportView"));

        // Learn: a lesson, the technique library and a technique, the calculator.
        QVERIFY(j.openTab(t.learn));
        QVERIFY(j.click(QmlTestEnv::findPrefixed(QmlTestEnv::rootOf(j.window()), QStringLiteral("lessonRow_"))));
        QVERIFY(j.waitFor(QStringLiteral("lessonView")));
        look(QStringLiteral("lesson"), QStringLiteral("readingButton"));
        // Its quiz, the answers still open.
        QVERIFY(j.click(j.find(QStringLiteral("segment1"), j.find(QStringLiteral("sectionPicker")))));
        QVERIFY(j.waitFor(QStringLiteral("option0")));
        QVERIFY(j.settle());
        look(QStringLiteral("quiz"), QStringLiteral("option0"));
        // Its drill, with the tick rows.
        QVERIFY(j.click(j.find(QStringLiteral("segment2"), j.find(QStringLiteral("sectionPicker")))));
        QVERIFY(j.waitFor(QStringLiteral("checkItem0")));
        QVERIFY(j.settle());
        look(QStringLiteral("drill"), QStringLiteral("checkItem0"));
        if (!size.isEmpty() && size.width() < 700)
            QVERIFY(j.click(QStringLiteral("backButton")));
        QQuickItem *libraryRow = j.waitFor(QStringLiteral("techniqueLibraryRow"));
        QVERIFY(j.reveal(libraryRow));
        QVERIFY(j.click(libraryRow));
        QVERIFY(j.waitFor(QStringLiteral("techniqueLibraryView")));
        look(QStringLiteral("technique library"), QStringLiteral("techniqueSearch"));
        QQuickItem *card =
            QmlTestEnv::findPrefixed(j.find(QStringLiteral("techniqueLibraryView")), QStringLiteral("card_"));
        QVERIFY(j.click(card));
        QVERIFY(j.waitFor(QStringLiteral("techniqueDetailView")));
        look(QStringLiteral("technique"), QStringLiteral("techniqueDetailView"));
        QVERIFY(j.openTab(t.learn));
        while (QQuickItem *back = j.find(QStringLiteral("backButton"))) {
            if (j.find(QStringLiteral("calculatorRow")) || !j.click(back))
                break;
            QVERIFY(j.settle());
        }
        QQuickItem *calculatorRow = j.waitFor(QStringLiteral("calculatorRow"));
        QVERIFY(j.reveal(calculatorRow));
        QVERIFY(j.click(calculatorRow));
        QVERIFY(j.waitFor(QStringLiteral("calculatorView")));
        look(QStringLiteral("calculator"), QStringLiteral("calculatorTitle"));

        // One line per control, under the first screen it was seen on.
        QSet<QString> places;
        QStringList unique;
        for (const QString &fault : std::as_const(found)) {
            const QString place = fault.section(QStringLiteral(": "), 1);
            if (!places.contains(place)) {
                places.insert(place);
                unique << fault;
            }
        }
        found = unique;
        for (const QString &fault : std::as_const(found))
            qWarning().noquote() << fault;
        QVERIFY2(found.isEmpty(), qPrintable(QStringLiteral("%1 faults, listed above").arg(found.size())));
    }
    void listsGoQuietly_data()
    {
        QTest::addColumn<QString>("tab");
        QTest::addColumn<QString>("sheet");
        QTest::addColumn<QSize>("size");
        for (const QSize size : {QSize(1280, 800), QSize(390, 844)}) {
            const int w = size.width();
            for (const char *tab : {"Home", "Learn", "Shoots", "Review", "Kit"})
                QTest::addRow("window after %s %dpx", tab, w) << QString::fromLatin1(tab) << QString() << size;
            for (const char *sheet :
                 {"known models, Escape", "known models, Cancel", "add gear", "review files", "new shoot and On Set"})
                QTest::addRow("%s %dpx", sheet, w) << QString() << QString::fromLatin1(sheet) << size;
        }
    }

    // With a screen reader reading the name, role, state and ancestors of
    // everything it is told of, from the window's start: a sheet holding a
    // list closes after a search, and the window closes after a tab was
    // shown. Nothing told of is read while half made (a progress bar's name)
    // or half destroyed (a stack of the split, a page, a row of a list or
    // window being taken apart).
    void listsGoQuietly()
    {
        QFETCH(QString, tab);
        QFETCH(QString, sheet);
        QFETCH(QSize, size);
        ScreenReader reader;
        eventsRead() = 0;
        Journey j;
        Preferences::instance().setAppLanguage(QStringLiteral("en"));
        QVERIFY(j.start(size));
        if (!tab.isEmpty()) {
            QVERIFY(j.openTab(tab));
            QVERIFY(j.settle());
        } else if (sheet.startsWith(QLatin1String("known models"))) {
            QVERIFY(QmlTestEnv::typeInto(j.openKnownModelsOf(), QStringLiteral("sony")));
            QVERIFY(j.waitFor(QStringLiteral("modelList")));
            QVERIFY(j.settle());
            if (sheet.endsWith(QLatin1String("Cancel")))
                QVERIFY(j.click(QStringLiteral("cancelButton")));
            else
                j.key(Qt::Key_Escape);
            QTRY_VERIFY(!j.find(QStringLiteral("modelList")));
        } else if (sheet == QLatin1String("add gear")) {
            QVERIFY(j.openTab(QStringLiteral("Kit")));
            QVERIFY(j.click(QStringLiteral("addGearButton")));
            QVERIFY(QmlTestEnv::typeInto(j.waitFor(QStringLiteral("searchField")), QStringLiteral("sony")));
            QVERIFY(j.settle());
            j.key(Qt::Key_Escape);
            QTRY_VERIFY(!j.find(QStringLiteral("catalogList")));
        } else if (sheet == QLatin1String("review files")) {
            QVERIFY(j.openTab(QStringLiteral("Review")));
            QVERIFY(j.click(QStringLiteral("filesButton")));
            QVERIFY(QmlTestEnv::showInReviewPanel(j.window(), j.folder(), {}));
            QVERIFY(j.settle());
            j.key(Qt::Key_Escape);
            QTRY_VERIFY(!j.find(QStringLiteral("reviewFileOpen")));
        } else {
            QQuickItem *detail = j.planShoot(QStringLiteral("Harbour at dawn"));
            QVERIFY(detail);
            QVERIFY(j.click(j.waitFor(QStringLiteral("onSetButton"), detail)));
            QVERIFY(j.waitFor(QStringLiteral("checklistRow")));
            QVERIFY(j.settle());
            j.key(Qt::Key_Escape);
            QTRY_VERIFY(!j.find(QStringLiteral("onSetStack")));
        }
        QVERIFY(j.settle());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        j.stop();
        QVERIFY(eventsRead() > 0);
    }

    void rowScrolledAwayLeavesTheScreenReader_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QSize>("size");
        for (const char *list : {"kit", "shoots", "review"})
            for (const QSize size : {QSize(1280, 800), QSize(390, 844)})
                QTest::addRow("%s %dpx", list, size.width()) << QString::fromLatin1(list) << size;
    }

    // A row given the keyboard is scrolled wholly away with the wheel: once
    // the list comes to rest, a screen reader is on the list the user sees
    // (told of it as the focus moves), and the row nobody sees is neither
    // focused nor heard. Return and Space act on no record; Down goes to a
    // row in sight; arrows scrolling the list keep the keyboard on their
    // row; Tab and Shift+Tab leave the list.
    void rowScrolledAwayLeavesTheScreenReader()
    {
        QFETCH(QString, list);
        QFETCH(QSize, size);
        Journey j;
        Preferences::instance().setAppLanguage(QStringLiteral("en"));
        QVERIFY(j.start(size));
        const LongList filled = fillLongList(j.context(), list);
        const QString &tab = filled.tab;
        const QString &viewName = filled.view;
        const QString &rowName = filled.row;
        const std::function<int()> &count = filled.count;
        QVERIFY(j.openTab(tab));
        QQuickItem *view = j.waitFor(viewName);
        QVERIFY(view);
        QTRY_VERIFY(view->property("count").toInt() > 10);
        QVERIFY(j.settle());
        // A page a record opened on, if any.
        auto opened = [&] {
            for (const char *page : {"gearDetailView", "shootDetailView", "reviewReportView"})
                if (j.find(QString::fromLatin1(page)))
                    return true;
            return false;
        };
        QAccessibleInterface *windowIface = QAccessible::queryAccessibleInterface(j.window());
        QVERIFY(windowIface);
        // What the screen reader is on: the window's focused element.
        auto heard = [&]() -> QQuickItem * {
            QAccessibleInterface *focus = windowIface->focusChild();
            return focus ? qobject_cast<QQuickItem *>(focus->object()) : nullptr;
        };

        QVERIFY(j.tabToName(rowName));
        j.key(Qt::Key_Down);
        QVERIFY(j.settle());
        const QPointer<QQuickItem> row = rowOf(j.focused(), rowName, view);
        QVERIFY(row);
        QCOMPARE(heard(), j.focused());

        bool away = false;
        {
            FocusHeard listening;
            away = scrollAway(j, view, row);
        }
        QVERIFY(away);

        // (a) The screen reader was moved off the row, onto the list in sight.
        QVERIFY(!toldFocus().isEmpty());
        auto *told = qobject_cast<QQuickItem *>(toldFocus().last().data());
        QVERIFY2(told == view, qPrintable(where(told)));
        QVERIFY(QmlTestEnv::showing(view));
        QQuickItem *on = heard();
        QVERIFY2(on == view, qPrintable(where(on)));
        QCOMPARE(QAccessible::queryAccessibleInterface(view)->role(), QAccessible::List);
        QVERIFY(QAccessible::queryAccessibleInterface(view)->state().focused);
        if (row) {
            QVERIFY(!row->hasActiveFocus());
            QAccessibleInterface *rowIface = QAccessible::queryAccessibleInterface(row);
            QVERIFY(rowIface);
            QVERIFY(!rowIface->state().focused);
            QVERIFY(rowIface->state().invisible);
        }
        const QStringList offScreen = offScreenRows(j.window(), list);
        QVERIFY2(offScreen.isEmpty(), qPrintable(offScreen.join(QLatin1Char('\n'))));

        // (b) Return and Space act on no record.
        const int before = count();
        for (Qt::Key key : {Qt::Key_Return, Qt::Key_Space}) {
            j.key(key);
            QVERIFY(j.settle());
            QCOMPARE(count(), before);
            QVERIFY2(!opened(), "a record out of sight opened");
            QVERIFY2(!rowOf(j.focused(), rowName, view) || wholeInView(rowOf(j.focused(), rowName, view), view),
                     qPrintable(where(j.focused())));
        }

        // (c) Down goes to a row in sight, and the screen reader with it.
        j.key(Qt::Key_Down);
        QTRY_VERIFY2(rowOf(j.focused(), rowName, view), qPrintable(where(j.focused())));
        QVERIFY(j.settle());
        QQuickItem *now = rowOf(j.focused(), rowName, view);
        QVERIFY2(wholeInView(now, view), qPrintable(where(now)));
        QCOMPARE(heard(), j.focused());

        // Arrows that scroll the list keep the keyboard, and the screen
        // reader, on the row they chose.
        const qreal scrolled = view->property("contentY").toReal();
        for (int i = 0; i < 12; ++i)
            j.key(Qt::Key_Up);
        QVERIFY(j.settle());
        QVERIFY(view->property("contentY").toReal() != scrolled);
        QVERIFY2(wholeInView(rowOf(j.focused(), rowName, view), view), qPrintable(where(j.focused())));
        QCOMPARE(heard(), j.focused());

        // Tab and Shift+Tab leave the list as from a row, for a control the
        // screen reader is told of.
        for (Qt::Key key : {Qt::Key_Tab, Qt::Key_Backtab}) {
            QVERIFY(j.tabToName(rowName));
            QVERIFY(j.settle());
            QVERIFY(scrollAway(j, view, rowOf(j.focused(), rowName, view)));
            QVERIFY(!rowOf(j.focused(), rowName, view));
            j.key(key, key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
            QVERIFY(j.settle());
            QQuickItem *left = j.focused();
            QVERIFY2(left && !rowOf(left, rowName, view) && left != view && QmlTestEnv::showing(left),
                     qPrintable(where(left)));
            QCOMPARE(heard(), left);
        }
    }

    void readersToggleChooses_data()
    {
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QStringList>("picks"); // in order; the last one twice
        QTest::addColumn<QSize>("size");
        const QStringList types{QStringLiteral("typeTile_wedding"), QStringLiteral("typeTile_product")};
        QTest::newRow("shoot types, phone") << "type"
                                            << "typeTile_" << types << QSize(390, 844);
        QTest::newRow("shoot types, desktop") << "type"
                                              << "typeTile_" << types << QSize(1280, 800);
        QTest::newRow("medium, phone") << "medium"
                                       << "mediumButton_"
                                       << QStringList{QStringLiteral("mediumButton_photo"),
                                                      QStringLiteral("mediumButton_video")}
                                       << QSize(390, 844);
    }

    // A reader's default action on a radio button over the bus is Toggle: on
    // every option it chooses as a press does, and only the option chosen is
    // heard chosen, also when the chosen one is toggled again.
    void readersToggleChooses()
    {
        QFETCH(QString, group);
        QFETCH(QString, prefix);
        QFETCH(QStringList, picks);
        QFETCH(QSize, size);
        ScreenReader reader;
        Journey j;
        QVERIFY(j.start(size));
        QQuickItem *within = openChoice(j, group);
        QVERIFY(within);
        ScreenReader::arrive();
        picks << picks.last();
        for (const QString &pick : std::as_const(picks)) {
            QQuickItem *option = j.waitFor(pick, within);
            QVERIFY2(option && j.reveal(option), qPrintable(pick));
            QAccessibleActionInterface *actions = QAccessible::queryAccessibleInterface(option)->actionInterface();
            QVERIFY2(actions && actions->actionNames().contains(QAccessibleActionInterface::toggleAction()),
                     qPrintable(pick));
            actions->doAction(QAccessibleActionInterface::toggleAction());
            QVERIFY(j.settle());
            QString heard;
            const QStringList faults = choiceHeard(within, prefix, &heard, QAccessible::RadioButton);
            QVERIFY2(faults.isEmpty(), qPrintable(pick + QStringLiteral(": ") + faults.join(QStringLiteral("; "))));
            QCOMPARE(heard, pick);
        }
    }

    void dayGridIsHeard_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("language");
        QTest::newRow("phone en") << QSize(390, 844) << QStringLiteral("en");
        QTest::newRow("phone pt") << QSize(390, 844) << QStringLiteral("pt");
        QTest::newRow("desktop en") << QSize(1280, 800) << QStringLiteral("en");
        QTest::newRow("desktop pt") << QSize(1280, 800) << QStringLiteral("pt");
    }

    // The new shoot's date popup as a reader hears it: it opens with the
    // keyboard on the chosen day, told once, by its whole date, heard chosen
    // and with the popup's name, and not marked for the eye when a click
    // opened it; the arrows take the keyboard from day to day, into the next
    // month too, each day told by its date and heard not chosen; Return
    // chooses the day the keyboard is on, and it alone is heard chosen;
    // Escape gives the keyboard back to the button that opened it.
    void dayGridIsHeard()
    {
        QFETCH(QSize, size);
        QFETCH(QString, language);
        const bool pt = language == QLatin1String("pt");
        const QLocale locale(pt ? QStringLiteral("pt_PT") : QStringLiteral("en_GB"));
        Journey j;
        Preferences::instance().setAppLanguage(language);
        QVERIFY(j.start(size));
        QVERIFY(j.openTab(titles(language).shoots));
        QVERIFY(j.click(QStringLiteral("planShootButton")));
        QQuickItem *form = j.waitFor(QStringLiteral("newShootForm"));
        QVERIFY(form);
        QObject *logic = nullptr;
        for (QObject *o : form->findChildren<QObject *>())
            if (o->metaObject()->indexOfMethod("setDay(int,int,int)") >= 0)
                logic = o;
        QVERIFY(logic);
        const QDate start = logic->property("date").toDateTime().date();
        QQuickItem *button = j.waitFor(QStringLiteral("dateButton"));
        QVERIFY(j.reveal(button));
        ScreenReader::arrive();
        FocusHeard listening;
        QVERIFY(j.click(button));
        QQuickItem *grid = j.waitFor(QStringLiteral("dayGrid"));
        QVERIFY(grid);
        QVERIFY(j.settle());

        // What the reader was last told took the keyboard, if it is a day
        // heard as `day` and chosen or not; else what it heard.
        auto heard = [&](const QDate &day, bool chosen) -> QString {
            QObject *told = toldFocus().isEmpty() ? nullptr : toldFocus().last().data();
            QAccessibleInterface *iface = told ? QAccessible::queryAccessibleInterface(told) : nullptr;
            if (!iface)
                return QStringLiteral("nothing told");
            const QString name = iface->text(QAccessible::Name);
            const QAccessible::State state = iface->state();
            if (told != j.focused() || !name.contains(locale.toString(day, QLocale::LongFormat)) ||
                iface->role() != QAccessible::RadioButton || !state.checkable || bool(state.checked) != chosen)
                return QStringLiteral("%1 \"%2\"%3%4")
                    .arg(roleName(iface->role()), name, state.checkable ? QString() : QStringLiteral(" no choice"),
                         state.checked ? QStringLiteral(" chosen") : QString());
            return {};
        };
        // The days heard chosen, by their names.
        auto chosenDays = [&] {
            QStringList out;
            walk(QAccessible::queryAccessibleInterface(grid), [&](QAccessibleInterface *iface) {
                if (!iface->state().invisible && iface->state().checked)
                    out << iface->text(QAccessible::Name);
            });
            return out;
        };

        // No Tab needed: the day is where the popup opens.
        QQuickItem *opened = j.focused();
        QVERIFY(opened && grid->isAncestorOf(opened));
        QTRY_COMPARE(heard(start, true), QString());
        QCOMPARE(std::count_if(toldFocus().begin(), toldFocus().end(),
                               [&](const QPointer<QObject> &told) {
                                   auto *item = qobject_cast<QQuickItem *>(told.data());
                                   return item && grid->isAncestorOf(item);
                               }),
                 1);
        const QString said = FocusHeard::said(opened);
        QVERIFY2(said.startsWith(pt ? QStringLiteral("Data e hora") : QStringLiteral("Date & call time")),
                 qPrintable(said));
        QCOMPARE(said.count(locale.toString(start, QLocale::LongFormat)), 1);
        QVERIFY(!opened->property("visualFocus").toBool());
        // Five weeks on and a day back: another month.
        QDate at = start;
        for (const auto &[key, days] : QList<std::pair<Qt::Key, int>>{{Qt::Key_Right, 1},
                                                                      {Qt::Key_Down, 7},
                                                                      {Qt::Key_Down, 7},
                                                                      {Qt::Key_Down, 7},
                                                                      {Qt::Key_Down, 7},
                                                                      {Qt::Key_Down, 7},
                                                                      {Qt::Key_Left, -1},
                                                                      {Qt::Key_Left, -1}}) {
            j.key(key);
            at = at.addDays(days);
            QTRY_COMPARE(heard(at, false), QString());
        }
        QVERIFY(at.month() != start.month());
        j.key(Qt::Key_Return);
        QTRY_COMPARE(logic->property("date").toDateTime().date(), at);
        QVERIFY(j.settle());
        QCOMPARE(chosenDays(),
                 QStringList{QAccessible::queryAccessibleInterface(j.focused())->text(QAccessible::Name)});
        QVERIFY(chosenDays().first().contains(locale.toString(at, QLocale::LongFormat)));
        // A click chooses too, and the keyboard goes with it.
        QQuickItem *clicked = nullptr;
        for (QQuickItem *day : grid->property("contentItem").value<QQuickItem *>()->childItems())
            if (day->property("text").toString() == QLatin1String("15"))
                clicked = day;
        QVERIFY(j.click(clicked));
        QTRY_COMPARE(logic->property("date").toDateTime().date(), QDate(at.year(), at.month(), 15));
        QVERIFY(j.settle());
        QCOMPARE(j.focused(), clicked);
        QCOMPARE(chosenDays(), QStringList{QAccessible::queryAccessibleInterface(clicked)->text(QAccessible::Name)});
        j.key(Qt::Key_Escape);
        QTRY_COMPARE(j.focused(), button);
    }
};

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
