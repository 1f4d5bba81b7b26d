/*
 * Keeps the rows read from the plan, the list lines made from them and the edit fields in step. A
 * line leads to its row by key, and the row fills the fields. Accepting or deleting writes to the
 * plan first, then reads the rows again and rebuilds the list, so the list shows what was stored.
 * The texts shown for a row's four figures are remembered with their numbers, so that checking and
 * saving can tell an untouched figure from a typed one.
 */
#include "records/KayttajanOmatMalli.h"

#include "common/NumberRules.h"
#include "common/NumberText.h"
#include "common/Presenter.h"
#include "plandb/Taseavaimet.h"
#include "plandb/Tasetiedot.h"

using namespace basTaselaskenta;

namespace {

// A longer group name is cut to this length at saving, without telling the user.
constexpr int RyhmanPituus = 50;

} // namespace

// The groups and the path are replaced before the read, so a failed read leaves those new while
// the rows, the list and the changed flag stay as they were.
bool KayttajanOmatMalli::PaivitaKayttajanRivit(const QStringList& kutsujanRyhmat, const QString& vsAvattavaTietokanta)
{
    ryhmat_.clear();
    for (const QString& ryhma : kutsujanRyhmat)
        if (ryhma.trimmed() != KaikkiKasviryhmat)
            ryhmat_ << ryhma;
    polku_ = vsAvattavaTietokanta;
    if (!lueRivit()) {
        common::show("Käyttäjän ravinnepitoisuuksille varattua tiedostoa ei voitu avata.", common::Icon::Warning);
        return false;
    }
    taytaLista();
    AsetaMuokkaustila(false);
    muutettu_ = false;
    return true;
}

bool KayttajanOmatMalli::lueRivit()
{
    // Read into a local list so that a failure leaves the earlier rows in place.
    QList<clsTaseSadonPitoisuusAlkio> luetut;
    if (!LueKasvienRavinnepitoisuudet(polku_, true, luetut, true))
        return false;
    rivit_ = std::move(luetut);
    return true;
}

void KayttajanOmatMalli::taytaLista()
{
    lista_ = TaytaPitoisuuslista(rivit_, KaikkiKasviryhmat, false, true);
    // The old index pointed into the replaced list; callers that want a selection must choose a
    // line again afterwards.
    valittuRivi_ = -1;
}

void KayttajanOmatMalli::AsetaMuokkaustila(bool paalla)
{
    muokkaustila_ = paalla;
}

void KayttajanOmatMalli::lisaa()
{
    AsetaMuokkaustila(true);
    TyhjennaPitoisuuskentat(k);
    // With no remembered texts, no figure of the new row can pass for an untouched one. The
    // selected line is kept, so cancelling can return to it.
    naytetyt_ = {};
    tila_ = 1;
}

void KayttajanOmatMalli::korjaa()
{
    // The key field must hold a positive key too, since saving a correction takes its target from
    // there.
    if (valittuRivi_ < 0 || k.lblAvain.toInt() <= 0) {
        common::inform("Valitse korjattava rivi listasta.");
        return;
    }
    AsetaMuokkaustila(true);
    tila_ = 0;
}

void KayttajanOmatMalli::valitseRivi(int rivi)
{
    if (rivi < 0 || rivi >= lista_.size())
        return;
    valittuRivi_ = rivi;
    if (const auto* pitoisuus = HaePitoisuusrivi(rivit_, lista_[rivi].avain)) {
        NaytaPitoisuusriviLomakkeella(k, *pitoisuus);
        // Taken only after the fields are filled, because each pair joins the text now in the box
        // to the row's full number. The order, dry matter, protein, N, P, is the one
        // luvutKelpaavat and hyvaksy index by.
        naytetyt_ = {common::TaytettyLuku{k.txtKuivaAine, pitoisuus->dKuivaAinePros},
                     common::TaytettyLuku{k.txtValkAine, pitoisuus->dValkPros},
                     common::TaytettyLuku{k.txtNPros, pitoisuus->dNPros},
                     common::TaytettyLuku{k.txtPPros, pitoisuus->dPPros}};
    }
}

bool KayttajanOmatMalli::luvutKelpaavat() const
{
    const std::array<std::pair<const QString*, const char*>, 4> luvut{{{&k.txtKuivaAine, "Kuiva-aine %"},
                                                                       {&k.txtValkAine, "Valkuaisaine -%"},
                                                                       {&k.txtNPros, "N %"},
                                                                       {&k.txtPPros, "P %"}}};
    for (std::size_t i = 0; i < luvut.size(); ++i) {
        const QString& teksti = *luvut[i].first;
        // Only a correction can skip the rule, and only for a box whose text is unchanged; an
        // empty remembered text never counts as shown.
        const bool naytetty = tila_ == 0 && !naytetyt_[i].teksti.isEmpty() && teksti == naytetyt_[i].teksti;
        if (!naytetty && common::ilmoitaVika(QString::fromUtf8(luvut[i].second), teksti, PitoisuudenLukusaanto()))
            return false;
    }
    return true;
}

