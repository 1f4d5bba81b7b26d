/*
 * Runs the picking of a content row: rows from two databases are filtered into lines, the chosen
 * line fills the fields k, and k is read out as the pick. HaeSadonPitoisuudet comes first, then
 * the filters and the line choice, then hyvaksy and valinta. The lines hold keys into rivit_, so
 * the list has to be refilled after the rows, the group or the filters change. The state survives
 * from one picking to the next, and kayttajanTietokanta_ tells whether the rows still belong to
 * the plan.
 */
#include "records/PitoisuusvalintaMalli.h"

#include "common/NumberText.h"
#include "common/Presenter.h"
#include "plandb/Tasetaulut.h"
#include "plandb/Tasetiedot.h"

using namespace basTaselaskenta;

namespace {

// The crop's name the list is searched for: a few crops by themselves, silage
// and hay by their kind; none for any other crop.
QString haettavaNimi(const QString& kasvi)
{
    // The results are in lower case as well, because HaeSadonPitoisuudet compares them with
    // lowered row names.
    const QString nimi = kasvi.toLower();
    if (QStringList{"ruis", "ohra", "kaura", "kevätvehnä", "syysvehnä"}.contains(nimi))
        return nimi;
    // The first nine letters decide, so a name with anything after "säilörehu" still finds the
    // plain silage row.
    if (nimi.left(9) == "säilörehu")
        return "säilörehu";
    if (nimi.left(10) == "kuivaheinä")
        return "heinä";
    return {};
}

} // namespace

bool PitoisuusvalintaMalli::LuePitoisuusrivit()
{
    // Both reads fill this local list, and it replaces rivit_ only when all steps have succeeded;
    // a failure leaves the former rows and groups in use.
    QList<clsTaseSadonPitoisuusAlkio> luetut;
    if (!LueKasvienRavinnepitoisuudet(ohjelmanTietokanta_, true, luetut, false))
        return false;
    // The table must exist before the user's rows are read from it, and it is created only when it
    // is missing.
    if (!OnkoNimiketauluOlemassa(kayttajanTietokanta_) && !LuoSadonRavinnetaulu(kayttajanTietokanta_))
        return false;
    if (!LueKasvienRavinnepitoisuudet(kayttajanTietokanta_, false, luetut, true))
        return false;
    rivit_ = std::move(luetut);
    ryhmat_.clear();
    // The old index pointed into the old groups. lista_ still has its old lines at this point, so
    // the caller must choose a group and refill it.
    valittuRyhma_ = -1;
    if (!rivit_.isEmpty())
        ryhmat_ = QStringList{KaikkiKasviryhmat} + PitoisuusrivienRyhmat(rivit_);
    return true;
}

bool PitoisuusvalintaMalli::HaeSadonPitoisuudet(const QString& vsOhjelmanTietokanta,
                                                const QString& vsKayttajanTietokanta,
                                                const QString& vsSuunnitelmanKasvi)
{
    // Compared before the member is overwritten below; afterwards the two would be equal.
    const bool toinenSuunnitelma = vsKayttajanTietokanta != kayttajanTietokanta_;
    ohjelmanTietokanta_ = vsOhjelmanTietokanta;
    kayttajanTietokanta_ = vsKayttajanTietokanta;
    // The list is also empty when the filters hide every row, so the next picking then reads again
    // and switches both kinds back on.
    if (toinenSuunnitelma || lista_.isEmpty()) {
        if (!LuePitoisuusrivit()) {
            // Nothing read is kept, so that the next picking tries again.
            kayttajanTietokanta_.clear();
            return false;
        }
        taulukko_ = true;
        omat_ = true;
        valittuRyhma_ = ryhmat_.isEmpty() ? -1 : 0;
        taytaLista();
        TyhjennaPitoisuuskentat(k);
    }

    const QString haettava = haettavaNimi(vsSuunnitelmanKasvi);
    if (!haettava.isEmpty()) {
        // One line can be selected: the last one of the name stays, shown.
        for (qsizetype i = 0; i < lista_.size(); ++i) {
            const auto* rivi = HaePitoisuusrivi(rivit_, lista_[i].avain);
            if (rivi && rivi->sKasvinNimi.toLower() == haettava)
                valitseRivi(int(i));
        }
    }
    hyvaksytty_ = false;
    return true;
}

