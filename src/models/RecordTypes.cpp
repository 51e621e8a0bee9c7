// Written by tools/codegen/records.py from its table of records.

#include "store/ModelContext.h"

#include "ChecklistItem.h"
#include "GearItem.h"
#include "LessonProgress.h"
#include "ReviewRecord.h"
#include "Shoot.h"
#include "Shot.h"

const QList<const RecordSchema *> &ModelContext::schemas()
{
    // Parents before children: the order rows are inserted in.
    static const QList<const RecordSchema *> list{&GearItem::staticSchema(),       &Shoot::staticSchema(),
                                                  &Shot::staticSchema(),           &ChecklistItem::staticSchema(),
                                                  &LessonProgress::staticSchema(), &ReviewRecord::staticSchema()};
    return list;
}
