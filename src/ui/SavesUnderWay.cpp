#include "SavesUnderWay.h"

SavesUnderWay &SavesUnderWay::instance()
{
    static SavesUnderWay shared;
    return shared;
}

void SavesUnderWay::began() { ++m_count; }

void SavesUnderWay::ended(bool written)
{
    if (m_count > 0)
        --m_count;
    emit saveEnded(written);
}
