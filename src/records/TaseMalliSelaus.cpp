// The balance window's browsing, deleting and finding: entries shown in the
// entry fields, removed one by one or a year at a time, and the entries of a
// source parcel looked up in the balance list.
#include "records/TaseMalli.h"

#include "common/NumberRules.h"
#include "common/Presenter.h"
#include "plandb/Frame.h"
#include "plandb/Taseavaimet.h"
#include "records/Taseidenpoisto.h"

#include <algorithm>
#include <stdexcept>

namespace {

using records::lukuTekstina;

bool kysy(const QString& kysymys, common::Answer vastaamatta)
{
    return common::ask(kysymys, common::Icon::Question, common::Buttons::YesNoDefaultNo, vastaamatta) ==
           common::Answer::Yes;
}

const QString EiTasevienteja = QStringLiteral("Listassa ei ole tasevientejä.");

} // namespace

// Walks through the loaded entries and gives an index into tapahtumat_, or -1 when the key is not
// there. The index holds only until that list changes, so callers look it up just before using it.
qsizetype TaseMalli::tapahtumanPaikka(qint32 avain) const
{
    for (qsizetype i = 0; i < tapahtumat_.size(); ++i)
        if (tapahtumat_[i].lAvain == avain)
            return i;
    return -1;
}

bool TaseMalli::SiirraTasetiedotLomakkeelle(const clsTaseTulosalkio& t)
{
    lahteenAla_.reset();
    s.lblAvain = QString::number(t.lAvain);
    s.txtVuosi = QString::number(t.iVuosi);
    s.txtPeruslohko = t.sLohkoPeruslohko;
    s.txtKasvulohko = t.sLohkoKasvulohko;
    s.txtLohkonNimi = t.sLohkoNimi;
    s.cmbKorjuutapa = t.sLohkoKorjuutapa;
    s.txtLohkonAla = lukuTekstina(t.dLohkoAlaHa);
    s.txtKasvilaji = t.sLohkoKasvilaji;
    s.txtSatoKgHa = lukuTekstina(t.dLohkoSatoKg);
    s.txtN_lannoituksessa = lukuTekstina(t.dLohkoNkgHaLannoituksesta);
    s.txtP_lannoituksessa = lukuTekstina(t.dLohkoPkgHaLannoituksesta);
    s.txtPitoisuudenSelite = t.sTaulukkoSadonSelite;
    s.txtSadonNPros = lukuTekstina(t.dTaulukkoNpros);
    s.txtSadonPPros = lukuTekstina(t.dTaulukkoPpros);
    s.txtKuivaAinePros = lukuTekstina(t.dTaulukkoKApros);
    s.txtPitoisuudenLahde = t.sTaulukkoPitoisuudenLahde;
    s.txtKuivaAinesato = lukuTekstina(t.dTulosKAsato);
    s.txtSadonN_kgHa = lukuTekstina(t.dTulosSadonNkgHa);
    s.txtSadonP_kgHa = lukuTekstina(t.dTulosSadonPkgHa);
    // The boxes show at most fifteen digits; a figure the user leaves as shown
    // goes back with the digits it was stored with.
    selatut_.clear();
    // Each pair names a field by member pointer and gives its stored number, and s.*kentta is the
    // text just shown for it, so this loop must stay after the assignments. A new number field
    // needs a line here as well as its assignment above, or its stored digits are not kept.
    for (const auto& [kentta, luku] : std::initializer_list<std::pair<QString Syotto::*, double>>{
             {&Syotto::txtLohkonAla, t.dLohkoAlaHa},
             {&Syotto::txtSatoKgHa, t.dLohkoSatoKg},
             {&Syotto::txtN_lannoituksessa, t.dLohkoNkgHaLannoituksesta},
             {&Syotto::txtP_lannoituksessa, t.dLohkoPkgHaLannoituksesta},
             {&Syotto::txtSadonNPros, t.dTaulukkoNpros},
             {&Syotto::txtSadonPPros, t.dTaulukkoPpros},
             {&Syotto::txtKuivaAinePros, t.dTaulukkoKApros},
             {&Syotto::txtKuivaAinesato, t.dTulosKAsato},
             {&Syotto::txtSadonN_kgHa, t.dTulosSadonNkgHa},
             {&Syotto::txtSadonP_kgHa, t.dTulosSadonPkgHa}})
        selatut_.append({kentta, common::TaytettyLuku{s.*kentta, luku}});
    // A text left as shown goes back as the file has it, blanks and all.
    selatutTekstit_.clear();
    for (QString Syotto::*kentta : {&Syotto::txtPeruslohko, &Syotto::txtKasvulohko, &Syotto::txtLohkonNimi,
                                    &Syotto::cmbKorjuutapa, &Syotto::txtKasvilaji, &Syotto::txtPitoisuudenSelite})
        selatutTekstit_.append({kentta, s.*kentta});
    return true;
}

