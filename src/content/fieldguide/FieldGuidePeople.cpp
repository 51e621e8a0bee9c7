/*
 * Holds the two people-area cards, a nervous interviewee and a refusal to be filmed, as a table
 * built on the first call.
 */
#include "FieldGuideTables.h"

// People: nervous interviewees and those who do not want to be filmed.
const QList<FieldGuideCard> &FieldGuideTables::people()
{
    // Both ids appear in the order list in FieldGuide::all(), which shows nervous before
    // running-late and no-permission last. The escaped quotes are part of the displayed text. A
    // search for "filmed", or "filmado" in Portuguese, finds the refusal card through its problem
    // text.
    static const QList<FieldGuideCard> cards = {
        {
            .id = "nervous",
            .area = FieldGuideCard::Area::people,
            .symbol = "person.wave.2",
            .problem = {"Nervous interviewee", "Entrevistado nervoso"},
            .symptom = {"Stiff answers, looking at the lens.", "Respostas rígidas, a olhar para a objetiva."},
            .fixes =
                {
                    {"Chat for 5 minutes with the camera rolling before the real questions.",
                     "Conversa 5 minutos com a câmara a gravar antes das perguntas a sério."},
                    {"Ask them to look at you, not the camera.", "Pede-lhe para olhar para ti, não para a câmara."},
                    {"Ask for stories (\"tell me about a time…\") rather than facts.",
                     "Pede histórias (\"conta-me uma vez em que…\") em vez de factos."},
                },
        },
        {
            .id = "no-permission",
            .area = FieldGuideCard::Area::people,
            .symbol = "hand.raised",
            .problem = {"Someone doesn't want to be filmed", "Alguém não quer ser filmado"},
            .symptom = {"A guest or staff member objects.", "Um convidado ou funcionário opõe-se."},
            .fixes =
                {
                    {"Respect it immediately and apologise.", "Respeita de imediato e pede desculpa."},
                    {"Note who it is and avoid them in the edit.", "Anota quem é e evita-o na edição."},
                    {"Get signed releases from featured people.",
                     "Recolhe autorizações assinadas das pessoas em destaque."},
                },
        },
    };
    // The reference stays valid for the program's life.
    return cards;
}
