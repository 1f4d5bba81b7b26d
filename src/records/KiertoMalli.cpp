/*
 * Keeps the rotation window's lists, choices and detail texts in step with the plan database.
 * AvaaKiertoikkuna must come first, as it sets the path the other commands open. Choosing a base
 * parcel loads its entries into mcolPeruslohkonTapahtumat, from which the two sorted entry lists
 * are built; a list line finds its entry again through the stored key. Commands ask the user
 * through the given callbacks, write to the database, and only after success alter the collection
 * or read it again.
 */
#include "records/KiertoMalli.h"

#include "common/NumberRules.h"
#include "common/NumberText.h"
#include "common/Presenter.h"
#include "common/Vapaatlista.h"
#include "plandb/Frame.h"
#include "plandb/Kierrot.h"
#include "plandb/Kiertohistoria.h"
#include "platform/db/Database.h"
#include "platform/db/Transaction.h"
#include "state/GLOBAL.h"

namespace {

const QString valitseEnsin = "Valitse ensin peruslohko listasta.";

// The lines in the program's list order, sorted once.
QList<KiertoMalli::Rivi> jarjestetty(const QList<KiertoMalli::Rivi>& rivit)
{
    QStringList tekstit;
    tekstit.reserve(rivit.size());
    for (const KiertoMalli::Rivi& r : rivit)
        tekstit << r.teksti;
    QList<KiertoMalli::Rivi> tulos;
    tulos.reserve(rivit.size());
    // Jarjestys gives positions in tekstit, which match those in rivit, so a text, its key and its
    // id move together.
    for (qsizetype i : lohkolista::Jarjestys(tekstit))
        tulos << rivit[i];
    return tulos;
}

// The base parcel and type come from the arguments, not from the entry, so an edited copy cannot
// move the entry to another parcel or list. The key is 0 because the row is a new one.
KiertoRivi kiertorivi(const clsKiertoAlkio& a, qint32 peruslohko, const QString& tyyppi)
{
    return KiertoRivi{0,
                      peruslohko,
                      tyyppi,
                      a.sVuosi,
                      a.sKasvulohkonTunnus,
                      a.dKasvulohkonAla,
                      a.sKasvi,
                      a.dPTase,
                      a.dNTase,
                      a.dKTase,
                      a.sMuistiinpano,
                      a.sNurmenPerustVuosi,
                      a.sSyksynLantamerkinta,
                      a.sPTausausmerkinta};
}

} // namespace

QString KiertoMalli::Tapahtumarivi(const clsKiertoAlkio& a)
{
    return a.sVuosi + ",  " + a.sKasvulohkonTunnus + ":  " + common::Format(a.dKasvulohkonAla, "0.00") + " ha " + "\t" +
           a.sKasvi;
}

void KiertoMalli::AvaaKiertoikkuna(const QString& vsSuunnitelmanDB, const QString& vsPeruslohkonTunnus)
{
    msSunnitelmaDB_ = vsSuunnitelmanDB;
    // The order must be known before the list is read, since it decides both the text of the lines
    // and their sorting.
    lajitteluperuste_ = GLOBAL::state().miLajitteluperuste;
    // While this is false, valitsePeruslohko leaves both entry lists without a chosen line;
    // naytetty() turns it on.
    nakyvissa_ = false;
    if (LueKiertolohkotListaan() < 0)
        return;
    // The stored id decides, not the line's text: a name may hold a comma.
    const QString haettava = PERUS::PoistaMerkit(vsPeruslohkonTunnus, {u' '});
    for (int i = 0; i < peruslohkot_.size(); ++i)
        if (peruslohkot_[i].tunnus == haettava)
            return valitsePeruslohko(i);
}

void KiertoMalli::suljetaan() const
{
    GLOBAL::state().miLajitteluperuste = lajitteluperuste_ == 1 ? 1 : 0;
}

