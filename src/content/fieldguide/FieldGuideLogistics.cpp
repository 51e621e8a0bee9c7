/*
 * Holds the three logistics cards (battery, card and running-late) as a table built once.
 * FieldGuide::all() merges it with the other topics and reorders the cards by id.
 */
#include "FieldGuideTables.h"

// Logistics: power, cards and the schedule.
const QList<FieldGuideCard> &FieldGuideTables::logistics()
{
    // These ids are the keys that FieldGuide::all() matches against its order list. In that list
    // battery and card come before the camera cards and running-late comes after nervous, so this
    // table's order is not the guide's order. A new card needs an entry there too. Texts are
    // {English, Portuguese} pairs, and the star in the running-late fix is plain text in both
    // languages. Searching "bateria" in Portuguese finds the battery card through both its problem
    // and its symptom.
    static const QList<FieldGuideCard> cards = {
        {
            .id = "battery",
            .area = FieldGuideCard::Area::logistics,
            .symbol = "battery.25",
            .problem = {"Running out of battery", "A ficar sem bateria"},
            .symptom = {"Last battery at 20%, hours left.", "Última bateria a 20%, ainda faltam horas."},
            .fixes =
                {
                    {"Power the A7 V over USB-C PD from a power bank.",
                     "Alimenta a A7 V por USB-C PD a partir de um power bank."},
                    {"Turn off stabilisation and lower screen brightness.",
                     "Desliga a estabilização e baixa o brilho do ecrã."},
                    {"Prioritise must-have shots; charge spares during breaks.",
                     "Prioriza os planos obrigatórios; carrega baterias nas pausas."},
                },
        },
        {
            .id = "card",
            .area = FieldGuideCard::Area::logistics,
            .symbol = "sdcard",
            .problem = {"Card full or card error", "Cartão cheio ou com erro"},
            .symptom = {"Can't record, or a card warning.", "Não grava, ou aviso de cartão."},
            .fixes =
                {
                    {"Never format a card that isn't backed up twice.", "Nunca formates um cartão sem duas cópias."},
                    {"Swap the card, label the full one, keep it separate.",
                     "Troca o cartão, identifica o cheio e guarda-o à parte."},
                    {"Drop to a lower bitrate codec if you're truly out of space.",
                     "Baixa para um codec com menos débito se estiveres mesmo sem espaço."},
                },
        },
        {
            .id = "running-late",
            .area = FieldGuideCard::Area::logistics,
            .symbol = "clock.badge.exclamationmark",
            .problem = {"Running behind schedule", "Atraso no horário"},
            .symptom = {"Half the day gone, half the shots left.", "Metade do dia passou, faltam metade dos planos."},
            .fixes =
                {
                    {"Shoot only the ★ must-haves first.", "Filma primeiro só os ★ obrigatórios."},
                    {"Combine setups: shoot several shots from one position.",
                     "Junta montagens: faz vários planos da mesma posição."},
                    {"Tell the client early and agree what to drop.", "Avisa o cliente cedo e combinem o que cortar."},
                },
        },
    };
    // Returns the same list on every call; it is built on the first call.
    return cards;
}
