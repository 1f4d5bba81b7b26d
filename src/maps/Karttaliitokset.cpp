/*
 * Keeps the open plan's map links in one list in memory and answers questions about it by scanning
 * that list. Lue fills the list and Tallenna writes it back; the adding and removing between them
 * touch only memory. Links are matched either by parcel key or by map and polygon, and both map
 * comparisons go through the two helpers below, so matching is the same everywhere. Parcel names
 * are not held here: they are looked up through the callback each time one is needed.
 */
#include "maps/Karttaliitokset.h"

#include "common/Presenter.h"
#include "maps/KartanAvain.h"
#include "platform/mapcad/MapFormat.h"

#include <algorithm>
#include <utility>

namespace {

// A link names its map by the map's path, whose ".dbf" may be written in any case.
bool onKartalla(const clsKartanAvaimet& liitos, const QString& kartanPolku)
{
    return platform::mapcad::withoutDataExtension(liitos.sKartanPolkunimi) ==
           platform::mapcad::withoutDataExtension(kartanPolku);
}

bool onPolygoni(const clsKartanAvaimet& liitos, const QString& kartanPolku, const QString& polygoni)
{
    // Without the cut, an ID longer than the stored width would not match its own link.
    const QString tunnus = polygoni.left(basSUUNNITELMA::polygoninPituus);
    return onKartalla(liitos, kartanPolku) && liitos.sFKeyPolygon.compare(tunnus, Qt::CaseInsensitive) == 0;
}

void varoita(const QString& teksti)
{
    common::show(common::Message{teksti, common::Icon::Warning, common::Buttons::Ok, QString(), true});
}

} // namespace

Karttaliitokset::Karttaliitokset(Lohkolista lohkolista) : lohkolista_(std::move(lohkolista))
{
}

bool Karttaliitokset::Lue(const QString& suunnitelma)
{
    liitokset_.clear();
    // Read into a list of its own, so that a read failing halfway leaves no partial links behind.
    QList<clsKartanAvaimet> luetut;
    if (!basTIEDOSTOT::LueKartanAvaimet(suunnitelma, luetut))
        return false;
    liitokset_ = std::move(luetut);
    // Runs on each successful read, so the paths held may differ from those in the file until
    // Tallenna writes them.
    PaikannaTassaKodissa();
    return true;
}

void Karttaliitokset::PaikannaTassaKodissa()
{
    // Links made under another home lead to the maps of this one; they are
    // stored so with the plan's next links.
    for (clsKartanAvaimet& liitos : liitokset_)
        liitos.sKartanPolkunimi = basKartta::KarttapolkuTassaKodissa(liitos.sKartanPolkunimi);
}

bool Karttaliitokset::Tallenna(const QString& suunnitelma) const
{
    return basTIEDOSTOT::TallennaKartanAvaimet(suunnitelma, liitokset_);
}

bool Karttaliitokset::LisaaLiitos(qint32 keyLohko, const QString& kartanPolku, const QString& polygoni)
{
    // Both rules are tested link by link in one pass. If the first link holds the polygon and the
    // second the parcel, the warning is about the polygon. Within one link the parcel is tested
    // first, so linking a pair that is already linked warns about the parcel.
    for (const clsKartanAvaimet& liitos : std::as_const(liitokset_)) {
        if (liitos.lFKeyLohko == keyLohko) {
            varoita("Lohko " + PalautaLohkonNimi(keyLohko) + " on jo liitetty toiseen karttaan.");
            return false;
        }
        if (onPolygoni(liitos, kartanPolku, polygoni)) {
            varoita("Ei voida liittää. Osoittamasi lohko on jo liitetty toiseen Aravo:n lohkoon\n(" +
                    PalautaLohkonNimi(liitos.lFKeyLohko) + ")");
            return false;
        }
    }
    return basSUUNNITELMA::LisaaKartanAvain(liitokset_, keyLohko, kartanPolku, polygoni);
}

bool Karttaliitokset::PuraLiitos(qint32 keyLohko, const QString& kartanPolku, const QString& polygoni)
{
    const auto osuu = [&](const clsKartanAvaimet& liitos) {
        // With an empty path the polygon is ignored; with a path the parcel key is ignored.
        return kartanPolku.isEmpty() ? liitos.lFKeyLohko == keyLohko : onPolygoni(liitos, kartanPolku, polygoni);
    };
    const auto kohta = std::find_if(liitokset_.cbegin(), liitokset_.cend(), osuu);
    if (kohta == liitokset_.cend())
        return false;
    liitokset_.erase(kohta);
    return true;
}