qint32 KiertoMalli::LueKiertolohkotListaan(const std::optional<QString>& tunnus)
{
    QList<KiertolohkoRivi> lohkot;
    // The rows are read into a local list first, so a failed read returns -1 with the old list and
    // choice still in place.
    if (!basTIEDOSTOT::LueKiertolohkotTaulusta(msSunnitelmaDB_, "Lue peruslohkot", lohkot))
        return -1;
    peruslohkot_.clear();
    valittuPeruslohko_ = -1;
    // Only the loaded entries are emptied here. The two entry lists are rebuilt when the caller
    // goes on to valitsePeruslohko, or emptied with tyhjennaPuoli.
    mcolPeruslohkonTapahtumat.clear();
    QList<Rivi> rivit;
    rivit.reserve(lohkot.size());
    qint32 tulos = 0;
    for (const KiertolohkoRivi& l : lohkot) {
        const QString id = l.sPeruslohkonTunnus.trimmed();
        // The sort key stands first in the text: name "Etelä" with id "123" gives "Etelä, 123" in
        // order 0 and "123, Etelä" in order 1.
        const QString rivi =
            lajitteluperuste_ == 0 ? l.sPeruslohkonNimi + ", " + id : id + ", " + l.sPeruslohkonNimi.trimmed();
        rivit << Rivi{rivi.trimmed(), l.lAvain, id};
        // The loop runs on after a match, so when several rows share the id the last one's key is
        // returned.
        if (tunnus && id == tunnus->trimmed())
            tulos = l.lAvain;
    }
    peruslohkot_ = jarjestetty(rivit);
    return tulos;
}

void KiertoMalli::valitsePeruslohko(int rivi)
{
    if (rivi < 0 || rivi >= peruslohkot_.size())
        return;
    valittuPeruslohko_ = rivi;
    std::optional<KiertolohkoRivi> lohko;
    if (!basTIEDOSTOT::LueKiertolohko(msSunnitelmaDB_, "Näytä kierrot", peruslohkot_[rivi].avain, lohko) || !lohko)
        return;
    // LuePeruslohkonKierrotDBsta empties its target before reading, so it is given a local list;
    // the loaded entries are replaced only after a successful read.
    QList<clsKiertoAlkio> luetut;
    if (!Kiertohistoria::LuePeruslohkonKierrotDBsta(msSunnitelmaDB_, luetut, lohko->lAvain))
        return;
    mcolPeruslohkonTapahtumat = std::move(luetut);
    MuodostaKiertoListat(true, true);
    if (!nakyvissa_)
        return;
    if (!suunniteltu_.isEmpty())
        valitseRivi(Suunniteltu, 0);
    // The lines begin with the year, so the last one in the sorted list is the newest.
    if (!toteutunut_.isEmpty())
        valitseRivi(Toteutunut, int(toteutunut_.size()) - 1);
}

// The lines, the chosen index and the detail texts of a side go together, so that neither an index
// nor a text outlives the line it belongs to.
void KiertoMalli::tyhjennaPuoli(Lista lista)
{
    if (lista == Suunniteltu) {
        suunniteltu_.clear();
        valittuSuunniteltu_ = -1;
        lblSuunniteltuKasvi.clear();
        txtMpSuunniteltu.clear();
    } else {
        toteutunut_.clear();
        valittuToteutunut_ = -1;
        lblNTase.clear();
        lblPTase.clear();
        lblKTase.clear();
        lblPTasausmerkinta.clear();
        txtMpToteutunut.clear();
    }
}

// Both lists are put together from the collection, but only those asked for are replaced; the
// other side keeps its choice and details. An entry whose type is neither "S" nor "T" appears in
// neither list. The rebuilt side has no chosen line, so callers that want one must call
// valitseRivi afterwards.
void KiertoMalli::MuodostaKiertoListat(bool vbListaToteutunut, bool vbListaSuunniteltu)
{
    QList<Rivi> suunniteltu;
    QList<Rivi> toteutunut;
    for (const clsKiertoAlkio& a : std::as_const(mcolPeruslohkonTapahtumat)) {
        const Rivi rivi{Tapahtumarivi(a), qint32(common::Val(a.sAvainLevylla)), QString()};
        if (a.sAlkionTyyppi == "S")
            suunniteltu << rivi;
        else if (a.sAlkionTyyppi == "T")
            toteutunut << rivi;
    }
    if (vbListaSuunniteltu) {
        tyhjennaPuoli(Suunniteltu);
        suunniteltu_ = jarjestetty(suunniteltu);
    }
    if (vbListaToteutunut) {
        tyhjennaPuoli(Toteutunut);
        toteutunut_ = jarjestetty(toteutunut);
    }
}

void KiertoMalli::valitseRivi(Lista lista, int rivi)
{
    const QList<Rivi>& rivit = this->rivit(lista);
    if (rivi < 0 || rivi >= rivit.size())
        return;
    (lista == Suunniteltu ? valittuSuunniteltu_ : valittuToteutunut_) = rivi;
    // A line's position says nothing about the entry's place in the collection, because the lists
    // are split by type and sorted. The key links the two.
    const qsizetype i = Kiertohistoria::EtsiTapahtuma(mcolPeruslohkonTapahtumat, QString::number(rivit[rivi].avain));
    if (i < 0)
        return;
    const clsKiertoAlkio& a = mcolPeruslohkonTapahtumat[i];
    if (lista == Suunniteltu) {
        txtMpSuunniteltu = a.sMuistiinpano;
        lblSuunniteltuKasvi = a.sKasvi;
    } else {
        txtMpToteutunut = a.sMuistiinpano;
        // The format shows the sign of a surplus too: 12 becomes "N= +12" and -7 becomes "N= -7".
        lblNTase = "N= " + common::Format(a.dNTase, "+0;-0");
        lblPTase = "P= " + common::Format(a.dPTase, "+0;-0");
        lblKTase = "K= " + common::Format(a.dKTase, "+0;-0");
        lblPTasausmerkinta = a.sPTausausmerkinta.trimmed();
    }
}

