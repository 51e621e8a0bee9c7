/*
 * Gives the maker's name for five features that advice refers to. Each named maker gets fixed
 * UTF-8 literals. Apple and every unrecognised maker get terms built from L values and turned into
 * text at the moment of the call, so their wording follows the language in effect then. Both
 * helpers fill the struct with positional braces.
 */
#include "BrandTerms.h"

#include "L.h"

namespace {

// The braces fill fields by position, so the arguments must stay in the struct's field order:
// stabilisation, cleanProfile, logProfile, subjectAF, logMonitor; a swapped pair would compile and
// put text in the wrong slot.
BrandTerms fixed(const char *stabilisation, const char *clean, const char *log, const char *af, const char *monitor)
{
    return {QString::fromUtf8(stabilisation), QString::fromUtf8(clean), QString::fromUtf8(log), QString::fromUtf8(af),
            QString::fromUtf8(monitor)};
}

// Each text() is taken now, so the result is fixed in the current language; keep the parameter
// order matched to the struct's fields, as in fixed().
BrandTerms resolved(const L &stabilisation, const L &clean, const L &log, const L &af, const L &monitor)
{
    return {stabilisation.text(), clean.text(), log.text(), af.text(), monitor.text()};
}

} // namespace

BrandTerms BrandTerms::forBrand(CameraBrand brand)
{
    switch (brand) {
    case CameraBrand::sony:
        return fixed("SteadyShot (Active for walking)", "S-Cinetone", "S-Log3", "Real-time Tracking + Eye AF",
                     "Gamma Display Assist / LUT");
    case CameraBrand::canon:
        return fixed("IBIS + Movie Digital IS", "Picture Style Neutral/Standard", "C-Log3",
                     "Dual Pixel AF + Eye Detection", "View Assist");
    case CameraBrand::nikon:
        return fixed("VR (in-body) + Electronic VR", "Picture Control Flat/Neutral", "N-Log",
                     "3D-tracking + Subject Detection", "View Assist");
    case CameraBrand::fujifilm:
        return fixed("IBIS + IS Mode Boost", "Film Simulation Eterna", "F-Log2", "Tracking AF + Subject Detection",
                     "F-Log View Assist");
    case CameraBrand::panasonic:
        return fixed("Dual I.S. / Active I.S.", "Cinelike D2", "V-Log", "Phase Hybrid AF + Recognition",
                     "V-Log View Assist / LUT");
    case CameraBrand::omSystem:
        return fixed("5-axis IBIS (+ Sync IS with IS lenses)", "Picture Mode Natural/Flat", "OM-Log400",
                     "C-AF + Subject Detection", "View Assist / LUT");
    case CameraBrand::dji:
        return fixed("Gimbal / RockSteady", "Normal", "D-Log M", "ActiveTrack", "LUT preview");
    case CameraBrand::gopro:
        return fixed("HyperSmooth", "Natural", "Log", "HyperView", "LUT");
    case CameraBrand::apple:
        return resolved(L("Action mode / Enhanced stabilisation"),
                        L("the standard video look", "o aspeto de vídeo normal"), L("Apple Log"),
                        L("tap-to-focus with AE/AF Lock", "toque para focar com Bloqueio AE/AF"),
                        L("the LUT preview in Blackmagic Camera", "a pré-visualização com LUT no Blackmagic Camera"));
    case CameraBrand::other:
        // other leaves the switch to take the generic wording after it, as does any value not
        // listed.
        break;
    }
    // These phrases are worded to sit inside a sentence such as "use a neutral picture profile",
    // because they replace a maker's own term in the advice.
    return resolved(L("in-body stabilisation", "estabilização no corpo"),
                    L("a neutral picture profile", "um perfil de imagem neutro"), L("the log profile", "o perfil log"),
                    L("subject/eye tracking AF", "AF de seguimento de sujeito/olho"),
                    L("a LUT / view assist", "uma LUT / assistente de visualização"));
}
