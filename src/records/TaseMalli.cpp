/*
 * Composes nutrient-balance entries from a source plan's parcels and stores them into a target
 * plan. NaytaTaselaskenta must succeed first, since storing is refused while no target path is
 * set. avaaLahde loads parcels, valitseLohkorivi copies one into the text frame `s`,
 * LaskeSadonRavinteet works out the results there, and lisaaTaseisiin checks the frame, stores it
 * and reads the stored row back into tapahtumat_. The lists shown are derived from tapahtumat_ and
 * lahdelohkot_, so a change to either is followed by a rebuild. Figures filled from stored data
 * keep their full digits beside the rounded text for as long as that text is unchanged.
 */
#include "records/TaseMalli.h"

#include "common/NumberRules.h"
#include "common/NumberText.h"
#include "common/Presenter.h"
#include "plandb/Frame.h"
#include "plandb/Lahdelohkot.h"
#include "plandb/PlanValues.h"
#include "plandb/Taseavaimet.h"
#include "plandb/Tasetaulut.h"
#include "plandb/Tasetiedot.h"
#include "plandb/Tila.h"
#include "platform/db/Database.h"
#include "platform/db/PinnedFile.h"
#include "records/Taseidenpoisto.h"

#include <array>
#include <stdexcept>
#include <utility>

using records::Taselistarivi;

// Doubles as a marker: valitseVuosi and TarkistaTasevuosi recognise the item by comparing this
// text, and lisaaTaseisiin counts on it being last when it inserts a year in front of it.
const QString TaseMalli::UusiVuosi = QStringLiteral("Aloita uusi vuosi");

namespace {

// Told by lisaaTaseisiin when it is called while kohdepolku_ is still empty.
const QString OnkoKohdetta = QStringLiteral("Suunnitelmaa, johon taseet tallennetaan, ei ole avattu.");

bool onLuku(const QString& teksti)
{
    return PERUS::OnkoNumeerinen(teksti);
}

// A typed figure, with a comma or a point; 0 when it is not a number.
double luku(const QString& teksti)
{
    // The check sees the text as typed and only the conversion gets it trimmed. The 0 for a
    // non-number cannot be told from a typed 0, so callers for whom that matters test with onLuku
    // first.
    return onLuku(teksti) ? PERUS::Desimaaliluvuksi(teksti.trimmed()) : 0.0;
}

// A figure that must be a number, as the frame is read into an entry.
double pakollinenLuku(const QString& teksti)
{
    // The exception is meant for the program-error wrapper around LueTasetiedotLomakkeelta, which
    // turns it into a false return.
    if (!onLuku(teksti))
        throw std::runtime_error("Type mismatch");
    return luku(teksti);
}

} // namespace

// Nothing of the model's state is replaced until the plan has been accepted, pinned and given its
// entry table. A refusal at the usability check or the pinning therefore leaves the previous
// target in use.
bool TaseMalli::NaytaTaselaskenta(const QString& vsSuunnitelma)
{
    using namespace basTaselaskenta;
    // The entries are stored into the plan as the plan window stores its own:
    // only into a plan the opening would take, refused by name and left as it is.
    if (!plandb::planValuesUsable(vsSuunnitelma))
        return false;
    // The file is pinned before any table is looked for or made, so that the tables go into the
    // very file that was checked. Assigning kohde_ also lets go of this model's hold on an earlier
    // target.
    try {
        kohde_ = std::make_shared<platform::db::PinnedFile>(vsSuunnitelma);
    } catch (const std::exception& virhe) {
        return plandb::reportDiskError(virhe, vsSuunnitelma);
    }
    // The entry table is a must and its failure ends the opening. The two tables after it serve
    // printing, so a failure there is told and the opening goes on.
    if (!OnkoTasetauluOlemassa(vsSuunnitelma) && !LuoTasetaulu(vsSuunnitelma)) {
        common::show("Tasetaulun luominen tietokantaan epäonnistui. Suunnitelmaa ei voida avata", common::Icon::Stop);
        return false;
    }
    if (!OnkoTulostetauluOlemassa(vsSuunnitelma) && !LuoTaseenTulostetaulu(vsSuunnitelma))
        common::show("Virheen takia kaikkia tulosteita ei voida muodostaa.", common::Icon::Information);
    if (!OnkoNimiketauluOlemassa(vsSuunnitelma) && !LuoSadonRavinnetaulu(vsSuunnitelma))
        common::show("Virheen takia omia analyysitietoja ei voida tulostaa.", common::Icon::Stop);

    // The entries are emptied before the lists are built, because both the balance list and the
    // harvest modes are made from them. Without this the previous target's entries would show
    // under the new plan.
    tapahtumat_.clear();
    kohdepolku_ = vsSuunnitelma;
    MuodostaTaselista();
    TaytaVuosilista();
    TaytaKorjuutavat();

    QString nimi, vuosi, tiltu;
    basTIEDOSTOT::LueTilanNimi(kohdepolku_, nimi, vuosi, &tiltu);
    lblKohdeTila_ = nimi + ", " + tiltu;
    // Kept trimmed because lisaaTaseisiin compares it with the source's identifier character by
    // character.
    kohteenTiltu_ = tiltu.trimmed();
    // A new target makes a new pair of plans, so the warning about differing farms may be given
    // once more.
    tilavaroitus_ = false;
    return true;
}

