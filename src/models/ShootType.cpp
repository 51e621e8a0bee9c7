/*
 * Maps each shoot type to its English and Portuguese display name.
 */
#include "ShootType.h"

L label(ShootType type)
{
    switch (type) {
    case ShootType::interview:
        return L("Corporate / interview", "Corporativo / entrevista");
    case ShootType::wedding:
        return L("Wedding", "Casamento");
    case ShootType::event:
        return L("Event", "Evento");
    case ShootType::social:
        return L("Social / vertical", "Redes sociais / vertical");
    case ShootType::realEstate:
        return L("Real estate", "Imobiliário");
    case ShootType::product:
        // Product shares the fallback after the switch, so any value outside the enum also reads
        // as Product.
        break;
    }
    return L("Product", "Produto");
}