// Turning browsing on or off empties the fields. The flag is set before asetaTaserivi runs,
// because that method loads nothing while the flag is off.
void TaseMalli::selaa(bool paalla)
{
    chkSelaa = paalla;
    TyhjennaSyottokentat();
    if (paalla && valittuTaserivi_ >= 0)
        asetaTaserivi(valittuTaserivi_);
}

void TaseMalli::valitseTaserivi(int rivi)
{
    // The user's own choice: the list stays where the user scrolled it.
    naytettavaTaserivi_ = -1;
    asetaTaserivi(rivi);
}

// Records the chosen row and, when browsing is on, loads its entry. A row outside the list becomes
// -1: with five rows, 4 is kept and 5 is not. The choice is recorded even with browsing off, since
// deletion uses it and selaa loads it when browsing is turned on.
void TaseMalli::asetaTaserivi(int rivi)
{
    valittuTaserivi_ = rivi >= 0 && rivi < taserivit_.size() ? rivi : -1;
    if (!chkSelaa)
        return;
    try {
        // The fields are emptied before the row is examined, so a row with no entry behind it
        // shows blanks instead of the previous entry.
        TyhjennaSyottokentat();
        if (valittuTaserivi_ < 0 || taserivit_[valittuTaserivi_].avain <= 0)
            return;
        const qsizetype paikka = tapahtumanPaikka(taserivit_[valittuTaserivi_].avain);
        // A row with a key is expected to have its entry in tapahtumat_. If the two lists
        // disagree, the throw goes to the catch below and is reported, with the fields already
        // emptied.
        if (paikka < 0)
            throw std::runtime_error("Tasevienti puuttuu kokoelmasta");
        SiirraTasetiedotLomakkeelle(tapahtumat_[paikka]);
    } catch (const std::exception& virhe) {
        plandb::reportProgramError("Selaa lohkolistaa", virhe);
    }
}

// Removes the entry from the plan first, then from tapahtumat_, and only then rebuilds the row and
// year lists. The checks before the removal return with everything as it was.
void TaseMalli::poistaTaserivi()
{
    try {
        if (taserivit_.isEmpty()) {
            common::inform(EiTasevienteja);
            return;
        }
        if (valittuTaserivi_ < 0) {
            common::inform("Valitse listasta poistettava tasevienti");
            return;
        }
        const records::Taselistarivi rivi = taserivit_[valittuTaserivi_];
        if (rivi.avain <= 0) {
            common::inform(
                "Listasta voidaan poistaa vain sellainen rivi, jolla on todellinen tasevienti (ne näkyvät listassa "
                "sisennettyinä riveinä). Valitse uudelleen.");
            return;
        }
        if (!kysy("Poistetaanko rivi: (kasvulohko) " + rivi.teksti.mid(1), common::Answer::No))
            return;
        if (!basTaselaskenta::PoistaTasevienti(kohdepolku_, rivi.avain))
            return;
        const int vanhaRivi = valittuTaserivi_;
        if (const qsizetype paikka = tapahtumanPaikka(rivi.avain); paikka >= 0)
            tapahtumat_.removeAt(paikka);
        // The year is remembered as text because its place can change. With 2008, 2009 and 2010
        // listed, losing the last 2009 entry would leave 2010 at the old index 1; looking up the
        // text gives -1 instead.
        const QString vuosi = valittuVuosi_ >= 0 ? vuodet_[valittuVuosi_] : QString();
        MuodostaTaselista();
        TaytaVuosilista();
        // The combo keeps showing the year while it has entries.
        valittuVuosi_ = vuosi.isEmpty() ? -1 : int(vuodet_.indexOf(vuosi));
        if (chkSelaa)
            TyhjennaSyottokentat();
        if (taserivit_.isEmpty())
            return;
        // The selection keeps its row number unless the list has become too short for it. If row 7
        // was the last and seven rows remain, the smaller of 7 and 6 puts it on the new last row.
        const int uusiRivi = std::min(vanhaRivi, int(taserivit_.size()) - 1);
        ValitseTasevienninLohko(0, uusiRivi);
        valittuTaserivi_ = uusiRivi;
    } catch (const std::exception& virhe) {
        plandb::reportProgramError("Taseviennin poistaminen", virhe);
    }
}