// The result -1 may be passed straight on, as valitsePeruslohko and valitseRivi ignore an index
// outside their list.
int KiertoMalli::rivinPaikka(const QList<Rivi>& rivit, qint32 avain) const
{
    for (int i = 0; i < rivit.size(); ++i)
        if (rivit[i].avain == avain)
            return i;
    return -1;
}

void KiertoMalli::vaihdaLajittelu(int peruste)
{
    lajitteluperuste_ = peruste == 1 ? 1 : 0;
    if (peruslohkot_.isEmpty())
        return;
    // The key must be taken before the list is read again, because that resets the choice, and the
    // same base parcel usually has another index in the new order.
    const qint32 valittu = valitunPeruslohkonAvain();
    if (LueKiertolohkotListaan() < 0 || valittu == 0)
        return;
    valitsePeruslohko(rivinPaikka(peruslohkot_, valittu));
}

qint32 KiertoMalli::valitunPeruslohkonAvain() const
{
    // 0 means that no base parcel is chosen; vaihdaLajittelu tests for it.
    return valittuPeruslohko_ >= 0 && valittuPeruslohko_ < peruslohkot_.size() ? peruslohkot_[valittuPeruslohko_].avain
                                                                               : 0;
}

void KiertoMalli::lisaaPeruslohko(const Peruslohkokysely& kysy)
{
    QString nimi;
    QString tunnus;
    if (!kysy(nimi, tunnus))
        return;
    const bool tallennettu = plandb::ohjelmavirheella("Lisää lohko", [&] {
        const auto db = platform::db::Database::open(msSunnitelmaDB_);
        plandb::Kiertokirjoitin(db).lisaaPeruslohko(tunnus.left(20), nimi.left(20));
        return true;
    });
    if (!tallennettu)
        return;
    // The id is searched for in the same cut form in which it was written: one of 25 characters is
    // stored as its first 20, and the full text would not match.
    const qint32 avain = LueKiertolohkotListaan(tunnus.left(20));
    // Both 0, no such row, and -1, a failed read, leave the list without a choice.
    if (avain > 0)
        valitsePeruslohko(rivinPaikka(peruslohkot_, avain));
}

std::optional<KiertolohkoRivi> KiertoMalli::valittuKiertolohko(const QString& yhteys) const
{
    if (peruslohkot_.isEmpty())
        return std::nullopt;
    // An empty list returns without a message, while a list with no chosen line tells the user to
    // choose one first.
    if (valittuPeruslohko_ < 0) {
        common::show(valitseEnsin, common::Icon::Information);
        return std::nullopt;
    }
    std::optional<KiertolohkoRivi> lohko;
    if (!basTIEDOSTOT::LueKiertolohko(msSunnitelmaDB_, yhteys, valitunPeruslohkonAvain(), lohko))
        return std::nullopt;
    return lohko;
}

void KiertoMalli::muutaPeruslohko(const Peruslohkokysely& kysy)
{
    const std::optional<KiertolohkoRivi> lohko = valittuKiertolohko("Muuta lohko");
    if (!lohko)
        return;
    // The dialog starts from the stored name and id, since the list line holds both joined and
    // trimmed.
    QString nimi = lohko->sPeruslohkonNimi;
    QString tunnus = lohko->sPeruslohkonTunnus;
    if (!kysy(nimi, tunnus))
        return;
    const bool muutettu = plandb::ohjelmavirheella("Muuta lohko", [&] {
        const auto db = platform::db::Database::open(msSunnitelmaDB_);
        // The row is addressed by its key, so the id itself may be changed.
        return plandb::Kiertokirjoitin(db).muutaPeruslohko(lohko->lAvain, tunnus, nimi);
    });
    if (!muutettu)
        return;
    const qint32 avain = LueKiertolohkotListaan(tunnus.left(20));
    if (avain > 0)
        valitsePeruslohko(rivinPaikka(peruslohkot_, avain));
}

