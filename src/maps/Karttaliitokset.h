#pragma once

#include "maps/KartanPolut.h"
#include "plandb/KartanAvaimet.h"
#include "plandb/Lohkot.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

// Gives the rows of the plan window's parcel list as they stand, in list order;
// a row's text begins with the parcel name and a ";".
using Lohkolista = std::function<QList<LohkolistanRivi>()>;

// The map links of the open plan, as the plan window holds them between reading
// and storing the plan's links. Every change stays in memory until Tallenna.
//
// Rules kept: a parcel has at most one link, and a polygon of a map (path and
// polygon ID together) at most one parcel. Map paths are compared exactly, since
// two paths differing in case are two files here; polygon IDs are generated
// ("F" and seven digits), so they are compared without regard to case, which
// also matches links whose ID was written in another case. A path is stored and
// compared whole, however long; an ID given here is compared in the form it
// would be stored in (cut to its width).
class Karttaliitokset {
public:
    explicit Karttaliitokset(Lohkolista lohkolista = {});

    // The links in the order they were read and then added.
    const QList<clsKartanAvaimet>& mcolKarttojenLiitokset() const { return liitokset_; }

    // Replaces the links with those of the plan file. On failure (reported) no links are held.
    bool Lue(const QString& suunnitelma);
    // Leads each link to its map under this home's maps folder where one lies
    // there now (a home copied or its old copy gone since the links were read).
    void PaikannaTassaKodissa();
    // Rewrites the plan file's links with these.
    bool Tallenna(const QString& suunnitelma) const;

    // Adds a link unless one of the two rules stands in the way; the first link
    // that breaks either rule decides which warning is shown.
    bool LisaaLiitos(qint32 keyLohko, const QString& kartanPolku, const QString& polygoni);
    // With an empty path removes the first link of the parcel; otherwise the first
    // link of the polygon, whatever its parcel. False when none matches.
    bool PuraLiitos(qint32 keyLohko, const QString& kartanPolku, const QString& polygoni);
    // Removes every link to the map and tells how many went.
    int PuraKaikkiKartanLiitokset(const QString& kartanPolku);
    bool PoistaKaikkiLiitokset();

    // With an empty path gives the path and polygon linked to the parcel; otherwise
    // the parcel linked to the polygon. The last matching link answers; nothing
    // changes when none matches (false).
    bool PalautaLiitetynKentat(qint32& keyLohko, QString& kartanPolku, QString& polygoni) const;
    // The name of the parcel linked to the polygon (last match); empty when none.
    QString LiitetynLohkonNimi(const QString& kartanPolku, const QString& polygoni) const;
    bool OnkoALohkoLiitetty(qint32 keyLohko) const;
    bool OnkoKartanLohkoLiitetty(const QString& kartanPolku, const QString& polygoni) const;
    // Appends the parcel key of every link to the map, in link order.
    void DBFaanLiitetytAvaimet(const QString& kartanPolku, QList<qint32>& avaimet) const;
    // Appends, in list order, the key of every listed parcel without a link.
    void LiittamattomatLohkot(QList<qint32>& avaimet) const;
    // Replaces the names with the linked maps' paths, each once, in order of first appearance.
    void SuunnitelmanKarttojenNimet(QStringList& nimet) const;
    // The farm of the first link's map; empty when the plan has no links.
    QString PalautaLiitettyTila(const QString& juuri = basKartta::KarttojenKansionPolku()) const;
    // The name on the first list row of the parcel: the text before its first ";",
    // trimmed (the whole text when it has none); empty when no row has the key.
    QString PalautaLohkonNimi(qint32 keyLohko) const;

private:
    QList<LohkolistanRivi> lohkolistanRivit() const;

    Lohkolista lohkolista_;
    QList<clsKartanAvaimet> liitokset_;
};
