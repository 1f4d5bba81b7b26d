#pragma once

#include "plandb/KalkitusTietue.h"
#include "plandb/KalkkilajiTietue.h"

#include <QList>
#include <QString>

// Liming arithmetic. A lime need is in tonnes of ground limestone per hectare;
// a lime type's factor turns it into tonnes of that type. The soil texts are
// those of a sample ("AS, aitosavi", "vm, vähämultainen", "s, savinen", "Hyvä"),
// compared without the blanks around them.
namespace basKALKKI {

// How much the soil resists a pH rise: 0 when the soil type and organic matter
// give no factor (a mineral soil without organic matter, say).
int Maakerroin(const QString& maalaji, const QString& multavuus, const QString& etuliite);

// The lime need for the rise, a whole number of tonnes per hectare, rounded
// down from half a tonne; without a soil factor the user is told and -1 given.
qint16 LaskeKalkitusmaara(float nousu, const QString& maalaji, const QString& multavuus, const QString& etuliite);

// The pH expected after liming with the amount of the type, one decimal as the
// program writes numbers (" 6.4"); " ?" without a soil factor, with a factor of
// 0 and for a result above 8 or below 4.
QString ArvioiPHKalkituksenJalkeen(float pH, float tHa, float kerroin, const QString& maalaji, const QString& multavuus,
                                   const QString& etuliite);

// The pH range of a class on the soil; false, bounds untouched, when the class
// or soil type is not given, or the organic matter on a mineral soil.
bool PHvaliLuokasta(const QString& luokka, const QString& maalaji, const QString& multavuus, float& ala, float& yla);

// The pH class of a measured pH on the soil; false, class untouched, when the
// soil type is not given or the organic matter on a mineral soil.
bool PaatteleMaanPHLeima(QString& luokka, float pH, const QString& maalaji, const QString& multavuus);

// No crop, no lime type, no amounts; the keys stay.
void TyhjennaKalkitusTietue(KalkitusTietue& tietue);

// The lines of the information box that shows a stored plan; with `onJoSuunnitelma`
// they begin by telling that the parcel already has one.
QString KalkitussuunnitelmanTeksti(const KalkitusTietue& tietue, bool onJoSuunnitelma);
// Reads the parcel's plan into the global record and shows it; nothing is shown
// when the parcel has none.
void NaytaKalkitussuunnitelma(const QString& polku, const QString& keyLohkoTeksti, bool onJoSuunnitelma);

// The lime types the liming window offers: the shared database's, or the
// built-in ones when its table is empty or cannot be read.
QList<KalkkilajiTietue> KalkkilajitValintaan(const QString& polku, const QList<KalkkilajiTietue>& sisaanrakennetut);

} // namespace basKALKKI