void KiertoMalli::poistaPeruslohko()
{
    const std::optional<KiertolohkoRivi> lohko = valittuKiertolohko("Poista lohko");
    if (!lohko)
        return;
    if (common::ask("Haluatko varmasti poistaa peruslohkon ja KAIKKI siihen liittyvät kierto- ja historiamerkinnät?",
                    common::Icon::Warning, common::Buttons::YesNoDefaultNo, common::Answer::No) != common::Answer::Yes)
        return;
    // The entries and the base parcel go together or not at all.
    int poistettuja = 0;
    const bool poistettu = plandb::ohjelmavirheella("Poista lohko", [&] {
        const auto db = platform::db::Database::open(msSunnitelmaDB_);
        platform::db::Transaction tapahtuma(db);
        plandb::Kiertokirjoitin kirjoitin(db);
        // The count is kept outside the lambda so that the user can be told when the base parcel
        // had no entries; the base parcel is deleted either way.
        poistettuja = kirjoitin.poistaPeruslohkonKierrot(lohko->lAvain);
        kirjoitin.poistaPeruslohko(lohko->lAvain);
        tapahtuma.commit();
        return true;
    });
    if (!poistettu)
        return;
    if (poistettuja == 0)
        common::show("Poistettavia merkintöjä ei ollut.", common::Icon::Information);
    if (LueKiertolohkotListaan() < 0)
        return;
    // With no base parcel left there is nothing to choose, so the old entry lines have to be
    // cleared here; otherwise choosing the first base parcel rebuilds both lists.
    if (peruslohkot_.isEmpty()) {
        tyhjennaPuoli(Suunniteltu);
        tyhjennaPuoli(Toteutunut);
    } else {
        valitsePeruslohko(0);
    }
}

std::optional<qint32> KiertoMalli::lisattavanPeruslohko() const
{
    if (valittuPeruslohko_ < 0) {
        common::show(valitseEnsin, common::Icon::Information);
        return std::nullopt;
    }
    return valitunPeruslohkonAvain();
}

void KiertoMalli::lisaaTapahtuma(const clsKiertoAlkio& alkio)
{
    // Nothing is written to the database here: the entry must already be stored and carry its key
    // in sAvainLevylla, because the new line is looked up by that key after the rebuild.
    Kiertohistoria::LisaaTapahtumaJoukkoon(mcolPeruslohkonTapahtumat, alkio);
    const Lista lista = alkio.sAlkionTyyppi == "S" ? Suunniteltu : Toteutunut;
    MuodostaKiertoListat(lista == Toteutunut, lista == Suunniteltu);
    valitseRivi(lista, rivinPaikka(rivit(lista), qint32(common::Val(alkio.sAvainLevylla))));
}

void KiertoMalli::muutaTapahtuma(Lista lista, const Merkintakysely& kysy)
{
    const int rivi = valittuRivi(lista);
    if (rivi < 0) {
        common::show("Valitse muutettava rivi listasta", common::Icon::Information);
        return;
    }
    const QString vanhaAvain = QString::number(rivit(lista)[rivi].avain);
    const qsizetype paikka = Kiertohistoria::EtsiTapahtuma(mcolPeruslohkonTapahtumat, vanhaAvain);
    if (paikka < 0)
        return;
    // The callback edits a copy, so neither a cancelled dialog nor a failed write touches the
    // collection.
    clsKiertoAlkio alkio = mcolPeruslohkonTapahtumat[paikka];
    if (!kysy(alkio))
        return;
    // The changed entry is a new row; the old one goes in the same transaction,
    // so a failure leaves the entry as it was.
    const qint32 peruslohko = valitunPeruslohkonAvain();
    qint32 uusiAvain = 0;
    const bool muutettu = plandb::levyvirheella([&] {
        const auto db = platform::db::Database::open(msSunnitelmaDB_);
        platform::db::Transaction tapahtuma(db);
        plandb::Kiertokirjoitin kirjoitin(db);
        const std::optional<qint32> uusi =
            kirjoitin.korvaa(vanhaAvain.toInt(), kiertorivi(alkio, peruslohko, tyyppi(lista)));
        // Without a new key the lambda leaves before commit, and the method then returns with the
        // collection unchanged.
        if (!uusi)
            return false;
        uusiAvain = *uusi;
        tapahtuma.commit();
        return true;
    });
    if (!muutettu)
        return;
    // The old entry leaves the collection before the changed one goes in under its new key; left
    // in place, it would show a second line for a row that korvaa has replaced.
    mcolPeruslohkonTapahtumat.removeAt(paikka);
    alkio.lPeruslohkonFKey = peruslohko;
    alkio.sAlkionTyyppi = tyyppi(lista);
    alkio.sAvainLevylla = QString::number(uusiAvain);
    lisaaTapahtuma(alkio);
}

