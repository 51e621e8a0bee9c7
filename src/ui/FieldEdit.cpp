/*
 * Passes a field's text to a script callback and, if the callback trims it, puts the cursor back
 * where FieldText places it.
 */
#include "FieldEdit.h"

#include "FieldText.h"

void FieldEdit::write(QQuickItem *field, QJSValue write)
{
    if (!field || !write.isCallable())
        return;
    const QString typed = field->property("text").toString();
    // Read before the call, because a new text moves the cursor.
    const int cursor = field->property("cursorPosition").toInt();
    write.call({QJSValue(typed)});
    const QString kept = field->property("text").toString();
    if (kept != typed)
        field->setProperty("cursorPosition", int(FieldText::cursorAfter(typed, cursor, kept)));
}
