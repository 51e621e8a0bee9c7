/*
 * Maps each check id to its two-language heading through a table indexed by the enum's value, and
 * lists which checks each kind of file shows.
 */
#include "CheckTitles.h"

L title(CheckID id)
{
    // The table is indexed by int(id), so its entries must follow the enum's order; the
    // static_assert only catches a wrong count, not two entries swapped.
    static const L titles[] = {
        {"Exposure", "Exposição"},
        {"Clipped highlights", "Altas luzes queimadas"},
        {"Exposure stays steady", "Exposição estável"},
        {"White balance", "Equilíbrio de brancos"},
        {"Camera shake", "Tremor da câmara"},
        {"Smooth movement", "Movimento suave"},
        {"Holds at start and end", "Pausas no início e no fim"},
        {"Level horizon", "Horizonte direito"},
        {"Headroom & eye line", "Espaço acima da cabeça e linha dos olhos"},
        {"Focus on the face", "Foco no rosto"},
        {"Audio clipping", "Áudio a saturar"},
        {"Audio level", "Nível de áudio"},
        {"Background noise", "Ruído de fundo"},
        {"Long enough to edit", "Duração suficiente para editar"},
        {"Frame rate", "Cadência"},
        {"Shutter speed vs shake", "Velocidade vs tremor"},
        {"ISO and noise", "ISO e ruído"},
        {"File", "Ficheiro"},
    };
    static_assert(std::size(titles) == EnumTraits<CheckID>::all.size());
    return titles[int(id)];
}

QList<CheckID> checks(ReviewKind kind)
{
    if (kind == ReviewKind::photo)
        return {CheckID::exposure,  CheckID::highlights,      CheckID::horizon, CheckID::framing,
                CheckID::faceFocus, CheckID::handheldShutter, CheckID::highISO};
    // Video takes every id in EnumTraits order up to and including frameRate; the ids after it are
    // left out.
    QList<CheckID> video;
    for (CheckID id : EnumTraits<CheckID>::all) {
        video.append(id);
        if (id == CheckID::frameRate)
            break;
    }
    return video;
}
