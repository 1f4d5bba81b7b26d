/*
 * Keeps the state of a variety editor apart from its widgets: texts, list, enabled controls and
 * the next focus. Choosing a type reads its varieties into lista_ and rivit_, two lists that must
 * stay in step, and choosing a row reads that variety again from the database. A user's change
 * moves the state from Selaus to Muokkaus; Hyvaksy checks and stores the entry, Hylkaa drops it,
 * and both lead back to Selaus. Avaa or AvaaLaji comes first, since the other commands use the
 * path it sets.
 */
#include "crops/AsetaNMalli.h"

#include "common/NumberRules.h"
#include "common/NumberText.h"
#include "common/Presenter.h"
#include "plandb/Frame.h"
#include "plandb/LajikeN.h"

#include <stdexcept>
#include <utility>

void AsetaNMalli::Avaa(const QString& polku)
{
    polku_ = polku;
    lajiKaytossa_.fill(true);
    laji_.reset();
    lblKasvilaji_.clear();
    luettu_ = false;
    lista_.clear();
    rivit_.clear();
    valittu_ = -1;
    lisays_ = false;
    muutettu_ = false;
    LomakeHyvaksytty_ = 0;
    tyhjennaKentat();
    // asetaTila leaves this flag alone, so it is cleared separately.
    kaytossa_.kehys = false;
    asetaTila(Tila::Selaus);
}

bool AsetaNMalli::AvaaLaji(const QString& polku, const QString& vsKasvilaji)
{
    Avaa(polku);
    const std::optional<int> laji = Lajiketyypit::lajinNumero(vsKasvilaji);
    if (!laji) {
        common::show(TuntematonLaji, common::Icon::Information);
        return false;
    }
    // The availability must be set before ValitseLaji, which ignores a type that is not available.
    lajiKaytossa_.fill(false);
    lajiKaytossa_[*laji] = true;
    ValitseLaji(*laji);
    return true;
}

// Works out the enabled controls from the state, luettu_ and lista_, so those two must be up to
// date before the call.
void AsetaNMalli::asetaTila(Tila tila)
{
    tila_ = tila;
    const bool selaus = tila == Tila::Selaus;
    kaytossa_.lista = selaus;
    kaytossa_.lajit = selaus;
    kaytossa_.valmis = selaus;
    // Without a type read there is nothing to add to or delete from.
    kaytossa_.poista = selaus && luettu_ && !lista_.isEmpty();
    kaytossa_.lisaa = selaus && luettu_;
    kaytossa_.hyvaksy = !selaus;
    kaytossa_.hylkaa = !selaus;
}

void AsetaNMalli::tyhjennaKentat()
{
    txtNimi_.clear();
    for (QString& arvo : txtSuositus_)
        arvo.clear();
}

std::optional<AsetaNMalli::Kohdistus> AsetaNMalli::otaKohdistus()
{
    // The exchange empties the member, so a second call gives nothing until a command sets a new
    // target.
    return std::exchange(kohdistus_, std::nullopt);
}

void AsetaNMalli::ValitseLaji(int laji)
{
    if (laji < 0 || laji >= Lajiketyypit::Tyyppeja || !lajiKaytossa_[laji])
        return;
    laji_ = laji;
    tyhjennaKentat();
    // The old rows go before the read, so a failed read can't leave another type's varieties under
    // the new heading.
    lista_.clear();
    rivit_.clear();
    valittu_ = -1;
    lisays_ = false;
    lblKasvilaji_ = Lajiketyypit::tyyppiteksti(laji);
    QList<LajikeNTietue> lajikkeet;
    const bool onnistui = plandb::ohjelmavirheella("Lajiketiedoston lukeminen levyltä", [&] {
        lajikkeet = LajikeN::LueTyypinLajikkeet(polku_, lblKasvilaji_, LajikeN::Jarjestys::Taulukko);
        return true;
    });
    // After a failed read no type is chosen, the boxes are disabled and the focus goes to OK.
    if (!onnistui) {
        laji_.reset();
        luettu_ = false;
        asetaTila(Tila::Selaus);
        kaytossa_.kehys = false;
        kohdistus_ = Kohdistus{Ohjain::OK};
        return;
    }
    for (const LajikeNTietue& lajike : std::as_const(lajikkeet)) {
        lista_ << lajike.Nimi;
        rivit_ << lajike.rivi;
    }
    // Set before a variety is chosen, because asetaTila enables "Lisää" and "Poista" by it.
    luettu_ = true;
    kaytossa_.kehys = true;
    if (lista_.isEmpty())
        Lisaa();
    else
        ValitseLajike(0);
}