void TaseMalli::TaytaVuosilista()
{
    QList<qint16> vuodet;
    basTaselaskenta::LueTasetaulunVuodet(kohdepolku_, vuodet);
    vuodet_.clear();
    for (const qint16 v : vuodet)
        vuodet_ << QString::number(v);
    vuodet_ << UusiVuosi;
    // No year counts as chosen after a refill; valitseVuosi or the first entry stored into an
    // empty list sets the index.
    valittuVuosi_ = -1;
}

// Starts from the eight fixed modes and adds those found in the loaded entries, so a stored mode
// outside the fixed set can still be picked. Texts are compared trimmed but with case: " Oljet "
// adds nothing, "oljet" becomes an item of its own. Call it after tapahtumat_ has changed.
void TaseMalli::TaytaKorjuutavat()
{
    korjuutavat_ = QStringList{"Puinti",         "Oljet",         "Niitto", "Laiduntaminen",
                               "S.rehun korjuu", "Heinän korjuu", "Nosto",  "Naattien korjuu"};
    for (const auto& t : tapahtumat_) {
        const QString tapa = t.sLohkoKorjuutapa.trimmed();
        if (!tapa.isEmpty() && !korjuutavat_.contains(tapa))
            korjuutavat_ << tapa;
    }
}

void TaseMalli::valitseVuosi(int indeksi)
{
    if (indeksi < 0 || indeksi >= vuodet_.size())
        return;
    valittuVuosi_ = indeksi;
    // A new year starts with no entries, which is also what lets TarkistaTasevuosi accept a year
    // other than the one shown before.
    if (vuodet_[indeksi] == UusiVuosi) {
        tapahtumat_.clear();
        MuodostaTaselista();
        return;
    }
    // Read into a local list, so that a failed read leaves the current entries and their lines as
    // they were.
    QList<clsTaseTulosalkio> luetut;
    if (!basTaselaskenta::LueTasetiedot(kohdepolku_, qint16(vuodet_[indeksi].toInt()), luetut)) {
        common::inform("Tasetietojen taulua ei voitu avata.");
        return;
    }
    tapahtumat_ = std::move(luetut);
    MuodostaTaselista();
    TaytaKorjuutavat();
}

// Drops everything read from the source plan, but leaves the entry frame alone: parcel data
// already copied into the boxes stays. The list version grows because the lines are emptied here
// without going through MuodostaLohkolista.
void TaseMalli::tyhjennaLahde()
{
    lahdelohkot_.clear();
    lahdelohkonPaikka_.clear();
    ++lohkolistanVersio_;
    lohkorivit_.clear();
    lahdepolku_.clear();
    lblLahdeTila_.clear();
    lahteenTiltu_.clear();
    tilavaroitus_ = false;
}

void TaseMalli::avaaLahde(const QString& polku)
{
    if (polku.isEmpty())
        return;
    // The old source is closed before the new one is tried, so a refused plan leaves no source
    // open, not the previous one.
    tyhjennaLahde();
    // A plan that lacks what the source is read for has been refused by name:
    // the box says it all.
    if (!basTaselaskenta::OnkoLahdeLuettava(polku))
        return;
    // Both reads go into locals and are taken over only when both succeed; the parcels and the
    // farm shown always come from the same plan.
    QList<clsTaseSuunnitelmanLohko> lohkot;
    QString nimi, tiltu, vuosi;
    if (!basTaselaskenta::LueSuunnitelmanLohkot(polku, lohkot) ||
        !basTaselaskenta::LueSuunnitelmanTila(polku, nimi, tiltu, vuosi)) {
        common::show("Suunnitelmaa ei voitu avata", common::Icon::Stop);
        tyhjennaLahde();
        return;
    }
    lahdelohkot_ = std::move(lohkot);
    // Maps a parcel's key to its position in lahdelohkot_. It has to be filled after the move
    // above and again whenever that list changes, or HaeLahdelohko would return the wrong parcel.
    for (qsizetype i = 0; i < lahdelohkot_.size(); ++i)
        lahdelohkonPaikka_.insert(lahdelohkot_[i].lLohkonAvainSuunnitelmassa, i);
    MuodostaLohkolista();
    lahdepolku_ = polku;
    lblLahdeTila_ = nimi + ", " + tiltu;
    lahteenTiltu_ = tiltu;
    tilavaroitus_ = false;
    s.txtVuosi = vuosi;
    // When the target already has entries for the source's year, that year is opened at once. The
    // match is by exact text, so "2020" finds the item "2020"; a year not in the list leaves the
    // choice as it is.
    if (onLuku(vuosi)) {
        const int paikka = int(vuodet_.indexOf(vuosi));
        if (paikka >= 0)
            valitseVuosi(paikka);
    }
}