void KayttajanOmatMalli::poista(int rivi)
{
    if (rivi < 0 || rivi >= lista_.size())
        return;
    const auto& poistettava = lista_[rivi];
    const QString nimi = poistettava.teksti.section('\t', 0, 0);
    if (common::ask("Poistatko rivin " + nimi, common::Icon::Question, common::Buttons::YesNo, common::Answer::No) !=
        common::Answer::Yes)
        return;
    // The list's key is converted to the table's own key before the plan is touched.
    if (!PoistaRavinnepitoisuusrivi(polku_, TaulukonAvain(poistettava.avain)))
        return;
    // Set before the rows are read again, so the deletion counts as a change even if that read
    // fails.
    muutettu_ = true;
    if (!lueRivit())
        return;
    taytaLista();
    if (lista_.isEmpty())
        TyhjennaPitoisuuskentat(k);
    else
        valitseRivi(0);
}

void KayttajanOmatMalli::hylkaa()
{
    AsetaMuokkaustila(false);
    // Showing the selected row again overwrites whatever was typed.
    if (valittuRivi_ >= 0)
        valitseRivi(valittuRivi_);
    else
        TyhjennaPitoisuuskentat(k);
}

// Checks the fields, saves the row and selects it in the rebuilt list. A refused field returns
// early and leaves editing on, so the user can mend it. A protein that is no number is not refused
// but becomes 0.
void KayttajanOmatMalli::hyvaksy()
{
    if (k.cmbKasviryhma.trimmed().isEmpty())
        return common::inform("Anna kasviryhmän nimi.");
    if (k.txtNimi.trimmed().isEmpty())
        return common::inform("Anna kasvin nimi.");
    if (!PERUS::OnkoNumeerinen(k.txtKuivaAine))
        return common::inform("Anna kuiva-aineen %-määrä.");
    if (!PERUS::OnkoNumeerinen(k.txtValkAine))
        k.txtValkAine = "0";
    if (!PERUS::OnkoNumeerinen(k.txtNPros))
        return common::inform("Anna typen %-määrä.");
    if (!PERUS::OnkoNumeerinen(k.txtPPros))
        return common::inform("Anna fosforin %-määrä.");

    if (!luvutKelpaavat())
        return;

    // Key 0 stands for a row not yet in the table.
    qint32 avain = tila_ == 1 ? 0 : TaulukonAvain(k.lblAvain.toInt());
    clsTaseSadonPitoisuusAlkio rivi;
    if (!LuePitoisuusriviLomakkeelta(k, rivi)) {
        common::inform("Antamissasi arvoissa on virhe, tarkista tietojen oikeellisuus.");
        return;
    }
    if (tila_ == 0) {
        // A figure left as the box showed it keeps the digits the row has.
        double* luvut[] = {&rivi.dKuivaAinePros, &rivi.dValkPros, &rivi.dNPros, &rivi.dPPros};
        const QString* tekstit[] = {&k.txtKuivaAine, &k.txtValkAine, &k.txtNPros, &k.txtPPros};
        // If a box shows 12.35 for a stored 12.3456 and is left alone, 12.3456 is saved; typing
        // 12.4 saves 12.4.
        for (std::size_t i = 0; i < naytetyt_.size(); ++i) {
            if (!naytetyt_[i].teksti.isEmpty() && *tekstit[i] == naytetyt_[i].teksti)
                *luvut[i] = naytetyt_[i].luku;
        }
    }
    rivi.sKasviryhma = rivi.sKasviryhma.left(RyhmanPituus);
    rivi.bKayttajanRivi = true;
    if (!TallennaKasvinRavinnepitoisuus(polku_, avain, rivi)) {
        common::inform("Tietoja ei voitu tallentaa.");
    } else {
        muutettu_ = true;
        if (lueRivit()) {
            taytaLista();
            // The list is searched by its own kind of key, so the table key is converted back
            // first.
            const qint32 tallennettu = KayttajanRivinAvain(avain, true);
            for (qsizetype i = 0; i < lista_.size(); ++i)
                if (lista_[i].avain == tallennettu)
                    valitseRivi(int(i));
        }
    }
    AsetaMuokkaustila(false);
}

// Only the box changes, not the remembered text, so a result that differs from the figure shown is
// checked like a typed one on accepting.
void KayttajanOmatMalli::asetaKuivaAine(double kuivaAine)
{
    if (kuivaAine > 0)
        k.txtKuivaAine = common::CStr(kuivaAine);
}

void KayttajanOmatMalli::asetaNPros(double nPros)
{
    if (nPros > 0)
        k.txtNPros = common::CStr(nPros);
}

double KayttajanOmatMalli::valkuainen() const
{
    return PERUS::OnkoNumeerinen(k.txtValkAine) ? PERUS::Desimaaliluvuksi(k.txtValkAine.trimmed()) : 0.0;
}