void TaseMalli::poistaKokoVuosi()
{
    try {
        if (taserivit_.isEmpty() || tapahtumat_.isEmpty()) {
            common::inform(EiTasevienteja);
            return;
        }
        // The year comes from the first loaded entry, and after the deletion all loaded entries
        // are dropped. This counts on tapahtumat_ holding the entries of one year at a time.
        const qint16 vuosi = tapahtumat_.first().iVuosi;
        const QString v = QString::number(vuosi);
        // The second question is asked only after a Yes to the first; a No to either ends here
        // with nothing removed.
        if (!kysy("Poistetaanko kaikki taseviennit vuodelta " + v + "?", common::Answer::No) ||
            !kysy("Poistamista ei voi peruuttaa. Haluatko todella poistaa kaikki vuoden " + v + " taseviennit?",
                  common::Answer::No))
            return;
        if (!basTaselaskenta::PoistaVuodenTasetiedot(kohdepolku_, vuosi))
            return;
        tapahtumat_.clear();
        MuodostaTaselista();
        TaytaVuosilista();
        TyhjennaSyottokentat();
    } catch (const std::exception& virhe) {
        plandb::reportProgramError("Tasevuoden poistaminen", virhe);
    }
}

void TaseMalli::etsiTasevienneista(bool paalla, int lohkorivi)
{
    chkEtsiTasevienneista = paalla;
    if (paalla)
        valitseLohkorivi(lohkorivi);
}

// Looks first for entries that agree with the source parcel in ids, name, area, harvest and
// fertiliser N and P. If none does, it settles for the first row whose text contains the base
// parcel's id. A row number outside the source list returns before the earlier selection is
// touched.
void TaseMalli::EtsiLohkoTaselistasta(int lohkorivi)
{
    try {
        if (lohkorivi < 0 || lohkorivi >= lohkorivit_.size())
            return;
        const qint32 avain = lohkorivit_[lohkorivi].avain;
        TyhjennaSyottokentat();
        valittuTaserivi_ = -1;
        naytettavaTaserivi_ = -1;
        loydetyt_.clear();
        // The source row's key combines a parcel key and a harvest number; the first is taken out
        // here and the second below, once the parcel is found.
        const qint32 lohkonAvain = basTaselaskenta::LohkonAvainYhdistetysta(avain);
        const clsTaseSuunnitelmanLohko* lohko = lohkonAvain > 0 ? HaeLahdelohko(lohkonAvain) : nullptr;
        if (!lohko)
            return;
        const int sato = valittuSato(*lohko, basTaselaskenta::SadonNroYhdistetysta(avain));
        const QString korjuutapa = sato > 0 ? lohko->sadonNimi(sato).trimmed() : QString();
        const QString peruslohko = lohko->sPeruslohkonTunnus.trimmed();
        const QString kasvulohko = lohko->sKasvulohkonTunnus.trimmed();
        const QString nimi = lohko->sLohkonNimi.trimmed();
        // Areas are compared as text with three decimals, so 1.2341 and 1.2344 count as equal. The
        // N and P figures below must be exactly equal.
        const QString ala = common::Format(lohko->dPAla, "0.000");
        for (const clsTaseTulosalkio& t : tapahtumat_) {
            if (t.sLohkoPeruslohko != peruslohko || t.sLohkoKasvulohko != kasvulohko || t.sLohkoNimi != nimi ||
                common::Format(t.dLohkoAlaHa, "0.000") != ala || t.sLohkoKorjuutapa != korjuutapa ||
                t.dLohkoNkgHaLannoituksesta != lohko->dN_KgHa || t.dLohkoPkgHaLannoituksesta != lohko->dP_KgHa)
                continue;
            // The loop goes on after a hit, since several entries may match: loydetyt_ collects
            // their rows, and valittuTaserivi_ ends up at the last one.
            ValitseTasevienninLohko(t.lAvain, 0);
            valittuTaserivi_ = taserivinPaikka(t.lAvain);
            loydetyt_ << valittuTaserivi_;
        }
        if (!loydetyt_.isEmpty())
            return;
        // A row found here is only a near hit: it becomes the selection but is not added to
        // loydetyt_, which stays empty.
        for (qsizetype i = 0; i < taserivit_.size(); ++i) {
            if (taserivit_[i].teksti.contains(peruslohko, Qt::CaseSensitive)) {
                valittuTaserivi_ = int(i);
                return;
            }
        }
    } catch (const std::exception& virhe) {
        plandb::reportProgramError("Etsi lohko taselistasta", virhe);
    }
}
