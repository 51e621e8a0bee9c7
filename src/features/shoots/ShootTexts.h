#pragma once

#include "L.h"
#include "ShootType.h"
#include "ShootVocabulary.h"

#include <QDateTime>
#include <QString>

// Words and symbols the shoot screens share: the type tiles, the list rows and
// the detail header all name a shoot type the same way.
namespace ShootTexts {

QString typeSymbol(ShootType type);
L typeLabel(ShootType type);
L mediumWord(ShootMedium medium);
// The short framing code of the shot rows and the shot editor, the same in both languages.
QString sizeCode(ShotSize size);
// What the shot editor's title field shows while the title is empty.
L shotTitlePlaceholder();
// A shoot's day and call time in the list row: abbreviated date, short time.
QString rowDate(const QDateTime &date);

} // namespace ShootTexts