void KiertoMalli::poistaTapahtuma(Lista lista)
{
    const int rivi = valittuRivi(lista);
    if (rivi < 0) {
        common::show("Valitse poistettava tapahtuma.", common::Icon::Information);
        return;
    }
    const Rivi poistettava = rivit(lista)[rivi];
    const QString sana = lista == Suunniteltu ? "kiertosuunnitelman" : "viljelytapahtuman";
    if (common::ask("Haluatko poistaa " + sana + ": \r" + poistettava.teksti, common::Icon::Question,
                    common::Buttons::YesNoDefaultNo, common::Answer::No) != common::Answer::Yes)
        return;
    // Tells a deletion that found its row from one that ran without error but found none. The
    // lists change only in the first case.
    bool loytyi = false;
    if (!plandb::ohjelmavirheella("Poista kiertotapahtuma",
                                  [&] {
                                      const auto db = platform::db::Database::open(msSunnitelmaDB_);
                                      loytyi = plandb::Kiertokirjoitin(db).poistaKierto(poistettava.avain);
                                      return true;
                                  }) ||
        !loytyi)
        return;
    // The next line moves into the deleted one's place and is chosen; after the last line it is
    // the one before. Of three lines, deleting index 1 chooses the new index 1 and deleting index
    // 2 chooses 1. Deleting the only line gives -1, which valitseRivi ignores.
    const int valittava = rivi == rivit(lista).size() - 1 ? rivi - 1 : rivi;
    const qsizetype paikka =
        Kiertohistoria::EtsiTapahtuma(mcolPeruslohkonTapahtumat, QString::number(poistettava.avain));
    if (paikka >= 0)
        mcolPeruslohkonTapahtumat.removeAt(paikka);
    MuodostaKiertoListat(lista == Toteutunut, lista == Suunniteltu);
    valitseRivi(lista, valittava);
}

void KiertoMalli::poistaVuosi(const Vuosikysely& kysy)
{
    const QString yhteys = "Poista vuoden merkinnät";
    QStringList vuodet;
    if (!basTIEDOSTOT::LueKiertovuodet(msSunnitelmaDB_, yhteys, vuodet))
        return;
    if (vuodet.isEmpty()) {
        common::show("Merkittyjä suunnitelmia tai tapahtumia ei ole yhtään.", common::Icon::Information);
        return;
    }
    const QString vuosi = kysy(vuodet);
    if (vuosi.isEmpty())
        return;
    int poistettuja = 0;
    if (!plandb::ohjelmavirheella(yhteys, [&] {
            const auto db = platform::db::Database::open(msSunnitelmaDB_);
            // The deletion takes only the year and no base parcel key, so it reaches beyond the
            // entries loaded here.
            poistettuja = plandb::Kiertokirjoitin(db).poistaVuosi(vuosi);
            return true;
        }))
        return;
    if (poistettuja == 0)
        return;
    common::show("Poistettiin " + QString::number(poistettuja) + " merkintää.", common::Icon::Information);
    // The collection may still hold entries of the deleted year, so the chosen base parcel is
    // loaded anew.
    if (valittuPeruslohko_ >= 0)
        valitsePeruslohko(valittuPeruslohko_);
}

bool KiertoMalli::VahvistaVuodenPoisto(const QString& vuosi)
{
    return common::ask(
               "Poistetaanko KAIKKIEN lohkojen KAIKKI suunnitellun ja toteutuneen viljelyn merkinnät vuodelta " +
                   vuosi + "?",
               common::Icon::Question, common::Buttons::YesNoDefaultNo, common::Answer::No) == common::Answer::Yes;
}

std::optional<KiertoMalli::Vuodentase> KiertoMalli::peruslohkonTase() const
{
    if (valittuToteutunut_ < 0)
        return std::nullopt;
    const qsizetype valittu = Kiertohistoria::EtsiTapahtuma(mcolPeruslohkonTapahtumat,
                                                            QString::number(toteutunut_[valittuToteutunut_].avain));
    if (valittu < 0)
        return std::nullopt;
    // The year is taken from the entry, not cut out of the line's text. The collection holds one
    // base parcel's entries, so type and year are enough to pick those of the balance.
    Vuodentase tase{{}, mcolPeruslohkonTapahtumat[valittu].sVuosi};
    for (const clsKiertoAlkio& a : mcolPeruslohkonTapahtumat)
        if (a.sAlkionTyyppi == "T" && a.sVuosi == tase.vuosi)
            tase.tapahtumat << a;
    return tase;
}
