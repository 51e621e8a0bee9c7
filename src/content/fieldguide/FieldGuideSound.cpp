/*
 * Holds the four sound-area cards (echo, background noise, lav rustle and wind) as a table built
 * once. FieldGuide::all() places them straight after the light cards in its order list.
 */
#include "FieldGuideTables.h"

// Sound: rooms, background noise, lav handling and wind.
const QList<FieldGuideCard> &FieldGuideTables::sound()
{
    // An id is a key, not displayed text. The "hvac" card's problem reads "Background hum or
    // noise", so searching "hum" or "zumbido" finds it but searching "hvac" does not. A Portuguese
    // search for "lapela" finds only rustle, because echo and wind mention lavs only in their
    // fixes, which search never reads. The long Portuguese hvac fix is two adjacent literals that
    // the compiler joins into one string.
    static const QList<FieldGuideCard> cards = {
        {
            .id = "echo",
            .area = FieldGuideCard::Area::sound,
            .symbol = "speaker.wave.3",
            .problem = {"Echoey room", "Sala com eco"},
            .symptom = {"Voice sounds hollow and distant.", "A voz soa oca e distante."},
            .fixes =
                {
                    {"Use a lav, never the on-camera mic.", "Usa lapela, nunca o microfone da câmara."},
                    {"Add soft things: rugs, curtains, blankets off camera.",
                     "Acrescenta coisas macias: tapetes, cortinas, mantas fora de quadro."},
                    {"Choose a smaller, furnished room.", "Escolhe uma sala mais pequena e mobilada."},
                },
        },
        {
            .id = "hvac",
            .area = FieldGuideCard::Area::sound,
            .symbol = "fan",
            .problem = {"Background hum or noise", "Zumbido ou ruído de fundo"},
            .symptom = {"Constant hiss from AC, fridge or traffic.",
                        "Chiado constante do ar condicionado, frigorífico ou trânsito."},
            .fixes =
                {
                    {"Ask to switch off AC/fridges during takes (put your car keys in the fridge so you remember!).",
                     "Pede para desligar AC/frigoríficos durante os planos (põe as chaves do carro no frigorífico para "
                     "não te esqueceres!)."},
                    {"Enable the low-cut filter (80–100 Hz).", "Ativa o filtro de graves (80–100 Hz)."},
                    {"Record room tone to clean it in post.", "Grava som ambiente para limpar na pós."},
                },
        },
        {
            .id = "rustle",
            .area = FieldGuideCard::Area::sound,
            .symbol = "tshirt",
            .problem = {"Lav rustle", "Roçar da lapela"},
            .symptom = {"Scratching sounds when the subject moves.", "Sons de arranhar quando o sujeito se mexe."},
            .fixes =
                {
                    {"Tape the cable in a loop so it can't pull on the capsule.",
                     "Prende o cabo em laço com fita para não puxar a cápsula."},
                    {"Use a lav concealer or move it outside the clothing.",
                     "Usa um suporte de ocultação ou põe a lapela por fora da roupa."},
                    {"Avoid synthetic fabrics and necklaces near the mic.",
                     "Evita tecidos sintéticos e colares perto do microfone."},
                },
        },
        {
            .id = "wind",
            .area = FieldGuideCard::Area::sound,
            .symbol = "wind",
            .problem = {"Wind noise outdoors", "Ruído de vento no exterior"},
            .symptom = {"Rumbling, popping audio.", "Áudio com estrondos e estalos."},
            .fixes =
                {
                    {"Use furry windscreens on every mic.", "Usa protetores de pelo em todos os microfones."},
                    {"Shield the subject with a wall or car.", "Protege o sujeito com uma parede ou um carro."},
                    {"Lav under clothing is naturally protected.",
                     "A lapela por baixo da roupa fica naturalmente protegida."},
                },
        },
    };
    // Built on the first call and returned by reference on every call after that.
    return cards;
}