QString PitoisuusvalintaMalli::ryhma() const
{
    // An index out of range gives an empty group, and the list then shows only rows whose group is
    // blank.
    return valittuRyhma_ >= 0 && valittuRyhma_ < ryhmat_.size() ? ryhmat_[valittuRyhma_] : QString();
}

void PitoisuusvalintaMalli::taytaLista()
{
    lista_ = TaytaPitoisuuslista(rivit_, ryhma(), taulukko_, omat_);
    // The chosen index belonged to the old lines.
    valittuRivi_ = -1;
}

void PitoisuusvalintaMalli::valitseRyhma(int indeksi)
{
    valittuRyhma_ = indeksi;
    // The emptied fields make hyvaksy refuse until they are filled again, so a row of the former
    // filter is not accepted by accident.
    TyhjennaPitoisuuskentat(k);
    taytaLista();
}

void PitoisuusvalintaMalli::naytaOmatRivit(bool paalla)
{
    omat_ = paalla;
    TyhjennaPitoisuuskentat(k);
    taytaLista();
}

void PitoisuusvalintaMalli::naytaTaulukkoarvot(bool paalla)
{
    taulukko_ = paalla;
    TyhjennaPitoisuuskentat(k);
    taytaLista();
}

void PitoisuusvalintaMalli::valitseRivi(int rivi)
{
    if (rivi < 0 || rivi >= lista_.size())
        return;
    valittuRivi_ = rivi;
    if (const auto* pitoisuus = HaePitoisuusrivi(rivit_, lista_[rivi].avain))
        NaytaPitoisuusriviLomakkeella(k, *pitoisuus);
}

bool PitoisuusvalintaMalli::hyvaksy()
{
    // Protein may be empty, because valinta does not use it. Whether the figures are numeric is
    // not tested until valinta.
    if (k.txtNimi.isEmpty() || k.txtKuivaAine.isEmpty() || k.txtNPros.isEmpty() || k.txtPPros.isEmpty()) {
        common::show("Valitse kasvi listasta.", common::Icon::Information);
        return false;
    }
    hyvaksytty_ = true;
    return true;
}

void PitoisuusvalintaMalli::hylkaa()
{
    *this = PitoisuusvalintaMalli();
}

void PitoisuusvalintaMalli::omatRivitMuuttuivat()
{
    // The name is taken before the reading, which resets the index. The group is then looked up by
    // name, as its place may shift: the one at 3 is found at 2 if an earlier group vanished.
    const QString valittu = ryhma();
    // After a failed reading the old rows, lines and fields stay in use together.
    if (!LuePitoisuusrivit())
        return;
    const auto paikka = ryhmat_.indexOf(valittu);
    valittuRyhma_ = paikka >= 0 ? int(paikka) : (ryhmat_.isEmpty() ? -1 : 0);
    taytaLista();
    TyhjennaPitoisuuskentat(k);
}

std::optional<Pitoisuusvalinta> PitoisuusvalintaMalli::valinta() const
{
    for (const QString* luku : {&k.txtKuivaAine, &k.txtNPros, &k.txtPPros})
        if (!PERUS::OnkoNumeerinen(*luku)) {
            NaytaLukuvirhe("Sadon ravinnepitoisuudet");
            return std::nullopt;
        }
    return Pitoisuusvalinta{k.txtNimi, PERUS::Desimaaliluvuksi(k.txtKuivaAine.trimmed()),
                            PERUS::Desimaaliluvuksi(k.txtNPros.trimmed()),
                            PERUS::Desimaaliluvuksi(k.txtPPros.trimmed()), k.lblKayttajanAnalyysi};
}
