/*
 * Builds the reader-facing move list once from the two raw groups and answers lookups by MoveID
 * from that list.
 */
#include "MovementLibrary.h"

const QList<CameraMove> &MovementLibrary::all()
{
    // The immediately invoked lambda runs only on first use, so the side-view change is made once,
    // to the cached concatenated copy, and never to the groups themselves.
    static const QList<CameraMove> moves = [] {
        QList<CameraMove> list = groupA() + groupB();
        // Vertical moves read better from the side than from above.
        for (MoveID vertical : {MoveID::tilt, MoveID::boom}) {
            auto it =
                std::find_if(list.begin(), list.end(), [vertical](const CameraMove &m) { return m.id == vertical; });
            // A vertical move missing from the groups is skipped instead of dereferencing end().
            if (it != list.end())
                it->diagram = CameraMove::DiagramView::side;
        }
        return list;
    }();
    return moves;
}

std::optional<CameraMove> MovementLibrary::move(MoveID id)
{
    for (const CameraMove &m : all())
        if (m.id == id)
            return m;
    return std::nullopt;
}