// The pointer goes into lahdelohkot_ itself and holds until a source is opened or closed; nullptr
// for an unknown key.
const clsTaseSuunnitelmanLohko* TaseMalli::HaeLahdelohko(qint32 avain) const
{
    const auto paikka = lahdelohkonPaikka_.constFind(avain);
    return paikka == lahdelohkonPaikka_.cend() ? nullptr : &lahdelohkot_[*paikka];
}

void TaseMalli::MuodostaLohkolista()
{
    ++lohkolistanVersio_;
    lohkorivit_.clear();
    if (lahdelohkot_.isEmpty()) {
        common::inform("Suunnitelmassa ei ole yhtään lohkoa");
        return;
    }
    // The qualified name is needed: inside the class the plain name would mean this method, which
    // takes no arguments.
    lohkorivit_ = records::MuodostaLohkolista(lahdelohkot_, lohkojarjestys_);
}

void TaseMalli::vaihdaLohkojarjestys(records::Lohkojarjestys jarjestys)
{
    lohkojarjestys_ = jarjestys;
    // With no source open the order is just remembered for the next one. Rebuilding here would
    // tell the user that the plan has no parcels.
    if (!lahdepolku_.isEmpty())
        MuodostaLohkolista();
}

void TaseMalli::vaihdaTasejarjestys(records::Tasejarjestys jarjestys)
{
    tasejarjestys_ = jarjestys;
    MuodostaTaselista();
}

// Every rebuild drops the chosen line, since line numbers of the old list mean nothing in the new
// one. A caller that wants a line chosen has to choose it afterwards, as lisaaTaseisiin does.
void TaseMalli::MuodostaTaselista()
{
    ++taselistanVersio_;
    taserivit_ = records::MuodostaTaselista(tapahtumat_, tasejarjestys_);
    valittuTaserivi_ = -1;
    naytettavaTaserivi_ = -1;
}

// A source area of 2.34567 fills the box with 2.346 to three decimals, yet the entry gets 2.34567.
// Only the text is compared, so typing 2.346 back after an edit brings the full figure back too.
double TaseMalli::lohkonAla() const
{
    return lahteenAla_ && s.txtLohkonAla == lahteenAla_->teksti ? lahteenAla_->ala : kentanLuku(&Syotto::txtLohkonAla);
}

// Searches the figures remembered from the browsed entry; with nothing browsed the box is simply
// read. Going through here keeps a correction from rounding the figures the user did not touch.
double TaseMalli::kentanLuku(QString Syotto::*kentta) const
{
    for (const auto& [selattu, taytetty] : selatut_) {
        if (selattu == kentta)
            return taytetty.arvo(s.*kentta, &luku);
    }
    return luku(s.*kentta);
}

// Stored text that is still shown goes back untrimmed, so saving a correction does not alter texts
// the user left alone.
QString TaseMalli::kentanTeksti(QString Syotto::*kentta) const
{
    for (const auto& [selattu, teksti] : selatutTekstit_) {
        if (selattu == kentta && s.*kentta == teksti)
            return teksti;
    }
    return (s.*kentta).trimmed();
}

bool TaseMalli::selattuLuku(QString Syotto::*kentta) const
{
    for (const auto& [selattu, taytetty] : selatut_) {
        if (selattu == kentta)
            return s.*kentta == taytetty.teksti;
    }
    return false;
}

// With 2.34567 filled from the source and shown as 2.346, an earlier entry holding 2.346 counts as
// the same area, and one holding 2.345 does not. The allowance ends once the box is edited, as
// `ala` is then the typed figure.
bool TaseMalli::samaAla(double tallennettu, double ala) const
{
    if (tallennettu == ala)
        return true;
    // An earlier entry may hold the area rounded to the three decimals the box
    // shows, as entries filled from the source were once stored: the same area.
    return lahteenAla_ && s.txtLohkonAla == lahteenAla_->teksti && ala == lahteenAla_->ala &&
           common::Format(tallennettu, "0.000") == lahteenAla_->teksti;
}

void TaseMalli::TyhjennaLohkotiedot()
{
    // The remembered area goes with the box. Otherwise a later area typed with the same three
    // decimals would silently take the previous parcel's full figure.
    lahteenAla_.reset();
    for (QString* kentta :
         {&s.lblAvain, &s.txtPeruslohko, &s.txtKasvulohko, &s.txtLohkonNimi, &s.txtLohkonAla, &s.txtKasvilaji,
          &s.cmbKorjuutapa, &s.txtSatoKgHa, &s.txtN_lannoituksessa, &s.txtP_lannoituksessa})
        kentta->clear();
}

// The results depend on the other boxes, so they are emptied when a new parcel is chosen or a
// calculation is refused, and never stay beside figures they were not worked out from.
void TaseMalli::TyhjennaTuloskentat()
{
    s.txtKuivaAinesato.clear();
    s.txtSadonN_kgHa.clear();
    s.txtSadonP_kgHa.clear();
}

