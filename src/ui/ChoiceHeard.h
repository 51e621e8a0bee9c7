#pragma once

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

// What a screen reader hears of an option the user chooses: one option of a
// one-of-several choice, or a row ticked among others, is heard checkable,
// and checked exactly while it is drawn chosen. Every such option and row
// says it through this one block:
//
//     ChoiceHeard.chosen: option.chosen
//
// The role is the control's own, which is what a reader hears of a Qt Quick
// control whatever its QML declares: a choice is built on a control whose
// role a reader speaks a chosen state for (ChoiceOption on a radio button); a
// list's row stays a list item, its checked state told with it.
//
// Declaring the states in QML is not enough: when accessibility becomes
// active (a screen reader connecting to the bus, mostly after the window is
// built), a button sets the states it has of its own (not checkable, not
// checked) over what the QML declared, and a binding puts its value back only
// when that value changes. The block holds the states it decides against any
// such change, from the moment the item is made, and follows `chosen`.
class ChoiceHeard : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("ChoiceHeard is an attached object")
    QML_ATTACHED(ChoiceHeard)
    // False for an item of the same list that is no choice (a folder among
    // ticked files): it is heard as it says itself.
    Q_PROPERTY(bool choosable READ choosable WRITE setChoosable NOTIFY choosableChanged)
    Q_PROPERTY(bool chosen READ chosen WRITE setChosen NOTIFY chosenChanged)

public:
    explicit ChoiceHeard(QObject *parent = nullptr);
    static ChoiceHeard *qmlAttachedProperties(QObject *object);

    bool choosable() const { return m_choosable; }
    void setChoosable(bool choosable);
    bool chosen() const { return m_chosen; }
    void setChosen(bool chosen);

signals:
    void choosableChanged();
    void chosenChanged();

private slots:
    // Puts back what the block decides, after anything else changed it.
    void apply();

private:
    // The item's own accessible properties (its `Accessible` attached
    // object), made when it has none yet; null for an item no QML made.
    QObject *accessible();

    bool m_choosable = true;
    bool m_chosen = false;
    QPointer<QObject> m_accessible;
    // Whether the states were set since the item became a choice: an item
    // that stops being one is given back as it was.
    bool m_applied = false;
    bool m_applying = false;
};
