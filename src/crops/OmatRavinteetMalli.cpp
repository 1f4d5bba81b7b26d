/*
 * Moves need sets between the database table, the nine text boxes and the berry form. Avaa has to
 * succeed first: ValitseRivi, Tallenna and Poista return at once while kanta_ is null, whereas
 * Siirra works from the boxes alone. The list keeps each row's key, and after a set is added or
 * deleted it is read again before a row is selected. Figures stay as text until they are stored or
 * transferred, and ilmoitaVika checks them before either.
 */
#include "crops/OmatRavinteetMalli.h"

#include "common/Presenter.h"
#include "common/Tiedostot.h"
#include "fertilisers/Maarakentat.h"
#include "plandb/Frame.h"
#include "plandb/Lajikkeet.h"

#include <algorithm>

namespace {

int kertaLaatikolla(int laatikko)
{
    // Boxes 0 to 2 belong to application 1 and boxes 6 to 8 to application 3; box 5 gives 5 / 3 +
    // 1 = 2.
    return laatikko / 3 + 1;
}

int ravinneLaatikolla(int laatikko)
{
    // Box 5 gives 2, the index of K.
    return laatikko % 3;
}

} // namespace

common::Syottosaanto OmatRavinteetMalli::ArvonSaanto(int laatikko)
{
    return LANNOITA::MaaranSaanto(ravinneLaatikolla(laatikko));
}

int OmatRavinteetMalli::ArvonNappain(int laatikko, const Tekstikentta& kentta, int nappain)
{
    return LANNOITA::MaaranNappain(ravinneLaatikolla(laatikko), kentta, nappain);
}

OmatRavinteetMalli::OmatRavinteetMalli() = default;
OmatRavinteetMalli::~OmatRavinteetMalli() = default;

bool OmatRavinteetMalli::onLuku(const QString& teksti)
{
    // Signs and decimal marks fail the test, so "-5" and "1,5" count as no need at all, while " 80
    // " passes.
    const QString luku = teksti.trimmed();
    if (luku.isEmpty())
        return false;
    for (const QChar merkki : luku) {
        if (merkki < u'0' || merkki > u'9')
            return false;
    }
    return true;
}

bool OmatRavinteetMalli::Avaa(const QString& lajiketiedosto)
{
    // Whatever was open before goes first, so a failed opening cannot leave an earlier set on
    // show.
    Sulje();
    tyhjennaKentat();
    fokus_ = Fokus::Ennallaan;
    if (!basTIEDOSTOT::TiedostoOnOlemassa(lajiketiedosto, false)) {
        // The words stay those of a file in the program folder, though the user's copy is the one looked for.
        common::show("Lajiketietokantaa " + basTIEDOSTOT::LajiketiedostonNimi.toUpper() + " ei löydy ohjelmakansiosta.",
                     common::Icon::Warning);
        return false;
    }
    const bool auki = plandb::ohjelmavirheella(Virhekonteksti, [&] {
        kanta_ = std::make_unique<plandb::OmatSuositukset>(lajiketiedosto);
        return taytaLista();
    });
    // The database object may exist even though reading the list failed; dropping it keeps onAuki
    // true only after a successful opening.
    if (!auki)
        Sulje();
    return auki;
}

void OmatRavinteetMalli::Sulje()
{
    // The box texts outlive the closing; they are emptied by the next Avaa.
    kanta_.reset();
    lista_.clear();
    valittu_ = -1;
}

bool OmatRavinteetMalli::taytaLista()
{
    lista_.clear();
    // A row number from the previous reading may now mean another set, so a caller that wants a
    // selection has to make it again afterwards.
    valittu_ = -1;
    for (const plandb::OmaNPKRivi& rivi : kanta_->lue())
        lista_ << Listarivi{rivi.fdtxtKuvaus.trimmed(), rivi.fdlAvain};
    return true;
}

void OmatRavinteetMalli::ValitseRivi(int rivi)
{
    // A row past the end is ignored and the earlier selection stays.
    if (!kanta_ || rivi >= lista_.size())
        return;
    valittu_ = std::max(rivi, -1);
    if (valittu_ >= 0)
        naytaRivi(lista_[valittu_].avain);
}

void OmatRavinteetMalli::naytaRivi(qint32 avain)
{
    plandb::ohjelmavirheella(Virhekonteksti, [&] {
        const std::optional<plandb::OmaNPKRivi> rivi = kanta_->hae(avain);
        if (!rivi) {
            // The set may have gone since the list was read; stale figures must not stay beside
            // the newly selected row.
            tyhjennaKentat();
            return true;
        }
        txtKuvaus_ = rivi->fdtxtKuvaus;
        for (int i = 0; i < Tarpeita; ++i) {
            const qint16 tarve = rivi->tarpeet[i];
            // The marker for a need not given becomes an empty box, so it is never shown as a
            // figure.
            txtOmaArvo_[i] = tarve == plandb::OmaNPKRivi::EiAnnettu ? QString() : QString::number(tarve);
        }
        return true;
    });
}

void OmatRavinteetMalli::tyhjennaKentat()
{
    txtKuvaus_.clear();
    for (QString& arvo : txtOmaArvo_)
        arvo.clear();
}

void OmatRavinteetMalli::Uusi()
{
    // The list selection stays as it was; only the boxes and the focus change.
    tyhjennaKentat();
    fokus_ = Fokus::Kuvaus;
}