void AsetaNMalli::ValitseLajike(int rivi)
{
    if (rivi < 0 || rivi >= rivit_.size())
        return;
    valittu_ = rivi;
    lisays_ = false;
    asetaTila(Tila::Selaus);
    plandb::ohjelmavirheella("Valitse lajike", [&] {
        // The values come from the database by row id, not from the list, so cancelling an edit
        // can use this same method to restore them.
        const std::optional<LajikeNTietue> lajike = LajikeN::LueLajike(polku_, rivit_[rivi]);
        if (!lajike)
            throw std::runtime_error("Lajiketta ei enää ole tietokannassa.");
        txtNimi_ = lajike->Nimi;
        txtSuositus_ = lajike->suositus;
        return true;
    });
}

// valittu_ is left as it was, so that Hylkaa can return to the variety shown before.
void AsetaNMalli::Lisaa()
{
    lisays_ = true;
    tyhjennaKentat();
    asetaTila(Tila::Muokkaus);
    kohdistus_ = Kohdistus{Ohjain::txtNimi};
}

void AsetaNMalli::MuutaNimea(const QString& teksti)
{
    txtNimi_ = teksti;
    if (kentassa_ && tila_ == Tila::Selaus && kaytossa_.kehys)
        asetaTila(Tila::Muokkaus);
}

void AsetaNMalli::MuutaSuositusta(int solu, const QString& teksti)
{
    txtSuositus_.at(solu) = teksti;
    if (kentassa_ && tila_ == Tila::Selaus && kaytossa_.kehys)
        asetaTila(Tila::Muokkaus);
}

// A check that refuses leaves the state at Muokkaus with the typed texts in place. The focus
// target is both returned and kept for otaKohdistus.
std::optional<AsetaNMalli::Kohdistus> AsetaNMalli::Hyvaksy()
{
    if (tila_ != Tila::Muokkaus)
        return std::nullopt;
    const QString nimi = txtNimi_.trimmed();
    if (nimi.isEmpty()) {
        common::show(EiNimea, common::Icon::Warning);
        return kohdistus_ = Kohdistus{Ohjain::txtNimi};
    }
    for (qsizetype i = 0; i < lista_.size(); ++i) {
        // An edited entry may keep its own name.
        if (!lisays_ && i == valittu_)
            continue;
        // Case and outer blanks don't count: " Abc" is taken when "abc" is listed.
        if (lista_[i].trimmed().toLower() == nimi.toLower()) {
            common::show(NimiKaytossa, common::Icon::Warning);
            return kohdistus_ = Kohdistus{Ohjain::txtNimi};
        }
    }
    for (int solu = 0; solu < Lajiketyypit::Soluja; ++solu) {
        if (PERUS::OnkoNumeerinen(txtSuositus_[solu]))
            continue;
        // Asked once, at the first box that is not a number. With boxes 2 and 5 empty, a yes at
        // box 2 fills both with "0", which is why the loop then ends.
        if (common::ask(KorvataankoTyhjat, common::Icon::Question, common::Buttons::YesNo, common::Answer::No) !=
            common::Answer::Yes)
            return kohdistus_ = Kohdistus{Ohjain::txtSuositus, solu};
        for (int myohempi = solu; myohempi < Lajiketyypit::Soluja; ++myohempi) {
            if (!PERUS::OnkoNumeerinen(txtSuositus_[myohempi]))
                txtSuositus_[myohempi] = "0";
        }
        break;
    }
    int summa = 0;
    // The comma becomes a point before Val reads the text.
    for (const QString& arvo : txtSuositus_)
        summa += common::CInt(common::Val(PERUS::VaihdaPilkkuPisteeksi(arvo)));
    if (summa == 0 && common::ask(KaikkiNollia, common::Icon::Question, common::Buttons::YesNo, common::Answer::No) !=
                          common::Answer::Yes)
        return kohdistus_ = Kohdistus{Ohjain::txtSuositus, 0};

    if (!tallenna()) {
        common::show(EiTallenneta, common::Icon::Warning);
        return kohdistus_ = Kohdistus{Ohjain::txtNimi};
    }
    muutettu_ = true;
    asetaTila(Tila::Selaus);
    return kohdistus_ = Kohdistus{Ohjain::lstLajike};
}