// Separate from the parcel fields because the user may keep the contents from one parcel to the
// next with chkSailytaPitoisuus.
void TaseMalli::TyhjennaSadonPitoisuus()
{
    for (QString* kentta :
         {&s.txtPitoisuudenSelite, &s.txtSadonNPros, &s.txtSadonPPros, &s.txtKuivaAinePros, &s.txtPitoisuudenLahde})
        kentta->clear();
}

// Also forgets what the browsed entry filled in, so its stored figures and texts cannot be picked
// up by a new entry that happens to show the same text. The year box is kept.
void TaseMalli::TyhjennaSyottokentat()
{
    selatut_.clear();
    selatutTekstit_.clear();
    TyhjennaLohkotiedot();
    TyhjennaTuloskentat();
    TyhjennaSadonPitoisuus();
}

int TaseMalli::valittuSato(const clsTaseSuunnitelmanLohko& lohko, qint32 riviNro)
{
    const bool yksiSato = lohko.dSato2_kgHa + lohko.dSato3_kgHa + lohko.dSato4_kgHa == 0 &&
                          lohko.sSato2_Nimi.isEmpty() && lohko.sSato3_Nimi.isEmpty() && lohko.sSato4_Nimi.isEmpty();
    return yksiSato ? 1 : (riviNro >= 3 && riviNro <= 6 ? riviNro - 2 : 0);
}

void TaseMalli::valitseLohkorivi(int rivi)
{
    try {
        // The search mode is tested before the browse mode, so a source line can be searched for
        // while browsing, though not copied into the fields.
        if (chkEtsiTasevienneista) {
            EtsiLohkoTaselistasta(rivi);
            return;
        }
        if (chkSelaa) {
            common::inform(
                "Et voi valita riviä lohkolistasta silloin, kun \"Selaa listaa: tarkastele tietoja tai korjaa\" on "
                "valittuna.");
            return;
        }
        if (rivi < 0 || rivi >= lohkorivit_.size())
            return;
        // One key carries both the parcel and the line's number within it; the two calls below
        // take it apart.
        const qint32 avain = lohkorivit_[rivi].avain;
        const qint32 lohkonAvain = basTaselaskenta::LohkonAvainYhdistetysta(avain);
        const qint32 riviNro = basTaselaskenta::SadonNroYhdistetysta(avain);
        // Cleared before the parcel is looked up, so a line that belongs to no parcel leaves the
        // fields empty instead of showing the previous parcel.
        TyhjennaLohkotiedot();
        TyhjennaTuloskentat();
        if (!chkSailytaPitoisuus)
            TyhjennaSadonPitoisuus();
        const clsTaseSuunnitelmanLohko* lohko = lohkonAvain > 0 ? HaeLahdelohko(lohkonAvain) : nullptr;
        if (!lohko)
            return;
        const int sato = valittuSato(*lohko, riviNro);
        s.txtPeruslohko = lohko->sPeruslohkonTunnus.trimmed();
        s.txtKasvulohko = lohko->sKasvulohkonTunnus.trimmed();
        s.txtLohkonNimi = lohko->sLohkonNimi.trimmed();
        // The box shows three decimals; the entry takes the area as the plan's
        // single keeps it (its seven digits), unless the user changes the box.
        s.txtLohkonAla = common::Format(lohko->dPAla, "0.000");
        // Going through text drops the tail a single gets when widened: 2.3 held as a single is
        // about 2.29999995 as a double, but its seven-digit text reads back as 2.3. The point is
        // asked for so that Val can read it.
        lahteenAla_ = Lahteenala{s.txtLohkonAla, common::Val(common::CStrSingle(float(lohko->dPAla), u'.'))};
        s.cmbKorjuutapa = sato > 0 ? lohko->sadonNimi(sato).trimmed() : QString();
        s.txtN_lannoituksessa = records::lukuTekstina(lohko->dN_KgHa);
        s.txtP_lannoituksessa = records::lukuTekstina(lohko->dP_KgHa);
        // Without a chosen harvest the parcel's own data and fertilisation are still filled in,
        // while crop and yield stay empty and TarkistaTasetiedot will ask for them.
        if (sato > 0) {
            s.txtKasvilaji = lohko->sKasvinNimi.trimmed();
            s.txtSatoKgHa = records::lukuTekstina(lohko->sato(sato));
        }
    } catch (const std::exception& virhe) {
        plandb::reportProgramError("Valitse kasvi lohkolistasta", virhe);
        // An error halfway would leave a mix of filled and empty boxes, so the parcel fields are
        // emptied again.
        TyhjennaLohkotiedot();
    }
}

