#pragma once

#include <QList>
#include <QQuickItem>
#include <QQuickWindow>
#include <QString>

class Journey;
class ModelContext;

// The way to every popup, dialog, picker and menu of the app, found by
// trying each control of every screen as a person would, and followed again
// in another window.
namespace PopupWalk {

// A control clicked on the way to a popup: the index-th showing control of
// that objectName in the topmost popup shown, else in the window's screens.
// With a text, the control is an empty field, clicked and then typed into.
struct Step {
    QString name;
    int index = 0;
    Qt::MouseButton button = Qt::LeftButton;
    QString text;
};

// The way to one popup, dialog, picker or menu of the app: a root tab, then
// the controls clicked in turn; the last one opens it.
struct Way {
    int tab = 0;
    QList<Step> steps;
    QString popup; // what opened, for the messages
    QString kind;  // its kind: a menu, a dialog, a file dialog, a picker
};

QString describe(const Way &way);
// The popups shown, in the order the overlay stacks them.
QList<QQuickItem *> shownPopups(QQuickWindow *window);
// A popup by its name, or its type, and the kind of control that opened it
// (named alike up to a '_'): one dialog may be opened from several places.
QString popupName(QQuickItem *popupItem, const Step &opener);
// From wherever the window stands: popups closed, the tab's first screen,
// then the way's steps up to `count`.
bool follow(Journey &j, const Way &way, qsizetype count);
// Every popup, dialog, picker and menu reached from the first `tabs` root
// tabs, each with the way to it.
QList<Way> walkThePopups(Journey &j, int tabs);
// What the walk needs to find every popup: a shoot with a shot, and a review.
void fillForTheWalk(ModelContext *context);
// The ways that lead on to no other popup: following one opens the popups it
// was opened from as well.
QList<Way> leaves(const QList<Way> &all);
// Every way the walk finds from the root tabs, found once in the process,
// with a screen reader listening.
const QList<Way> &everyWay();

} // namespace PopupWalk