// Writes to the database before touching the lists. A write that throws therefore leaves lista_
// and rivit_ as they were, and false comes back.
bool AsetaNMalli::tallenna()
{
    LajikeNTietue lajike;
    lajike.suositus = txtSuositus_;
    try {
        if (lisays_) {
            txtNimi_ = txtNimi_.trimmed();
            lajike.Nimi = txtNimi_;
            lajike.Tyyppi = lblKasvilaji_.trimmed();
            // The list's length before the addition: with three varieties listed the new one gets
            // 3.
            lajike.Index = qint16(lista_.size());
            const qint64 rivi = LajikeN::LisaaLajike(polku_, lajike);
            lista_ << lajike.Nimi;
            rivit_ << rivi;
            // Both lists must have the new row by now, as ValitseLajike checks its argument
            // against rivit_. It also ends the adding by clearing lisays_.
            ValitseLajike(int(lista_.size() - 1));
        } else {
            if (valittu_ < 0)
                return false;
            lajike.rivi = rivit_[valittu_];
            lajike.Nimi = txtNimi_;
            LajikeN::MuutaLajike(polku_, lajike);
            lista_[valittu_] = txtNimi_;
            ValitseLajike(valittu_);
        }
    } catch (const std::exception&) {
        return false;
    }
    return true;
}

void AsetaNMalli::Hylkaa()
{
    lisays_ = false;
    asetaTila(Tila::Selaus);
    // After a dropped addition this is the variety chosen before "Lisää"; it is -1 when the type
    // had none.
    if (valittu_ >= 0)
        ValitseLajike(valittu_);
    else
        tyhjennaKentat();
}

void AsetaNMalli::Poista()
{
    if (lista_.isEmpty() || valittu_ < 0)
        return;
    if (lista_.size() == 1) {
        common::show(ViimeinenLajike, common::Icon::Information);
        return;
    }
    if (common::ask(HaluatkoPoistaa + lista_[valittu_], common::Icon::Question, common::Buttons::YesNo,
                    common::Answer::No) != common::Answer::Yes)
        return;
    const int poistettu = valittu_;
    const bool onnistui = plandb::ohjelmavirheella("Poista lajike", [&] {
        LajikeN::PoistaLajike(polku_, rivit_[poistettu]);
        return true;
    });
    // A failed deletion returns before the lists change, so they still match the rows.
    if (!onnistui)
        return;
    lista_.removeAt(poistettu);
    rivit_.removeAt(poistettu);
    muutettu_ = true;
    valittu_ = -1;
    // Deleting row 3 chooses row 2; deleting row 0 chooses the row that moved up into its place.
    if (lista_.isEmpty())
        Lisaa();
    else
        ValitseLajike(poistettu > 0 ? poistettu - 1 : 0);
}

// Gives the key back to let it through, or 0 to swallow it. Backspace passes even in a full box,
// or a name of 20 characters could not be shortened.
int AsetaNMalli::NimenNappain(const Tekstikentta& kentta, int nappain)
{
    if (nappain == PERUS::Askelpalautin || kentta.teksti.size() < NimenPituus)
        return nappain;
    common::show(LiianPitkaNimi);
    return 0;
}

int AsetaNMalli::SuosituksenNappain(const Tekstikentta& kentta, int nappain)
{
    return PERUS::TarkistaKokonaislukuNappain(kentta, ArvonPituus, nappain, SuurinArvo);
}