// For example, a yield of 5000 kg/ha at 85 % dry matter gives 4250 kg; with N 2 % and P 0.4 % that
// holds 85.0 kg of N and 17.0 kg of P. The two fertilisation figures must be numbers as well,
// although the calculation does not use them.
bool TaseMalli::LaskeSadonRavinteet(bool ilmoitetaan)
{
    const struct {
        const QString& teksti;
        const char* kentta;
        const char* viesti;
    } kentat[] = {
        {s.txtSatoKgHa, "txtSatoKgHa", "Sadon määrä ei ole kelvollinen luku."},
        {s.txtN_lannoituksessa, "txtN_lannoituksessa", "Lannoituksessa saatu N ei ole kelvollinen luku."},
        {s.txtP_lannoituksessa, "txtP_lannoituksessa", "Lannoituksessa saatu P ei ole kelvollinen luku."},
        {s.txtSadonNPros, "txtSadonNPros", "Sadon N-prosentti ei ole kelvollinen luku."},
        {s.txtSadonPPros, "txtSadonPPros", "Sadon P-prosentti ei ole kelvollinen luku."},
        {s.txtKuivaAinePros, "txtKuivaAinePros", "Kuiva-aine % ei ole kelvollinen luku."},
    };
    const char* virheellinen = nullptr;
    const char* viesti = nullptr;
    // The loop runs to the end, so the last faulty box is the one told and focused: with both the
    // yield and the dry-matter percentage wrong, the message is about the latter.
    for (const auto& k : kentat) {
        if (!onLuku(k.teksti)) {
            virheellinen = k.kentta;
            viesti = k.viesti;
        }
    }
    if (virheellinen) {
        TyhjennaTuloskentat();
        if (ilmoitetaan)
            common::inform(QString::fromUtf8(viesti));
        kohdistus = QString::fromLatin1(virheellinen);
        return false;
    }
    // N and P are worked out from this unrounded figure, not from the whole kilos shown: 333 kg at
    // 85 % shows 283 but counts as 283.05.
    const double kuivaAinesato = luku(s.txtKuivaAinePros) / 100 * luku(s.txtSatoKgHa);
    const std::array<std::pair<QString, QString>, 3> tulokset{
        {{"K.a. sato kg/ha", common::Format(kuivaAinesato, "0")},
         {"Sadossa kg/ha N", common::Format(kuivaAinesato * luku(s.txtSadonNPros) / 100, "0.0")},
         {"Sadossa kg/ha P", common::Format(kuivaAinesato * luku(s.txtSadonPPros) / 100, "0.0")}}};
    // All three results are judged before one is written, so the boxes get the full set or
    // nothing. ilmoitaVika is true for a fault it has told, hyvaksyy is true for a good value,
    // hence the negation in the silent case.
    for (const auto& [ruutu, tulos] : tulokset) {
        if (ilmoitetaan ? common::ilmoitaVika(ruutu, tulos, Lukusaanto()) : !Lukusaanto().hyvaksyy(tulos)) {
            TyhjennaTuloskentat();
            kohdistus = QStringLiteral("txtKuivaAinePros");
            return false;
        }
    }
    s.txtKuivaAinesato = tulokset[0].second;
    s.txtSadonN_kgHa = tulokset[1].second;
    s.txtSadonP_kgHa = tulokset[2].second;
    return true;
}

common::Syottosaanto TaseMalli::Lukusaanto()
{
    return common::desimaali(10, 9999999);
}

common::Syottosaanto TaseMalli::Vuosisaanto()
{
    // A year up to 9999 fits the 16-bit iVuosi that carries it in the entry.
    return common::kokonaisluku(4, 9999);
}

bool TaseMalli::TarkistaLukujenSaannot()
{
    const struct {
        QString Syotto::*kentta;
        const char* ruutu;
        const char* nimi;
    } luvut[] = {
        {&Syotto::txtLohkonAla, "Ala", "txtLohkonAla"},
        {&Syotto::txtSatoKgHa, "Sato kg/ha", "txtSatoKgHa"},
        {&Syotto::txtN_lannoituksessa, "Lannoituksesta kg/ha N", "txtN_lannoituksessa"},
        {&Syotto::txtP_lannoituksessa, "Lannoituksesta kg/ha P", "txtP_lannoituksessa"},
        {&Syotto::txtSadonNPros, "N %", "txtSadonNPros"},
        {&Syotto::txtSadonPPros, "P %", "txtSadonPPros"},
        {&Syotto::txtKuivaAinePros, "k.a %", "txtKuivaAinePros"},
        {&Syotto::txtSadonN_kgHa, "Sadossa kg/ha N", "txtSadonN_kgHa"},
        {&Syotto::txtSadonP_kgHa, "Sadossa kg/ha P", "txtSadonP_kgHa"},
        {&Syotto::txtKuivaAinesato, "K.a. sato kg/ha", "txtKuivaAinesato"},
    };
    // selattuLuku has to come first: ilmoitaVika shows its message as it judges, and an untouched
    // stored figure must pass without one.
    const auto kelpaa = [this](QString Syotto::*kentta, const char* ruutu, const char* nimi,
                               const common::Syottosaanto& saanto) {
        if (selattuLuku(kentta) || !common::ilmoitaVika(QString::fromUtf8(ruutu), s.*kentta, saanto))
            return true;
        kohdistus = QString::fromLatin1(nimi);
        return false;
    };
    if (!kelpaa(&Syotto::txtVuosi, "Minkä vuoden tase", "txtVuosi", Vuosisaanto()))
        return false;
    for (const auto& l : luvut) {
        if (!kelpaa(l.kentta, l.ruutu, l.nimi, Lukusaanto()))
            return false;
    }
    return true;
}

