/*
 * Keeps one fixed list of care texts and fills either kind of list widget with it. Both fillers
 * clear the widget first, so a second call replaces the lines instead of doubling them.
 */
#include "records/ui/basMallit.h"

#include <QComboBox>
#include <QListWidget>

namespace basMallit {

const QStringList& ValmiitMerkinnat()
{
    // Built on the first call and shared by later ones, so the returned reference stays valid
    // after the function ends.
    static const QStringList tekstit{"Rikkakasviruiskutus ", "Tuhohyönteisruiskutus ",
                                     "Kasvitautiruiskutus ", "Juolavehnä torjuntaruiskutus ",
                                     "Kesantomuokkaus ",     "Viherkesannon niitto ",
                                     "Kesannon kyntö ",      "Kesannon muokkaus ",
                                     "Rivivälien haraus ",   "Multaus ",
                                     "Rikkakasvien niitto ", "Rikkakasvien kitkentä ",
                                     "Hukkakauratarkastus "};
    return tekstit;
}

void TaytaValmiitMerkinnat(QComboBox& lista)
{
    lista.clear();
    lista.addItems(ValmiitMerkinnat());
}

void TaytaValmiitMerkinnat(QListWidget& lista)
{
    lista.clear();
    lista.addItems(ValmiitMerkinnat());
}

} // namespace basMallit