int Karttaliitokset::PuraKaikkiKartanLiitokset(const QString& kartanPolku)
{
    return int(liitokset_.removeIf([&](const clsKartanAvaimet& liitos) { return onKartalla(liitos, kartanPolku); }));
}

bool Karttaliitokset::PoistaKaikkiLiitokset()
{
    liitokset_.clear();
    return true;
}

bool Karttaliitokset::PalautaLiitetynKentat(qint32& keyLohko, QString& kartanPolku, QString& polygoni) const
{
    // An empty path makes the key the input and the path and polygon the outputs; otherwise it is
    // the other way round. The choice is kept in a flag because the path itself may be overwritten
    // below.
    const bool lohkonMukaan = kartanPolku.isEmpty();
    const auto osuu = [&](const clsKartanAvaimet& liitos) {
        return lohkonMukaan ? liitos.lFKeyLohko == keyLohko : onPolygoni(liitos, kartanPolku, polygoni);
    };
    // Searched from the back: of links 5 to A and 5 to B, added in that order, parcel 5 gives B.
    const auto viimeinen = std::find_if(liitokset_.crbegin(), liitokset_.crend(), osuu);
    if (viimeinen == liitokset_.crend())
        return false;
    if (lohkonMukaan) {
        kartanPolku = viimeinen->sKartanPolkunimi;
        polygoni = viimeinen->sFKeyPolygon;
    } else {
        keyLohko = viimeinen->lFKeyLohko;
    }
    return true;
}

QString Karttaliitokset::LiitetynLohkonNimi(const QString& kartanPolku, const QString& polygoni) const
{
    const auto viimeinen = std::find_if(liitokset_.crbegin(), liitokset_.crend(), [&](const clsKartanAvaimet& liitos) {
        return onPolygoni(liitos, kartanPolku, polygoni);
    });
    // A link whose parcel is no longer in the list also gives an empty name, so an empty result
    // does not prove that the polygon is free; OnkoKartanLohkoLiitetty tells that.
    return viimeinen == liitokset_.crend() ? QString() : PalautaLohkonNimi(viimeinen->lFKeyLohko);
}

bool Karttaliitokset::OnkoALohkoLiitetty(qint32 keyLohko) const
{
    return std::any_of(liitokset_.cbegin(), liitokset_.cend(),
                       [&](const clsKartanAvaimet& liitos) { return liitos.lFKeyLohko == keyLohko; });
}

bool Karttaliitokset::OnkoKartanLohkoLiitetty(const QString& kartanPolku, const QString& polygoni) const
{
    return std::any_of(liitokset_.cbegin(), liitokset_.cend(),
                       [&](const clsKartanAvaimet& liitos) { return onPolygoni(liitos, kartanPolku, polygoni); });
}

void Karttaliitokset::DBFaanLiitetytAvaimet(const QString& kartanPolku, QList<qint32>& avaimet) const
{
    // Keys already in the list stay, and a parcel with two links to the map comes twice.
    for (const clsKartanAvaimet& liitos : liitokset_) {
        if (onKartalla(liitos, kartanPolku))
            avaimet << liitos.lFKeyLohko;
    }
}

void Karttaliitokset::LiittamattomatLohkot(QList<qint32>& avaimet) const
{
    // The rows are fetched once, then the links are scanned for each row.
    for (const LohkolistanRivi& rivi : lohkolistanRivit()) {
        if (!OnkoALohkoLiitetty(rivi.keyLohko))
            avaimet << rivi.keyLohko;
    }
}

void Karttaliitokset::SuunnitelmanKarttojenNimet(QStringList& nimet) const
{
    nimet.clear();
    for (const clsKartanAvaimet& liitos : liitokset_) {
        if (!nimet.contains(liitos.sKartanPolkunimi))
            nimet << liitos.sKartanPolkunimi;
    }
}

QString Karttaliitokset::PalautaLiitettyTila(const QString& juuri) const
{
    return liitokset_.isEmpty() ? QString() : basKartta::PalautaKartanTila(liitokset_.first().sKartanPolkunimi, juuri);
}

QString Karttaliitokset::PalautaLohkonNimi(qint32 keyLohko) const
{
    for (const LohkolistanRivi& rivi : lohkolistanRivit()) {
        if (rivi.keyLohko == keyLohko)
            return rivi.nimi.trimmed();
    }
    return {};
}

QList<LohkolistanRivi> Karttaliitokset::lohkolistanRivit() const
{
    // Without a callback there are no rows: parcel names come out empty and no parcel is listed as
    // unlinked.
    return lohkolista_ ? lohkolista_() : QList<LohkolistanRivi>();
}