void OmatRavinteetMalli::MuutaArvo(int laatikko, const QString& teksti)
{
    // Longer text is cut, not refused: "1234" becomes "123".
    if (laatikko >= 0 && laatikko < Tarpeita)
        txtOmaArvo_[laatikko] = teksti.left(ArvonPituus);
}

bool OmatRavinteetMalli::Tallenna()
{
    if (!kanta_)
        return false;
    const QString kuvaus = txtKuvaus_.trimmed();
    if (kuvaus.isEmpty()) {
        common::show(EiKuvausta, common::Icon::Information);
        fokus_ = Fokus::Kuvaus;
        return false;
    }
    // One figure in any box is enough, and a 0 counts as a figure here, unlike in Siirra.
    if (std::none_of(txtOmaArvo_.begin(), txtOmaArvo_.end(), onLuku)) {
        common::show(EiTarpeita, common::Icon::Information);
        return false;
    }
    // A set shown from before the boxes took only their figures is stored anew
    // only as the form would take it.
    if (ilmoitaVika())
        return false;
    plandb::OmaNPKRivi uusi;
    uusi.fdtxtKuvaus = kuvaus;
    for (int i = 0; i < Tarpeita; ++i) {
        // A box without a number leaves the value that a new OmaNPKRivi starts with.
        if (onLuku(txtOmaArvo_[i]))
            uusi.tarpeet[i] = qint16(txtOmaArvo_[i].trimmed().toInt());
    }
    return plandb::ohjelmavirheella(Virhekonteksti, [&] {
        const qint32 avain = kanta_->lisaa(uusi);
        taytaLista();
        // The new row is looked up by its key, since descriptions may repeat and its place in the
        // list is not assumed.
        for (int rivi = 0; rivi < lista_.size(); ++rivi) {
            if (lista_[rivi].avain == avain) {
                ValitseRivi(rivi);
                break;
            }
        }
        return true;
    });
}

void OmatRavinteetMalli::Poista()
{
    if (!kanta_)
        return;
    if (lista_.isEmpty()) {
        common::show(TyhjaLista, common::Icon::Information);
        return;
    }
    // A single row needs no selection; with more rows the selected one is meant.
    const int rivi = lista_.size() == 1 ? 0 : valittu_;
    if (rivi < 0) {
        common::show(EiValittua, common::Icon::Information);
        return;
    }
    const Listarivi poistettava = lista_[rivi];
    if (common::ask(PoistonKysymys + poistettava.teksti, common::Icon::Question, common::Buttons::YesNoDefaultNo,
                    common::Answer::No) != common::Answer::Yes)
        return;
    plandb::ohjelmavirheella(Virhekonteksti, [&] {
        kanta_->poista(poistettava.avain);
        taytaLista();
        // taytaLista leaves the boxes alone, so without this the deleted set would still be shown.
        if (lista_.isEmpty())
            tyhjennaKentat();
        else
            ValitseRivi(0);
        return true;
    });
}

bool OmatRavinteetMalli::Siirra(const OmaNPKLomake& lomake)
{
    // Only a box holding a number counts; an empty one (or pasted text) is 0.
    int summa = 0;
    for (const QString& arvo : txtOmaArvo_) {
        if (onLuku(arvo))
            summa += arvo.trimmed().toInt();
    }
    if (summa == 0) {
        common::show(KaikkiNollia, common::Icon::Information);
        return false;
    }
    if (ilmoitaVika())
        return false;
    // Asked only after the figures have passed, so a refused figure never costs the user the
    // chosen fertilisers.
    if (lomake.lannoiteValittu()) {
        if (common::ask(PeruuttaaLannoitteet, common::Icon::Question, common::Buttons::YesNoDefaultNo,
                        common::Answer::No) != common::Answer::Yes)
            return false;
        // Starting from application 1 cancels all three, before the new needs are written.
        lomake.FRMPeruutaLannoitus(1);
        lomake.LaskeMarjanSaantiJaSiirtyvat();
    }
    for (int i = 0; i < Tarpeita; ++i) {
        // A box without a number leaves the form's own need in place. Going through a number drops
        // leading zeros: "080" arrives as "80".
        if (onLuku(txtOmaArvo_[i]))
            lomake.asetaTarve(kertaLaatikolla(i), ravinneLaatikolla(i),
                              QString::number(txtOmaArvo_[i].trimmed().toInt()));
    }
    lomake.AsetaKayttajanNPKtarve(true);
    return true;
}

bool OmatRavinteetMalli::ilmoitaVika() const
{
    for (int i = 0; i < Tarpeita; ++i) {
        // Applications count from 1 but Kerrat from 0; box 5 is named "kali, 2.lannoitus".
        const QString ruutu = Ravinteet[ravinneLaatikolla(i)] + ", " + Kerrat[kertaLaatikolla(i) - 1];
        if (onLuku(txtOmaArvo_[i]) && common::ilmoitaVika(ruutu, txtOmaArvo_[i].trimmed(), ArvonSaanto(i)))
            return true;
    }
    return false;
}

OmatRavinteetMalli::Fokus OmatRavinteetMalli::otaFokus()
{
    const Fokus fokus = fokus_;
    fokus_ = Fokus::Ennallaan;
    return fokus;
}