// Stops at the first failing row, so the table's order is the order in which the user is asked.
// The result boxes are required too, so the nutrients must be worked out or typed before storing.
// The harvest mode is not in the table and may stay empty.
bool TaseMalli::TarkistaTasetiedot()
{
    // Luku takes any number, Teksti anything but blanks, Ala a number above zero: a yield of "0"
    // passes, an area of "0" does not.
    enum Testi { Luku, Teksti, Ala };
    const struct {
        const QString& teksti;
        Testi testi;
        const char* kentta;
        const char* viesti;
    } tarkistukset[] = {
        {s.txtVuosi, Luku, "txtVuosi", "Anna kelvollinen vuosi."},
        {s.txtPeruslohko, Teksti, "txtPeruslohko", "Anna peruslohkon tunnus"},
        {s.txtKasvulohko, Teksti, "txtKasvulohko", "Anna kasvulohkon tunnus"},
        {s.txtLohkonNimi, Teksti, "txtLohkonNimi", "Anna lohkon nimi"},
        {s.txtLohkonAla, Ala, "txtLohkonAla", "Anna kelvollinen pinta-ala."},
        {s.txtKasvilaji, Teksti, "txtKasvilaji", "Kasvilaji puuttuu"},
        {s.txtSatoKgHa, Luku, "txtSatoKgHa", "Anna kelvollinen sadon määrä."},
        {s.txtN_lannoituksessa, Luku, "txtN_lannoituksessa", "Anna kelvollinen lannoituksessa annetun typen määrä."},
        {s.txtP_lannoituksessa, Luku, "txtP_lannoituksessa", "Anna kelvollinen lannoituksessa annetun fosforin määrä."},
        {s.txtPitoisuudenSelite, Teksti, "txtPitoisuudenSelite", "Anna selite sille, miten pitoisuus määräytyy."},
        {s.txtSadonNPros, Luku, "txtSadonNPros", "Anna kelvollinen sadon N-%."},
        {s.txtSadonPPros, Luku, "txtSadonPPros", "Anna kelvollinen sadon P-%."},
        {s.txtKuivaAinePros, Luku, "txtKuivaAinePros", "Anna kelvollinen sadon kuiva-aineprosentti"},
        {s.txtPitoisuudenLahde, Teksti, "txtPitoisuudenLahde",
         "Anna selite sille, mistä tietolähteestä pitoisuus on saatu."},
        {s.txtKuivaAinesato, Luku, "txtKuivaAinesato", "Anna kelvollinen kuiva-ainesadon määrä"},
        {s.txtSadonN_kgHa, Luku, "txtSadonN_kgHa", "Anna kelvollinen N:n määrä hehtaarilta"},
        {s.txtSadonP_kgHa, Luku, "txtSadonP_kgHa", "Anna kelvollinen P:n määrä hehtaarilta"},
    };
    for (const auto& t : tarkistukset) {
        const bool kelpaa = t.testi == Teksti ? !t.teksti.trimmed().isEmpty()
                                              : onLuku(t.teksti) && (t.testi == Luku || luku(t.teksti) > 0);
        if (!kelpaa) {
            common::inform(QString::fromUtf8(t.viesti));
            kohdistus = QString::fromLatin1(t.kentta);
            return false;
        }
    }
    return true;
}

// The list holds one year at a time, so its first entry speaks for all of them. With an empty list
// the year must not be among those already in the combo, or its stored entries would be missing
// from the list and from the parcel comparison.
bool TaseMalli::TarkistaTasevuosi(double vuosi, bool ilmoitetaan)
{
    const QString v = records::lukuTekstina(vuosi);
    const QString valinta = QStringLiteral("\"Vuosi\"");
    if (!tapahtumat_.isEmpty()) {
        const qint16 listanVuosi = tapahtumat_.first().iVuosi;
        if (vuosi == listanVuosi)
            return true;
        const QString lv = QString::number(listanVuosi);
        if (ilmoitetaan)
            common::inform("Taselistaan voidaan lisätä vain yhden vuoden tasetietoja kerrallaan. Kirjaat vuoden " + v +
                           " tietoa, oikea vuosi taselistassa on kuitenkin " + lv + ".\r\n" +
                           "  * korjaa tekemäsi tasekirjauksen vuosi vuodeksi " + lv + "\r\n" +
                           "  * tai jos vuodelle " + v + " on jo kirjauksia, vaihda oikea vuosi pudotuslistasta " +
                           valinta + "\r\n" + "  * tai jos vuodelle " + v +
                           " ei ole kirjauksia, aloita uusi kirjausvuosi pudotuslistasta " + valinta);
        return false;
    }
    for (const QString& kohta : vuodet_) {
        if (kohta != UusiVuosi && kohta.toDouble() == vuosi) {
            if (ilmoitetaan)
                common::inform("Olet jo aikaisemmin kirjannut tasetietoja vuodelle " + v +
                               ". Valitse taselistastaan vuosi " + v + " ja tee kirjaus vasta sitten.");
            return false;
        }
    }
    return true;
}

