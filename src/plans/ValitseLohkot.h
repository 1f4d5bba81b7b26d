#pragma once

#include "common/Vapaatlista.h"
#include "plandb/Kasviryhmat.h"
#include "plandb/Lohkot.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <optional>

class Karttaliitokset;
class Suunnitelmahakemisto;

// The rules of choosing parcels by their crop, apart from the dialog that asks:
// a parcel line's crop, the crops a list offers, the lines a choice selects and
// what a choice on the map gives.
namespace plans::ValitseLohkot {

// The crop list's line for the parcels without a crop.
inline const QString EiSuunniteltu = QStringLiteral("ei suunniteltu");
inline const QString KartallaEiSuunniteltuja =
    QStringLiteral("Kartalla ei ole yhtään suunniteltua lohkoa. Valintalomaketta ei voida näyttää.");

// What a parcel line says of its crop.
using lohkolista::Kasvi;

// The crop list: each crop once, in the order first met, with "ei suunniteltu"
// first when asked. With a group, a crop is taken only from a parcel whose plan
// index entry is of that group.
QStringList Kasvilista(const QList<LohkolistanRivi>& rivit, bool naytaVapaat,
                       std::optional<plandb::Kasviryhma> vainRyhmasta, const Suunnitelmahakemisto& hakemisto);

// Which lines a choice selects: a line of a chosen crop, or a line without a
// crop when "ei suunniteltu" is chosen. One flag per line.
QList<bool> ValittavatRivit(const QList<LohkolistanRivi>& rivit, const QStringList& valitutKasvit);

// The crops of the lines whose parcel is drawn on the map, each once in the
// order first met; no "ei suunniteltu".
QStringList KartanKasvit(const QList<LohkolistanRivi>& rivit, const QSet<qint32>& lohkojoukko);

// A choice on the map: the chosen parcels and the crop filters.
struct Kartanvalinta {
    QList<qint32> lohkot;
    QStringList suodattimet;
};
// For every line and every chosen crop the crop goes to the filters (so once per
// line); a line of that crop whose parcel is linked to the current map file adds
// its key. Map paths are compared exactly: two paths differing in case are two files.
Kartanvalinta KartanValinta(const QList<LohkolistanRivi>& rivit, const QStringList& valitutKasvit,
                            const Karttaliitokset& liitokset, const QString& nykyinenKartta);

} // namespace plans::ValitseLohkot
