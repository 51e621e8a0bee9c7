/*
 * Holds the five light-area cards as a table built on the first call and kept for the program's
 * life. FieldGuide::all() copies them into its own list by id, so the order here does not decide
 * the order the guide shows.
 */
#include "FieldGuideTables.h"

// Light: backlight, colour, flicker, hard sun and subjects pressed against a wall.
const QList<FieldGuideCard> &FieldGuideTables::light()
{
    // Designated initializers must follow the declaration order of FieldGuideCard's members, so
    // keep .id, .area, .symbol, .problem, .symptom and .fixes in this sequence. Each id is looked
    // up from the order list in FieldGuide::all(). Renaming one here but not there drops the card
    // and leaves a default card in its old slot. The .area field decides the section. Only problem
    // and symptom are searched: "window" finds backlit in English and "janela" finds it in
    // Portuguese. A word found only in fixes, such as "reflector", finds nothing.
    static const QList<FieldGuideCard> cards = {
        {
            .id = "backlit",
            .area = FieldGuideCard::Area::light,
            .symbol = "sun.max",
            .problem = {"Subject backlit by a window", "Sujeito em contraluz com uma janela"},
            .symptom = {"Bright window, dark face.", "Janela muito clara, rosto escuro."},
            .fixes =
                {
                    {"Turn the subject to face the window, or move the camera so the window is to the side.",
                     "Vira o sujeito para a janela, ou move a câmara para a janela ficar de lado."},
                    {"Add your LED as key light on the face.", "Usa o teu LED como luz principal no rosto."},
                    {"Expose for the face; let the window go bright, or shoot HLG/log to hold it.",
                     "Expõe para o rosto; deixa a janela clara, ou filma em HLG/log para a segurar."},
                },
        },
        {
            .id = "mixed",
            .area = FieldGuideCard::Area::light,
            .symbol = "lightbulb.2",
            .problem = {"Mixed colour light", "Luz de cores misturadas"},
            .symptom = {"Face half blue, half orange.", "Rosto meio azul, meio laranja."},
            .fixes =
                {
                    {"Turn off the lights that don't match, or close the blinds.",
                     "Desliga as luzes que não combinam, ou fecha os estores."},
                    {"Set your LED to the dominant source (5600K daylight / 3200K tungsten).",
                     "Acerta o LED à fonte dominante (5600K luz do dia / 3200K tungsténio)."},
                    {"Set white balance manually to that source.",
                     "Define o equilíbrio de brancos manualmente para essa fonte."},
                },
        },
        {
            .id = "flicker",
            .area = FieldGuideCard::Area::light,
            .symbol = "waveform.path",
            .problem = {"Flickering or banding", "Tremulação ou bandas"},
            .symptom = {"Dark bands roll through the image under LEDs or fluorescents.",
                        "Bandas escuras passam pela imagem com LEDs ou fluorescentes."},
            .fixes =
                {
                    {"In Portugal (50 Hz) use 1/50 or 1/100 shutter.",
                     "Em Portugal (50 Hz) usa obturador a 1/50 ou 1/100."},
                    {"Shoot at 25 or 50 fps.", "Filma a 25 ou 50 fps."},
                    {"Use Sony's Variable Shutter / anti-flicker to fine-tune.",
                     "Usa o Variable Shutter / anti-flicker da Sony para afinar."},
                },
        },
        {
            .id = "harsh-sun",
            .area = FieldGuideCard::Area::light,
            .symbol = "sun.max.trianglebadge.exclamationmark",
            .problem = {"Harsh midday sun", "Sol forte ao meio-dia"},
            .symptom = {"Squinting, hard shadows under the eyes.",
                        "Olhos semicerrados, sombras duras debaixo dos olhos."},
            .fixes =
                {
                    {"Move to open shade.", "Muda para uma sombra aberta."},
                    {"Put the sun behind the subject and bounce light back with a reflector.",
                     "Põe o sol atrás do sujeito e devolve luz com um refletor."},
                    {"Use the reflector's diffuser over the subject.",
                     "Usa o difusor do refletor por cima do sujeito."},
                },
        },
        {
            .id = "wall",
            .area = FieldGuideCard::Area::light,
            .symbol = "rectangle.portrait",
            .problem = {"Subject too close to the wall", "Sujeito demasiado perto da parede"},
            .symptom = {"Flat image, shadow on the wall, no depth.",
                        "Imagem plana, sombra na parede, sem profundidade."},
            .fixes =
                {
                    {"Pull the subject 1.5–2 m forward.", "Afasta o sujeito 1,5–2 m da parede."},
                    {"Shoot diagonally across the room for a deeper background.",
                     "Filma na diagonal da sala para um fundo mais profundo."},
                    {"Add a practical lamp behind them.", "Acrescenta um candeeiro atrás."},
                },
        },
    };
    // Callers copy what they need from this reference. The list is const and never changes after
    // it is first built.
    return cards;
}