// Entries of the same growing parcel must agree on N, P and area. The base parcel has to match
// exactly, the growing parcel regardless of case, so "A" and "a" are one. Only the loaded entries
// are compared. N and P are compared as exact figures, which is why the caller passes them with
// all their stored digits.
bool TaseMalli::TarkistaKasvulohkonArvot(const QString& peruslohko, const QString& kasvulohko, double ala, double n,
                                         double p, bool ilmoitetaan, qint32 omaAvain)
{
    const QString perus = peruslohko.trimmed();
    const QString kasvu = kasvulohko.trimmed();
    for (const auto& t : tapahtumat_) {
        // The entry being corrected is left out, or it would block any change to its own figures;
        // -1 is passed when none is.
        if (t.lAvain == omaAvain || t.sLohkoPeruslohko.trimmed() != perus ||
            QString::compare(t.sLohkoKasvulohko.trimmed(), kasvu, Qt::CaseInsensitive) != 0)
            continue;
        if (t.dLohkoNkgHaLannoituksesta != n || t.dLohkoPkgHaLannoituksesta != p) {
            if (ilmoitetaan)
                common::inform(
                    "Aikaisemmin tälle kasvulohkolle tallentamasi lannoituksen N ja P määrät ovat erilaiset kuin "
                    "nyt antamasi. Et voi tallentaa erilaisia arvoja samalle kasvulohkolle. Entiset arvot ovat N= " +
                    records::lukuTekstina(t.dLohkoNkgHaLannoituksesta) +
                    " ja P= " + records::lukuTekstina(t.dLohkoPkgHaLannoituksesta) + "kg/ha");
            return false;
        }
        if (!samaAla(t.dLohkoAlaHa, ala)) {
            if (ilmoitetaan)
                common::inform(
                    "Aikaisemmin tälle kasvulohkolle tallentamasi lohkon pinta-ala on erilainen kuin nyt antamasi. "
                    "Et voi tallentaa erilaista arvoa samalle kasvulohkolle. Entinen arvo on " +
                    records::lukuTekstina(t.dLohkoAlaHa) + "ha");
            return false;
        }
    }
    return true;
}

// Run the checks first: apart from the year and the area, a box that is not a number is read here
// as 0 without complaint. The entry is built in a local copy, so the caller's one is unchanged
// when reading fails.
bool TaseMalli::LueTasetiedotLomakkeelta(clsTaseTulosalkio& tapahtuma, qint32 avain)
{
    return plandb::ohjelmavirheella("Tasetietojen lukeminen lomakkeelta", [&] {
        clsTaseTulosalkio t;
        t.lAvain = avain;
        t.iVuosi = common::CInt(pakollinenLuku(s.txtVuosi));
        t.sLohkoPeruslohko = kentanTeksti(&Syotto::txtPeruslohko);
        t.sLohkoKasvulohko = kentanTeksti(&Syotto::txtKasvulohko);
        t.sLohkoNimi = kentanTeksti(&Syotto::txtLohkonNimi);
        t.sLohkoKorjuutapa = kentanTeksti(&Syotto::cmbKorjuutapa);
        pakollinenLuku(s.txtLohkonAla); // the box must read as a figure, whichever figure goes in
        t.dLohkoAlaHa = lohkonAla();
        t.sLohkoKasvilaji = kentanTeksti(&Syotto::txtKasvilaji);
        t.dLohkoSatoKg = kentanLuku(&Syotto::txtSatoKgHa);
        t.dLohkoNkgHaLannoituksesta = kentanLuku(&Syotto::txtN_lannoituksessa);
        t.dLohkoPkgHaLannoituksesta = kentanLuku(&Syotto::txtP_lannoituksessa);
        t.dTaulukkoNpros = kentanLuku(&Syotto::txtSadonNPros);
        t.dTaulukkoPpros = kentanLuku(&Syotto::txtSadonPPros);
        t.dTaulukkoKApros = kentanLuku(&Syotto::txtKuivaAinePros);
        t.sTaulukkoSadonSelite = kentanTeksti(&Syotto::txtPitoisuudenSelite);
        t.sTaulukkoPitoisuudenLahde = s.txtPitoisuudenLahde;
        t.dTulosSadonNkgHa = kentanLuku(&Syotto::txtSadonN_kgHa);
        t.dTulosSadonPkgHa = kentanLuku(&Syotto::txtSadonP_kgHa);
        t.dTulosKAsato = kentanLuku(&Syotto::txtKuivaAinesato);
        tapahtuma = t;
        return true;
    });
}

int TaseMalli::taserivinPaikka(qint32 avain) const
{
    for (qsizetype i = 0; i < taserivit_.size(); ++i)
        if (taserivit_[i].avain == avain)
            return int(i);
    return -1;
}

