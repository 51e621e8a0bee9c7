/*
 * Holds the camera-area cards, overheating and autofocus hunting, as a table built on the first
 * call and returned by reference for FieldGuide::all() to merge.
 */
#include "FieldGuideTables.h"

// Camera: heat and autofocus.
const QList<FieldGuideCard> &FieldGuideTables::camera()
{
    // Each .id must also appear in the order list in FieldGuide::all(), or the card is never
    // shown. The .area field, not the table the card sits in, decides its section. Texts are
    // {English, Portuguese} pairs, and search reads only problem and symptom.
    static const QList<FieldGuideCard> cards = {
        {
            .id = "overheat",
            .area = FieldGuideCard::Area::camera,
            .symbol = "thermometer.sun",
            .problem = {"Camera overheating", "Câmara a sobreaquecer"},
            .symptom = {"Temperature warning in the sun or long takes.",
                        "Aviso de temperatura ao sol ou em planos longos."},
            .fixes =
                {
                    {"Shade the camera; open the screen away from the body.",
                     "Faz sombra à câmara; abre o ecrã afastado do corpo."},
                    {"Set Auto Power Off Temp. to High.", "Define a Temp. de Desligar Auto para Alta."},
                    {"Stop recording between moments.", "Para de gravar entre momentos."},
                },
        },
        {
            .id = "focus-hunt",
            .area = FieldGuideCard::Area::camera,
            .symbol = "scope",
            .problem = {"Autofocus hunting", "Autofoco a oscilar"},
            .symptom = {"Focus breathes in and out on faces.", "O foco anda para trás e para a frente nos rostos."},
            .fixes =
                {
                    {"Use face/eye AF with a tracking area on the subject.",
                     "Usa AF de rosto/olho com área de tracking no sujeito."},
                    {"Lower the AF transition speed and set subject shift sensitivity to Locked On.",
                     "Baixa a velocidade de transição do AF e define a sensibilidade à troca de sujeito para Fixo."},
                    {"For static interviews, focus then switch to manual.",
                     "Em entrevistas paradas, foca e passa para manual."},
                },
        },
    };
    // Reference to a function-local static, which stays valid for the rest of the program.
    return cards;
}