void TaseMalli::ValitseTasevienninLohko(qint32 avain, int alku)
{
    if (alku == 0)
        alku = std::max(taserivinPaikka(avain), 0);
    for (qsizetype i = alku; i < taserivit_.size(); ++i) {
        if (taserivit_[i].teksti == records::TaseErotin) {
            naytettavaTaserivi_ = int(i);
            valittuTaserivi_ = int(i);
            return;
        }
    }
}

// Goes through the target, the farm warning, the checks, the storing and the reading back in that
// order. Each refusal returns before anything is stored.
void TaseMalli::lisaaTaseisiin()
{
    try {
        if (kohdepolku_.isEmpty()) {
            common::inform(OnkoKohdetta);
            return;
        }
        // The first press only warns and stops; pressing again goes on, because the flag is then
        // set. Opening another source or target clears it.
        if (!tilavaroitus_ && !lohkorivit_.isEmpty() && (!lahteenTiltu_.isEmpty() || !kohteenTiltu_.isEmpty()) &&
            lahteenTiltu_ != kohteenTiltu_) {
            common::show("Lähdesuunnitelmalla ja taseiden tallennussuunnitelmalla on erilainen tilatunnus. On "
                         "mahdollista, että kirjaat tilan A tietoja tilan B suunnitelmaan. Tarkista. ",
                         common::Icon::Warning);
            tilavaroitus_ = true;
            return;
        }
        // In browse mode the entry shown is corrected: it is not compared with itself.
        const bool korjataan = chkSelaa;
        // lblAvain holds a key when a stored entry is shown, so an empty one in browse mode means
        // there is nothing to correct.
        const bool avainNakyy = korjataan && onLuku(s.lblAvain);
        const qint32 omaAvain = avainNakyy ? qint32(luku(s.lblAvain)) : -1;
        // The entry shown is one of the list's year. When the list has since been
        // turned to another year, the year typed makes a new entry of that year
        // and the entry shown stays as stored.
        const bool korvataan = avainNakyy && tapahtumanPaikka(omaAvain) >= 0;
        // The order matters: TarkistaTasetiedot makes sure the boxes hold numbers before the later
        // checks read them, where a non-number would pass for 0. The first refusal ends the chain,
        // so the user gets one message at a time.
        if (!TarkistaTasetiedot() || !TarkistaLukujenSaannot() ||
            !TarkistaKasvulohkonArvot(s.txtPeruslohko, s.txtKasvulohko, lohkonAla(),
                                      kentanLuku(&Syotto::txtN_lannoituksessa),
                                      kentanLuku(&Syotto::txtP_lannoituksessa), true, omaAvain) ||
            !TarkistaTasevuosi(luku(s.txtVuosi), true))
            return;
        // Noted before the new entry is added, as the year list below needs to know whether this
        // was the year's first.
        const bool listaOliTyhja = tapahtumat_.isEmpty();
        clsTaseTulosalkio uusi;
        // The key 0 is a placeholder; the key of the stored row comes back in `avain` from the
        // storing call.
        if (!LueTasetiedotLomakkeelta(uusi, 0))
            return;
        qint32 avain = 0;
        if (korjataan && !avainNakyy) {
            common::inform("Taseviennin tietoja ei voida muuttaa. Valitse muutettava tasevienti listasta.");
            return;
        }
        if (korvataan) {
            // The corrected entry takes a new row; the old one goes only when it stands.
            if (!basTaselaskenta::KorvaaTasevienti(kohdepolku_, omaAvain, avain, uusi))
                return;
            // Removed from memory only after the replacement has succeeded. The position is looked
            // up by key, and korvataan has already established that it exists.
            tapahtumat_.removeAt(tapahtumanPaikka(omaAvain));
        } else if (!basTaselaskenta::TallennaTasetapahtuma(kohdepolku_, avain, uusi)) {
            return;
        }
        // The list shows the entry as stored, its texts cut to their columns.
        if (!basTaselaskenta::LueTasetapahtuma(platform::db::Database::open(kohdepolku_), avain, uusi))
            return;
        tapahtumat_ << uusi;
        MuodostaTaselista();
        TaytaKorjuutavat();
        // Has to follow the rebuild, which resets both lines. The separator is chosen first to set
        // the line brought into view, and the entry's own line is chosen after it.
        ValitseTasevienninLohko(avain, 0);
        // Choosing the line shows the corrected entry with its new key in browse mode.
        asetaTaserivi(taserivinPaikka(avain));
        // The first entry of a new year puts that year in front of the last item and chooses it:
        // with "2019" and the new-year item, 2020 goes in at index 1, the size becomes 3 and index
        // 1 is chosen. It cannot be there twice, as TarkistaTasevuosi refuses a listed year while
        // the list is empty.
        if (listaOliTyhja) {
            vuodet_.insert(vuodet_.size() - 1, QString::number(uusi.iVuosi));
            valittuVuosi_ = int(vuodet_.size() - 2);
        }
    } catch (const std::exception& virhe) {
        plandb::reportProgramError("Siirrä tasetiedot listaan", virhe);
    }
}
